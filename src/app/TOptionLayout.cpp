/*
 * Holds the constant table behind the main window's four option panels and translates between a
 * choice, numbered 0 or 1, and the state of a jumper drawing. A row stores pointers to members of
 * TMainForm instead of objects, so the same row serves whichever form is passed in. ChoiceAt reads
 * a drawing into a choice, Draw goes the other way, and Describe chains ChoiceAt with Item to get
 * text. The rows hold English source strings, which are translated when they are asked for.
 */
#include "TOptionLayout.h"

#include "TMainForm.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QCoreApplication>
#include <cstddef>

namespace {

// In the order of TOption, which is the layout's.
constexpr std::array<TOptionLayout, 4> kOptions{{
    {.option = QT_TRANSLATE_NOOP("TOptionLayout", "Communication Protocol"),
     .panel = {&TMainForm::ComPanel, "ComPanel", {237, 102, 204, 68}},
     .text = QT_TRANSLATE_NOOP(
         "TOptionLayout",
         "This NX-SER board allows you to select whether the card will use the RS-485 or "
         "RS-422 protocol. RS-422 is limited to a two node connection.  RS-485 allows "
         "multiple nodes, and is a two-wire connection, making it very flexible."),
     .onEnter = &TMainForm::ComPanelEnter,
     .threePins = {&TMainForm::ComJumper, "ComJumper", {139, 31, 43, 18}},
     .pairs = {jsLeft, jsRight},
     .onClick = &TMainForm::ComJumperClick,
     .labels = {{{{&TMainForm::Label13, "Label13", {130, 14, 18, 13}}, "485"},
                 {{&TMainForm::Label14, "Label14", {171, 14, 18, 13}}, "422", true}}},
     .box = {&TMainForm::ComBox, "ComBox", {15, 20, 96, 21}},
     .items = {QT_TRANSLATE_NOOP("TOptionLayout", "RS-485"),
               QT_TRANSLATE_NOOP("TOptionLayout", "RS-422")},
     .onChange = &TMainForm::ComBoxChange},
    {.option = QT_TRANSLATE_NOOP("TOptionLayout", "Clock Speed"),
     .panel = {&TMainForm::ClockPanel, "ClockPanel", {677, 102, 204, 68}},
     .text = QT_TRANSLATE_NOOP(
         "TOptionLayout",
         "A crystal oscillator is located on the card. This oscillator permits selection of "
         "common baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be "
         "achieved by moving this jumper from the X1 position to the X4 position."),
     .onEnter = &TMainForm::ClockPanelEnter,
     .threePins = {&TMainForm::ClockJumper, "ClockJumper", {139, 31, 43, 18}},
     .pairs = {jsRight, jsLeft},
     .onClick = &TMainForm::ClockJumperClick,
     .labels = {{{{&TMainForm::Label1, "Label1", {138, 14, 13, 13}}, "X4"},
                 {{&TMainForm::Label2, "Label2", {168, 14, 13, 13}}, "X1"}}},
     .box = {&TMainForm::ClockBox, "ClockBox", {15, 20, 96, 21}},
     .items = {QT_TRANSLATE_NOOP("TOptionLayout", "X1"), QT_TRANSLATE_NOOP("TOptionLayout", "X4")},
     .onChange = &TMainForm::ClockBoxChange},
    {.option = QT_TRANSLATE_NOOP("TOptionLayout", "Input Termination"),
     .panel = {&TMainForm::TerminateInPanel, "TerminateInPanel", {442, 102, 227, 66}},
     .text =
         QT_TRANSLATE_NOOP("TOptionLayout", "Set this jumper to select input port termination."),
     .onEnter = &TMainForm::TerminateInPanelEnter,
     .twoPins = {&TMainForm::TerminateInJumper, "TerminateInJumper", {168, 30, 34, 18}},
     .onClick = &TMainForm::TerminateInJumperClick,
     .labels = {{{{&TMainForm::Label22, "Label22", {164, 14, 42, 13}}, "TERMIN"}}},
     .box = {&TMainForm::TerminateInBox, "TerminateInBox", {18, 20, 131, 21}},
     .items = {QT_TRANSLATE_NOOP("TOptionLayout", "Terminate on"),
               QT_TRANSLATE_NOOP("TOptionLayout", "Terminate off")},
     .onChange = &TMainForm::TerminateInBoxChange},
    {.option = QT_TRANSLATE_NOOP("TOptionLayout", "Output Termination"),
     .panel = {&TMainForm::TermoutPanel, "TermoutPanel", {9, 104, 225, 65}},
     .text =
         QT_TRANSLATE_NOOP("TOptionLayout", "Set this jumper to select output port termination."),
     .onEnter = &TMainForm::TermoutPanelEnter,
     .twoPins = {&TMainForm::TermoutJumper, "TermoutJumper", {169, 30, 34, 18}},
     .onClick = &TMainForm::TermoutJumperClick,
     .labels = {{{{&TMainForm::Label21, "Label21", {159, 14, 54, 13}}, "TERMOUT"}}},
     .box = {&TMainForm::TermoutBox, "TermoutBox", {17, 20, 131, 21}},
     .items = {QT_TRANSLATE_NOOP("TOptionLayout", "Terminate on"),
               QT_TRANSLATE_NOOP("TOptionLayout", "Terminate off")},
     .onChange = &TMainForm::TermoutBoxChange},
}};

// The enumerator's value is the row index, so TOption and kOptions must keep the same order. It is
// constexpr so that the assertions below can evaluate it while compiling.
constexpr const TOptionLayout& Row(TOption option) {
    return kOptions[static_cast<std::size_t>(option)];
}

// Reordering the enumerators or the rows alone breaks the build here: TOption::TerminateIn is 2,
// so the third row must name TerminateInPanel. Only the panel member is compared, not the rest of
// the row.
static_assert(Row(TOption::Com).panel.member == &TMainForm::ComPanel);
static_assert(Row(TOption::Clock).panel.member == &TMainForm::ClockPanel);
static_assert(Row(TOption::TerminateIn).panel.member == &TMainForm::TerminateInPanel);
static_assert(Row(TOption::Termout).panel.member == &TMainForm::TermoutPanel);

} // namespace

