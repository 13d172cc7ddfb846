#pragma once

#include "AccessibleCellSweep.h"

#include <QFileDialog>

// The save dialog for a PDF document. A name without the ".pdf" ending gets it before the dialog
// looks for an existing file, so its question about replacing a file is about the file that
// will be written.
class TSheetFileDialog : public QFileDialog {
    Q_OBJECT
public:
    TSheetFileDialog(QWidget* parent, const QString& caption);

    // "notes.txt" gives "notes.txt.pdf", "trail." gives "trail.pdf"; a name with the ending
    // stays as it is.
    static QString WithPdfSuffix(const QString& fileName);

    ~TSheetFileDialog() override;

    void accept() override;

private:
    desktop::AccessibleCellSweep FCellSweep{this};
};
