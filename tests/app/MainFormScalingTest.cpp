/*
 * Builds the main window once per font case and checks that its text, labels and highlight circles
 * grow together. SetUp compares the screen with the resolution named in the environment, installs
 * the font substitution and then creates the form, so the layout is made with the font under test.
 * The tests read the finished geometry, and TearDown removes form and substitution before the next
 * case.
 */
#include "TMainForm.h"

#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "TestSupport.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// The layout at the display's resolution (ctest runs this suite again at 120 and 144 dots per
// inch and names the resolution in SETTINGS_TEST_DPI) and with fonts of other text heights
// standing in for "MS Sans Serif".
namespace {

const char* const kDesignFamily = "MS Sans Serif";

struct StandIn {
    const char* name;
    const char* family; // nullptr: whatever the system resolves the design font to
};

void PrintTo(const StandIn& standIn, std::ostream* out) {
    *out << standIn.name;
}

class MainFormScaling : public ::testing::TestWithParam<StandIn> {
protected:
    void SetUp() override {
        const QByteArray dpi = qgetenv("SETTINGS_TEST_DPI");
        if (!dpi.isEmpty()) {
            // A fatal failure ends SetUp with form still null; GoogleTest then skips the test body
            // but runs TearDown, where reset() on the empty pointer does nothing.
            ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), dpi.toDouble())
                << "the screen does not have the resolution this run is for";
        }
        // Has to stand before the form is created, so that the form's fonts resolve to this family
        // from the start.
        if (GetParam().family != nullptr)
            QFont::insertSubstitution(kDesignFamily, GetParam().family);
        form = std::make_unique<TMainForm>();
    }
    void TearDown() override {
        // The form goes while its substitution still stands; removing the substitution afterwards
        // keeps it from reaching the next case.
        form.reset();
        QFont::removeSubstitutions(kDesignFamily);
        testsupport::DeleteAllTopLevelWidgets();
    }

    std::unique_ptr<TMainForm> form;
};

// Each circle's layout bounds on the 600 x 542 photograph, over its jumper block.
struct CircleCase {
    const char* name;
    QRect design;
};
const CircleCase kCircles[] = {{"TermOutHighlight", {125, 224, 32, 20}},
                               {"ComHighlight", {159, 224, 42, 20}},
                               {"TermInHighlight", {202, 224, 28, 20}},
                               {"ClockHighlight", {232, 224, 38, 20}}};

} // namespace

TEST_P(MainFormScaling, WindowFontFollowsTheResolutionAndControlsInheritItUnscaled) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // 11 pixels at 96 dpi: 120 dpi gives 13.75, so 14, and 144 dpi gives 16.5, which lround takes
    // up to 17.
    EXPECT_EQ(form->font().pixelSize(), static_cast<int>(std::lround(11 * dpi / 96)));
    // The scale comes from the text height the font really has, not from the resolution: a height
    // of 13 is scale 1, a height of 26 scale 2.
    EXPECT_DOUBLE_EQ(form->LayoutScale(), QFontMetrics(form->font()).height() / 13.0);
    for (const TRadioPanel* panel : form->findChildren<TRadioPanel*>()) {
        EXPECT_EQ(panel->font(), form->font()) << panel->objectName().toStdString();
        for (const QLabel* label : panel->findChildren<QLabel*>())
            EXPECT_EQ(label->font().pixelSize(), form->font().pixelSize())
                << label->objectName().toStdString();
    }
}

TEST_P(MainFormScaling, EveryLabelShowsItsWholeTextInsideItsPanel) {
    for (const TRadioPanel* panel : form->findChildren<TRadioPanel*>()) {
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        ASSERT_FALSE(labels.isEmpty());
        for (const QLabel* label : labels) {
            const std::string name = label->objectName().toStdString();
            EXPECT_TRUE(panel->rect().contains(label->geometry()))
                << name << " runs past " << panel->objectName().toStdString();
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << name;
        }
    }
}

TEST_P(MainFormScaling, CirclesStayOnTheirJumperBlocks) {
    const TBoardImage* board = form->BoardImage1;
    // The board stretches the photograph over its own size.
    const double toPicture = 600.0 / board->width();
    // The factor comes from the width alone, so this shows that the height is stretched alike: a
    // board of 900 x 813 gives 813 * 600 / 900 = 542.
    EXPECT_NEAR(board->height() * toPicture, 542, 1.5);
    for (const CircleCase& c : kCircles) {
        const auto* circle = form->findChild<TBoardHighlight*>(c.name);
        ASSERT_NE(circle, nullptr) << c.name;
        // x() and y() count from the parent, so the conversion below needs the circle to be a
        // direct child of the board.
        EXPECT_EQ(circle->parentWidget(), board);
        // On a board 900 wide a circle at x 188 comes back as 125.3, within the one pixel allowed
        // for rounding.
        const QRectF onPicture(circle->x() * toPicture, circle->y() * toPicture,
                               circle->width() * toPicture, circle->height() * toPicture);
        EXPECT_NEAR(onPicture.left(), c.design.left(), 1.0) << c.name;
        EXPECT_NEAR(onPicture.top(), c.design.top(), 1.0) << c.name;
        EXPECT_NEAR(onPicture.width(), c.design.width(), 1.5) << c.name;
        EXPECT_NEAR(onPicture.height(), c.design.height(), 1.5) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, MainFormScaling,
                         ::testing::Values(StandIn{"AsResolved", nullptr},
                                           StandIn{"LiberationSerif", "Liberation Serif"}),
                         [](const auto& info) { return std::string(info.param.name); });
