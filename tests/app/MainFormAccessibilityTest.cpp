#include "AccessibilitySupport.h"
#include "MainFormFixture.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TMainForm.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TestSupport.h"
#include "Translations.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

struct Choice {
    const char* name;
    const char* box;
    const char* jumper;
    int index;
    const char* description;
};

void PrintTo(const Choice& c, std::ostream* out) {
    *out << c.name;
}

class MainFormAccessibility : public MainFormFixture {};

class ChoiceAccessibility : public MainFormAccessibility,
                            public ::testing::WithParamInterface<Choice> {};

// The user's choice in a list moves the drawing's shunt; a screen reader hears where the
// shunt now is and which choice that is, and hears it when it changes.
TEST_P(ChoiceAccessibility, JumperDescribesShuntWithItsListsChoice) {
    auto* box = Form->findChild<QComboBox*>(GetParam().box);
    auto* jumper = Form->findChild<TJumperBase*>(GetParam().jumper);
    ASSERT_TRUE(box && jumper);
    // Start from the other choice, so that the one under test moves the shunt.
    const int other = 1 - GetParam().index;
    box->setCurrentIndex(other);
    emit box->activated(other);

    testsupport::AnnouncementLog log;
    box->setCurrentIndex(GetParam().index);
    emit box->activated(GetParam().index);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(jumper);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Description), GetParam().description);
    EXPECT_TRUE(log.Has(jumper, QAccessible::DescriptionChanged)) << "the change was not announced";
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceAccessibility,
    ::testing::Values(
        Choice{"Rs485", "ComBox", "ComJumper", 0, "shunt on left pair, RS-485"},
        Choice{"Rs422", "ComBox", "ComJumper", 1, "shunt on right pair, RS-422"},
        Choice{"X1", "ClockBox", "ClockJumper", 0, "shunt on right pair, X1"},
        Choice{"X4", "ClockBox", "ClockJumper", 1, "shunt on left pair, X4"},
        Choice{"InputOn", "TerminateInBox", "TerminateInJumper", 0, "shunt on, Terminate on"},
        Choice{"InputOff", "TerminateInBox", "TerminateInJumper", 1, "shunt off, Terminate off"},
        Choice{"OutputOn", "TermoutBox", "TermoutJumper", 0, "shunt on, Terminate on"},
        Choice{"OutputOff", "TermoutBox", "TermoutJumper", 1, "shunt off, Terminate off"}),
    [](const ::testing::TestParamInfo<Choice>& info) { return info.param.name; });

// Clicking the drawing passes through the open state, which stands for no choice; the handler
// moves on to the left pair, and the description ends on the choice the list shows.
TEST_F(MainFormAccessibility, ClickedDrawingReadsAsTheListsNewChoice) {
    Form->ComJumper->SetJumperState(jsRight);
    QTest::mouseClick(Form->ComJumper, Qt::LeftButton);
    EXPECT_EQ(Form->ComBox->currentText(), "RS-485");
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Form->ComJumper)->text(QAccessible::Description),
        "shunt on left pair, RS-485");
}

// A three-pin drawing with no shunt stands for neither choice, whichever pair the first is on.
TEST_F(MainFormAccessibility, OpenThreePinDrawingNamesNoChoice) {
    for (TThreeJumper* jumper : {Form->ComJumper, Form->ClockJumper}) {
        jumper->SetJumperState(jsOpen);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(jumper)
                      ->text(QAccessible::Description)
                      .toStdString(),
                  "no shunt")
            << jumper->objectName().toStdString();
    }
}

TEST_F(MainFormAccessibility, CirclesListsAndDrawingsAreNamed) {
    const std::vector<std::pair<QObject*, QString>> names = {
        {Form->TermOutHighlight, "Output Termination"},
        {Form->ComHighlight, "Communication Protocol"},
        {Form->TermInHighlight, "Input Termination"},
        {Form->ClockHighlight, "Clock Speed"},
        {Form->ComBox, "Communication Protocol"},
        {Form->ClockBox, "Clock Speed"},
        {Form->TerminateInBox, "Input Termination"},
        {Form->TermoutBox, "Output Termination"},
        {Form->ComJumper, "Communication Protocol jumper"},
        {Form->ClockJumper, "Clock Speed jumper"},
        {Form->TerminateInJumper, "Input Termination jumper"},
        {Form->TermoutJumper, "Output Termination jumper"},
    };
    for (const auto& [object, name] : names) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        ASSERT_NE(face, nullptr) << object->objectName().toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), name) << object->objectName().toStdString();
    }
}

