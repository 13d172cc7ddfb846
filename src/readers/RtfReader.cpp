/*
 * Turns RTF bytes into formatted text in a QTextDocument. Read pulls tokens one by one and Process
 * routes them by the state of the current group, which is saved at an opening brace and restored
 * at the closing one, so formatting and destination end with their group. Characters then go to
 * the body, the font table or the colour table, depending on that destination. Body text gathers
 * in FRun while its formatting stays the same, and fonts and colours are looked up when the run is
 * written, so the tables must have been read by then. Damaged input is worked around, and a full
 * document ends the reading; Read reports both by returning false.
 */
#include "RtfReader.h"

#include "ReaderLogging.h"
#include "RtfTokenizer.h"
#include "Typeface.h"

#include <QTextBlock>
#include <algorithm>
#include <string_view>
#include <utility>

namespace readers {
namespace {

// Font sizes are kept between 1 and 500 points, in half points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 1000;
// The size that \fs without a number sets: 24 half points are 12 points.
constexpr int kDefaultHalfPoints = 24;
constexpr qsizetype kMaxFontNameLength = 128;
// A named object, because kReplacement is only a view and needs storage that lasts.
constexpr char16_t kReplacementUnit = 0xFFFD;
constexpr QStringView kReplacement(&kReplacementUnit, 1);

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes give 0,
// which is dropped like any other control character.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Text bytes and hex escapes are both read this way. Byte 0x93, for example, takes entry 19 of the
// table, U+201C; bytes outside 0x80-0x9F keep their value.
QChar FromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(kWindows1252High[byte - 0x80]);
    return QChar(byte);
}

// Tab is the one control character kept. The zeros from the Windows-1252 table are caught here
// too.
bool IsControl(QChar c) {
    const char16_t unit = c.unicode();
    return (unit < 0x20 && unit != u'\t') || (unit >= 0x7F && unit < 0xA0) || unit == 0xFFFE ||
           unit == 0xFFFF;
}

} // namespace

// What a control word does. Words that share an action are told apart by Word::value, as \emdash
// and \bullet are.
enum class RtfReader::Action : unsigned char {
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
    Hidden,
    Color,
    FontSize,
    Plain,
    Paragraph,
    Character,
    UnicodeChar,
    UnicodeSkip,
};

// The name is a view: of a literal in the table, or of the token's bytes in a search key, which
// must therefore not outlive the token.
struct RtfReader::Word {
    std::string_view name;
    Action action;
    char16_t value = 0; // the character, or the font's style hint
};

