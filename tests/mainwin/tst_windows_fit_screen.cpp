// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_windows.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTranslator>

// Every window on a 1920 × 1080 screen at twice the usual scale: 960 × 540
// to lay windows out in, less than some of them were designed for; in English
// and in every language shipped, whose captions are longer.
class TestWindowsFitTheScreen : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFitsAndEveryButtonCanBeReached_data() {
        addWindowRowsInEveryLanguage(QStringLiteral(SHIPPED_TRANSLATIONS));
    }
    void everyWindowFitsAndEveryButtonCanBeReached() {
        QFETCH(WindowMaker, make);
        QFETCH(QString, translation);
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY2(translator.load(translation), qPrintable(translation));
            QCoreApplication::installTranslator(&translator);
        }
        ShownWindow shown(make);
        QWidget &window = *shown.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(available.size(), QSize(960, 540));
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.x())
                                .arg(window.y())
                                .arg(window.width())
                                .arg(window.height())));
        // Every button whole in view as the window opens, none behind a scroll bar.
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(&window))
                continue; // on a page not shown
            QVERIFY2(button->visibleRegion().boundingRect() == button->rect(),
                     qPrintable(button->text()));
        }
    }
};

int main(int argc, char *argv[]) {
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestWindowsFitTheScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows_fit_screen.moc"
