/*
 * Tests LoadRtf through the QTextDocument it fills and the flag it returns. Malformed or cut input
 * can give false and still leave readable text, so the tests check the flag and the text
 * separately. Text and FormatOf turn a document into values to compare: its characters, and the
 * format of a phrase. The help text is read afresh for each of its tests, while the other tests
 * use short inline RTF. The malformed inputs are also held to a time limit and to the default text
 * length.
 */
#include "RtfReader.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// The document's characters with paragraph ends as '\n'; other separators stay as they are.
QString Text(const QTextDocument& document) {
    // toPlainText would turn a line separator into '\n' and a no-break space into a plain space,
    // and the tests need to tell these apart. In the raw text only the paragraph ends are
    // replaced.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The format of the phrase's last occurrence; fails the test when the phrase is missing or
// its characters are not formatted alike.
QTextCharFormat FormatOf(const QTextDocument& document, const QString& phrase) {
    // Searching backwards from the end finds the last occurrence. Case matters because the format
    // tests give "B" and "b", or "S" and "s", different formats.
    const QTextCursor found =
        document.find(phrase, document.characterCount(),
                      QTextDocument::FindCaseSensitively | QTextDocument::FindBackward);
    if (found.isNull()) {
        // A non-fatal failure: the caller goes on with an empty format, so its own comparisons may
        // fail as well.
        ADD_FAILURE() << "phrase not found: " << phrase.toStdString();
        return QTextCharFormat();
    }
    // QTextCursor takes a non-const document, but this cursor is only moved and read, so the
    // document stays unchanged.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // charFormat describes the character before the cursor, so the first character is read from
    // one position after the start. A phrase selected from 0 to 3 is read at positions 1, 2 and 3;
    // for a single letter the loop below does not run.
    cursor.setPosition(found.selectionStart() + 1);
    const QTextCharFormat format = cursor.charFormat();
    for (int position = found.selectionStart() + 2; position <= found.selectionEnd(); ++position) {
        cursor.setPosition(position);
        EXPECT_EQ(cursor.charFormat(), format)
            << "format changes inside \"" << phrase.toStdString() << "\" at " << position;
    }
    return format;
}

QColor Colour(const QTextCharFormat& format) {
    // A format with no foreground gives black here, just like one with black set. To test for the
    // automatic colour, ask for the ForegroundBrush property instead.
    return format.foreground().color();
}

QByteArray Bytes(std::string_view text) {
    // The explicit length keeps NUL bytes inside the text, which a conversion from a plain C
    // string would cut at.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

class HelpTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The result is stored rather than asserted, so one test reports a bad return value while
        // the others still check the text and formats.
        FRead = readers::LoadRtf(&FDocument, testsupport::TestData("help.rtf"));
    }

    QTextDocument FDocument;
    bool FRead = false;
};

TEST_F(HelpTextTest, ShowsTheTitleAndParagraphsInOrder) {
    EXPECT_TRUE(FRead);
    // An empty paragraph follows each paragraph of text, hence the double line ends. Counted from
    // 0, the title is block 0, its gap block 1, the introduction block 2 and the next gap block 3.
    const QString expected =
        "KIRVO NX-SER-1 Series Settings Program\n\n"
        "This program will help you configure the option jumpers and settings associated with "
        "this product. You should have the product in-hand when first using this program.\n\n"
        "Yellow circles provide information on configuring jumpers and switches.\n\n"
        "Blue circles are informational only. They provide information on standard and optional "
        "features of the product family.\n\n"
        "Red circles handle calibration and types of configuration that require actually "
        "controlling the hardware device. Run this settings program again once the card is "
        "installed. Repeat the setup circles (using the same settings) to configure this "
        "program, then perform the calibration circles.\n\n"
        "Mouse over the highlight circles to see configuration or information popups for setup, "
        "features, and calibration. Click a highlight circle to make its popup remain on-screen. "
        "You can have all or as many of these popups onscreen at the same time as you desire.\n\n"
        "Keyboard: Tab and the arrow keys move between the circles on the photograph. Enter or "
        "Space opens a circle's popup with the focus on its list, where the arrow keys choose. Tab "
        "goes on to the drawing of the jumper, where Space moves the shunt. Escape closes the "
        "popup and returns to its circle. The Settings menu (Alt+S) opens each popup as well.\n\n"
        "Note: Make sure to set the jumpers for each option group \u2014 the configuration "
        "options for each port are handled identically; this program only shows the setup once, "
        "but you need to perform this setup for each group of options on your device.\n\n"
        "To see a list of NX-SER-1 cards installed, click \"Display NX-SER-1 Cards Installed\" "
        "under the File menu.\n\n";
    EXPECT_EQ(Text(FDocument), expected);
}

