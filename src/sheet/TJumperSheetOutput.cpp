/*
 * Turns a jumper sheet into a PDF held in memory and hands those bytes to a file or to a print
 * queue. Saving and printing into a file share WriteDocument; printing on a queue builds the same
 * kind of document and submits it with options read off the QPrinter, which carries the user's
 * choices and paints nothing itself. Letters without a font are looked for before anything is
 * drawn, and a message box comes before Finished is emitted. A cancelled dialog returns false with
 * neither. FFolder is kept between calls: a successful save sets it, and the next save dialog
 * starts from it.
 */
#include "TJumperSheetOutput.h"

#include "Application.h"
#include "SafeFileWriter.h"
#include "TSheetFileDialog.h"
#include "Translations.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// QT_TRANSLATE_NOOP only marks these texts for translation; the lookup happens at each use through
// TJumperSheetOutput::tr. The context given here has to stay equal to the class name, or tr would
// not find the translation and would show the English text.
const char* const kSaveCaption =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "Save Jumper Sheet as PDF");
const char* const kPrintCaption = QT_TRANSLATE_NOOP("TJumperSheetOutput", "Print Jumper Sheet");
const char* const kSuggestedName = QT_TRANSLATE_NOOP("TJumperSheetOutput", "Jumper Sheet.pdf");

// Message boxes.
const char* const kNotSaved =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "The jumper sheet could not be saved as \"%1\".\n\n%2");
const char* const kNotPrintedToFile = QT_TRANSLATE_NOOP(
    "TJumperSheetOutput", "The jumper sheet could not be printed to the file \"%1\".\n\n%2");
const char* const kRefused = QT_TRANSLATE_NOOP(
    "TJumperSheetOutput",
    "The jumper sheet could not be printed on \"%1\".\n\nThe print service answered: %2");
const char* const kUnreachable =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "The jumper sheet could not be printed on \"%1\": the "
                                            "print service could not be reached.\n\n%2");
const char* const kPaused = QT_TRANSLATE_NOOP(
    "TJumperSheetOutput", "The printer \"%1\" is paused. The jumper sheet waits in "
                          "its queue and prints once the printer is resumed.");
const char* const kNoPrinter =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "The jumper sheet could not be printed: no printer "
                                            "was chosen.");
const char* const kNotDrawn =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "The page could not be drawn.");
const char* const kNotPrinted = QT_TRANSLATE_NOOP(
    "TJumperSheetOutput", "The jumper sheet could not be printed on \"%1\".\n\n%2");
const char* const kMissingLetters = QT_TRANSLATE_NOOP(
    "TJumperSheetOutput", "No installed font has these letters of the page: %1. They would be "
                          "printed as boxes. Install a font that has them (for Japanese and "
                          "Chinese, the package %2) and try again.");

// The status line.
const char* const kSavedAs =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "Jumper sheet saved as \"%1\".");
const char* const kSaveFailed =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "The jumper sheet was not saved.");
const char* const kPrintedToFile =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "Jumper sheet printed to the file \"%1\".");
const char* const kSentToPrinter =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "Jumper sheet sent to the printer \"%1\".");
const char* const kWaiting =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "Jumper sheet waiting: the printer \"%1\" is paused.");
const char* const kPrintFailed =
    QT_TRANSLATE_NOOP("TJumperSheetOutput", "The jumper sheet was not printed.");

// The default for FChooseFile. The suggestion is a full path, so it sets both the folder the
// dialog shows and the name in its field. Cancelling and accepting without a file both give an
// empty text, which SaveAsPdf takes as a cancel.
QString ChooseFileInDialog(QWidget* parent, const QString& suggestion) {
    TSheetFileDialog dialog(parent, TJumperSheetOutput::tr(kSaveCaption));
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The default for FChoosePrinter. The dialog works on the caller's printer object, so the queue,
// paper, copies and output file chosen here are what Print and JobOptions read from it afterwards.
bool ChoosePrinterInDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(TJumperSheetOutput::tr(kPrintCaption));
    return dialog.exec() == QDialog::Accepted;
}

