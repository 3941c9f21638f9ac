// SPDX-License-Identifier: GPL-3.0-or-later
// Exit, or a stop signal or the display going away, while the records
// database holds the program up: the process still ends at once, the event it
// was told about waits in the local queue, and the next start delivers it
// once. The window runs in a process of its own (exit_probe), ending through
// the program's real exit.
#include "await_future.h"
#include "pg_cluster.h"
#include "records_database.h"
#include "records_journal.h"
#include "records_store.h"

#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <csignal>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Only a hang fails: Exit is meant to end the process within 2 s.
constexpr int HangMs = 10000;

// A TCP port on this PC where the system completes every connection and
// nothing ever answers: a PostgreSQL server that has stopped talking.
class SilentListener {
public:
    SilentListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
            ::listen(m_fd, 16) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~SilentListener() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// An X display of the test's own (Xvfb), to be taken away under a window.
class PrivateDisplay {
public:
    PrivateDisplay() {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray said;
        while (!said.contains('\n') && m_server.waitForReadyRead(HangMs))
            said += m_server.readAllStandardOutput();
        m_name = said.trimmed().isEmpty() ? QString() : u':' + QString::fromLatin1(said.trimmed());
    }
    ~PrivateDisplay() { end(); }
    // ":N", empty when Xvfb did not start.
    QString name() const { return m_name; }
    void end() {
        m_server.kill();
        m_server.waitForFinished(HangMs);
    }

private:
    QProcess m_server;
    QString m_name;
};

// A second connection that holds the records table, as another session of
// the team's or another program on this PC would.
class Holder {
public:
    Holder(const RecordsLocation &location, const QString &name) : m_name(name) {
        const bool postgres = location.kind == RecordsLocation::Kind::PostgreSQL;
        QSqlDatabase db = QSqlDatabase::addDatabase(
            postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
        if (postgres) {
            db.setHostName(location.host);
            db.setPort(location.port);
            db.setUserName(location.user);
            db.setDatabaseName(location.database);
        } else {
            db.setDatabaseName(location.sqlitePath);
        }
        QSqlQuery query(db);
        m_held = db.open() &&
                 (postgres ? db.transaction() &&
                                 query.exec("LOCK TABLE qxlink_events IN ACCESS EXCLUSIVE MODE")
                           : query.exec("BEGIN EXCLUSIVE"));
        m_error = query.lastError().text() + db.lastError().text();
    }
    ~Holder() { release(); }
    bool held() const { return m_held; }
    QString error() const { return m_error; }
    void release() {
        if (m_name.isEmpty())
            return;
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(std::exchange(m_name, {}));
    }

private:
    QString m_name;
    bool m_held = false;
    QString m_error;
};
} // namespace

class TestExitKeepsRecords : public QObject {
    Q_OBJECT
    PgCluster cluster;

    // The records schema in place, as an earlier run would have left it.
    static bool prepare(const RecordsLocation &location) {
        const auto opened =
            location.kind == RecordsLocation::Kind::PostgreSQL
                ? RecordsDatabase::openPostgres(location, QStringLiteral("prepare"))
                : RecordsDatabase::openSQLite(location.sqlitePath, QStringLiteral("prepare"));
        return opened.database != nullptr;
    }

private slots:
    void initTestCase() { QVERIFY2(cluster.start(), qPrintable(cluster.error())); }

