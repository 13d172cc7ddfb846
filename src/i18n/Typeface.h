#pragma once

#include <QString>

namespace i18n {

// The typefaces the windows use. The program names the typefaces it was drawn with
// ("MS Sans Serif", "Tahoma", "Verdana") and fontconfig stands in installed ones of the same
// kind. Those have no Japanese or Chinese letters: in such a language the toolkit would search
// fontconfig's whole list for a fallback once for each typeface, style and script the windows
// show (tens of milliseconds at every start). There the windows take instead the one typeface
// that fontconfig chooses for the language, as a desktop set to that language does.
class Typeface {
public:
    // The family to ask for in place of the designed one: the designed one itself unless a
    // language's typeface is in use.
    static QString Of(const QString& designed);

    // The sans-serif family fontconfig chooses for a language (a code such as "ja" or "zh_TW")
    // that is not written in Latin letters, when that family has the language's letters;
    // empty otherwise (English and the other Latin-script languages). Call once fontconfig's
    // configuration is read.
    static QString ForLanguage(const QString& language);
    // Some installed font has the language's letters: always for a language written in Latin
    // letters, which the designed typefaces have. Call once fontconfig's configuration is read.
    static bool HasLetters(const QString& language);

    // Makes the family the windows' typeface and the application's default font family; an
    // empty family goes back to the designed typefaces and the application's own font.
    static void Use(const QString& family);
};

} // namespace i18n
