#include "Application.h"
#include "MainFormFixture.h"
#include "SafeFileWriter.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TJumperSheet.h"
#include "TJumperSheetOutput.h"
#include "TMainForm.h"
#include "TSetupSupporter.h"
#include "TSheetFileDialog.h"
#include "TStatusLine.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TestSupport.h"
#include "Translations.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cups/cups.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace {

// Keeps every message box the code asks for, answered at once.
class RecordingPresenter : public vcl::MessagePresenter {
public:
    vcl::MessageResult ShowMessage(const vcl::MessageBoxRequest& request) override {
        messages << request;
        return vcl::MessageResult::Ok;
    }
    void ShowException(const QString& text) override { exceptions << text; }
    QList<vcl::MessageBoxRequest> messages;
    QStringList exceptions;
};

// Runs a poppler tool and returns its standard output; the test fails when it cannot run.
QByteArray RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (package poppler-utils): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

// One configuration of the four jumpers and what the sheet must say about it, in the order of
// the Settings menu.
struct Configuration {
    const char* name;
    bool termoutClosed;
    TJumperState com;
    bool terminateInClosed;
    TJumperState clock;
    QStringList settings;
    friend std::ostream& operator<<(std::ostream& out, const Configuration& c) {
        return out << c.name;
    }
};

const QStringList kTitles = {"Output Termination", "Communication Protocol", "Input Termination",
                             "Clock Speed"};

bool IsShunt(QRgb pixel) {
    return qRed(pixel) > 90 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool IsBody(QRgb pixel) {
    return qAbs(qRed(pixel) - qGreen(pixel)) < 30 && qAbs(qGreen(pixel) - qBlue(pixel)) < 30 &&
           qRed(pixel) > 100 && qRed(pixel) < 160;
}

// The main window with its jumpers set to a configuration, and a folder for the documents.
class JumperSheetFixture : public MainFormFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(FFolder.isValid());
        vcl::Application::Instance().SetPresenter(&FPresenter);
        MainFormFixture::SetUp();
    }
    void TearDown() override {
        vcl::Application::Instance().SetPresenter(nullptr);
        MainFormFixture::TearDown();
    }

    void Apply(const Configuration& configuration) {
        Form->TermoutJumper->SetClosed(configuration.termoutClosed);
        Form->ComJumper->SetJumperState(configuration.com);
        Form->TerminateInJumper->SetClosed(configuration.terminateInClosed);
        Form->ClockJumper->SetJumperState(configuration.clock);
    }

    QString Path(const QString& name) const { return FFolder.filePath(name); }
    QStringList Files() const { return QDir(FFolder.path()).entryList(QDir::Files | QDir::Hidden); }

    RecordingPresenter FPresenter;
    QTemporaryDir FFolder;
};

class JumperSheetContent : public JumperSheetFixture,
                           public ::testing::WithParamInterface<Configuration> {};

