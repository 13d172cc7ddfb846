#include "ResourceBytes.h"

#include <QFile>
#include <QResource>
#include <gtest/gtest.h>

using vcl::ResourceBytes;

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace

// A photograph is stored as it is: its bytes are used in place, not copied.
TEST(ResourceBytes, UncompressedResourceIsReadInPlace) {
    const QString path = QStringLiteral(":/resourcebytes/card.jpg");
    const QResource resource(path);
    ASSERT_TRUE(resource.isValid());
    ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    const QByteArray bytes = ResourceBytes(path);
    EXPECT_EQ(bytes, FileBytes(SETTINGS_SOURCE_DIR "/resources/card.jpg"));
    EXPECT_EQ(static_cast<const void*>(bytes.constData()), resource.data());
}

// A text compresses well and is stored compressed: it comes out whole.
TEST(ResourceBytes, CompressedResourceIsUncompressed) {
    const QString path = QStringLiteral(":/resourcebytes/com.kirvo.settings.metainfo.xml");
    ASSERT_NE(QResource(path).compressionAlgorithm(), QResource::NoCompression);
    EXPECT_EQ(ResourceBytes(path),
              FileBytes(SETTINGS_SOURCE_DIR "/resources/com.kirvo.settings.metainfo.xml"));
}

TEST(ResourceBytes, MissingResourceGivesNoBytes) {
    EXPECT_TRUE(ResourceBytes(QStringLiteral(":/resourcebytes/missing.jpg")).isNull());
}
