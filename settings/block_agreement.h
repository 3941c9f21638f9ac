// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringList>

// Every number of a block travels twice: as the text the user edits and as
// its 4-byte value. A value that is not what the program would store for its
// text points at a damaged read (a flipped bit, bytes out of step) as much as
// at a meter that stores it so; only reading again tells them apart.

// The numbers of a settings block (exactly SettingsBlockBytes) whose value
// disagrees with their text, by their record names ("PeakAlarm"), in block
// order; empty when all agree.
QStringList settingsBlockDisagreements(QByteArrayView block);

// The factors of an RF table block (exactly RFTableBytes) whose value
// disagrees with their text, as "entry 3 (BENZENE)" counted from 1, in table
// order; empty when all agree.
QStringList rfTableDisagreements(QByteArrayView block);

// Says which values of a block read the same twice disagree with their texts.
QString disagreementNote(const QStringList &names);
