// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "port_list.h"

#include <QString>
#include <QStringList>

// Why a serial device would not open, found out from the system itself so the
// user can be told what to do about it.
struct OpenTrouble {
    enum class Kind {
        NoPermission, // the user may not open the device
        NoDevice,     // nothing at that path
        Busy,         // another program has it open or locked
        Other,
    };
    Kind kind = Kind::Other;
    QString device;
    QString group;                     // NoPermission: the group that owns the device
    bool joinedButNotLoggedIn = false; // NoPermission: member, but not in this session
    QStringList holders;               // Busy: "minicom (process 1234)", when they can be seen
    QString description;               // the serial port's own words
};

// `serialPortError` and `description` are what the port reported on opening.
OpenTrouble diagnoseOpenFailure(const QString &device, int serialPortError,
                                const QString &description);

// Says what went wrong and what to do, for a message box. `foundNow` lists the
// devices present, for a device that is missing.
QString openTroubleAdvice(const OpenTrouble &trouble, const QList<PortListEntry> &foundNow);

// A few words for a list of failures: "no permission (group dialout)".
QString openTroubleSummary(const OpenTrouble &trouble);
