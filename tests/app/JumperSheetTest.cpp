/*
 * Saves and prints the jumper settings sheet through a real main window, then reads the documents
 * back with poppler's command line tools and compares text and pixels with what the window's
 * jumpers say. The fixture installs a presenter that answers message boxes by itself, builds the
 * form and supplies a temporary folder whose listing shows whether a save left stray files. Tests
 * replace the file and printer dialogs with lambdas, so nothing waits for a user. Pixel checks
 * compute the sheet's layout a second time with the document's resolution and page setup, which
 * tells them where on the rendered page to look. Message counts add up within one test, since the
 * presenter's list is not cleared.
 */
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TBoardImage.h"
#include "SetupCtrls/TJumperSheet.h"
#include "SetupCtrls/TSetupSupporter.h"
#include "SetupCtrls/TThreeJumper.h"
#include "SetupCtrls/TTwoJumper.h"
#include "app/TJumperSheetOutput.h"
#include "app/TMainForm.h"
#include "common/TestSupport.h"
#include "platform/Application.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/resource.h>

namespace {

// Keeps every message box the code asks for, answered at once.
class RecordingPresenter : public platform::MessagePresenter {
public:
    // Answering Ok at once keeps a modal box from blocking the test; the stored request lets it
    // check the wording later.
    platform::MessageResult ShowMessage(const platform::MessageBoxRequest& request) override {
        messages << request;
        return platform::MessageResult::Ok;
    }
    void ShowException(const QString& text) override { exceptions << text; }
    QList<platform::MessageBoxRequest> messages;
    QStringList exceptions;
};

// Runs a poppler tool and returns its standard output; the test fails when it cannot run.
QByteArray RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds. The exit status is tested before the exit code because the code
    // means nothing after a crash. A program that could not be started also ends up here, as
    // waitForFinished then returns false.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        // A non-fatal failure: the caller carries on with an empty result, so its own expectations
        // on the output usually fail as well.
        ADD_FAILURE() << program.toStdString() << " failed (package poppler-utils): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

// One configuration of the four jumpers and what the sheet must say about it, in the order of
// the Settings menu.
struct Configuration {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique; it also names the files kept through SETTINGS_SHOTS.
    const char* name;
    bool termoutClosed;
    TJumperState com;
    bool terminateInClosed;
    TJumperState clock;
    // One text for each entry of kTitles, at the same index. The test reads settings[i] for every
    // title, so a shorter list would be read past its end.
    QStringList settings;
    friend std::ostream& operator<<(std::ostream& out, const Configuration& c) {
        return out << c.name;
    }
};

// The positions matter beyond the texts: drawings 0 and 2 are checked as open or closed jumpers, 1
// and 3 as left or right ones.
const QStringList kTitles = {"Output Termination", "Communication Protocol", "Input Termination",
                             "Clock Speed"};

// Dark to bright red: (128, 0, 0) passes, while a grey (128, 128, 128) fails on green. The wide
// limits leave room for the renderer's colour changes.
bool IsShunt(QRgb pixel) {
    return qRed(pixel) > 90 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// A middle grey: neighbouring channels differ by less than 30 and red lies between 101 and 159, so
// white and black both fail. No pixel is both body and shunt, since red above 100 and within 30 of
// green puts green above 70, and a shunt needs it below 60.
bool IsBody(QRgb pixel) {
    return qAbs(qRed(pixel) - qGreen(pixel)) < 30 && qAbs(qGreen(pixel) - qBlue(pixel)) < 30 &&
           qRed(pixel) > 100 && qRed(pixel) < 160;
}

// The main window with its jumpers set to a configuration, and a folder for the documents.
class JumperSheetFixture : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, though TearDown still runs. The presenter is set
    // before the form is created, so a message from the form's construction is recorded too.
    void SetUp() override {
        ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty());
        ASSERT_TRUE(FFolder.isValid());
        platform::Application::Instance().SetPresenter(&FPresenter);
        FForm = new TMainForm;
    }
    void TearDown() override {
        // The application object outlives the fixture, so it must let go of FPresenter before that
        // member is destroyed.
        platform::Application::Instance().SetPresenter(nullptr);
        testsupport::DeleteAllTopLevelWidgets();
    }

