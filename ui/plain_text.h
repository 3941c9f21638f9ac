// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts from outside the program (paths, users, IDs, device names, log lines,
// anything read from a file or a database) shown exactly as they are. Qt takes
// a tooltip or label text that looks like HTML for rich text and renders it,
// `<img src=...>` included, which reads whatever local file it names. Labels
// that show such texts are set to Qt::PlainText.

// `text` as a tooltip that shows it literally, blanks and line breaks kept.
// An empty text stays empty: no tooltip.
QString plainToolTip(const QString &text);
