#pragma once

#include <QString>
#include <cups/cups.h>

namespace print {

// The print service's client library (libcups), loaded the first time something is printed
// rather than linked: linked, it and the libraries it brings (TLS, Kerberos, service discovery)
// would be loaded and initialised at every start, though most sessions print nothing. Each slot
// is named after the function it holds and is null until the library is loaded.
class CupsLibrary {
public:
    // The system's libcups, loaded by its versioned name on the first call; the binding stays
    // until the process ends. Check Loaded() before calling a slot.
    static const CupsLibrary& System();

    // Loads the library by file name and resolves every slot.
    explicit CupsLibrary(const QString& fileName);
    CupsLibrary(const CupsLibrary&) = delete;
    CupsLibrary& operator=(const CupsLibrary&) = delete;

    // True when the library was loaded and every slot resolved.
    bool Loaded() const { return FError.isEmpty(); }
    // Why the library or one of its functions could not be loaded.
    QString Error() const { return FError; }

    decltype(&::cupsServer) Server = nullptr;
    decltype(&::cupsEncryption) Encryption = nullptr;
    decltype(&::cupsLastError) LastError = nullptr;
    decltype(&::cupsLastErrorString) LastErrorString = nullptr;
    decltype(&::cupsDoRequest) DoRequest = nullptr;
    decltype(&::cupsAddOption) AddOption = nullptr;
    decltype(&::cupsFreeOptions) FreeOptions = nullptr;
    decltype(&::cupsCreateJob) CreateJob = nullptr;
    decltype(&::cupsStartDocument) StartDocument = nullptr;
    decltype(&::cupsWriteRequestData) WriteRequestData = nullptr;
    decltype(&::cupsFinishDocument) FinishDocument = nullptr;
    decltype(&::cupsCancelJob2) CancelJob2 = nullptr;
    decltype(&::httpConnect2) HttpConnect2 = nullptr;
    decltype(&::httpClose) HttpClose = nullptr;
    decltype(&::httpAssembleURI) HttpAssembleURI = nullptr;
    decltype(&::ippPort) IppPort = nullptr;
    decltype(&::ippErrorString) IppErrorString = nullptr;
    decltype(&::ippNewRequest) IppNewRequest = nullptr;
    decltype(&::ippAddString) IppAddString = nullptr;
    decltype(&::ippAddStrings) IppAddStrings = nullptr;
    decltype(&::ippFindAttribute) IppFindAttribute = nullptr;
    decltype(&::ippGetInteger) IppGetInteger = nullptr;
    decltype(&::ippGetString) IppGetString = nullptr;
    decltype(&::ippDelete) IppDelete = nullptr;

private:
    QString FError;
};

} // namespace print
