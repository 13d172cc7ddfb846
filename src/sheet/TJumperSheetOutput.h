#pragma once

#include "PrintService.h"
#include "SafeFileWriter.h"
#include "TJumperSheet.h"

#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// Prints the jumper sheet or saves it as a PDF document: asks through the platform's dialogs,
// makes the whole document in memory, writes a file only as a whole, submits a print job so
// that the print service's answer is known, and tells the outcome: a failure in a message box,
// every outcome through Finished.
class TJumperSheetOutput : public QObject {
    Q_OBJECT
public:
    // The chosen file name, or an empty one when the user cancels.
    using TFileChooser = std::function<QString(QWidget* parent, const QString& suggestion)>;
    // Lets the user set up the printer; false when the user cancels.
    using TPrinterChooser = std::function<bool(QWidget* parent, QPrinter& printer)>;
    using TSheetSource = std::function<TJumperSheet()>;

    static constexpr int PdfResolution = 600;
    // Half an inch: a whole number of dots at the usual printer resolutions.
    static constexpr qreal MarginMm = 12.7;

    TJumperSheetOutput(QWidget* window, TSheetSource source);

    // The platform's file dialog and print dialog unless replaced.
    void SetFileChooser(TFileChooser chooser) { FChooseFile = std::move(chooser); }
    void SetPrinterChooser(TPrinterChooser chooser) { FChoosePrinter = std::move(chooser); }

    // Asks for a file name and saves there; false when cancelled or failed.
    bool SaveAsPdf();
    // Saves under exactly that name; a failure is reported.
    bool SaveAsPdf(const QString& fileName);
    // Asks for a printer and prints on it, or into the file chosen in the dialog; false when
    // cancelled or failed. A job waiting in a paused queue counts as printed.
    bool Print();

    // The page the sheet is set up on: the locale's paper, upright, with even margins.
    static QPageLayout PageLayout();
    // The sheet as a PDF document on the page; empty when it could not be drawn.
    static QByteArray Document(const TJumperSheet& sheet, const QPageLayout& page);
    // The folder the next save dialog opens in: the last one saved to.
    const QString& Folder() const { return FFolder; }

signals:
    // After every save or print that was not cancelled, once its message box (if any) is
    // closed: what became of it, in a sentence.
    void Finished(const QString& outcome, bool succeeded);

private:
    // The sheet as a document in the file, written whole, or why not; a page with letters that
    // no installed font has is not written.
    static print::SafeFileWriter::Result
    WriteDocument(const TJumperSheet& sheet, const QPageLayout& page, const QString& fileName);
    bool PrintToFile(const TJumperSheet& sheet, const QPrinter& printer);
    bool PrintOnQueue(const TJumperSheet& sheet, QPrinter& printer);
    static print::PrintService::TOptions JobOptions(QPrinter& printer);
    void Report(const QString& caption, const QString& text, bool warning = true) const;

    QPointer<QWidget> FWindow;
    TSheetSource FSource;
    TFileChooser FChooseFile;
    TPrinterChooser FChoosePrinter;
    QString FFolder;
};
