#include "TSheetFileDialog.h"

#include <QFileInfo>

namespace {

const QString kPdfSuffix = QStringLiteral("pdf");
const char* const kPdfFilter = QT_TRANSLATE_NOOP("TSheetFileDialog", "PDF documents (*.pdf)");

} // namespace

TSheetFileDialog::TSheetFileDialog(QWidget* parent, const QString& caption)
    : QFileDialog(parent, caption) {
    setAcceptMode(QFileDialog::AcceptSave);
    setNameFilter(TSheetFileDialog::tr(kPdfFilter));
    // The dialog adds the ending itself to a name without any dot; accept() to the others.
    setDefaultSuffix(kPdfSuffix);
}

TSheetFileDialog::~TSheetFileDialog() {
    // The file list's details view leaves a cell behind for every question a screen reader
    // asked about it.
    FCellSweep.Sweep();
}

QString TSheetFileDialog::WithPdfSuffix(const QString& fileName) {
    if (fileName.endsWith(QLatin1Char('.') + kPdfSuffix, Qt::CaseInsensitive))
        return fileName;
    return fileName.endsWith(QLatin1Char('.')) ? fileName + kPdfSuffix
                                               : fileName + QLatin1Char('.') + kPdfSuffix;
}

void TSheetFileDialog::accept() {
    // A platform's own dialog (options() without DontUseNativeDialog) never comes here: it
    // asks about the name as typed, and that name is written.
    const QStringList chosen = selectedFiles();
    if (chosen.size() == 1 && !QFileInfo(chosen.constFirst()).isDir()) {
        const QString named = WithPdfSuffix(chosen.constFirst());
        if (named != chosen.constFirst()) {
            // The dialog leaves the name field alone while the field has the focus.
            QWidget* field = focusWidget();
            if (field != nullptr)
                field->clearFocus();
            selectFile(named);
            if (field != nullptr)
                field->setFocus();
        }
    }
    QFileDialog::accept();
}
