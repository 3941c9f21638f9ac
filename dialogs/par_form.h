// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "instrument_link.h"
#include "setupdef.h"
#include "user_prompts.h"

#include <QDialog>

class MaskedEdit;
class QPushButton;
class QRadioButton;

// "Parameter Settings": Auto Log with its interval, TWA with its interval,
// Max Hold, the averaging time, the peak and STEL alarm levels and the
// recorder range, stored with their wire forms on "&Ok". The dilution state
// and ratio are shown only. Talks to no meter; the link and the prompts are
// not used.
class Par_form : public QDialog {
    Q_OBJECT
public:
    Par_form(Setupdef &defs, InstrumentLink link, UserPrompts &prompts, QWidget *parent = nullptr);

private:
    // par_form_controls.cpp
    void buildControls();
    QWidget *buildAutoLogFrame();
    QWidget *buildTwaFrame();
    QWidget *buildDilutionFrame();
    QWidget *buildMaxHoldFrame();
    QWidget *buildFieldFrame(const QString &frameName, const QString &labelName,
                             const QString &caption, MaskedEdit *&field, const QString &fieldName,
                             const QString &mask);

    void load();
    void store();

    Setupdef &m_defs;
    QRadioButton *IDALON = nullptr, *IDALOFF = nullptr;
    QRadioButton *IDTON = nullptr, *IDTOFF = nullptr;
    QRadioButton *IDDON = nullptr, *IDDOFF = nullptr;
    QRadioButton *IDMON = nullptr, *IDMOFF = nullptr;
    MaskedEdit *IDALI = nullptr;     // "99:99" auto-log interval
    MaskedEdit *IDTI = nullptr;      // "9:99" TWA interval
    MaskedEdit *IDDR = nullptr;      // "99.99" dilution ratio, shown only
    MaskedEdit *IDPA = nullptr;      // "9999" peak alarm
    MaskedEdit *IDSA = nullptr;      // "9999" STEL alarm
    MaskedEdit *IDAT = nullptr;      // "9:99" averaging time
    MaskedEdit *IDRR = nullptr;      // "9999" recorder range
    QPushButton *IDEXIT = nullptr;   // "&Ok"
    QPushButton *IDCANCEL = nullptr; // "E&xit"
};
