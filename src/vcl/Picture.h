#pragma once

#include "PendingJpeg.h"

#include <QImage>
#include <QObject>
#include <optional>

namespace vcl {

// A picture container (TPicture): holds one graphic and reports every change of it.
class Picture : public QObject {
    Q_OBJECT
public:
    explicit Picture(QObject* parent = nullptr);

    // Decodes JPEG bytes; data that cannot be decoded leaves the picture empty.
    bool LoadFromJpeg(const QByteArray& data);
    // Takes JPEG bytes whose pixels are decoded only when first asked for (Image()), by the
    // decode given when that is already under way. The size is read from the header at once;
    // a header that cannot be read leaves the picture empty. Bytes that fail to decode past a
    // good header give a null Image() while the picture keeps the header's size.
    bool SetJpeg(readers::PendingJpeg jpeg);
    void SetImage(const QImage& image);
    void Assign(const Picture& other);
    void Clear();

    bool HasGraphic() const { return !FSize.isEmpty(); }
    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    // The pixels, decoded on first use when the picture was given as JPEG bytes.
    const QImage& Image() const;

    // A finer rendering of the same picture for screens of higher density, given as JPEG bytes
    // (or as a decode already under way) and decoded only when first asked for. Width and
    // Height stay those of the main image; loading or setting a new main image drops the detail.
    void SetDetailJpeg(const QByteArray& data);
    void SetDetailJpeg(readers::PendingJpeg jpeg);
    // The finer image, or a null image when there is none or its bytes cannot be decoded.
    const QImage& DetailImage() const;

    // The finest rendering there is, for output other than the screen (a printed page): the
    // pixels held when that rendering is decoded, else decoded for the caller alone and not kept.
    QImage FinestImage() const;

    // Whether the main image's and the finer image's pixels are held. A screen shows one of
    // them, and only that one is decoded.
    bool ImageDecoded() const { return FImage.Decoded(); }
    bool DetailDecoded() const { return FDetail.Decoded(); }

    // The graphic's own transparency flag; a photograph never has transparent pixels.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

signals:
    void Changed();

private:
    // One rendering: decoded pixels, or the JPEG bytes (and their decode) they come from.
    class Rendering {
    public:
        void Set(const QImage& image);
        void Set(readers::PendingJpeg jpeg);
        void Reset();
        void Assign(const Rendering& other);
        const QImage& Get() const;
        // The pixels without keeping them: the held ones, or a decode of the bytes.
        QImage Peek() const;
        bool Decoded() const { return FPixels.has_value() && !FPixels->isNull(); }

    private:
        mutable std::optional<readers::PendingJpeg> FJpeg;
        mutable std::optional<QImage> FPixels;
    };

    void SetMainImage(const QImage& image);

    QSize FSize;
    Rendering FImage;
    bool FTransparent = false;
    Rendering FDetail;
};

} // namespace vcl
