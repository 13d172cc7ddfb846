#include "platform/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the
// decode call instead of letting the library call exit().
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

void ErrorExit(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(manager->escape, 1);
}

void SilentMessage(j_common_ptr) {}

// Corrupt data makes libjpeg emit warnings and go on; a picture it had to patch up is
// treated as broken.
void WarningIsError(j_common_ptr cinfo, int level) {
    if (level < 0)
        ErrorExit(cinfo);
}

struct ScanLimit {
    jpeg_progress_mgr base;
    int maxScans;
};

void CheckScanCount(j_common_ptr cinfo) {
    auto* limit = reinterpret_cast<ScanLimit*>(cinfo->progress);
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->is_decompressor && decompress->input_scan_number > limit->maxScans)
        ErrorExit(cinfo);
}

// Kept free of C++ objects with destructors: longjmp must not skip any.
bool DecodeInto(const QByteArray& data, const JpegLimits& limits, QImage* out) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    ScanLimit progress;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.output_message = SilentMessage;
    errors.base.emit_message = WarningIsError;
    progress.base.progress_monitor = CheckScanCount;
    progress.maxScans = limits.maxScans;

    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress.base;
    cinfo.mem->max_memory_to_use = limits.maxMemoryBytes;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const long pixels = static_cast<long>(cinfo.image_width) * cinfo.image_height;
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || pixels > limits.maxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    jpeg_start_decompress(&cinfo);
    if (static_cast<int>(cinfo.output_width) != out->width() ||
        static_cast<int>(cinfo.output_height) != out->height() || cinfo.output_components != 4)
        ErrorExit(reinterpret_cast<j_common_ptr>(&cinfo));
    // The image is sized before any row is written; *out is assigned outside the jump zone.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool ReadSize(const QByteArray& data, const JpegLimits& limits, int* width, int* height) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.output_message = SilentMessage;
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    const bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    *width = static_cast<int>(cinfo.image_width);
    *height = static_cast<int>(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    const long pixels = static_cast<long>(*width) * *height;
    return ok && *width > 0 && *height > 0 && pixels <= limits.maxPixels;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, const JpegLimits& limits) {
    if (data.isEmpty())
        return {};
    int width = 0;
    int height = 0;
    if (!ReadSize(data, limits, &width, &height))
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    if (!DecodeInto(data, limits, &image))
        return {};
    return image;
}

} // namespace platform
