/*
 * Checks RtfEscape by a round trip: a parameterised test escapes a text, wraps it in a small RTF
 * document, requires pure ASCII bytes and compares what LoadRtf reads back with the original.
 */
#include "RtfEscape.h"
#include "RtfReader.h"

#include <QTextDocument>
#include <gtest/gtest.h>

// Texts put into RTF by the escape come back unchanged from the reader, in the help text's
// frame (a \uc1 document in code page 1252).
namespace {

struct EscapeCase {
    const char* name;
    const char16_t* text;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the
    // struct's raw bytes.
    friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
};

class RtfEscapeRoundTrip : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RtfEscapeRoundTrip, ReaderGivesBackTheText) {
    const QString text = QString::fromUtf16(GetParam().text);
    // The space after \pard ends the control word and is not text, so a text's own leading space
    // survives.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\uc1\\pard " + readers::RtfEscape(text) + "}";
    for (const char byte : rtf)
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << "RTF is written in ASCII";

    QTextDocument document;
    EXPECT_TRUE(readers::LoadRtf(&document, rtf)) << rtf.constData();
    EXPECT_EQ(document.toPlainText(), text) << rtf.constData();
}

// U+FF21 is 65313, above the signed 16-bit maximum of 32767; U+1F600 takes two UTF-16 units.
INSTANTIATE_TEST_SUITE_P(
    Texts, RtfEscapeRoundTrip,
    ::testing::Values(EscapeCase{"Ascii", u"KIRVO NX-SER-1 (555) 010-4477"},
                      EscapeCase{"ReservedCharacters", u"A{B}\\C {\\par} \\u65?"},
                      EscapeCase{"LeadingSpaceAndDigits", u" 1 2"},
                      EscapeCase{"Latin1", u"Caf\u00e9 M\u00fcller \u00a9"},
                      EscapeCase{"Windows1252Only", u"\u20ac \u2014 \u201cq\u201d"},
                      EscapeCase{"FallbackMarkAfterUnicode", u"\u00e9?\u00e9??"},
                      EscapeCase{"AboveSignedRange", u"\uff21\uffe5"},
                      EscapeCase{"SurrogatePair", u"x\U0001F600y"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