    // In the sheet's words a closed termination jumper is "Terminate on". Left means RS-485 for
    // the communication jumper but X4 for the clock; right means RS-422 and X1.
    void Apply(const Configuration& configuration) {
        FForm->TermoutJumper->SetClosed(configuration.termoutClosed);
        FForm->ComJumper->SetJumperState(configuration.com);
        FForm->TerminateInJumper->SetClosed(configuration.terminateInClosed);
        FForm->ClockJumper->SetJumperState(configuration.clock);
    }

    QString Path(const QString& name) const { return FFolder.filePath(name); }
    // Hidden files are listed as well, so a temporary file with a leading dot would show up as a
    // leftover.
    QStringList Files() const { return QDir(FFolder.path()).entryList(QDir::Files | QDir::Hidden); }

    TMainForm* FForm = nullptr;
    RecordingPresenter FPresenter;
    QTemporaryDir FFolder;
};

// Takes the window and folder from the fixture and adds the configuration, so the tests without a
// parameter can share the same set-up.
class JumperSheetContent : public JumperSheetFixture,
                           public ::testing::WithParamInterface<Configuration> {};

// Checks one saved document in three passes: its text by lines, its running text, and sampled
// points of the rendered page.
TEST_P(JumperSheetContent, PdfNamesEveryOptionWithItsSettingAndDrawsItsShunt) {
    const Configuration& configuration = GetParam();
    Apply(configuration);
    const QString pdf = Path("sheet.pdf");
    ASSERT_TRUE(FForm->SheetOutput->SaveAsPdf(pdf));
    EXPECT_TRUE(FPresenter.messages.isEmpty());
    // Must come before the page is rendered, because pdftoppm writes page.png into the same
    // folder.
    EXPECT_EQ(Files(), QStringList{"sheet.pdf"});

    // The texts are real text, each option's title with its setting below it, in the order
    // of the Settings menu.
    const QString text = QString::fromUtf8(RunTool("pdftotext", {"-layout", pdf, "-"}));
    EXPECT_TRUE(text.contains("NX-SER-1 Series Settings Program")) << text.toStdString();
    EXPECT_TRUE(text.contains(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)));
    const QStringList lines = text.split('\n');
    QStringList settings;
    // The group ends at the last non-blank character, so "Setting: X1" followed by padding from
    // the -layout option still gives "X1".
    const QRegularExpression setting("Setting: (.*\\S)");
    for (const QString& line : lines)
        if (const QRegularExpressionMatch match = setting.match(line); match.hasMatch())
            settings << match.captured(1);
    EXPECT_EQ(settings, configuration.settings) << text.toStdString();
    // The list comparison above proves the order of the settings but not what they belong to; here
    // each title must stand on the line directly before its own setting. The bound j + 1 keeps the
    // look-ahead inside the list.
    for (qsizetype i = 0; i < kTitles.size(); ++i) {
        bool paired = false;
        for (qsizetype j = 0; j + 1 < lines.size(); ++j)
            paired = paired || (lines[j].contains(kTitles[i]) &&
                                lines[j + 1].contains("Setting: " + configuration.settings[i]));
        EXPECT_TRUE(paired) << kTitles[i].toStdString() << " over its setting\n"
                            << text.toStdString();
    }
    // Without -layout the text comes in reading order, and simplified() turns line breaks into
    // single spaces, so a sentence wrapped on the page can be found whole.
    const QString flowing = QString::fromUtf8(RunTool("pdftotext", {pdf, "-"})).simplified();
    EXPECT_TRUE(flowing.contains("RS-485 allows multiple nodes, and is a two-wire connection"));

    // Rendered back, each drawing shows its shunt where the configuration puts it.
    constexpr int kDpi = 150;
    // With -singlefile the output is named page.png, without a page number.
    RunTool("pdftoppm", {"-r", QString::number(kDpi), "-png", "-singlefile", pdf, Path("page")});
    const QImage page(Path("page.png"));
    ASSERT_FALSE(page.isNull());
    // This writer only supplies the metrics for the layout. Its resolution and page layout must
    // match the saved document's, or the sample points below would miss the drawings.
    QBuffer scratch;
    QPdfWriter writer(&scratch);
    writer.setResolution(TJumperSheetOutput::PdfResolution);
    writer.setPageLayout(TJumperSheetOutput::PageLayout());
    const TJumperSheet sheet = TJumperSheet::FromBoard(*FForm->BoardImage1, "");
    const TJumperSheet::TLayout layout = sheet.Layout(writer);
    // The layout's coordinates start at the printable area, but the rendered image includes the
    // margins, so this offset is added to each point.
    const QPoint origin = TJumperSheetOutput::PageLayout()
                              .paintRectPixels(TJumperSheetOutput::PdfResolution)
                              .topLeft();
    ASSERT_EQ(layout.Drawings.size(), 4);
    // Converts document dots to image pixels: at 600 dots per inch the factor is 150 / 600 = 0.25,
    // so a point 1200 dots from the left edge is read at pixel 300.
    const qreal k = qreal(kDpi) / TJumperSheetOutput::PdfResolution;
    // Reads the pixel at the fraction fx of a drawing's width, halfway down its height.
    const auto at = [&](const QRect& drawing, qreal fx) {
        const QPointF point = QPointF(origin) + drawing.topLeft() +
                              QPointF(drawing.width() * fx, drawing.height() * 0.5);
        return page.pixel(static_cast<int>(point.x() * k), static_cast<int>(point.y() * k));
    };
    const bool closed[] = {configuration.termoutClosed, configuration.terminateInClosed};
    // Halving the drawing's index picks the state: 0 gives closed[0] and 2 gives closed[1]. A
    // closed jumper has its shunt across the middle, an open one shows the bare body there.
    for (int i : {0, 2}) {
        const QRgb middle = at(layout.Drawings[i], 0.5);
        EXPECT_TRUE(closed[i / 2] ? IsShunt(middle) : IsBody(middle))
            << kTitles[i].toStdString() << ": " << std::hex << middle;
    }
    const TJumperState states[] = {configuration.com, configuration.clock};
    // Here 1 / 2 gives states[0] and 3 / 2 gives states[1]. Both ends are sampled, so a shunt
    // drawn on the wrong side or across the full width fails.
    for (int i : {1, 3}) {
        const QRgb left = at(layout.Drawings[i], 0.06);
        const QRgb right = at(layout.Drawings[i], 0.94);
        const bool onLeft = states[i / 2] == jsLeft;
        EXPECT_TRUE(onLeft ? IsShunt(left) && IsBody(right) : IsBody(left) && IsShunt(right))
            << kTitles[i].toStdString() << ": " << std::hex << left << " " << right;
    }
    // With SETTINGS_SHOTS set to a folder, the page and the document are kept for viewing; the
    // test's own folder goes away with the fixture.
    const QString shots = qEnvironmentVariable("SETTINGS_SHOTS");
    if (!shots.isEmpty()) {
        page.save(QDir(shots).filePath(QString("sheet-%1.png").arg(configuration.name)));
        QFile::copy(pdf, QDir(shots).filePath(QString("sheet-%1.pdf").arg(configuration.name)));
    }
}

