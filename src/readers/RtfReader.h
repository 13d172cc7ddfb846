#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace readers {

struct RtfToken;

// Bounds that keep hostile RTF from taking unbounded time or memory.
struct RtfLimits {
    int maxGroupDepth = 256;           // groups nested deeper are skipped with their text
    qsizetype maxTextLength = 1 << 20; // characters put into the document; the rest is cut
    int maxParagraphs = 1 << 16;       // paragraph ends, each costly in a document; the rest is cut
};

// Reads RTF into a QTextDocument (what a rich-text box shows): fonts and colours from the
// document's tables, bold, italic, underline, strike-out, colour, font and size of the text,
// paragraphs, line breaks, tabs, special characters, code-page bytes and Unicode characters.
// Parts that hold no text to show, such as pictures, style sheets and document
// information, are skipped. Bytes beyond ASCII are read as Windows-1252, whatever code page
// the document names. Broken input is read as far as it makes sense and never stops the
// program.
class RtfReader {
public:
    explicit RtfReader(QTextDocument* document, const RtfLimits& limits = RtfLimits());

    // Replaces the document's content with the text of the RTF. Returns true when the data
    // was well-formed RTF read in full; false when it had to be repaired or cut, or was not
    // RTF at all. The document holds whatever text could be read either way.
    bool Read(const QByteArray& rtf);

private:
    enum class Destination { Text, FontTable, ColorTable, Skip };

    struct CharState {
        int font = -1;       // -1 stands for the document's default font
        int halfPoints = 24; // RTF sizes count half points
        int color = -1;      // colour-table index; -1 is the automatic colour
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        bool hidden = false;
        bool operator==(const CharState&) const = default;
    };

    struct GroupState {
        CharState chars;
        Destination destination = Destination::Text;
        int unicodeSkip = 1;        // fallback characters that follow each \uN
        bool documentGroup = false; // the {\rtf ...} group itself
    };

    struct FontEntry {
        QString name;
        QFont::StyleHint hint = QFont::AnyStyle;
    };

    void Reset();
    void Process(const RtfToken& token);
    void OpenGroup();
    void CloseGroup();
    void StartDestination(Destination destination);

    enum class Action : unsigned char;
    struct Word;
    static const Word* FindWord(QByteArrayView name);
    void HandleWord(const RtfToken& token, bool atGroupStart);
    void HandleTextWord(const Word& word, const RtfToken& token);
    void HandleFontTableWord(const Word& word, const RtfToken& token);
    void HandleColorTableWord(const Word& word, const RtfToken& token);
    void HandleSymbol(char symbol, bool atGroupStart);
    void EmitUnicode(int value);
    bool SkipFallback();

    void EmitChar(QChar c);
    void AppendText(QChar c);
    void ResolveSurrogate();
    void AppendToRun(QStringView units);
    void EndParagraph();
    void FlushRun();
    bool Reserve(qsizetype count);
    QTextCharFormat MakeFormat(const CharState& chars) const;

    void AddFontNameChar(QChar c);
    void CommitFont();
    void CommitColor();

    QTextDocument* FDocument;
    RtfLimits FLimits;
    QTextCursor FCursor;

    GroupState FState;
    std::vector<GroupState> FStack;
    int FOverflowDepth = 0;
    bool FAtGroupStart = false;
    bool FWellFormed = true;
    bool FSawHeader = false;
    bool FDocumentClosed = false;

    int FDefaultFont = 0;
    QHash<int, FontEntry> FFonts;
    int FPendingFont = -1;
    FontEntry FPendingFontEntry;
    std::vector<QColor> FColors; // an invalid colour is the automatic one
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorGiven = false;

    int FFallbackLeft = 0;
    char16_t FHighSurrogate = 0;
    QString FRun;
    CharState FRunChars;
    qsizetype FLength = 0;
    int FParagraphs = 0;
    bool FFull = false;
};

// Replaces the document's content with the RTF's text; see RtfReader::Read.
bool LoadRtf(QTextDocument* document, const QByteArray& rtf, const RtfLimits& limits = RtfLimits());

} // namespace readers
