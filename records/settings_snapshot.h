// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// One field of a settings block, named as in the record and shown as the
// program holds it: a byte as its number, a text as its characters ("1:30 ",
// "0050"), a wire value as its 4 bytes in hex and the number they carry.
struct SettingsField {
    QString name;
    QString text;
};

// The fields of a 113-byte settings block in block order; empty for any
// other size.
QList<SettingsField> settingsBlockFields(QByteArrayView block);

struct SettingsFieldChange {
    QString name;
    QString before;
    QString after;
    bool differs = false;
};

// Two settings blocks side by side, field by field; empty unless both are
// 113 bytes.
QList<SettingsFieldChange> diffSettingsBlocks(QByteArrayView before, QByteArrayView after);
