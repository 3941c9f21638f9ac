// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_matrix.h"
#include "line_quiet.h"
#include "process_load.h"
#include "real_line.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Every exchange path against every way the meter can misbehave, over the real
// serial path: the program says what went wrong in that path's own words, keeps
// what it held, goes on answering and does not spin. How fast it answers and
// how idle it stays are the bench's figures.
namespace {

// Every wait on the meter is this many times shorter than the program's own:
// the rows test what the program says and keeps, not how long it waits.
constexpr int WaitDivisor = 5;

// A spin: over half a core for the whole sampled time.
constexpr double SpinShare = 0.5;

// The event loop held this long means the program stopped answering.
qint64 hangMs() {
    return 2000 * timingSlack();
}

// What is wrong with how `load` went, or nothing.
QString loadProblem(const RowLoad &load) {
    if (load.coreShare > SpinShare || load.stallMs > hangMs())
        return load.describe();
    return {};
}

} // namespace

class TestFaultMatrix : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_clock.start(); }
    void everyPathUnderEveryFault_data();
    void everyPathUnderEveryFault();
    void portPathsThatAreNoSerialLine_data();
    void portPathsThatAreNoSerialLine();
    void cleanupTestCase() { qInfo("matrix took %.1f s", m_clock.elapsed() / 1000.0); }

private:
    QElapsedTimer m_clock;
};

void TestFaultMatrix::everyPathUnderEveryFault_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("fault");
    for (int p = 0; p < matrixPaths().size(); ++p)
        for (int f = 0; f < matrixFaults().size(); ++f)
            QTest::addRow("%s/%s", matrixPaths()[p].name, matrixFaults()[f].option) << p << f;
}

void TestFaultMatrix::everyPathUnderEveryFault() {
    QFETCH(int, path);
    QFETCH(int, fault);
    const MatrixPath &under = matrixPaths()[path];
    const MatrixFault &misbehaving = matrixFaults()[fault];

    const RowOutcome row = runMatrixRow(under, misbehaving, WaitDivisor);
    QVERIFY(row.opened);
    qInfo("ROW|%s|%s|%s|%s|%.1f s", under.name, misbehaving.option, qPrintable(row.shown),
          row.intact ? "intact" : (row.succeeded ? "replaced" : "LOST"), row.load.seconds);

    const QString load = loadProblem(row.load);
    QVERIFY2(load.isEmpty(), qPrintable(load));
    QVERIFY2(row.lineFree, "an exchange still holds the line");
    if (misbehaving.neverEnds && !under.stoppedByUser.isEmpty())
        QCOMPARE(row.shown, under.stoppedByUser);
    if (misbehaving.breaksEveryExchange || !row.succeeded) {
        // A line that never went quiet adds its reason to the path's own words.
        const QString words =
            QString(row.shown).remove(QLatin1Char(' ') + LineQuiet::notQuietReason());
        QVERIFY2(under.failures.contains(words), qPrintable(row.shown));
        QVERIFY(row.intact);
    }
    // Garbage in place of a block disagrees with itself and never reads the
    // same twice: read again and refused, never taken.
    if (qstrcmp(misbehaving.option, "garbage") == 0 && QByteArray(under.name).endsWith("retrieve"))
        QVERIFY2(row.shown.contains(QLatin1String("differ")), qPrintable(row.shown));
}

void TestFaultMatrix::portPathsThatAreNoSerialLine_data() {
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"regular file", "directory", "/dev/null", "missing", "no permission"})
        QTest::addRow("%s", kind) << QString::fromLatin1(kind);
}

// Connecting to something that is no serial line fails with the port's own
// error or the handshake's message, and the window stays usable and idle.
void TestFaultMatrix::portPathsThatAreNoSerialLine() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("port"));
    if (kind == QLatin1String("regular file") || kind == QLatin1String("no permission")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (kind == QLatin1String("no permission")) {
            if (geteuid() == 0)
                QSKIP("running as root, which opens a file of mode 000 all the same");
            QVERIFY(file.setPermissions({}));
        }
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("/dev/null")) {
        path = kind;
    }

    RealLine line;
    line.openWindowOn(path);
    const RowLoad load = measureLoad([&] { line.form->Connect_Communication(); });
    const QString shown = line.form->statusLine().text();
    qInfo("PORT|%s|%s|%.1f s", qPrintable(kind), qPrintable(shown), load.seconds);

    QVERIFY(!line.form->Connected());
    QVERIFY(!line.port.isOpen());
    QVERIFY2(shown.startsWith(QStringLiteral(" ERROR = ")) ||
                 shown ==
                     QStringLiteral("Cannot establish connection with 740QX, check connections."),
             qPrintable(shown));
    const QString problem = loadProblem(load);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
