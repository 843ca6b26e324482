/*
 * Counts a picker's signals from construction on, so a test makes it before calling pick(), then
 * waits on the total and compares the kind and colour.
 */
#pragma once

#include "platform/PortalColorPicker.h"

#include <QSignalSpy>
#include <QString>

// What a portal picker of the tests told: one spy for each of its signals.
struct Reports {
    explicit Reports(platform::PortalColorPicker* picker)
        : picked(picker, &platform::PortalColorPicker::picked)
        , cancelled(picker, &platform::PortalColorPicker::cancelled)
        , unavailable(picker, &platform::PortalColorPicker::unavailable)
        , portalLost(picker, &platform::PortalColorPicker::portalLost) {}

    int total() const {
        return static_cast<int>(picked.count() + cancelled.count() + unavailable.count() +
                                portalLost.count());
    }

    QString kind() const {
        // Two picked signals give "2 reports", so a doubled or missing signal fails a comparison
        // with any expected kind.
        if (total() != 1)
            return QStringLiteral("%1 reports").arg(total());
        if (!picked.isEmpty())
            return QStringLiteral("picked");
        if (!portalLost.isEmpty())
            return QStringLiteral("portal lost");
        return cancelled.isEmpty() ? QStringLiteral("unavailable") : QStringLiteral("cancelled");
    }

    // The index counts picked signals alone, oldest first, and must be below picked.count(), since
    // at() has no fallback.
    int pickedValue(qsizetype index = 0) const { return picked.at(index).at(0).toInt(); }

    QSignalSpy picked;
    QSignalSpy cancelled;
    QSignalSpy unavailable;
    QSignalSpy portalLost;
};
