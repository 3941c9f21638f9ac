// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

#include <QByteArray>
#include <QByteArrayView>

// The record as it travels and as settings files hold it: every field in
// order, byte for byte, no padding. The first SettingsBlockBytes are the
// settings block exchanged with the meter; DilutionControl follows it.
QByteArray encodeSetupRecord(const SetupRecord &setup); // SetupRecordBytes
SetupRecord decodeSetupRecord(QByteArrayView bytes);    // exactly SetupRecordBytes

QByteArray encodeSettingsBlock(const SetupRecord &setup); // SettingsBlockBytes
// Takes every field of the block; DilutionControl, which the block lacks, stays.
void applySettingsBlock(SetupRecord &setup, QByteArrayView block); // exactly SettingsBlockBytes