// The result points into a static table and stays valid; nullptr means a word to ignore. Names
// match only in full and in the same case.
const RtfReader::Word* RtfReader::FindWord(QByteArrayView name) {
    using enum Action;
    // Sorted by name for binary search. Words not listed are ignored.
    static constexpr Word kWords[] = {
        {"author", SkipDestination},
        {"b", Bold},
        {"blue", Blue},
        {"bullet", Character, 0x2022},
        {"cell", Character, u'\t'},
        {"cf", Color},
        {"colorschememapping", SkipDestination},
        {"colortbl", ColorTable},
        {"comment", SkipDestination},
        {"datastore", SkipDestination},
        {"deff", DefaultFont},
        {"emdash", Character, 0x2014},
        {"emspace", Character, 0x2003},
        {"endash", Character, 0x2013},
        {"enspace", Character, 0x2002},
        {"f", Font},
        {"fdecor", FontFamily, QFont::Decorative},
        {"filetbl", SkipDestination},
        {"fldinst", SkipDestination},
        {"fmodern", FontFamily, QFont::TypeWriter},
        {"fonttbl", FontTable},
        {"footer", SkipDestination},
        {"footerf", SkipDestination},
        {"footerl", SkipDestination},
        {"footerr", SkipDestination},
        {"footnote", SkipDestination},
        {"froman", FontFamily, QFont::Serif},
        {"fs", FontSize},
        {"fscript", FontFamily, QFont::Cursive},
        {"fswiss", FontFamily, QFont::SansSerif},
        {"green", Green},
        {"header", SkipDestination},
        {"headerf", SkipDestination},
        {"headerl", SkipDestination},
        {"headerr", SkipDestination},
        {"i", Italic},
        {"info", SkipDestination},
        {"latentstyles", SkipDestination},
        {"ldblquote", Character, 0x201C},
        {"line", Character, 0x2028},
        {"listoverridetable", SkipDestination},
        {"listtable", SkipDestination},
        {"lquote", Character, 0x2018},
        {"object", SkipDestination},
        {"page", Paragraph},
        {"par", Paragraph},
        {"pict", SkipDestination},
        {"plain", Plain},
        {"private", SkipDestination},
        {"qmspace", Character, 0x2005},
        {"rdblquote", Character, 0x201D},
        {"red", Red},
        {"revtbl", SkipDestination},
        {"row", Paragraph},
        {"rquote", Character, 0x2019},
        {"rsidtbl", SkipDestination},
        {"rtf", Rtf},
        {"sect", Paragraph},
        {"strike", Strike},
        {"stylesheet", SkipDestination},
        {"tab", Character, u'\t'},
        {"tc", SkipDestination},
        {"themedata", SkipDestination},
        {"title", SkipDestination},
        {"txe", SkipDestination},
        {"u", UnicodeChar},
        {"uc", UnicodeSkip},
        {"ul", Underline},
        {"ulnone", UnderlineNone},
        {"v", Hidden},
        {"xe", SkipDestination},
        {"xmlnstbl", SkipDestination},
        {"zwj", Character, 0x200D},
        {"zwnj", Character, 0x200C},
    };
    constexpr auto nameLess = [](const Word& a, const Word& b) { return a.name < b.name; };
    // An entry added out of order stops the build; the binary search could otherwise miss words.
    static_assert(std::is_sorted(std::begin(kWords), std::end(kWords), nameLess));

    // Only the name is compared, so the action given here has no meaning.
    const Word key{std::string_view(name.data(), static_cast<size_t>(name.size())), Rtf};
    const auto* found = std::lower_bound(std::begin(kWords), std::end(kWords), key, nameLess);
    // The search gives the first name not less than the key, so an unlisted word lands on a
    // neighbour: "bold" would find "bullet" without this comparison.
    return found != std::end(kWords) && found->name == key.name ? found : nullptr;
}

RtfReader::RtfReader(QTextDocument* document, const RtfLimits& limits)
    : FDocument(document), FLimits(limits) {}

// Replaces the document's content. False does not mean that nothing was loaded: whatever could be
// read stays in the document.
bool RtfReader::Read(const QByteArray& rtf) {
    Reset();
    const bool undo = FDocument->isUndoRedoEnabled();
    // With undo off, the load leaves no undo steps; the caller's setting is put back at the end.
    FDocument->setUndoRedoEnabled(false);
    FDocument->clear();
    FCursor = QTextCursor(FDocument);
    FCursor.beginEditBlock();

    RtfTokenizer tokenizer(rtf);
    for (RtfToken token = tokenizer.Next(); token.kind != RtfToken::Kind::End && !FFull;
         token = tokenizer.Next())
        Process(token);
    // This order matters: a surrogate half still waiting adds its replacement to the run, which is
    // then written.
    ResolveSurrogate();
    FlushRun();

    FCursor.endEditBlock();
    FDocument->setUndoRedoEnabled(undo);
    // A group left open at the end of the data shows as a stack that is not empty.
    return FWellFormed && FSawHeader && FStack.empty() && !FFull && !tokenizer.Damaged();
}

// Lets one reader be used for several texts, so state added to the class needs its reset here.
// FRunChars can do without, as AppendToRun sets it whenever it starts a run.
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
    FPendingFont = -1;
    FPendingFontEntry = FontEntry();
    FColors.clear();
    FRed = FGreen = FBlue = 0;
    FColorGiven = false;
    FFallbackLeft = 0;
    FHighSurrogate = 0;
    FRun.clear();
    FLength = 0;
    FParagraphs = 0;
    FFull = false;
}