// The two termination jumpers agree in the first two configurations, so only "Mixed", with one
// open and one closed, would reveal that they had been swapped.
INSTANTIATE_TEST_SUITE_P(
    Configurations, JumperSheetContent,
    ::testing::Values(Configuration{"AsStarted",
                                    true,
                                    jsLeft,
                                    true,
                                    jsRight,
                                    {"Terminate on", "RS-485", "Terminate on", "X1"}},
                      Configuration{"EverySecondChoice",
                                    false,
                                    jsRight,
                                    false,
                                    jsLeft,
                                    {"Terminate off", "RS-422", "Terminate off", "X4"}},
                      Configuration{"Mixed",
                                    false,
                                    jsLeft,
                                    true,
                                    jsLeft,
                                    {"Terminate off", "RS-485", "Terminate on", "X4"}}),
    [](const ::testing::TestParamInfo<Configuration>& info) { return info.param.name; });

// The drawings are composed for the document's resolution by the screen's drawing code: at
// 600 dots per inch the page shows the drawing pixel for pixel, not an enlarged screen image.
TEST_F(JumperSheetFixture, DrawingsAreComposedAtTheDocumentsResolution) {
    const QString pdf = Path("sheet.pdf");
    ASSERT_TRUE(FForm->SheetOutput->SaveAsPdf(pdf));
    const int dpi = TJumperSheetOutput::PdfResolution;
    QBuffer scratch;
    QPdfWriter writer(&scratch);
    writer.setResolution(dpi);
    writer.setPageLayout(TJumperSheetOutput::PageLayout());
    const TJumperSheet::TLayout layout =
        TJumperSheet::FromBoard(*FForm->BoardImage1, "").Layout(writer);
    const QPoint origin = TJumperSheetOutput::PageLayout().paintRectPixels(dpi).topLeft();
    // Only the drawing's part of the page: the whole page at 600 dpi is a very large image.
    const QRect area(origin + layout.Drawings[1].topLeft(), layout.Drawings[1].size());
    RunTool("pdftoppm",
            {"-r", QString::number(dpi), "-x", QString::number(area.x()), "-y",
             QString::number(area.y()), "-W", QString::number(area.width()), "-H",
             QString::number(area.height()), "-png", "-singlefile", pdf, Path("drawing")});
    const QImage shown = QImage(Path("drawing.png")).convertToFormat(QImage::Format_RGB32);
    // Fatal, because the comparison below reads both images at the same coordinates. It also stops
    // the test when the tool produced no image, which loads with size zero.
    ASSERT_EQ(shown.size(), area.size());
    const QImage expected = FForm->ComJumper->Drawing(layout.DrawingRatio, Qt::white);
    ASSERT_EQ(expected.size(), layout.Drawings[1].size());
    // Far finer than the screen's drawing.
    EXPECT_GT(expected.width(), FForm->ComJumper->width() * 10);
    if (const QString shots = qEnvironmentVariable("SETTINGS_SHOTS"); !shots.isEmpty()) {
        expected.save(QDir(shots).filePath("drawing-expected.png"));
        shown.save(QDir(shots).filePath("drawing-shown.png"));
    }
    // The renderer may soften an edge or move it by a dot; a pixel counts as shown when the
    // page has its colour at most a dot away. An enlarged screen image misses by many dots.
    const auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 40 && qAbs(qGreen(a) - qGreen(b)) <= 40 &&
               qAbs(qBlue(a) - qBlue(b)) <= 40;
    };
    // Counts the reference pixels that have no similar pixel in the 3 by 3 block around the same
    // place on the page. The outermost rows and columns are skipped so that the neighbours at -1
    // and +1 stay inside the image.
    const auto missing = [&](const QImage& reference) {
        int count = 0;
        for (int y = 1; y + 1 < reference.height(); ++y)
            for (int x = 1; x + 1 < reference.width(); ++x) {
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = near(reference.pixel(x, y), shown.pixel(x + dx, y + dy));
                count += found ? 0 : 1;
            }
        return count;
    };
    // One pixel in a thousand: a drawing of 3000 by 1000 dots may have fewer than 3000 misses.
    const int allowed = expected.width() * expected.height() / 1000;
    EXPECT_LT(missing(expected), allowed)
        << "pixels that differ from the drawing composed at " << dpi << " dpi";
    // The counter-check: a drawing made at screen size and stretched to the same dimensions must
    // exceed the limit. Without it, a tolerance too loose to tell the two apart would go
    // unnoticed.
    const QImage enlarged = FForm->ComJumper->Drawing(1.0, Qt::white)
                                .scaled(expected.size())
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(missing(enlarged), allowed) << "the page is no finer than the screen's drawing";
}

