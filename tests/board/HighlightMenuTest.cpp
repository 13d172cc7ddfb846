/*
 * Checks how the circles' first paints build the menu bar and how the entries then open, pin and
 * close the popups. A paint only queues the menu work, so a test has to deliver the queued events
 * before it reads the bar. The bar and each menu are read back as one string, which compares
 * captions, object names and their order at once. The later tests show the window, which paints
 * the circles, and then drive the entries and the Next and Previous buttons.
 */
#include "BoardFixture.h"

namespace {

class HighlightMenuTest : public BoardFixture {
protected:
    // A circle's first paint, without showing the window, so the test sets the order; the
    // menu work that the paint queues follows it.
    static void FirstPaint(TBoardHighlight* circle) {
        // grab() renders the hidden circle and so runs its paint. Sending the MetaCall events of
        // this circle alone leaves the work queued by other circles waiting.
        circle->grab();
        QCoreApplication::sendPostedEvents(circle, QEvent::MetaCall);
        ASSERT_TRUE(circle->ImagesBuilt());
    }

    QString Bar() const {
        QStringList captions;
        for (const QAction* item : Form->menuBar()->actions())
            captions << item->text();
        return captions.join(' ');
    }

    QMenu* TopMenu(const QString& caption) const {
        for (QAction* item : Form->menuBar()->actions())
            if (item->text() == caption)
                return item->menu();
        return nullptr;
    }

