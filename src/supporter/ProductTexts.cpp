/*
 * Builds the help window's RTF and the support window's plain text from translated pieces and the
 * product's names. HelpRtf joins a fixed head, a title, the paragraphs and up to two optional
 * notes into one RTF group. The translatable help texts contain RTF markup themselves, so RtfPiece
 * keeps their ASCII as it is and escapes only other letters, while names put into them are escaped
 * in full. SupportText has no markup and fills in its names directly.
 */
#include "ProductTexts.h"

#include "RtfEscape.h"

#include <QCoreApplication>

namespace producttexts {

namespace {

const char* const kCRLF = "\r\n";
// Two \par leave an empty line between paragraphs. RTF readers ignore the line break at the end;
// it ends the control word and keeps the source readable.
const char* const kParagraphEnd = "\\par\\par\r\n";

// The help text's header: one font, the colour table of the circles, the 16-point title.
const char* const kHelpHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
    "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
// Closes the bold group that kHelpHead leaves open for the title, then sets the size of the text.
// RTF counts in half points, so \fs32 is the title's 16 points and \fs24 is 12. The outer group
// stays open until HelpRtf ends.
const char* const kHelpTitleEnd = "}\\par\\par\\fs24\r\n";

// The help's paragraphs carry their RTF groups (the coloured words) in the translatable text,
// so that a translation places them where its own words go.
const char* const kHelpParagraphs[] = {
    QT_TRANSLATE_NOOP("ProductTexts",
                      "This program will help you configure the option jumpers and settings "
                      "associated with this product. You should have the product in-hand when "
                      "first using this program."),
    QT_TRANSLATE_NOOP("ProductTexts", "{\\cf1\\fs24\\b Yellow circles} provide information on "
                                      "configuring jumpers and switches."),
    QT_TRANSLATE_NOOP("ProductTexts",
                      "{\\cf2\\fs24\\b Blue circles} are informational only. They provide "
                      "information on standard and optional features of the product family."),
    QT_TRANSLATE_NOOP("ProductTexts",
                      "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration "
                      "that require actually controlling the hardware device. Run this settings "
                      "program again once the card is installed. Repeat the {\\cf1 setup circles} "
                      "(using the same settings) to configure this program, then perform the "
                      "{\\cf3 calibration circles}."),
    QT_TRANSLATE_NOOP("ProductTexts",
                      "Mouse over the highlight circles to see configuration or information popups "
                      "for {\\cf1 setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a "
                      "highlight circle to make its popup remain on-screen. You can have all or "
                      "as many of these popups onscreen at the same time as you desire."),
    QT_TRANSLATE_NOOP("ProductTexts",
                      "{\\b Keyboard:} Tab and the arrow keys move between the circles on the "
                      "photograph. Enter or Space opens a circle's popup with the focus on its "
                      "list, where the arrow keys choose. Tab goes on to the drawing of the "
                      "jumper, where Space moves the shunt. Escape closes the popup and returns "
                      "to its circle. The Settings menu (Alt+S) opens each popup as well."),
};
// The first space after \emdash belongs to the control word and is swallowed; the second one is
// printed. A translation has to keep both.
const char* const kHelpMultiPortNote = QT_TRANSLATE_NOOP(
    "ProductTexts",
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
    "configuration options for each port are handled identically; this program only shows the "
    "setup once, but you need to perform this setup for each group of options on your device.");

// Looks the text up at each call, so the current language applies. The context must match the one
// in the QT_TRANSLATE_NOOP marks.
QString Tr(const char* text) {
    return QCoreApplication::translate("ProductTexts", text);
}

// A translated piece of RTF: its markup stays, letters beyond ASCII become \uN escapes.
QByteArray RtfPiece(const QString& text) {
    // Braces and backslashes pass unchanged because here they are markup, so text from outside
    // must not come this way. The loop goes by UTF-16 units: a letter beyond U+FFFF reaches
    // RtfEscape as two halves, one after the other.
    QByteArray rtf;
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            rtf += static_cast<char>(c.unicode());
        else
            rtf += readers::RtfEscape(QString(c));
    }
    return rtf;
}

// A translation with plain-text arguments: the arguments are escaped, the markup is kept.
QByteArray RtfPiece(const char* text, const QStringList& arguments) {
    // Works in two steps so that markup and arguments get different treatment. "%1 %2 Settings
    // Program" first gets the marks 0 and 1 between the control characters 1 and 2; those are
    // ASCII and pass through RtfPiece unchanged. Then each mark is replaced by its escaped
    // argument. A placeholder used twice is filled in twice. "%1" also matches the start of "%10",
    // so the list may hold at most nine arguments.
    QString translated = Tr(text);
    // Placeholders that no argument text can contain, replaced after the escaping.
    for (qsizetype i = 0; i < arguments.size(); ++i)
        translated.replace(QStringLiteral("%") + QString::number(i + 1),
                           QStringLiteral("\x01") + QString::number(i) + u'\x02');
    QByteArray rtf = RtfPiece(translated);
    for (qsizetype i = 0; i < arguments.size(); ++i)
        rtf.replace("\x01" + QByteArray::number(i) + '\x02', readers::RtfEscape(arguments[i]));
    return rtf;
}

} // namespace

// The order of the pieces matters: the head opens the document's group and the title's bold group,
// kHelpTitleEnd closes the second, and the brace at the end closes the first. Anything added has
// to go before that brace and keep its own braces balanced.
QByteArray HelpRtf(const QString& companyName, const QString& cardName, const QString& cardTitle,
                   bool multiPort, bool listsCards) {
    QByteArray rtf = kHelpHead;
    rtf += RtfPiece(QT_TRANSLATE_NOOP("ProductTexts", "%1 %2 Settings Program"),
                    {companyName, cardTitle});
    rtf += kHelpTitleEnd;
    // These paragraphs take no arguments, so a percent sign in them would be printed as it is.
    for (const char* paragraph : kHelpParagraphs)
        rtf += RtfPiece(Tr(paragraph)) + kParagraphEnd;
    if (multiPort)
        rtf += RtfPiece(Tr(kHelpMultiPortNote)) + kParagraphEnd;
    if (listsCards) {
        // The File command names the card without "Series".
        rtf += RtfPiece(QT_TRANSLATE_NOOP("ProductTexts",
                                          "To see a list of %1 cards installed, click \"Display "
                                          "%1 Cards Installed\" under the File menu."),
                        {cardName});
        rtf += kParagraphEnd;
    }
    // Ends the group opened by "{\rtf1" in kHelpHead.
    rtf += '}';
    return rtf;
}

QString SupportText(const QString& companyName, const QString& callHow) {
    // Both names go into a single arg call, so a "%2" inside the company name is not taken for a
    // placeholder. The second paragraph is a text of its own with its own numbering and needs the
    // company name again. The two CR LF between them make an empty line.
    return Tr(QT_TRANSLATE_NOOP("ProductTexts",
                                "There are several ways to get technical support. First and "
                                "fastest is to skim the relevant sections of the manual. However, "
                                "some questions require personal assistance, and %1 stands ready "
                                "to provide that help. You can call us %2 for any of your product "
                                "questions."))
               .arg(companyName, callHow) +
           kCRLF + kCRLF +
           Tr(QT_TRANSLATE_NOOP("ProductTexts",
                                "In order to provide the best and fastest support possible, we "
                                "ask that you be at your computer when you call, and have the %1 "
                                "product manual and Software Master CD at hand."))
               .arg(companyName);
}

} // namespace producttexts
