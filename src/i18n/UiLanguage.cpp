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
    // The message locale: the first of the locale variables that is set, as the C library picks
    // it; none means the plain C locale.
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(variable);
        if (!locale.isEmpty())
            break;
    }
    // As gettext does, the LANGUAGE list counts only where the locale is not the plain one,
    // whose output programs and scripts rely on (C.UTF-8 is not it).
    const QString name = locale.trimmed();
    QStringList entries;
    if (!name.isEmpty() && name != kPlain && name != QLatin1String("POSIX"))
        entries = environment("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    entries.append(locale);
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

QLocale UiLanguage::DateLocale(const QString& language, const TEnvironment& environment) {
    const QLocale own(language.isEmpty() ? kEnglish : language);
    QString time;
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        time = environment(variable);
        if (!time.isEmpty())
            break;
    }
    const QStringList candidates = Candidates(time);
    if (candidates.isEmpty() || candidates.constFirst() == kPlain)
        return own;
    const QLocale local(candidates.constFirst());
    return local.language() == own.language() && local.script() == own.script() ? local : own;
}

QLocale UiLanguage::DateLocale(const QString& language) {
    return DateLocale(language, [](const char* name) { return qEnvironmentVariable(name); });
}

} // namespace i18n
