#include "Application.h"
#include "MainFormFixture.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "THelpForm.h"
#include "TMainForm.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SETTINGS_SOAK_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SETTINGS_SOAK_SANITIZED 1
#endif

#ifdef SETTINGS_SOAK_SANITIZED
// A sanitized Debug build runs every step many times slower, and its allocator keeps freed
// memory in quarantine, so resident memory says nothing about leaks there (the leak checker
// does). Fewer steps, and no memory bound.
constexpr int kSteps = 2000;
constexpr bool kMeasureMemory = false;
#else
constexpr int kSteps = 10000;
constexpr bool kMeasureMemory = true;
#endif
constexpr int kWarmUpSteps = 500;
constexpr long kMaxGrowthBytes = 1024 * 1024;
// A failing run prints its seed; SETTINGS_SOAK_SEED runs that seed (or another) again.
constexpr std::uint64_t kDefaultSeed = 0x5E771265;

// SplitMix64: the same sequence from a seed on every platform and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : FState(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t FState;
};

long ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

enum class Act {
    EnterCircle,
    LeaveToEmptySpot,
    ClickCircle,
    MenuEntry,
    Next,
    Previous,
    Done,
    CloseBox,
    ChooseItem,
    ClickJumper,
    Count
};

const char* Name(Act act) {
    switch (act) {
    case Act::EnterCircle:
        return "enter circle";
    case Act::LeaveToEmptySpot:
        return "leave to an empty spot";
    case Act::ClickCircle:
        return "click circle";
    case Act::MenuEntry:
        return "Settings menu entry";
    case Act::Next:
        return "Next";
    case Act::Previous:
        return "Previous";
    case Act::Done:
        return "Done";
    case Act::CloseBox:
        return "close box";
    case Act::ChooseItem:
        return "choose in list";
    case Act::ClickJumper:
        return "click jumper";
    case Act::Count:
        break;
    }
    return "?";
}

// How a choice in a list is made.
enum class Input { MouseOnList, KeysInList, KeysInField };

// One option of the main window: its circle, panel, list, drawing and menu entry, and the
// drawing's state for each of the list's two items.
struct Option {
    TBoardHighlight* circle = nullptr;
    TRadioPanel* panel = nullptr;
    QComboBox* box = nullptr;
    TJumperBase* jumper = nullptr;
    QAction* entry = nullptr;
    int states[2] = {0, 0};
    // Entries during the present step, and whether the step may enter the panel: a popup that
    // shows puts the focus on its list, and the user may click into the list.
    int entries = 0;
    bool mayEnter = false;
};

// Two-pin: 1 closed, 0 open. Three-pin: the TJumperState.
int JumperState(const TJumperBase* jumper) {
    if (const auto* two = qobject_cast<const TTwoJumper*>(jumper))
        return two->Closed() ? 1 : 0;
    return static_cast<const TThreeJumper*>(jumper)->JumperState();
}

// What a window manager does that the offscreen platform leaves out. That platform takes the
// first window it created that holds the pointer as the one under it, so the maximised main
// window gets every pointer move and the popups above it none: each move goes here to the popup
// on top at that point, after the crossing events a window system sends (leave, then enter).
// And when the window with the focus is hidden, the focus goes to the main window; the offscreen
// platform leaves it with the hidden window, so that showing that window again is no change of
// focus.
class WindowSystem : public QObject {
public:
    explicit WindowSystem(QWidget* mainWindow) : QObject(mainWindow), FMain(mainWindow) {
        FMain->windowHandle()->installEventFilter(this);
        qApp->installEventFilter(this);
        FUnder = FMain->windowHandle();
    }

