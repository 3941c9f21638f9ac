#pragma once

#include <QString>

// What a transfer with the meter asks of the main window: its status line,
// its pointer and whether it takes input.
class TransferHost {
public:
    virtual ~TransferHost() = default;
    virtual void Show_Status(const QString &text) = 0;   // timed message, 5000 ms
    virtual void setStatusText(const QString &text) = 0; // standing text, no timer
    virtual void setHourglass(bool on) = 0;
    virtual void setWindowEnabled(bool enabled) = 0;
};
