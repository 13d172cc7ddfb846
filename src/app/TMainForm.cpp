#include "app/TMainForm.h"

#include "app/TJumperSheetOutput.h"

#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/THelpForm.h"
#include "SetupCtrls/TRadioPanel.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/TTechForm.h"
#include "SetupCtrls/TThreeJumper.h"
#include "SetupCtrls/TTwoJumper.h"
#include "platform/Application.h"
#include "platform/FormScaling.h"
#include "platform/ResourceBytes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <cmath>
#include <functional>

namespace {

const char* const kCardPhotoResource = ":/card.jpg";
// The same photograph at twice the size, for screens of double density.
const char* const kCardPhotoDetailResource = ":/card@2x.jpg";
const char* const kIconResource = ":/icon32.png";

// The layout was drawn for 96 pixels per inch and a 13-pixel text height.
constexpr int kDesignDpi = 96;
constexpr int kDesignTextHeight = 13;
constexpr int kDesignFontPixels = 11; // "MS Sans Serif" at 8 points

const QString kTextA = QStringLiteral(
    "This NX-SER board allows you to select whether the card will use the RS-485 or RS-422 "
    "protocol. RS-422 is limited to a two node connection.  RS-485 allows multiple nodes, and "
    "is a two-wire connection, making it very flexible.");
const QString kTextB = QStringLiteral(
    "A crystal oscillator is located on the card. This oscillator permits selection of common "
    "baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be achieved by "
    "moving this jumper from the X1 position to the X4 position.");
const QString kTextC = QStringLiteral("Set this jumper to select input port termination.");
const QString kTextD = QStringLiteral("Set this jumper to select output port termination.");

} // namespace

TMainForm::TMainForm(QWidget* parent) : TMainForm(StartCardPhotoDecode(), parent) {}

TMainForm::TMainForm(platform::PendingJpeg cardPhoto, QWidget* parent) : QMainWindow(parent) {
    setObjectName("MainForm");
    setWindowTitle("Setup");
    setWindowIcon(QIcon(kIconResource));

    // The window's font, scaled to the display's resolution; the layout follows its text
    // height. The controls inherit the font as it is, so it is not scaled a second time.
    QFont designFont("MS Sans Serif");
    designFont.setPixelSize(kDesignFontPixels);
    const double dpi = QGuiApplication::primaryScreen() != nullptr
                           ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                           : kDesignDpi;
    const platform::FormScaling scaling(designFont, kDesignTextHeight, dpi);
    FLayoutScale = scaling.Factor();
    setFont(scaling.Font());

    CreateLayout(cardPhoto);
    FormCreate(this);
}

TMainForm::~TMainForm() {
    // The central area goes first, while the form is whole: closing the circles' popups can
    // still fire a binding (a list reports its choice when the focus leaves it).
    delete centralWidget();
}

int TMainForm::S(int designPixels) const {
    return static_cast<int>(std::lround(designPixels * FLayoutScale));
}

platform::PendingJpeg TMainForm::StartCardPhotoDecode() {
    return platform::PendingJpeg(platform::ResourceBytes(kCardPhotoResource));
}

void TMainForm::CreateLayout(platform::PendingJpeg& cardPhoto) {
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
    CreateComPanel(client);
    CreateClockPanel(client);
    CreateTerminateInPanel(client);
    CreateTermoutPanel(client);
    CreateMainMenu();
    CreateSetupSupporter();
    ResolveReferences();
}