// A failed save leaves no file behind and any file the user had as it was; the user hears why,
// and a cancelled dialog says nothing.
TEST_F(JumperSheetFixture, FailedSavesKeepTheOldFileAndLeaveNoPartialFile) {
    const QByteArray old = "the user's own document";
    // The assertion leaves only this lambda, not the test; a file that could not be written shows
    // up in the later comparison of contents.
    const auto writeOld = [&](const QString& name) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    };
    // A file that is gone or unreadable gives empty bytes, which differ from the old text, so a
    // lost file fails the comparison.
    const auto contents = [&](const QString& name) {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    {
        SCOPED_TRACE("an existing read-only target");
        writeOld("readonly.pdf");
        // The folder itself stays writable, so on Linux a new file could still be renamed over
        // this one despite its mode. The save has to refuse because of the target's own
        // permissions.
        QFile::setPermissions(Path("readonly.pdf"), QFile::ReadOwner | QFile::ReadGroup);
        EXPECT_FALSE(FForm->SheetOutput->SaveAsPdf(Path("readonly.pdf")));
        EXPECT_EQ(contents("readonly.pdf"), old);
        EXPECT_EQ(Files(), QStringList{"readonly.pdf"});
        // Fatal because last() needs a non-empty list. The expected count rises by one with each
        // failed save: 1, 2, 3, 4.
        ASSERT_EQ(FPresenter.messages.size(), 1);
        EXPECT_TRUE(FPresenter.messages.last().text.contains(Path("readonly.pdf")));
        EXPECT_TRUE(FPresenter.messages.last().text.contains("read-only"));
        QFile::setPermissions(Path("readonly.pdf"), QFile::ReadOwner | QFile::WriteOwner);
        // Clears the folder, as the missing-folder case below expects to find it empty.
        QFile::remove(Path("readonly.pdf"));
    }
    {
        SCOPED_TRACE("a folder that cannot be written, not even by the administrator");
        EXPECT_FALSE(FForm->SheetOutput->SaveAsPdf("/proc/sheet.pdf"));
        EXPECT_FALSE(QFile::exists("/proc/sheet.pdf"));
        ASSERT_EQ(FPresenter.messages.size(), 2);
        EXPECT_TRUE(FPresenter.messages.last().text.contains("/proc/sheet.pdf"));
    }
    {
        SCOPED_TRACE("a folder that does not exist");
        EXPECT_FALSE(FForm->SheetOutput->SaveAsPdf(Path("missing/sheet.pdf")));
        EXPECT_TRUE(Files().isEmpty());
        EXPECT_EQ(FPresenter.messages.size(), 3);
    }
    {
        SCOPED_TRACE("a full disk: the document stops after a few bytes");
        writeOld("full.pdf");
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write fail with an error that the save can report.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered to 4096 bytes; the hard limit stays, so the process may
        // raise the soft one again afterwards.
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept and judged later, since the limit and the signal handler apply to the
        // whole process and are put back before any expectation can write output.
        const bool savedAll = FForm->SheetOutput->SaveAsPdf(Path("full.pdf"));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(savedAll);
        EXPECT_EQ(contents("full.pdf"), old);
        EXPECT_EQ(Files(), QStringList{"full.pdf"});
        EXPECT_EQ(FPresenter.messages.size(), 4);
    }
    {
        SCOPED_TRACE("a cancelled dialog");
        // An empty name from the chooser stands for a cancelled dialog. The file from the previous
        // case is still there, and the message count stays at 4.
        FForm->SheetOutput->SetFileChooser([](QWidget*, const QString&) { return QString(); });
        EXPECT_FALSE(FForm->SheetOutput->SaveAsPdf());
        EXPECT_EQ(Files(), QStringList{"full.pdf"});
        EXPECT_EQ(FPresenter.messages.size(), 4);
    }
    EXPECT_TRUE(FPresenter.exceptions.isEmpty());
}

