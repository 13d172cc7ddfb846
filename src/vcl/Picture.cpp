/*
 * Keeps a main and a detail rendering, each as pixels or as JPEG bytes that wait for their first
 * use. The size is stored apart from the pixels, so asking for it never forces a decode. Loading
 * and clearing go through SetImage, which drops the detail before Changed is emitted.
 */
#include "Picture.h"

#include "JpegDecoder.h"

namespace vcl {

namespace {

QImage Rgb32(const QImage& image) {
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void Picture::Rendering::Set(const QImage& image) {
    FJpeg.reset();
    FPixels = Rgb32(image);
}

void Picture::Rendering::Set(readers::PendingJpeg jpeg) {
    // Held pixels must go, because Get returns them without looking at the bytes.
    FPixels.reset();
    FJpeg.emplace(std::move(jpeg));
}

void Picture::Rendering::Reset() {
    FJpeg.reset();
    FPixels = QImage();
}

// The copy gets a pending decode of its own over the same bytes, so decoding one picture does not
// mark the other as decoded.
void Picture::Rendering::Assign(const Rendering& other) {
    // Pixels already decoded are shared; bytes not yet decoded stay so here as well.
    if (other.FPixels)
        Set(*other.FPixels);
    else if (other.FJpeg)
        Set(readers::PendingJpeg(other.FJpeg->Data(), readers::PendingJpeg::Start::OnTake));
    else
        Reset();
}

const QImage& Picture::Rendering::Get() const {
    if (!FPixels) {
        // A failed decode is stored as a null image, which still counts as a value here: later
        // calls return it without trying again, while Decoded() stays false.
        FPixels = FJpeg ? Rgb32(FJpeg->Take()) : QImage();
        FJpeg.reset();
    }
    return *FPixels;
}

QImage Picture::Rendering::Peek() const {
    if (FPixels)
        return *FPixels;
    return FJpeg ? Rgb32(readers::DecodeJpeg(FJpeg->Data())) : QImage();
}

// Empty, as a null image: no size at all.
Picture::Picture(QObject* parent) : QObject(parent), FSize(0, 0) {}

bool Picture::LoadFromJpeg(const QByteArray& data) {
    SetImage(readers::DecodeJpeg(data));
    return HasGraphic();
}

bool Picture::SetJpeg(readers::PendingJpeg jpeg) {
    // The header must be read before the bytes are moved into the rendering.
    FSize = readers::JpegSize(jpeg.Data());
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
    SetDetailJpeg(readers::PendingJpeg(data, readers::PendingJpeg::Start::OnTake));
}

void Picture::SetDetailJpeg(readers::PendingJpeg jpeg) {
    FDetail.Set(std::move(jpeg));
    emit Changed();
}

const QImage& Picture::DetailImage() const {
    return FDetail.Get();
}

QImage Picture::FinestImage() const {
    // Peek leaves both renderings as they were, so this call does not change what ImageDecoded and
    // DetailDecoded report.
    QImage detail = FDetail.Peek();
    return detail.isNull() ? FImage.Peek() : detail;
}

void Picture::SetMainImage(const QImage& image) {
    FImage.Set(image);
    // Set has just stored pixels, so Get decodes nothing; a null image gives size 0 by 0.
    FSize = FImage.Get().size();
}

void Picture::Clear() {
    SetImage(QImage());
}

void Picture::SetTransparent(bool transparent) {
    FTransparent = transparent;
}

} // namespace vcl
