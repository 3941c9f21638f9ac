// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings_store.h"
#include "setupdef.h"

// Fills every setting of `Setup` and the RF table from the store's sections
// "Defaults" and "RF_Defaults", each value falling back on its built-in
// default. Separator bytes and RFTableEdit are left as they are.
void Fill_Default_Setup(const SettingsStore &store, Setupdef &defs);
