#include "status_line.h"

#include "window_font.h"

StatusLine::StatusLine(QWidget *parent)
    : QObject(parent), m_label(new QLabel(parent)), m_timer(new QTimer(this)) {
    m_label->setObjectName(QStringLiteral("sspStatus"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setFont(windowFont(QStringLiteral("MS Sans Serif"), 9.75, QFont::Bold));
    // Its name is the message itself, so screen readers read what is shown.
    m_label->setAccessibleDescription(tr("Status line"));

    m_timer->setObjectName(QStringLiteral("tmrStatus"));
    m_timer->setSingleShot(true);
    setTag(QStringLiteral("FALSE"));
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_label->setText(QString());
        m_timer->stop();
    });
}

void StatusLine::Show_Status(const QString &text) {
    m_timer->stop();
    m_label->setText(text);
    m_timer->setInterval(MessageMilliseconds);
    m_timer->start();
}

void StatusLine::Show_Hint(const QString &text) {
    if (tag() == QLatin1String("FALSE") && !m_timer->isActive())
        m_label->setText(text);
}