void TMainForm::CreateBoardImage(QWidget* client, platform::PendingJpeg& cardPhoto) {
    BoardImage1 = new TBoardImage(client);
    BoardImage1->setObjectName("BoardImage1");
    BoardImage1->setGeometry(S(166), S(66), S(600), S(542));
    BoardImage1->setAccessibleName("Photograph of the NX-SER-1 card");
    BoardImage1->SetAutoSize(false);
    BoardImage1->SetStretch(true);
    BoardImage1->Picture()->SetImage(cardPhoto.Take());
    // The finer photograph stays in the program's image until a screen asks for it.
    BoardImage1->Picture()->SetDetailJpeg(platform::ResourceBytes(kCardPhotoDetailResource));
    TermOutHighlight = AddHighlight("TermOutHighlight", {125, 224, 32, 20}, "&Output Termination");
    ComHighlight = AddHighlight("ComHighlight", {159, 224, 42, 20}, "Communication &Protocol");
    TermInHighlight = AddHighlight("TermInHighlight", {202, 224, 28, 20}, "&Input Termination");
    ClockHighlight = AddHighlight("ClockHighlight", {232, 224, 38, 20}, "&Clock Speed");
}

TBoardHighlight* TMainForm::AddHighlight(const char* name, QRect bounds, const QString& title) {
    auto* highlight = new TBoardHighlight(BoardImage1);
    highlight->setObjectName(name);
    highlight->setGeometry(S(bounds.x()), S(bounds.y()), S(bounds.width()), S(bounds.height()));
    highlight->SetTitle(title);
    return highlight;
}

