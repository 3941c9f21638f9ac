#pragma once

#include <QLabel>
#include <QObject>
#include <QTimer>

// The main window's status line: a timed message stands 5000 ms after the
// latest Show_Status; between messages a hover hint may show.
class StatusLine : public QObject {
    Q_OBJECT
public:
    static constexpr int MessageMilliseconds = 5000;

    explicit StatusLine(QWidget *parent);

    QLabel *sspStatus() const { return m_label; }
    QTimer *tmrStatus() const { return m_timer; }

    void Show_Status(const QString &text);
    void Show_Hint(const QString &text);
    void setText(const QString &text) { m_label->setText(text); } // standing, no timer
    QString text() const { return m_label->text(); }

    // "TRUE" while a link is being opened: no hints then.
    void setTag(const QString &tag) { m_timer->setProperty("Tag", tag); }
    QString tag() const { return m_timer->property("Tag").toString(); }

private:
    QLabel *m_label;
    QTimer *m_timer;
};
