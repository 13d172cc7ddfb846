/*
 * Checks how the driver library is found and how its entry points are bound to the slots of the
 * one binding that llnuvdrv::Driver returns. A test picks a search folder, calls LoadDriverLibrary
 * and then looks at DriverAvailable and the slots; the folders hold library variants that differ
 * in their card count or lack an export. Since the binding and the search folders are shared by
 * the whole process, the fixture resets them around its tests. The last group makes sure that a
 * library lying in the current directory is not picked up.
 */
#include "LLNUVDRV.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

const QString StubFolder = QStringLiteral(NUVDRV_STUB_DIR);
const QString LibraryFileName = QStringLiteral(NUVDRV_FILE_NAME);

// The slash joins the macro by literal concatenation, so NUVDRV_VARIANTS_DIR has to expand to a
// string literal.
QString VariantFolder(const char* variant) {
    return QStringLiteral(NUVDRV_VARIANTS_DIR "/") + QLatin1String(variant);
}

// Names come out in the order ForEachDriverSlot visits the slots, the same order as in AllNames,
// so the two vectors can be compared directly. The lambda is generic because the slots may have
// different function pointer types.
std::vector<std::string> UnboundNames() {
    std::vector<std::string> names;
    llnuvdrv::ForEachDriverSlot(llnuvdrv::Driver(), [&](const char* name, auto slot) {
        if (slot == nullptr)
            names.emplace_back(name);
    });
    return names;
}

// Ignores whether a slot is bound. Comparing it with UnboundNames states that the whole table is
// null without repeating the names here.
std::vector<std::string> AllNames() {
    std::vector<std::string> names;
    llnuvdrv::ForEachDriverSlot(llnuvdrv::Driver(),
                                [&](const char* name, auto) { names.emplace_back(name); });
    return names;
}

// Every test starts unbound with an empty folder of its own to search, and leaves the
// binding, the search folders and the current directory as it found them.
class DriverBinding : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FEmptyFolder.isValid());
        // The reset comes first because it also restores the default search folders; done second,
        // it would discard the empty folder set below.
        llnuvdrv::ResetDriverBindingForTests();
        llnuvdrv::SetDriverSearchFolderForTests(FEmptyFolder.path());
    }
    void TearDown() override {
        QDir::setCurrent(FSavedCurrent);
        llnuvdrv::ResetDriverBindingForTests();
    }

    QTemporaryDir FEmptyFolder;
    // Taken when the fixture is constructed, before a test body can change the current directory.
    QString FSavedCurrent = QDir::currentPath();
};

TEST_F(DriverBinding, AbsentLibraryLeavesEverySlotNull) {
    llnuvdrv::LoadDriverLibrary();
    // The second call shows that a load after a failed one is allowed and still binds nothing.
    llnuvdrv::LoadDriverLibrary();

    EXPECT_FALSE(llnuvdrv::DriverAvailable());
    EXPECT_EQ(UnboundNames(), AllNames());
}

TEST_F(DriverBinding, FileThatIsNoLibraryLeavesEverySlotNull) {
    // The file carries the library's own name, so the search finds it and the failure comes from
    // loading it.
    QFile garbage(QDir(FEmptyFolder.path()).filePath(LibraryFileName));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a shared library");
    // Closing writes out the buffered bytes, so the loader meets the finished file.
    garbage.close();

    llnuvdrv::LoadDriverLibrary();

    EXPECT_FALSE(llnuvdrv::DriverAvailable());
    EXPECT_EQ(UnboundNames(), AllNames());
}

