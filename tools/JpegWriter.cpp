/*
 * Compresses a QImage to JPEG bytes in memory, and can search for the quality whose size lands
 * nearest a target. The search encodes the image once at each quality. A libjpeg error jumps back
 * into the encoder, which cleans up and returns an empty array, and the search passes over that
 * quality.
 */
#include "JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace jpegwriter {

namespace {

// base must stay the first member: the handler casts libjpeg's pointer to it back to the whole
// struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void OnError(j_common_ptr info) {
    // libjpeg's default handler would exit the process.
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

} // namespace

QByteArray Encode(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    std::vector<JSAMPROW> rows(rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        rows[y] = const_cast<JSAMPROW>(rgb.constScanLine(y));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    // With a null buffer libjpeg allocates the memory itself and leaves freeing it to the caller.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space already set, and overwrites the density and sampling fields, so those
    // are filled in afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_YCbCr);
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1; // dots per inch
    info.X_density = 150;
    info.Y_density = 150;
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    info.comp_info[1].h_samp_factor = 1;
    info.comp_info[1].v_samp_factor = 1;
    info.comp_info[2].h_samp_factor = 1;
    info.comp_info[2].v_samp_factor = 1;
    info.optimize_coding = TRUE;
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, &rows[info.next_scanline],
                             info.image_height - info.next_scanline);
    // buffer and size describe the complete file only once this call has flushed the output.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray result(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return result;
}

QByteArray EncodeNearSize(const QImage& image, int targetBytes, int* chosenQuality) {
    QByteArray best;
    int bestQuality = 0;
    for (int quality = 10; quality <= 98; ++quality) {
        QByteArray file = Encode(image, quality);
        if (file.isEmpty())
            continue;
        // The strict comparison keeps the lower quality on a tie: for a target of 50000, a file of
        // 49000 bytes is not replaced by a later one of 51000.
        if (best.isEmpty() ||
            std::abs(file.size() - targetBytes) < std::abs(best.size() - targetBytes)) {
            best = file;
            bestQuality = quality;
        }
    }
    // Stays 0 when no quality produced a file.
    if (chosenQuality)
        *chosenQuality = bestQuality;
    return best;
}

} // namespace jpegwriter
