#include "Typeface.h"

#include <QApplication>
#include <QFontDatabase>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using i18n::Typeface;

struct TypefaceCase {
    const char* language;
    // Any: the designed typefaces have the language's letters, and no typeface is chosen.
    QFontDatabase::WritingSystem letters;
};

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
    const QFont applicationFont = QApplication::font();
    const QString family = Typeface::ForLanguage(QStringLiteral("ja"));
    ASSERT_FALSE(family.isEmpty());

    Typeface::Use(family);
    EXPECT_EQ(Typeface::Of(QStringLiteral("Tahoma")), family);
    EXPECT_EQ(Typeface::Of(QStringLiteral("MS Sans Serif")), family);
    EXPECT_EQ(QApplication::font().family(), family);
    EXPECT_EQ(QApplication::font().pointSizeF(), applicationFont.pointSizeF());

    Typeface::Use({});
    EXPECT_EQ(Typeface::Of(QStringLiteral("Tahoma")), QStringLiteral("Tahoma"));
    EXPECT_EQ(QApplication::font(), applicationFont);
}

} // namespace
