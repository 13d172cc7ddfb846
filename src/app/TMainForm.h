#pragma once

#include "Events.h"
#include "PendingJpeg.h"
#include "TOptionLayout.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class TBoardHighlight;
class TBoardImage;
class TJumperBase;
class TRadioPanel;
class TThreeJumper;
class TTwoJumper;
class TSetupSupporter;
class TJumperSheetOutput;
class TStatusLine;

// The main window "Setup": the card photograph with its circles, the four option panels that
// the circles' popups host, the main menu and the setup supporter.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The card photograph's two renderings, normal and double density, as decodes.
    struct TCardPhotoDecode {
        readers::PendingJpeg Photo;
        readers::PendingJpeg Detail;
    };

    explicit TMainForm(QWidget* parent = nullptr);
    // With the card photograph's decode already under way (see StartCardPhotoDecode).
    explicit TMainForm(TCardPhotoDecode cardPhoto, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The layout's objects, in layout order of their declaration.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Display = nullptr;
    QAction* Howtousethisprogram1 = nullptr;
    QAction* Exit2 = nullptr;
    QAction* TechnicalSupport1 = nullptr;
    TBoardImage* BoardImage1 = nullptr;
    TRadioPanel* ComPanel = nullptr;
    TThreeJumper* ComJumper = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QComboBox* ComBox = nullptr;
    TRadioPanel* ClockPanel = nullptr;
    TThreeJumper* ClockJumper = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ClockBox = nullptr;
    TRadioPanel* TerminateInPanel = nullptr;
    TTwoJumper* TerminateInJumper = nullptr;
    QLabel* Label22 = nullptr;
    QComboBox* TerminateInBox = nullptr;
    TRadioPanel* TermoutPanel = nullptr;
    TTwoJumper* TermoutJumper = nullptr;
    QLabel* Label21 = nullptr;
    QComboBox* TermoutBox = nullptr;
    TBoardHighlight* TermOutHighlight = nullptr;
    TBoardHighlight* ComHighlight = nullptr;
    TBoardHighlight* TermInHighlight = nullptr;
    TBoardHighlight* ClockHighlight = nullptr;
    TSetupSupporter* SetSup = nullptr;
    // The jumper sheet's entries in the File menu and the printing and saving behind them.
    QAction* PrintSheet1 = nullptr;
    QAction* SaveSheet1 = nullptr;
    TJumperSheetOutput* SheetOutput = nullptr;
    // The outcome of the last save or print, in a status bar that appears with the first one.
    TStatusLine* StatusLine = nullptr;

    // Starts decoding the rendering of the card photograph that the primary screen shows on a
    // thread of its own; the other is decoded only if it is ever asked for. main() calls it
    // once the toolkit has connected, so that the decode overlaps the window's construction.
    static TCardPhotoDecode StartCardPhotoDecode();

    // The layout's coordinates are for a 13-pixel text height; this is the factor applied.
    double LayoutScale() const { return FLayoutScale; }

    void FormCreate(QObject* Sender);
    void Exit2Click(QObject* Sender);
    void Howtousethisprogram1Click(QObject* Sender);
    void TechnicalSupport1Click(QObject* Sender);

    // Each option's list and jumper drawing kept in step: a choice sets the drawing, a click on
    // the drawing sets the choice, entering the panel selects the choice the drawing shows.
    void ComBoxChange(QObject* Sender);
    void ClockBoxChange(QObject* Sender);
    void TermoutBoxChange(QObject* Sender);
    void TerminateInBoxChange(QObject* Sender);
    void ComJumperClick(QObject* Sender);
    void ClockJumperClick(QObject* Sender);
    void TermoutJumperClick(QObject* Sender);
    void TerminateInJumperClick(QObject* Sender);
    void ComPanelEnter(QObject* Sender);
    void ClockPanelEnter(QObject* Sender);
    void TerminateInPanelEnter(QObject* Sender);
    void TermoutPanelEnter(QObject* Sender);

private:
    using THandler = void (TMainForm::*)(QObject* Sender);

    // What each option's handlers do, given the option's row of the layout: a choice in the list
    // moves the drawing, and text that names no choice moves nothing; a click on the drawing, or
    // entering the panel, selects the drawing's choice in the list. A drawing whose shunt is off
    // shows the first choice.
    int DrawnChoice(const TOptionLayout& option) const;
    void ChoiceToDrawing(const TOptionLayout& option);
    void DrawingToChoice(const TOptionLayout& option);
    void SelectDrawnChoice(const TOptionLayout& option);

    void CreateLayout(TCardPhotoDecode& cardPhoto);
    void CreateBoardImage(QWidget* client, TCardPhotoDecode& cardPhoto);
    // One option panel with its drawing, labels and list, from its row of the layout.
    void CreateOptionPanel(QWidget* client, const TOptionLayout& option);
    void CreateMainMenu();
    void CreateSheetEntries();
    void ShowOutcome(const QString& outcome);
    void CreateSetupSupporter();
    void ResolveReferences();
    TBoardHighlight* AddHighlight(const char* name, QRect bounds, const QString& title);

    // Layout helpers: the values are design pixels and are scaled here.
    int S(int designPixels) const;
    QRect S(QRect designBounds) const;
    // A new object of the layout on its parent, named, placed and held in its member.
    template <typename T> T* Place(QWidget* parent, const TOptionLayout::TPlace<T>& place);
    TRadioPanel* AddPanel(QWidget* client, const TOptionLayout& option);
    TJumperBase* AddJumper(TRadioPanel* panel, const TOptionLayout& option);
    QLabel* AddLabel(QWidget* panel, const TOptionLayout::TPinLabel& pinLabel);
    // A list whose choices do not fit its layout size widens (and grows taller where the
    // style needs it), moving what lies to its right and growing its panel.
    void FitPanelToList(TRadioPanel* panel, QComboBox* box);
    QComboBox* AddComboBox(QWidget* panel, const TOptionLayout& option);

    // A control's event bound to one of the handlers; it runs only while the form is whole.
    TNotifyEvent Bound(THandler handler);
    // OnChange of a list: the user's choice of an item, or any change of its text field's text
    // that the form did not make. When the typing is done (Enter, or the focus leaves), the
    // text shows the drawing's choice.
    void BindOnChange(QComboBox* box, THandler handler, const TOptionLayout& option);
    // The option's name for a screen reader, on the list and on its parts.
    static void NameList(QComboBox* box, const QString& option);

    double FLayoutScale = 1.0;
    // The context of the controls' bindings. It goes with the form's own part, before Qt
    // destroys the children, so that a control's late event never reaches a half-destroyed
    // form; a control that outlives the form (taken into another window) reaches nothing.
    QObject FBindingContext;
};