// Why the page cannot be written, or an empty text when it can: letters that no installed font
// has would come out as boxes.
QString Unwritable(const TJumperSheet& sheet) {
    const QString missing = sheet.MissingLetters();
    if (missing.isEmpty())
        return {};
    return TJumperSheetOutput::tr(kMissingLetters)
        .arg(missing, QString::fromLatin1(i18n::Translations::kFontPackage));
}

// For texts shown to the user only; the files themselves are opened under the name as it was
// chosen.
QString Native(const QString& fileName) {
    return QDir::toNativeSeparators(fileName);
}

// Where the save dialog first opens: a folder the user can write to, the documents folder, else
// the home folder, else the current one. Without HOME the toolkit takes the root for the home,
// where nobody but the administrator may save.
QString StartFolder() {
    // The test for an empty name comes first because QDir takes an empty path for the current
    // folder. The root is turned down even when it is writable, as it is for an administrator.
    const auto usable = [](const QString& folder) {
        const QFileInfo info(folder);
        return !folder.isEmpty() && info.isDir() && info.isWritable() && !QDir(folder).isRoot();
    };
    // With HOME unset or empty this stays empty, so the loop below passes over it instead of
    // trying the root that QDir::homePath() would give.
    const QString home = qEnvironmentVariable("HOME").isEmpty() ? QString() : QDir::homePath();
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), home,
          QDir::currentPath(), QDir::tempPath()}) {
        if (usable(folder))
            return folder;
    }
    // No candidate passed, not even the folder for temporary files. The dialog still needs
    // somewhere to open, so the current folder is returned although it failed the test; the user
    // can move on from there.
    return QDir::currentPath();
}

} // namespace

// The window becomes the QObject parent and so deletes this object with itself. FWindow is a
// QPointer, which turns null once the window is gone. Both choosers start as the platform's
// dialogs and can be replaced by the setters.
TJumperSheetOutput::TJumperSheetOutput(QWidget* window, TSheetSource source)
    : QObject(window), FWindow(window), FSource(std::move(source)), FChooseFile(ChooseFileInDialog),
      FChoosePrinter(ChoosePrinterInDialog) {
    FFolder = StartFolder();
}

