/*
 * Turns RTF bytes into the text and character formats of a QTextDocument. Read passes tokens from
 * an RtfTokenizer to Process, which keeps the open groups on a stack and sends on words, symbols
 * and bytes. Characters meet in EmitChar, which routes them by the group's destination to the
 * text, the font table or the colour table. Text gathers in FRun while its format stays the same,
 * and FlushRun inserts it. FState belongs to the open group and is restored at its closing brace,
 * so formatting ends with the group.
 */
#include "platform/RtfReader.h"

#include "platform/RtfTokenizer.h"

#include <QTextBlock>
#include <algorithm>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// Font sizes are kept between 1 and 500 points, in half points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 1000;
// Used for \fs without a number: 24 half points are 12 points.
constexpr int kDefaultHalfPoints = 24;
// Further characters of a longer name are dropped.
constexpr qsizetype kMaxFontNameLength = 128;
constexpr char16_t kReplacementUnit = 0xFFFD;
constexpr QStringView kReplacement(&kReplacementUnit, 1);

enum class Action : unsigned char {
    Rtf,
    DefaultFont,
    FontTable,
    ColorTable,
    SkipDestination,
    Font,
    FontFamily,
    Red,
    Green,
    Blue,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Color,
    FontSize,
    Plain,
    Paragraph,
    Character,
    UnicodeChar,
    UnicodeSkip,
};

struct WordEntry {
    std::string_view name;
    Action action;
    char16_t value = 0; // the character, or the font's style hint
};

// Sorted by name for binary search. Words not listed are ignored.
constexpr WordEntry kWords[] = {
    {"author", Action::SkipDestination},
    {"b", Action::Bold},
    {"blue", Action::Blue},
    {"bullet", Action::Character, 0x2022},
    {"cell", Action::Character, u'\t'},
    {"cf", Action::Color},
    {"colorschememapping", Action::SkipDestination},
    {"colortbl", Action::ColorTable},
    {"comment", Action::SkipDestination},
    {"datastore", Action::SkipDestination},
    {"deff", Action::DefaultFont},
    {"emdash", Action::Character, 0x2014},
    {"emspace", Action::Character, 0x2003},
    {"endash", Action::Character, 0x2013},
    {"enspace", Action::Character, 0x2002},
    {"f", Action::Font},
    {"fdecor", Action::FontFamily, QFont::Decorative},
    {"filetbl", Action::SkipDestination},
    {"fldinst", Action::SkipDestination},
    {"fmodern", Action::FontFamily, QFont::TypeWriter},
    {"fonttbl", Action::FontTable},
    {"footer", Action::SkipDestination},
    {"footerf", Action::SkipDestination},
    {"footerl", Action::SkipDestination},
    {"footerr", Action::SkipDestination},
    {"footnote", Action::SkipDestination},
    {"froman", Action::FontFamily, QFont::Serif},
    {"fs", Action::FontSize},
    {"fscript", Action::FontFamily, QFont::Cursive},
    {"fswiss", Action::FontFamily, QFont::SansSerif},
    {"green", Action::Green},
    {"header", Action::SkipDestination},
    {"headerf", Action::SkipDestination},
    {"headerl", Action::SkipDestination},
    {"headerr", Action::SkipDestination},
    {"i", Action::Italic},
    {"info", Action::SkipDestination},
    {"latentstyles", Action::SkipDestination},
    {"ldblquote", Action::Character, 0x201C},
    {"line", Action::Character, 0x2028},
    {"listoverridetable", Action::SkipDestination},
    {"listtable", Action::SkipDestination},
    {"lquote", Action::Character, 0x2018},
    {"object", Action::SkipDestination},
    {"page", Action::Paragraph},
    {"par", Action::Paragraph},
    {"pict", Action::SkipDestination},
    {"plain", Action::Plain},
    {"private", Action::SkipDestination},
    {"qmspace", Action::Character, 0x2005},
    {"rdblquote", Action::Character, 0x201D},
    {"red", Action::Red},
    {"revtbl", Action::SkipDestination},
    {"row", Action::Paragraph},
    {"rquote", Action::Character, 0x2019},
    {"rsidtbl", Action::SkipDestination},
    {"rtf", Action::Rtf},
    {"sect", Action::Paragraph},
    {"strike", Action::Strike},
    {"stylesheet", Action::SkipDestination},
    {"tab", Action::Character, u'\t'},
    {"tc", Action::SkipDestination},
    {"themedata", Action::SkipDestination},
    {"title", Action::SkipDestination},
    {"txe", Action::SkipDestination},
    {"u", Action::UnicodeChar},
    {"uc", Action::UnicodeSkip},
    {"ul", Action::Underline},
    {"ulnone", Action::UnderlineNone},
    {"xe", Action::SkipDestination},
    {"xmlnstbl", Action::SkipDestination},
    {"zwj", Action::Character, 0x200D},
    {"zwnj", Action::Character, 0x200C},
};