void RtfReader::Process(const RtfToken& token) {
    using Kind = RtfToken::Kind;
    // Groups beyond the depth limit are only counted and their content is dropped. The first one
    // sets the count to 1, one nested in it makes 2, and their two closing braces bring it back to
    // 0, where normal reading resumes.
    if (FOverflowDepth > 0) {
        if (token.kind == Kind::GroupStart)
            ++FOverflowDepth;
        else if (token.kind == Kind::GroupEnd)
            --FOverflowDepth;
        return;
    }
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
    // The flag lasts for one token, so only what directly follows an opening brace counts as the
    // start of the group.
    const bool atGroupStart = std::exchange(FAtGroupStart, false);
    // Groups nested in a skipped one inherit its destination, so all is ignored until the brace
    // that closes the skipped group restores the outer state.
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
    // Binary data is never shown; it only uses up one fallback character if one is due.
    case Kind::Binary:
        SkipFallback();
        break;
    default:
        break;
    }
}

void RtfReader::OpenGroup() {
    FFallbackLeft = 0;
    if (std::ssize(FStack) >= FLimits.maxGroupDepth) {
        ++FOverflowDepth;
        FWellFormed = false;
        return;
    }
    // The new group starts with a copy of the outer state, so it inherits the formatting and
    // destination.
    FStack.push_back(FState);
    // The mark belongs to the \rtf group alone. If inner groups inherited it, the first one to
    // close would count as the end of the document, and no destination could start in them.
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
    // Must run before the outer state is restored, while the destination still tells that this was
    // the font table.
    if (FState.destination == Destination::FontTable)
        CommitFont(); // a font entry may end with its group instead of a semicolon
    // Taken now, because the next line overwrites FState.
    const bool closesDocument = FState.documentGroup;
    FState = FStack.back();
    FStack.pop_back();
    if (closesDocument)
        FDocumentClosed = true;
}

// Table destinations and skipped parts start in a group of their own, never in the
// document's group, so a stray destination word cannot hide the whole text.
void RtfReader::StartDestination(Destination destination) {
    // With no group open there would be no closing brace to end the destination.
    if (!FStack.empty() && !FState.documentGroup)
        FState.destination = destination;
}

// Works in two steps: words about structure and Unicode act the same in every destination that
// gets here, and the others are passed to the handler of the current destination. Thus \f selects
// a font in the body but begins an entry in the font table.
void RtfReader::HandleWord(const RtfToken& token, bool atGroupStart) {
    const Word* word = FindWord(token.text);
    if (word == nullptr)
        return;
    switch (word->action) {
    case Action::Rtf:
        // Counts only as the first thing in an outermost group, and only once; a second {\rtf1
        // ...} after the first is read as an ordinary group.
        if (atGroupStart && FStack.size() == 1 && !FSawHeader) {
            FState.documentGroup = true;
            FSawHeader = true;
        }
        return;
    case Action::DefaultFont:
        if (token.hasParameter)
            FDefaultFont = token.parameter;
        return;
    case Action::FontTable:
        StartDestination(Destination::FontTable);
        return;
    case Action::ColorTable:
        StartDestination(Destination::ColorTable);
        return;
    case Action::SkipDestination:
        StartDestination(Destination::Skip);
        return;
    case Action::UnicodeSkip:
        // Kept in the group's state, so the closing brace brings back the outer value. A negative
        // count becomes 0.
        FState.unicodeSkip = token.hasParameter ? std::max(token.parameter, 0) : 1;
        return;
    case Action::UnicodeChar:
        if (token.hasParameter)
            EmitUnicode(token.parameter);
        return;
    default:
        break;
    }
    switch (FState.destination) {
    case Destination::Text:
        HandleTextWord(*word, token);
        break;
    case Destination::FontTable:
        HandleFontTableWord(*word, token);
        break;
    case Destination::ColorTable:
        HandleColorTableWord(*word, token);
        break;
    case Destination::Skip:
        break;
    }
}

