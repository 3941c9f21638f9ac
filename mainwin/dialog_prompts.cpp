// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_prompts.h"

#include "tick_list_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Puts the UserPrompts questions on screen as modal Qt dialogs and turns each outcome into the
// interface's own values. Both file name methods go through chosenFile(), and the message boxes
// take their icon from boxIcon(). The parent is read at each call, so one set later holds for the
// dialogs that follow. A file choice given up comes back as an empty path, and a tick list given
// up as no value.
QMessageBox::Icon boxIcon(UserPrompts::Icon icon) {
    switch (icon) {
    case UserPrompts::Icon::Warning:
        return QMessageBox::Warning;
    case UserPrompts::Icon::Information:
        return QMessageBox::Information;
    case UserPrompts::Icon::Critical:
        return QMessageBox::Critical;
    case UserPrompts::Icon::Question:
        return QMessageBox::Question;
    case UserPrompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString chosenFile(QWidget *parent, const UserPrompts::FileRequest &request,
                   QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that is there; saving must also accept a name that does not
    // exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(qtNameFilters(request.filter));
    // Added to a name typed without a suffix, so the path returned, and tested by saveFileName(),
    // already carries it.
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}
} // namespace

QStringList qtNameFilters(const QString &filter) {
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    // Takes the parts in pairs of description and patterns. "740QX Settings|*.740|" splits into
    // three parts, the last one empty: the pair at 0 is used, and at 2 the loop stops because 3 <
    // 3 is false. Qt separates patterns by spaces, so "*.a;*.b" becomes "*.a *.b".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i],
                                                 QString(parts[i + 1]).replace(u';', u' '));
    return filters;
}

qint16 DialogPrompts::message(const QString &text, Icon icon, Buttons buttons,
                              const QString &title) {
    QMessageBox box(
        boxIcon(icon), title, text,
        buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    box.setTextFormat(Qt::PlainText); // messages carry paths, device names and stored texts
    if (buttons == Buttons::OkCancelDefaultCancel)
        box.setDefaultButton(QMessageBox::Cancel);
    // In a box with Ok alone, Escape and the close box count as Ok too, since Qt makes a single
    // button the escape button.
    return box.exec() == QMessageBox::Ok ? AnswerOk : AnswerCancel;
}

// The buttons keep the caller's order; only the cancelling one has a role of
// its own, so that Escape and the close box answer with it.
int DialogPrompts::ask(const Question &question) {
    QMessageBox box(boxIcon(question.icon), question.title, question.text, QMessageBox::NoButton,
                    m_parent);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < question.buttons.size(); ++i) {
        QPushButton *button = box.addButton(question.buttons[i].caption,
                                            i == question.cancelIndex ? QMessageBox::RejectRole
                                                                      : QMessageBox::ActionRole);
        button->setEnabled(question.buttons[i].enabled);
        buttons.append(button);
    }
    // value() gives null for an index outside the list, so a question without a cancelling button,
    // such as cancelIndex -1, gets neither an escape nor a default button here.
    if (QAbstractButton *cancel = buttons.value(question.cancelIndex)) {
        box.setEscapeButton(cancel);
        box.setDefaultButton(qobject_cast<QPushButton *>(cancel));
    }
    box.exec();
    // The list was filled in the caller's order, so a position in it is the index the caller
    // knows. With no clicked button it is -1, and the answer falls back to cancelIndex.
    const int chosen = int(buttons.indexOf(box.clickedButton()));
    return chosen >= 0 ? chosen : question.cancelIndex;
}

QString DialogPrompts::openFileName(const FileRequest &request) {
    return chosenFile(m_parent, request, QFileDialog::AcceptOpen);
}

QString DialogPrompts::saveFileName(const FileRequest &request) {
    const QString path = chosenFile(m_parent, request, QFileDialog::AcceptSave);
    // The question below is only for a new file whose creation the caller wants confirmed. An
    // existing one was already the file dialog's matter, under confirmOverwrite.
    if (path.isEmpty() || !request.confirmCreate || QFileInfo::exists(path))
        return path;
    const QString question =
        QCoreApplication::translate("DialogPrompts",
                                    "%1\nThis file does not exist.\nDo you want to create it?")
            .arg(path);
    QMessageBox box(QMessageBox::Question, request.title, question,
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes ? path : QString();
}

std::optional<QList<bool>> DialogPrompts::tickChoices(const QString &title, const QString &text,
                                                      const QList<Choice> &choices) {
    TickListDialog dialog(title, text, choices, m_parent);
    // No value means the dialog was given up, which differs from a list accepted with nothing
    // ticked.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ticks();
}
