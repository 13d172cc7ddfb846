#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TMainForm.h"
#include "TPopupForm.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Notes when anything in a popup window has painted since the last reset.
class PopupPaintWatch : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (qobject_cast<TPopupForm*>(static_cast<QWidget*>(watched)->window()) != nullptr)
            Painted = true;
        return false;
    }
};

QPoint CircleCentre(TMainForm& form, TBoardHighlight* circle) {
    return circle->mapTo(&form, circle->rect().center());
}

// Waits until the main window is on the screen and its circles have painted.
bool ShowAndSettle(TMainForm& form) {
    form.resize(1280, 1024);
    form.show();
    const bool exposed = QTest::qWaitForWindowExposed(&form);
    QTest::qWait(20);
    return exposed && form.ComHighlight->ImagesBuilt();
}

bool Exposed(const TBoardHighlight* circle) {
    const TPopupForm* popup = circle->Popup();
    return popup != nullptr && popup->isVisible() && popup->windowHandle() != nullptr &&
           popup->windowHandle()->isExposed();
}

// Pointer onto the circle, then events until the popup's window is exposed with its content
// painted; returns the seconds. Where the platform exposed the window without a paint passing
// through the event loop yet, the content is painted at once, as the next expose would.
double EnterAndWaitForPopup(TMainForm& form, TBoardHighlight* circle, PopupPaintWatch& watch) {
    watch.Painted = false;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(&form, CircleCentre(form, circle));
    while (!Exposed(circle) && clock.elapsed() < 2000)
        QApplication::processEvents();
    if (Exposed(circle) && !watch.Painted)
        circle->Popup()->repaint();
    return clock.nsecsElapsed() / 1e9;
}

void MoveAway(TMainForm& form) {
    QTest::mouseMove(&form, QPoint(5, form.height() - 5));
    QApplication::processEvents();
}

// The first entry creates the popup: a new main window for every iteration.
void BM_PopupFirstTime(benchmark::State& state) {
    PopupPaintWatch watch;
    qApp->installEventFilter(&watch);
    for (auto _ : state) {
        // The pointer waits off every circle, or the new window's circle lights as it shows.
        QCursor::setPos(QPoint(5, 1000));
        auto form = std::make_unique<TMainForm>();
        if (!ShowAndSettle(*form))
            state.SkipWithError("the main window did not show");
        MoveAway(*form);
        if (form->ComHighlight->Popup() != nullptr)
            state.SkipWithError("the popup existed before the pointer entered");
        const double seconds = EnterAndWaitForPopup(*form, form->ComHighlight, watch);
        state.SetIterationTime(seconds);
        if (form->ComHighlight->Popup() == nullptr)
            state.SkipWithError("no popup appeared");
        else if (!watch.Painted)
            state.SkipWithError("the popup did not paint");
        form.reset();
        QApplication::processEvents();
    }
    qApp->removeEventFilter(&watch);
}
BENCHMARK(BM_PopupFirstTime)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Later entries show the hidden popup again.
void BM_PopupAgain(benchmark::State& state) {
    PopupPaintWatch watch;
    qApp->installEventFilter(&watch);
    TMainForm form;
    if (!ShowAndSettle(form))
        state.SkipWithError("the main window did not show");
    MoveAway(form);
    EnterAndWaitForPopup(form, form.ComHighlight, watch);
    for (auto _ : state) {
        MoveAway(form);
        if (form.ComHighlight->Popup()->isVisible())
            state.SkipWithError("the popup stayed open when the pointer left");
        const double seconds = EnterAndWaitForPopup(form, form.ComHighlight, watch);
        state.SetIterationTime(seconds);
        if (!watch.Painted)
            state.SkipWithError("the popup did not paint again");
    }
    qApp->removeEventFilter(&watch);
}
BENCHMARK(BM_PopupAgain)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
