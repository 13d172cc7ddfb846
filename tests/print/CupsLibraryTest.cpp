#include "CupsLibrary.h"

#include <gtest/gtest.h>

namespace {

using print::CupsLibrary;

TEST(CupsLibrary, SystemLibraryLoadsWithEveryFunction) {
    const CupsLibrary& cups = CupsLibrary::System();
    ASSERT_TRUE(cups.Loaded()) << cups.Error().toStdString();
    // A call through a slot reaches the library's own code.
    EXPECT_STREQ(cups.IppErrorString(IPP_STATUS_OK), "successful-ok");
    EXPECT_EQ(&CupsLibrary::System(), &cups) << "loaded once per process";
}

TEST(CupsLibrary, MissingLibraryIsReportedAndLeavesEverySlotEmpty) {
    const CupsLibrary cups(QStringLiteral("libno-such-print-client.so.2"));
    EXPECT_FALSE(cups.Loaded());
    EXPECT_FALSE(cups.Error().isEmpty());
    EXPECT_EQ(cups.Server, nullptr);
    EXPECT_EQ(cups.IppDelete, nullptr);
}

TEST(CupsLibrary, LibraryWithoutThePrintFunctionsIsNotLoaded) {
    // A real library, but not the print service's: the first missing function is named.
    const CupsLibrary cups(QStringLiteral("libjpeg.so.62"));
    EXPECT_FALSE(cups.Loaded());
    EXPECT_TRUE(cups.Error().contains(QStringLiteral("cupsServer"))) << cups.Error().toStdString();
}

} // namespace
