#include "ToolkitWorkarounds.h"

#include <QStringList>
#include <QVersionNumber>
#include <gtest/gtest.h>

namespace {

QString VersionText(int version) {
    return QStringLiteral("%1.%2.%3")
        .arg((version >> 16) & 0xff)
        .arg((version >> 8) & 0xff)
        .arg(version & 0xff);
}

} // namespace

// The toolkit's version, built against and running, is the one every workaround was verified
// on; another version may have fixed what a workaround works around, or changed what it relies
// on (a workaround built against a later Qt is left out).
TEST(ToolkitWorkarounds, WereVerifiedOnTheToolkitInUse) {
    const QList<desktop::ToolkitWorkaround> workarounds = desktop::ToolkitWorkarounds();
    ASSERT_FALSE(workarounds.isEmpty());
    const QString built = VersionText(QT_VERSION);
    const QString running = QString::fromLatin1(qVersion());
    QStringList stale;
    for (const desktop::ToolkitWorkaround& workaround : workarounds)
        if (workaround.verifiedOnQt != QT_VERSION ||
            QVersionNumber::fromString(running) !=
                QVersionNumber::fromString(VersionText(workaround.verifiedOnQt)))
            stale << QStringLiteral("  src/%1 (verified on Qt %2): %3")
                         .arg(workaround.unit, VersionText(workaround.verifiedOnQt),
                              workaround.behaviour);
    EXPECT_TRUE(stale.isEmpty())
        << "Qt is " << built.toStdString() << " at build time and " << running.toStdString()
        << " at run time, but these workarounds were verified on another version. Re-verify "
           "each (its header says how to tell whether it is still needed), then set its "
           "verified version to this one or remove it:\n"
        << stale.join(QLatin1Char('\n')).toStdString();
}