void RtfReader::HandleTextWord(const Word& word, const RtfToken& token) {
    CharState& chars = FState.chars;
    // \b and \b1 switch on, \b0 switches off; the other toggles work alike.
    const bool on = !token.hasParameter || token.parameter != 0;
    switch (word.action) {
    case Action::Font:
        // -1 makes MakeFormat fall back to the document's default font.
        chars.font = token.hasParameter ? token.parameter : -1;
        break;
    case Action::Bold:
        chars.bold = on;
        break;
    case Action::Italic:
        chars.italic = on;
        break;
    case Action::Underline:
        chars.underline = on;
        break;
    case Action::UnderlineNone:
        chars.underline = false;
        break;
    case Action::Strike:
        chars.strike = on;
        break;
    case Action::Hidden:
        chars.hidden = on;
        break;
    case Action::Color:
        // Without a number this is entry 0 of the colour table; any negative number becomes -1,
        // which selects no colour.
        chars.color = token.hasParameter ? std::max(token.parameter, -1) : 0;
        break;
    case Action::FontSize:
        chars.halfPoints = token.hasParameter
                               ? std::clamp(token.parameter, kMinHalfPoints, kMaxHalfPoints)
                               : kDefaultHalfPoints;
        break;
    case Action::Plain:
        chars = CharState();
        break;
    case Action::Paragraph:
        // Breaks the paragraph even within hidden text, since EndParagraph checks the destination
        // alone.
        EndParagraph();
        break;
    case Action::Character:
        EmitChar(QChar(word.value));
        break;
    default:
        break;
    }
}

// \f has to come first in an entry: it commits the one before and clears the pending data, so a
// family word ahead of it is lost.
void RtfReader::HandleFontTableWord(const Word& word, const RtfToken& token) {
    if (word.action == Action::Font) {
        CommitFont();
        FPendingFont = token.hasParameter ? token.parameter : -1;
    } else if (word.action == Action::FontFamily) {
        FPendingFontEntry.hint = static_cast<QFont::StyleHint>(word.value);
    }
}

void RtfReader::HandleColorTableWord(const Word& word, const RtfToken& token) {
    const int component = token.hasParameter ? std::clamp(token.parameter, 0, 255) : 0;
    if (word.action == Action::Red)
        FRed = component;
    else if (word.action == Action::Green)
        FGreen = component;
    else if (word.action == Action::Blue)
        FBlue = component;
    else
        return;
    // Tells black from automatic: \red0\green0\blue0; is black, while a semicolon alone is
    // automatic.
    FColorGiven = true;
}

