#pragma once

#include "Anchors.h"
#include "Events.h"

#include <QFrame>
#include <QStringList>

class TJumperBase;
class TTwoJumper;

// The container of one option: its list, labels and jumper drawing, its description text and
// the values the hosting popup window needs.
class TRadioPanel : public QFrame {
    Q_OBJECT
public:
    // A new panel's size and memo height; the layout gives its own where they differ.
    static constexpr QSize kNewSize{194, 100};
    static constexpr int kDefaultMemoHeight = 58;

    explicit TRadioPanel(QWidget* parent = nullptr);

    // The panel is exactly as large as the layout made it: its controls sit at fixed places.
    QSize sizeHint() const override { return size(); }

    bool RadioEnabled() const { return FRadioEnabled; }
    void SetRadioEnabled(bool value) { FRadioEnabled = value; }

    // The panel keeps its own copy; later changes of the source list do not reach it.
    const QStringList& Lines() const { return FLines; }
    void SetLines(const QStringList& lines) { FLines = lines; }

    int MemoHeight() const { return FMemoHeight; }
    void SetMemoHeight(int value) { FMemoHeight = value; }

    // The anchors the panel takes once a popup hosts it; after that they apply at once.
    vcl::TAnchors FinalAnchors() const { return FFinalAnchors; }
    void SetFinalAnchors(vcl::TAnchors anchors);

    bool InPopup() const { return FInPopup; }
    void SetInPopup() { FInPopup = true; }

    const TNotifyEvent& OnRadioChange() const { return FOnRadioChange; }
    void SetOnRadioChange(TNotifyEvent handler) { FOnRadioChange = std::move(handler); }
    const TNotifyEvent& OnActivate() const { return FOnActivate; }
    void SetOnActivate(TNotifyEvent handler) { FOnActivate = std::move(handler); }
    const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(TNotifyEvent handler) { FOnDeactivate = std::move(handler); }
    // Runs when the input focus moves into the panel or one of its controls from another control
    // of its window. A window that gets the focus back (activated or shown again) returns it to
    // the control that had it there: that is no entry.
    const TNotifyEvent& OnEnter() const { return FOnEnter; }
    void SetOnEnter(TNotifyEvent handler) { FOnEnter = std::move(handler); }

    QColor Color() const;
    void SetColor(const QColor& color);

    // The radio selection: closes the given two-pin jumper, opens every other two-pin jumper
    // directly on the panel, and fires OnRadioChange (Sender = the jumper) if any of them moved.
    void SelectJumper(TTwoJumper* jumper);

    // The drawing whose shunt holds the option's present choice: the first of the panel's
    // drawings that names a choice; null when none does.
    TJumperBase* ChoiceDrawing() const;
    // A drawing of the panel moved its shunt; tells those that show the option's choice.
    void ShuntMoved(TJumperBase* jumper);

signals:
    // The option's present choice may have changed.
    void ChoiceChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusChanged(QWidget* old, QWidget* now);

    bool FRadioEnabled = false;
    TNotifyEvent FOnRadioChange;
    QStringList FLines;
    int FMemoHeight = kDefaultMemoHeight;
    TNotifyEvent FOnActivate;
    TNotifyEvent FOnDeactivate;
    TNotifyEvent FOnEnter;
    vcl::TAnchors FFinalAnchors = vcl::kDefaultAnchors;
    bool FInPopup = false;
    // The panel's window has its focus control inside the panel.
    bool FFocusInside = false;
};
