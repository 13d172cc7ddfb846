#include "ClassName.h"
#include "MainFormFixture.h"
#include "TBoardHighlight.h"
#include "TJumperSheet.h"
#include "TMainForm.h"
#include "TPopupForm.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

// One option of the main window as the user meets it: its circle, its menu entry, its list's
// two choices, and which of the drawing's states stands for which choice.
struct ModelOption {
    const char* name; // the circle's title without its mark, as the jumper sheet names it
    TBoardHighlight* TMainForm::*circle;
    const char* entry;
    QComboBox* TMainForm::*box;
    std::array<const char*, 2> items;
    TThreeJumper* TMainForm::*threePins; // null for a two-pin drawing
    std::array<TJumperState, 2> pairs;   // a three-pin drawing's state for each choice
    TTwoJumper* TMainForm::*twoPins;     // closed for the first choice
};

const ModelOption kCom{"Communication Protocol", &TMainForm::ComHighlight,
                       "CommunicationProtocol1", &TMainForm::ComBox,
                       {"RS-485", "RS-422"},     &TMainForm::ComJumper,
                       {jsLeft, jsRight},        nullptr};
const ModelOption kClock{
    "Clock Speed", &TMainForm::ClockHighlight, "ClockSpeed1",     &TMainForm::ClockBox,
    {"X1", "X4"},  &TMainForm::ClockJumper,    {jsRight, jsLeft}, nullptr};
const ModelOption kTerminateIn{"Input Termination",
                               &TMainForm::TermInHighlight,
                               "InputTermination1",
                               &TMainForm::TerminateInBox,
                               {"Terminate on", "Terminate off"},
                               nullptr,
                               {},
                               &TMainForm::TerminateInJumper};
const ModelOption kTermout{"Output Termination",
                           &TMainForm::TermOutHighlight,
                           "OutputTermination1",
                           &TMainForm::TermoutBox,
                           {"Terminate on", "Terminate off"},
                           nullptr,
                           {},
                           &TMainForm::TermoutJumper};

enum class Step {
    Char,      // one character typed: the next of a choice's name, or any other
    Backspace, //
    SelectAll, // Ctrl+A
    Up,        //
    Down,      //
    WheelUp,   // over the list
    WheelDown, //
    Enter,     //
    Tab,       //
    Escape,    //
    Space,     // to whatever has the focus
    Click,     // on the drawing
    Previous,  // the popup's button, clicked
    Next,      //
    Count
};

const char* const kStepNames[] = {"Char",    "Backspace", "SelectAll", "Up",  "Down",
                                  "WheelUp", "WheelDown", "Enter",     "Tab", "Escape",
                                  "Space",   "Click",     "Previous",  "Next"};
static_assert(std::size(kStepNames) == static_cast<std::size_t>(Step::Count));

// The user's model of an option: the drawing shows the last choice that the list's text named
// or that the drawing itself was set to. The list's selected item is the one its whole text
// names (letter case aside), or none; Up, Down and the wheel step from it within the list.
class OptionModel {
public:
    OptionModel(TMainForm* form, const ModelOption& option, unsigned seed)
        : FForm(form), FOption(option), FRandom(seed) {
        FBox = form->*option.box;
        FCircle = form->*option.circle;
        FEntry = form->findChild<QAction*>(option.entry);
    }

