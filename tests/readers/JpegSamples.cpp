/*
 * Makes JPEG bytes and pictures for tests, partly in memory and partly by running command-line
 * programs on files. The static functions need no object; the others share one temporary folder
 * and FError. Cjpeg and Djpeg wrap Run, which passes its data through the files "in" and "out" in
 * that folder. Success does not clear FError, so a Run is judged by its result, not by the
 * message.
 */
#include "JpegSamples.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

QByteArray JpegSamples::CardPhoto() {
    QFile file(SETTINGS_SOURCE_DIR "/resources/card.jpg");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QImage JpegSamples::Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Cells of 37 by 23 pixels, striped where column plus row is a multiple of 5. At y = 0
            // the blue value jumps from 219 at x = 36 to 37 at x = 37.
            const bool stripe = ((x / 37) + (y / 23)) % 5 == 0;
            // The last column reaches exactly 255; max keeps a picture one pixel wide from
            // dividing by zero.
            const int red = x * 255 / std::max(1, width - 1);
            const int green = y * 255 / std::max(1, height - 1);
            const int blue = stripe ? 255 - (x + y) % 256 : (x ^ y) & 0x3F;
            row[x] = qRgb(red, green, blue);
        }
    }
    return image;
}

QByteArray JpegSamples::WriteFourComponent(int width, int height, Ink ink, bool adobeMarker,
                                           bool progressive) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // A null buffer and zero size make libjpeg allocate the memory, which the caller must then
    // free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, ink == Ink::Cmyk ? JCS_CMYK : JCS_YCCK);
    // Must follow jpeg_set_colorspace, which turns the marker on for both CMYK and YCCK.
    cinfo.write_Adobe_marker = adobeMarker ? TRUE : FALSE;
    jpeg_set_quality(&cinfo, 90, TRUE);
    // The scan script depends on the colour space and component count, so those are settled first.
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // Inks stored inverted, as Adobe writes them; every value of black occurs.
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < width; ++x) {
            JSAMPLE* pixel = &row[static_cast<size_t>(x) * 4];
            pixel[0] = static_cast<JSAMPLE>(x * 255 / std::max(1, width - 1));
            pixel[1] = static_cast<JSAMPLE>(y * 255 / std::max(1, height - 1));
            pixel[2] = static_cast<JSAMPLE>(((x / 16 + y / 16) % 2) ? 40 : 220);
            pixel[3] = static_cast<JSAMPLE>(255 - (x + 2 * y) % 256);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The size is final only after jpeg_finish_compress, and destroying the compressor does not
    // free the buffer, so the bytes are copied before it is released.
    QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return jpeg;
}

int JpegSamples::MaxChannelDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    const size_t rowBytes = static_cast<size_t>(first.width()) * 4;
    int worst = 0;
    for (int y = 0; y < first.height(); ++y) {
        const uchar* p = first.constScanLine(y);
        const uchar* q = second.constScanLine(y);
        if (std::memcmp(p, q, rowBytes) == 0)
            continue;
        // Bytes 3, 7, 11 and so on are the unused byte of a little-endian RGB32 pixel. The others
        // are subtracted as int, so 10 against 13 gives 3 without wrapping.
        for (size_t i = 0; i < rowBytes; ++i)
            if (i % 4 != 3)
                worst = std::max(worst, std::abs(p[i] - q[i]));
    }
    return worst;
}

// Gives the path even when writing fails; FError then holds the reason. Run overwrites "in" and
// removes "out", so companion files need other names.
QString JpegSamples::WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = FDir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        FError = QStringLiteral("cannot write %1").arg(path);
    return path;
}

QByteArray JpegSamples::Run(const QString& program, const QStringList& options,
                            const QByteArray& input) {
    if (!FDir.isValid()) {
        FError = QStringLiteral("no temporary folder");
        return {};
    }
    const QString in = WriteFile(QStringLiteral("in"), input);
    const QString out = FDir.filePath(QStringLiteral("out"));
    // Output left by an earlier run must not pass for this one's.
    QFile::remove(out);
    QProcess process;
    process.start(program, QStringList(options) << QStringLiteral("-outfile") << out << in);
    // A program that cannot be started also fails the wait, which gives up after 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        FError = QStringLiteral("%1 %2 failed (%3): %4 (install libjpeg-turbo-progs)")
                     .arg(program, options.join(' '), process.errorString(),
                          QString::fromLocal8Bit(process.readAllStandardError()));
        return {};
    }
    QFile result(out);
    if (!result.open(QIODevice::ReadOnly)) {
        FError = QStringLiteral("%1 wrote nothing").arg(program);
        return {};
    }
    return result.readAll();
}

QByteArray JpegSamples::Cjpeg(const QStringList& options, const QImage& picture) {
    QByteArray ppm;
    QBuffer buffer(&ppm);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PPM");
    return Run(QStringLiteral("cjpeg"), options, ppm);
}

QImage JpegSamples::Djpeg(const QByteArray& jpeg, const QStringList& options) {
    const QByteArray pnm = Run(QStringLiteral("djpeg"), options, jpeg);
    QImage picture;
    if (pnm.isEmpty() || !picture.loadFromData(pnm)) {
        // When Run fails, its reason is already in FError, so it is kept behind the new prefix.
        FError = QStringLiteral("djpeg gave no picture: ") + FError;
        return {};
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}
