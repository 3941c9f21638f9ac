// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_fields.h"

#include <QByteArray>
#include <QByteArrayView>

// The number a setting's text stands for, worked out in double precision.
double wireNumber(QByteArrayView text, TextFormat format);

// The wire form of that number, rounded to single precision.
QByteArray wireForm(QByteArrayView text, TextFormat format);

// Fits `text` to the setting's width and recomputes its wire field, if any.
void setSetupText(SetupRecord &setup, SetupText which, QByteArrayView text);

// Recomputes every wire field of the record from its text.
void refreshWireForms(SetupRecord &setup);