    // Runs the steps; the first disagreement ends the run and is returned with the steps
    // that led to it.
    std::optional<std::string> Run(int steps) {
        if (FEntry == nullptr)
            return "no menu entry " + std::string(FOption.entry);
        for (int i = 0; i < steps; ++i) {
            if (auto error = EnsureOpen())
                return Report(i, *error);
            const Step step = NextStep();
            Perform(step);
            if (auto error = Check())
                return Report(i, *error);
        }
        return std::nullopt;
    }

private:
    int Named(const QString& text) const {
        for (int i = 0; i < 2; ++i)
            if (text.compare(QLatin1String(FOption.items[i]), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    QLineEdit* Field() const { return FBox->lineEdit(); }
    QWidget* Drawing() const {
        return FOption.threePins != nullptr ? static_cast<QWidget*>(FForm->*FOption.threePins)
                                            : FForm->*FOption.twoPins;
    }
    TPopupForm* Popup() const { return FCircle->Popup(); }
    bool ListHasFocus() const { return FBox->hasFocus() || Field()->hasFocus(); }

    // The choice the drawing shows, -1 for a state that stands for none.
    int Drawn() const {
        if (FOption.threePins != nullptr) {
            const TJumperState state = (FForm->*FOption.threePins)->JumperState();
            return state == FOption.pairs[0] ? 0 : state == FOption.pairs[1] ? 1 : -1;
        }
        return (FForm->*FOption.twoPins)->Closed() ? 0 : 1;
    }

    // The popup opened from the menu when a step closed it; the focus is then on the list.
    std::optional<std::string> EnsureOpen() {
        if (Popup() != nullptr && Popup()->isVisible() && Popup()->isActiveWindow())
            return std::nullopt;
        if (Popup() != nullptr && Popup()->isVisible())
            Popup()->RunOnCloseAndHide();
        FEntry->trigger();
        if (!testsupport::WaitUntil([this] {
                return Popup() != nullptr && Popup()->isActiveWindow() && ListHasFocus();
            }))
            return std::string("the popup did not open with the focus on its list");
        Log("(opened from the menu)");
        if (!FEntered) {
            // The first entry shows the first choice, which the drawing starts on.
            FEntered = true;
            FExpected = 0;
        }
        return Check();
    }

    Step NextStep() {
        // Typing comes most often, so that whole names and their completions come up.
        static constexpr std::array<int, static_cast<int>(Step::Count)> kWeights{
            30, 6, 4, 4, 4, 2, 2, 3, 4, 1, 3, 5, 1, 1};
        std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
        return static_cast<Step>(pick(FRandom));
    }

    // The next character: mostly the next one of a choice's name in a random case, otherwise
    // one that belongs to no name.
    QChar NextChar() {
        std::uniform_int_distribution<int> percent(0, 99);
        if (FTarget.isEmpty() || FTargetAt >= FTarget.size()) {
            const QString name = QLatin1String(FOption.items[percent(FRandom) % 2]);
            FTarget.clear();
            for (QChar c : name)
                FTarget += percent(FRandom) < 30 ? (c.isUpper() ? c.toLower() : c.toUpper()) : c;
            FTargetAt = 0;
        }
        if (percent(FRandom) < 80)
            return FTarget.at(FTargetAt++);
        FTarget.clear();
        const QString other = QStringLiteral("zq7 ");
        return other.at(percent(FRandom) % other.size());
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void Wheel(int delta) {
        TPopupForm* popup = Popup();
        const QPoint local = FBox->mapTo(popup, FBox->rect().center());
        QWindowSystemInterface::handleWheelEvent(popup->windowHandle(), QPointF(local),
                                                 QPointF(popup->mapToGlobal(local)), QPoint(),
                                                 QPoint(0, delta));
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    // Up, Down and the wheel move the list's selection one item, from none to the first.
    void StepList(int direction) {
        const int from = Named(Field()->text());
        const int to = from + direction;
        if (to >= 0 && to < 2 && !(from < 0 && direction < 0))
            FExpected = to;
    }

    void Perform(Step step) {
        const bool onList = ListHasFocus();
        const bool onDrawing = Drawing()->hasFocus();
        std::ostringstream what;
        what << kStepNames[static_cast<int>(step)];
        switch (step) {
        case Step::Char: {
            const QChar c = NextChar();
            what << " '" << QString(c).toStdString() << "'";
            if (c == QLatin1Char(' ') && onDrawing)
                FExpected = 1 - FExpected; // Space on the drawing
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            break;
        }
        case Step::Backspace:
            Key(Qt::Key_Backspace);
            break;
        case Step::SelectAll:
            Key(Qt::Key_A, Qt::ControlModifier);
            break;
        case Step::Up:
        case Step::Down:
            if (onList)
                StepList(step == Step::Up ? -1 : 1);
            Key(step == Step::Up ? Qt::Key_Up : Qt::Key_Down);
            break;
        case Step::WheelUp:
        case Step::WheelDown:
            StepList(step == Step::WheelUp ? -1 : 1);
            Wheel(step == Step::WheelUp ? 120 : -120);
            break;
        case Step::Enter:
            if (onDrawing)
                FExpected = 1 - FExpected;
            Key(Qt::Key_Return);
            break;
        case Step::Tab:
            Key(Qt::Key_Tab);
            break;
        case Step::Escape:
            Key(Qt::Key_Escape);
            break;
        case Step::Space:
            if (onDrawing)
                FExpected = 1 - FExpected;
            Key(Qt::Key_Space);
            break;
        case Step::Click:
            FExpected = 1 - FExpected;
            QTest::mouseClick(Drawing(), Qt::LeftButton, {}, QPoint(Drawing()->width() / 2, 4));
            break;
        case Step::Previous:
        case Step::Next:
            QTest::mouseClick(Popup()->findChild<QPushButton*>(
                                  step == Step::Previous ? "PreviousButton" : "NextButton"),
                              Qt::LeftButton);
            break;
        case Step::Count:
            break;
        }
        // Typing names a choice when the field's whole text, completion included, is one.
        if (onList && (step == Step::Char || step == Step::Backspace || step == Step::Space)) {
            const int named = Named(Field()->text());
            if (named >= 0)
                FExpected = named;
        }
        const QWidget* focus = QApplication::focusWidget();
        what << " -> \"" << Field()->text().toStdString() << "\", focus "
             << (focus != nullptr ? focus->objectName().toStdString() : "none");
        Log(what.str());
    }

    std::optional<std::string> Check() const {
        const int drawn = Drawn();
        if (drawn != FExpected)
            return "the drawing shows choice " + std::to_string(drawn) + ", expected " +
                   FOption.items[FExpected];
        const QString text = Field()->text();
        if (!ListHasFocus()) {
            if (text != QLatin1String(FOption.items[drawn]) || FBox->currentIndex() != drawn)
                return "the focus is off the list, which says \"" + text.toStdString() +
                       "\" (item " + std::to_string(FBox->currentIndex()) + ")";
        } else {
            const int named = Named(text);
            if (FBox->currentIndex() != named)
                return "the list's text \"" + text.toStdString() + "\" but item " +
                       std::to_string(FBox->currentIndex()) + " is selected";
        }
        for (const TJumperSheet::TOptionEntry& option :
             TJumperSheet::OptionsOf(*FForm->BoardImage1)) {
            if (option.Title != QLatin1String(FOption.name))
                continue;
            if (option.Choice != QLatin1String(FOption.items[drawn]))
                return "the jumper sheet says \"Setting: " + option.Choice.toStdString() + "\"";
            return std::nullopt;
        }
        return std::string("the jumper sheet has no entry for the option");
    }

    void Log(const std::string& line) {
        FLog.push_back(line);
        if (FLog.size() > 16)
            FLog.pop_front();
    }

    std::string Report(int step, const std::string& error) const {
        std::ostringstream out;
        out << "step " << step << ": " << error << "\nthe last steps:";
        for (const std::string& line : FLog)
            out << "\n  " << line;
        return out.str();
    }

    TMainForm* FForm;
    const ModelOption& FOption;
    std::mt19937 FRandom;
    QComboBox* FBox = nullptr;
    TBoardHighlight* FCircle = nullptr;
    QAction* FEntry = nullptr;
    bool FEntered = false;
    int FExpected = 0;
    QString FTarget;
    qsizetype FTargetAt = 0;
    std::deque<std::string> FLog;
};

struct ModelCase {
    const char* name;
    const ModelOption* option;
    unsigned seed;
    int steps;
};

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.name << " seed " << c.seed;
}

class OptionModelTest : public MainFormFixture, public ::testing::WithParamInterface<ModelCase> {
protected:
    void SetUp() override {
        MainFormFixture::SetUp();
        ShowPainted();
    }

    void RunModel(const ModelOption& option, unsigned seed, int steps) {
        OptionModel model(Form, option, seed);
        if (auto error = model.Run(steps))
            ADD_FAILURE() << option.name << ", seed " << seed << " (" << steps
                          << " steps; keep it as a case): " << *error;
    }
};

// A few thousand random steps on each option. A seed that once failed stays in the table.
TEST_P(OptionModelTest, DrawingFollowsOnlyNamedChoicesAndTheListFollowsTheDrawing) {
    const ModelCase& c = GetParam();
    RunModel(*c.option, c.seed, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OptionModelTest,
                         ::testing::Values(ModelCase{"Com", &kCom, 19, 2500},
                                           ModelCase{"Clock", &kClock, 19, 2500},
                                           ModelCase{"TerminateIn", &kTerminateIn, 19, 2500},
                                           ModelCase{"Termout", &kTermout, 19, 2500}),
                         [](const ::testing::TestParamInfo<ModelCase>& info) {
                             return std::string(info.param.name) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// Another seed on every option, for a search beyond the table: SETTINGS_MODEL_SEED=N.
TEST_F(OptionModelTest, SeedFromTheEnvironment) {
    const char* value = std::getenv("SETTINGS_MODEL_SEED");
    if (value == nullptr)
        GTEST_SKIP() << "set SETTINGS_MODEL_SEED to run another seed";
    const unsigned seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    for (const ModelOption* option : {&kCom, &kClock, &kTerminateIn, &kTermout})
        RunModel(*option, seed, 2500);
}

} // namespace
