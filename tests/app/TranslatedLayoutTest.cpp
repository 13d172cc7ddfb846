/*
 * Builds the real main window with its help, support, card list and popup windows once per test
 * and language row, then walks their controls and menus and measures what a user would see. The
 * fixture installs the fonts and the translation before it creates the form, and takes everything
 * down in the opposite direction. The walks gather their findings as lines of text and compare the
 * list with empty at the end, so one run reports every fault of a row instead of stopping at the
 * first. Fixed counts of windows, menus, boxes and texts keep a walk that found nothing from
 * passing.
 */
#include "TestSupport.h"

#include "Application.h"
#include "DialogPresenter.h"
#include "TBoardHighlight.h"
#include "THelpForm.h"
#include "TJumperSheetOutput.h"
#include "TMainForm.h"
#include "TPCIForm.h"
#include "TPopupForm.h"
#include "TSetupSupporter.h"
#include "TTechForm.h"
#include "TextContrast.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Every window and menu of the program in each language and the pseudo-language: no text is
// cut, no two controls overlap, mnemonics differ within each menu, and in the pseudo-language
// every text a user sees came through the translation system. ctest runs the suite again at
// 120 and 144 dots per inch and under the Adwaita styles; one case sets the fonts a platform
// theme would set.
namespace {

// One row of the suite. The name becomes the last part of the test's name, the language picks the
// translation to install, and two rows may share a language if their names differ.
struct LanguageCase {
    const char* name;
    const char* language; // empty: English
    bool themeFonts = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageCase. Without it a failing row would be printed as the bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

// Texts printed on the card, which stay as printed.
const QSet<QString> kSilkscreen{"TERMOUT", "TERMIN", "485", "422", "X1", "X4"};

// All three marks must be there, but their places are not checked: "[Save·]" passes, while
// "[Save]" fails for want of the middle dot.
bool HasPseudoMarks(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.contains(u'[') && trimmed.contains(u']') && trimmed.contains(QChar(0x00B7));
}

class TranslatedLayout : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        // Taken before a row can change the font, since TearDown() puts this one back.
        savedFont = QApplication::font();
        if (GetParam().themeFonts) {
            // As qt6ct or Plasma's theme sets them: a larger general font, and its own for
            // buttons and text boxes.
            QFont general("DejaVu Serif");
            general.setPointSize(11);
            QApplication::setFont(general);
            QFont buttons("DejaVu Sans");
            buttons.setPointSize(12);
            QApplication::setFont(buttons, "QPushButton");
            QApplication::setFont(buttons, "QPlainTextEdit");
        }
        // An empty language installs nothing, so the texts stay as they are in the source. A
        // failed assertion here ends SetUp() and GoogleTest skips the test's body, but TearDown()
        // still runs, with form still null.
        if (*GetParam().language != '\0') {
            ASSERT_TRUE(translations.Install(GetParam().language))
                << "no translation for " << GetParam().language;
        }
        // Comes after the fonts and the translation: a text is translated when it is looked up, so
        // a form built earlier would keep the English ones.
        form = std::make_unique<TMainForm>();
        // A product that describes cards also has the card list.
        form->SetSup->SetOnGetCardString([](QObject*, std::int32_t) { return QString(); });
        form->show();
        // The supporter's windows, as the first idle moment builds them.
        bool done = true;
        // The idle step is called directly instead of waiting for the event loop to become idle.
        // The call needs a variable for its second argument; its value is not read afterwards.
        form->SetSup->ApplicationIdle(form->SetSup, done);
        vcl::Application::Instance().SetOnIdle(nullptr);
        // Waits for the help window alone. The tests that use FixedWindows() check the other
        // pointers for null themselves.
        testsupport::WaitUntil([&] { return form->SetSup->HelpForm() != nullptr; });
    }

