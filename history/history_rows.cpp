// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_rows.h"

#include "setup_record.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace {
// The store keeps UTC; a person reads the PC's own time, with its zone so
// that the hour repeated when summer time ends is told apart.
QString localText(const QDateTime &at) {
    return at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t"));
}

// The order of the tests matters: a field with both flags set reads "changed", and "wire form
// changed" is left for one where differs is set without valueDiffers. With neither flag the mark
// is empty.
QString changeMark(const SettingsFieldChange &change) {
    if (change.valueDiffers)
        return QCoreApplication::translate("HistoryRows", "changed");
    if (change.differs)
        return QCoreApplication::translate("HistoryRows", "wire form changed");
    return {};
}

QString kindText(EventKind kind) {
    // There is no default label, so a compiler that checks enum switches can warn when a new kind
    // has no text here. A value outside the cases falls through to the empty string below.
    switch (kind) {
    case EventKind::SettingsRetrieved:
        return QCoreApplication::translate("HistoryRows", "Settings retrieved");
    case EventKind::SettingsTransmitted:
        return QCoreApplication::translate("HistoryRows", "Settings transmitted");
    case EventKind::RFTableRetrieved:
        return QCoreApplication::translate("HistoryRows", "RF table retrieved");
    case EventKind::RFTableTransmitted:
        return QCoreApplication::translate("HistoryRows", "RF table transmitted");
    case EventKind::LogDownloaded:
        return QCoreApplication::translate("HistoryRows", "Log downloaded");
    case EventKind::ClockSet:
        return QCoreApplication::translate("HistoryRows", "Clock set");
    case EventKind::MemoryReset:
        return QCoreApplication::translate("HistoryRows", "Memory reset");
    case EventKind::SettingsFileLoaded:
        return QCoreApplication::translate("HistoryRows", "Settings file loaded");
    case EventKind::SettingsFileSaved:
        return QCoreApplication::translate("HistoryRows", "Settings file saved");
    case EventKind::RFTableFileLoaded:
        return QCoreApplication::translate("HistoryRows", "RF table file loaded");
    case EventKind::RFTableFileSaved:
        return QCoreApplication::translate("HistoryRows", "RF table file saved");
    }
    return {};
}

// Clock texts in any other form than the expected digits are shown as they are.
bool isDigits(const QByteArray &text, int count) {
    // The exact length matters as much as the digits: both callers cut the text at fixed positions
    // afterwards.
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The clock block the PC sent, "ssmmHHddMMyy" in the PC's local time, as
// "2027-09-24 14:05:09".
QString sentClockText(const QByteArray &block) {
    // Latin-1 turns each byte into one character, so a block of another form can still be shown.
    const QString text = QString::fromLatin1(block);
    if (!isDigits(block, 12))
        return text;
    // The block runs from seconds up to the year, so the date pairs are taken from its end
    // backwards: "090514240927" gives 27, 09, 24, then 14, 05, 09, shown as "2027-09-24 14:05:09".
    // The century is fixed at 20.
    return QStringLiteral("20%1-%2-%3 %4:%5:%6")
        .arg(text.mid(10, 2), text.mid(8, 2), text.mid(6, 2), text.mid(4, 2), text.mid(2, 2),
             text.mid(0, 2));
}

// The meter's clock as the Setup dialog shows it ("09/24/27 10:50"): its
// date order follows the meter's number style, which the event does not hold.
QString readClockText(const QByteArray &reply) {
    const QString text = QString::fromLatin1(reply);
    if (!isDigits(reply, 10))
        return text;
    // The pairs keep the order they arrived in: "0924271050" becomes "09/24/27 10:50".
    return QStringLiteral("%1/%2/%3 %4:%5")
        .arg(text.mid(0, 2), text.mid(2, 2), text.mid(4, 2), text.mid(6, 2), text.mid(8, 2));
}

QString clockDetails(const RecordEvent &event) {
    const QString sent = sentClockText(event.clockSent);
    // An empty reply counts as not read back; a reply of an unexpected form still appears, as its
    // raw text.
    if (event.clockRead.isEmpty())
        return QCoreApplication::translate("HistoryRows", "set to %1, not read back").arg(sent);
    // Both texts go into one arg call, which fills the places in a single pass. With chained
    // calls, a "%2" inside a raw clock text would be taken for a place to fill.
    return QCoreApplication::translate("HistoryRows", "set to %1, read back %2")
        .arg(sent, readClockText(event.clockRead));
}

QString details(const RecordEvent &event) {
    switch (event.kind) {
    case EventKind::LogDownloaded:
        // A missing count leaves the cell empty, while a count of zero still shows as "0 records".
        // QLocale groups the digits, so 12500 reads "12,500" in an English locale.
        return event.recordCount ? QCoreApplication::translate("HistoryRows", "%1 records")
                                       .arg(QLocale().toString(*event.recordCount))
                                 : QString();
    case EventKind::ClockSet:
        return clockDetails(event);
    case EventKind::MemoryReset:
        return QCoreApplication::translate("HistoryRows", "Logging memory cleared");
    // Settings and RF table events, whether from a transfer or a file, show their path.
    default:
        return event.path;
    }
}
} // namespace

QString idText(const QByteArray &id) {
    return QString::fromLatin1(id);
}

QStringList instrumentRow(const InstrumentSummary &instrument) {
    return {idText(instrument.instrumentId), localText(instrument.lastSeen),
            QLocale().toString(instrument.eventCount)};
}

// The baud rate goes through QString::number, not QLocale as the counts do, so 9600 gets no group
// separator.
QStringList timelineRow(const RecordEvent &event) {
    return {localText(event.at), kindText(event.kind),        event.osUser,  idText(event.userId),
            event.port,          QString::number(event.baud), details(event)};
}

bool isSettingsSnapshot(const RecordEvent &event) {
    return event.kind == EventKind::SettingsRetrieved ||
           event.kind == EventKind::SettingsTransmitted;
}

// Only transfers with the meter qualify: the events for settings and RF table files are left out,
// as are log, clock and memory events.
bool isLoadable(const RecordEvent &event) {
    return isSettingsSnapshot(event) || event.kind == EventKind::RFTableRetrieved ||
           event.kind == EventKind::RFTableTransmitted;
}

// The cells run in pairs after the name and mark: the values before and after, then the wire forms
// before and after.
QStringList comparedRow(const SettingsFieldChange &change) {
    return {change.name,  changeMark(change), change.before,
            change.after, change.beforeWire,  change.afterWire};
}

QList<SettingsFieldChange> listedChanges(const QList<SettingsFieldChange> &changes,
                                         bool changedOnly) {
    if (!changedOnly)
        return changes;
    QList<SettingsFieldChange> changed;
    // The filter tests differs, not valueDiffers, so a field whose wire form alone changed stays
    // listed. It relies on differs being set whenever valueDiffers is; otherwise a field that
    // changeMark calls "changed" would be dropped. The kept fields stay in their original order.
    std::copy_if(changes.begin(), changes.end(), std::back_inserter(changed),
                 [](const SettingsFieldChange &change) { return change.differs; });
    return changed;
}