struct PhraseFormat {
    const char* phrase;
    QColor colour;
    bool bold;
    double points;
    friend void PrintTo(const PhraseFormat& p, std::ostream* os) { *os << p.phrase; }
};

// HelpTextTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class HelpTextFormatTest : public HelpTextTest,
                           public ::testing::WithParamInterface<PhraseFormat> {};

TEST_P(HelpTextFormatTest, PhraseHasItsFontSizeWeightAndColour) {
    const PhraseFormat& expected = GetParam();
    const QTextCharFormat format = FormatOf(FDocument, QString::fromUtf8(expected.phrase));
    EXPECT_EQ(format.fontWeight() == QFont::Bold, expected.bold);
    EXPECT_DOUBLE_EQ(format.fontPointSize(), expected.points);
    EXPECT_EQ(Colour(format), expected.colour) << Colour(format).name().toStdString();
    // The whole family list is compared, so an extra fallback family would fail as well as a wrong
    // name.
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Verdana"});
    EXPECT_EQ(format.fontStyleHint(), QFont::SansSerif);
}

const QColor kGrey(64, 64, 64), kYellow(255, 255, 64), kBlue(64, 64, 255), kRed(255, 64, 64);

// FormatOf takes the last occurrence, so "features" is tested in the popup paragraph, not in the
// one about blue circles. The phrases " Tab and the arrow" and " Make sure" start with the space
// right after a bold heading, which shows that bold ends exactly there.
INSTANTIATE_TEST_SUITE_P(Phrases, HelpTextFormatTest,
                         ::testing::Values(PhraseFormat{"KIRVO NX-SER-1 Series Settings Program",
                                                        kGrey, true, 16},
                                           PhraseFormat{"This program will help", kGrey, false, 12},
                                           PhraseFormat{"Yellow circles", kYellow, true, 12},
                                           PhraseFormat{" provide information", kGrey, false, 12},
                                           PhraseFormat{"Blue circles", kBlue, true, 12},
                                           PhraseFormat{"Red circles", kRed, true, 12},
                                           PhraseFormat{"setup circles", kYellow, false, 12},
                                           PhraseFormat{"calibration circles", kRed, false, 12},
                                           PhraseFormat{"features", kBlue, false, 12},
                                           PhraseFormat{"Keyboard:", kGrey, true, 12},
                                           PhraseFormat{" Tab and the arrow", kGrey, false, 12},
                                           PhraseFormat{"Note:", kGrey, true, 16},
                                           PhraseFormat{" Make sure", kGrey, false, 12}));

TEST_F(HelpTextTest, EmptyParagraphsKeepTheSizeOfTheirText) {
    // The gap under the title is as high as the title's font; the gaps in the body are 12 pt.
    EXPECT_DOUBLE_EQ(FDocument.findBlockByNumber(1).charFormat().fontPointSize(), 16);
    // An empty block has no characters for FormatOf to find, so its height is checked through the
    // block's own character format.
    EXPECT_DOUBLE_EQ(FDocument.findBlockByNumber(3).charFormat().fontPointSize(), 12);
}

