#include "LLNUVDRV.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <optional>
#include <type_traits>

namespace llnuvdrv {

static_assert(sizeof(DriverEntryPoints) == DriverEntryPointCount * sizeof(DriverProc),
              "every slot of DriverEntryPoints is one entry point");

namespace {

Q_LOGGING_CATEGORY(lcDriver, "settings.driver", QtInfoMsg)

#if defined(Q_OS_WIN)
const QString LibraryFileName = QStringLiteral("NUVDRV.dll");
#elif defined(Q_OS_DARWIN)
const QString LibraryFileName = QStringLiteral("libNUVDRV.dylib");
#else
const QString LibraryFileName = QStringLiteral("libNUVDRV.so");
#endif

struct DriverBinding {
    DriverEntryPoints entryPoints;
    bool available = false;
    std::optional<QString> testFolder;
};

DriverBinding& Binding() {
    static DriverBinding binding;
    return binding;
}

// The system's library folders, as the dynamic loader's configuration lists them.
QStringList SystemLibraryFolders() {
#if defined(Q_OS_WIN)
    const QString systemRoot = qEnvironmentVariable("SystemRoot");
    if (systemRoot.isEmpty())
        return {};
    return {QDir::fromNativeSeparators(systemRoot) + QStringLiteral("/System32")};
#else
    const QString arch = QStringLiteral(LLNUVDRV_LIBRARY_ARCH);
    QStringList folders{QStringLiteral("/usr/local/lib")};
    if (!arch.isEmpty())
        folders << QStringLiteral("/usr/local/lib/") + arch << QStringLiteral("/usr/lib/") + arch;
    folders << QStringLiteral("/usr/lib");
    return folders;
#endif
}

// The library is looked for by absolute path in known folders, never handed to the loader by
// bare name: a bare-name search can reach the current directory (Windows' search order, an
// empty or "." entry in LD_LIBRARY_PATH), where anyone may have planted a library. A folder
// that is not absolute (an empty application path before the application object exists) would
// also mean the current directory, so it is skipped.
QString FindLibrary() {
    for (const QString& folder : DriverSearchFolders()) {
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
            continue;
        const QString path = QDir(folder).filePath(LibraryFileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    qCDebug(lcDriver) << "no" << LibraryFileName << "in" << DriverSearchFolders();
    return {};
}

} // namespace

const DriverEntryPoints& Driver() {
    return Binding().entryPoints;
}

bool DriverAvailable() {
    return Binding().available;
}

void LoadDriverLibrary() {
    DriverBinding& binding = Binding();
    if (binding.available)
        return;
    const QString path = FindLibrary();
    if (path.isEmpty())
        return;
    // The library stays loaded for the rest of the process even though this object goes.
    QLibrary library(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qCDebug(lcDriver) << "cannot load" << path << library.errorString();
        return;
    }
    // Every name is looked up, even after one is missing.
    bool complete = true;
    ForEachDriverSlot(binding.entryPoints, [&](const char* name, auto& slot) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library.resolve(name));
        if (slot == nullptr)
            qCDebug(lcDriver) << path << "has no entry point" << name;
        complete = complete && slot != nullptr;
    });
    binding.available = complete;
    if (complete)
        qCDebug(lcDriver) << "bound" << path;
}

QStringList DriverSearchFolders() {
    if (Binding().testFolder)
        return {*Binding().testFolder};
    return QStringList{QCoreApplication::applicationDirPath()} + SystemLibraryFolders();
}

void SetDriverSearchFolderForTests(const QString& folder) {
    Binding().testFolder = folder;
}

void ResetDriverBindingForTests() {
    Binding() = DriverBinding{};
}

} // namespace llnuvdrv
