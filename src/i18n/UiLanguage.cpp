#include "UiLanguage.h"

#include <QtGlobal>

namespace i18n {

namespace {

const QString kEnglish = QStringLiteral("en");
const QString kPlain = QStringLiteral("C");

} // namespace

QStringList UiLanguage::Candidates(const QString& entry) {
    // language[_TERRITORY][.codeset][@modifier]; only language and territory matter here.
    QString name = entry.trimmed();
    name = name.left(name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@'));
    name = name.left(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    name.replace(u'-', u'_');
    if (name.isEmpty())
        return {};
    if (name == kPlain || name == QLatin1String("POSIX"))
        return {kPlain};
    QStringList candidates{name};
    const qsizetype territory = name.indexOf(u'_');
    if (territory > 0) {
        const QString language = name.left(territory);
        // Hong Kong and Macao write Chinese in the traditional script, as Taiwan does.
        if (language == QLatin1String("zh")) {
            const QString region = name.mid(territory + 1);
            if (region == QLatin1String("HK") || region == QLatin1String("MO") ||
                region == QLatin1String("Hant"))
                candidates.append(QStringLiteral("zh_TW"));
            // Simplified Chinese has no translation; it must not fall to the traditional one.
            return candidates;
        }
        candidates.append(language);
    }
    return candidates;
}

QString UiLanguage::Choose(const QStringList& available, const TEnvironment& environment) {
    QStringList entries = environment("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    // The first of the locale variables that is set, as the C library picks the message locale.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(variable);
        if (!value.isEmpty()) {
            entries.append(value);
            break;
        }
    }
    for (const QString& entry : entries) {
        for (const QString& candidate : Candidates(entry)) {
            if (candidate == kPlain)
                return {};
            if (available.contains(candidate))
                return candidate;
            // English is the source: asking for it ends the search without a translation.
            if (candidate == kEnglish)
                return {};
        }
    }
    return {};
}

QString UiLanguage::Choose(const QStringList& available) {
    return Choose(available, [](const char* name) { return qEnvironmentVariable(name); });
}

} // namespace i18n
