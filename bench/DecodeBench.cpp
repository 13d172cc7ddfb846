/*
 * Times the decoding of one card photograph in two ways, through readers::DecodeJpeg and through a
 * bare libjpeg loop, so that their difference shows what the reader adds. Both benchmarks load the
 * file before their timed loop, which keeps disk reads out of the figures.
 */
#include "JpegDecoder.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <jpeglib.h>
#include <memory>

namespace {

QByteArray CardPhoto() {
    QFile file(CARD_PHOTO_PATH);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The floor: libjpeg alone decoding the same bytes into a fresh buffer of the same pixel layout,
// with the library's default error handling and no checks of our own.
std::unique_ptr<unsigned char[]> RawDecode(const QByteArray& data) {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Reading the header sets a default colour space, so the override has to come after it and
    // before decompression starts. The layout takes four bytes per pixel, hence the stride.
    cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    const size_t stride = static_cast<size_t>(cinfo.output_width) * 4;
    std::unique_ptr<unsigned char[]> pixels(new unsigned char[stride * cinfo.output_height]);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.get() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return pixels;
}

void BM_DecodeCardPhoto(benchmark::State& state) {
    const QByteArray data = CardPhoto();
    // A null image could come back quickly and pass for a fast decode, so one untimed decode
    // checks the photograph first.
    if (readers::DecodeJpeg(data).isNull()) {
        state.SkipWithError("the card photograph does not decode");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(readers::DecodeJpeg(data));
}
BENCHMARK(BM_DecodeCardPhoto)->Unit(benchmark::kMillisecond);

void BM_DecodeCardPhotoRawLibjpeg(benchmark::State& state) {
    const QByteArray data = CardPhoto();
    for (auto _ : state)
        benchmark::DoNotOptimize(RawDecode(data));
}
BENCHMARK(BM_DecodeCardPhotoRawLibjpeg)->Unit(benchmark::kMillisecond);

} // namespace