// Used as it stands for saving, and as the starting point for printing, where the print dialog may
// change it. At PdfResolution the margin comes to 12.7 / 25.4 * 600 = 300 dots.
QPageLayout TJumperSheetOutput::PageLayout() {
    return QPageLayout(QPageSize(TJumperSheet::DefaultPageSize()), QPageLayout::Portrait,
                       QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

// Buffer and writer live in an inner block so that both are destroyed, and have finished with the
// byte array, before it is returned. Resolution and page layout are set before Paint because the
// first page takes its measures from them when painting begins.
QByteArray TJumperSheetOutput::Document(const TJumperSheet& sheet, const QPageLayout& page) {
    QByteArray document;
    bool painted = false;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setPageLayout(page);
        writer.setTitle(sheet.Title);
        writer.setCreator(QStringLiteral("Settings"));
        painted = sheet.Paint(writer);
    }
    // A failed Paint may leave part of a PDF in the array. It is dropped, so callers need only
    // test for an empty document.
    return painted ? document : QByteArray();
}

bool TJumperSheetOutput::SaveAsPdf() {
    const QString chosen =
        FChooseFile(FWindow, QDir(FFolder).filePath(TJumperSheetOutput::tr(kSuggestedName)));
    if (chosen.isEmpty())
        return false;
    return SaveAsPdf(chosen);
}

bool TJumperSheetOutput::SaveAsPdf(const QString& fileName) {
    // The sheet is fetched after the dialog has closed, so the file shows the settings as they are
    // at that moment.
    const TJumperSheet sheet = FSource();
    const print::SafeFileWriter::Result written = WriteDocument(sheet, PageLayout(), fileName);
    if (!written) {
        Report(TJumperSheetOutput::tr(kSaveCaption),
               TJumperSheetOutput::tr(kNotSaved).arg(Native(fileName), written.reason));
        emit Finished(TJumperSheetOutput::tr(kSaveFailed), false);
        return false;
    }
    // Reached only after a successful write, so a folder that could not be written to does not
    // become the next suggestion. Printing to a file leaves FFolder alone.
    FFolder = QFileInfo(fileName).absolutePath();
    emit Finished(TJumperSheetOutput::tr(kSavedAs).arg(Native(fileName)), true);
    return true;
}

print::SafeFileWriter::Result TJumperSheetOutput::WriteDocument(const TJumperSheet& sheet,
                                                                const QPageLayout& page,
                                                                const QString& fileName) {
    using print::SafeFileWriter;
    // The missing letters and the failed drawing are returned as the same kind of result as a
    // failed write, so callers have a single failure path with a reason to show. Both are settled
    // before SafeFileWriter is called; until then the target file is not touched.
    if (const QString reason = Unwritable(sheet); !reason.isEmpty())
        return SafeFileWriter::Result{SafeFileWriter::Outcome::Failed, reason};
    const QByteArray document = Document(sheet, page);
    if (document.isEmpty())
        return SafeFileWriter::Result{SafeFileWriter::Outcome::Failed,
                                      TJumperSheetOutput::tr(kNotDrawn)};
    return SafeFileWriter::Write(fileName, document);
}

bool TJumperSheetOutput::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PageLayout());
    // Unlike in SaveAsPdf, the sheet is fetched before the dialog, because its title names the job
    // on the printer the dialog is given. What is printed is the sheet as it was when the dialog
    // opened.
    const TJumperSheet sheet = FSource();
    printer.setDocName(sheet.Title);
    if (!FChoosePrinter(FWindow, printer))
        return false;
    // Any output file chosen in the dialog is written like a saved document, never by the
    // printer's own engine, which would write straight into the file.
    if (!printer.outputFileName().isEmpty())
        return PrintToFile(sheet, printer);
    return PrintOnQueue(sheet, printer);
}

// Takes the page layout from the printer, not from PageLayout(), so paper and orientation chosen
// in the dialog apply to the file as well.
bool TJumperSheetOutput::PrintToFile(const TJumperSheet& sheet, const QPrinter& printer) {
    const QString fileName = printer.outputFileName();
    const print::SafeFileWriter::Result written =
        WriteDocument(sheet, printer.pageLayout(), fileName);
    if (!written) {
        Report(TJumperSheetOutput::tr(kPrintCaption),
               TJumperSheetOutput::tr(kNotPrintedToFile).arg(Native(fileName), written.reason));
        emit Finished(TJumperSheetOutput::tr(kPrintFailed), false);
        return false;
    }
    emit Finished(TJumperSheetOutput::tr(kPrintedToFile).arg(Native(fileName)), true);
    return true;
}