constexpr bool NameLess(const WordEntry& a, const WordEntry& b) {
    return a.name < b.name;
}
// An entry added out of order stops the build; the binary search would otherwise miss words at run
// time.
static_assert(std::is_sorted(std::begin(kWords), std::end(kWords), NameLess));

const WordEntry* FindWord(QByteArrayView name) {
    const WordEntry key{std::string_view(name.data(), static_cast<size_t>(name.size())),
                        Action::Rtf};
    // lower_bound gives the first name not less than the key, so equality is still to be checked:
    // "bo" lands on "bullet" and gives null. The key's action plays no part, as NameLess compares
    // names only.
    const auto* found = std::lower_bound(std::begin(kWords), std::end(kWords), key, NameLess);
    return found != std::end(kWords) && found->name == key.name ? found : nullptr;
}

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes give 0,
// which is dropped like any other control character.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Bytes are read as Windows-1252 whatever code page the RTF names: 0x80 takes entry 0, the euro
// sign U+20AC, while 0xE9 stays U+00E9.
QChar FromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kWindows1252High[byte - 0x80]);
    return QChar(byte);
}

// Tab passes because \tab and \cell produce it. The U+2028 of \line and the soft hyphen U+00AD lie
// outside these ranges and pass too.
bool IsControl(QChar c) {
    const char16_t unit = c.unicode();
    return (unit < 0x20 && unit != u'\t') || (unit >= 0x7F && unit < 0xA0) || unit == 0xFFFE ||
           unit == 0xFFFF;
}

// A toggle word is on when bare or with a nonzero number: \b and \b1 switch bold on, \b0 switches
// it off.
bool Switch(const RtfToken& token) {
    return !token.hasParameter || token.parameter != 0;
}

} // namespace

RtfReader::RtfReader(QTextDocument* document, const RtfLimits& limits)
    : FDocument(document), FLimits(limits) {}

// Replaces the document's whole content, also when the result is false; text read from damaged
// input stays in the document.
bool RtfReader::Read(const QByteArray& rtf) {
    Reset();
    const bool undo = FDocument->isUndoRedoEnabled();
    // Switching undo off also clears the undo history, so the load cannot be undone; the earlier
    // setting is put back at the end.
    FDocument->setUndoRedoEnabled(false);
    FDocument->clear();
    FCursor = QTextCursor(FDocument);
    // The edit block joins the many insertions into one change, so the document is not laid out
    // again for each.
    FCursor.beginEditBlock();

    RtfTokenizer tokenizer(rtf);
    for (RtfToken token = tokenizer.Next(); token.kind != RtfToken::Kind::End && !FFull;
         token = tokenizer.Next())
        Process(token);
    // A surrogate half still waiting goes into the run as U+FFFD first, and only then is the run
    // inserted.
    ResolveSurrogate();
    FlushRun();

    FCursor.endEditBlock();
    FDocument->setUndoRedoEnabled(undo);
    // A group left open at the end, a missing \rtf header or a text cut at the limit each give
    // false.
    return FWellFormed && FSawHeader && FStack.empty() && !FFull && !tokenizer.Damaged();
}

void RtfReader::Reset() {
    FState = GroupState();
    FStack.clear();
    FOverflowDepth = 0;
    FAtGroupStart = false;
    FWellFormed = true;
    FSawHeader = false;
    FDocumentClosed = false;
    FDefaultFont = 0;
    FFonts.clear();
    // -1 means that no font entry is open.
    FPendingFont = -1;
    FPendingFontEntry = FontEntry();
    FColors.clear();
    FRed = FGreen = FBlue = 0;
    FColorGiven = false;
    FFallbackLeft = 0;
    FHighSurrogate = 0;
    FRun.clear();
    FLength = 0;
    FFull = false;
}

