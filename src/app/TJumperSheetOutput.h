#pragma once

#include "SetupCtrls/TJumperSheet.h"

#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// Prints the jumper sheet or saves it as a PDF document: asks through the platform's dialogs,
// writes a document only as a whole and reports a failure in a message box, leaving any file
// the user had as it was.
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
    // Saves under the name, ".pdf" added when it lacks it; a failure is reported.
    bool SaveAsPdf(const QString& fileName);
    // Asks for a printer and prints on it; false when cancelled or failed.
    bool Print();

    static QString WithPdfSuffix(const QString& fileName);
    // The page the sheet is set up on: the locale's paper, upright, with even margins.
    static QPageLayout PageLayout();
    // The folder the next save dialog opens in: the last one saved to.
    const QString& Folder() const { return FFolder; }

private:
    bool Write(const QString& fileName, QString& error) const;
    void Report(const QString& caption, const QString& text) const;

    QPointer<QWidget> FWindow;
    TSheetSource FSource;
    TFileChooser FChooseFile;
    TPrinterChooser FChoosePrinter;
    QString FFolder;
};
