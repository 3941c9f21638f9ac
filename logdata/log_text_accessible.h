// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes accessibility tools see a LogTextView as a read-only, multi-line
// text: its name, its text, its cursor and its selection.
void installLogTextAccessibility();
