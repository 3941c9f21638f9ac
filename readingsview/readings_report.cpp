// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings_report.h"

#include "exposure_text.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// The chart is laid out at a screen-like size and scaled onto the page, so
// its fonts keep their proportions.
const QSizeF ChartLayoutSize(800, 450);

// Draws `html` at the top of `area` and returns its height.
qreal drawHtml(QPainter &painter, QPaintDevice &device, const QRectF &area, const QString &html) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setPageSize(QSizeF(area.width(), 1e9));
    document.setHtml(html);
    painter.save();
    painter.translate(area.topLeft());
    document.drawContents(&painter);
    painter.restore();
    return document.size().height();
}

void drawChart(QPainter &painter, const QRectF &area, const PreparedReadings &readings) {
    QGraphicsScene scene;
    QChart *chart = makeReadingsChart(readings.trace, readings.options).release();
    scene.addItem(chart); // the scene owns it now
    chart->setGeometry(QRectF(QPointF(0, 0), ChartLayoutSize));
    scene.render(&painter, area, QRectF(QPointF(0, 0), ChartLayoutSize), Qt::KeepAspectRatio);
}

} // namespace

QString readingsReportTitle() {
    return QCoreApplication::translate("ReadingsReport", "740QX exposure report");
}

bool paintReadingsReport(QPagedPaintDevice &device, const PreparedReadings &readings) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter starts at the top left of the area within the margins.
    const QRectF page(0, 0, device.width(), device.height());
    const qreal top = drawHtml(
        painter, device, page,
        QStringLiteral("<h2>%1</h2>").arg(readingsReportTitle()) + htmlRows(readings.identity) +
            QStringLiteral("<p>%1</p>").arg(readings.readAs.toHtmlEscaped()) +
            QStringLiteral("<h3>%1</h3>")
                .arg(QCoreApplication::translate("ReadingsReport", "Exposure")) +
            htmlRows(readings.exposure));
    const QRectF chartArea(page.left(), top, page.width(), page.width() * 9 / 16);
    drawChart(painter, chartArea, readings);
    const QString method = QStringLiteral("<h3>%1</h3><p>%2</p>")
                               .arg(QCoreApplication::translate("ReadingsReport", "Method"),
                                    readings.method.toHtmlEscaped());
    QRectF methodArea(page.left(), chartArea.bottom() + page.height() / 50, page.width(),
                      page.height());
    // The method goes over the page when the chart leaves too little room.
    if (methodArea.top() > page.height() * 0.8) {
        device.newPage();
        methodArea.moveTop(page.top());
    }
    drawHtml(painter, device, methodArea, method);
    return painter.end();
}

QByteArray readingsReportPdf(const PreparedReadings &readings) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(readingsReportTitle());
        writer.setCreator(QStringLiteral("QXLink"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        if (!paintReadingsReport(writer, readings))
            return {};
    }
    return pdf;
}