std::span<const TOptionLayout> TOptionLayout::All() {
    // The span views a table with static storage, so it stays valid for the whole run.
    return kOptions;
}

const TOptionLayout& TOptionLayout::Of(TOption option) {
    return Row(option);
}

// Reads the form's member at the time of the call, so the result is null until the form has filled
// that member.
TJumperBase* TOptionLayout::Jumper(const TMainForm& form) const {
    // A null member pointer must not be applied to an object, so this test has to come before
    // either access.
    if (threePins.member != nullptr)
        return form.*threePins.member;
    return form.*twoPins.member;
}

int TOptionLayout::ChoiceAt(const TJumperBase& drawing) const {
    // The cast is unchecked: the drawing must be of the kind this row describes.
    if (threePins.member == nullptr)
        return static_cast<const TTwoJumper&>(drawing).Closed() ? 0 : 1;
    const TJumperState state = static_cast<const TThreeJumper&>(drawing).JumperState();
    // The pairs give each row its own direction: jsRight is choice 1 for Com (RS-422) but choice 0
    // for Clock (X1).
    return state == pairs[0] ? 0 : state == pairs[1] ? 1 : -1;
}

// Any choice other than 0 counts as the second, including the -1 that ChoiceAt can return, so
// callers have to sort that out beforehand.
void TOptionLayout::Draw(TJumperBase& drawing, int choice) const {
    if (threePins.member == nullptr)
        static_cast<TTwoJumper&>(drawing).SetClosed(choice == 0);
    else
        static_cast<TThreeJumper&>(drawing).SetJumperState(choice == 0 ? pairs[0] : pairs[1]);
}

QString TOptionLayout::Name() const {
    // The context string must equal the one in the table's QT_TRANSLATE_NOOP marks; without a
    // matching translation Qt returns the English source.
    return QCoreApplication::translate("TOptionLayout", option);
}

QString TOptionLayout::Text() const {
    return QCoreApplication::translate("TOptionLayout", text);
}

// The choice must be 0 or 1, as the array index is not checked.
QString TOptionLayout::Item(int choice) const {
    return QCoreApplication::translate("TOptionLayout", items[choice]);
}

QString TOptionLayout::Describe(const TJumperBase& drawing) const {
    const int choice = ChoiceAt(drawing);
    // A negative choice is caught here because Item would use it as an index.
    return choice < 0 ? QString() : Item(choice);
}