namespace {

// Selects an item from code, which fires no change event.
void SetItemIndex(QComboBox* box, int index) {
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

// After typing, the selected item is the one whose text matches, or none.
void SelectTypedItem(QComboBox* box, const QString& text) {
    const int index = box->findText(text, Qt::MatchFixedString);
    if (index == box->currentIndex())
        return;
    QLineEdit* field = box->lineEdit();
    const int cursor = field->cursorPosition();
    SetItemIndex(box, index);
    // Moving the index rewrites the text field; the user's own text stays.
    if (field->text() != text) {
        field->setText(text);
        field->setCursorPosition(cursor);
    }
}

// Shows a choice in the list, its text included, from code.
void ShowChoice(QComboBox* box, int index) {
    SetItemIndex(box, index);
    if (box->lineEdit()->text() != box->itemText(index))
        box->lineEdit()->setText(box->itemText(index));
}

// What a termination jumper's shunt stands for: the choice its list shows for it.
QString DescribeTermination(QObject* sender) {
    return static_cast<TTwoJumper*>(sender)->Closed() ? QStringLiteral("Terminate on")
                                                      : QStringLiteral("Terminate off");
}

} // namespace

TNotifyEvent TMainForm::Bound(THandler handler) {
    return [form = this, context = QPointer<QObject>(&FBindingContext), handler](QObject* sender) {
        if (context != nullptr)
            (form->*handler)(sender);
    };
}

void TMainForm::BindOnChange(QComboBox* box, THandler handler, TChoice drawn) {
    connect(box, &QComboBox::activated, &FBindingContext,
            [this, box, handler](int) { (this->*handler)(box); });
    connect(box->lineEdit(), &QLineEdit::textEdited, &FBindingContext,
            [this, box, handler](const QString& text) {
                SelectTypedItem(box, text);
                (this->*handler)(box);
            });
    // Text that names no choice would leave the list saying something the drawing does not.
    connect(box->lineEdit(), &QLineEdit::editingFinished, &FBindingContext,
            [this, box, drawn] { ShowChoice(box, (this->*drawn)()); });
}

void TMainForm::NameList(QComboBox* box, const QString& option) {
    box->setAccessibleName(option);
    box->lineEdit()->setAccessibleName(option);
    box->view()->setAccessibleName(option + " choices");
}

void TMainForm::CreateComPanel(QWidget* client) {
    ComPanel = AddPanel(client, "ComPanel", {237, 102, 204, 68}, kTextA);
    ComPanel->SetOnEnter(Bound(&TMainForm::ComPanelEnter));
    ComJumper = new TThreeJumper(ComPanel);
    ComJumper->setObjectName("ComJumper");
    ComJumper->setGeometry(S(139), S(31), S(43), S(18));
    ComJumper->SetJumperState(jsLeft);
    ComJumper->SetOnClick(Bound(&TMainForm::ComJumperClick));
    ComJumper->setAccessibleName("Communication Protocol jumper");
    ComJumper->SetOnDescribe([](QObject* sender) {
        const TJumperState state = static_cast<TThreeJumper*>(sender)->JumperState();
        return state == jsLeft    ? QString("RS-485")
               : state == jsRight ? QString("RS-422")
                                  : QString();
    });
    Label13 = AddLabel(ComPanel, "Label13", {130, 14, 18, 13}, "485");
    Label14 = AddLabel(ComPanel, "Label14", {171, 14, 18, 13}, "422", true);
    ComBox = AddComboBox(ComPanel, "ComBox", {15, 20, 96, 21}, {"RS-485", "RS-422"});
    NameList(ComBox, "Communication Protocol");
    BindOnChange(ComBox, &TMainForm::ComBoxChange, &TMainForm::ComChoice);
    // The drawing follows its list in the Tab order.
    setTabOrder(ComBox, ComJumper);
}

void TMainForm::CreateClockPanel(QWidget* client) {
    ClockPanel = AddPanel(client, "ClockPanel", {677, 102, 204, 68}, kTextB);
    ClockPanel->SetOnEnter(Bound(&TMainForm::ClockPanelEnter));
    ClockJumper = new TThreeJumper(ClockPanel);
    ClockJumper->setObjectName("ClockJumper");
    ClockJumper->setGeometry(S(139), S(31), S(43), S(18));
    ClockJumper->SetJumperState(jsRight);
    ClockJumper->SetOnClick(Bound(&TMainForm::ClockJumperClick));
    ClockJumper->setAccessibleName("Clock Speed jumper");
    ClockJumper->SetOnDescribe([](QObject* sender) {
        const TJumperState state = static_cast<TThreeJumper*>(sender)->JumperState();
        return state == jsRight ? QString("X1") : state == jsLeft ? QString("X4") : QString();
    });
    Label1 = AddLabel(ClockPanel, "Label1", {138, 14, 13, 13}, "X4");
    Label2 = AddLabel(ClockPanel, "Label2", {168, 14, 13, 13}, "X1");
    ClockBox = AddComboBox(ClockPanel, "ClockBox", {15, 20, 96, 21}, {"X1", "X4"});
    NameList(ClockBox, "Clock Speed");
    BindOnChange(ClockBox, &TMainForm::ClockBoxChange, &TMainForm::ClockChoice);
    // The drawing follows its list in the Tab order.
    setTabOrder(ClockBox, ClockJumper);
}

void TMainForm::CreateTerminateInPanel(QWidget* client) {
    TerminateInPanel = AddPanel(client, "TerminateInPanel", {442, 102, 227, 66}, kTextC);
    TerminateInPanel->SetOnEnter(Bound(&TMainForm::TerminateInPanelEnter));
    TerminateInJumper = new TTwoJumper(TerminateInPanel);
    TerminateInJumper->setObjectName("TerminateInJumper");
    TerminateInJumper->setGeometry(S(168), S(30), S(34), S(18));
    TerminateInJumper->SetClosed(true);
    TerminateInJumper->SetOnClick(Bound(&TMainForm::TerminateInJumperClick));
    TerminateInJumper->setAccessibleName("Input Termination jumper");
    TerminateInJumper->SetOnDescribe(DescribeTermination);
    Label22 = AddLabel(TerminateInPanel, "Label22", {164, 14, 42, 13}, "TERMIN");
    TerminateInBox = AddComboBox(TerminateInPanel, "TerminateInBox", {18, 20, 131, 21},
                                 {"Terminate on", "Terminate off"});
    NameList(TerminateInBox, "Input Termination");
    BindOnChange(TerminateInBox, &TMainForm::TerminateInBoxChange, &TMainForm::TerminateInChoice);
    // The drawing follows its list in the Tab order.
    setTabOrder(TerminateInBox, TerminateInJumper);
}

void TMainForm::CreateTermoutPanel(QWidget* client) {
    TermoutPanel = AddPanel(client, "TermoutPanel", {9, 104, 225, 65}, kTextD);
    TermoutPanel->SetOnEnter(Bound(&TMainForm::TermoutPanelEnter));
    TermoutJumper = new TTwoJumper(TermoutPanel);
    TermoutJumper->setObjectName("TermoutJumper");
    TermoutJumper->setGeometry(S(169), S(30), S(34), S(18));
    TermoutJumper->SetClosed(true);
    TermoutJumper->SetOnClick(Bound(&TMainForm::TermoutJumperClick));
    TermoutJumper->setAccessibleName("Output Termination jumper");
    TermoutJumper->SetOnDescribe(DescribeTermination);
    Label21 = AddLabel(TermoutPanel, "Label21", {159, 14, 54, 13}, "TERMOUT");
    TermoutBox = AddComboBox(TermoutPanel, "TermoutBox", {17, 20, 131, 21},
                             {"Terminate on", "Terminate off"});
    NameList(TermoutBox, "Output Termination");
    BindOnChange(TermoutBox, &TMainForm::TermoutBoxChange, &TMainForm::TermoutChoice);
    // The drawing follows its list in the Tab order.
    setTabOrder(TermoutBox, TermoutJumper);
}

void TMainForm::CreateMainMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    File1 = MainMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Display = File1->addAction("&Display NX-SER-1 Cards Installed");
    Display->setObjectName("Display");
    // This product lists no cards: the entry stays in its place, unavailable.
    Display->setEnabled(false);
    CreateSheetEntries();
    File1->addSeparator();
    Exit2 = File1->addAction("&Exit");
    Exit2->setObjectName("Exit2");
    connect(Exit2, &QAction::triggered, this, [this] { Exit2Click(Exit2); });

    Help1 = MainMenu1->addMenu("&Help");
    Help1->setObjectName("Help1");
    Howtousethisprogram1 = Help1->addAction("H&ow to use this program");
    Howtousethisprogram1->setObjectName("Howtousethisprogram1");
    connect(Howtousethisprogram1, &QAction::triggered, this,
            [this] { Howtousethisprogram1Click(Howtousethisprogram1); });
    TechnicalSupport1 = Help1->addAction("&Technical Support");
    TechnicalSupport1->setObjectName("TechnicalSupport1");
    connect(TechnicalSupport1, &QAction::triggered, this,
            [this] { TechnicalSupport1Click(TechnicalSupport1); });
}

void TMainForm::CreateSheetEntries() {
    SheetOutput = new TJumperSheetOutput(
        this, [this] { return TJumperSheet::FromBoard(*BoardImage1, SetSup->ProgramTitle()); });
    PrintSheet1 = File1->addAction("&Print Jumper Sheet...");
    PrintSheet1->setObjectName("PrintSheet1");
    PrintSheet1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(PrintSheet1, &QAction::triggered, SheetOutput, [this] { SheetOutput->Print(); });
    SaveSheet1 = File1->addAction("&Save Jumper Sheet as PDF...");
    SaveSheet1->setObjectName("SaveSheet1");
    SaveSheet1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(SaveSheet1, &QAction::triggered, SheetOutput, [this] { SheetOutput->SaveAsPdf(); });
}

