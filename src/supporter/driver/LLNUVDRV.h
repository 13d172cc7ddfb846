#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Run-time binding of the card maker's driver library (libNUVDRV.so, NUVDRV.dll on Windows):
// the library is never linked, only loaded on demand and its entry points resolved by name.
// What the binding finds and misses is logged in the category "settings.driver" (debug
// messages, off unless QT_LOGGING_RULES turns them on).
namespace llnuvdrv {

// Entry points whose signatures this program never relies on are held as a generic pointer;
// a caller casts one to the signature the driver documents before calling it.
using DriverProc = void (*)();
using GetNumCardsProc = std::int32_t (*)();

// One slot per driver entry point, named after it; null until resolved.
struct DriverEntryPoints {
    GetNumCardsProc GetNumCards = nullptr;
    DriverProc QueryCardInfo = nullptr;
    DriverProc QueryBARBase = nullptr;
    DriverProc WaitForIRQ = nullptr;
    DriverProc COSWaitForIRQ = nullptr;
    DriverProc WDGHandleIRQ = nullptr;
    DriverProc AbortRequest = nullptr;
    DriverProc CloseCard = nullptr;
    DriverProc WDGInit = nullptr;
    DriverProc WDGSetTimeout = nullptr;
    DriverProc WDGSetResetDuration = nullptr;
    DriverProc WDGPet = nullptr;
    DriverProc WDGReadTemp = nullptr;
    DriverProc WDGReadStatus = nullptr;
    DriverProc WDGStart = nullptr;
    DriverProc WDGStop = nullptr;
    DriverProc EmergencyReboot = nullptr;
    DriverProc InPortB = nullptr;
    DriverProc OutPortB = nullptr;
    DriverProc InPort = nullptr;
    DriverProc OutPort = nullptr;
    DriverProc InPortL = nullptr;
    DriverProc OutPortL = nullptr;
    DriverProc InPortDWord = nullptr;
    DriverProc OutPortDWord = nullptr;
    DriverProc RelInPortB = nullptr;
    DriverProc RelOutPortB = nullptr;
    DriverProc RelInPort = nullptr;
    DriverProc RelOutPort = nullptr;
    DriverProc RelInPortL = nullptr;
    DriverProc RelOutPortL = nullptr;
    DriverProc RelInPortDWord = nullptr;
    DriverProc RelOutPortDWord = nullptr;
};

inline constexpr int DriverEntryPointCount = 33;

// Calls visit(name, slot) for every slot, in the order the names are resolved. This is the one
// list of the driver's exported names; each name is exact and case-sensitive.
template <typename EntryPoints, typename Visitor>
void ForEachDriverSlot(EntryPoints& entryPoints, Visitor&& visit) {
    visit("GetNumCards", entryPoints.GetNumCards);
    visit("QueryCardInfo", entryPoints.QueryCardInfo);
    visit("QueryBARBase", entryPoints.QueryBARBase);
    visit("WaitForIRQ", entryPoints.WaitForIRQ);
    visit("COSWaitForIRQ", entryPoints.COSWaitForIRQ);
    visit("WDGHandleIRQ", entryPoints.WDGHandleIRQ);
    visit("AbortRequest", entryPoints.AbortRequest);
    visit("CloseCard", entryPoints.CloseCard);
    visit("WDGInit", entryPoints.WDGInit);
    visit("WDGSetTimeout", entryPoints.WDGSetTimeout);
    visit("WDGSetResetDuration", entryPoints.WDGSetResetDuration);
    visit("WDGPet", entryPoints.WDGPet);
    visit("WDGReadTemp", entryPoints.WDGReadTemp);
    visit("WDGReadStatus", entryPoints.WDGReadStatus);
    visit("WDGStart", entryPoints.WDGStart);
    visit("WDGStop", entryPoints.WDGStop);
    visit("EmergencyReboot", entryPoints.EmergencyReboot);
    visit("InPortB", entryPoints.InPortB);
    visit("OutPortB", entryPoints.OutPortB);
    visit("InPort", entryPoints.InPort);
    visit("OutPort", entryPoints.OutPort);
    visit("InPortL", entryPoints.InPortL);
    visit("OutPortL", entryPoints.OutPortL);
    visit("InPortDWord", entryPoints.InPortDWord);
    visit("OutPortDWord", entryPoints.OutPortDWord);
    visit("RelInPortB", entryPoints.RelInPortB);
    visit("RelOutPortB", entryPoints.RelOutPortB);
    visit("RelInPort", entryPoints.RelInPort);
    visit("RelOutPort", entryPoints.RelOutPort);
    visit("RelInPortL", entryPoints.RelInPortL);
    visit("RelOutPortL", entryPoints.RelOutPortL);
    visit("RelInPortDWord", entryPoints.RelInPortDWord);
    visit("RelOutPortDWord", entryPoints.RelOutPortDWord);
}

// The process's one set of slots: the driver is bound at most once per process.
const DriverEntryPoints& Driver();

// True once a load found every entry point; the binding then stays until the process ends.
bool DriverAvailable();

// Loads the driver library and resolves every entry point, unless a load already found them
// all; after a missing library or entry point the next call tries again. Failures are silent:
// what could not be resolved stays null. The library is never unloaded.
void LoadDriverLibrary();

// Folders searched for the library, in order: the program's own folder, then the system's
// library folders. Never the current directory.
QStringList DriverSearchFolders();

// For tests only: search just this folder instead of the default ones.
void SetDriverSearchFolderForTests(const QString& folder);

// For tests only: back to the unbound state with the default search folders. Libraries loaded
// before stay loaded.
void ResetDriverBindingForTests();

} // namespace llnuvdrv