TEST_P(JumperSheetContent, PdfNamesEveryOptionWithItsSettingAndDrawsItsShunt) {
    const Configuration& configuration = GetParam();
    Apply(configuration);
    const QString pdf = Path("sheet.pdf");
    // The C locale, whatever the machine's: the English sheet's date takes English's own form.
    const testsupport::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    ASSERT_TRUE(Form->SheetOutput->SaveAsPdf(pdf));
    EXPECT_TRUE(FPresenter.messages.isEmpty());
    EXPECT_EQ(Files(), QStringList{"sheet.pdf"});

    // The texts are real text, each option's title with its setting below it, in the order
    // of the Settings menu.
    const QString text = QString::fromUtf8(RunTool("pdftotext", {"-layout", pdf, "-"}));
    EXPECT_TRUE(text.contains("NX-SER-1 Series Settings Program")) << text.toStdString();
    const QString date =
        QLocale(QLocale::English).toString(QDate::currentDate(), QLocale::LongFormat);
    EXPECT_TRUE(text.contains(date)) << date.toStdString() << " in " << text.toStdString();
    const QStringList lines = text.split('\n');
    QStringList settings;
    const QRegularExpression setting("Setting: (.*\\S)");
    for (const QString& line : lines)
        if (const QRegularExpressionMatch match = setting.match(line); match.hasMatch())
            settings << match.captured(1);
    EXPECT_EQ(settings, configuration.settings) << text.toStdString();
    for (qsizetype i = 0; i < kTitles.size(); ++i) {
        bool paired = false;
        for (qsizetype j = 0; j + 1 < lines.size(); ++j)
            paired = paired || (lines[j].contains(kTitles[i]) &&
                                lines[j + 1].contains("Setting: " + configuration.settings[i]));
        EXPECT_TRUE(paired) << kTitles[i].toStdString() << " over its setting\n"
                            << text.toStdString();
    }
    const QString flowing = QString::fromUtf8(RunTool("pdftotext", {pdf, "-"})).simplified();
    EXPECT_TRUE(flowing.contains("RS-485 allows multiple nodes, and is a two-wire connection"));

    // Rendered back, each drawing shows its shunt where the configuration puts it.
    constexpr int kDpi = 150;
    RunTool("pdftoppm", {"-r", QString::number(kDpi), "-png", "-singlefile", pdf, Path("page")});
    const QImage page(Path("page.png"));
    ASSERT_FALSE(page.isNull());
    QBuffer scratch;
    QPdfWriter writer(&scratch);
    writer.setResolution(TJumperSheetOutput::PdfResolution);
    writer.setPageLayout(TJumperSheetOutput::PageLayout());
    const TJumperSheet sheet = TJumperSheet::FromBoard(*Form->BoardImage1, "");
    const TJumperSheet::TLayout layout = sheet.Layout(writer);
    const QPoint origin = TJumperSheetOutput::PageLayout()
                              .paintRectPixels(TJumperSheetOutput::PdfResolution)
                              .topLeft();
    ASSERT_EQ(layout.Drawings.size(), 4);
    const qreal k = qreal(kDpi) / TJumperSheetOutput::PdfResolution;
    const auto at = [&](const QRect& drawing, qreal fx) {
        const QPointF point = QPointF(origin) + drawing.topLeft() +
                              QPointF(drawing.width() * fx, drawing.height() * 0.5);
        return page.pixel(static_cast<int>(point.x() * k), static_cast<int>(point.y() * k));
    };
    const bool closed[] = {configuration.termoutClosed, configuration.terminateInClosed};
    for (int i : {0, 2}) {
        const QRgb middle = at(layout.Drawings[i], 0.5);
        EXPECT_TRUE(closed[i / 2] ? IsShunt(middle) : IsBody(middle))
            << kTitles[i].toStdString() << ": " << std::hex << middle;
    }
    const TJumperState states[] = {configuration.com, configuration.clock};
    for (int i : {1, 3}) {
        const QRgb left = at(layout.Drawings[i], 0.06);
        const QRgb right = at(layout.Drawings[i], 0.94);
        const bool onLeft = states[i / 2] == jsLeft;
        EXPECT_TRUE(onLeft ? IsShunt(left) && IsBody(right) : IsBody(left) && IsShunt(right))
            << kTitles[i].toStdString() << ": " << std::hex << left << " " << right;
    }
    const QString shots = qEnvironmentVariable("SETTINGS_SHOTS");
    if (!shots.isEmpty()) {
        page.save(QDir(shots).filePath(QString("sheet-%1.png").arg(configuration.name)));
        QFile::copy(pdf, QDir(shots).filePath(QString("sheet-%1.pdf").arg(configuration.name)));
    }
}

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
    ASSERT_TRUE(Form->SheetOutput->SaveAsPdf(pdf));
    const int dpi = TJumperSheetOutput::PdfResolution;
    QBuffer scratch;
    QPdfWriter writer(&scratch);
    writer.setResolution(dpi);
    writer.setPageLayout(TJumperSheetOutput::PageLayout());
    const TJumperSheet::TLayout layout =
        TJumperSheet::FromBoard(*Form->BoardImage1, "").Layout(writer);
    const QPoint origin = TJumperSheetOutput::PageLayout().paintRectPixels(dpi).topLeft();
    // Only the drawing's part of the page: the whole page at 600 dpi is a very large image.
    const QRect area(origin + layout.Drawings[1].topLeft(), layout.Drawings[1].size());
    RunTool("pdftoppm",
            {"-r", QString::number(dpi), "-x", QString::number(area.x()), "-y",
             QString::number(area.y()), "-W", QString::number(area.width()), "-H",
             QString::number(area.height()), "-png", "-singlefile", pdf, Path("drawing")});
    const QImage shown = QImage(Path("drawing.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), area.size());
    const QImage expected = Form->ComJumper->Drawing(layout.DrawingRatio, Qt::white);
    ASSERT_EQ(expected.size(), layout.Drawings[1].size());
    // Far finer than the screen's drawing.
    EXPECT_GT(expected.width(), Form->ComJumper->width() * 10);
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
    const int allowed = expected.width() * expected.height() / 1000;
    EXPECT_LT(missing(expected), allowed)
        << "pixels that differ from the drawing composed at " << dpi << " dpi";
    const QImage enlarged = Form->ComJumper->Drawing(1.0, Qt::white)
                                .scaled(expected.size())
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(missing(enlarged), allowed) << "the page is no finer than the screen's drawing";
}

// What the user had in the folder, byte for byte, and what the program added there.
class WriterFixture : public JumperSheetFixture {
protected:
    void TearDown() override {
        if (!FMounted.isEmpty())
            umount2(FMounted.toLocal8Bit().constData(), MNT_DETACH);
        for (const QString& folder : FLocked)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        JumperSheetFixture::TearDown();
    }

    void WriteOld(const QString& name) {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOld);
    }
    QByteArray Contents(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file under the folder, hidden ones included, relative to it.
    QStringList AllFiles() const {
        QStringList files;
        QDirIterator it(FFolder.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(FFolder.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }
    void Lock(const QString& folder) {
        FLocked << Path(folder);
        QFile::setPermissions(Path(folder), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::ExeGroup);
    }
    // A disk with little room: a small memory file system where this process may mount one,
    // otherwise a limit on the size of any file the process writes (see Limited).
    bool MountSmallDisk(const QString& folder) {
        QDir().mkpath(Path(folder));
        if (mount("tmpfs", Path(folder).toLocal8Bit().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                  "size=64k,mode=0755") != 0)
            return false;
        FMounted = Path(folder);
        return true;
    }

    static inline const QByteArray kOld = "the user's own document";
    QString FMounted;
    QStringList FLocked;
};

enum class Way { Save, PrintToFile };
enum class Condition { None, ReadOnlyFolder, ReadOnlyFile, FullDisk, LettersWithoutFont };

struct WriterCase {
    const char* name;
    const char* target; // the name chosen in the dialog, in the test's folder
    const char* old;    // a file the user had there, or nullptr
    Condition condition;
    const char* message; // what the message box says, or nullptr when the sheet is written
    friend std::ostream& operator<<(std::ostream& out, const WriterCase& c) {
        return out << c.name;
    }
};

class SafeWriting : public WriterFixture,
                    public ::testing::WithParamInterface<std::tuple<Way, WriterCase>> {
protected:
    // Saves or prints to a file through the dialogs' hooks, as the user chose the target.
    bool Output(Way way, const QString& target) {
        if (way == Way::Save) {
            Form->SheetOutput->SetFileChooser([&](QWidget*, const QString&) { return target; });
            return Form->SheetOutput->SaveAsPdf();
        }
        Form->SheetOutput->SetPrinterChooser([&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
            return true;
        });
        return Form->SheetOutput->Print();
    }
    // The output under a limit on the size of any file the process writes: the document stops
    // after a few bytes, as on a full disk.
    bool Limited(Way way, const QString& target) {
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        const bool written = Output(way, target);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        return written;
    }
};

TEST_P(SafeWriting, ReportsAFailureAndKeepsTheOldFileWithNoStrayFile) {
    const auto& [way, c] = GetParam();
    const QString target = Path(c.target);
    bool written = false;
    // The full disk's old file goes onto the small disk, once it is there.
    if (c.old != nullptr && c.condition != Condition::FullDisk)
        WriteOld(c.old);
    switch (c.condition) {
    case Condition::ReadOnlyFolder:
        Lock(QFileInfo(c.target).path());
        written = Output(way, target);
        break;
    case Condition::ReadOnlyFile:
        QFile::setPermissions(Path(c.old), QFile::ReadOwner | QFile::ReadGroup);
        written = Output(way, target);
        break;
    case Condition::FullDisk:
        if (MountSmallDisk(QFileInfo(c.target).path())) {
            WriteOld(c.old);
            written = Output(way, target);
        } else {
            WriteOld(c.old);
            written = Limited(way, target);
        }
        break;
    case Condition::LettersWithoutFont:
        // A cuneiform sign, which no font of the test machines has.
        Form->ComPanel->SetLines({QStringLiteral("Sign \U00012000 of the page.")});
        written = Output(way, target);
        break;
    case Condition::None:
        written = Output(way, target);
        break;
    }

    const QString outcome = Form->StatusLine != nullptr ? Form->StatusLine->text() : QString();
    QStringList expected;
    if (c.old != nullptr) {
        expected << c.old;
        EXPECT_EQ(Contents(c.old), kOld) << "the user's file changed";
    }
    if (c.message == nullptr) {
        EXPECT_TRUE(written);
        EXPECT_TRUE(FPresenter.messages.isEmpty());
        EXPECT_TRUE(Contents(c.target).startsWith("%PDF-"));
        EXPECT_TRUE(outcome.contains(QDir::toNativeSeparators(target))) << outcome.toStdString();
        expected << c.target;
    } else {
        EXPECT_FALSE(written);
        ASSERT_EQ(FPresenter.messages.size(), 1);
        const vcl::MessageBoxRequest& box = FPresenter.messages.first();
        EXPECT_TRUE(box.text.contains(c.message)) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(target))) << box.text.toStdString();
        EXPECT_EQ(box.caption,
                  way == Way::Save ? "Save Jumper Sheet as PDF" : "Print Jumper Sheet");
        EXPECT_EQ(outcome, way == Way::Save ? "The jumper sheet was not saved."
                                            : "The jumper sheet was not printed.");
    }
    expected.sort();
    EXPECT_EQ(AllFiles(), expected) << "no stray temporary file, nothing renamed";
    EXPECT_TRUE(FPresenter.exceptions.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SafeWriting,
    ::testing::Combine(
        ::testing::Values(Way::Save, Way::PrintToFile),
        ::testing::Values(
            WriterCase{"MissingFolder", "missing/sheet.pdf", nullptr, Condition::None,
                       "does not exist"},
            // The user's own file may be writable; the folder takes no new file beside it.
            WriterCase{"ReadOnlyFolder", "locked/sheet.pdf", "locked/sheet.pdf",
                       Condition::ReadOnlyFolder, "You may not create files in"},
            WriterCase{"ReadOnlyFile", "sheet.pdf", "sheet.pdf", Condition::ReadOnlyFile,
                       "The file is read-only"},
            WriterCase{"FullDisk", "full/sheet.pdf", "full/sheet.pdf", Condition::FullDisk,
                       "could not be written"},
            // The name is written as chosen; the file of the suffixed name is not touched.
            WriterCase{"SuffixedNameExists", "notes.txt", "notes.txt.pdf", Condition::None,
                       nullptr},
            WriterCase{"NameEndingInDot", "trail.", nullptr, Condition::None, nullptr},
            // A page whose letters would be printed as boxes is not written at all.
            WriterCase{"LettersWithoutAFont", "sheet.pdf", "sheet.pdf",
                       Condition::LettersWithoutFont,
                       "No installed font has these letters of the page: \U00012000."})),
    [](const ::testing::TestParamInfo<std::tuple<Way, WriterCase>>& info) {
        return std::string(std::get<0>(info.param) == Way::Save ? "Save_" : "PrintToFile_") +
               std::get<1>(info.param).name;
    });

// A writable file is replaced as a whole; the next dialog opens in the folder saved to, and a
// cancelled dialog writes and says nothing.
TEST_F(WriterFixture, ReplacesAWritableFileAndRemembersTheFolder) {
    WriteOld("old.pdf");
    QString suggested;
    QString chosen = Path("old.pdf");
    Form->SheetOutput->SetFileChooser([&](QWidget*, const QString& suggestion) {
        suggested = suggestion;
        return chosen;
    });
    ASSERT_TRUE(Form->SheetOutput->SaveAsPdf());
    EXPECT_TRUE(Contents("old.pdf").startsWith("%PDF-"));
    EXPECT_EQ(AllFiles(), QStringList{"old.pdf"});
    EXPECT_TRUE(suggested.endsWith(".pdf"));
    EXPECT_EQ(QDir(Form->SheetOutput->Folder()), QDir(FFolder.path()));
    EXPECT_TRUE(FPresenter.messages.isEmpty());
    ASSERT_NE(Form->StatusLine, nullptr);
    EXPECT_EQ(Form->StatusLine->text(),
              QString("Jumper sheet saved as \"%1\".").arg(QDir::toNativeSeparators(chosen)));
    EXPECT_TRUE(Form->statusBar()->isVisibleTo(Form));
    // A screen reader takes the line for a notification named by its text.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(Form->StatusLine);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::Notification);
    EXPECT_EQ(line->text(QAccessible::Name), Form->StatusLine->text());

    chosen.clear();
    const QByteArray saved = Contents("old.pdf");
    EXPECT_FALSE(Form->SheetOutput->SaveAsPdf());
    EXPECT_EQ(Contents("old.pdf"), saved);
    EXPECT_TRUE(FPresenter.messages.isEmpty());

    // A folder that cannot be written, not even by the administrator.
    chosen = "/proc/sheet.pdf";
    EXPECT_FALSE(Form->SheetOutput->SaveAsPdf());
    EXPECT_FALSE(QFile::exists(chosen));
    ASSERT_EQ(FPresenter.messages.size(), 1);
    EXPECT_TRUE(FPresenter.messages.last().text.contains("/proc/sheet.pdf"));
}

// As an ordinary user: a file the user may write, in a folder of someone else's that is open to
// reading only, is refused with what is so and what to do, in the user's language.
struct ForeignFolderCase {
    const char* name;
    const char* language; // empty: English
    const char* message;  // before the folder's name
};

void PrintTo(const ForeignFolderCase& c, std::ostream* out) {
    *out << c.name;
}

class ForeignFolder : public WriterFixture,
                      public ::testing::WithParamInterface<ForeignFolderCase> {
protected:
    // The writer's result as an unprivileged user: in a child process that gives up the
    // administrator's rights, where the test runs as the administrator.
    static print::SafeFileWriter::Result WriteAsOrdinaryUser(const QString& fileName) {
        if (geteuid() != 0)
            return print::SafeFileWriter::Write(fileName, "%PDF-");
        int channel[2];
        if (pipe(channel) != 0)
            return {print::SafeFileWriter::Outcome::Failed, "no pipe"};
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const uid_t nobody = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
                _exit(2);
            const print::SafeFileWriter::Result result =
                print::SafeFileWriter::Write(fileName, "%PDF-");
            const QByteArray report = QByteArray::number(static_cast<int>(result.outcome)) + '\n' +
                                      result.reason.toUtf8();
            const bool sent = write(channel[1], report.constData(), report.size()) == report.size();
            _exit(sent ? 0 : 3);
        }
        close(channel[1]);
        QByteArray report;
        char buffer[512];
        for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
            report.append(buffer, got);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return {print::SafeFileWriter::Outcome::Failed, "the unprivileged writer failed"};
        const qsizetype end = report.indexOf('\n');
        return {static_cast<print::SafeFileWriter::Outcome>(report.left(end).toInt()),
                QString::fromUtf8(report.mid(end + 1))};
    }

    i18n::Translations translations{QStringLiteral("settings")};
};

TEST_P(ForeignFolder, RefusesWithWhatIsSoAndKeepsTheFile) {
    const ForeignFolderCase& c = GetParam();
    if (*c.language != '\0') {
        ASSERT_TRUE(translations.Install(c.language));
    }
    // Owned by the test's user, open to others for reading and entering only; the file in it
    // may be written by anyone.
    const QString folder = Path("shared");
    WriteOld("shared/sheet.pdf");
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(Path("shared/sheet.pdf"), everyone | QFile::WriteOwner |
                                                                    QFile::WriteGroup |
                                                                    QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(folder, everyone | enter | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(FFolder.path(), everyone | enter | QFile::WriteOwner));
    if (geteuid() != 0)
        Lock("shared"); // an ordinary user closes it to himself

    const print::SafeFileWriter::Result result = WriteAsOrdinaryUser(Path("shared/sheet.pdf"));

    EXPECT_EQ(result.outcome, print::SafeFileWriter::Outcome::FolderNotCreatable)
        << result.reason.toStdString();
    EXPECT_TRUE(result.reason.startsWith(QString::fromUtf8(c.message)))
        << result.reason.toStdString();
    EXPECT_TRUE(result.reason.contains(QDir::toNativeSeparators(folder)))
        << result.reason.toStdString();
    EXPECT_EQ(Contents("shared/sheet.pdf"), kOld);
    EXPECT_EQ(AllFiles(), QStringList{"shared/sheet.pdf"});
}

INSTANTIATE_TEST_SUITE_P(Languages, ForeignFolder,
                         ::testing::Values(ForeignFolderCase{"English", "",
                                                             "You may not create files in \""},
                                           ForeignFolderCase{"German", "de", "Sie dürfen in „"}),
                         [](const ::testing::TestParamInfo<ForeignFolderCase>& info) {
                             return std::string(info.param.name);
                         });

// Without a usable home the save dialog opens where the user may save: the current folder, never
// the file system's root.
class StartFolder : public WriterFixture,
                    public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    void TearDown() override {
        if (FHome.isNull())
            qunsetenv("HOME");
        else
            qputenv("HOME", FHome);
        QDir::setCurrent(FCurrent);
        WriterFixture::TearDown();
    }
    QByteArray FHome = qgetenv("HOME");
    QString FCurrent = QDir::currentPath();
};

TEST_P(StartFolder, IsOneTheUserCanWriteTo) {
    const char* home = GetParam().second;
    if (home == nullptr)
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    ASSERT_TRUE(QDir::setCurrent(FFolder.path()));

    const TJumperSheetOutput output(Form, [] { return TJumperSheet(); });

    EXPECT_EQ(QDir(output.Folder()), QDir(FFolder.path())) << output.Folder().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Homes, StartFolder,
                         ::testing::Values(std::pair("Unset", nullptr), std::pair("Empty", ""),
                                           std::pair("Root", "/"),
                                           std::pair("Missing", "/nonexistent/home")),
                         [](const auto& info) { return std::string(info.param.first); });

// The save dialog adds the ending before it looks for an existing file: its question is about
// the file that would be replaced.
class SheetFileDialogTest : public JumperSheetFixture {
protected:
    // Accepts the dialog with the name typed; a question that appears is answered No and
    // its text kept.
    QString Accept(const QString& typed, QString& question) {
        TSheetFileDialog dialog(nullptr, "Save Jumper Sheet as PDF");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(FFolder.path());
        dialog.selectFile(typed);
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        answer.start(20);
        dialog.accept();
        return dialog.result() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
};

TEST_F(SheetFileDialogTest, AddsTheEndingBeforeAskingAboutAnExistingFile) {
    QString question;
    EXPECT_EQ(Accept("trail.", question), Path("trail.pdf"));
    EXPECT_EQ(Accept("sheet", question), Path("sheet.pdf"));
    EXPECT_EQ(Accept("notes.txt", question), Path("notes.txt.pdf"));
    EXPECT_EQ(Accept("Sheet.PDF", question), Path("Sheet.PDF"));
    EXPECT_TRUE(question.isEmpty()) << question.toStdString();

    QFile existing(Path("notes.txt.pdf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    EXPECT_EQ(Accept("notes.txt", question), QString()) << "declined, the dialog stays open";
    EXPECT_TRUE(question.contains("notes.txt.pdf")) << question.toStdString();
}

TEST(SheetFileName, GetsOnePdfEnding) {
    EXPECT_EQ(TSheetFileDialog::WithPdfSuffix("/a/notes.txt"), "/a/notes.txt.pdf");
    EXPECT_EQ(TSheetFileDialog::WithPdfSuffix("/a/trail."), "/a/trail.pdf");
    EXPECT_EQ(TSheetFileDialog::WithPdfSuffix("/a/sheet"), "/a/sheet.pdf");
    EXPECT_EQ(TSheetFileDialog::WithPdfSuffix("/a/sheet.Pdf"), "/a/sheet.Pdf");
    EXPECT_EQ(TSheetFileDialog::WithPdfSuffix("/a.b/sheet"), "/a.b/sheet.pdf");
}

// Printing prints on the printer the dialog set up, with the locale's paper offered first; a
// cancelled dialog prints nothing.
TEST_F(JumperSheetFixture, PrintGoesToTheChosenPrinter) {
    QString output;
    QPageSize offered;
    bool accept = false;
    Form->SheetOutput->SetPrinterChooser([&](QWidget*, QPrinter& printer) {
        offered = printer.pageLayout().pageSize();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        return accept;
    });

    output = Path("cancelled.pdf");
    EXPECT_FALSE(Form->SheetOutput->Print());
    EXPECT_EQ(offered.id(), TJumperSheet::DefaultPageSize());
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_EQ(Form->StatusLine, nullptr) << "a cancelled dialog has no outcome";

    accept = true;
    output = Path("printed.pdf");
    EXPECT_TRUE(Form->SheetOutput->Print());
    const QString text = QString::fromUtf8(RunTool("pdftotext", {output, "-"}));
    EXPECT_TRUE(text.contains("NX-SER-1 Series Settings Program"));
    EXPECT_TRUE(text.contains("Setting: RS-485"));
    EXPECT_TRUE(FPresenter.messages.isEmpty());
    ASSERT_NE(Form->StatusLine, nullptr);
    EXPECT_EQ(
        Form->StatusLine->text(),
        QString("Jumper sheet printed to the file \"%1\".").arg(QDir::toNativeSeparators(output)));
}

// A print scheduler of the test's own (tests/helpers/cups.py) with one queue, "SheetPDF", that
// writes what it prints as PDF documents into a folder. The helper takes commands that change
// the queue or stop the scheduler; the cases give them while the print dialog is "open".
class PrintServiceFixture : public JumperSheetFixture {
protected:
    void SetUp() override {
        JumperSheetFixture::SetUp();
        FHelper.start("python3", {SETTINGS_CUPS_HELPER, "serve"});
        ASSERT_TRUE(FHelper.waitForStarted(10000));
        const QString first = ReadLine(60000);
        if (first.startsWith("skip:"))
            GTEST_SKIP() << first.toStdString();
        const QStringList parts = first.split(' ');
        ASSERT_EQ(parts.size(), 2) << first.toStdString();
        FOutput = parts[1];
        // The library keeps the server it first used; this thread now uses the test's.
        cupsSetServer(parts[0].toLocal8Bit().constData());
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        if (FHelper.state() != QProcess::NotRunning) {
            FHelper.closeWriteChannel();
            if (!FHelper.waitForFinished(30000))
                FHelper.kill();
        }
        JumperSheetFixture::TearDown();
    }

    QString ReadLine(int timeoutMs = 30000) {
        QElapsedTimer clock;
        clock.start();
        while (!FHelper.canReadLine() && clock.elapsed() < timeoutMs)
            FHelper.waitForReadyRead(100);
        return QString::fromUtf8(FHelper.readLine()).trimmed();
    }
    // Sends a command and returns the helper's answer ("ok" or "failed: why").
    QString Command(const QString& command) {
        FHelper.write(command.toUtf8() + '\n');
        return ReadLine();
    }
    int PendingJobs() {
        FHelper.write("jobs\n");
        const int count = ReadLine().toInt();
        EXPECT_EQ(ReadLine(), "ok");
        return count;
    }
    // Prints with the queue chosen in the "dialog", after the command given while it is open.
    bool PrintWhile(const QString& command) {
        Form->SheetOutput->SetPrinterChooser([&](QWidget*, QPrinter& printer) {
            printer.setPrinterName(kQueue);
            EXPECT_EQ(printer.outputFileName(), QString());
            if (!command.isEmpty()) {
                EXPECT_EQ(Command(command), "ok") << command.toStdString();
            }
            return true;
        });
        return Form->SheetOutput->Print();
    }
    QStringList Documents() const {
        QStringList found;
        QDirIterator it(FOutput, {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    static inline const QString kQueue = "SheetPDF";
    QProcess FHelper;
    QString FOutput;
};

TEST_F(PrintServiceFixture, AWorkingQueuePrintsOnePage) {
    ASSERT_TRUE(PrintWhile(""));
    EXPECT_TRUE(FPresenter.messages.isEmpty());
    ASSERT_NE(Form->StatusLine, nullptr);
    EXPECT_EQ(Form->StatusLine->text(), "Jumper sheet sent to the printer \"SheetPDF\".");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !Documents().isEmpty() && PendingJobs() == 0; },
                                       120000))
        << "the queue wrote no document";
    ASSERT_EQ(Documents().size(), 1);
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {Documents().constFirst()}));
    EXPECT_TRUE(QRegularExpression("Pages:\\s+1\\n").match(info).hasMatch()) << info.toStdString();
    const QString text = QString::fromUtf8(RunTool("pdftotext", {Documents().constFirst(), "-"}));
    EXPECT_TRUE(text.contains("Setting: RS-485")) << text.toStdString();
}

struct RefusalCase {
    const char* name;
    const char* command; // given while the dialog is open
    const char* message; // the message box's text includes this
    const char* reason;  // and this, the service's own words
    friend std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
        return out << c.name;
    }
};

class PrintRefusals : public PrintServiceFixture,
                      public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrintRefusals, ReportTheServicesAnswer) {
    const RefusalCase& c = GetParam();
    EXPECT_FALSE(PrintWhile(c.command));
    ASSERT_EQ(FPresenter.messages.size(), 1);
    const vcl::MessageBoxRequest& box = FPresenter.messages.first();
    EXPECT_EQ(box.caption, "Print Jumper Sheet");
    EXPECT_TRUE(box.warningIcon);
    EXPECT_TRUE(box.text.contains(c.message)) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(c.reason, Qt::CaseInsensitive)) << box.text.toStdString();
    ASSERT_NE(Form->StatusLine, nullptr);
    EXPECT_EQ(Form->StatusLine->text(), "The jumper sheet was not printed.");
    EXPECT_TRUE(Documents().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Queues, PrintRefusals,
    ::testing::Values(
        RefusalCase{"Rejecting", "reject",
                    "could not be printed on \"SheetPDF\".\n\nThe print service answered:",
                    "not accepting jobs"},
        RefusalCase{"Removed", "remove",
                    "could not be printed on \"SheetPDF\".\n\nThe print service answered:",
                    "does not exist"},
        RefusalCase{"SchedulerStopped", "stop", "the print service could not be reached", ""}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A paused queue takes the job and holds it; the user is told that it waits.
TEST_F(PrintServiceFixture, APausedQueueHoldsTheJobAndSaysSo) {
    EXPECT_TRUE(PrintWhile("pause"));
    ASSERT_EQ(FPresenter.messages.size(), 1);
    const vcl::MessageBoxRequest& box = FPresenter.messages.first();
    EXPECT_FALSE(box.warningIcon);
    EXPECT_TRUE(box.text.startsWith("The printer \"SheetPDF\" is paused. The jumper sheet waits"))
        << box.text.toStdString();
    EXPECT_EQ(Form->StatusLine->text(),
              "Jumper sheet waiting: the printer \"SheetPDF\" is paused.");
    EXPECT_EQ(PendingJobs(), 1);
    EXPECT_TRUE(Documents().isEmpty());
}

// A circle that lights up is raised above the others, which changes the children's order; the
// sheet keeps the order of the Settings menu.
TEST_F(JumperSheetFixture, OptionsFollowTheSettingsMenuWhateverTheCirclesStacking) {
    Form->show();
    const auto entries = [&] {
        for (const QAction* item : Form->MainMenu1->actions())
            if (item->text() == "&Settings" && item->menu() != nullptr)
                return item->menu()->actions().size();
        return qsizetype(0);
    };
    ASSERT_TRUE(testsupport::WaitUntil([&] { return entries() == 4; }));
    Form->ClockHighlight->raise();
    Form->ComHighlight->raise();
    Form->TermOutHighlight->raise();
    QStringList titles;
    for (const TJumperSheet::TOptionEntry& option :
         TJumperSheet::FromBoard(*Form->BoardImage1, "").Options)
        titles << option.Title;
    EXPECT_EQ(titles, kTitles);
}

// The two entries sit between the layout's two, with a separator before "Exit".
TEST_F(JumperSheetFixture, FileMenuHoldsTheSheetEntriesBeforeExit) {
    QStringList entries;
    for (const QAction* action : Form->File1->actions())
        entries << (action->isSeparator() ? QString("-") : action->text());
    EXPECT_EQ(entries, (QStringList{"&Display NX-SER-1 Cards Installed", "&Print Jumper Sheet...",
                                    "&Save Jumper Sheet as PDF...", "-", "&Exit"}));
    EXPECT_EQ(Form->PrintSheet1->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(Form->SaveSheet1->shortcut(), QKeySequence("Ctrl+Shift+S"));
}

TEST(JumperSheetPage, PaperFollowsTheLocale) {
    EXPECT_EQ(TJumperSheet::DefaultPageSize(QLocale(QLocale::English, QLocale::UnitedStates)),
              QPageSize::Letter);
    EXPECT_EQ(TJumperSheet::DefaultPageSize(QLocale(QLocale::German, QLocale::Germany)),
              QPageSize::A4);
    EXPECT_EQ(TJumperSheet::DefaultPageSize(QLocale(QLocale::English, QLocale::UnitedKingdom)),
              QPageSize::A4);
}

} // namespace
