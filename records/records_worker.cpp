// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_worker.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
constexpr int DeliveryBatch = 200;

QString unavailableText(const QString &where, const QString &why) {
    return QCoreApplication::translate(
               "RecordsWorker", "Records database %1 unavailable (%2); events are kept on this PC "
                                "and sent when it is back.")
        .arg(where, why.trimmed());
}
} // namespace

RecordsWorker::RecordsWorker(RecordsLocation location, int retryMs)
    : m_location(std::move(location)),
      m_namePrefix(QStringLiteral("qxlink-records-%1-").arg(quintptr(this), 0, 16)), m_retry(this) {
    m_retry.setInterval(retryMs);
    connect(&m_retry, &QTimer::timeout, this, &RecordsWorker::retry);
}

RecordsWorker::~RecordsWorker() = default;

void RecordsWorker::start() {
    if (openTarget())
        deliverQueued();
}

void RecordsWorker::stop() {
    m_retry.stop();
    m_target.reset();
    m_queue.reset();
}

RecordsDatabase *RecordsWorker::target() {
    if (!m_down && !m_target)
        openTarget();
    return m_target.get();
}

bool RecordsWorker::openTarget() {
    if (m_target)
        return true;
    RecordsDatabase::Opened opened;
    switch (m_location.kind) {
    case RecordsLocation::Kind::SQLite:
        opened = RecordsDatabase::openSQLite(m_location.sqlitePath, m_namePrefix + "target");
        break;
    case RecordsLocation::Kind::PostgreSQL:
        opened = RecordsDatabase::openPostgres(m_location, m_namePrefix + "target");
        break;
    case RecordsLocation::Kind::Invalid:
        markDown(m_location.problem);
        return false;
    }
    if (!opened.database) {
        markDown(opened.check.outcome == SchemaCheck::Outcome::Foreign
                     ? opened.check.message +
                           QCoreApplication::translate("RecordsWorker",
                                                       " Events are kept on this PC meanwhile.")
                     : unavailableText(m_location.describe(), opened.check.message));
        return false;
    }
    m_target = std::move(opened.database);
    return true;
}

bool RecordsWorker::openQueue() {
    if (m_queue)
        return true;
    RecordsDatabase::Opened opened =
        RecordsDatabase::openSQLite(m_location.queuePath, m_namePrefix + "queue");
    m_queue = std::move(opened.database);
    return m_queue != nullptr;
}

void RecordsWorker::markDown(const QString &message) {
    m_target.reset();
    if (!m_retry.isActive())
        m_retry.start();
    if (m_down)
        return;
    m_down = true;
    emit unavailable(message);
}

void RecordsWorker::write(const RecordEvent &event) {
    if (!m_down && openTarget() && deliverQueued()) {
        if (m_target->insert({event}))
            return;
        markDown(unavailableText(m_location.describe(), m_target->lastError()));
    }
    if (openQueue() && m_queue->insert({event})) {
        m_queueMayHoldEvents = true;
        return;
    }
    m_unsaved << event;
    if (m_unsaved.size() == 1)
        emit unavailable(
            QCoreApplication::translate("RecordsWorker",
                                        "The records queue %1 cannot be written either; events "
                                        "are held in memory until the database is back.")
                .arg(m_location.queuePath));
}

bool RecordsWorker::deliverQueued() {
    if (!m_unsaved.isEmpty()) {
        if (!m_target->insert(m_unsaved)) {
            markDown(unavailableText(m_location.describe(), m_target->lastError()));
            return false;
        }
        m_unsaved.clear();
    }
    // A queue that cannot be read keeps its events for later; the database
    // takes new ones meanwhile.
    if (!m_queueMayHoldEvents || !QFileInfo::exists(m_location.queuePath) || !openQueue())
        return true;
    for (;;) {
        const auto batch = m_queue->oldest(DeliveryBatch);
        if (!batch.ok())
            return true;
        if (batch.value.isEmpty()) {
            m_queueMayHoldEvents = false;
            return true;
        }
        if (!m_target->insert(batch.value)) {
            markDown(unavailableText(m_location.describe(), m_target->lastError()));
            return false;
        }
        QList<QUuid> ids;
        for (const RecordEvent &event : batch.value)
            ids << event.id;
        // Should this fail, the batch is delivered again later and skipped by its ids.
        if (!m_queue->remove(ids))
            return true;
    }
}

void RecordsWorker::retry() {
    if (!openTarget() || !deliverQueued())
        return;
    m_retry.stop();
    if (m_down) {
        m_down = false;
        emit restored();
    }
}
