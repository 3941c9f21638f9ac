#pragma once

#include "text_printer.h"

#include <QStringList>

// Records what would have gone to the printer; can be told to fail.
class RecordingPrinter : public TextPrinter {
public:
    QStringList printed;
    QString failure; // when set, printing fails with this reason

    bool printText(const QString &text, QString &problem) override {
        if (!failure.isEmpty()) {
            problem = failure;
            return false;
        }
        printed.append(text);
        return true;
    }
};
