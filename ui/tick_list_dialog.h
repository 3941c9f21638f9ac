// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "user_prompts.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

// A question answered by ticking some of a list: a check box per choice with
// the access keys 1 to 9, OK (only while something is ticked) and Cancel.
class TickListDialog : public QDialog {
    Q_OBJECT
public:
    TickListDialog(const QString &title, const QString &text,
                   const QList<UserPrompts::Choice> &choices, QWidget *parent = nullptr);

    QList<bool> ticks() const;

private:
    void allowOkWhileTicked();

    QList<QCheckBox *> m_boxes;
    QPushButton *m_ok = nullptr;
};
