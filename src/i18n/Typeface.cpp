#include "Typeface.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <fontconfig/fontconfig.h>
#include <optional>

namespace i18n {

namespace {

// The one typeface the program's windows use in place of the designed ones, and the
// application font it replaced.
struct TLanguageTypeface {
    QString family;
    std::optional<QFont> applicationFont;
};

TLanguageTypeface& InUse() {
    static TLanguageTypeface typeface;
    return typeface;
}

// The best sans-serif font fontconfig has for the language, and whether it covers the
// language's letters.
struct TMatch {
    QString family;
    bool coversLanguage = false;
};

TMatch MatchSansSerif(const QByteArray& fcLanguage) {
    TMatch found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    if (pattern == nullptr)
        return found;
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(fcLanguage.data()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            found.family = QString::fromUtf8(reinterpret_cast<const char*>(family));
        FcLangSet* languages = nullptr;
        if (FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch)
            found.coversLanguage =
                FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(fcLanguage.data())) !=
                FcLangDifferentLang;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

QString Typeface::Of(const QString& designed) {
    const QString& family = InUse().family;
    return family.isEmpty() ? designed : family;
}

QString Typeface::ForLanguage(const QString& language) {
    // The designed typefaces are Latin ones: a language written in Latin letters needs no
    // question to fontconfig.
    if (language.isEmpty() || QLocale(language).script() == QLocale::LatinScript)
        return {};
    // fontconfig writes languages as RFC 3066 tags in lower case: "zh-tw".
    const QByteArray fcLanguage = language.toLower().replace(u'_', u'-').toUtf8();
    const TMatch match = MatchSansSerif(fcLanguage);
    return match.coversLanguage ? match.family : QString();
}

bool Typeface::HasLetters(const QString& language) {
    return language.isEmpty() || QLocale(language).script() == QLocale::LatinScript ||
           !ForLanguage(language).isEmpty();
}

void Typeface::Use(const QString& family) {
    TLanguageTypeface& typeface = InUse();
    if (family == typeface.family)
        return;
    if (!typeface.applicationFont)
        typeface.applicationFont = QApplication::font();
    QFont font = *typeface.applicationFont;
    if (!family.isEmpty())
        font.setFamilies({family});
    QApplication::setFont(font);
    typeface.family = family;
    if (family.isEmpty())
        typeface.applicationFont.reset();
}

} // namespace i18n