// A writable file is replaced as a whole; a name without the ending gets ".pdf", and the next
// dialog opens in the folder saved to.
TEST_F(JumperSheetFixture, ChosenNameGetsThePdfEndingAndReplacesAnOldFile) {
    {
        QFile old(Path("old.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QString suggested;
    // Stands in for the save dialog: it notes the name offered and answers "old", so the ending
    // has to be added before the existing old.pdf can be the one replaced.
    FForm->SheetOutput->SetFileChooser([&](QWidget*, const QString& suggestion) {
        suggested = suggestion;
        return Path("old");
    });
    ASSERT_TRUE(FForm->SheetOutput->SaveAsPdf());
    QFile saved(Path("old.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("%PDF-"));
    // Neither a file called "old" nor a temporary one may remain beside the document.
    EXPECT_EQ(Files(), QStringList{"old.pdf"});
    EXPECT_TRUE(suggested.endsWith(".pdf"));
    EXPECT_EQ(QDir(FForm->SheetOutput->Folder()), QDir(FFolder.path()));
    EXPECT_TRUE(FPresenter.messages.isEmpty());
}

// Printing prints on the printer the dialog set up, with the locale's paper offered first; a
// cancelled dialog prints nothing and a printer that cannot print is reported.
TEST_F(JumperSheetFixture, PrintGoesToTheChosenPrinter) {
    QString output;
    QPageSize offered;
    bool accept = false;
    // The lambda holds references, so changing output and accept between the calls steers each
    // print. The paper size is noted first, before the printer is switched to writing a PDF file.
    FForm->SheetOutput->SetPrinterChooser([&](QWidget*, QPrinter& printer) {
        offered = printer.pageLayout().pageSize();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        return accept;
    });

    output = Path("cancelled.pdf");
    EXPECT_FALSE(FForm->SheetOutput->Print());
    EXPECT_EQ(offered.id(), TJumperSheet::DefaultPageSize());
    // The chooser had already set a file name when it declined, so an empty folder shows that the
    // refusal was respected.
    EXPECT_TRUE(Files().isEmpty());

    accept = true;
    output = Path("printed.pdf");
    EXPECT_TRUE(FForm->SheetOutput->Print());
    const QString text = QString::fromUtf8(RunTool("pdftotext", {output, "-"}));
    EXPECT_TRUE(text.contains("NX-SER-1 Series Settings Program"));
    EXPECT_TRUE(text.contains("Setting: RS-485"));
    EXPECT_TRUE(FPresenter.messages.isEmpty());

    // The dialog is still accepted here; the failure comes from /proc, where no file can be
    // created.
    output = "/proc/printed.pdf";
    EXPECT_FALSE(FForm->SheetOutput->Print());
    ASSERT_EQ(FPresenter.messages.size(), 1);
    EXPECT_TRUE(FPresenter.messages.last().text.contains("could not be printed"));
}

// A circle that lights up is raised above the others, which changes the children's order; the
// sheet keeps the order of the Settings menu.
TEST_F(JumperSheetFixture, OptionsFollowTheSettingsMenuWhateverTheCirclesStacking) {
    FForm->show();
    // Gives the number of entries in the Settings menu, or 0 while that menu is not there yet, so
    // the wait below can poll it.
    const auto entries = [&] {
        for (const QAction* item : FForm->MainMenu1->actions())
            if (item->text() == "&Settings" && item->menu() != nullptr)
                return item->menu()->actions().size();
        // Typed to match size(), because both returns of the lambda must deduce the same type.
        return qsizetype(0);
    };
    ASSERT_TRUE(testsupport::WaitUntil([&] { return entries() == 4; }));
    // Qt moves a raised widget to the end of its parent's children. Raised in this sequence, the
    // three circles end up as clock, communication, output termination, the reverse of their menu
    // order.
    FForm->ClockHighlight->raise();
    FForm->ComHighlight->raise();
    FForm->TermOutHighlight->raise();
    QStringList titles;
    for (const TJumperSheet::TOption& option :
         TJumperSheet::FromBoard(*FForm->BoardImage1, "").Options)
        titles << option.Title;
    EXPECT_EQ(titles, kTitles);
}

// The two entries sit between the layout's two, with a separator before "Exit".
TEST_F(JumperSheetFixture, FileMenuHoldsTheSheetEntriesBeforeExit) {
    QStringList entries;
    // Separators become "-", so the comparison covers their place as well as the entries' texts.
    for (const QAction* action : FForm->File1->actions())
        entries << (action->isSeparator() ? QString("-") : action->text());
    // The extra parentheses keep the commas of the list from being taken as separate macro
    // arguments.
    EXPECT_EQ(entries, (QStringList{"&Display NX-SER-1 Cards Installed", "&Print Jumper Sheet...",
                                    "&Save Jumper Sheet as PDF...", "-", "&Exit"}));
    EXPECT_EQ(FForm->PrintSheet1->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(FForm->SaveSheet1->shortcut(), QKeySequence("Ctrl+Shift+S"));
}

// Passes each locale explicitly, so the result does not depend on the machine's settings. English
// appears with both Letter and A4, which shows that the country decides and not the language.
TEST(JumperSheetPage, PaperFollowsTheLocale) {
    EXPECT_EQ(TJumperSheet::DefaultPageSize(QLocale(QLocale::English, QLocale::UnitedStates)),
              QPageSize::Letter);
    EXPECT_EQ(TJumperSheet::DefaultPageSize(QLocale(QLocale::German, QLocale::Germany)),
              QPageSize::A4);
    EXPECT_EQ(TJumperSheet::DefaultPageSize(QLocale(QLocale::English, QLocale::UnitedKingdom)),
              QPageSize::A4);
}

} // namespace
