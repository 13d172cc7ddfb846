/*
 * Checks how a typeface is chosen for a language whose letters the designed typefaces lack, how it
 * then replaces them, and how a language is refused when no installed font can show it. The
 * results depend on the fonts of the machine: the Japanese and Chinese cases of the first suite
 * need a font with those letters, while the last test runs only without one. The typeface in use
 * and the application font are shared by the whole process, so a test that changes them must put
 * them back.
 */
#include "Typeface.h"
#include "Translations.h"

#include <QApplication>
#include <QFontDatabase>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using i18n::Typeface;

struct TypefaceCase {
    const char* language;
    // Any: the designed typefaces have the language's letters, and no typeface is chosen.
    QFontDatabase::WritingSystem letters;
};

// This suite has no name generator, so its cases are numbered 0 to 6 and this text tells which
// language failed; the empty code prints as "none".
void PrintTo(const TypefaceCase& c, std::ostream* out) {
    *out << (*c.language != '\0' ? c.language : "none");
}

class TypefaceForLanguage : public testing::TestWithParam<TypefaceCase> {};

TEST_P(TypefaceForLanguage, OnlyWhereTheDesignedOnesLackTheLetters) {
    const QString family = Typeface::ForLanguage(GetParam().language);
    if (GetParam().letters == QFontDatabase::Any) {
        EXPECT_TRUE(family.isEmpty()) << family.toStdString();
    } else {
        ASSERT_FALSE(family.isEmpty());
        // The family's name is left open, since it varies with the installed fonts; only its
        // support for the writing system is required.
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(GetParam().letters))
            << family.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TypefaceForLanguage,
                         testing::Values(TypefaceCase{"", QFontDatabase::Any},
                                         TypefaceCase{"de", QFontDatabase::Any},
                                         TypefaceCase{"fr", QFontDatabase::Any},
                                         TypefaceCase{"es", QFontDatabase::Any},
                                         TypefaceCase{"en_XA", QFontDatabase::Any},
                                         TypefaceCase{"ja", QFontDatabase::Japanese},
                                         TypefaceCase{"zh_TW", QFontDatabase::TraditionalChinese}));

TEST(Typeface, InUseItStandsForEveryDesignedOneAndTheApplicationFont) {
    // Taken before Use(), which replaces the application font; the checks of the size and of the
    // restored font compare with it.
    const QFont applicationFont = QApplication::font();
    const QString family = Typeface::ForLanguage(QStringLiteral("ja"));
    ASSERT_FALSE(family.isEmpty());

    Typeface::Use(family);
    EXPECT_EQ(Typeface::Of(QStringLiteral("Tahoma")), family);
    EXPECT_EQ(Typeface::Of(QStringLiteral("MS Sans Serif")), family);
    EXPECT_EQ(QApplication::font().family(), family);
    EXPECT_EQ(QApplication::font().pointSizeF(), applicationFont.pointSizeF());

    // An empty family ends the replacement: "Tahoma" stands for itself again and the application
    // font returns. Later tests in the process rely on this step.
    Typeface::Use({});
    EXPECT_EQ(Typeface::Of(QStringLiteral("Tahoma")), QStringLiteral("Tahoma"));
    EXPECT_EQ(QApplication::font(), applicationFont);
}

// Where no installed font has Japanese or Chinese letters (ctest's entry i18n.WithoutCjkFont
// points fontconfig at DejaVu alone), such a language is refused, and one line on standard
// error says which and what to install. Skips where a font has the letters.
TEST(LanguageWithoutFont, IsRefusedWithOneLineNamingTheFontPackage) {
    if (Typeface::HasLetters(QStringLiteral("ja")))
        GTEST_SKIP() << "an installed font has Japanese letters";
    EXPECT_FALSE(Typeface::HasLetters(QStringLiteral("zh_TW")));
    EXPECT_TRUE(Typeface::HasLetters(QStringLiteral("de"))) << "Latin letters need no question";
    const QFont font = QApplication::font();
    i18n::Translations translations(QStringLiteral("settings"));
    // Capturing starts just before Install(), so that the count of line ends below covers its
    // output alone.
    testing::internal::CaptureStderr();
    const bool installed = translations.Install(QStringLiteral("ja"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(installed);
    EXPECT_TRUE(i18n::Translations::Current().isEmpty());
    EXPECT_EQ(QApplication::font(), font) << "the windows took another typeface";
    // Exactly one line end: a second line, or a message without its line end, fails.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("Japanese (ja)"), std::string::npos) << said;
    EXPECT_NE(said.find("fonts-wqy-microhei"), std::string::npos) << said;
}

} // namespace
