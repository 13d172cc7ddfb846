#pragma once

#include <QImage>
#include <QObject>

namespace platform {

// A picture container (TPicture): holds one graphic and reports every change of it.
class Picture : public QObject {
    Q_OBJECT
public:
    explicit Picture(QObject* parent = nullptr);

    // Decodes JPEG bytes; data that cannot be decoded leaves the picture empty.
    bool LoadFromJpeg(const QByteArray& data);
    void SetImage(const QImage& image);
    void Assign(const Picture& other);
    void Clear();

    bool HasGraphic() const { return !FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    const QImage& Image() const { return FImage; }

    // The graphic's own transparency flag; a photograph never has transparent pixels.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

signals:
    void Changed();

private:
    QImage FImage;
    bool FTransparent = false;
};

} // namespace platform