TEST_F(DriverBinding, CompleteLibraryFillsEverySlot) {
    llnuvdrv::SetDriverSearchFolderForTests(StubFolder);

    llnuvdrv::LoadDriverLibrary();

    EXPECT_TRUE(llnuvdrv::DriverAvailable());
    EXPECT_EQ(UnboundNames(), std::vector<std::string>{});
    // The name list reaches each of the 33 slots once, under 33 different names.
    std::set<std::string> names;
    std::set<const void*> slotAddresses;
    // The slot is taken by reference here, so its address identifies the place in the table. A
    // slot visited twice would leave fewer addresses than DriverEntryPointCount, even if the names
    // all differed.
    llnuvdrv::ForEachDriverSlot(llnuvdrv::Driver(), [&](const char* name, const auto& slot) {
        names.insert(name);
        slotAddresses.insert(&slot);
    });
    EXPECT_EQ(names.size(), std::size_t(llnuvdrv::DriverEntryPointCount));
    EXPECT_EQ(slotAddresses.size(), std::size_t(llnuvdrv::DriverEntryPointCount));
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards(), 0) << "the stub reports no card";
}

TEST_F(DriverBinding, BoundDriverIsNotLoadedAgain) {
    llnuvdrv::SetDriverSearchFolderForTests(StubFolder);
    llnuvdrv::LoadDriverLibrary();
    ASSERT_TRUE(llnuvdrv::DriverAvailable());
    // Kept for comparison: a reload from the other folder would replace this pointer and raise the
    // count from 0 to 3.
    const llnuvdrv::GetNumCardsProc bound = llnuvdrv::Driver().GetNumCards;

    // A reload would now pick up the library that reports three cards.
    llnuvdrv::SetDriverSearchFolderForTests(VariantFolder("three_cards"));
    llnuvdrv::LoadDriverLibrary();

    EXPECT_TRUE(llnuvdrv::DriverAvailable());
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards, bound);
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards(), 0);
}

// A library that lacks one export is bound as far as it goes: the other slots are filled and can
// be called, yet DriverAvailable is false. Callers therefore cannot take a non-null slot as proof
// that the driver is complete. Because the driver is not available, the next load searches again.
TEST_F(DriverBinding, MissingEntryPointLeavesDriverUnavailableAndNextCallTriesAgain) {
    llnuvdrv::SetDriverSearchFolderForTests(VariantFolder("missing_export"));
    llnuvdrv::LoadDriverLibrary();

    EXPECT_FALSE(llnuvdrv::DriverAvailable());
    EXPECT_EQ(UnboundNames(), std::vector<std::string>{"EmergencyReboot"});
    ASSERT_NE(llnuvdrv::Driver().GetNumCards, nullptr);
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards(), 2);

    // A later load that finds no library keeps what the first one resolved.
    llnuvdrv::SetDriverSearchFolderForTests(FEmptyFolder.path());
    llnuvdrv::LoadDriverLibrary();
    EXPECT_FALSE(llnuvdrv::DriverAvailable());
    EXPECT_EQ(UnboundNames(), std::vector<std::string>{"EmergencyReboot"});

    // Only a complete library ends the retries; EmergencyReboot is filled now and the list of
    // unbound names becomes empty.
    llnuvdrv::SetDriverSearchFolderForTests(StubFolder);
    llnuvdrv::LoadDriverLibrary();
    EXPECT_TRUE(llnuvdrv::DriverAvailable());
    EXPECT_EQ(UnboundNames(), std::vector<std::string>{});
}

// The first library resolves GetNumCards with a count of 2. A retry that filled only the null
// slots would keep that pointer and mix two libraries; the count of 3 shows that the resolved
// slots are replaced as well.
TEST_F(DriverBinding, RetryAfterMissingEntryPointResolvesFromTheNewLibrary) {
    llnuvdrv::SetDriverSearchFolderForTests(VariantFolder("missing_export"));
    llnuvdrv::LoadDriverLibrary();
    ASSERT_FALSE(llnuvdrv::DriverAvailable());

    // Only the next load's library knows three cards: GetNumCards must come from it too.
    llnuvdrv::SetDriverSearchFolderForTests(VariantFolder("three_cards"));
    llnuvdrv::LoadDriverLibrary();

    EXPECT_TRUE(llnuvdrv::DriverAvailable());
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards(), 3);
}

