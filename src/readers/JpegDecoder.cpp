#include "JpegDecoder.h"

#include "ReaderLogging.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <jerror.h> // needs jpeglib.h first

namespace readers {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the
// decode call instead of letting the library call exit().
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    bool endMissing; // the data ran out before the end-of-image marker
};

void ErrorExit(j_common_ptr cinfo) {
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(manager->escape, 1);
}

void SilentMessage(j_common_ptr) {}

// Corrupt data makes libjpeg emit warnings and go on with a picture it patched up; that
// picture is treated as broken. Three warnings leave the picture whole: stray bytes before a
// marker, a newer JFIF revision, and data that ends early, which is accepted only where it
// lost nothing (Huffman data that runs short raises a further warning; multi-scan files are
// checked once read). Arithmetic-coded data gives no sign of running short, so there an early
// end stays fatal.
void OnWarning(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return; // trace messages
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    switch (cinfo->err->msg_code) {
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_JFIF_MAJOR:
        return;
    case JWRN_JPEG_EOF:
        if (!reinterpret_cast<j_decompress_ptr>(cinfo)->arith_code) {
            manager->endMissing = true;
            return;
        }
        break;
    default:
        break;
    }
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

// How the header says to decode: the output size, the reduction that makes it fit the pixel
// cap, and whether the file holds CMYK (or YCCK), which libjpeg cannot turn into RGB itself.
struct Plan {
    int width = 0;
    int height = 0;
    unsigned int scaleEighths = 8;
    bool cmyk = false;
};

void ApplyPlan(j_decompress_ptr cinfo, const Plan& plan) {
    // JCS_EXT_BGRX is the byte order of QImage::Format_RGB32.
    cinfo->out_color_space = plan.cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    if (plan.scaleEighths < 8) {
        cinfo->scale_num = plan.scaleEighths;
        cinfo->scale_denom = 8;
    }
}

long OutputPixels(const jpeg_decompress_struct& cinfo) {
    return static_cast<long>(cinfo.output_width) * cinfo.output_height;
}

// Whether a multi-scan file that ended early still gave every component all its
// coefficients at full precision, that is, lost nothing but its end marker.
bool EveryCoefficientRead(j_decompress_ptr cinfo) {
    for (int c = 0; c < cinfo->num_components; ++c) {
        if (cinfo->comp_info[c].quant_table == nullptr) // the component had no scan
            return false;
        if (!cinfo->progressive_mode)
            continue;
        for (int k = 0; k < DCTSIZE2; ++k)
            if (cinfo->coef_bits[c][k] != 0)
                return false;
    }
    return true;
}

// CMYK in JPEG files is stored inverted (0 is full ink), as Adobe's software writes it; djpeg
// and viewers read every CMYK file so, with or without an Adobe marker. YCCK has already been
// turned into CMYK by libjpeg. Converts one row in place: C, M, Y, K become B, G, R, X.
void CmykToBgrx(uchar* pixel, int width) {
    for (int x = 0; x < width; ++x, pixel += 4) {
        const int k = pixel[3];
        const auto scale = [k](int ink) { return static_cast<uchar>((ink * k + 127) / 255); };
        const uchar red = scale(pixel[0]);
        const uchar green = scale(pixel[1]);
        const uchar blue = scale(pixel[2]);
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
        pixel[3] = 0xFF;
    }
}

// Kept free of C++ objects with destructors: longjmp must not skip any.
bool DecodeInto(const QByteArray& data, const JpegLimits& limits, const Plan& plan, QImage* out) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    ScanLimit progress;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.output_message = SilentMessage;
    errors.base.emit_message = OnWarning;
    errors.endMissing = false;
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
    ApplyPlan(&cinfo, plan);
    // A multi-scan file is read to its end here, before any row is given out.
    jpeg_start_decompress(&cinfo);
    if (static_cast<int>(cinfo.output_width) != out->width() ||
        static_cast<int>(cinfo.output_height) != out->height() || cinfo.output_components != 4)
        ErrorExit(reinterpret_cast<j_common_ptr>(&cinfo));
    if (errors.endMissing && jpeg_has_multiple_scans(&cinfo) && !EveryCoefficientRead(&cinfo))
        ErrorExit(reinterpret_cast<j_common_ptr>(&cinfo));
    // The image is sized before any row is written; *out is assigned outside the jump zone.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (plan.cmyk)
            CmykToBgrx(row, out->width());
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Reads the header only; the largest scale in eighths whose output fits the pixel cap.
bool ReadPlan(const QByteArray& data, const JpegLimits& limits, Plan* plan) {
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
    bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK && cinfo.image_width > 0 &&
              cinfo.image_height > 0 &&
              static_cast<long>(cinfo.image_width) * cinfo.image_height <= limits.maxSourcePixels;
    if (ok) {
        plan->cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        plan->scaleEighths = 8;
        ApplyPlan(&cinfo, *plan);
        jpeg_calc_output_dimensions(&cinfo);
        while (OutputPixels(cinfo) > limits.maxPixels && plan->scaleEighths > 1) {
            --plan->scaleEighths;
            ApplyPlan(&cinfo, *plan);
            jpeg_calc_output_dimensions(&cinfo);
        }
        ok = OutputPixels(cinfo) <= limits.maxPixels;
        plan->width = static_cast<int>(cinfo.output_width);
        plan->height = static_cast<int>(cinfo.output_height);
    }
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, const JpegLimits& limits) {
    if (data.isEmpty())
        return {};
    Plan plan;
    if (!ReadPlan(data, limits, &plan)) {
        qCDebug(lcReaders) << "JPEG header unreadable or the picture too large";
        return {};
    }
    QImage image(plan.width, plan.height, QImage::Format_RGB32);
    if (image.isNull()) {
        qCDebug(lcReaders) << "no memory for a JPEG of" << plan.width << "x" << plan.height;
        return {};
    }
    if (!DecodeInto(data, limits, plan, &image)) {
        qCDebug(lcReaders) << "JPEG data broken or beyond the limits";
        return {};
    }
    return image;
}

QSize JpegSize(const QByteArray& data, const JpegLimits& limits) {
    Plan plan;
    if (data.isEmpty() || !ReadPlan(data, limits, &plan))
        return {0, 0}; // as a null image's size
    return {plan.width, plan.height};
}

} // namespace readers
