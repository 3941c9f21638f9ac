// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings_store.h"
#include "setupdef.h"
#include "transfer_host.h"
#include "user_prompts.h"

#include <QString>

// The File menu's settings items. `lastFileName` is the name the file dialog
// remembers between uses; each chosen name replaces it.

// Asks first; on OK refills the settings from the store's defaults.
void Restore_Default_Settings(UserPrompts &prompts, const SettingsStore &store, Setupdef &defs);

// Loads a ".740" file into Setup as it stands, without validation. Returns
// whether a file was loaded; a file that cannot be read or is too short
// changes nothing and is reported.
bool Load_Settings(UserPrompts &prompts, TransferHost &host, Setupdef &defs, QString &lastFileName);

// Saves Setup as a ".740" file. A failed save is reported and leaves any
// earlier file as it was. Returns whether the file was written.
bool Save_Settings(UserPrompts &prompts, TransferHost &host, Setupdef &defs, QString &lastFileName);
