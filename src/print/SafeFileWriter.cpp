#include "SafeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace print {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("SafeFileWriter", text);
}

const char* const kMissingFolder =
    QT_TRANSLATE_NOOP("SafeFileWriter", "The folder \"%1\" does not exist.");
const char* const kFolderNotCreatable = QT_TRANSLATE_NOOP(
    "SafeFileWriter", "You may not create files in \"%1\"; choose another folder.");
const char* const kReadOnlyFile =
    QT_TRANSLATE_NOOP("SafeFileWriter", "The file is read-only; it has been left as it was.");
const char* const kNotAFile = QT_TRANSLATE_NOOP(
    "SafeFileWriter", "That name belongs to a folder or a device, not to a file.");
const char* const kNotWritten =
    QT_TRANSLATE_NOOP("SafeFileWriter", "The file could not be written: %1. Any file of that "
                                        "name has been left as it was.");
const char* const kShortWrite =
    QT_TRANSLATE_NOOP("SafeFileWriter", "not all of it reached the disk; the disk may be full");

// A file or folder whose write permissions are all off was marked read-only by its owner; it is
// refused even where the user could write it anyway (as the system's administrator can). A
// folder that is not read-only may still be closed to this user: the owner's alone, say.
bool ReadOnly(const QFileInfo& entry) {
    const QFile::Permissions write = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !(entry.permissions() & write) || !entry.isWritable();
}

SafeFileWriter::Result Failure(SafeFileWriter::Outcome outcome, const QString& reason) {
    return {outcome, reason};
}

QString SystemReason(const QFileDevice& file, const QString& fallback) {
    return file.error() != QFileDevice::NoError && !file.errorString().isEmpty()
               ? file.errorString()
               : fallback;
}

} // namespace

SafeFileWriter::Result SafeFileWriter::Write(const QString& fileName, const QByteArray& contents) {
    const QFileInfo target(fileName);
    const QFileInfo folder(target.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.isDir())
        return Failure(Outcome::MissingFolder, Tr(kMissingFolder).arg(folderName));
    if (target.exists() && !target.isFile())
        return Failure(Outcome::NotAFile, Tr(kNotAFile));
    if (target.exists() && ReadOnly(target))
        return Failure(Outcome::ReadOnlyFile, Tr(kReadOnlyFile));
    // Even a file the user may write is replaced through a new file beside it.
    if (ReadOnly(folder))
        return Failure(Outcome::FolderNotCreatable, Tr(kFolderNotCreatable).arg(folderName));

    QSaveFile file(fileName);
    // Writing straight into the target would break it on a failure.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return Failure(Outcome::Failed, Tr(kNotWritten).arg(SystemReason(file, Tr(kShortWrite))));
    // The last buffered bytes reach the disk only at the flush; commit() does not report a
    // failure there, so a full disk is caught by the write and the flush.
    if (file.write(contents) != contents.size() || !file.flush()) {
        const QString reason = Tr(kNotWritten).arg(SystemReason(file, Tr(kShortWrite)));
        file.cancelWriting();
        return Failure(Outcome::Failed, reason);
    }
    if (!file.commit())
        return Failure(Outcome::Failed, Tr(kNotWritten).arg(SystemReason(file, Tr(kShortWrite))));
    return {};
}

} // namespace print
