// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The About box: logo, version, the maker's particulars and the licence.
class Abo_form : public QDialog {
    Q_OBJECT
public:
    explicit Abo_form(QWidget *parent = nullptr);
};