void RtfReader::Process(const RtfToken& token) {
    using Kind = RtfToken::Kind;
    // Inside a group nested too deeply only braces are counted, which keeps the closing ones
    // matched to FStack. With a limit of 3, the fourth brace sets the count to 1, one inside it
    // makes 2, and two closing braces bring it back to 0.
    if (FOverflowDepth > 0) {
        if (token.kind == Kind::GroupStart)
            ++FOverflowDepth;
        else if (token.kind == Kind::GroupEnd)
            --FOverflowDepth;
        return;
    }
    // Braces are handled before the Skip check below, or a skipped group would never end.
    if (token.kind == Kind::GroupStart) {
        OpenGroup();
        return;
    }
    if (token.kind == Kind::GroupEnd) {
        CloseGroup();
        return;
    }
    if (FDocumentClosed)
        FWellFormed = false; // content after the document's closing brace is still shown
    // True only for the first token after an opening brace; \rtf and \* have their meaning only
    // there.
    const bool atGroupStart = std::exchange(FAtGroupStart, false);
    if (FState.destination == Destination::Skip)
        return;

    switch (token.kind) {
    case Kind::ControlWord:
        if (!SkipFallback())
            HandleWord(token, atGroupStart);
        break;
    case Kind::ControlSymbol:
        if (!SkipFallback())
            HandleSymbol(static_cast<char>(token.parameter), atGroupStart);
        break;
    case Kind::HexByte:
        if (!SkipFallback())
            EmitChar(FromWindows1252(static_cast<unsigned char>(token.parameter)));
        break;
    case Kind::Text:
        for (const char byte : token.text) {
            if (!SkipFallback())
                EmitChar(FromWindows1252(static_cast<unsigned char>(byte)));
        }
        break;
    case Kind::Binary:
        // A binary block uses up one fallback character and is not shown in any case.
        SkipFallback();
        break;
    default:
        break;
    }
}

void RtfReader::OpenGroup() {
    // Fallback characters do not reach across a brace, here or in CloseGroup.
    FFallbackLeft = 0;
    if (std::ssize(FStack) >= FLimits.maxGroupDepth) {
        ++FOverflowDepth;
        FWellFormed = false;
        return;
    }
    FStack.push_back(FState);
    FState.documentGroup = false;
    FAtGroupStart = true;
}

void RtfReader::CloseGroup() {
    FFallbackLeft = 0;
    FAtGroupStart = false;
    if (FStack.empty()) {
        FWellFormed = false; // a closing brace without its opening one
        return;
    }
    if (FState.destination == Destination::FontTable)
        CommitFont(); // a font entry may end with its group instead of a semicolon
    // Read before FState is overwritten by the outer group's state.
    const bool closesDocument = FState.documentGroup;
    FState = FStack.back();
    FStack.pop_back();
    if (closesDocument)
        FDocumentClosed = true;
}

// Table destinations and skipped parts start in a group of their own, never in the
// document's group, so a stray destination word cannot hide the whole text.
bool RtfReader::CanStartDestination() const {
    return !FStack.empty() && !FState.documentGroup;
}

