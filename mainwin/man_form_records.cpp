// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window puts in the records store: the transfers it runs
// itself, and what the windows it opens report having done.
#include "block_agreement.h"
#include "dat_form.h"
#include "log_download_event.h"
#include "man_form.h"
#include "rep_form.h"
#include "res_form.h"
#include "set_form.h"

#include <QFileInfo>

// The label is the connection's context object, so both connections end with it. The last message
// stands until the store reports that it is restored.
void Man_Form::connectRecordsStatus() {
    connect(&m_records, &RecordsStore::unavailable, m_recordsProblem, [this](const QString &text) {
        m_recordsProblem->setText(text);
        m_recordsProblem->show();
    });
    connect(&m_records, &RecordsStore::restored, m_recordsProblem, &QLabel::hide);
}

// Reads the setup, port number and baud rate at the moment of the call, so an event describes the
// line as it was when the thing happened. Port 2 gives "Com2".
RecordEvent Man_Form::stampedEvent(EventKind kind) const {
    return newRecordEvent(kind, m_setupdef.Setup, QStringLiteral("Com%1").arg(checkedPortNumber()),
                          m_wirePort.baudRate());
}

// For events that need at most a payload and a path. Those with other fields to fill start from
// stampedEvent() and go to the store themselves.
void Man_Form::record(EventKind kind, const QByteArray &payload, const QString &path) {
    RecordEvent event = stampedEvent(kind);
    event.payload = payload;
    event.path = path;
    m_records.record(event);
}

// The details are the one free text an event carries besides its payload.
void Man_Form::recordRetrieval(EventKind kind, const CheckedBlock &read) {
    // The note on the disagreements travels in the event's path field, since a retrieval has no
    // file to name there. It is empty when the list is empty.
    record(kind, read.block,
           read.disagreements.isEmpty() ? QString() : disagreementNote(read.disagreements));
}

void Man_Form::recordEventsOf(Set_form &dialog) {
    connect(&dialog, &Set_form::clockSet, this,
            [this](const QByteArray &sent, const QByteArray &readBack) {
                // What was sent and what was read back are kept in separate fields, which record()
                // has no parameters for.
                RecordEvent event = stampedEvent(EventKind::ClockSet);
                event.clockSent = sent;
                event.clockRead = readBack;
                m_records.record(event);
            });
}

void Man_Form::recordEventsOf(Rep_form &dialog) {
    // Looked up once, as the dialog is handed over, under the instrument ID the setup holds then.
    // Entries come from the Dat_form overload below.
    dialog.setLastLogIncomplete(m_incompleteLogs.contains(m_setupdef.Setup.InstID.text()));
    connect(&dialog, &Rep_form::memoryReset, this, [this] { record(EventKind::MemoryReset); });
}

void Man_Form::recordEventsOf(Res_form &editor) {
    connect(&editor, &Res_form::tableFileLoaded, this, [this](const QString &path) {
        // Made absolute so that the record does not depend on the program's working directory.
        record(EventKind::RFTableFileLoaded, {}, QFileInfo(path).absoluteFilePath());
    });
    connect(&editor, &Res_form::tableFileSaved, this, [this](const QString &path) {
        record(EventKind::RFTableFileSaved, {}, QFileInfo(path).absoluteFilePath());
    });
}

void Man_Form::recordEventsOf(Dat_form &window) {
    connect(&window, &Dat_form::logDownloaded, this,
            [this](const QByteArray &text, bool reachedEndMark) {
                RecordEvent event = logDownloadedEvent(stampedEvent(EventKind::LogDownloaded), text,
                                                       QDate::currentDate());
                // A download that stopped short of the end mark is still recorded, with the note
                // in place of a path.
                if (!reachedEndMark)
                    event.path = incompleteLogNote();
                // The latest download decides: a complete one clears the mark that an earlier
                // broken one left for the same instrument.
                if (reachedEndMark)
                    m_incompleteLogs.remove(event.instrumentId);
                else
                    m_incompleteLogs.insert(event.instrumentId);
                m_records.record(event);
            });
}
