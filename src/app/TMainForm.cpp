#include "TMainForm.h"

#include "TJumperSheetOutput.h"
#include "TStatusLine.h"

#include "Application.h"
#include "FormScaling.h"
#include "ResourceBytes.h"
#include "ScreenWatch.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "THelpForm.h"
#include "TRadioPanel.h"
#include "TSetupSupporter.h"
#include "TTechForm.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TextFit.h"
#include "Typeface.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A telephone number that wraps with the text around it but never across its own spaces. Its
// hyphens stay: the line-breaking rules never break between a hyphen and the digit after it,
// and a non-breaking hyphen (U+2011) is missing from the typefaces that Japanese and Chinese
// take, which would draw it from another.
QString OnOneLine(QString number) {
    return number.replace(u' ', QChar(0x00A0));
}

const char* const kCardPhotoResource = ":/card.jpg";
// The same photograph at twice the size, for screens of double density.
const char* const kCardPhotoDetailResource = ":/card@2x.jpg";
const char* const kIconResource = ":/icon32.png";

// The layout was drawn for 96 pixels per inch and a 13-pixel text height.
constexpr int kDesignDpi = 96;
constexpr int kDesignTextHeight = 13;
constexpr int kDesignFontPixels = 11; // "MS Sans Serif" at 8 points

} // namespace

TMainForm::TMainForm(QWidget* parent) : TMainForm(StartCardPhotoDecode(), parent) {}

TMainForm::TMainForm(TCardPhotoDecode cardPhoto, QWidget* parent) : QMainWindow(parent) {
    setObjectName("MainForm");
    setWindowTitle(tr("Setup"));
    setWindowIcon(QIcon(kIconResource));

    // The window's font, scaled to the display's resolution; the layout follows its text
    // height. The controls inherit the font as it is, so it is not scaled a second time.
    QFont designFont(i18n::Typeface::Of(QStringLiteral("MS Sans Serif")));
    designFont.setPixelSize(kDesignFontPixels);
    const double dpi = QGuiApplication::primaryScreen() != nullptr
                           ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                           : kDesignDpi;
    const vcl::FormScaling scaling(designFont, kDesignTextHeight, dpi);
    FLayoutScale = scaling.Factor();
    setFont(scaling.Font());

    CreateLayout(cardPhoto);
    FormCreate(this);
    // A screen resized or unplugged brings the program's windows back onto the screens.
    new desktop::ScreenWatch(this);
}

TMainForm::~TMainForm() {
    // The central area goes first, while the form is whole: closing the circles' popups can
    // still fire a binding (a list reports its choice when the focus leaves it).
    delete centralWidget();
}

int TMainForm::S(int designPixels) const {
    return static_cast<int>(std::lround(designPixels * FLayoutScale));
}

QRect TMainForm::S(QRect designBounds) const {
    return {S(designBounds.x()), S(designBounds.y()), S(designBounds.width()),
            S(designBounds.height())};
}

TMainForm::TCardPhotoDecode TMainForm::StartCardPhotoDecode() {
    using readers::PendingJpeg;
    // A screen of more than one device pixel per pixel shows the finer rendering (the board
    // takes it wherever the screen holds more pixels than the photograph).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool dense = screen != nullptr && screen->devicePixelRatio() > 1.0;
    const auto start = [](bool now) {
        return now ? PendingJpeg::Start::Now : PendingJpeg::Start::OnTake;
    };
    return {PendingJpeg(vcl::ResourceBytes(kCardPhotoResource), start(!dense)),
            PendingJpeg(vcl::ResourceBytes(kCardPhotoDetailResource), start(dense))};
}

void TMainForm::CreateLayout(TCardPhotoDecode& cardPhoto) {
    auto* client = new QWidget(this);
    client->setObjectName("MainFormClient");
    client->setAutoFillBackground(true);
    QPalette colors = client->palette();
    colors.setColor(QPalette::Window, Qt::white);
    client->setPalette(colors);
    setCentralWidget(client);

    // Layout bounds; the window opens maximised, so these matter only once it is restored.
    resize(S(831), S(656));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }

    CreateBoardImage(client, cardPhoto);
    for (const TOptionLayout& option : TOptionLayout::All())
        CreateOptionPanel(client, option);
    CreateMainMenu();
    CreateSetupSupporter();
    ResolveReferences();
}

