#include "Translations.h"

#include "Typeface.h"
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>

namespace i18n {

namespace {

const QString kFolder = QStringLiteral(":/i18n");
// The language of the translations in the application, whichever object installed them.
QString gCurrent;

// One line for standard error: the language that was asked for, and what to install.
QString MissingLettersNotice(const QString& language) {
    const QString program = QCoreApplication::applicationName().isEmpty()
                                ? QStringLiteral("Settings")
                                : QCoreApplication::applicationName();
    return QStringLiteral("%1: no installed font has the letters of %2 (%3), so the program runs "
                          "in English; install the package %4 to use %2.")
        .arg(program, QLocale::languageToString(QLocale(language).language()), language,
             QString::fromLatin1(Translations::kFontPackage));
}

} // namespace

Translations::Translations(QString catalogue) : FCatalogue(std::move(catalogue)) {}

Translations::~Translations() {
    Remove();
}

QStringList Translations::Available() const {
    const QString prefix = FCatalogue + u'_';
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    // Matched by hand: a name filter is a regular expression, whose engine every start would
    // load and compile for this alone.
    for (const QString& file : QDir(kFolder).entryList(QDir::Files)) {
        if (file.startsWith(prefix) && file.endsWith(suffix))
            languages.append(
                file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size()));
    }
    return languages;
}

QString Translations::InstallFromEnvironment() {
    const QString language = UiLanguage::Choose(Available());
    if (language.isEmpty())
        return {};
    return Install(language) ? language : QString();
}

QString Translations::Current() {
    return gCurrent;
}

bool Translations::Install(const QString& language) {
    Remove();
    if (!language.isEmpty() && !Typeface::HasLetters(language)) {
        std::fprintf(stderr, "%s\n", MissingLettersNotice(language).toLocal8Bit().constData());
        return false;
    }
    if (language.isEmpty() ||
        !FOwn.load(FCatalogue + u'_' + language, kFolder, QString(), QStringLiteral(".qm")))
        return false;
    FLanguage = language;
    gCurrent = language;
    QCoreApplication::installTranslator(&FOwn);
    // Qt's own catalogue falls back from zh_TW to zh and so on; English has none to load.
    if (FQt.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&FQt);
    // Dates and numbers follow the language, unless the locale already speaks it (de_AT keeps
    // its own long dates).
    const QLocale locale(language);
    if (QLocale::system().language() != locale.language())
        QLocale::setDefault(locale);
    else
        QLocale::setDefault(QLocale::system());
    // Letters the designed typefaces lack come from one typeface that has them.
    Typeface::Use(Typeface::ForLanguage(language));
    return true;
}

void Translations::Remove() {
    if (FLanguage.isEmpty())
        return;
    QCoreApplication::removeTranslator(&FQt);
    QCoreApplication::removeTranslator(&FOwn);
    Typeface::Use({});
    FLanguage.clear();
    gCurrent.clear();
    QLocale::setDefault(QLocale::system());
}

} // namespace i18n