    void exitUnderAHeldUpDatabase_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("how");
        QTest::newRow("server that never answers, close box") << "silent server"
                                                              << "close-box";
        QTest::newRow("table lock held, Ctrl+Q") << "table lock"
                                                 << "ctrl-q";
        QTest::newRow("local file locked, Exit button") << "locked file"
                                                        << "button";
        QTest::newRow("server that never answers, File menu") << "silent server"
                                                              << "menu";
        QTest::newRow("table lock held, Ctrl+X") << "table lock"
                                                 << "ctrl-x";
        // Ways out that ask nothing, ending the window from outside.
        QTest::newRow("table lock held, SIGTERM") << "table lock"
                                                  << "SIGTERM";
        QTest::newRow("local file locked, SIGHUP") << "locked file"
                                                   << "SIGHUP";
        QTest::newRow("server that never answers, SIGINT") << "silent server"
                                                           << "SIGINT";
        QTest::newRow("local file locked, display gone") << "locked file"
                                                         << "display gone";
    }
    void exitUnderAHeldUpDatabase() {
        QFETCH(QString, fault);
        QFETCH(QString, how);
        QTemporaryDir data;
        RecordsLocation later = localRecordsLocation(data.path()); // where the next start delivers
        QString url;
        SilentListener silent;
        std::unique_ptr<Holder> holder;
        if (fault == u"silent server") {
            QVERIFY(silent.port() > 0);
            url = QStringLiteral("postgresql://tech@127.0.0.1:%1/qxlink").arg(silent.port());
        } else if (fault == u"table lock") {
            const QString database = cluster.createDatabase();
            QVERIFY2(!database.isEmpty(), qPrintable(cluster.error()));
            url = cluster.url(database);
            later.kind = RecordsLocation::Kind::PostgreSQL;
            later.host = cluster.socketFolder();
            later.port = cluster.port();
            later.user = cluster.user();
            later.database = database;
        }
        if (fault != u"silent server") {
            QVERIFY(prepare(later));
            holder = std::make_unique<Holder>(later, QStringLiteral("holder"));
            QVERIFY2(holder->held(), qPrintable(holder->error()));
        }

        const QMap<QString, int> signalOf{
            {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
        const bool fromOutside = signalOf.contains(how) || how == u"display gone";
        QProcess probe;
        std::unique_ptr<PrivateDisplay> display;
        if (how == u"display gone") {
            display = std::make_unique<PrivateDisplay>();
            QVERIFY2(!display->name().isEmpty(), "Xvfb did not start");
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.insert(QStringLiteral("DISPLAY"), display->name());
            probe.setProcessEnvironment(environment);
        }
        probe.start(QStringLiteral(EXIT_PROBE),
                    {data.path(), url, fromOutside ? QStringLiteral("outside") : how});
        QVERIFY2(probe.waitForStarted(), qPrintable(probe.errorString()));
        QByteArray said;
        QElapsedTimer waiting;
        waiting.start();
        while (!said.contains("exiting\n") && probe.state() == QProcess::Running &&
               waiting.elapsed() < 60000)
            if (probe.waitForReadyRead(1000))
                said += probe.readAllStandardOutput();
        QVERIFY2(said.contains("exiting\n"), probe.readAllStandardError().constData());
        QElapsedTimer exiting;
        exiting.start();
        if (display)
            display->end();
        else if (signalOf.contains(how))
            QCOMPARE(::kill(pid_t(probe.processId()), signalOf[how]), 0);
        const bool ended = probe.waitForFinished(HangMs);
        const qint64 took = exiting.elapsed();
        QVERIFY2(ended, "still running long after Exit");
        qInfo("%s: the process ended %lld ms after Exit", QTest::currentDataTag(), took);
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);

        // The saved settings file is in the queue, perhaps twice (the records
        // thread and the quitting window may both have queued it), never lost.
        const auto queued = RecordsJournal(later.queuePath).read();
        QVERIFY2(queued.ok(), qPrintable(queued.error));
        QVERIFY(!queued.value.isEmpty());
        const RecordEvent event = queued.value.first();
        QCOMPARE(event.kind, EventKind::SettingsFileSaved);
        QCOMPARE(event.path, data.filePath("probe.740"));
        QVERIFY(event.at.isValid()); // kept while everything it needs still stood
        for (const RecordEvent &copy : queued.value)
            QCOMPARE(copy, event);

        if (holder)
            holder->release();
        RecordsStore next(later);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(later.queuePath), HangMs);
        const auto stored = await(next.timeline(event.instrumentId));
        QVERIFY2(stored.ok(), qPrintable(stored.error));
        QCOMPARE(stored.value.size(), 1);
        QCOMPARE(stored.value.first().id, event.id);
    }
};

QTEST_GUILESS_MAIN(TestExitKeepsRecords)
#include "tst_exit_keeps_records.moc"