void TMainForm::CreateBoardImage(QWidget* client, TCardPhotoDecode& cardPhoto) {
    BoardImage1 = new TBoardImage(client);
    BoardImage1->setObjectName("BoardImage1");
    BoardImage1->setGeometry(S(QRect(166, 66, 600, 542)));
    BoardImage1->setAccessibleName(tr("Photograph of the NX-SER-1 card"));
    BoardImage1->SetAutoSize(false);
    BoardImage1->SetStretch(true);
    // Each photograph's bytes stay in the program's image until the screen asks for its pixels.
    BoardImage1->Picture()->SetJpeg(std::move(cardPhoto.Photo));
    BoardImage1->Picture()->SetDetailJpeg(std::move(cardPhoto.Detail));
    TermOutHighlight =
        AddHighlight("TermOutHighlight", {125, 224, 32, 20}, tr("&Output Termination"));
    ComHighlight = AddHighlight("ComHighlight", {159, 224, 42, 20}, tr("Communication &Protocol"));
    TermInHighlight = AddHighlight("TermInHighlight", {202, 224, 28, 20}, tr("&Input Termination"));
    ClockHighlight = AddHighlight("ClockHighlight", {232, 224, 38, 20}, tr("&Clock Speed"));
}

TBoardHighlight* TMainForm::AddHighlight(const char* name, QRect bounds, const QString& title) {
    auto* highlight = new TBoardHighlight(BoardImage1);
    highlight->setObjectName(name);
    highlight->setGeometry(S(bounds));
    highlight->SetTitle(title);
    return highlight;
}

namespace {

// Writes the list from code: the index, and with it the field's text. The list's signals stay
// blocked meanwhile, which tells the bindings that no user changed it.
void SetItemIndex(QComboBox* box, int index) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

// Shows a choice in the list, its text included, from code.
void ShowChoice(QComboBox* box, int index) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
    if (box->lineEdit()->text() != box->itemText(index))
        box->lineEdit()->setText(box->itemText(index));
}

// The item that the whole text names, as the list itself matches text to its items (letter
// case aside, unless its completion heeds it); -1 for none.
int NamedItem(const QComboBox* box, const QString& text) {
    Qt::MatchFlags flags = Qt::MatchFixedString;
    if (box->completer() != nullptr && box->completer()->caseSensitivity() == Qt::CaseSensitive)
        flags |= Qt::MatchCaseSensitive;
    return box->findText(text, flags);
}

// Selects the item that the field's text names, or none, and leaves the text, the cursor and
// the selected part (an inline completion's tail) as the user has them.
void SelectNamedItem(QComboBox* box) {
    QLineEdit* field = box->lineEdit();
    const QString text = field->text();
    const int index = NamedItem(box, text);
    if (index == box->currentIndex())
        return;
    const int cursor = field->cursorPosition();
    const int anchor = !field->hasSelectedText()           ? cursor
                       : field->selectionStart() == cursor ? field->selectionEnd()
                                                           : field->selectionStart();
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
    // Moving the index rewrites the text field; the user's own text stays.
    if (field->text() != text) {
        field->setText(text);
        if (anchor != cursor)
            field->setSelection(anchor, cursor - anchor);
        else
            field->setCursorPosition(cursor);
    }
}

} // namespace

TNotifyEvent TMainForm::Bound(THandler handler) {
    return [form = this, context = QPointer<QObject>(&FBindingContext), handler](QObject* sender) {
        if (context != nullptr)
            (form->*handler)(sender);
    };
}

