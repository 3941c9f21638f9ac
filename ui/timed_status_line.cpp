// SPDX-License-Identifier: GPL-3.0-or-later
#include "timed_status_line.h"

TimedStatusLine::TimedStatusLine(const QFont &font, QWidget *parent)
    : QObject(parent), m_label(new QLabel(parent)), m_timer(new QTimer(this)) {
    m_label->setObjectName(QStringLiteral("sspStatus"));
    m_label->setFont(font);
    m_label->setTextFormat(Qt::PlainText);
    // Its name is the message itself, so screen readers read what is shown.
    m_label->setAccessibleDescription(tr("Status line"));

    m_timer->setObjectName(QStringLiteral("tmrStatus"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(MessageMilliseconds);
    connect(m_timer, &QTimer::timeout, m_label, [this] {
        m_label->clear();
        m_timer->stop(); // ended, however the timeout came
    });
}

void TimedStatusLine::show(const QString &text) {
    m_timer->stop();
    m_label->setText(text);
    m_timer->start();
}

void TimedStatusLine::setStanding(const QString &text) {
    m_timer->stop();
    m_label->setText(text);
}
