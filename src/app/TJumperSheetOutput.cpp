/*
 * Turns the jumper sheet into a PDF file or a print job. Both paths fetch a fresh sheet from
 * FSource and share PageLayout(), and both return false without a message when the user cancels.
 * Saving runs from the file chooser through the suffix rule to Write(), which hands back an error
 * text instead of showing it; the callers pass failures to Report(). The choosers are replaceable
 * functions, so either path can run without a dialog.
 */
#include "app/TJumperSheetOutput.h"

#include "platform/Application.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString kPdfSuffix = QStringLiteral(".pdf");

// The free functions here have no tr() of their own; this looks texts up in the class's context,
// and QT_TRANSLATE_NOOP at the callers marks the literals for extraction.
QString Tr(const char* text) {
    return QCoreApplication::translate("TJumperSheetOutput", text);
}

QString SaveCaption() {
    return Tr(QT_TRANSLATE_NOOP("TJumperSheetOutput", "Save Jumper Sheet as PDF"));
}

QString PrintCaption() {
    return Tr(QT_TRANSLATE_NOOP("TJumperSheetOutput", "Print Jumper Sheet"));
}

QString ChooseFileInDialog(QWidget* parent, const QString& suggestion) {
    QFileDialog dialog(parent, SaveCaption());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Tr(QT_TRANSLATE_NOOP("TJumperSheetOutput", "PDF documents (*.pdf)")));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestion);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool ChoosePrinterInDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(PrintCaption());
    return dialog.exec() == QDialog::Accepted;
}

// A file whose write permissions are all off was marked read-only by its owner; the save
// refuses it even where the user could replace it (as the system's administrator can).
bool ReadOnly(const QFileInfo& file) {
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // The second test catches a file with write bits set that this user still may not write, such
    // as another user's file with mode 0644.
    return !(file.permissions() & write) || !file.isWritable();
}

} // namespace

// The window is also the QObject parent, so it deletes this object along with itself.
TJumperSheetOutput::TJumperSheetOutput(QWidget* window, TSheetSource source)
    : QObject(window), FWindow(window), FSource(std::move(source)), FChooseFile(ChooseFileInDialog),
      FChoosePrinter(ChoosePrinterInDialog) {
    FFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents folder can be configured without existing, so the home folder stands in for it.
    if (FFolder.isEmpty() || !QFileInfo(FFolder).isDir())
        FFolder = QDir::homePath();
}

QPageLayout TJumperSheetOutput::PageLayout() {
    return QPageLayout(QPageSize(TJumperSheet::DefaultPageSize()), QPageLayout::Portrait,
                       QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
}

QString TJumperSheetOutput::WithPdfSuffix(const QString& fileName) {
    // "sheet.PDF" stays as it is, while "sheet.txt" becomes "sheet.txt.pdf".
    return fileName.endsWith(kPdfSuffix, Qt::CaseInsensitive) ? fileName : fileName + kPdfSuffix;
}

bool TJumperSheetOutput::SaveAsPdf() {
    const QString chosen =
        FChooseFile(FWindow, QDir(FFolder).filePath(tr("Jumper Sheet") + kPdfSuffix));
    if (chosen.isEmpty())
        return false;
    return SaveAsPdf(chosen);
}

bool TJumperSheetOutput::SaveAsPdf(const QString& fileName) {
    // The suffix comes first, so that the checks in Write() and any error message concern the file
    // really written.
    const QString target = WithPdfSuffix(fileName);
    QString error;
    if (!Write(target, error)) {
        Report(SaveCaption(), tr("The jumper sheet could not be saved as \"%1\".\n\n%2")
                                  .arg(QDir::toNativeSeparators(target), error));
        return false;
    }
    // Only a successful save changes the folder that the next dialog suggests.
    FFolder = QFileInfo(target).absolutePath();
    return true;
}

bool TJumperSheetOutput::Write(const QString& fileName, QString& error) const {
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isFile()) {
        error = tr("That name belongs to a folder or a device, not to a file.");
        return false;
    }
    if (existing.exists() && ReadOnly(existing)) {
        error = tr("The file is read-only; it has been left as it was.");
        return false;
    }
    // The whole document is made first; it is a page and fits in memory.
    const TJumperSheet sheet = FSource();
    QByteArray document;
    bool painted = false;
    {
        // The inner block matters: the writer is destroyed before the buffer, and that completes
        // the PDF, so the document is whole only after the closing brace.
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Resolution and layout must be set before painting starts. At 600 dots per inch the 12.7
        // mm margin comes to 300 dots.
        writer.setResolution(PdfResolution);
        writer.setPageLayout(PageLayout());
        writer.setTitle(sheet.Title);
        writer.setCreator(QStringLiteral("Settings"));
        painted = sheet.Paint(writer);
    }
    if (!painted) {
        error = tr("The page could not be drawn.");
        return false;
    }
    // It goes to a temporary file beside the target, which replaces the target only once the
    // whole document is on disk. A short write or a failed flush (a full disk) is caught here:
    // commit() does not see a failure of the last buffered bytes.
    QSaveFile file(fileName);
    // Where no temporary file can be made beside the target, open() then fails instead of writing
    // over the target directly.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.write(document) != document.size() || !file.flush()) {
        // A short write may leave no error set in the file, hence the text of our own.
        error = file.error() != QFileDevice::NoError
                    ? file.errorString()
                    : tr("Not all of the document could be written; the disk may be full.");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool TJumperSheetOutput::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PageLayout());
    // Fetched before the dialog opens, so the job already has its name there; the user's choices
    // reach Paint() through the printer.
    const TJumperSheet sheet = FSource();
    printer.setDocName(sheet.Title);
    if (!FChoosePrinter(FWindow, printer))
        return false;
    if (!sheet.Paint(printer)) {
        // When printing to a file the printer name can be empty, and the message then names the
        // output file.
        Report(PrintCaption(), tr("The jumper sheet could not be printed on \"%1\".")
                                   .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                                        : printer.printerName()));
        return false;
    }
    return true;
}

void TJumperSheetOutput::Report(const QString& caption, const QString& text) const {
    platform::MessageBoxRequest request;
    request.caption = caption;
    request.text = text;
    request.topmost = false;
    platform::Application::Instance().MessageBox(request);
}
