#include "platform/Picture.h"

#include "platform/JpegDecoder.h"

namespace platform {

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
    FDetailImage = QImage();
    FDetailDecoded = false;
    emit Changed();
}

const QImage& Picture::DetailImage() const {
    if (!FDetailDecoded) {
        FDetailDecoded = true;
        FDetailImage = FDetailJpeg.isEmpty() ? QImage() : DecodeJpeg(FDetailJpeg);
        if (!FDetailImage.isNull())
            FDetailImage = FDetailImage.convertToFormat(QImage::Format_RGB32);
    }
    return FDetailImage;
}

void Picture::SetMainImage(const QImage& image) {
    FImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    FDetailImage = QImage();
    FDetailDecoded = false;
}

void Picture::Clear() {
    SetImage(QImage());
}

void Picture::SetTransparent(bool transparent) {
    FTransparent = transparent;
}

} // namespace platform