struct TextCase {
    const char* name;
    // A view carries its length, so a case written with the sv suffix can hold a NUL byte.
    std::string_view rtf;
    const char* expected; // UTF-8
    bool wellFormed = true;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class RtfTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfTextTest, ReadsTheText) {
    QTextDocument document;
    // The flag is kept until the text has been compared, because input that is not well formed
    // must still give its text.
    const bool read = readers::LoadRtf(&document, Bytes(GetParam().rtf));
    EXPECT_EQ(Text(document), QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(read, GetParam().wellFormed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfTextTest,
    ::testing::Values(
        TextCase{"HexByteInCodePage1252", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'C9t\'e9})",
                 "café Été"},
        TextCase{"HexByteEuroSign", R"({\rtf1\ansi \'80 5 \'97 \'93q\'94})", "€ 5 — “q”"},
        TextCase{"UnicodeSkipsItsFallback", R"({\rtf1\uc1 a\u8212?b})", "a—b"},
        TextCase{"UnicodeWithoutFallback", R"({\rtf1\uc0 a\u8212?b})", "a—?b"},
        TextCase{"UnicodeFallbackCountsHexBytes", R"({\rtf1\uc2\u233\'65\'27x})", "éx"},
        TextCase{"UnicodeSkipCountIsPerGroup", R"({\rtf1{\uc0\u233}\u233?})", "éé"},
        TextCase{"UnicodeNegativeValuesMakeSurrogatePairs", R"({\rtf1 \u-10179?\u-8704?!})",
                 "\xF0\x9F\x98\x80!"},
        TextCase{"UnicodeLoneSurrogateIsReplaced", R"({\rtf1 \u-10179?x\u-8704?})",
                 "\uFFFDx\uFFFD"},
        TextCase{"EscapedBracesAndBackslash", R"({\rtf1 a\\b\{c\}d})", "a\\b{c}d"},
        TextCase{"SpecialSymbols", R"({\rtf1 a\~b\-c\_d})", "a\u00A0b\u00ADc\u2011d"},
        TextCase{"PunctuationWords",
                 R"({\rtf1\lquote a\rquote \ldblquote b\rdblquote \endash \emdash \bullet})",
                 "‘a’“b”–—•"},
        TextCase{"TabLineAndParagraph", R"({\rtf1 a\tab b\line c\par d})", "a\tb\u2028c\nd"},
        TextCase{"LineEndsInTextAreIgnored", "{\\rtf1 a\r\nb\rc\n d}", "abc d"},
        TextCase{"BackslashBeforeLineEndIsParagraph", "{\\rtf1 a\\\nb}", "a\nb"},
        TextCase{"ParameterEndsAtFirstNonDigit", R"({\rtf1\fs20x\b0y \i-1 z})", "xy z"},
        TextCase{"UnknownWordsAreIgnored", R"({\rtf1\foo-12\bar x\baz12y})", "xy"},
        TextCase{"InvisibleDestinationsAreSkipped",
                 R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}})"
                 R"({\*\generator W;}{\*\unknown junk}{\pict\wmetafile8 0a0b}x})",
                 "x"},
        TextCase{"HiddenTextIsLeftOut", R"({\rtf1 a{\v hidden}b\v c\v0 d})", "abd"},
        TextCase{"FieldShowsItsResult", R"({\rtf1{\field{\*\fldinst HYPERLINK x}{\fldrslt link}}})",
                 "link"},
        TextCase{"BinaryDataIsSkippedWhole", R"({\rtf1 a{\pict\bin3 }{x}b})", "ab"},
        TextCase{"NulAndControlBytesAreDropped",
                 "{\\rtf1 a\0b\x01\x7F"
                 "c}"sv,
                 "abc"},
        TextCase{"PlainTextIsShownButNotRtf", "hello world", "hello world", false},
        TextCase{"TextAfterTheDocumentIsKept", R"({\rtf1 a}b)", "ab", false}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(RtfFormatTest, GroupsRestoreTheCharacterFormat) {
    QTextDocument document;
    ASSERT_TRUE(readers::LoadRtf(
        &document,
        R"({\rtf1 {\b B{\i I\ul U\ulnone N}b}p{\strike S\strike0 s}\b x\b0 y\i z\plain w})"));
    EXPECT_EQ(Text(document), "BIUNbpSsxyzw");
    struct Expected {
        const char* phrase;
        bool bold, italic, underline, strike;
    };
    for (const Expected& e :
         {Expected{"B", true, false, false, false}, Expected{"I", true, true, false, false},
          Expected{"U", true, true, true, false}, Expected{"N", true, true, false, false},
          Expected{"b", true, false, false, false}, Expected{"p", false, false, false, false},
          Expected{"S", false, false, false, true}, Expected{"s", false, false, false, false},
          Expected{"x", true, false, false, false}, Expected{"y", false, false, false, false},
          Expected{"z", false, true, false, false}, Expected{"w", false, false, false, false}}) {
        const QTextCharFormat format = FormatOf(document, e.phrase);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, e.bold) << e.phrase;
        EXPECT_EQ(format.fontItalic(), e.italic) << e.phrase;
        EXPECT_EQ(format.fontUnderline(), e.underline) << e.phrase;
        EXPECT_EQ(format.fontStrikeOut(), e.strike) << e.phrase;
    }
}

// The first semicolon closes an empty entry, so index 0 is the automatic colour, 1 is red and 2 is
// blue, with 999 limited to 255. Index 9 is not in the table, and \plain drops the colour that
// \cf1 has just set.
TEST(RtfFormatTest, EmptyFirstColourIsAutomaticAndUnknownIndexesToo) {
    QTextDocument document;
    ASSERT_TRUE(readers::LoadRtf(&document,
                                 R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue999;})"
                                 R"(\cf1 red\cf0 auto\cf2 blue\cf9 out\cf1\plain plain})"));
    EXPECT_EQ(Colour(FormatOf(document, "red")), QColor(255, 0, 0));
    EXPECT_EQ(Colour(FormatOf(document, "blue")), QColor(0, 0, 255));
    // Automatic means that no foreground is set at all; comparing colours could not tell that from
    // black.
    for (const char* automatic : {"auto", "out", "plain"})
        EXPECT_FALSE(FormatOf(document, automatic).hasProperty(QTextFormat::ForegroundBrush))
            << automatic;
}