    // The main window, help, support and the card list.
    QList<QWidget*> FixedWindows() const {
        // The list owns nothing and can hold null pointers, so a caller has to check it before it
        // goes through the windows.
        return {form.get(), form->SetSup->HelpForm(), form->SetSup->TechForm(),
                form->SetSup->PCIForm()};
    }
    void TearDown() override {
        // The form goes first, while the translation is still installed, and then the top-level
        // windows that are left. The fonts change back only when no widget remains to be laid out
        // again.
        form.reset();
        testsupport::DeleteAllTopLevelWidgets();
        // A default QFont takes the application's font, so that one is restored before the two
        // lines below. The other way round, the entries for buttons and text boxes would pick up
        // the row's 11 point font.
        QApplication::setFont(savedFont);
        QApplication::setFont(QFont(), "QPushButton");
        QApplication::setFont(QFont(), "QPlainTextEdit");
    }

    // Opens each circle's popup, pinned, one at a time as the Previous and Next walk does.
    QList<TPopupForm*> OpenPopups() {
        // The circles are found at any depth below the form. One that has no popup after
        // Activate() is left out without a message, so a test that needs all of them must check
        // the count.
        QList<TPopupForm*> popups;
        for (TBoardHighlight* circle : form->findChildren<TBoardHighlight*>()) {
            circle->Activate();
            if (circle->Popup() != nullptr)
                popups.append(circle->Popup());
        }
        return popups;
    }

    // Opens the popups as OpenPopups() does, and waits for the circles' entries, which join the
    // Settings menu at their first paint.
    QList<TPopupForm*> OpenPopupsAndTheirMenuEntries() {
        const QList<TPopupForm*> popups = OpenPopups();
        // The menu is recognised by its number of entries, because its title differs with the
        // language. Any menu with exactly four actions ends the wait, and separators count as
        // actions, so a change to the menus may need another number here.
        testsupport::WaitUntil([&] {
            for (QAction* item : form->menuBar()->actions())
                if (item->menu() != nullptr && item->menu()->actions().size() == 4)
                    return true;
            return false;
        });
        return popups;
    }

