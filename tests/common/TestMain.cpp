#include <QApplication>
#include <gtest/gtest.h>

#ifdef SETTINGS_TEST_INSTALLS_ACCESSIBLE_FACTORY
#include "TAccessibleFactory.h"
#endif

namespace {

// An entry that runs a filtered part of a suite under another environment sets
// SETTINGS_TEST_RUN_ALL: there a filter that matches nothing, or a case that skips itself
// because the environment did not take, is a failure rather than a quiet pass.
int CheckEverythingRan() {
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (run.test_to_run_count() == 0) {
        std::fprintf(stderr, "SETTINGS_TEST_RUN_ALL: the filter matched no case\n");
        return 1;
    }
    if (run.skipped_test_count() > 0) {
        std::fprintf(stderr, "SETTINGS_TEST_RUN_ALL: %d case(s) skipped\n",
                     run.skipped_test_count());
        return 1;
    }
    return 0;
}

} // namespace

// Every suite runs inside one QApplication; widget tests use the offscreen platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef SETTINGS_TEST_INSTALLS_ACCESSIBLE_FACTORY
    TAccessibleFactory::Install();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (result == 0 && qEnvironmentVariableIsSet("SETTINGS_TEST_RUN_ALL"))
        return CheckEverythingRan();
    return result;
}
