/*
 * Builds a fresh main window for each test, with a board, four circles and three panels, and hands
 * the tests helpers for the pointer, the menu and the popups. SetUp creates everything hidden; a
 * test calls ShowForm before it moves the pointer, since MoveTo needs an exposed window. The
 * widgets belong to Form through Qt parents, so the raw pointers are valid until TearDown deletes
 * the top-level widgets. The pointer is parked before and after, so its position does not carry
 * over between tests.
 */
#pragma once

#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TestSupport.h"

#include <QAction>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Circle kinds by their names.
inline void PrintTo(THighlightType kind, std::ostream* out) {
    // valueToKey returns null for a value outside the enum, and streaming a null string must be
    // avoided.
    const char* name = QMetaEnum::fromType<THighlightType>().valueToKey(kind);
    *out << (name != nullptr ? name : "?");
}

// A small main window on the offscreen screen (800 x 800): a grey board image with circles,
// their option panels and a menu bar "&File", "&Help". The popups open right of the window,
// where nothing else lies, so the pointer can be moved into them.
//
//   Alpha, Beta       circles of their own, panels placed at (420, 20) and (420, 300)
//   Linked1, Linked2  linked circles sharing one panel placed at (420, 560)
class BoardFixture : public ::testing::Test {
protected:
    // Inside the 800 x 800 screen but well outside the 400 x 300 window, so no widget of the form
    // lies under the pointer.
    static constexpr QPoint kNeutral{790, 790};

    void SetUp() override {
        // A leftover window could cover the form or take its pointer events, so the test stops
        // here instead of failing later in a confusing way.
        ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
        Park();
        Form = new QMainWindow;
        Form->setObjectName("Form");
        Form->move(0, 0);
        Form->resize(400, 300);
        Client = new QWidget(Form);
        Form->setCentralWidget(Client);
        Form->menuBar()->addMenu("&File")->setObjectName("File1");
        Form->menuBar()->addMenu("&Help")->setObjectName("Help1");

        Board = new TBoardImage(Client);
        Board->setObjectName("Board");
        // With centring and auto sizing off, the board stays at the geometry below and the circles
        // keep known places.
        Board->SetCenterOnForm(false);
        Board->SetAutoSize(false);
        Board->SetStretch(true);
        Board->setGeometry(20, 20, 300, 200);
        // The picture has the board's own size, so stretching leaves it at 1:1 and the ground
        // under the circles is an even grey.
        QImage grey(300, 200, QImage::Format_RGB32);
        grey.fill(qRgb(98, 98, 98));
        Board->Picture()->SetImage(grey);
        Board->SetMenu(Form->menuBar());

        Alpha = AddCircle("Alpha", "&Alpha", {40, 40, 40, 30});
        Beta = AddCircle("Beta", "&Beta", {120, 40, 40, 30});
        Linked1 = AddCircle("Linked1", "&Linked", {40, 120, 40, 30});
        Linked2 = AddCircle("Linked2", "&Linked", {120, 120, 40, 30});
        // The client is no wider than the 400 pixel window, so panels starting at x = 420 lie
        // beyond its visible part.
        AlphaPanel = AddPanel("AlphaPanel", {420, 20, 200, 60}, "Alpha text");
        BetaPanel = AddPanel("BetaPanel", {420, 300, 200, 60}, "Beta text");
        LinkedPanel = AddPanel("LinkedPanel", {420, 560, 200, 60}, "Linked text");
        Alpha->SetRadioPanel(AlphaPanel);
        Beta->SetRadioPanel(BetaPanel);
        // Both circles get the same panel object, and they also share the title "&Linked".
        Linked1->SetRadioPanel(LinkedPanel);
        Linked2->SetRadioPanel(LinkedPanel);
    }

    void TearDown() override {
        testsupport::DeleteAllTopLevelWidgets();
        Park();
    }

    // Without a parent the circle goes onto Board, which then owns it. A circle added this way
    // before ShowForm is waited for there too if it lies anywhere below Board.
    TBoardHighlight* AddCircle(const char* name, const QString& title, QRect bounds,
                               QWidget* parent = nullptr) {
        auto* circle = new TBoardHighlight(parent != nullptr ? parent : Board);
        circle->setObjectName(name);
        circle->setGeometry(bounds);
        circle->SetTitle(title);
        return circle;
    }

    TRadioPanel* AddPanel(const char* name, QRect bounds, const QString& text) {
        auto* panel = new TRadioPanel(Client);
        panel->setObjectName(name);
        panel->setGeometry(bounds);
        panel->SetLines({text});
        return panel;
    }

    // Shows the window and waits for every circle's first paint.
    void ShowForm() {
        Form->show();
        ASSERT_TRUE(testsupport::WaitUntil([this] {
            // The search is repeated on each check and covers nested children as well.
            const auto circles = Board->findChildren<TBoardHighlight*>();
            return std::all_of(circles.begin(), circles.end(),
                               [](const TBoardHighlight* c) { return c->ImagesBuilt(); });
        })) << "the circles did not paint";
    }

    static void Park() {
        // Processing events delivers any leave events caused by the jump before the caller goes
        // on.
        QCursor::setPos(kNeutral);
        QApplication::processEvents();
    }

    // The pointer moves there for real: enter and leave events follow.
    static void MoveTo(QWidget* widget, QPoint pos = QPoint()) {
        // The window handle is null until the native window has been created, so it is tested
        // before isExposed.
        ASSERT_TRUE(testsupport::WaitUntil([widget] {
            return widget->window()->windowHandle() != nullptr &&
                   widget->window()->windowHandle()->isExposed();
        })) << "window of "
            << widget->objectName().toStdString() << " is not exposed";
        // A null point stands for the centre, and QPoint(0, 0) is null too, so the top left corner
        // cannot be asked for.
        QTest::mouseMove(widget, pos.isNull() ? widget->rect().center() : pos);
    }

    // Titles are compared exactly, ampersand included. SetUp adds no "&Settings" menu itself, so
    // the result is null as long as the menu bar has none or the title is not in it.
    QAction* Entry(const QString& title) const {
        for (QAction* top : Form->menuBar()->actions())
            if (top->text() == "&Settings" && top->menu() != nullptr)
                for (QAction* entry : top->menu()->actions())
                    if (entry->text() == title)
                        return entry;
        return nullptr;
    }

    // Gives null both when the circle has no popup and when the popup has no button of that name,
    // so check the result before clicking.
    static QPushButton* Button(TBoardHighlight* circle, const char* name) {
        return circle->Popup() != nullptr ? circle->Popup()->findChild<QPushButton*>(name)
                                          : nullptr;
    }

    // The pointers below own nothing, and they dangle once TearDown has deleted the windows.
    QMainWindow* Form = nullptr;
    QWidget* Client = nullptr;
    TBoardImage* Board = nullptr;
    TBoardHighlight* Alpha = nullptr;
    TBoardHighlight* Beta = nullptr;
    TBoardHighlight* Linked1 = nullptr;
    TBoardHighlight* Linked2 = nullptr;
    TRadioPanel* AlphaPanel = nullptr;
    TRadioPanel* BetaPanel = nullptr;
    TRadioPanel* LinkedPanel = nullptr;
};
