/*
 * Sends a PDF to a CUPS queue as a job and reports how that went. Submit connects, asks for the
 * queue's state through AskQueue, creates the job, writes the document and cancels the job when
 * the transfer fails. The state read at the start serves later to explain an unknown queue and to
 * tell a waiting job from a queued one. Error texts come from CUPS's last status on the thread, so
 * LastAnswer must run before another request replaces it.
 */
#include "platform/PrintService.h"

#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <memory>

namespace platform {

namespace {

// The scheduler's answer to the last request on this thread.
QString LastAnswer() {
    const char* words = cupsLastErrorString();
    // Without a message from the scheduler, the standard words for the status code are used.
    return QString::fromUtf8(words != nullptr && *words != '\0' ? words
                                                                : ippErrorString(cupsLastError()));
}

bool Failed() {
    // The successful statuses run from zero up to this one, so an answer with ignored attributes
    // still passes.
    return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

struct THttpClose {
    void operator()(http_t* http) const { httpClose(http); }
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

TQueueState AskQueue(http_t* http, const QByteArray& queue) {
    TQueueState state;
    char uri[HTTP_MAX_URI];
    // The coding flag percent-encodes the name: a queue "Front Desk" gives /printers/Front%20Desk.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kWanted[] = {"printer-state", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  kWanted);
    // cupsDoRequest frees the request whether or not it succeeds; only the response is left to
    // delete.
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (Failed()) {
        state.unknownWhy = LastAnswer();
    } else {
        state.known = true;
        if (ipp_attribute_t* attribute = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            state.paused = ippGetInteger(attribute, 0) == IPP_PSTATE_STOPPED;
        // Filled for a running queue as well; Submit reads it only when paused is set.
        if (ipp_attribute_t* attribute =
                ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            state.pausedWhy = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
    }
    ippDelete(response);
    return state;
}

} // namespace

PrintService::Result PrintService::Submit(const QString& queue, const QString& title,
                                          const QByteArray& pdf, const TOptions& options) {
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    constexpr int kConnectMs = 10000;
    // The connection attempt gives up after ten seconds.
    THttp http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                            kConnectMs, nullptr));
    if (http == nullptr)
        return {Outcome::Unreachable, 0, QString::fromLocal8Bit(std::strerror(errno))};

    const TQueueState state = AskQueue(http.get(), name);
    cups_option_t* cupsOptions = nullptr;
    int count = 0;
    // cupsAddOption may move the array and returns the new count, so both are carried along; a
    // repeated name replaces its value without raising the count.
    for (const auto& [option, value] : options)
        count = cupsAddOption(option.constData(), value.constData(), count, &cupsOptions);
    // The call copies what it needs into the request, so the options can be freed before the
    // result is judged. Job number 0 means failure.
    const int job =
        cupsCreateJob(http.get(), name.constData(), jobTitle.constData(), count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    if (job == 0) {
        if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            return {Outcome::Unreachable, 0, LastAnswer()};
        // A queue the scheduler does not know gives the library's own words otherwise, which
        // tell the user less than the scheduler's.
        return {Outcome::Refused, 0, state.known ? LastAnswer() : state.unknownWhy};
    }

    // The 1 marks this as the job's last document. A continue status means the scheduler is ready
    // for data.
    bool sent = cupsStartDocument(http.get(), name.constData(), job, jobTitle.constData(),
                                  CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    QString why = sent ? QString() : LastAnswer();
    if (sent) {
        sent = cupsWriteRequestData(http.get(), pdf.constData(), static_cast<size_t>(pdf.size())) ==
               HTTP_STATUS_CONTINUE;
        // The request is finished either way, so that the scheduler closes it.
        const bool finished = cupsFinishDocument(http.get(), name.constData()) == IPP_STATUS_OK;
        if (!sent || !finished) {
            sent = false;
            why = LastAnswer();
        }
    }
    if (!sent) {
        // The job already exists at this point and would otherwise stay behind without its
        // document. The reason was saved earlier because this request replaces the last answer.
        cupsCancelJob2(http.get(), name.constData(), job, 0);
        return {Outcome::Refused, 0, why};
    }
    if (state.paused)
        return {Outcome::Waiting, job, state.pausedWhy};
    return {Outcome::Queued, job, {}};
}

} // namespace platform