    // The window under a point: the popup above the main window there, else the main window.
    QWindow* WindowAt(QPoint global) const {
        QWindow* under = FMain->windowHandle();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* popup = qobject_cast<TPopupForm*>(window);
                popup != nullptr && popup->isVisible() && popup->frameGeometry().contains(global))
                under = popup->windowHandle();
        return under;
    }

    // A window hidden under the pointer uncovers the one below, which the pointer enters.
    void Uncover() {
        if (FUnder != nullptr && FUnder->isVisible())
            return;
        Cross(WindowAt(QCursor::pos()), QCursor::pos());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && qobject_cast<TPopupForm*>(watched) != nullptr &&
            QGuiApplication::focusWindow() == static_cast<QWidget*>(watched)->windowHandle())
            FMain->activateWindow();
        if (event->type() != QEvent::MouseMove || watched != FMain->windowHandle() || FForwarding)
            return false;
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint global = move->globalPosition().toPoint();
        QWindow* target = WindowAt(global);
        // An open list holds the pointer: Qt hands it every move, and no window is crossed.
        if (QApplication::activePopupWidget() == nullptr && target != FUnder)
            Cross(target, global);
        if (target == FMain->windowHandle())
            return false;
        const QPointF local = target->mapFromGlobal(move->globalPosition());
        QMouseEvent routed(QEvent::MouseMove, local, local, move->globalPosition(), move->button(),
                           move->buttons(), move->modifiers());
        const QScopedValueRollback<bool> forwarding(FForwarding, true);
        QCoreApplication::sendEvent(target, &routed);
        return true;
    }

private:
    void Cross(QWindow* target, QPoint global) {
        if (FUnder != nullptr) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(FUnder, &leave);
        }
        FUnder = target;
        if (target != nullptr) {
            const QPointF local = target->mapFromGlobal(QPointF(global));
            QEnterEvent enter(local, local, QPointF(global));
            QCoreApplication::sendEvent(target, &enter);
        }
    }

    QWidget* FMain;
    QPointer<QWindow> FUnder;
    bool FForwarding = false;
};

// The main window as the program shows it, driven by a long random walk of user actions
// through the real event path, with the program's invariants checked after every step.
class SoakTest : public MainFormFixture {
protected:
    void SetUp() override {
        MainFormFixture::SetUp();
        Form->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
        // The supporter builds its windows at the first idle moment and opens the help window
        // by itself; the user closes it with its close box.
        vcl::Application::Instance().RunIdle();
        THelpForm* help = Form->SetSup->HelpForm();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(testsupport::WaitUntil([help] { return help->isVisible(); }));
        CloseBox(help);
        ASSERT_TRUE(help->isHidden());

        const auto add = [this](TBoardHighlight* circle, TRadioPanel* panel, QComboBox* box,
                                TJumperBase* jumper, int first, int second) {
            Option option;
            option.circle = circle;
            option.panel = panel;
            option.box = box;
            option.jumper = jumper;
            option.states[0] = first;
            option.states[1] = second;
            Options.push_back(option);
        };
        add(Form->TermOutHighlight, Form->TermoutPanel, Form->TermoutBox, Form->TermoutJumper, 1,
            0);
        add(Form->ComHighlight, Form->ComPanel, Form->ComBox, Form->ComJumper, jsLeft, jsRight);
        add(Form->TermInHighlight, Form->TerminateInPanel, Form->TerminateInBox,
            Form->TerminateInJumper, 1, 0);
        add(Form->ClockHighlight, Form->ClockPanel, Form->ClockBox, Form->ClockJumper, jsRight,
            jsLeft);
        ASSERT_TRUE(testsupport::WaitUntil([this] {
            return std::all_of(Options.begin(), Options.end(),
                               [](const Option& o) { return o.circle->ImagesBuilt(); });
        })) << "the circles did not paint";
        // The program's own handlers run as before; the walk only notes when they ran.
        for (std::size_t i = 0; i < Options.size(); ++i) {
            Option& option = Options[i];
            const TNotifyEvent enter = option.panel->OnEnter();
            option.panel->SetOnEnter([this, i, enter](QObject* sender) {
                ++Options[i].entries;
                enter(sender);
            });
            for (QAction* entry : Form->findChildren<QAction*>())
                if (entry->text() == option.circle->Title() && entry->isCheckable())
                    option.entry = entry;
            ASSERT_NE(option.entry, nullptr) << option.circle->Title().toStdString();
        }
        Router = new WindowSystem(Form);
        Form->activateWindow();
        MovePointer(EmptySpots().first());
    }

