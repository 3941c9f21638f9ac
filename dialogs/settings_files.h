// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings_store.h"
#include "setupdef.h"
#include "transfer_host.h"
#include "user_prompts.h"

#include <QString>

// The File menu's settings items, with their file dialogs and message boxes.
// `lastFileName` is the name the file dialog remembers between uses; each
// chosen name replaces it.

// Asks first; on OK refills the settings from the store's defaults.
void Restore_Default_Settings(UserPrompts &prompts, const SettingsStore &store, Setupdef &defs);

// Loads a chosen ".740" file (loadSettingsFrom). Returns whether a file was
// loaded; a problem is told in a message box.
bool Load_Settings(UserPrompts &prompts, TransferHost &host, Setupdef &defs, QString &lastFileName);

// Saves Setup as a chosen ".740" file (saveSettingsAs). Returns whether the
// file was written; a problem is told in a message box.
bool Save_Settings(UserPrompts &prompts, TransferHost &host, Setupdef &defs, QString &lastFileName);
