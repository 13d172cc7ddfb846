/*
 * Submits a PDF as a CUPS job over one HTTP connection, calling libcups through the function slots
 * of CupsLibrary. The queue is asked for its state first, then a job is created, the document is
 * streamed into it and finished, and a job whose document fails is cancelled. The answer from the
 * state query does not stop the submission; it only shapes the result, as the reason for a refusal
 * or as the Waiting outcome. Errors are read from the library's last-error state, so the words
 * must be copied before another request replaces them.
 */
#include "PrintService.h"

#include "CupsLibrary.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace print {

namespace {

// The scheduler's answer to the last request on this thread.
QString LastAnswer(const CupsLibrary& cups) {
    const char* words = cups.LastErrorString();
    return QString::fromUtf8(
        words != nullptr && *words != '\0' ? words : cups.IppErrorString(cups.LastError()));
}

// IPP success codes run from 0x0000 to 0x0007, the constant used here, so a success with a remark
// still passes, while not-found (0x0406) fails.
bool Failed(const CupsLibrary& cups) {
    return cups.LastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// Carries the library because HttpClose is a slot filled at run time; that library must outlive
// the connection. unique_ptr skips the deleter for a null connection.
struct THttpClose {
    const CupsLibrary* cups;
    void operator()(http_t* http) const { cups->HttpClose(http); }
};
using THttp = std::unique_ptr<http_t, THttpClose>;

// What the scheduler says about the queue before the job is sent: whether it knows the queue,
// and whether the queue is paused and why.
struct TQueueState {
    bool known = false;
    QString unknownWhy;
    bool paused = false;
    QString pausedWhy;
};

TQueueState AskQueue(const CupsLibrary& cups, http_t* http, const QByteArray& queue) {
    TQueueState state;
    char uri[HTTP_MAX_URI];
    const QByteArray resource = "/printers/" + queue;
    // Assembling the URI escapes the queue name: "Lab 2" becomes /printers/Lab%202.
    cups.HttpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         cups.IppPort(), resource.constData());
    ipp_t* request = cups.IppNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.IppAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kWanted[] = {"printer-state", "printer-state-message"};
    cups.IppAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                       nullptr, kWanted);
    // DoRequest frees the request itself, so only the response is left to delete.
    ipp_t* response = cups.DoRequest(http, request, "/");
    if (Failed(cups)) {
        state.unknownWhy = LastAnswer(cups);
    } else {
        state.known = true;
        // An attribute missing from the response leaves its default: not paused, no reason.
        if (ipp_attribute_t* attribute =
                cups.IppFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            state.paused = cups.IppGetInteger(attribute, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t* attribute =
                cups.IppFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            state.pausedWhy = QString::fromUtf8(cups.IppGetString(attribute, 0, nullptr));
    }
    cups.IppDelete(response);
    return state;
}

} // namespace

PrintService::Result PrintService::Submit(const QString& queue, const QString& title,
                                          const QByteArray& pdf, const TOptions& options) {
    const CupsLibrary& cups = CupsLibrary::System();
    // Must precede every slot call, since unresolved slots are null.
    if (!cups.Loaded())
        return {Outcome::Unreachable, 0, cups.Error()};
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    constexpr int kConnectMs = 10000;
    THttp http(cups.HttpConnect2(cups.Server(), cups.IppPort(), nullptr, AF_UNSPEC,
                                 cups.Encryption(), 1, kConnectMs, nullptr),
               THttpClose{&cups});
    if (http == nullptr)
        return {Outcome::Unreachable, 0, QString::fromLocal8Bit(std::strerror(errno))};

    const TQueueState state = AskQueue(cups, http.get(), name);
    cups_option_t* cupsOptions = nullptr;
    int count = 0;
    // AddOption may move the array and returns its new length. A repeated name replaces the
    // earlier value: copies=1 then copies=2 leaves a count of 1.
    for (const auto& [option, value] : options)
        count = cups.AddOption(option.constData(), value.constData(), count, &cupsOptions);
    const int job =
        cups.CreateJob(http.get(), name.constData(), jobTitle.constData(), count, cupsOptions);
    cups.FreeOptions(count, cupsOptions);
    if (job == 0) {
        if (cups.LastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            return {Outcome::Unreachable, 0, LastAnswer(cups)};
        // A queue the scheduler does not know gives the library's own words otherwise, which
        // tell the user less than the scheduler's.
        return {Outcome::Refused, 0, state.known ? LastAnswer(cups) : state.unknownWhy};
    }

    bool sent = cups.StartDocument(http.get(), name.constData(), job, jobTitle.constData(),
                                   CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    // Taken now, because the cancel request below overwrites the last error.
    QString why = sent ? QString() : LastAnswer(cups);
    if (sent) {
        sent = cups.WriteRequestData(http.get(), pdf.constData(),
                                     static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
        // The request is finished either way, so that the scheduler closes it.
        const bool finished = cups.FinishDocument(http.get(), name.constData()) == IPP_STATUS_OK;
        if (!sent || !finished) {
            sent = false;
            why = LastAnswer(cups);
        }
    }
    if (!sent) {
        // The job already exists on the scheduler; without this it would stay there lacking its
        // complete document.
        cups.CancelJob2(http.get(), name.constData(), job, 0);
        return {Outcome::Refused, 0, why};
    }
    if (state.paused)
        return {Outcome::Waiting, job, state.pausedWhy};
    return {Outcome::Queued, job, {}};
}

} // namespace print