void TMainForm::BindOnChange(QComboBox* box, THandler handler, const TOptionLayout& option) {
    connect(box, &QComboBox::activated, &FBindingContext,
            [this, box, handler](int) { (this->*handler)(box); });
    // Whatever puts the text there (typing, the list's inline completion of it, a screen
    // reader), the list selects the item it names, or none; only a named item moves the
    // drawing. So a completed choice and the drawing never disagree, and the drawing shows
    // what Enter or Tab would keep.
    connect(box->lineEdit(), &QLineEdit::textChanged, &FBindingContext, [this, box, handler] {
        if (box->signalsBlocked())
            return; // the form itself is writing the list
        SelectNamedItem(box);
        (this->*handler)(box);
    });
    // Text that names no choice would leave the list saying something the drawing does not.
    connect(box->lineEdit(), &QLineEdit::editingFinished, &FBindingContext,
            [this, box, &option] { ShowChoice(box, DrawnChoice(option)); });
}

void TMainForm::NameList(QComboBox* box, const QString& option) {
    box->setAccessibleName(option);
    box->lineEdit()->setAccessibleName(option);
    box->view()->setAccessibleName(tr("%1 choices").arg(option));
}

void TMainForm::CreateOptionPanel(QWidget* client, const TOptionLayout& option) {
    TRadioPanel* panel = AddPanel(client, option);
    panel->SetOnEnter(Bound(option.onEnter));
    TJumperBase* jumper = AddJumper(panel, option);
    jumper->SetOnClick(Bound(option.onClick));
    jumper->setAccessibleName(tr("%1 jumper").arg(option.Name()));
    // The row outlives every control; the description asks nothing of the form.
    jumper->SetOnDescribe(
        [&option](QObject* sender) { return option.Describe(*static_cast<TJumperBase*>(sender)); });
    for (const TOptionLayout::TPinLabel& label : option.labels) {
        if (label.place.member != nullptr)
            AddLabel(panel, label);
    }
    QComboBox* box = AddComboBox(panel, option);
    FitPanelToList(panel, box);
    NameList(box, option.Name());
    BindOnChange(box, option.onChange, option);
    // The drawing follows its list in the Tab order.
    setTabOrder(box, jumper);
}

void TMainForm::CreateMainMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu(QCoreApplication::translate("MainMenu", "&File"));
    File1->setObjectName("File1");
    Display = File1->addAction(tr("&Display NX-SER-1 Cards Installed"));
    Display->setObjectName("Display");
    // This product lists no cards: the entry stays in its place, unavailable.
    Display->setEnabled(false);
    CreateSheetEntries();
    File1->addSeparator();
    Exit2 = File1->addAction(tr("&Exit"));
    Exit2->setObjectName("Exit2");
    // Where the platform's convention names no key for quitting, the one Linux desktops use.
    Exit2->setShortcuts(QKeySequence::keyBindings(QKeySequence::Quit).isEmpty()
                            ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                            : QKeySequence::keyBindings(QKeySequence::Quit));
    connect(Exit2, &QAction::triggered, this, [this] { Exit2Click(Exit2); });

    Help1 = MainMenu1->addMenu(QCoreApplication::translate("MainMenu", "&Help"));
    Help1->setObjectName("Help1");
    Howtousethisprogram1 = Help1->addAction(tr("H&ow to use this program"));
    Howtousethisprogram1->setObjectName("Howtousethisprogram1");
    Howtousethisprogram1->setShortcuts(QKeySequence::HelpContents);
    connect(Howtousethisprogram1, &QAction::triggered, this,
            [this] { Howtousethisprogram1Click(Howtousethisprogram1); });
    TechnicalSupport1 = Help1->addAction(tr("&Technical Support"));
    TechnicalSupport1->setObjectName("TechnicalSupport1");
    connect(TechnicalSupport1, &QAction::triggered, this,
            [this] { TechnicalSupport1Click(TechnicalSupport1); });
}

void TMainForm::CreateSheetEntries() {
    SheetOutput = new TJumperSheetOutput(
        this, [this] { return TJumperSheet::FromBoard(*BoardImage1, SetSup->ProgramTitle()); });
    PrintSheet1 = File1->addAction(tr("&Print Jumper Sheet..."));
    PrintSheet1->setObjectName("PrintSheet1");
    PrintSheet1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(PrintSheet1, &QAction::triggered, SheetOutput, [this] { SheetOutput->Print(); });
    SaveSheet1 = File1->addAction(tr("&Save Jumper Sheet as PDF..."));
    SaveSheet1->setObjectName("SaveSheet1");
    SaveSheet1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(SaveSheet1, &QAction::triggered, SheetOutput, [this] { SheetOutput->SaveAsPdf(); });
    connect(SheetOutput, &TJumperSheetOutput::Finished, this,
            [this](const QString& outcome) { ShowOutcome(outcome); });
}

