#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TPopupForm.h"
#include "app/TMainForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Notes when a popup window has painted for the first time since it was shown.
class PopupPaintWatch : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<TPopupForm*>(watched) != nullptr)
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

// Pointer onto the circle, then events until the popup has painted; returns the seconds.
double EnterAndWaitForPopup(TMainForm& form, TBoardHighlight* circle, PopupPaintWatch& watch) {
    watch.Painted = false;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(&form, CircleCentre(form, circle));
    while (!watch.Painted && clock.elapsed() < 2000)
        QApplication::processEvents();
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
        auto form = std::make_unique<TMainForm>();
        if (!ShowAndSettle(*form))
            state.SkipWithError("the main window did not show");
        MoveAway(*form);
        const double seconds = EnterAndWaitForPopup(*form, form->ComHighlight, watch);
        state.SetIterationTime(seconds);
        if (!watch.Painted || form->ComHighlight->Popup() == nullptr)
            state.SkipWithError("no popup appeared");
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
