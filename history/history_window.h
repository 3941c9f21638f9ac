// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record_event.h"
#include "records_reads.h"
#include "settings_snapshot.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class RecordsStore;
class TimedStatusLine;
class UserPrompts;
class WholeFileWriter;

// The "History" window: the meters this PC (or the team) has worked with,
// one meter's events, two settings snapshots side by side as the settings
// dialogs show them, with their differences marked, loading a stored
// snapshot back into the program and exporting a meter's history as CSV.
// Everything is read from the records store without holding up the window;
// a meter's events a page at a time, the newest first, the next page once
// the user scrolls to the end of those shown.
class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    // Takes a stored settings or RF table event the user chose to load.
    using LoadIntoQXLink = std::function<void(const RecordEvent &event)>;

    HistoryWindow(RecordsStore &store, UserPrompts &prompts, LoadIntoQXLink load,
                  QWidget *parent = nullptr);

    // Reads the meters again, keeping the chosen one.
    void refresh();

private:
    void buildControls();
    void showInstruments(const RecordsRead<QList<InstrumentSummary>> &read);
    void loadTimelinePage();
    void showTimelinePage(const RecordsRead<QList<RecordEvent>> &read);
    void timelineScrolled();
    void instrumentChosen();
    void selectionChanged();
    void compareSelected();
    void showDiff(const RecordEvent &older, const RecordEvent &newer);
    void showChanges();
    void showWireForms(bool shown);
    void loadSelected();
    void exportHistory();
    void exportFrom(const std::shared_ptr<WholeFileWriter> &file, const QString &path,
                    const QByteArray &instrument, const std::optional<EventKey> &after);
    QByteArray chosenInstrument() const;
    QList<RecordEvent> selectedEvents() const;
    void showProblem(const QString &text);

    RecordsStore &m_store;
    UserPrompts &m_prompts;
    LoadIntoQXLink m_load;
    QList<InstrumentSummary> m_instrumentRows;
    QList<RecordEvent> m_timelineRows;
    QByteArray m_timelineInstrument;      // whose events m_timelineRows holds
    bool m_timelineLoading = false;       // a page asked for and not yet shown
    bool m_timelineComplete = false;      // every event of the meter is shown
    quint64 m_timelineRequest = 0;        // an answer for an earlier meter is dropped
    QList<SettingsFieldChange> m_changes; // of the two snapshots compared last
    QStringList m_comparedTimes;          // their times, older first

    QTableWidget *m_instruments = nullptr;
    QTableWidget *m_timeline = nullptr;
    QTableWidget *m_diff = nullptr;
    QLabel *m_diffCaption = nullptr;
    QCheckBox *m_changedOnly = nullptr;
    QCheckBox *m_wireForms = nullptr;
    TimedStatusLine *m_status = nullptr;
    QPushButton *m_btnCompare = nullptr;
    QPushButton *m_btnLoad = nullptr;
    QPushButton *m_btnExport = nullptr;
    QPushButton *m_btnClose = nullptr;
};