void TMainForm::ShowOutcome(const QString& outcome) {
    // The layout has no status bar; it comes with the first outcome and stays.
    if (StatusLine == nullptr) {
        StatusLine = new TStatusLine;
        statusBar()->addWidget(StatusLine, 1);
    }
    StatusLine->Announce(outcome);
}

void TMainForm::CreateSetupSupporter() {
    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName("SetSup");
    SetSup->SetCompanyName("KIRVO");
    SetSup->SetCardNameA("NX-SER-1");
    SetSup->SetCardNameB("NX-SER-2");
    SetSup->SetCallHow(tr("between 8 am and 5 pm Pacific Time at %1")
                           .arg(OnOneLine(tr("(555) 010-4477", "the support's telephone number"))));
    SetSup->SetChangeButtons(true);
}

void TMainForm::ResolveReferences() {
    BoardImage1->SetFirst(TermOutHighlight);
    BoardImage1->SetMenu(MainMenu1);
    TermOutHighlight->SetRadioPanel(TermoutPanel);
    ComHighlight->SetRadioPanel(ComPanel);
    TermInHighlight->SetRadioPanel(TerminateInPanel);
    ClockHighlight->SetRadioPanel(ClockPanel);
}

template <typename T> T* TMainForm::Place(QWidget* parent, const TOptionLayout::TPlace<T>& place) {
    auto* object = new T(parent);
    this->*place.member = object;
    object->setObjectName(place.name);
    object->setGeometry(S(place.bounds));
    return object;
}

TRadioPanel* TMainForm::AddPanel(QWidget* client, const TOptionLayout& option) {
    TRadioPanel* panel = Place(client, option.panel);
    panel->SetLines({option.Text()});
    // Its description in the popup follows the layout's scale, as the panel does.
    panel->SetMemoHeight(S(TRadioPanel::kDefaultMemoHeight));
    // The panel moves into a popup window later; it keeps the layout's font there, so its
    // self-sized labels still fit.
    panel->setFont(font());
    return panel;
}

TJumperBase* TMainForm::AddJumper(TRadioPanel* panel, const TOptionLayout& option) {
    TJumperBase* jumper = nullptr;
    if (option.threePins.member != nullptr)
        jumper = Place(panel, option.threePins);
    else
        jumper = Place(panel, option.twoPins);
    // It starts on the first choice's place, as its list's first item will say.
    option.Draw(*jumper, 0);
    return jumper;
}

QLabel* TMainForm::AddLabel(QWidget* panel, const TOptionLayout::TPinLabel& pinLabel) {
    const QRect bounds = pinLabel.place.bounds;
    auto* label = new QLabel(pinLabel.caption, panel);
    this->*pinLabel.place.member = label;
    label->setObjectName(pinLabel.place.name);
    label->move(S(bounds.x()), S(bounds.y()));
    label->adjustSize(); // labels size themselves to their text
    if (pinLabel.rightJustified) {
        // A right-justified label keeps its right edge when it sizes itself.
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->move(S(bounds.x() + bounds.width()) - label->width(), S(bounds.y()));
    }
    return label;
}

void TMainForm::FitPanelToList(TRadioPanel* panel, QComboBox* box) {
    const QSize needed = vcl::ComboSizeForItems(box);
    const int wider = needed.width() - box->width();
    const int taller = needed.height() - box->height();
    if (wider <= 0 && taller <= 0)
        return;
    // What lies right of the list (the drawing and its labels) moves over as far as the list
    // grows, and the panel grows with it.
    const int listRight = box->geometry().right();
    for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != box && child->x() > listRight)
            child->move(child->x() + wider, child->y());
    }
    box->resize(needed);
    panel->resize(panel->width() + std::max(wider, 0), panel->height() + std::max(taller, 0));
}