// Checks from the cheapest to the dearest: a queue is named, the letters have fonts, the page can
// be drawn, and only then is the job submitted. Each failure returns at once, so one attempt gives
// one message box and one Finished.
bool TJumperSheetOutput::PrintOnQueue(const TJumperSheet& sheet, QPrinter& printer) {
    const QString queue = printer.printerName();
    if (queue.isEmpty()) {
        Report(TJumperSheetOutput::tr(kPrintCaption), TJumperSheetOutput::tr(kNoPrinter));
        emit Finished(TJumperSheetOutput::tr(kPrintFailed), false);
        return false;
    }
    if (const QString reason = Unwritable(sheet); !reason.isEmpty()) {
        Report(TJumperSheetOutput::tr(kPrintCaption),
               TJumperSheetOutput::tr(kNotPrinted).arg(queue, reason));
        emit Finished(TJumperSheetOutput::tr(kPrintFailed), false);
        return false;
    }
    const QByteArray document = Document(sheet, printer.pageLayout());
    if (document.isEmpty()) {
        Report(TJumperSheetOutput::tr(kPrintCaption),
               TJumperSheetOutput::tr(kRefused).arg(queue, TJumperSheetOutput::tr(kNotDrawn)));
        emit Finished(TJumperSheetOutput::tr(kPrintFailed), false);
        return false;
    }
    using print::PrintService;
    const PrintService::Result job =
        PrintService::Submit(queue, printer.docName(), document, JobOptions(printer));
    switch (job.outcome) {
    case PrintService::Outcome::Queued:
        emit Finished(TJumperSheetOutput::tr(kSentToPrinter).arg(queue), true);
        return true;
    // The job is in the queue, so this counts as success: the box carries no warning icon and
    // Finished reports true. The service's own reason, if there is one, follows after a blank
    // line.
    case PrintService::Outcome::Waiting:
        Report(TJumperSheetOutput::tr(kPrintCaption),
               job.reason.isEmpty() ? TJumperSheetOutput::tr(kPaused).arg(queue)
                                    : TJumperSheetOutput::tr(kPaused).arg(queue) +
                                          QStringLiteral("\n\n") + job.reason,
               false);
        emit Finished(TJumperSheetOutput::tr(kWaiting).arg(queue), true);
        return true;
    case PrintService::Outcome::Refused:
        Report(TJumperSheetOutput::tr(kPrintCaption),
               TJumperSheetOutput::tr(kRefused).arg(queue, job.reason));
        emit Finished(TJumperSheetOutput::tr(kPrintFailed), false);
        return false;
    case PrintService::Outcome::Unreachable:
        Report(TJumperSheetOutput::tr(kPrintCaption),
               TJumperSheetOutput::tr(kUnreachable).arg(queue, job.reason));
        emit Finished(TJumperSheetOutput::tr(kPrintFailed), false);
        return false;
    }
    return false;
}

// Translates the printer's settings into name and value pairs for the print service. Pairs are
// only appended, so those from the dialog's job page come before the ones worked out below.
print::PrintService::TOptions TJumperSheetOutput::JobOptions(QPrinter& printer) {
    print::PrintService::TOptions options;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) {
        options.append(qMakePair(name, value));
    };
    // The print dialog keeps what its job page sets (pages per sheet, banners, hold, priority,
    // ...) on the printer's engine under this key, as pairs of option name and value.
    constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    const QStringList pairs = printer.printEngine()->property(kCupsOptions).toStringList();
    // Walks the list two at a time; the test on i + 1 leaves out a last name without a value. Five
    // strings give the pairs (0, 1) and (2, 3), and the fifth is skipped. An engine without this
    // property gives an empty list and adds nothing.
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        add(pairs[i].toUtf8(), pairs[i + 1].toUtf8());
    // The document's page is the paper's; the service picks the same paper by its name.
    // A size of the user's own has no name the service would know.
    const QPageSize paper = printer.pageLayout().pageSize();
    if (paper.id() != QPageSize::Custom)
        add("media", paper.key().toUtf8());
    // The document holds the sheet once and the service does the repeating: a count of 3 sends
    // "copies" as "3", a count of 1 sends nothing.
    if (printer.copyCount() > 1)
        add("copies", QByteArray::number(printer.copyCount()));
    // One-sided is sent explicitly too, so that a queue set to two-sided by default does not
    // decide for the user. The automatic setting is sent as long edge.
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    // Colour sends no option, which leaves the choice to the queue's own default.
    if (printer.colorMode() == QPrinter::GrayScale)
        add("print-color-mode", "monochrome");
    return options;
}

// Only shows the box. Callers emit Finished themselves afterwards, so that listeners hear of the
// outcome once the user has closed it.
void TJumperSheetOutput::Report(const QString& caption, const QString& text, bool warning) const {
    vcl::MessageBoxRequest request;
    request.caption = caption;
    request.text = text;
    request.warningIcon = warning;
    request.topmost = false;
    vcl::Application::Instance().MessageBox(request);
}