    // A menu that is missing and a menu without entries both give an empty string, so a test that
    // needs the difference also looks at Bar().
    QString EntryNames(const QString& caption) const {
        QStringList names;
        if (QMenu* menu = TopMenu(caption))
            for (const QAction* entry : menu->actions())
                names << entry->text() + "=" + entry->objectName();
        return names.join(' ');
    }
};

TEST_F(HighlightMenuTest, KindMenusStandInOrderBeforeHelp) {
    TBoardHighlight* options = AddCircle("Opt", "&Extra", {200, 40, 20, 20});
    options->SetHighlightType(htOptions);
    TBoardHighlight* calibration = AddCircle("Cal", "&Zero", {230, 40, 20, 20});
    calibration->SetHighlightType(htCalibration);

    // The kinds paint in the order Options, Settings, Calibration, yet the bar ends as Settings,
    // Calibration, Options: a menu takes its fixed place among those already there, not the next
    // free one.
    FirstPaint(options);
    EXPECT_EQ(Bar(), "&File &Options &Help");
    FirstPaint(Alpha);
    EXPECT_EQ(Bar(), "&File &Settings &Options &Help");
    FirstPaint(calibration);
    EXPECT_EQ(Bar(), "&File &Settings &Calibration &Options &Help");
    EXPECT_EQ(TopMenu("&Settings")->objectName(), "Settings1");
    EXPECT_EQ(TopMenu("&Options")->objectName(), "Options1");
    EXPECT_EQ(TopMenu("&Calibration")->objectName(), "Calibration1");
    EXPECT_EQ(TopMenu("&Settings")->parent(), Form) << "the main window owns it";
    EXPECT_EQ(EntryNames("&Options"), "&Extra=Extra1");
}

TEST_F(HighlightMenuTest, ThePaintOnlyPaintsAndTheEntryFollowsRightAfter) {
    Alpha->grab();
    EXPECT_FALSE(Alpha->RestImage().isNull()) << "the first paint shows the tinted images";
    EXPECT_EQ(Bar(), "&File &Help") << "the paint itself changed the menu";
    EXPECT_FALSE(Alpha->ImagesBuilt());
    Beta->grab();
    Alpha->grab(); // a second paint queues nothing more
    // Events go out in the order in which they were posted, so Alpha's entry comes before Beta's.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Alpha->ImagesBuilt());
    EXPECT_EQ(EntryNames("&Settings"), "&Alpha=Alpha1 &Beta=Beta1") << "not in paint order";

    // A circle that goes before its queued work drops it.
    TBoardHighlight* gone = AddCircle("Gone", "&Gone", {200, 40, 20, 20});
    // Deleting a QObject also removes the events posted to it, so the call queued by this paint is
    // never delivered.
    gone->grab();
    delete gone;
    QCoreApplication::processEvents();
    EXPECT_EQ(EntryNames("&Settings"), "&Alpha=Alpha1 &Beta=Beta1");
}

TEST_F(HighlightMenuTest, WithoutHelpTheMenuGoesToTheEnd) {
    // The other menus are placed before Help; with its action off the bar there is nothing to
    // insert before.
    Form->menuBar()->removeAction(TopMenu("&Help")->menuAction());
    FirstPaint(Alpha);
    EXPECT_EQ(Bar(), "&File &Settings");
}

TEST_F(HighlightMenuTest, EntriesFollowFirstPaintsAndLinkedCirclesShareOne) {
    FirstPaint(Beta);
    // Linked2 paints before Linked1, so the one entry is made for Linked2, and Linked1's later
    // paint adds no second.
    FirstPaint(Linked2);
    FirstPaint(Alpha);
    FirstPaint(Linked1);
    // The circles Linked1 and Linked2 already carry the first two names of that stem.
    EXPECT_EQ(EntryNames("&Settings"), "&Beta=Beta1 &Linked=Linked3 &Alpha=Alpha1");
    EXPECT_EQ(Linked1->MainMenu(), Form->menuBar());

    // The shared entry runs the handler of the circle that painted first: it owns the popup.
    Entry("&Linked")->trigger();
    EXPECT_NE(Linked2->Popup(), nullptr);
    EXPECT_EQ(Linked1->Popup(), nullptr);
    EXPECT_TRUE(Linked2->Pinned());
}

TEST_F(HighlightMenuTest, EmptyTitleCreatesTheKindMenuButNoEntry) {
    TBoardHighlight* untitled = AddCircle("Untitled", "", {200, 40, 20, 20});
    FirstPaint(untitled);
    EXPECT_EQ(Bar(), "&File &Settings &Help");
    EXPECT_EQ(EntryNames("&Settings"), "");
    FirstPaint(Alpha);
    EXPECT_EQ(EntryNames("&Settings"), "&Alpha=Alpha1");
}

struct NameCase {
    const char* name;
    QStringList existing;
    const char* expected;
};

// GoogleTest prints a parameter through this; without it a failure would show the struct as raw
// bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class HighlightEntryNameTest : public HighlightMenuTest,
                               public ::testing::WithParamInterface<NameCase> {};

TEST_P(HighlightEntryNameTest, TakesTheSmallestFreeNumber) {
    for (const QString& name : GetParam().existing) {
        auto* object = new QObject(Client); // anywhere under the main window
        object->setObjectName(name);
    }
    TBoardHighlight* circle = AddCircle("Out", "&Output Termination", {200, 40, 20, 20});
    FirstPaint(circle);
    // The name is the title without its ampersand and space, plus the smallest number not in use.
    // With OUTPUTTERMINATION1 and OutputTermination3 present, 1 is taken although its case differs
    // and 2 is free, so the entry becomes OutputTermination2.
    EXPECT_EQ(EntryNames("&Settings"), QString("&Output Termination=") + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Collisions, HighlightEntryNameTest,
    ::testing::Values(
        NameCase{"Free", {}, "OutputTermination1"},
        NameCase{"Taken", {"OutputTermination1"}, "OutputTermination2"},
        NameCase{"TakenInOtherCase", {"outputtermination1"}, "OutputTermination2"},
        NameCase{"GapIsFilled", {"OUTPUTTERMINATION1", "OutputTermination3"}, "OutputTermination2"},
        NameCase{"OtherStemsDoNotCount", {"OutputTermination", "Output1"}, "OutputTermination1"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(HighlightMenuTest, SingleEntryNextReopensItsOwnPopupPinned) {
    // With the other circles gone before their first paint, Alpha's is the only entry, so Next and
    // Previous both wrap round to it.
    delete Linked1;
    delete Linked2;
    delete Beta;
    ShowForm();
    Entry("&Alpha")->trigger();
    TPopupForm* popup = Alpha->Popup();
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(Button(Alpha, "NextButton"), Qt::LeftButton);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(Alpha->Pinned());
    EXPECT_TRUE(Entry("&Alpha")->isChecked());
    QTest::mouseClick(Button(Alpha, "PreviousButton"), Qt::LeftButton);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(Entry("&Alpha")->isChecked());
}

TEST_F(HighlightMenuTest, NextToAPinnedPopupFocusesIt) {
    ShowForm();
    // Both popups end up pinned, with Alpha's active. Next must leave Beta's open, although
    // triggering the entry of a pinned popup closes it.
    Entry("&Beta")->trigger();
    Entry("&Alpha")->trigger();
    TPopupForm* target = Beta->Popup();
    ASSERT_TRUE(testsupport::WaitUntil([this] { return Alpha->Popup()->isActiveWindow(); }));
    QTest::mouseClick(Button(Alpha, "NextButton"), Qt::LeftButton);
    EXPECT_FALSE(Alpha->Popup()->isVisible());
    EXPECT_TRUE(target->isVisible());
    EXPECT_TRUE(Beta->Pinned());
    EXPECT_TRUE(testsupport::WaitUntil([target] { return target->isActiveWindow(); }))
        << "the target popup was not given the focus";
}

TEST_F(HighlightMenuTest, WithoutMainMenuNavigationDoesNothing) {
    // The menu has to go before ShowForm(), since the first paint is what leads to the menus being
    // added.
    Board->SetMenu(nullptr);
    ShowForm();
    EXPECT_EQ(Bar(), "&File &Help");
    Alpha->CMMouseEnter(0);
    QTest::mouseClick(Alpha, Qt::LeftButton);
    ASSERT_TRUE(Alpha->Pinned());
    QTest::mouseClick(Button(Alpha, "NextButton"), Qt::LeftButton);
    QTest::mouseClick(Button(Alpha, "PreviousButton"), Qt::LeftButton);
    EXPECT_TRUE(Alpha->Popup()->isVisible());
    EXPECT_FALSE(Beta->Lit());
}

TEST_F(HighlightMenuTest, ChoosingAnEntryKeepsItsCheckMarkUnderTheCirclesControl) {
    ShowForm();
    QAction* entry = Entry("&Alpha");
    ASSERT_TRUE(entry->isCheckable());
    // A checkable QAction flips its own mark when triggered, before the circle's handler runs, so
    // the mark has to agree with the popup after both.
    entry->trigger();
    EXPECT_TRUE(entry->isChecked()) << "pinned";
    entry->trigger();
    EXPECT_FALSE(entry->isChecked()) << "closed";
    EXPECT_FALSE(Alpha->Popup()->isVisible());
    // A circle as sender is not a menu item: the popup opens even with the entry checked.
    entry->setChecked(true);
    Alpha->MenuItemClick(Beta);
    EXPECT_TRUE(Alpha->Popup()->isVisible());
}

} // namespace
