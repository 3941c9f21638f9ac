// SPDX-License-Identifier: GPL-3.0-or-later
#include "handbook_window.h"

#include "user_prompts.h"
#include "window_placement.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// A heading's anchor as web renderers of Markdown make it, so that a link
// written for the repository's page works here too: "The meter's clock" is
// "the-meters-clock".
QString headingAnchor(const QString &heading) {
    static const QRegularExpression dropped(QStringLiteral(R"([^\p{L}\p{N}\s_-])"));
    // Each space becomes its own hyphen and runs are not merged: "Clock & memory" loses the "&",
    // keeps both spaces and ends as "clock--memory".
    return heading.toLower().remove(dropped).replace(u' ', u'-');
}

// Names each heading's text as an anchor, which is what follow() scrolls to. Headings with the
// same text get the same name.
void anchorHeadings(QTextDocument &document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Level 0 is a block that is no heading.
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor heading(block);
        heading.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({headingAnchor(block.text())});
        // Merging adds the anchor and leaves the heading's font and size as they are.
        heading.mergeCharFormat(anchor);
    }
}

bool opensOutside(const QUrl &link) {
    return link.scheme() == u"https" || link.scheme() == u"http" || link.scheme() == u"mailto";
}
} // namespace

QString handbookMarkdown(const QLocale &locale) {
    QString path = QStringLiteral(":/doc/handbook.md");
    // Walks the languages in the user's order, reduced to the bare code: "de-AT" gives "de".
    // English ends the search, as its copy is the default path. With French, English and German in
    // that order and no French copy, the English one is shown and German is not tried.
    for (const QString &language : locale.uiLanguages()) {
        const QString code = QLocale(language).name().section(u'_', 0, 0);
        if (code == u"en")
            break;
        const QString translated = QStringLiteral(":/doc/handbook.%1.md").arg(code);
        if (QFile::exists(translated)) {
            path = translated;
            break;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

HandbookWindow::HandbookWindow(const QString &markdown, UserPrompts &prompts, UrlOpener openOutside,
                               QWidget *parent)
    : QDialog(parent), m_prompts(prompts), m_openOutside(std::move(openOutside)),
      m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HandbookWindow"));
    setWindowTitle(tr("QXLink Handbook"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(680, 720);

    m_browser->setObjectName(QStringLiteral("handbookText"));
    m_browser->setAccessibleName(tr("Handbook text"));
    // The browser then follows no link by itself but still reports the click, so each one goes
    // through follow().
    m_browser->setOpenLinks(false);
    m_browser->setMarkdown(markdown);
    // Has to come after setMarkdown(), which replaces the whole document and any anchors in it.
    anchorHeadings(*m_browser->document());
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HandbookWindow::follow);

    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    // In a dialog, Enter would otherwise press this button and close the handbook while it is
    // being read.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->addWidget(m_browser);
    column->addWidget(close, 0, Qt::AlignRight);
    centreOnScreen(*this); // and no larger than the screen has room for
    m_browser->setFocus();
}

void HandbookWindow::follow(const QUrl &link) {
    // "#the-meters-clock" has neither scheme nor path, only a fragment. A link such as
    // "other.md#part" has a path, goes on to the scheme test and is dropped there, its scheme
    // being empty.
    if (link.isRelative() && link.path().isEmpty()) {
        m_browser->scrollToAnchor(link.fragment());
        return;
    }
    if (!opensOutside(link))
        return;
    const QString where = link.toDisplayString();
    if (m_prompts.message(tr("Open %1 outside QXLink?").arg(where), UserPrompts::Icon::Question,
                          UserPrompts::Buttons::OkCancel) == UserPrompts::AnswerOk)
        m_openOutside(link);
}
