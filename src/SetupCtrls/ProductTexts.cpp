/*
 * Builds two texts for the user from fixed fragments and product names: the help as RTF bytes and
 * the support note as plain text. HelpRtf appends its fragments in a fixed order, because the
 * first opens groups that later ones close and sets up the colours they refer to. Names pass
 * through platform::RtfEscape on their way into the RTF, while SupportText inserts them as they
 * are.
 */
#include "SetupCtrls/ProductTexts.h"

#include "platform/RtfEscape.h"

namespace producttexts {

namespace {

// RTF readers skip these two characters, so in the help they only break the source into lines; in
// SupportText they are the visible line breaks.
const char* const kCRLF = "\r\n";

// The help text's header: one font, the colour table of the circles, the 16-point title.
const char* const kHelpHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
    "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
// The brace closes the bold group that kHelpHead leaves open. The size change stands after it, so
// it lasts for the body: RTF counts half-points, and 24 gives 12-point text.
const char* const kHelpTitleEnd = " Settings Program}\\par\\par\\fs24\r\n";
const char* const kHelpBody =
    "This program will help you configure the option jumpers and settings associated with this "
    "product. You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
    "switches.\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard "
    "and optional features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require "
    "actually controlling the hardware device. Run this settings program again once the card is "
    "installed. "
    "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, then "
    "perform the {\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 "
    "setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its "
    "popup remain on-screen. "
    "You can have all or as many of these popups onscreen at the same time as you "
    "desire.\\par\\par\r\n"
    "{\\b Keyboard:} Tab and the arrow keys move between the circles on the photograph. Enter "
    "or Space opens a circle's popup with the focus on its list, where the arrow keys choose. "
    "Tab goes on to the drawing of the jumper, where Space moves the shunt. Escape closes the "
    "popup and returns to its circle. The Settings menu (Alt+S) opens each popup as "
    "well.\\par\\par\r\n";
// The larger size and the bold end with the inner group, so the words after "Note:" return to the
// body's 12 points.
const char* const kHelpMultiPortNote =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
    "configuration options for each port are handled identically; "
    "this program only shows the setup once, but you need to perform this setup for each group "
    "of options on your device.\\par\\par\r\n";

} // namespace

QByteArray HelpRtf(const QString& companyName, const QString& cardName, const QString& seriesSuffix,
                   bool multiPort, bool listsCards) {
    const QByteArray card = platform::RtfEscape(cardName);
    QByteArray rtf = kHelpHead;
    // No space is added between card and suffix: card "X" with suffix " Series" gives "X Series",
    // so the suffix brings its own.
    rtf += platform::RtfEscape(companyName) + ' ' + card + platform::RtfEscape(seriesSuffix) +
           kHelpTitleEnd;
    rtf += kHelpBody;
    if (multiPort)
        rtf += kHelpMultiPortNote;
    if (listsCards) {
        // The File command names the card without "Series".
        rtf += "To see a list of " + card + " cards installed, click \"Display " + card +
               " Cards Installed\" under the File menu.\\par\\par" + kCRLF;
    }
    // Closes the outermost group, opened by kHelpHead, so it must stay the last byte.
    rtf += '}';
    return rtf;
}

// callHow lands in mid-sentence: "by phone" gives "You can call us by phone for any of your
// product questions."
QString SupportText(const QString& companyName, const QString& callHow) {
    return QStringLiteral("There are several ways to get technical support. First and fastest "
                          "is to skim the relevant sections of the manual. However, some "
                          "questions require personal assistance, and ") +
           companyName + QStringLiteral(" stands ready to provide that help. You can call us ") +
           callHow + QStringLiteral(" for any of your product questions.") + kCRLF + kCRLF +
           QStringLiteral("In order to provide the best and fastest support possible, we ask "
                          "that you be at your computer when you call, and have the ") +
           companyName + QStringLiteral(" product manual and Software Master CD at hand.");
}

} // namespace producttexts
