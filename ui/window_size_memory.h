// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

// The sizes the user gave the windows that can be resized, kept between runs
// in a file of the program's own, "window-sizes.conf" beside the settings
// store (~/.config/QXLink, or $XDG_CONFIG_HOME/QXLink): the settings store's
// sections stay as they are.

// The size last remembered for the window named `window`, or `otherwise`.
QSize rememberedWindowSize(const QString &window, QSize otherwise);

void rememberWindowSize(const QString &window, QSize size);
