// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_fields.h"
#include "setupdef.h"

#include <QByteArrayView>

// Replaces every text setting and response factor that sorts outside its
// bounds with a safe text and the matching wire form. Texts inside their
// bounds stay as they are, whatever their wire forms hold.
void ValidateSetup(Setupdef &defs);

// Whether the validation would replace a text setting, or a factor's text.
bool settingOutOfRange(const SetupRecord &setup, SetupText which);
bool factorOutOfRange(QByteArrayView text);