    void TearDown() override {
        MainFormFixture::TearDown();
        // Back where the offscreen platform starts it, off the next window's circles.
        QCursor::setPos(QPoint(10, 10));
        QApplication::processEvents();
    }

    // Where the pointer rests on the main window away from every circle and popup.
    QList<QPoint> EmptySpots() const {
        const QRect area = Form->centralWidget()->rect();
        QList<QPoint> spots;
        for (const QPoint local :
             {QPoint(10, area.bottom() - 10), QPoint(area.right() - 10, area.bottom() - 10),
              QPoint(area.center().x(), area.bottom() - 30)}) {
            const QPoint spot = Form->centralWidget()->mapToGlobal(local);
            if (PopupsAt(spot).isEmpty())
                spots.append(spot);
        }
        return spots;
    }

    static QList<TPopupForm*> VisiblePopups() {
        QList<TPopupForm*> popups;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* popup = qobject_cast<TPopupForm*>(window); popup && popup->isVisible())
                popups.append(popup);
        return popups;
    }

    static QList<TPopupForm*> PopupsAt(QPoint global) {
        QList<TPopupForm*> under;
        for (TPopupForm* popup : VisiblePopups())
            if (popup->frameGeometry().contains(global))
                under.append(popup);
        return under;
    }

    // The pointer moves to a point of the screen; the window router passes the move on.
    static void MovePointer(QPoint global) {
        QCursor::setPos(global);
        QApplication::processEvents();
    }

    static void MoveTo(QWidget* widget, QPoint local) { MovePointer(widget->mapToGlobal(local)); }

    // A click activates the window under it first, as window managers do; an open list takes
    // the click itself.
    static void ClickAt(QWidget* widget, QPoint local) {
        MoveTo(widget, local);
        Activate(widget->window());
        QTest::mouseClick(widget, Qt::LeftButton, {}, local);
    }

    static void Activate(QWidget* window) {
        if (QApplication::activePopupWidget() != nullptr || QApplication::activeWindow() == window)
            return;
        window->activateWindow();
        QApplication::processEvents();
    }

    // The window system's close box: a close request to the window.
    static void CloseBox(QWidget* window) {
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
        QApplication::processEvents();
    }

    // Keys go where the window system sends them: the open list, else the focus widget.
    static void Key(Qt::Key key, QWidget* fallback) {
        QWidget* target = QApplication::activePopupWidget();
        if (target != nullptr && target->focusWidget() != nullptr)
            target = target->focusWidget();
        if (target == nullptr)
            target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : fallback, key);
    }

    void ChooseItem(const Option& option, Input input, int item) {
        QComboBox* box = option.box;
        switch (input) {
        case Input::MouseOnList: {
            ClickAt(box, QPoint(box->width() - 6, box->height() / 2));
            QAbstractItemView* view = box->view();
            const QRect place = view->visualRect(box->model()->index(item, 0));
            ClickAt(view->viewport(), place.center());
            break;
        }
        case Input::KeysInList:
            ClickAt(box->lineEdit(), QPoint(5, box->lineEdit()->height() / 2));
            Key(Qt::Key_F4, box);
            Key(item == 0 ? Qt::Key_Up : Qt::Key_Down, box);
            Key(Qt::Key_Return, box);
            break;
        case Input::KeysInField:
            // The arrow key moves the choice; Return confirms the text as the choice.
            ClickAt(box->lineEdit(), QPoint(5, box->lineEdit()->height() / 2));
            Key(item == 0 ? Qt::Key_Up : Qt::Key_Down, box);
            Key(Qt::Key_Return, box);
            break;
        }
        QApplication::processEvents();
    }

    static QPushButton* Button(const Option& option, const char* name) {
        return option.circle->Popup()->findChild<QPushButton*>(name);
    }

    bool PopupShown(const Option& option) const {
        return option.circle->Popup() != nullptr && option.circle->Popup()->isVisible();
    }

    // Performs one step and describes it; notes which panel the user may have entered.
    std::string Perform(Random& random) {
        Option& option = Options[random.Below(static_cast<int>(Options.size()))];
        auto act = static_cast<Act>(random.Below(static_cast<int>(Act::Count)));
        const bool needsPopup = act >= Act::Next;
        // Controls of a hidden popup are out of reach: the pointer goes to the circle instead.
        if (needsPopup && !PopupShown(option))
            act = Act::EnterCircle;
        for (Option& each : Options) {
            each.entries = 0;
            each.mayEnter = !PopupShown(each);
        }
        // Clicking into the list moves the focus into the panel.
        if (act == Act::ChooseItem)
            option.mayEnter = true;
        std::string text = std::string(Name(act)) + " " + option.circle->objectName().toStdString();
        TBoardHighlight* circle = option.circle;
        switch (act) {
        case Act::EnterCircle:
            MoveTo(circle, circle->rect().center());
            break;
        case Act::LeaveToEmptySpot: {
            const QList<QPoint> spots = EmptySpots();
            MovePointer(spots.value(random.Below(static_cast<int>(spots.size()))));
            break;
        }
        case Act::ClickCircle:
            ClickAt(circle, circle->rect().center());
            break;
        case Act::MenuEntry:
            // The menu bar is clicked, then the entry: the main window is active meanwhile.
            Activate(Form);
            option.entry->trigger();
            break;
        case Act::Next:
            ClickAt(Button(option, "NextButton"), QPoint(10, 10));
            break;
        case Act::Previous:
            ClickAt(Button(option, "PreviousButton"), QPoint(10, 10));
            break;
        case Act::Done:
            ClickAt(Button(option, "DoneButton"), QPoint(10, 10));
            break;
        case Act::CloseBox:
            MoveTo(circle->Popup(), QPoint(circle->Popup()->width() / 2, 1));
            CloseBox(circle->Popup());
            break;
        case Act::ChooseItem: {
            const auto input = static_cast<Input>(random.Below(3));
            const int item = random.Below(2);
            text += input == Input::MouseOnList  ? " by mouse"
                    : input == Input::KeysInList ? " by keys in the list"
                                                 : " by keys in the field";
            text += " item " + std::to_string(item);
            ChooseItem(option, input, item);
            break;
        }
        case Act::ClickJumper:
            ClickAt(option.jumper, QPoint(option.jumper->width() / 2, 4));
            break;
        case Act::Count:
            break;
        }
        QApplication::processEvents();
        Router->Uncover();
        return text;
    }

    // Whether the widget tree of a window, not counting the windows within it, holds the widget.
    static bool TreeHolds(const QWidget* window, const QWidget* widget) {
        for (const QObject* child : window->children()) {
            const auto* childWidget = qobject_cast<const QWidget*>(child);
            if (childWidget == nullptr || childWidget->isWindow())
                continue;
            if (childWidget == widget || TreeHolds(childWidget, widget))
                return true;
        }
        return false;
    }

    std::string CheckInvariants() const {
        std::ostringstream broken;
        const QWidgetList windows = QApplication::topLevelWidgets();
        const QWidgetList widgets = QApplication::allWidgets();

        QMap<QString, int> popupsByCaption;
        for (QWidget* window : windows)
            if (qobject_cast<TPopupForm*>(window) != nullptr)
                ++popupsByCaption[window->windowTitle()];
        for (auto it = popupsByCaption.begin(); it != popupsByCaption.end(); ++it)
            if (it.value() > 1)
                broken << it.value() << " popup windows captioned " << it.key().toStdString()
                       << "; ";

        for (const Option& option : Options) {
            const std::string name = option.circle->objectName().toStdString();
            TPopupForm* popup = option.circle->Popup();
            const bool shown = popup != nullptr && popup->isVisible();

            int parents = 0;
            for (const QWidget* widget : widgets)
                parents += static_cast<int>(widget->children().count(option.panel));
            int trees = 0;
            for (const QWidget* window : windows)
                trees += TreeHolds(window, option.panel) ? 1 : 0;
            QWidget* home = popup != nullptr ? static_cast<QWidget*>(popup) : Form->centralWidget();
            if (parents != 1 || trees != 1 || option.panel->parentWidget() != home)
                broken << name << "'s panel has " << parents << " parents, lies in " << trees
                       << " window trees, under "
                       << (option.panel->parentWidget() != nullptr
                               ? option.panel->parentWidget()->objectName().toStdString()
                               : std::string("nothing"))
                       << "; ";
            if (option.panel->isVisible() != shown)
                broken << name << "'s panel visible " << option.panel->isVisible()
                       << " with its popup shown " << shown << "; ";

            if (option.entry->isChecked() != (shown && option.circle->Pinned()))
                broken << name << "'s menu entry checked " << option.entry->isChecked()
                       << " with the popup shown " << shown << " and pinned "
                       << option.circle->Pinned() << "; ";
            if (option.circle->Lit() != shown)
                broken << name << " lit " << option.circle->Lit() << " with its popup shown "
                       << shown << "; ";

            if (option.entries > 0 && !option.mayEnter)
                broken << name << "'s panel entered " << option.entries
                       << " times without the focus moving into it; ";
            const int index = option.box->currentIndex();
            const int state = JumperState(option.jumper);
            // Until the first choice the list shows nothing and the drawing its first choice.
            const int expected = option.states[index == 1 ? 1 : 0];
            // Entering the panel shows the drawing's choice: the two never disagree.
            const bool agree = state == expected;
            const QString text = index >= 0 ? option.box->itemText(index) : QString();
            if (index < -1 || index > 1 || !agree || option.box->currentText() != text)
                broken << name << "'s list shows item " << index << " \""
                       << option.box->currentText().toStdString() << "\" but the drawing state "
                       << state << "; ";
        }
        if (QApplication::activePopupWidget() != nullptr)
            broken << "a list is still open; ";
        return broken.str();
    }

    WindowSystem* Router = nullptr;
    std::vector<Option> Options;
};