    // Every visible control of a window whose text does not fit, or which overlaps a sibling.
    static QStringList Faults(QWidget* window) {
        // Returns one line per fault and an empty list for a window in order. Buttons, combo boxes
        // and labels are measured with the style and font in use, so the result depends on the row
        // and on the style the suite runs under; other kinds of control are only checked for
        // overlaps.
        QStringList faults;
        // Asks whether the control would show if the window did, so a control hidden on purpose is
        // passed over even while the window itself is not on the screen.
        const auto visible = [window](QWidget* w) { return w->isVisibleTo(window); };
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // findChildren() also descends into windows that have this one as their parent. Their
            // controls are laid out in another window and are skipped here.
            if (!visible(widget) || widget->window() != window)
                continue;
            const QString where = window->objectName() + "/" + widget->objectName();
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QStyleOptionButton option;
                option.initFrom(button);
                option.rect = button->rect();
                // The style says which part of the button is left for the text once frame and
                // padding are taken off. Comparing with the whole button would miss a text that
                // runs into its frame.
                const QRect contents =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                // With Qt::TextShowMnemonic the '&' of a mnemonic takes no width. A text of 90 x
                // 17 in contents of 84 x 20 is a fault by its width alone.
                const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
                if (text.width() > contents.width() || text.height() > contents.height())
                    faults << where + QString(": \"%1\" needs %2 x %3, has %4 x %5")
                                          .arg(button->text())
                                          .arg(text.width())
                                          .arg(text.height())
                                          .arg(contents.width())
                                          .arg(contents.height());
            } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
                QStyleOptionComboBox option;
                option.initFrom(box);
                option.rect = box->rect();
                option.editable = box->isEditable();
                option.frame = box->hasFrame();
                // The edit field is what remains beside the arrow and inside the frame. Editable
                // and frame are copied from the box first, because the style may place the field
                // by them.
                const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                 QStyle::SC_ComboBoxEditField, box);
                // Every choice is measured, not just the current one, since a user can pick any of
                // them.
                for (int i = 0; i < box->count(); ++i) {
                    const int text = box->fontMetrics().horizontalAdvance(box->itemText(i));
                    if (text > field.width())
                        faults << where + QString(": choice \"%1\" needs %2, has %3")
                                              .arg(box->itemText(i))
                                              .arg(text)
                                              .arg(field.width());
                }
                // The height depends on the font and not on the choice, so it is tested once for
                // each box, outside the loop.
                if (field.height() < box->fontMetrics().height())
                    faults << where + QString(": its text field is %1 high, the text %2")
                                          .arg(field.height())
                                          .arg(box->fontMetrics().height());
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                // A wrapped label may break its text to any width, so only the height at its
                // present width counts and the needed width is set to 0. A label 200 wide and 34
                // high whose text takes 51 at that width is reported as needing 0 x 51. Without
                // wrapping the size hint gives both measures.
                const QSize needed = label->wordWrap()
                                         ? QSize(0, label->heightForWidth(label->width()))
                                         : label->sizeHint();
                if (needed.width() > label->width() || needed.height() > label->height())
                    faults << where + QString(": \"%1\" needs %2 x %3, has %4 x %5")
                                          .arg(label->text())
                                          .arg(needed.width())
                                          .arg(needed.height())
                                          .arg(label->width())
                                          .arg(label->height());
            }
            // Siblings share no pixel; a window's own children only.
            const QList<QWidget*> siblings = widget->parentWidget()->findChildren<QWidget*>(
                QString(), Qt::FindDirectChildrenOnly);
            for (QWidget* other : siblings) {
                // Comparing the addresses leaves out the control itself and takes each pair once,
                // so an overlap is reported by one of the two and not by both.
                if (other <= widget || !visible(other) || other->isWindow() || widget->isWindow())
                    continue;
                // The title line lies across the top of the client area, over the photograph's
                // empty margin by design.
                if (widget->objectName() == "HeaderLabel" || other->objectName() == "HeaderLabel")
                    continue;
                // A focus ring lies around its control on purpose.
                if (qobject_cast<QFocusFrame*>(widget) != nullptr ||
                    qobject_cast<QFocusFrame*>(other) != nullptr)
                    continue;
                // Siblings have the same parent, so both rectangles are in the same coordinates.
                // Neighbours may touch: a control at x 0 with width 10 covers 0 to 9 and does not
                // meet one that starts at 10.
                if (widget->geometry().intersects(other->geometry()))
                    faults << where + " overlaps " + other->objectName();
            }
        }
        return faults;
    }

    // Repeats are looked for within the given list only, as the same letter may serve in two
    // different menus. The menu's name is used just for the message.
    static QStringList MnemonicRepeats(const QList<QAction*>& actions, const QString& menu) {
        QStringList faults;
        QSet<QChar> letters;
        for (const QAction* action : actions) {
            const QString text = action->text();
            // Finds the '&' and the character after it. In "E&xit" the mark is at 1 and the letter
            // is x; a later "Te&xt" would be reported. A text without a mnemonic gives -1 and is
            // passed over.
            const qsizetype mark = text.indexOf(QRegularExpression("&[^&]"));
            if (mark < 0 || action->isSeparator())
                continue;
            // Lower case on both sides, because the keyboard makes no difference between "&File"
            // and "&fax".
            const QChar letter = text.at(mark + 1).toLower();
            if (letters.contains(letter))
                faults << menu + ": mnemonic " + letter + " repeats in \"" + text + "\"";
            letters.insert(letter);
        }
        return faults;
    }

    QFont savedFont;
    // Declared before form, so that it is also destroyed after it.
    i18n::Translations translations{QStringLiteral("settings")};
    std::unique_ptr<TMainForm> form;
};

