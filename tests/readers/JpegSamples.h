#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Sample JPEG files for the decoder tests, made where the test runs: by libjpeg-turbo's own
// programs (cjpeg, jpegtran), or by libjpeg's compressor for CMYK and YCCK, which cjpeg cannot
// write. djpeg's output is the reference a decoded picture is compared with.
class JpegSamples {
public:
    enum class Ink { Cmyk, Ycck };

    // The photograph that the main window embeds, as the program carries it.
    static QByteArray CardPhoto();

    // Smooth gradients crossed by sharp edges, so that sampling and scaling show everywhere.
    static QImage Pattern(int width, int height);
    // Four-component data in the given storage, with or without an Adobe marker.
    static QByteArray WriteFourComponent(int width, int height, Ink ink, bool adobeMarker,
                                         bool progressive);
    // The difference of two pictures: the largest difference of one channel of one pixel, or
    // -1 when their sizes differ.
    static int MaxChannelDifference(const QImage& a, const QImage& b);

    // Runs a libjpeg-turbo program ("cjpeg", "jpegtran", "djpeg") with the options on the input
    // and gives its output; empty when it fails, with the reason in Error().
    QByteArray Run(const QString& program, const QStringList& options, const QByteArray& input);
    QByteArray Cjpeg(const QStringList& options, const QImage& picture);
    // The picture djpeg decodes, as RGB32; null when djpeg fails.
    QImage Djpeg(const QByteArray& jpeg, const QStringList& options = {});
    // A file in the private folder, for programs that read more than one (cjpeg -scans).
    QString WriteFile(const QString& name, const QByteArray& bytes);
    QString Error() const { return FError; }

private:
    QTemporaryDir FDir;
    QString FError;
};
