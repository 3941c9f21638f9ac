// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_font.h"
#include "window_placement.h"

#include <QString>
#include <Qt>
#include <QtGlobal>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

// The pieces the four settings dialogs are drawn with, besides the fonts and
// placement every window shares.

// A frame whose first row is its bold, centred caption label; the controls go
// into `layout` below it.
struct CaptionedFrame {
    QFrame *frame;
    QLabel *caption;
    QVBoxLayout *layout;
};
CaptionedFrame captionedFrame(QWidget *parent, const QString &frameName, const QString &labelName,
                              const QString &caption);

QLabel *namedLabel(QWidget *parent, const QString &name, const QString &caption,
                   Qt::Alignment alignment = Qt::AlignLeft);
QRadioButton *optionButton(QWidget *parent, const QString &name, const QString &caption);
QPushButton *dialogButton(QWidget *parent, const QString &name, const QString &caption);
// "&Ok" (IDEXIT, the default button) over "E&xit" (IDCANCEL), held at the top.
QVBoxLayout *okExitColumn(QWidget *parent, QPushButton *&ok, QPushButton *&exit);
QFrame *dividingLine(QWidget *parent);

// A setting of 0 or 1 shown as a pair of option buttons: `one` is checked for
// any non-zero setting, `zero` for 0; read back, exactly 1 when `one` is.
void chooseOption(QRadioButton *one, QRadioButton *zero, quint8 setting);
quint8 chosenOption(const QRadioButton *one);