void RtfReader::HandleSymbol(char symbol, bool atGroupStart) {
    switch (symbol) {
    case '*':
        // Marks a destination that a reader may not know: the whole group is skipped.
        if (atGroupStart)
            StartDestination(Destination::Skip);
        break;
    case '\\':
    case '{':
    case '}':
        EmitChar(QChar::fromLatin1(symbol));
        break;
    // This and the next two are the no-break space, the soft hyphen and the non-breaking hyphen.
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

// \uN takes a signed 16-bit value; the characters after it stand in for readers without
// Unicode and are skipped.
void RtfReader::EmitUnicode(int value) {
    // Values above 0x7FFF are also taken, for files that write them unsigned. A negative one
    // wraps: -10179 + 65536 = 55357, the high surrogate 0xD83D.
    const bool inRange = value >= -0x8000 && value <= 0xFFFF;
    EmitChar(QChar(inRange ? static_cast<char16_t>(value < 0 ? value + 0x10000 : value)
                           : kReplacementUnit));
    // Set after the character is emitted, and also when it was hidden or dropped, because its
    // fallback follows all the same.
    FFallbackLeft = FState.unicodeSkip;
}

// Uses up one fallback character when it returns true, so it must be called once per character.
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
        // Hidden text is discarded here, so it does not count towards the length limit.
        if (!FState.chars.hidden)
            AppendText(c);
        break;
    case Destination::FontTable:
        AddFontNameChar(c);
        break;
    // Components come from control words; the only character that matters here is the semicolon
    // ending an entry.
    case Destination::ColorTable:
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

// Called before anything that would separate a waiting half from its partner: another character, a
// paragraph break or the end of the text.
void RtfReader::ResolveSurrogate() {
    if (FHighSurrogate != 0) {
        FHighSurrogate = 0;
        AppendToRun(kReplacement);
    }
}

void RtfReader::AppendToRun(QStringView units) {
    // A surrogate pair is reserved as a whole, so the limit cannot split it.
    if (!Reserve(units.size()))
        return;
    // A run has a single format; text with a different one first writes out what was gathered.
    if (!FRun.isEmpty() && FRunChars != FState.chars)
        FlushRun();
    if (FRun.isEmpty())
        FRunChars = FState.chars;
    FRun.append(units);
}

void RtfReader::EndParagraph() {
    if (FState.destination != Destination::Text)
        return;
    ResolveSurrogate();
    // Counts breaks, not paragraphs: with a limit of 2 the third break stops the reading, and the
    // document has at most three paragraphs.
    if (FParagraphs >= FLimits.maxParagraphs) {
        FFull = true;
        return;
    }
    // The break counts as one character of the text length.
    if (!Reserve(1))
        return;
    ++FParagraphs;
    // The text has to be in the document before the test below, or its paragraph would look empty.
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
    FCursor.insertText(FRun, MakeFormat(FRunChars));
    FRun.clear();
}

// Takes all of count or nothing. On failure FFull is set, which ends the loop in Read.
bool RtfReader::Reserve(qsizetype count) {
    if (FLength + count > FLimits.maxTextLength) {
        FFull = true;
        return false;
    }
    FLength += count;
    return true;
}

QTextCharFormat RtfReader::MakeFormat(const CharState& chars) const {
    QTextCharFormat format;
    const auto font = FFonts.constFind(chars.font >= 0 ? chars.font : FDefaultFont);
    // A font number missing from the table leaves family and style hint unset.
    if (font != FFonts.constEnd()) {
        format.setFontFamilies(QStringList{i18n::Typeface::Of(font->name)});
        format.setFontStyleHint(font->hint);
    }
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    // An index beyond the table or an automatic entry sets no foreground, leaving the default text
    // colour in place.
    if (chars.color >= 0 && chars.color < std::ssize(FColors) && FColors[chars.color].isValid())
        format.setForeground(FColors[chars.color]);
    return format;
}

void RtfReader::AddFontNameChar(QChar c) {
    // Characters before an entry's \f are dropped, and names over the maximum length are cut.
    if (c == u';')
        CommitFont();
    else if (FPendingFont >= 0 && FPendingFontEntry.name.size() < kMaxFontNameLength)
        FPendingFontEntry.name.append(c);
}

// Stores the entry only if it has both a number and a name; a repeated number takes the later
// entry. The pending data is cleared either way, so the call at the group's end does nothing after
// a semicolon.
void RtfReader::CommitFont() {
    FPendingFontEntry.name = FPendingFontEntry.name.trimmed();
    if (FPendingFont >= 0 && !FPendingFontEntry.name.isEmpty())
        FFonts.insert(FPendingFont, FPendingFontEntry);
    FPendingFont = -1;
    FPendingFontEntry = FontEntry();
}

// An entry that names no component is the automatic colour.
void RtfReader::CommitColor() {
    // Automatic entries are stored as invalid colours to keep the numbering: in ";\red255;" index
    // 0 is automatic and index 1 is red.
    FColors.push_back(FColorGiven ? QColor(FRed, FGreen, FBlue) : QColor());
    FRed = FGreen = FBlue = 0;
    FColorGiven = false;
}

// Gives what Read returns: false when the text was repaired or cut, though the document may still
// hold most of it.
bool LoadRtf(QTextDocument* document, const QByteArray& rtf, const RtfLimits& limits) {
    RtfReader reader(document, limits);
    const bool whole = reader.Read(rtf);
    if (!whole)
        qCDebug(lcReaders) << "RTF of" << rtf.size() << "bytes was repaired or cut";
    return whole;
}

} // namespace readers
