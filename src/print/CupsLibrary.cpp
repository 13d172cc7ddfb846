#include "CupsLibrary.h"

#include <QLibrary>
#include <type_traits>

namespace print {

const CupsLibrary& CupsLibrary::System() {
    // The soname the program was built against (libcups2).
    static const CupsLibrary library(QStringLiteral("libcups.so.2"));
    return library;
}

CupsLibrary::CupsLibrary(const QString& fileName) {
    QLibrary library(fileName);
    if (!library.load()) {
        FError = library.errorString();
        return;
    }
    // Unresolved slots stay null; the first one missing is the error, and nothing is called.
    const auto resolve = [&](const char* name, auto& slot) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library.resolve(name));
        if (slot == nullptr && FError.isEmpty())
            FError = QStringLiteral("%1 has no %2").arg(library.fileName(), QLatin1String(name));
    };
    resolve("cupsServer", Server);
    resolve("cupsEncryption", Encryption);
    resolve("cupsLastError", LastError);
    resolve("cupsLastErrorString", LastErrorString);
    resolve("cupsDoRequest", DoRequest);
    resolve("cupsAddOption", AddOption);
    resolve("cupsFreeOptions", FreeOptions);
    resolve("cupsCreateJob", CreateJob);
    resolve("cupsStartDocument", StartDocument);
    resolve("cupsWriteRequestData", WriteRequestData);
    resolve("cupsFinishDocument", FinishDocument);
    resolve("cupsCancelJob2", CancelJob2);
    resolve("httpConnect2", HttpConnect2);
    resolve("httpClose", HttpClose);
    resolve("httpAssembleURI", HttpAssembleURI);
    resolve("ippPort", IppPort);
    resolve("ippErrorString", IppErrorString);
    resolve("ippNewRequest", IppNewRequest);
    resolve("ippAddString", IppAddString);
    resolve("ippAddStrings", IppAddStrings);
    resolve("ippFindAttribute", IppFindAttribute);
    resolve("ippGetInteger", IppGetInteger);
    resolve("ippGetString", IppGetString);
    resolve("ippDelete", IppDelete);
    // QLibrary unloads only on unload(): the library stays loaded with its slots.
}

} // namespace print
