// SPDX-License-Identifier: GPL-3.0-or-later
#include "wire_trace_menu.h"

#include "qxlink_version.h"
#include "user_prompts.h"
#include "wire_trace_port.h"

#include <QDir>
#include <QMenu>

QString tracedProgram() {
    return QStringLiteral("QXLink %1.%2.%3")
        .arg(QXLINK_VERSION_MAJOR)
        .arg(QXLINK_VERSION_MINOR)
        .arg(QXLINK_VERSION_PATCH);
}

// The window owns this object and the notice label, while the port and the prompts are held by
// reference and must outlive it.
WireTraceMenu::WireTraceMenu(QMenu &comm, QWidget &window, WireTracePort &port,
                             UserPrompts &prompts, LineInUse lineInUse)
    : QObject(&window), m_port(port), m_prompts(prompts), m_lineInUse(std::move(lineInUse)) {
    comm.addSeparator();
    m_item = comm.addAction(tr("&Record Wire Trace…"));
    m_item->setObjectName(QStringLiteral("mnuRecordWireTrace"));
    m_item->setCheckable(true);
    // triggered comes from the user's choice and not from setChecked(), so the code below can set
    // the mark without starting or stopping a trace.
    connect(m_item, &QAction::triggered, this, &WireTraceMenu::itemTriggered);

    // The path is the user's own: shown as plain text.
    m_notice = new QLabel(&window);
    m_notice->setObjectName(QStringLiteral("lblWireTrace"));
    m_notice->setAccessibleName(tr("Wire trace"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setFrameShape(QFrame::StyledPanel);
    m_notice->hide();

    m_port.setTraceFailureHandler([this](const QString &reason) { writeFailed(reason); });
}

// The item has already changed its mark when this runs: checked means that a trace is asked for,
// unchecked that the running one is to end.
void WireTraceMenu::itemTriggered(bool checked) {
    if (!checked)
        return stop();
    auto request =
        UserPrompts::FileRequest::toSave(tr("Record Wire Trace"), QStringLiteral("txt"),
                                         tr("Wire trace (*.txt)|*.txt|All files (*.*)|*.*"));
    request.fileName = QStringLiteral("wire-trace.txt");
    const QString path = m_prompts.saveFileName(request);
    if (path.isEmpty()) {
        // The click set the mark before any file was chosen, so cancelling has to take it back.
        m_item->setChecked(false);
        return;
    }
    record(path);
}

void WireTraceMenu::record(const QString &path) {
    // The line is asked for at each start, so the trace names the device and settings in use then,
    // not those at construction.
    const Line line = m_lineInUse();
    QString error;
    const bool started = m_port.startTrace(path, line.device, line.lineSettings, error);
    // The mark follows the result, which covers both a file that cannot be written and a call that
    // did not come from the menu item.
    m_item->setChecked(started);
    showNotice(started ? tr("Recording wire trace to %1").arg(QDir::toNativeSeparators(path))
                       : tr("No wire trace is recorded: %1 cannot be written (%2).")
                             .arg(QDir::toNativeSeparators(path), error));
}

void WireTraceMenu::stop() {
    // Taken before the trace is stopped, so the message does not depend on the port keeping the
    // path afterwards.
    const QString path = m_port.tracePath();
    m_port.stopTrace();
    m_notice->hide();
    emit status(tr("Wire trace saved in %1.").arg(QDir::toNativeSeparators(path)));
}

// Said once and left standing: the link goes on unrecorded.
void WireTraceMenu::writeFailed(const QString &reason) {
    // Cleared so that the next click starts a new trace instead of stopping one that has already
    // ended.
    m_item->setChecked(false);
    showNotice(tr("Wire trace stopped: %1 could not be written (%2). The link goes on.")
                   .arg(QDir::toNativeSeparators(m_port.tracePath()), reason));
}

// One label serves for recording, failure to start and failure while writing; each text replaces
// the one before, and stop() hides it.
void WireTraceMenu::showNotice(const QString &text) {
    m_notice->setText(text);
    m_notice->show();
}