QComboBox* TMainForm::AddComboBox(QWidget* panel, const TOptionLayout& option) {
    auto* box = new QComboBox(panel);
    this->*option.box.member = box;
    box->setObjectName(option.box.name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems({option.Item(0), option.Item(1)});
    box->setCurrentIndex(-1);
    box->lineEdit()->clear();
    box->setGeometry(S(option.box.bounds));
    return box;
}

void TMainForm::FormCreate(QObject*) {
    // The supporter builds its windows at the first idle moment, once the window is up.
    vcl::Application::Instance().SetOnIdle([supporter = QPointer(SetSup)] {
        if (supporter == nullptr) {
            vcl::Application::Instance().SetOnIdle(nullptr);
            return;
        }
        bool done = true;
        supporter->ApplicationIdle(supporter, done);
    });
}

void TMainForm::Exit2Click(QObject*) {
    close();
}

void TMainForm::Howtousethisprogram1Click(QObject*) {
    // Before the first idle moment there is no window to show yet.
    if (THelpForm* help = SetSup->HelpForm())
        help->show();
}

void TMainForm::TechnicalSupport1Click(QObject*) {
    if (TTechForm* support = SetSup->TechForm())
        support->show();
}

void TMainForm::ComBoxChange(QObject*) {
    ChoiceToDrawing(TOptionLayout::Of(TOption::Com));
}

void TMainForm::ClockBoxChange(QObject*) {
    ChoiceToDrawing(TOptionLayout::Of(TOption::Clock));
}

void TMainForm::TermoutBoxChange(QObject*) {
    ChoiceToDrawing(TOptionLayout::Of(TOption::Termout));
}

void TMainForm::TerminateInBoxChange(QObject*) {
    ChoiceToDrawing(TOptionLayout::Of(TOption::TerminateIn));
}

void TMainForm::ComJumperClick(QObject*) {
    DrawingToChoice(TOptionLayout::Of(TOption::Com));
}

void TMainForm::ClockJumperClick(QObject*) {
    DrawingToChoice(TOptionLayout::Of(TOption::Clock));
}

void TMainForm::TermoutJumperClick(QObject*) {
    DrawingToChoice(TOptionLayout::Of(TOption::Termout));
}

void TMainForm::TerminateInJumperClick(QObject*) {
    DrawingToChoice(TOptionLayout::Of(TOption::TerminateIn));
}

void TMainForm::ComPanelEnter(QObject*) {
    SelectDrawnChoice(TOptionLayout::Of(TOption::Com));
}

void TMainForm::ClockPanelEnter(QObject*) {
    SelectDrawnChoice(TOptionLayout::Of(TOption::Clock));
}

void TMainForm::TerminateInPanelEnter(QObject*) {
    SelectDrawnChoice(TOptionLayout::Of(TOption::TerminateIn));
}

void TMainForm::TermoutPanelEnter(QObject*) {
    SelectDrawnChoice(TOptionLayout::Of(TOption::Termout));
}

int TMainForm::DrawnChoice(const TOptionLayout& option) const {
    return std::max(option.ChoiceAt(*option.Jumper(*this)), 0);
}

// Text that names no choice (no item selected) moves nothing.
void TMainForm::ChoiceToDrawing(const TOptionLayout& option) {
    const int index = (this->*option.box.member)->currentIndex();
    if (index >= 0)
        option.Draw(*option.Jumper(*this), index);
}

// The open state belongs to no choice: the click that reaches it goes on to the left pair.
void TMainForm::DrawingToChoice(const TOptionLayout& option) {
    if (option.threePins.member != nullptr) {
        TThreeJumper* jumper = this->*option.threePins.member;
        if (jumper->JumperState() == jsOpen)
            jumper->SetJumperState(jsLeft);
    }
    SelectDrawnChoice(option);
}

// Entering a panel shows the drawing's choice in the list; the drawings start on the first.
void TMainForm::SelectDrawnChoice(const TOptionLayout& option) {
    SetItemIndex(this->*option.box.member, DrawnChoice(option));
}