void RtfReader::HandleWord(const RtfToken& token, bool atGroupStart) {
    const WordEntry* word = FindWord(token.text);
    if (word == nullptr)
        return;
    const int parameter = token.parameter;
    switch (word->action) {
    case Action::Rtf:
        // Accepted once, as the first token of the outermost group. The mark lets CloseGroup see
        // where the document ends.
        if (atGroupStart && FStack.size() == 1 && !FSawHeader) {
            FState.documentGroup = true;
            FSawHeader = true;
        }
        return;
    case Action::DefaultFont:
        if (token.hasParameter)
            FDefaultFont = parameter;
        return;
    case Action::FontTable:
    case Action::ColorTable:
    case Action::SkipDestination:
        if (CanStartDestination())
            FState.destination = word->action == Action::FontTable    ? Destination::FontTable
                                 : word->action == Action::ColorTable ? Destination::ColorTable
                                                                      : Destination::Skip;
        return;
    case Action::UnicodeSkip:
        FState.unicodeSkip = token.hasParameter ? std::max(parameter, 0) : 1;
        return;
    case Action::UnicodeChar:
        if (token.hasParameter) {
            // RTF writes units above 32767 as negative numbers: -10179 + 65536 = 55357, which is
            // 0xD83D. The unsigned form is taken as well, and a number outside both ranges becomes
            // U+FFFD.
            const bool inRange = parameter >= -0x8000 && parameter <= 0xFFFF;
            EmitChar(QChar(
                inRange ? static_cast<char16_t>(parameter < 0 ? parameter + 0x10000 : parameter)
                        : kReplacementUnit));
            FFallbackLeft = FState.unicodeSkip;
        }
        return;
    default:
        break;
    }

    // In the font table \f opens an entry instead of choosing a font, and words that are neither
    // \f nor a family are ignored.
    if (FState.destination == Destination::FontTable) {
        if (word->action == Action::Font) {
            // Closes a previous entry that had no semicolon, before its number is replaced.
            CommitFont();
            FPendingFont = token.hasParameter ? parameter : -1;
        } else if (word->action == Action::FontFamily) {
            FPendingFontEntry.hint = static_cast<QFont::StyleHint>(word->value);
        }
        return;
    }
    if (FState.destination == Destination::ColorTable) {
        // Keeps the value valid for QColor: \red300 gives 255, and a missing number gives 0.
        const int component = token.hasParameter ? std::clamp(parameter, 0, 255) : 0;
        if (word->action == Action::Red)
            FRed = component;
        else if (word->action == Action::Green)
            FGreen = component;
        else if (word->action == Action::Blue)
            FBlue = component;
        else
            return;
        // Tells a black written as \red0\green0\blue0 from an entry with no components.
        FColorGiven = true;
        return;
    }

    // Only body text gets this far: Process drops the tokens of skipped groups, and both tables
    // have returned above.
    CharState& chars = FState.chars;
    switch (word->action) {
    case Action::Font:
        // -1 makes MakeFormat fall back to the \deff font.
        chars.font = token.hasParameter ? parameter : -1;
        break;
    case Action::Bold:
        chars.bold = Switch(token);
        break;
    case Action::Italic:
        chars.italic = Switch(token);
        break;
    case Action::Underline:
        chars.underline = Switch(token);
        break;
    case Action::UnderlineNone:
        chars.underline = false;
        break;
    case Action::Strike:
        chars.strike = Switch(token);
        break;
    case Action::Color:
        // Negative numbers become -1, which stands for no colour; a bare \cf selects entry 0.
        chars.color = token.hasParameter ? std::max(parameter, -1) : 0;
        break;
    case Action::FontSize:
        chars.halfPoints = token.hasParameter
                               ? std::clamp(parameter, kMinHalfPoints, kMaxHalfPoints)
                               : kDefaultHalfPoints;
        break;
    case Action::Plain:
        chars = CharState();
        break;
    // \page, \sect and \row come here along with \par, so page breaks and table rows turn into
    // plain paragraph ends.
    case Action::Paragraph:
        EndParagraph();
        break;
    case Action::Character:
        EmitChar(QChar(word->value));
        break;
    default:
        break;
    }
}

void RtfReader::HandleSymbol(char symbol, bool atGroupStart) {
    switch (symbol) {
    case '*':
        // Marks a destination that a reader may not know: the whole group is skipped.
        if (atGroupStart && CanStartDestination())
            FState.destination = Destination::Skip;
        break;
    case '\\':
    case '{':
    case '}':
        EmitChar(QChar::fromLatin1(symbol));
        break;
    // The next three symbols stand for a no-break space, a soft hyphen and a non-breaking hyphen.
    case '~':
        EmitChar(QChar(0x00A0));
        break;
    case '-':
        EmitChar(QChar(0x00AD));
        break;
    case '_':
        EmitChar(QChar(0x2011));
        break;
    case '\r':
    case '\n':
        EndParagraph(); // a backslash before a line end stands for \par
        break;
    default:
        break;
    }
}

bool RtfReader::SkipFallback() {
    if (FFallbackLeft <= 0)
        return false;
    --FFallbackLeft;
    return true;
}

void RtfReader::EmitChar(QChar c) {
    if (IsControl(c))
        return;
    switch (FState.destination) {
    case Destination::Text:
        AppendText(c);
        break;
    case Destination::FontTable:
        AddFontNameChar(c);
        break;
    case Destination::ColorTable:
        // Only the semicolon that ends an entry counts here; other characters between the colours
        // are ignored.
        if (c == u';')
            CommitColor();
        break;
    case Destination::Skip:
        break;
    }
}

