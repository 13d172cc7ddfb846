#include "platform/Picture.h"

#include "platform/JpegDecoder.h"

namespace platform {

Picture::Picture(QObject* parent) : QObject(parent) {}

bool Picture::LoadFromJpeg(const QByteArray& data) {
    SetImage(DecodeJpeg(data));
    return HasGraphic();
}

void Picture::SetImage(const QImage& image) {
    FImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    emit Changed();
}

void Picture::Assign(const Picture& other) {
    FTransparent = other.FTransparent;
    SetImage(other.FImage);
}

void Picture::Clear() {
    SetImage(QImage());
}

void Picture::SetTransparent(bool transparent) {
    FTransparent = transparent;
}

} // namespace platform
