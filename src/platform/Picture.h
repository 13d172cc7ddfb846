#pragma once

#include <QImage>
#include <QObject>
#include <optional>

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

    // A finer rendering of the same picture for screens of higher density, given as JPEG bytes
    // and decoded only when first asked for. Width and Height stay those of the main image;
    // loading or setting a new main image drops the detail.
    void SetDetailJpeg(const QByteArray& data);
    // The finer image, or a null image when there is none or its bytes cannot be decoded.
    const QImage& DetailImage() const;

    // The graphic's own transparency flag; a photograph never has transparent pixels.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

signals:
    void Changed();

private:
    void SetMainImage(const QImage& image);

    QImage FImage;
    bool FTransparent = false;
    QByteArray FDetailJpeg;
    // Decoded on first use; empty until then.
    mutable std::optional<QImage> FDetailImage;
};

} // namespace platform
