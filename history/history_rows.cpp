#include "history_rows.h"

#include "setup_record.h"

#include <QCoreApplication>

namespace {
QString utcText(const QDateTime &at) {
    return at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString kindText(EventKind kind) {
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

QString details(const RecordEvent &event) {
    switch (event.kind) {
    case EventKind::LogDownloaded:
        return event.recordCount ? QCoreApplication::translate("HistoryRows", "%1 records")
                                       .arg(*event.recordCount)
                                 : QString();
    case EventKind::ClockSet:
        return QCoreApplication::translate("HistoryRows", "sent %1, read back %2")
            .arg(QString::fromLatin1(event.clockSent), QString::fromLatin1(event.clockRead));
    default:
        return event.path;
    }
}
} // namespace

QString idText(const QByteArray &id) {
    return QString::fromLatin1(id);
}

QStringList instrumentRow(const InstrumentSummary &instrument) {
    return {idText(instrument.instrumentId), utcText(instrument.lastSeen),
            QString::number(instrument.eventCount)};
}

QStringList timelineRow(const RecordEvent &event) {
    return {utcText(event.at), kindText(event.kind),        event.osUser,  idText(event.userId),
            event.port,        QString::number(event.baud), details(event)};
}

bool isSettingsSnapshot(const RecordEvent &event) {
    return event.kind == EventKind::SettingsRetrieved ||
           event.kind == EventKind::SettingsTransmitted;
}

bool isLoadable(const RecordEvent &event) {
    return isSettingsSnapshot(event) || event.kind == EventKind::RFTableRetrieved ||
           event.kind == EventKind::RFTableTransmitted;
}
