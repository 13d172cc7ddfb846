#include "Canvas.h"
#include "TBoardHighlight.h"
#include "TJumperPainter.h"
#include "TMainForm.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TintEllipse.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The four circles of the main window, each tinted three times at its first paint.
void BM_TintFourCircles(benchmark::State& state) {
    const QSize sizes[] = {{32, 20}, {42, 20}, {28, 20}, {38, 20}};
    const float strengths[] = {0.5f, 1.0f, 0.75f};
    QImage backgrounds[4];
    for (int i = 0; i < 4; ++i) {
        backgrounds[i] = QImage(sizes[i], QImage::Format_RGB32);
        backgrounds[i].fill(qRgb(98, 98, 98));
    }
    for (auto _ : state) {
        for (const QImage& background : backgrounds) {
            for (int kind = 0; kind < 3; ++kind) {
                QImage image = background.copy();
                TintEllipse(image, image.width() - 1, image.height() - 1, strengths[kind],
                            QColor(255, 255, 0), kind == 1);
                benchmark::DoNotOptimize(image.constBits());
            }
        }
    }
}
BENCHMARK(BM_TintFourCircles)->Unit(benchmark::kMicrosecond);

// Compose and turn, without a window: the work of one jumper paint.
void BM_JumperCompose(benchmark::State& state) {
    const bool threePin = state.range(0) != 0;
    const auto orientation = static_cast<TOrientationType>(state.range(1));
    const QSize size = threePin ? QSize(43, 18) : QSize(34, 18);
    const TJumperColors colors{QColor(0xF0, 0xF0, 0xF0), QColor(0x80, 0x80, 0x80),
                               QColor(0xFF, 0xFF, 0x00), QColor(0x80, 0x00, 0x00)};
    const TJumperPainter::Body body = [&](vcl::Canvas& canvas, int w, int h) {
        if (threePin)
            TJumperPainter::ThreePinBody(canvas, w, h, colors, jsLeft);
        else
            TJumperPainter::TwoPinBody(canvas, w, h, colors, true);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TJumperPainter::Render(orientation, size, colors.Background, body));
}
BENCHMARK(BM_JumperCompose)
    ->ArgNames({"threePin", "orientation"})
    ->Args({0, otUp})
    ->Args({1, otUp})
    ->Args({1, otLeft})
    ->Unit(benchmark::kMicrosecond);

// A jumper control's whole paint event, as the popup repaints it after a change.
void BM_JumperWidgetPaint(benchmark::State& state) {
    QWidget parent;
    TThreeJumper jumper(&parent);
    jumper.SetJumperState(jsLeft);
    QImage target(jumper.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        jumper.render(&painter);
    }
}
BENCHMARK(BM_JumperWidgetPaint)->Unit(benchmark::kMicrosecond);

// A full repaint of the main window at 1280 x 1024: photograph, circles, menu bar.
void BM_MainWindowRepaint(benchmark::State& state) {
    TMainForm form;
    form.resize(1280, 1024);
    form.show();
    QApplication::processEvents();
    QImage target(form.size(), QImage::Format_RGB32);
    // The first paint builds the circles' images; the figure is for the paints after it.
    {
        QPainter painter(&target);
        form.render(&painter);
    }
    for (auto _ : state) {
        QPainter painter(&target);
        form.render(&painter);
    }
    state.counters["width"] = form.width();
    state.counters["height"] = form.height();
}
BENCHMARK(BM_MainWindowRepaint)->Unit(benchmark::kMillisecond);

} // namespace
