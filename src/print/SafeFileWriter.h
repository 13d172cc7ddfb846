#pragma once

#include <QByteArray>
#include <QString>

namespace print {

// Writes a file as a whole or not at all: the contents go to a temporary file beside the target,
// which replaces the target only once every byte is on disk. A target marked read-only is
// refused, and so is a folder in which the user may not create that temporary file; a failure
// leaves any file of that name byte for byte as it was.
class SafeFileWriter {
public:
    enum class Outcome {
        Written,
        MissingFolder,
        FolderNotCreatable,
        ReadOnlyFile,
        NotAFile,
        Failed
    };
    struct Result {
        Outcome outcome = Outcome::Written;
        // Why it failed, in a sentence for the user; empty when written.
        QString reason;
        explicit operator bool() const { return outcome == Outcome::Written; }
    };

    static Result Write(const QString& fileName, const QByteArray& contents);
};

} // namespace print
