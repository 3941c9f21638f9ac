// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "instrument_link.h"
#include "setupdef.h"
#include "user_prompts.h"

#include <QDialog>

class MaskedEdit;
class MemoryBar;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// "Report Settings": the instrument and user identifiers and the download
// format, stored on "&Ok"; and, while the meter is linked, how much of its
// logging memory is free, read at opening, with "&Reset" clearing that memory
// once the user has confirmed it.
class Rep_form : public QDialog {
    Q_OBJECT
public:
    Rep_form(Setupdef &defs, InstrumentLink link, UserPrompts &prompts, QWidget *parent = nullptr);

    // The last log downloaded from this meter fell silent before its end
    // mark: the question before clearing the memory says so.
    void setLastLogIncomplete(bool incomplete) { m_lastLogIncomplete = incomplete; }

public slots:
    // Refused while "&Reset" waits for the meter.
    void reject() override;

signals:
    // The meter answered "OKAY" to the clearing of its memory.
    void memoryReset();

private:
    // rep_form_controls.cpp
    void buildControls();
    QWidget *buildSettings();
    QWidget *buildMemoryPanel();

    void load();
    void readFreeMemory();
    void showFreeMemory(int count);
    void resetMemory();
    void setResetting(bool resetting);
    void store();

    Setupdef &m_defs;
    InstrumentLink m_link;
    UserPrompts &m_prompts;
    bool m_resetting = false;
    bool m_lastLogIncomplete = false;

    QWidget *m_settings = nullptr; // the identifiers and the download format
    MaskedEdit *IDINSTID = nullptr;
    MaskedEdit *IDUSERID = nullptr;
    QRadioButton *IDSTD = nullptr; // standard, space separated
    QRadioButton *IDDB = nullptr;  // data base, comma separated
    QFrame *IDFRAME = nullptr;     // the memory panel
    MemoryBar *IDGRPH = nullptr;
    QLabel *IDPERCENT = nullptr;
    QPushButton *IDRESET = nullptr;
    QPushButton *IDEXIT = nullptr;   // "&Ok"
    QPushButton *IDCANCEL = nullptr; // "E&xit"
};
