#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace print {

// Hands a PDF document to the system's print service (CUPS) as a job on one of its queues and
// tells what the service answered: queued, waiting in a paused queue, or refused and why.
class PrintService {
public:
    enum class Outcome { Queued, Waiting, Refused, Unreachable };
    struct Result {
        Outcome outcome = Outcome::Queued;
        int job = 0;
        // The service's own words: why it refused, or why a paused queue is paused (may be
        // empty then).
        QString reason;
    };
    // Job options by their IPP or CUPS names ("copies", "sides", "media", ...).
    using TOptions = QList<QPair<QByteArray, QByteArray>>;

    static Result Submit(const QString& queue, const QString& title, const QByteArray& pdf,
                         const TOptions& options = {});
};

} // namespace print