// Surrogate halves come from pairs of \uN words; a half without its partner becomes U+FFFD.
void RtfReader::AppendText(QChar c) {
    if (c.isHighSurrogate()) {
        ResolveSurrogate();
        FHighSurrogate = c.unicode();
        return;
    }
    if (c.isLowSurrogate()) {
        if (FHighSurrogate == 0) {
            AppendToRun(kReplacement);
            return;
        }
        const QChar pair[2] = {QChar(std::exchange(FHighSurrogate, 0)), c};
        AppendToRun(QStringView(pair, 2));
        return;
    }
    ResolveSurrogate();
    AppendToRun(QStringView(&c, 1));
}

void RtfReader::ResolveSurrogate() {
    if (FHighSurrogate != 0) {
        FHighSurrogate = 0;
        AppendToRun(kReplacement);
    }
}

void RtfReader::AppendToRun(QStringView units) {
    // A surrogate pair is reserved as two units at once, so the limit cannot cut it in half.
    if (!Reserve(units.size()))
        return;
    // Formats are compared only when text arrives, so switching bold on and off with nothing
    // between does not split the run.
    if (!FRun.isEmpty() && FRunChars != FState.chars)
        FlushRun();
    if (FRun.isEmpty())
        FRunChars = FState.chars;
    FRun.append(units);
}

void RtfReader::EndParagraph() {
    // Paragraph ends within the tables add nothing to the document.
    if (FState.destination != Destination::Text)
        return;
    ResolveSurrogate();
    if (!Reserve(1))
        return;
    // Must come before insertBlock, or the gathered text would land in the next paragraph.
    FlushRun();
    const QTextCharFormat format = MakeFormat(FState.chars);
    // A block's length includes its separator, so 1 means no text.
    if (FCursor.block().length() == 1)
        FCursor.setBlockCharFormat(format); // an empty paragraph is as high as its font
    FCursor.insertBlock(QTextBlockFormat(), format);
}

void RtfReader::FlushRun() {
    if (FRun.isEmpty())
        return;
    // Uses the format the run began with; FState may have moved on since.
    FCursor.insertText(FRun, MakeFormat(FRunChars));
    FRun.clear();
}

bool RtfReader::Reserve(qsizetype count) {
    // Text may fill the limit exactly: with a limit of 10 and 9 units used, one more fits, while a
    // pair is refused. FFull then ends the loop in Read.
    if (FLength + count > FLimits.maxTextLength) {
        FFull = true;
        return false;
    }
    FLength += count;
    return true;
}

QTextCharFormat RtfReader::MakeFormat(const CharState& chars) const {
    QTextCharFormat format;
    // A number missing from the font table sets no family, so the document's own font applies.
    const auto font = FFonts.constFind(chars.font >= 0 ? chars.font : FDefaultFont);
    if (font != FFonts.constEnd()) {
        format.setFontFamilies(QStringList{font->name});
        format.setFontStyleHint(font->hint);
    }
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    // An index past the table, or an automatic colour, leaves the foreground unset, so the text
    // takes the default colour.
    if (chars.color >= 0 && chars.color < std::ssize(FColors) && FColors[chars.color].isValid())
        format.setForeground(FColors[chars.color]);
    return format;
}

// Characters that come before any \f number are dropped, as there is no entry to name.
void RtfReader::AddFontNameChar(QChar c) {
    if (c == u';')
        CommitFont();
    else if (FPendingFont >= 0 && FPendingFontEntry.name.size() < kMaxFontNameLength)
        FPendingFontEntry.name.append(c);
}

// May be called with nothing pending: an entry without a number or a name is not stored. A
// repeated number replaces the earlier font.
void RtfReader::CommitFont() {
    FPendingFontEntry.name = FPendingFontEntry.name.trimmed();
    if (FPendingFont >= 0 && !FPendingFontEntry.name.isEmpty())
        FFonts.insert(FPendingFont, FPendingFontEntry);
    FPendingFont = -1;
    FPendingFontEntry = FontEntry();
}

// An entry that names no component is the automatic colour.
void RtfReader::CommitColor() {
    // An entry's place in the list is its \cf number: a table that begins with a lone semicolon
    // has the automatic colour as 0, and the next entry is \cf1.
    FColors.push_back(FColorGiven ? QColor(FRed, FGreen, FBlue) : QColor());
    FRed = FGreen = FBlue = 0;
    FColorGiven = false;
}

bool LoadRtf(QTextDocument* document, const QByteArray& rtf, const RtfLimits& limits) {
    RtfReader reader(document, limits);
    return reader.Read(rtf);
}

} // namespace platform
