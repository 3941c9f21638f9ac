// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setupdef.h"

// Replaces every text setting and response factor that sorts outside its
// bounds with a safe text and the matching wire form. Texts inside their
// bounds stay as they are, whatever their wire forms hold.
void ValidateSetup(Setupdef &defs);
