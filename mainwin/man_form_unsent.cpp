// SPDX-License-Identifier: GPL-3.0-or-later
// Changes the meter lacks: the window shows them while they last, and Exit
// does not lose them without asking.
#include "man_form.h"

#include "rf_table_files.h"

#include <QFileInfo>
#include <QMenuBar>

namespace {
const QString Title = QStringLiteral("QXLink");

// The answers to Exit's question, as its buttons stand.
enum ExitAnswer { Transmit, SaveToFile, Discard, Cancel };
} // namespace

QLabel *Man_Form::buildUnsentNotice() {
    m_unsentNotice = new QLabel(centralWidget());
    m_unsentNotice->setObjectName(QStringLiteral("lblUnsent"));
    m_unsentNotice->setAlignment(Qt::AlignCenter);
    m_unsentNotice->setWordWrap(true);
    m_unsentNotice->hide();
    return m_unsentNotice;
}

// Any command of this window may change the settings or the table (the
// dialogs, the editor, files, defaults, transfers, History's load). Connected
// after the commands' own handlers, so the marker follows each one.
void Man_Form::watchUnsentChanges() {
    for (QPushButton *button : std::as_const(m_buttons))
        connect(button, &QPushButton::clicked, this, &Man_Form::showUnsentChanges);
    for (QAction *item : menuBar()->findChildren<QAction *>())
        connect(item, &QAction::triggered, this, &Man_Form::showUnsentChanges);
}

void Man_Form::showUnsentChanges() {
    const QString text = unsentText();
    setWindowTitle(text.isEmpty() ? Title : u'*' + Title);
    m_unsentNotice->setText(text);
    m_unsentNotice->setVisible(!text.isEmpty());
}

QString Man_Form::unsentText() const {
    const bool settings = m_meterCopy.settingsUnsent(m_setupdef.Setup);
    const bool rfTable = m_meterCopy.rfTableUnsent(m_setupdef.RFTable);
    if (settings && rfTable)
        return tr("Settings and RF table changed — not sent to the 740QX");
    if (settings)
        return tr("Settings changed — not sent to the 740QX");
    if (rfTable)
        return tr("RF table changed — not sent to the 740QX");
    return QString();
}

// Without changes pending Exit goes on at once. Otherwise it asks once, and
// goes on only when what the user chose has been done.
bool Man_Form::unsentChangesSettled() {
    showUnsentChanges();
    const QString unsent = unsentText();
    if (unsent.isEmpty())
        return true;
    UserPrompts::Question question;
    question.text =
        m_connected
            ? tr("%1.\n\nTransmit the changes before exiting, save them to a file, or discard "
                 "them?")
                  .arg(unsent)
            : tr("%1.\n\nThere is no link to the 740QX to transmit them: save them to a file, "
                 "or discard them?")
                  .arg(unsent);
    question.icon = UserPrompts::Icon::Warning;
    question.buttons = {
        {tr("&Transmit"), m_connected}, {tr("&Save to File…")}, {tr("&Discard")}, {tr("&Cancel")}};
    question.cancelIndex = Cancel;
    switch (m_services.prompts.ask(question)) {
    case Transmit:
        return transmitUnsent();
    case SaveToFile:
        return saveUnsent();
    case Discard:
        return true;
    default:
        return false;
    }
}

// Through the main window's own transfers, with their messages; the first
// that fails stops the rest.
bool Man_Form::transmitUnsent() {
    const bool sent = (!m_meterCopy.settingsUnsent(m_setupdef.Setup) || transmitSettings()) &&
                      (!m_meterCopy.rfTableUnsent(m_setupdef.RFTable) || transmitRFTable());
    showUnsentChanges();
    return sent;
}

// Each block the meter lacks goes to a file of its own kind; the program ends
// only once every file asked for is written.
bool Man_Form::saveUnsent() {
    if (m_meterCopy.settingsUnsent(m_setupdef.Setup) && !saveSettingsFile())
        return false;
    if (!m_meterCopy.rfTableUnsent(m_setupdef.RFTable))
        return true;
    const std::optional<QString> path =
        saveRFTableFile(m_services.prompts, m_setupdef.RFTable, m_setupdef.MsgAnswer);
    if (path)
        record(EventKind::RFTableFileSaved, {}, QFileInfo(*path).absoluteFilePath());
    return path.has_value();
}
