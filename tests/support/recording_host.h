// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer_host.h"

#include <QStringList>

// Records what a transfer did to the main window, in order.
class RecordingHost : public TransferHost {
public:
    QStringList events; // "status:<text>", "text:<text>", "hourglass:on", "enabled:off"...
    QString statusLine; // what the status line shows now
    bool hourglass = false;
    bool windowEnabled = true;

    void Show_Status(const QString &text) override {
        statusLine = text;
        events << QStringLiteral("status:") + text;
    }
    void setStatusText(const QString &text) override {
        statusLine = text;
        events << QStringLiteral("text:") + text;
    }
    void setHourglass(bool on) override {
        hourglass = on;
        events << QStringLiteral("hourglass:") + QLatin1String(on ? "on" : "off");
    }
    void setWindowEnabled(bool enabled) override {
        windowEnabled = enabled;
        events << QStringLiteral("enabled:") + QLatin1String(enabled ? "on" : "off");
    }
};
