// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timed_status_line.h"

// The main window's status line: a timed message stands 5000 ms after the
// latest show(); between messages a hover hint may show.
class StatusLine : public TimedStatusLine {
    Q_OBJECT
public:
    explicit StatusLine(QWidget *parent);

    void Show_Hint(const QString &text);

    // "TRUE" while a link is being opened: no hints then.
    void setTag(const QString &tag) { tmrStatus()->setProperty("Tag", tag); }
    QString tag() const { return tmrStatus()->property("Tag").toString(); }
};