TEST_P(TranslatedLayout, EveryTextWholeInEveryWindow) {
    QList<QWidget*> windows = FixedWindows();
    // Fatal, because the loop below uses each pointer without a check.
    ASSERT_FALSE(windows.contains(nullptr)) << "main window, help, support and card list";
    for (TPopupForm* popup : OpenPopups())
        windows.append(popup);
    // Four fixed windows and four popups make 8. A popup that failed to open would otherwise just
    // shorten the list and hide its faults.
    ASSERT_EQ(windows.size(), 8) << "and four popups";
    QStringList faults;
    for (QWidget* window : windows) {
        // A window that has not been shown may not have its layout applied yet, so each is shown
        // before its controls are measured.
        window->show();
        faults << Faults(window);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every letter a window or menu shows is in the first typeface its font finds. A letter missing
// there makes the toolkit search fontconfig's whole list for a fallback, once for each typeface,
// style and script, at the start: in Japanese that was tens of milliseconds.
TEST_P(TranslatedLayout, EveryLetterInTheFirstTypefaceItsFontFinds) {
    // The menus are read further down, so the entries that join them late must be there first.
    const QList<TPopupForm*> popups = OpenPopupsAndTheirMenuEntries();
    // A text with the font it is drawn in and the place to name in a message. The texts are
    // gathered first and examined in one loop, whatever kind of control they came from.
    struct ShownText {
        QString where;
        QString text;
        QFont font;
    };
    QList<ShownText> shown;
    QList<QWidget*> windows = FixedWindows();
    ASSERT_FALSE(windows.contains(nullptr));
    for (TPopupForm* popup : popups)
        windows.append(popup);
    for (QWidget* window : windows) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // A popup's controls are counted with the popup, not with the main window.
            if (!widget->isVisibleTo(window) || widget->window() != window)
                continue;
            const QString where = window->objectName() + "/" + widget->objectName();
            // Each kind of control keeps its text elsewhere, and a combo box gives all its
            // choices. Formatted text is taken fragment by fragment, as each can have a font of
            // its own; what a fragment's format leaves open is filled in from the document's
            // default font.
            if (auto* label = qobject_cast<QLabel*>(widget))
                shown.append({where, label->text(), label->font()});
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                shown.append({where, button->text(), button->font()});
            else if (auto* box = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < box->count(); ++i)
                    shown.append({where, box->itemText(i), box->font()});
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
                shown.append({where, memo->toPlainText(), memo->font()});
            else if (auto* rich = qobject_cast<QTextEdit*>(widget))
                for (QTextBlock block = rich->document()->begin(); block.isValid();
                     block = block.next())
                    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                        shown.append({where, fragment.fragment().text(),
                                      fragment.fragment().charFormat().font().resolve(
                                          rich->document()->defaultFont())});
        }
    }
    for (QAction* item : form->menuBar()->actions()) {
        shown.append({"menu bar", item->text(), form->menuBar()->font()});
        if (item->menu() != nullptr)
            for (QAction* entry : item->menu()->actions())
                shown.append({item->text(), entry->text(), item->menu()->font()});
    }

    QStringList faults;
    for (const ShownText& text : shown) {
        // QRawFont stands for a single typeface and does no fallback, which is what makes a
        // missing letter visible here. QFontMetrics or QFont would already answer with substitutes
        // in mind.
        const QRawFont typeface = QRawFont::fromFont(text.font);
        // Taken as UCS-4, so that a letter outside the basic plane is one value and not two
        // surrogates that no typeface supports.
        for (const char32_t letter : text.text.toUcs4()) {
            // Spaces and line breaks need no glyph, '&' is usually the mnemonic's mark, and format
            // characters such as the soft hyphen are not letters.
            if (QChar::isSpace(letter) || letter == u'&' ||
                QChar::category(letter) == QChar::Other_Format)
                continue;
            if (!typeface.supportsCharacter(letter)) {
                // Prints the code with at least four hexadecimal digits: é comes out as U+00e9.
                // The text and the family go in through one call of arg(), so a "%1" within the
                // text itself is not taken for a place to fill.
                faults << text.where + QString(": U+%1 of \"%2\" is not in %3")
                                           .arg(letter, 4, 16, QChar(u'0'))
                                           .arg(text.text, typeface.familyName());
                // One missing letter is enough to report a text; a Japanese text in a wrong font
                // would otherwise fill the message.
                break;
            }
        }
    }
    // Guards the walk itself: if the controls were no longer found, the list of faults would be
    // empty as well.
    EXPECT_GT(shown.size(), 40);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_P(TranslatedLayout, MnemonicsDifferWithinEachMenu) {
    OpenPopupsAndTheirMenuEntries();
    // The titles in the bar form one group, and the entries of each menu below form another.
    QStringList faults = MnemonicRepeats(form->menuBar()->actions(), "menu bar");
    int menus = 0;
    for (QAction* item : form->menuBar()->actions()) {
        if (item->menu() == nullptr)
            continue;
        ++menus;
        faults << MnemonicRepeats(item->menu()->actions(), item->text());
    }
    // Three titles must open a menu. Without the count, menus that were missing would pass as
    // having no repeats.
    EXPECT_EQ(menus, 3);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every message box the program has: the failed save and print and calibration's two boxes
// opened the program's way, by what makes them open, and the print service's answers.
TEST_P(TranslatedLayout, EveryMessageBoxWhole) {
    // Takes the place of the presenter that shows boxes to a user. It builds each box from the
    // program's request through DialogPresenter, shows it just long enough to be laid out and
    // measured, and returns at once, so the test never waits for a click.
    struct OpenedBoxes : vcl::MessagePresenter {
        vcl::MessageResult ShowMessage(const vcl::MessageBoxRequest& request) override {
            const std::unique_ptr<QMessageBox> box = vcl::DialogPresenter::Build(request);
            // Faults() names a window by its object name, so the caption tells in the message
            // which box was meant.
            box->setObjectName(request.caption);
            box->show();
            QCoreApplication::processEvents();
            // The waits further down count these entries, so each request must add exactly one.
            texts << request.text;
            faults << Faults(box.get());
            // Gathered in every language but looked at only for the pseudo-language, as real
            // translations carry no marks.
            if (!HasPseudoMarks(request.caption))
                unmarked << request.caption;
            return vcl::MessageResult::Cancel;
        }
        // An exception's text joins the same list. One that was not expected upsets the count of 8
        // at the end and is printed with the others.
        void ShowException(const QString& text) override { texts << text; }
        QStringList texts, faults, unmarked;
    } boxes;
    vcl::Application::Instance().SetPresenter(&boxes);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder "gone" is never created, so no file can be opened under this path and saving has
    // to fail.
    const QString missing = folder.filePath("gone/sheet.pdf");
    TJumperSheetOutput& output = *form->SheetOutput;

    EXPECT_FALSE(output.SaveAsPdf(missing));
    // Stands in for the print dialog: it sets the printer up and returns true, as if the user had
    // accepted.
    output.SetPrinterChooser([&](QWidget*, QPrinter& printer) {
        printer.setOutputFileName(missing);
        return true;
    });
    EXPECT_FALSE(output.Print());
    output.SetPrinterChooser([](QWidget*, QPrinter& printer) {
        printer.setOutputFileName(QString());
        printer.setPrinterName(QString());
        return true;
    });
    EXPECT_FALSE(output.Print());
    // The print service's answers need a scheduler of their own (the print tests have one):
    // their boxes are opened here from the program's texts as the translator gives them.
    const char* const serviceTexts[] = {
        "The jumper sheet could not be printed on \"%1\".\n\nThe print service answered: %2",
        "The jumper sheet could not be printed on \"%1\": the print service could not be "
        "reached.\n\n%2",
        "The printer \"%1\" is paused. The jumper sheet waits in its queue and prints once the "
        "printer is resumed."};
    for (const char* source : serviceTexts) {
        // The translator looks a text up by its context and its exact source, so the strings above
        // have to match the program's letter for letter.
        const QString text = QCoreApplication::translate("TJumperSheetOutput", source);
        // translate() gives back the source when it finds nothing, so an unchanged text means that
        // no entry matched. English is left out, since there both are the same.
        if (*GetParam().language != '\0') {
            EXPECT_NE(text, QString(source)) << "no translation of the program's text: " << source;
        }
        vcl::MessageBoxRequest request;
        request.caption = QCoreApplication::translate("TJumperSheetOutput", "Print Jumper Sheet");
        // The placeholders are filled before the box is built, so that it is measured at the
        // length a user would see.
        request.text = text.arg("Office Laser", "server-error-not-accepting-jobs");
        vcl::Application::Instance().MessageBox(request);
    }
    TSetupSupporter& supporter = *form->SetSup;
    supporter.SetOnGetCalibString(nullptr);
    supporter.SetCalibrating(true);
    // Six boxes have come before: one for the save, two for the two prints and three service
    // answers. Calibrating without a handler adds the seventh.
    testsupport::WaitUntil([&] { return boxes.texts.size() == 7; });
    // Now there is a handler, and it reports through allBad that everything was bad, which leads
    // to calibration's other box, the eighth.
    supporter.SetOnGetCalibString([](QObject*, std::uint8_t, bool& allBad) {
        allBad = true;
        return QString();
    });
    supporter.SetCalibrating(true);
    testsupport::WaitUntil([&] { return boxes.texts.size() == 8; });
    // The presenter is a local of this test, so the application must let go of it before it goes
    // out of scope.
    vcl::Application::Instance().SetPresenter(nullptr);

    EXPECT_EQ(boxes.texts.size(), 8) << boxes.texts.join("\n---\n").toStdString();
    EXPECT_TRUE(boxes.faults.isEmpty()) << boxes.faults.join('\n').toStdString();
    if (QString(GetParam().language) == "en_XA") {
        EXPECT_TRUE(boxes.unmarked.isEmpty()) << boxes.unmarked.join('\n').toStdString();
    }
}

// The pseudo-language's own check, on its rows alone.
class PseudoLayout : public TranslatedLayout {};

// A text without the pseudo marks never passed through the translation system.
TEST_P(PseudoLayout, PseudoMarksOnEveryVisibleText) {
    QList<QWidget*> windows = FixedWindows();
    ASSERT_FALSE(windows.contains(nullptr));
    for (TPopupForm* popup : OpenPopups())
        windows.append(popup);
    QStringList unmarked;
    // Empty texts have nothing to mark, and a text is excused as silkscreen only when it equals an
    // entry as a whole: "485" passes, "485 mode" does not.
    const auto check = [&](const QString& where, const QString& text) {
        if (!text.isEmpty() && !kSilkscreen.contains(text) && !HasPseudoMarks(text))
            unmarked << where + ": " + text;
    };
    for (QWidget* window : windows) {
        check(window->objectName() + " caption", window->windowTitle());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window))
                continue;
            const QString where = window->objectName() + "/" + w->objectName();
            // The accessible name is read out by a screen reader and not drawn, so it is easily
            // forgotten in a translation; here it counts like a visible text.
            check(where + " accessible name", w->accessibleName());
            // For the formatted help only the first line is tested, which section() cuts off at
            // the first line break. The other kinds give their whole text, and a combo box each of
            // its choices.
            if (auto* label = qobject_cast<QLabel*>(w))
                check(where, label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                check(where, button->text());
            else if (auto* box = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < box->count(); ++i)
                    check(where, box->itemText(i));
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                check(where, memo->toPlainText());
            else if (auto* rich = qobject_cast<QTextEdit*>(w))
                check(where, rich->toPlainText().section(u'\n', 0, 0));
        }
    }
    for (QAction* item : form->menuBar()->actions()) {
        check("menu bar", item->text());
        if (item->menu() != nullptr)
            for (QAction* entry : item->menu()->actions())
                if (!entry->isSeparator())
                    check(item->text(), entry->text());
    }
    EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join('\n').toStdString();
}

