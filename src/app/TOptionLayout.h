#pragma once

#include "TJumperPainter.h"

#include <QRect>
#include <QString>
#include <array>
#include <span>

class QComboBox;
class QLabel;
class QObject;
class TJumperBase;
class TMainForm;
class TRadioPanel;
class TThreeJumper;
class TTwoJumper;

// The main window's options, in layout order.
enum class TOption { Com, Clock, TerminateIn, Termout };

// One option panel of the main window as the layout gives it: the panel with its description, the
// jumper drawing, the labels over the drawing's pins and the list of the option's two choices;
// with the form's members that hold them and the form's handlers that keep list and drawing in
// step. Bounds are design pixels.
struct TOptionLayout {
    using THandler = void (TMainForm::*)(QObject* Sender);

    // An object of the layout: the form's member that holds it, its name, its bounds.
    template <typename T> struct TPlace {
        T* TMainForm::*member = nullptr;
        const char* name = nullptr;
        QRect bounds;
    };

    // A label that names a shunt position over the drawing; it sizes itself to its caption.
    struct TPinLabel {
        TPlace<QLabel> place{};
        const char* caption = nullptr;
        // Keeps its right edge when it sizes itself.
        bool rightJustified = false;
    };

    // The option's name, as screen readers hear it on the list and the drawing.
    const char* option = nullptr;

    TPlace<TRadioPanel> panel{};
    const char* text = nullptr;
    THandler onEnter = nullptr;

    // The drawing has three pins or two: exactly one of the two places is set. A three-pin
    // drawing shows each choice with the shunt on one pair (pairs[0] for the first); a two-pin
    // drawing is closed for the first choice and open for the second. It starts on the first.
    TPlace<TThreeJumper> threePins{};
    std::array<TJumperState, 2> pairs{};
    TPlace<TTwoJumper> twoPins{};
    THandler onClick = nullptr;

    // One or two; the second's member stays null when there is one.
    std::array<TPinLabel, 2> labels{};

    TPlace<QComboBox> box{};
    std::array<const char*, 2> items{};
    THandler onChange = nullptr;

    // The four rows of the layout, in layout order.
    static std::span<const TOptionLayout> All();
    static const TOptionLayout& Of(TOption option);

    // The form's drawing of this option.
    TJumperBase* Jumper(const TMainForm& form) const;
    // The choice whose place the drawing's shunt is on; -1 where that is no choice's place (a
    // three-pin drawing with its shunt off).
    int ChoiceAt(const TJumperBase& drawing) const;
    // Puts the drawing's shunt on the place of choice 0 or 1.
    void Draw(TJumperBase& drawing, int choice) const;
    // The option's name, description and choices in the application's language; the
    // layout's texts above are the English sources.
    QString Name() const;
    QString Text() const;
    QString Item(int choice) const;
    // The text of the choice that the drawing shows, empty for none.
    QString Describe(const TJumperBase& drawing) const;
};