std::uint64_t SoakSeed() {
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("SETTINGS_SOAK_SEED").toULongLong(&ok, 0);
    return ok ? seed : kDefaultSeed;
}

TEST_F(SoakTest, RandomUserActionsKeepTheWindowConsistent) {
    const std::uint64_t seed = SoakSeed();
    Random random(seed);
    std::deque<std::string> recent;
    long residentAfterWarmUp = 0;
    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= kSteps; ++step) {
        const std::string action = Perform(random);
        recent.push_back(std::to_string(step) + ": " + action);
        if (recent.size() > 12)
            recent.pop_front();
        const std::string broken = CheckInvariants();
        if (!broken.empty()) {
            std::string history;
            for (const std::string& line : recent)
                history += "\n  " + line;
            FAIL() << "seed " << seed << " (SETTINGS_SOAK_SEED), step " << step << " (" << action
                   << "): " << broken << "\nlast steps:" << history;
        }
        if (step == kWarmUpSteps)
            residentAfterWarmUp = ResidentBytes();
    }
    const long growth = ResidentBytes() - residentAfterWarmUp;
    std::cout << "soak: seed " << seed << ", " << kSteps << " steps in " << clock.elapsed()
              << " ms, resident memory growth after " << kWarmUpSteps
              << " warm-up steps: " << growth << " bytes" << std::endl;
    if (kMeasureMemory) {
        EXPECT_LE(growth, kMaxGrowthBytes) << "seed " << seed;
    }
}

} // namespace
