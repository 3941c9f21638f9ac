// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "instrument_clock.h"
#include "instrument_link.h"
#include "setupdef.h"
#include "user_prompts.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// "Setup Settings": six on/off style settings of the record (back light,
// speaker, edit mode, live zero, style mode, lamp energy), stored on "&Ok";
// and, while the meter is linked, a snapshot of the meter's clock read at
// opening, which "&Adust" sets to the PC's time and date at once.
class Set_form : public QDialog {
    Q_OBJECT
public:
    Set_form(Setupdef &defs, InstrumentLink link, UserPrompts &prompts, QWidget *parent = nullptr);

    // Where "&Adust" reads the PC's time and date; the PC clock by default.
    void setPcClock(PcClock clock) { m_pcClock = std::move(clock); }

    static constexpr int SettlePasses = ClockSettlePasses;

    void done(int result) override;

signals:
    // The meter took the clock block `sent` ("OKAY"); `readBack` is its clock
    // read afterwards, empty when it could not be read or the dialog had closed.
    void clockSet(const QByteArray &sent, const QByteArray &readBack);

private:
    // set_form_controls.cpp
    void buildControls();
    QWidget *buildClockPanel();

    void load();
    void readSnapshot();
    void showSnapshot(const QByteArray &reply);
    void adjustClock();
    void store();

    Setupdef &m_defs;
    InstrumentLink m_link;
    UserPrompts &m_prompts;
    PcClock m_pcClock = &QDateTime::currentDateTime;
    bool m_closed = false;

    QRadioButton *IDB_ON = nullptr, *IDB_OFF = nullptr;
    QRadioButton *IDS_ON = nullptr, *IDS_OFF = nullptr;
    QRadioButton *IDALPHA = nullptr, *IDNUMERIC = nullptr;
    QRadioButton *IDNEGATIVE = nullptr, *IDPOSITIVE = nullptr; // live zero On / Off
    QRadioButton *IDUS = nullptr, *IDEUROPEAN = nullptr;
    QRadioButton *IDL10 = nullptr, *IDL11 = nullptr;
    QFrame *IDFRAME = nullptr; // the clock panel
    QLabel *IDTIME = nullptr;
    QLabel *IDDATE = nullptr;
    QPushButton *IDADJUST = nullptr;
    QPushButton *IDEXIT = nullptr;   // "&Ok"
    QPushButton *IDCANCEL = nullptr; // "E&xit"
};
