/*
 * Checks how highlight circles on a board turn a title into captions, pick colours and strengths
 * by kind, tint the picture beneath them and act together when linked. The parameterised tests
 * feed a table of rows through one body, and simple properties are tested on a circle without a
 * board. The rest use a board fixture with ready-made circles and panels, where images exist only
 * after the form has been shown and painted. Pictures and extra circles are therefore set up
 * before the form is shown.
 */
#include "BoardFixture.h"

#include <QHBoxLayout>

namespace {

struct TitleCase {
    const char* name;
    const char* title;
    const char* caption;
    const char* ident;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.name;
}

class HighlightTitleTest : public ::testing::TestWithParam<TitleCase> {};

// The identifier comes from the title, not from the caption: "Termination (&T)" gives the caption
// "Termination" but the identifier "TerminationT", so the mnemonic letter survives only in the
// latter.
TEST_P(HighlightTitleTest, GivesPopupCaptionAndIdentName) {
    const TitleCase& c = GetParam();
    TBoardHighlight circle;
    circle.SetTitle(c.title);
    EXPECT_EQ(circle.Title(), QString(c.title));
    EXPECT_EQ(circle.PopupCaption(), QString(c.caption));
    EXPECT_EQ(circle.IdentName(), QString(c.ident));
}

// The rows fix the order of the rules. A bracketed mnemonic, "(&" plus a character plus ")",
// leaves the caption together with the space before it, so "X(&A) Y (&B)" becomes "X Y". An
// ampersand or a space in that place is no mnemonic, so the brackets stay and only ampersands go:
// "A(&&)B" gives "A()B". Identifiers keep ASCII letters, digits and underscores but cannot start
// with a digit: "12-bit &Range 2" gives "bitRange2". Row names become test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Titles, HighlightTitleTest,
    ::testing::Values(
        TitleCase{"OutputTermination", "&Output Termination", "Output Termination",
                  "OutputTermination"},
        TitleCase{"CommunicationProtocol", "Communication &Protocol", "Communication Protocol",
                  "CommunicationProtocol"},
        TitleCase{"InputTermination", "&Input Termination", "Input Termination",
                  "InputTermination"},
        TitleCase{"ClockSpeed", "&Clock Speed", "Clock Speed", "ClockSpeed"},
        TitleCase{"DoubledAmpersandGoesEntirely", "R&&D", "RD", "RD"},
        TitleCase{"AlreadyAnIdentifier", "_Gain2", "_Gain2", "_Gain2"},
        TitleCase{"LeadingDigitsAndSignsDropped", "12-bit &Range 2", "12-bit Range 2", "bitRange2"},
        TitleCase{"NonAsciiLettersDropped", "\u00c4rger Wert", "\u00c4rger Wert", "rgerWert"},
        TitleCase{"BracketedMnemonicGoesWithItsBrackets", "Termination (&T)", "Termination",
                  "TerminationT"},
        TitleCase{"EveryBracketedMnemonicGoes", "X(&A) Y (&B)", "X Y", "XAYB"},
        TitleCase{"BracketedDoubledAmpersandIsNoMnemonic", "A(&&)B", "A()B", "AB"},
        TitleCase{"BracketedSpaceIsNoMnemonic", "A(& )", "A( )", "A"},
        TitleCase{"Empty", "", "", ""}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// The three strengths can be compared exactly because quarters and halves have exact float values;
// a strength such as 0.3f would need more care.
struct KindCase {
    const char* name;
    THighlightType kind;
    QColor color;
    float rest;
    float bright;
    float lit;
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

class HighlightKindTest : public ::testing::TestWithParam<KindCase> {};

// A new circle is already htSettings, so setting that kind directly would only show the defaults.
// The options row goes through htCalibration and the other rows through htOptions.
TEST_P(HighlightKindTest, SetsColourAndStrengths) {
    const KindCase& c = GetParam();
    TBoardHighlight circle;
    // Through another kind first, so that every kind is written as a change.
    circle.SetHighlightType(c.kind == htOptions ? htCalibration : htOptions);
    circle.SetHighlightType(c.kind);
    EXPECT_EQ(circle.HighlightType(), c.kind);
    EXPECT_EQ(circle.HighlightColor(), c.color);
    EXPECT_EQ(circle.RestStrength(), c.rest);
    EXPECT_EQ(circle.BrightStrength(), c.bright);
    EXPECT_EQ(circle.LitStrength(), c.lit);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HighlightKindTest,
    ::testing::Values(
        KindCase{"OptionsBlue", htOptions, QColor(0, 0, 255), 0.25f, 1.0f, 0.5f},
        KindCase{"SettingsYellow", htSettings, QColor(255, 255, 0), 0.5f, 1.0f, 0.75f},
        KindCase{"CalibrationRed", htCalibration, QColor(255, 0, 0), 0.5f, 1.0f, 0.75f}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(TBoardHighlight, StartsAsA65PixelYellowSettingsCircleThatCreatesPopups) {
    TBoardHighlight circle;
    EXPECT_EQ(circle.size(), QSize(65, 65));
    EXPECT_EQ(circle.HighlightType(), htSettings);
    EXPECT_EQ(circle.HighlightColor(), QColor(255, 255, 0));
    EXPECT_EQ(circle.RestStrength(), 0.5f);
    EXPECT_TRUE(circle.CreatePopup());
    EXPECT_FALSE(circle.Lit());
    EXPECT_FALSE(circle.ImagesBuilt());
    EXPECT_EQ(circle.Popup(), nullptr);
    EXPECT_EQ(circle.RadioPanel(), nullptr);
}

TEST(TBoardHighlight, HintsItsDefaultSizeAndNamesItsKinds) {
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* circle = new TBoardHighlight;
    // The alignment makes the layout place the circle at its hinted size instead of stretching it
    // over the 300 x 200 row.
    layout->addWidget(circle, 0, Qt::AlignCenter);
    row.resize(300, 200);
    row.show();
    EXPECT_EQ(circle->size(), QSize(65, 65)) << "a layout gives a circle its default size";
    EXPECT_EQ(::testing::PrintToString(htCalibration), "htCalibration");
}

class HighlightBoardTest : public BoardFixture {};

TEST_F(HighlightBoardTest, FirstPaintTintsWhatTheBoardShowsUnderTheCircle) {
    // Left half of the picture grey 98, right half black; the circle straddles the border.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(qRgb(98, 98, 98));
    for (int y = 0; y < 200; ++y)
        for (int x = 150; x < 300; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    // The picture has to be in place before the first paint, because that is when the circle
    // copies it.
    Board->Picture()->SetImage(picture);
    TBoardHighlight* circle = AddCircle("Wide", "&Wide", {118, 60, 65, 65});
    ShowForm();

    ASSERT_EQ(circle->RestImage().size(), QSize(65, 65));
    // The centre of a 65 x 65 settings circle over grey 98, as the tint table gives.
    EXPECT_EQ(testsupport::RgbAt(circle->RestImage(), 31, 32), "111,111,90");
    // Yellow pulls red and green up and blue down, further with each strength: from grey 98,
    // strength 0.5 gives 111 and 90, 0.75 gives 117 and 86, and 1.0 gives 123 and 82. Column 31 is
    // board column 118 + 31 = 149, the last grey one.
    EXPECT_EQ(testsupport::RgbAt(circle->LitImage(), 31, 32), "117,117,86");
    EXPECT_EQ(testsupport::RgbAt(circle->BrightImage(), 31, 32), "123,123,82");
    // Outside the ellipse the copied picture shows: grey left of x = 150, black right of it.
    EXPECT_EQ(testsupport::RgbAt(circle->RestImage(), 0, 0), "98,98,98");
    EXPECT_EQ(testsupport::RgbAt(circle->RestImage(), 64, 64), "0,0,0");
    // The run-time images stay as built: a new picture does not change them.
    Board->Picture()->SetImage(QImage());
    // Paints at once, so images rebuilt from the now empty picture would show in the next check.
    circle->repaint();
    EXPECT_EQ(testsupport::RgbAt(circle->RestImage(), 0, 0), "98,98,98");
}

struct LookCase {
    const char* name;
    bool lit;
    bool active;
    const char* image;
};

void PrintTo(const LookCase& c, std::ostream* out) {
    *out << c.name;
}

// BoardFixture already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring a second one.
class HighlightLookTest : public BoardFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(HighlightLookTest, PaintsTheImageOfItsState) {
    const LookCase& c = GetParam();
    // Entering the circle would otherwise open a popup; here it should only light it.
    Alpha->SetCreatePopup(false);
    ShowForm();
    if (c.lit)
        Alpha->CMMouseEnter(0);
    Alpha->SetPopupActive(c.active);
    const QImage expected = QString(c.image) == "bright" ? Alpha->BrightImage()
                            : QString(c.image) == "lit"  ? Alpha->LitImage()
                                                         : Alpha->RestImage();
    // If neighbouring images were equal, the comparison below could pass with the wrong one
    // painted.
    ASSERT_NE(Alpha->RestImage(), Alpha->LitImage());
    ASSERT_NE(Alpha->LitImage(), Alpha->BrightImage());
    // QImage equality also compares the pixel format, so both sides are converted to the same one.
    const QImage painted = Alpha->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted, expected.convertToFormat(QImage::Format_RGB32)) << "expected " << c.image;
}

INSTANTIATE_TEST_SUITE_P(States, HighlightLookTest,
                         ::testing::Values(LookCase{"Rest", false, false, "rest"},
                                           LookCase{"LitOnly", true, false, "lit"},
                                           LookCase{"ActiveOnly", false, true, "lit"},
                                           LookCase{"LitAndActive", true, true, "bright"}),
                         [](const ::testing::TestParamInfo<LookCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HighlightBoardTest, RadioPanelIsRefusedWhileAnUnlinkedCircleHoldsIt) {
    // Beta's kind differs from a third circle titled "&Beta": not linked.
    TBoardHighlight* other = AddCircle("Other", "&Beta", {200, 40, 40, 30});
    // A link needs the same title and the same kind, so changing the kind makes this circle a
    // stranger to Beta.
    other->SetHighlightType(htOptions);
    other->SetRadioPanel(BetaPanel);
    EXPECT_EQ(other->RadioPanel(), nullptr) << "Beta holds the panel";
    other->SetRadioPanel(AlphaPanel);
    EXPECT_EQ(other->RadioPanel(), nullptr) << "Alpha holds the panel";

    // The two linked circles share theirs; a nil panel is always taken.
    EXPECT_EQ(Linked2->RadioPanel(), LinkedPanel);
    Alpha->SetRadioPanel(nullptr);
    EXPECT_EQ(Alpha->RadioPanel(), nullptr);
    other->SetRadioPanel(AlphaPanel);
    EXPECT_EQ(other->RadioPanel(), AlphaPanel) << "free once Alpha let it go";

    // AssignRadioPanel stores without any check.
    Beta->AssignRadioPanel(AlphaPanel);
    // The other circle still holds AlphaPanel here, so SetRadioPanel would have refused it.
    EXPECT_EQ(Beta->RadioPanel(), AlphaPanel);
}

TEST_F(HighlightBoardTest, RadioPanelRuleHoldsOnAnyParent) {
    auto* plain = new QWidget(Client);
    TBoardHighlight* first = AddCircle("First", "&One", {0, 0, 20, 20}, plain);
    TBoardHighlight* second = AddCircle("Second", "&Two", {30, 0, 20, 20}, plain);
    first->SetRadioPanel(AlphaPanel);
    second->SetRadioPanel(AlphaPanel);
    EXPECT_EQ(second->RadioPanel(), nullptr);
}

TEST_F(HighlightBoardTest, LinksNeedSameKindAndExactTitle) {
    TBoardHighlight* otherKind = AddCircle("OtherKind", "&Alpha", {200, 40, 20, 20});
    otherKind->SetHighlightType(htCalibration);
    TBoardHighlight* otherCase = AddCircle("OtherCase", "&alpha", {230, 40, 20, 20});
    TBoardHighlight* twin = AddCircle("Twin", "&Alpha", {260, 40, 20, 20});
    // Covers the fixture's circles as well as the new ones, so lighting a linked group opens no
    // popup.
    for (TBoardHighlight* circle : Board->findChildren<TBoardHighlight*>())
        circle->SetCreatePopup(false);
    Alpha->CMMouseEnter(0);
    EXPECT_TRUE(twin->Lit());
    EXPECT_FALSE(otherKind->Lit());
    EXPECT_FALSE(otherCase->Lit());
    EXPECT_FALSE(Beta->Lit());
}

TEST_F(HighlightBoardTest, ActivationBringsEveryLinkedCircleToTheFrontOnce) {
    TBoardHighlight* linked3 = AddCircle("Linked3", "&Linked", {200, 120, 40, 30});
    // Child order: Alpha, Beta, Linked1, Linked2, Linked3 (the panels live elsewhere).
    Linked2->SetPopupActive(true);
    QStringList order;
    for (const QObject* child : Board->children())
        if (qobject_cast<const TBoardHighlight*>(child) != nullptr)
            order << child->objectName();
    // Raising a widget moves it to the end of its parent's child list. Linked2 goes first, then
    // its partners in child order: Linked1 Linked2 Linked3 becomes Linked1 Linked3 Linked2, then
    // Linked3 Linked2 Linked1, then Linked2 Linked1 Linked3.
    EXPECT_EQ(order.join(' '), "Alpha Beta Linked2 Linked1 Linked3");
    EXPECT_TRUE(Linked1->PopupActive());
    EXPECT_TRUE(Linked2->PopupActive());
    EXPECT_TRUE(linked3->PopupActive());
    EXPECT_FALSE(Alpha->PopupActive());
    EXPECT_FALSE(Beta->PopupActive());

    // Any linked circle can end the active state for the group, not just the one that began it.
    Linked1->SetPopupActive(false);
    EXPECT_FALSE(Linked2->PopupActive());
    EXPECT_FALSE(linked3->PopupActive());
}

TEST_F(HighlightBoardTest, PopupGoesWithItsCircle) {
    ShowForm();
    Alpha->CMMouseEnter(0);
    // QPointer turns null when its object is destroyed, where a raw pointer would dangle. The
    // check follows the delete with no event loop in between, so a popup released through
    // deleteLater would fail it.
    QPointer<TPopupForm> popup = Alpha->Popup();
    ASSERT_FALSE(popup.isNull());
    EXPECT_EQ(AlphaPanel->parentWidget(), popup.data());
    delete Alpha;
    EXPECT_TRUE(popup.isNull());
}

} // namespace
