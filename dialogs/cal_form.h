// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "instrument_link.h"
#include "setupdef.h"
#include "user_prompts.h"

#include <QDialog>

class MaskedEdit;
class QPushButton;

// "Calibration Settings": the low and high span gas concentrations (ppm) of
// the settings record, stored with their wire forms on "&Ok". Talks to no
// meter; the link and the prompts are not used.
class Cal_form : public QDialog {
    Q_OBJECT
public:
    Cal_form(Setupdef &defs, InstrumentLink link, UserPrompts &prompts, QWidget *parent = nullptr);

private:
    void buildControls();
    void store();

    Setupdef &m_defs;
    MaskedEdit *m_low = nullptr;   // IDLG
    MaskedEdit *m_high = nullptr;  // IDHG
    QPushButton *m_ok = nullptr;   // ID_EXIT
    QPushButton *m_exit = nullptr; // ID_CANCEL
};