// Each text against the background it is drawn on: the controls' colours in every window, and
// every run of the help's formatted text, its coloured words included.
TEST_P(TranslatedLayout, EveryTextStandsOutFromItsBackground) {
    QList<QWidget*> windows{form.get(), form->SetSup->HelpForm(), form->SetSup->TechForm()};
    for (TPopupForm* popup : OpenPopups())
        windows.append(popup);
    QStringList faults;
    // The comparison uses the exact ratio and the message rounds it to two places, so a 2.996
    // would be printed as 3.00.
    const auto check = [&](const QString& where, const QColor& text, const QColor& background) {
        const double ratio = vcl::ContrastRatio(text, background);
        if (ratio < vcl::kMinimumTextContrast)
            faults << where + QString(": %1 on %2 is %3:1")
                                  .arg(text.name(), background.name())
                                  .arg(ratio, 0, 'f', 2);
    };
    // The colours of an active window: some styles (Adwaita) grey the text of the windows
    // that are not, and offscreen activates one window at a time.
    const auto active = [](const QWidget* w) {
        // A copy of the palette, so the widget itself keeps its colours and its state.
        QPalette colors = w->palette();
        colors.setCurrentColorGroup(QPalette::Active);
        return colors;
    };
    for (QWidget* window : windows) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window))
                continue;
            const QString where = window->objectName() + "/" + w->objectName();
            const QPalette colors = active(w);
            if (qobject_cast<QLabel*>(w) != nullptr) {
                // A label is drawn on its parent's background.
                const QWidget* under = w->parentWidget();
                // Climbs to the first ancestor that fills its background, or to the window at the
                // latest. A label in a plain container within a filled panel is therefore judged
                // against the panel's colour and not the container's.
                while (under != nullptr && !under->autoFillBackground() && !under->isWindow())
                    under = under->parentWidget();
                check(where, colors.color(QPalette::WindowText),
                      under != nullptr ? active(under).color(QPalette::Window)
                                       : colors.color(QPalette::Window));
            } else if (qobject_cast<QAbstractButton*>(w) != nullptr) {
                check(where, colors.color(QPalette::ButtonText), colors.color(QPalette::Button));
            } else if (qobject_cast<QComboBox*>(w) != nullptr ||
                       qobject_cast<QPlainTextEdit*>(w) != nullptr) {
                // Fields for text are drawn on the Base colour, not on the Window colour that lies
                // under labels.
                check(where, colors.color(QPalette::Text), colors.color(QPalette::Base));
            }
        }
    }
    // The help is a QTextEdit, which none of the branches above matches: QPlainTextEdit is a
    // separate class. Its colours can change within a line, so they are taken from the text's own
    // formats.
    QTextEdit* help = form->SetSup->HelpForm()->HelpRich;
    const QColor base = help->palette().color(QPalette::Base);
    int runs = 0;
    for (QTextBlock block = help->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A run that sets no colour of its own is drawn in the palette's text colour, and
            // likewise on the palette's base when it sets no background.
            const QColor text = format.hasProperty(QTextFormat::ForegroundBrush)
                                    ? format.foreground().color()
                                    : help->palette().color(QPalette::Text);
            const QColor background = format.hasProperty(QTextFormat::BackgroundBrush)
                                          ? format.background().color()
                                          : base;
            check("help text \"" + it.fragment().text() + "\"", text, background);
            // A fragment is a stretch of text with one format, so a coloured word in the middle of
            // a sentence makes three: before, the word, and after.
            ++runs;
        }
    }
    EXPECT_GE(runs, 10) << "the help's coloured words are runs of their own";
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The rows with theme fonts repeat a language already listed with larger letters, which is why the
// test names come from the row's name and not from its language: GoogleTest needs them to differ.
INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedLayout,
    testing::Values(LanguageCase{"English", ""}, LanguageCase{"German", "de"},
                    LanguageCase{"French", "fr"}, LanguageCase{"Spanish", "es"},
                    LanguageCase{"Japanese", "ja"}, LanguageCase{"TraditionalChinese", "zh_TW"},
                    LanguageCase{"Pseudo", "en_XA"},
                    LanguageCase{"PseudoThemeFonts", "en_XA", true},
                    LanguageCase{"GermanThemeFonts", "de", true}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// The single row must be the pseudo-language, as the test expects marks on every text without
// asking for the language.
INSTANTIATE_TEST_SUITE_P(Pseudo, PseudoLayout, testing::Values(LanguageCase{"Pseudo", "en_XA"}),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