TEST(DriverSearchFolders, StartWithTheProgramFolderAndAreAllAbsolute) {
    // This test has no fixture, so it resets the binding itself to get the default folders,
    // whatever ran before it.
    llnuvdrv::ResetDriverBindingForTests();
    const QStringList folders = llnuvdrv::DriverSearchFolders();

    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.first(), QCoreApplication::applicationDirPath());
    for (const QString& folder : folders)
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
}

struct CardCountCase {
    // Also becomes the last part of the test's name, where googletest accepts only letters, digits
    // and underscores.
    const char* name;
    QString folder;
    int32_t count;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// CardCountCase; it makes failures show the case's name.
void PrintTo(const CardCountCase& card, std::ostream* out) {
    *out << card.name;
}

// DriverBinding is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DriverCardCount : public DriverBinding,
                        public ::testing::WithParamInterface<CardCountCase> {};

// The binding passes the count on unchanged, including -1 and INT32_MAX, so limiting it is left to
// the code that uses it.
TEST_P(DriverCardCount, GetNumCardsReturnsTheLibrarysCount) {
    llnuvdrv::SetDriverSearchFolderForTests(GetParam().folder);

    llnuvdrv::LoadDriverLibrary();

    ASSERT_TRUE(llnuvdrv::DriverAvailable());
    ASSERT_NE(llnuvdrv::Driver().GetNumCards, nullptr);
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, DriverCardCount,
    ::testing::Values(CardCountCase{"ShippedStub", StubFolder, 0},
                      CardCountCase{"NoCards", VariantFolder("no_cards"), 0},
                      CardCountCase{"ThreeCards", VariantFolder("three_cards"), 3},
                      CardCountCase{"NegativeCount", VariantFolder("negative_count"), -1},
                      CardCountCase{"HugeCount", VariantFolder("huge_count"), INT32_MAX}),
    [](const ::testing::TestParamInfo<CardCountCase>& info) { return info.param.name; });

// How the search folders are set while a library lies in the current directory.
enum class Search { Default, EmptyFolder, Dot, EmptyString };

// Serves both the failure output and the generated test names, so the texts must be distinct and
// valid as parts of a test name.
const char* SearchName(Search search) {
    switch (search) {
    case Search::Default:
        return "Default";
    case Search::EmptyFolder:
        return "EmptyFolder";
    case Search::Dot:
        return "Dot";
    case Search::EmptyString:
        return "EmptyString";
    }
    // Reached only by a value outside the enumerators; the switch returns for the four named ones.
    return "Unknown";
}

void PrintTo(Search search, std::ostream* out) {
    *out << SearchName(search);
}

class PlantedLibrary : public DriverBinding, public ::testing::WithParamInterface<Search> {};

TEST_P(PlantedLibrary, InTheCurrentDirectoryIsIgnored) {
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    // A complete, loadable variant is planted. If the search reached it, DriverAvailable would be
    // true, so the test cannot pass merely because the file is unusable.
    ASSERT_TRUE(QFile::copy(QDir(VariantFolder("three_cards")).filePath(LibraryFileName),
                            QDir(current.path()).filePath(LibraryFileName)));
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    switch (GetParam()) {
    case Search::Default:
        // Drops the empty folder set by SetUp and brings back the default list, which is what this
        // case examines.
        llnuvdrv::ResetDriverBindingForTests();
        break;
    // Nothing to do: SetUp has already chosen the empty folder.
    case Search::EmptyFolder:
        break;
    case Search::Dot:
        // Names the planted directory through a relative path, and it must still be ignored.
        llnuvdrv::SetDriverSearchFolderForTests(QStringLiteral("."));
        break;
    case Search::EmptyString:
        llnuvdrv::SetDriverSearchFolderForTests(QString());
        break;
    }

    llnuvdrv::LoadDriverLibrary();

    EXPECT_FALSE(llnuvdrv::DriverAvailable());
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards, nullptr);
}

INSTANTIATE_TEST_SUITE_P(SearchFolders, PlantedLibrary,
                         ::testing::Values(Search::Default, Search::EmptyFolder, Search::Dot,
                                           Search::EmptyString),
                         [](const ::testing::TestParamInfo<Search>& info) {
                             return SearchName(info.param);
                         });

} // namespace
