#include "platform/Picture.h"

#include "platform/JpegDecoder.h"

namespace platform {

namespace {

QImage Rgb32(const QImage& image) {
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

Picture::Picture(QObject* parent) : QObject(parent) {}

bool Picture::LoadFromJpeg(const QByteArray& data) {
    SetImage(DecodeJpeg(data));
    return HasGraphic();
}

void Picture::SetImage(const QImage& image) {
    SetMainImage(image);
    FDetailJpeg.clear();
    emit Changed();
}

void Picture::Assign(const Picture& other) {
    FTransparent = other.FTransparent;
    SetMainImage(other.FImage);
    FDetailJpeg = other.FDetailJpeg;
    emit Changed();
}

void Picture::SetDetailJpeg(const QByteArray& data) {
    FDetailJpeg = data;
    FDetailImage.reset();
    emit Changed();
}

const QImage& Picture::DetailImage() const {
    if (!FDetailImage)
        FDetailImage = Rgb32(FDetailJpeg.isEmpty() ? QImage() : DecodeJpeg(FDetailJpeg));
    return *FDetailImage;
}

void Picture::SetMainImage(const QImage& image) {
    FImage = Rgb32(image);
    FDetailImage.reset();
}

void Picture::Clear() {
    SetImage(QImage());
}

void Picture::SetTransparent(bool transparent) {
    FTransparent = transparent;
}

} // namespace platform
