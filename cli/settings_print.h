// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"

class CliOutput;

// The settings as lines "Peak Alarm: 0050", or as the JSON document's
// "fields": [{"name", "record", "value"}, ...], as settings/shown_settings
// names and shows them, in the dialogs' order.
void printSettings(CliOutput &out, const SetupRecord &setup);
