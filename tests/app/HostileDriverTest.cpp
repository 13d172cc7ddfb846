#include "Application.h"
#include "CountingPresenter.h"
#include "LLNUVDRV.h"
#include "TMainForm.h"
#include "TPCIForm.h"
#include "TSetupSupporter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>

namespace {

const QString kLibraryFileName = QStringLiteral("libNUVDRV.so");

QString VariantFolder(const char* variant) {
    return QStringLiteral(NUVDRV_VARIANTS_DIR "/") + QLatin1String(variant);
}

struct HostileCase {
    const char* name;
    const char* variant;
    // The library lies only in the current directory; the program searches its usual folders.
    bool planted;
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs the event loop for a while; true when a call queued now has run in it.
bool EventLoopRuns(int timeoutMs) {
    bool ran = false;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        ran = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return ran;
}

bool MapsHold(const QString& path) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(path.toUtf8());
}

// One case, in a process of its own; returns the number of broken expectations, each reported
// on standard error.
int RunCase(const HostileCase& c) {
    int broken = 0;
    const auto expect = [&broken](bool holds, const std::string& what) {
        if (!holds) {
            ++broken;
            std::cerr << "expected: " << what << std::endl;
        }
    };

    QTemporaryDir current;
    QString planted;
    if (c.planted) {
        planted = QDir(current.path()).filePath(kLibraryFileName);
        if (!QFile::copy(QDir(VariantFolder(c.variant)).filePath(kLibraryFileName), planted) ||
            !QDir::setCurrent(current.path())) {
            std::cerr << "could not plant the library" << std::endl;
            return 1;
        }
        llnuvdrv::ResetDriverBindingForTests(); // the program's own search folders
    } else {
        llnuvdrv::SetDriverSearchFolderForTests(VariantFolder(c.variant));
    }
    testsupport::CountingPresenter reports;
    vcl::Application::Instance().SetPresenter(&reports);

    // A product's main window that describes cards: the card list and its File command are
    // built at the first idle moment. These drivers know no card that could be described.
    auto* form = new TMainForm;
    int described = 0;
    form->SetSup->SetOnGetCardString([&described](QObject*, std::int32_t) {
        ++described;
        return QString();
    });
    form->show();
    expect(EventLoopRuns(400), "the event loop runs while the windows are built");

    TPCIForm* list = form->SetSup->PCIForm();
    expect(list != nullptr && list->isVisible(), "the card list opens by itself");
    if (list == nullptr)
        return broken;
    expect(list->PCIMemo->toPlainText() == "No Card Found", "the card list reads No Card Found");
    expect(form->SetSup->HeaderLabel()->text() == "No NX-SER-1 Series Card Found",
           "the title line reads No NX-SER-1 Series Card Found");
    expect(described <= TSetupSupporter::MaxListedCards,
           "at most " + std::to_string(TSetupSupporter::MaxListedCards) + " cards described, not " +
               std::to_string(described));
    expect(reports.exceptions.isEmpty() && reports.messages == 0, "no report and no box");

    list->CloseButton->click();
    expect(list->isHidden(), "Close hides the card list");
    auto* command = form->findChild<QAction*>("DisplayPCI");
    expect(command != nullptr, "the File menu has the DisplayPCI command");
    if (command != nullptr)
        command->trigger(); // as the menu does
    expect(list->isVisible(), "DisplayPCI shows the card list again");
    expect(list->PCIMemo->toPlainText() == "No Card Found", "the list still reads No Card Found");
    expect(EventLoopRuns(200), "the event loop still runs");

    if (c.planted) {
        expect(!MapsHold(planted), "the library in the current directory is not loaded");
        expect(llnuvdrv::Driver().GetNumCards == nullptr, "no driver is bound");
        expect(described == 0, "no card is described");
    }
    delete form;
    vcl::Application::Instance().SetPresenter(nullptr);
    return broken;
}

class HostileDriverTest : public ::testing::TestWithParam<HostileCase> {};

// The driver binding lasts for the process, and a library once loaded stays loaded, so each
// case runs in a fresh process: the test binary started again for this test alone
// ("threadsafe" death-test style), where the case ends the process with its verdict. A crash
// there fails the case without taking the suite with it.
TEST_P(HostileDriverTest, CardListShowsNoCardAndTheProgramGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const HostileCase c = GetParam();
    EXPECT_EXIT(
        {
            const int broken = RunCase(c);
            std::fflush(nullptr);
            std::_Exit(broken == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, HostileDriverTest,
    ::testing::Values(HostileCase{"HugeCount", "huge_count", false},
                      HostileCase{"NegativeCount", "negative_count", false},
                      HostileCase{"MissingExport", "missing_export", false},
                      HostileCase{"PlantedInCurrentDirectory", "three_cards", true}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace
