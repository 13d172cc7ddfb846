#include "RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>

// Fonts need a GUI application; the offscreen platform needs no display.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTextDocument document;
    readers::LoadRtf(&document, QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                        static_cast<qsizetype>(size)));
    // Reading the result back walks every block the reader built.
    volatile qsizetype length = document.toPlainText().size();
    (void)length;
    return 0;
}