// The entries stand directly in the table, separated by semicolons. The nested \falt group is left
// out of the name around it, so "Courier" and " New" join to "Courier New". \deff1 makes that font
// the one for text before the first \f and after \plain.
TEST(RtfFormatTest, FontTableWithoutGroupsAndTheDefaultFont) {
    QTextDocument document;
    ASSERT_TRUE(readers::LoadRtf(
        &document,
        R"({\rtf1\deff1{\fonttbl\f0\froman Times New Roman;\f1\fmodern Courier{\*\falt Mono} New;})"
        R"(default\f0 roman\f7 unknown\plain again})"));
    EXPECT_EQ(Text(document), "defaultromanunknownagain");
    const QTextCharFormat fallback = FormatOf(document, "default");
    EXPECT_EQ(fallback.fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_EQ(fallback.fontStyleHint(), QFont::TypeWriter);
    const QTextCharFormat roman = FormatOf(document, "roman");
    EXPECT_EQ(roman.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(roman.fontStyleHint(), QFont::Serif);
    // Font 7 is not in the table, so the text gets no family at all rather than the default font.
    EXPECT_FALSE(FormatOf(document, "unknown").hasProperty(QTextFormat::FontFamilies));
    EXPECT_EQ(FormatOf(document, "again").fontFamilies().toStringList(),
              QStringList{"Courier New"});
}

// \fs counts half points, so 21 gives 10.5. Sizes are held between 1 and 500 points, even for
// numbers too large for 32 bits. The last \fs has no number and gives 12 points; "plain" after it
// is text, not a control word.
TEST(RtfFormatTest, FontSizesAreClampedAndHalfPoints) {
    QTextDocument document;
    ASSERT_TRUE(readers::LoadRtf(
        &document, R"({\rtf1\fs99999999999 big\fs-99999999999 small\fs0 zero\fs21 odd\fs plain})"));
    EXPECT_DOUBLE_EQ(FormatOf(document, "big").fontPointSize(), 500);
    EXPECT_DOUBLE_EQ(FormatOf(document, "small").fontPointSize(), 1);
    EXPECT_DOUBLE_EQ(FormatOf(document, "zero").fontPointSize(), 1);
    EXPECT_DOUBLE_EQ(FormatOf(document, "odd").fontPointSize(), 10.5);
    EXPECT_DOUBLE_EQ(FormatOf(document, "plain").fontPointSize(), 12);
}

TEST(RtfReaderTest, ReadingReplacesTheContentAndKeepsUndoSettings) {
    QTextDocument document;
    document.setPlainText("old text");
    ASSERT_TRUE(readers::LoadRtf(&document, R"({\rtf1 new\par text})"));
    EXPECT_EQ(Text(document), "new\ntext");
    // Undo remains enabled but has nothing to take back, so it cannot bring back the old text.
    EXPECT_TRUE(document.isUndoRedoEnabled());
    EXPECT_FALSE(document.isUndoAvailable());
}

TEST(RtfReaderTest, LimitsCutTextAndParagraphsAndSkipDeepGroups) {
    QTextDocument document;
    readers::RtfLimits limits;
    // A paragraph end counts as one character: "abcde", the line end and "fghi" make exactly 10.
    limits.maxTextLength = 10;
    EXPECT_FALSE(readers::LoadRtf(&document, R"({\rtf1 abcde\par fghijklmnop})", limits));
    EXPECT_EQ(Text(document), "abcde\nfghi");

    limits = readers::RtfLimits();
    // The limit counts paragraph ends: two are kept, so the text has three blocks, and "d" is lost
    // with the third \par.
    limits.maxParagraphs = 2;
    EXPECT_FALSE(readers::LoadRtf(&document, R"({\rtf1 a\par b\par c\par d})", limits));
    EXPECT_EQ(Text(document), "a\nb\nc");

    limits = readers::RtfLimits();
    // The document's own brace is depth 1, so b is at 2, c at 3 and d at 4. The group of d is
    // skipped with e inside it, and f and g are read once it has closed.
    limits.maxGroupDepth = 3;
    EXPECT_FALSE(readers::LoadRtf(&document, R"({\rtf1 a{b{c{d{e}}}f}g})", limits));
    EXPECT_EQ(Text(document), "abcfg");
}

QByteArray Repeated(char c, int count) {
    return QByteArray(count, c);
}

QByteArray RandomBytes(quint32 seed, int count) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

struct MalformedCase {
    const char* name;
    // A function rather than the bytes, so that a large input is built when its own test runs and
    // not held in the table.
    QByteArray (*make)();
    const char* expected; // text the document must contain, UTF-8
    bool wellFormed = false;
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class RtfMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(RtfMalformedTest, GivesBoundedReadableText) {
    // The input is built before the timer starts, so the time measured is the reader's alone.
    const QByteArray rtf = GetParam().make();
    QTextDocument document;
    QElapsedTimer timer;
    timer.start();
    const bool read = readers::LoadRtf(&document, rtf);
    const qint64 elapsed = timer.elapsed();

    // Generous, for sanitizer builds on a busy machine: a reader that is quadratic in its
    // input takes minutes on these inputs, not seconds.
    EXPECT_LT(elapsed, 20000) << "ms for " << rtf.size() << " bytes";
    EXPECT_EQ(read, GetParam().wellFormed);
    const QString text = Text(document);
    EXPECT_LE(text.size(), readers::RtfLimits().maxTextLength);
    // Searched for rather than compared in full, since random bytes and cut texts have no simple
    // exact result.
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().expected)))
        << "text: " << text.left(200).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfMalformedTest,
    ::testing::Values(
        MalformedCase{"Empty", [] { return QByteArray(); }, ""},
        MalformedCase{"OnlyStrayBraces", [] { return QByteArray("}}}{{{"); }, ""},
        MalformedCase{"MissingClosingBraces", [] { return QByteArray(R"({\rtf1 abc {\b def)"); },
                      "abc def"},
        MalformedCase{"ExtraClosingBraces", [] { return QByteArray(R"({\rtf1 abc}} def}})"); },
                      "abc def"},
        MalformedCase{"TruncatedControlWord", [] { return QByteArray(R"({\rtf1 abc\)"); }, "abc"},
        MalformedCase{"TruncatedHexByte", [] { return QByteArray(R"({\rtf1 abc\'4)"); }, "abc"},
        MalformedCase{"InvalidHexByte", [] { return QByteArray(R"({\rtf1 abc\'zz})"); }, "abczz"},
        MalformedCase{"TruncatedUnicode", [] { return QByteArray(R"({\rtf1 abc\u)"); }, "abc"},
        MalformedCase{"HugeParameters",
                      [] {
                          return QByteArray(R"({\rtf1\fs99999999999\cf99999999999)"
                                            R"(\f-99999999999\u99999999999 big)"
                                            R"(\b99999999999999999999 bold})");
                      },
                      "\uFFFDigbold", true},
        MalformedCase{"HugeUnicodeSkipEndsWithItsGroup",
                      [] { return QByteArray(R"({\rtf1{\uc2147483647\u233 lost}kept})"); }, "ékept",
                      true},
        MalformedCase{"DeepNestingClosed",
                      [] {
                          // "deep" lies below the depth limit and is dropped. "after" shows that
                          // the braces of skipped groups are still counted, since one miscounted
                          // brace would misplace it.
                          return "{\\rtf1 before" + Repeated('{', 100000) + "deep" +
                                 Repeated('}', 100000) + "after}";
                      },
                      "beforeafter"},
        MalformedCase{"DeepNestingNeverClosed", [] { return Repeated('{', 100000) + "x"; }, ""},
        MalformedCase{"BinWithHugeCount",
                      [] { return QByteArray(R"({\rtf1 a\bin99999999999 xyz})"); }, "a"},
        MalformedCase{"BinWithNegativeCount", [] { return QByteArray(R"({\rtf1 a\bin-5 xyz})"); },
                      "axyz", true},
        MalformedCase{"VeryLongControlWord",
                      [] { return "{\\rtf1 a\\" + Repeated('x', 100000) + " b}"; }, "ab", true},
        MalformedCase{"OversizedText", [] { return "{\\rtf1 " + Repeated('a', 3 << 20) + "}"; },
                      "aaaa"},
        MalformedCase{"ManyParagraphs",
                      [] { return "{\\rtf1 " + QByteArray("a\\par ").repeated(200000) + "}"; },
                      "a\na\n"},
        MalformedCase{"BinaryJunk", [] { return RandomBytes(1, 1 << 18); }, ""},
        MalformedCase{"JunkAfterHeader", [] { return "{\\rtf1 start " + RandomBytes(2, 1 << 18); },
                      "start"},
        MalformedCase{
            "ManyTinyGroups",
            [] { return "{\\rtf1 " + QByteArray("{\\b x}{\\i y}").repeated(50000) + "}"; }, "xyxy",
            true}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

} // namespace