void TMainForm::CreateSetupSupporter() {
    SetSup = new TSetupSupporter(this);
    SetSup->setObjectName("SetSup");
    SetSup->SetCompanyName("KIRVO");
    SetSup->SetCardNameA("NX-SER-1");
    SetSup->SetCardNameB("NX-SER-2");
    SetSup->SetCallHow("between 8 am and 5 pm Pacific Time at (555) 010-4477");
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

TRadioPanel* TMainForm::AddPanel(QWidget* client, const char* name, QRect bounds,
                                 const QString& text) {
    auto* panel = new TRadioPanel(client);
    panel->setObjectName(name);
    panel->setGeometry(S(bounds.x()), S(bounds.y()), S(bounds.width()), S(bounds.height()));
    panel->SetLines({text});
    // The panel moves into a popup window later; it keeps the layout's font there, so its
    // self-sized labels still fit.
    panel->setFont(font());
    return panel;
}

QLabel* TMainForm::AddLabel(QWidget* panel, const char* name, QRect bounds, const QString& caption,
                            bool rightJustified) {
    auto* label = new QLabel(caption, panel);
    label->setObjectName(name);
    label->move(S(bounds.x()), S(bounds.y()));
    label->adjustSize(); // labels size themselves to their text
    if (rightJustified) {
        // A right-justified label keeps its right edge when it sizes itself.
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->move(S(bounds.x() + bounds.width()) - label->width(), S(bounds.y()));
    }
    return label;
}

QComboBox* TMainForm::AddComboBox(QWidget* panel, const char* name, QRect bounds,
                                  const QStringList& items) {
    auto* box = new QComboBox(panel);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->lineEdit()->clear();
    box->setGeometry(S(bounds.x()), S(bounds.y()), S(bounds.width()), S(bounds.height()));
    return box;
}

void TMainForm::FormCreate(QObject*) {
    // The supporter builds its windows at the first idle moment, once the window is up.
    platform::Application::Instance().SetOnIdle([supporter = QPointer(SetSup)] {
        if (supporter == nullptr) {
            platform::Application::Instance().SetOnIdle(nullptr);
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
    ComJumper->SetJumperState(ComBox->currentIndex() == 0 ? jsLeft : jsRight);
}

void TMainForm::ClockBoxChange(QObject*) {
    ClockJumper->SetJumperState(ClockBox->currentIndex() == 0 ? jsRight : jsLeft);
}

void TMainForm::TermoutBoxChange(QObject*) {
    TermoutJumper->SetClosed(TermoutBox->currentIndex() == 0);
}

void TMainForm::TerminateInBoxChange(QObject*) {
    TerminateInJumper->SetClosed(TerminateInBox->currentIndex() == 0);
}

// The open state belongs to no choice: the click that reaches it goes on to the left pair.
void TMainForm::ComJumperClick(QObject*) {
    if (ComJumper->JumperState() == jsOpen)
        ComJumper->SetJumperState(jsLeft);
    SetItemIndex(ComBox, ComChoice());
}

void TMainForm::ClockJumperClick(QObject*) {
    if (ClockJumper->JumperState() == jsOpen)
        ClockJumper->SetJumperState(jsLeft);
    SetItemIndex(ClockBox, ClockChoice());
}

void TMainForm::TermoutJumperClick(QObject*) {
    SetItemIndex(TermoutBox, TermoutChoice());
}

void TMainForm::TerminateInJumperClick(QObject*) {
    SetItemIndex(TerminateInBox, TerminateInChoice());
}

// Entering a panel shows the drawing's choice in the list; the drawings start on the first.
void TMainForm::ComPanelEnter(QObject*) {
    SetItemIndex(ComBox, ComChoice());
}

void TMainForm::ClockPanelEnter(QObject*) {
    SetItemIndex(ClockBox, ClockChoice());
}

void TMainForm::TerminateInPanelEnter(QObject*) {
    SetItemIndex(TerminateInBox, TerminateInChoice());
}

void TMainForm::TermoutPanelEnter(QObject*) {
    SetItemIndex(TermoutBox, TermoutChoice());
}

int TMainForm::ComChoice() const {
    return ComJumper->JumperState() == jsRight ? 1 : 0;
}

int TMainForm::ClockChoice() const {
    return ClockJumper->JumperState() == jsLeft ? 1 : 0;
}

int TMainForm::TerminateInChoice() const {
    return TerminateInJumper->Closed() ? 0 : 1;
}

int TMainForm::TermoutChoice() const {
    return TermoutJumper->Closed() ? 0 : 1;
}