// Qt names an editable list by its text on this platform; ours carry the option's name, and
// the choice is their value.
TEST_F(MainFormAccessibility, ListsAreNamedAfterTheirOptionWithTheChoiceAsValue) {
    const std::vector<std::pair<QComboBox*, QString>> lists = {
        {Form->TermoutBox, "Output Termination"},
        {Form->TerminateInBox, "Input Termination"},
    };
    for (const auto& [box, name] : lists) {
        box->setCurrentIndex(1);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        EXPECT_EQ(face->role(), QAccessible::ComboBox);
        EXPECT_EQ(face->text(QAccessible::Name), name);
        EXPECT_EQ(face->text(QAccessible::Value), "Terminate off");
        ASSERT_EQ(face->childCount(), 2);
        EXPECT_EQ(face->child(0)->role(), QAccessible::List);
        EXPECT_FALSE(face->child(0)->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(face->child(1)->role(), QAccessible::EditableText);
        EXPECT_EQ(face->child(1)->text(QAccessible::Name), name);
        EXPECT_EQ(face->indexOfChild(face->child(1)), 1);
        EXPECT_EQ(face->child(1)->parent()->object(), box);
    }
}

// The control that Tab reaches after a list: the next one in the focus chain that takes the
// focus with Tab, the list's own parts left out.
QWidget* AfterInTabOrder(QWidget* list) {
    for (QWidget* w = list->nextInFocusChain(); w != list; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !list->isAncestorOf(w))
            return w;
    return nullptr;
}

TEST_F(MainFormAccessibility, DrawingFollowsItsListInTheTabOrder) {
    EXPECT_EQ(AfterInTabOrder(Form->ComBox), Form->ComJumper);
    EXPECT_EQ(AfterInTabOrder(Form->ClockBox), Form->ClockJumper);
    EXPECT_EQ(AfterInTabOrder(Form->TerminateInBox), Form->TerminateInJumper);
    EXPECT_EQ(AfterInTabOrder(Form->TermoutBox), Form->TermoutJumper);
}

TEST_F(MainFormAccessibility, PhotographIsAnImageNamedAfterTheCardAndCardListIsUnavailable) {
    QAccessibleInterface* photo = QAccessible::queryAccessibleInterface(Form->BoardImage1);
    EXPECT_EQ(photo->role(), QAccessible::Graphic);
    EXPECT_EQ(photo->text(QAccessible::Name), "Photograph of the NX-SER-1 card");
    // This product lists no cards; the entry says so instead of doing nothing.
    EXPECT_FALSE(Form->Display->isEnabled());
}

// The circles in a language: the texts of the two-pin drawings' choices there.
struct CircleLanguage {
    const char* name;
    const char* language; // empty: English
    const char* on;
    const char* off;
};

void PrintTo(const CircleLanguage& c, std::ostream* out) {
    *out << c.name;
}

class CircleChoices : public MainFormFixture, public ::testing::WithParamInterface<CircleLanguage> {
protected:
    void SetUp() override {
        if (*GetParam().language != '\0') {
            ASSERT_TRUE(FTranslations.Install(GetParam().language));
        }
        MainFormFixture::SetUp();
        Form->show();
    }

    static QString Described(QObject* circle) {
        return QAccessible::queryAccessibleInterface(circle)->text(QAccessible::Description);
    }

    i18n::Translations FTranslations{QStringLiteral("settings")};
};

// A screen reader reviews the four settings from the photograph before any popup has been
// opened, and hears each circle's new choice whatever changed it.
TEST_P(CircleChoices, CirclesTellTheirOptionsChoiceFromTheStartAndEveryChange) {
    const CircleLanguage& language = GetParam();
    EXPECT_EQ(Described(Form->ComHighlight), "RS-485");
    EXPECT_EQ(Described(Form->ClockHighlight), "X1");
    EXPECT_EQ(Described(Form->TermInHighlight), language.on);
    EXPECT_EQ(Described(Form->TermOutHighlight), language.on);
    for (const TBoardHighlight* circle : Form->findChildren<TBoardHighlight*>())
        ASSERT_EQ(circle->Popup(), nullptr) << "a popup was opened before the check";

    testsupport::AnnouncementLog log;
    Form->ComBox->setCurrentIndex(1);
    emit Form->ComBox->activated(1);
    EXPECT_EQ(Described(Form->ComHighlight), "RS-422") << "chosen in the list";
    EXPECT_TRUE(log.Has(Form->ComHighlight, QAccessible::DescriptionChanged));

    log.Clear();
    QTest::mouseClick(Form->TermoutJumper, Qt::LeftButton);
    EXPECT_EQ(Described(Form->TermOutHighlight), language.off) << "a click on the drawing";
    EXPECT_TRUE(log.Has(Form->TermOutHighlight, QAccessible::DescriptionChanged));

    log.Clear();
    QTest::keyClick(Form->TerminateInJumper, Qt::Key_Space);
    EXPECT_EQ(Described(Form->TermInHighlight), language.off) << "Space on the drawing";
    EXPECT_TRUE(log.Has(Form->TermInHighlight, QAccessible::DescriptionChanged));

    log.Clear();
    Form->ClockBox->lineEdit()->selectAll();
    QTest::keyClicks(Form->ClockBox->lineEdit(), "X4");
    EXPECT_EQ(Described(Form->ClockHighlight), "X4") << "typed in the list";
    EXPECT_TRUE(log.Has(Form->ClockHighlight, QAccessible::DescriptionChanged));
    EXPECT_FALSE(log.Has(Form->ComHighlight, QAccessible::DescriptionChanged))
        << "a circle whose choice stayed was announced";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CircleChoices,
    ::testing::Values(CircleLanguage{"English", "", "Terminate on", "Terminate off"},
                      CircleLanguage{"German", "de", "Terminierung ein", "Terminierung aus"}),
    [](const ::testing::TestParamInfo<CircleLanguage>& info) { return info.param.name; });

} // namespace
