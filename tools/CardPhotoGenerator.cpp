// Draws the card photograph and the application icons into a resources folder:
//   CardPhotoGenerator <resources folder>
#include "CardPhotoPainter.h"
#include "IconPainter.h"
#include "JpegWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

// The size of the photograph that the program was first laid out with.
constexpr int kTargetBytes = 44463;
// Drawing size of the double-density photograph against its output size.
constexpr int kDetailSupersampling = 2;

bool WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool SaveImage(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    if (!resources.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "cannot create %s/icons\n", argv[1]);
        return 1;
    }

    const QImage photo = CardPhotoPainter().Paint();
    int quality = 0;
    const QByteArray jpeg = jpegwriter::EncodeNearSize(photo, kTargetBytes, &quality);
    if (jpeg.isEmpty() || !WriteFile(resources.filePath(QStringLiteral("card.jpg")), jpeg))
        return 1;
    std::printf("card.jpg: %lld bytes at quality %d\n", static_cast<long long>(jpeg.size()),
                quality);

    // The same photograph for screens of double density, drawn finer rather than enlarged,
    // at the quality of the normal one.
    const QImage detail = CardPhotoPainter(2 * kDetailSupersampling).Paint(2);
    const QByteArray detailJpeg = jpegwriter::Encode(detail, quality);
    if (detailJpeg.isEmpty() ||
        !WriteFile(resources.filePath(QStringLiteral("card@2x.jpg")), detailJpeg))
        return 1;
    std::printf("card@2x.jpg: %lld bytes\n", static_cast<long long>(detailJpeg.size()));

    bool ok =
        SaveImage(IconPainter::PaintIndexed32(), resources.filePath(QStringLiteral("icon32.png")));
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = SaveImage(IconPainter::Paint(size),
                       resources.filePath(QStringLiteral("icons/settings-%1.png").arg(size))) &&
             ok;
    return ok ? 0 : 1;
}
