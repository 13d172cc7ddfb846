/*
 * Keeps a main image and a finer detail image, each as pixels or as a JPEG still to be taken, and
 * emits Changed when an image is replaced. A Rendering holds one form at a time, and Get turns a
 * JPEG into pixels on first use. The main image's size is kept in FSize, so that it is known
 * before the pixels are.
 */
#include "platform/Picture.h"

#include "platform/JpegDecoder.h"

namespace platform {

namespace {

QImage Rgb32(const QImage& image) {
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void Picture::Rendering::Set(const QImage& image) {
    FJpeg.reset();
    FPixels = Rgb32(image);
}

void Picture::Rendering::Set(PendingJpeg jpeg) {
    FPixels.reset();
    FJpeg.emplace(std::move(jpeg));
}

void Picture::Rendering::Reset() {
    FJpeg.reset();
    // A null image, not an empty optional: Get then returns it without looking for a JPEG.
    FPixels = QImage();
}

void Picture::Rendering::Assign(const Rendering& other) {
    // Pixels already decoded are shared; bytes not yet decoded stay so here as well.
    if (other.FPixels)
        Set(*other.FPixels);
    else if (other.FJpeg)
        Set(PendingJpeg(other.FJpeg->Data(), PendingJpeg::Start::OnTake));
    else
        Reset();
}

// Take gives its image only once, so the result is stored, a failed decode's null image included.
// The reference points into FPixels; do not hold it across a later Set.
const QImage& Picture::Rendering::Get() const {
    if (!FPixels) {
        FPixels = FJpeg ? Rgb32(FJpeg->Take()) : QImage();
        FJpeg.reset();
    }
    return *FPixels;
}

Picture::Picture(QObject* parent) : QObject(parent) {}

bool Picture::LoadFromJpeg(const QByteArray& data) {
    SetImage(DecodeJpeg(data));
    return HasGraphic();
}

bool Picture::SetJpeg(PendingJpeg jpeg) {
    // The size has to be read before the JPEG is moved away below.
    FSize = JpegSize(jpeg.Data());
    if (FSize.isEmpty())
        FImage.Reset();
    else
        FImage.Set(std::move(jpeg));
    FDetail.Reset();
    emit Changed();
    return HasGraphic();
}

void Picture::SetImage(const QImage& image) {
    SetMainImage(image);
    // The old detail belongs to the old picture, so it goes before listeners hear of the change.
    FDetail.Reset();
    emit Changed();
}

void Picture::Assign(const Picture& other) {
    FTransparent = other.FTransparent;
    FSize = other.FSize;
    FImage.Assign(other.FImage);
    FDetail.Assign(other.FDetail);
    emit Changed();
}

const QImage& Picture::Image() const {
    return FImage.Get();
}

void Picture::SetDetailJpeg(const QByteArray& data) {
    SetDetailJpeg(PendingJpeg(data, PendingJpeg::Start::OnTake));
}

void Picture::SetDetailJpeg(PendingJpeg jpeg) {
    FDetail.Set(std::move(jpeg));
    emit Changed();
}

const QImage& Picture::DetailImage() const {
    return FDetail.Get();
}

void Picture::SetMainImage(const QImage& image) {
    FImage.Set(image);
    FSize = FImage.Get().size();
}

void Picture::Clear() {
    SetImage(QImage());
}

void Picture::SetTransparent(bool transparent) {
    FTransparent = transparent;
}

} // namespace platform
