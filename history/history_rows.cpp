#include "history_rows.h"

#include "setup_record.h"

namespace {
QString utcText(const QDateTime &at) {
    return at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString kindText(EventKind kind) {
    switch (kind) {
    case EventKind::SettingsRetrieved:
        return QStringLiteral("Settings retrieved");
    case EventKind::SettingsTransmitted:
        return QStringLiteral("Settings transmitted");
    case EventKind::RFTableRetrieved:
        return QStringLiteral("RF table retrieved");
    case EventKind::RFTableTransmitted:
        return QStringLiteral("RF table transmitted");
    case EventKind::LogDownloaded:
        return QStringLiteral("Log downloaded");
    case EventKind::ClockSet:
        return QStringLiteral("Clock set");
    case EventKind::MemoryReset:
        return QStringLiteral("Memory reset");
    case EventKind::SettingsFileLoaded:
        return QStringLiteral("Settings file loaded");
    case EventKind::SettingsFileSaved:
        return QStringLiteral("Settings file saved");
    case EventKind::RFTableFileLoaded:
        return QStringLiteral("RF table file loaded");
    case EventKind::RFTableFileSaved:
        return QStringLiteral("RF table file saved");
    }
    return {};
}

QString details(const RecordEvent &event) {
    switch (event.kind) {
    case EventKind::LogDownloaded:
        return event.recordCount ? QStringLiteral("%1 records").arg(*event.recordCount) : QString();
    case EventKind::ClockSet:
        return QStringLiteral("sent %1, read back %2")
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
