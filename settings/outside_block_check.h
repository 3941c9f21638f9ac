// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup_record.h"
#include "shown_settings.h"

#include <QStringList>

// Settings and RF tables that come from outside the meter (a file, a copy in
// the records store) are checked before they can reach it, as a block read
// from the meter is: each number's text against its 4-byte value, and each
// field's shape and range as its dialog and the validation take it. A file
// that QXLink wrote from what a meter or its dialogs held passes; a flipped
// bit, another file's bytes or a hand-made file does not. Each problem is one
// line for the user, naming the setting as its dialog does.

// `part` says whether the record's dilution switch, which only files carry,
// is checked too.
QStringList settingsProblems(const SetupRecord &setup, ShownPart part);
QStringList rfTableProblems(const RFTableArray &table);

// The question put before loading what has problems: what it is, the
// problems, and that loading it anyway sends it as it stands.
QString loadAnywayQuestion(const QString &what, const QStringList &problems);
