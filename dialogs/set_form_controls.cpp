// SPDX-License-Identifier: GPL-3.0-or-later
// Set_form's controls and their layout.
#include "dialog_parts.h"
#include "set_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Filled by position in buildControls(). The seven members are all strings, so reordering them
// here, or two arguments there, still compiles but puts names and captions in the wrong places.
struct OptionPair {
    QString frameName, labelName, caption;
    QString firstName, firstCaption;
    QString secondName, secondCaption;
};

// A frame with its caption and two options, one above the other.
QFrame *pairFrame(QWidget *parent, const OptionPair &pair, QRadioButton *&first,
                  QRadioButton *&second) {
    // Each pair gets a frame of its own, which keeps its two radio buttons exclusive of each other
    // and independent of the other five pairs.
    const CaptionedFrame frame =
        captionedFrame(parent, pair.frameName, pair.labelName, pair.caption);
    // "First" means the upper button on screen. It says nothing about the value stored in the
    // record.
    first = optionButton(frame.frame, pair.firstName, pair.firstCaption);
    second = optionButton(frame.frame, pair.secondName, pair.secondCaption);
    frame.layout->addWidget(first);
    frame.layout->addWidget(second);
    return frame.frame;
}
} // namespace

// Places six option frames in two rows of three, the buttons to their right and the clock panel
// beneath. Every control member is set here, so this must run before load() and the connections.
void Set_form::buildControls() {
    setFont(dialogFont());
    auto *grid = new QGridLayout;
    grid->addWidget(
        pairFrame(this,
                  {QStringLiteral("Frame1"), QStringLiteral("Label1"), tr("Backlight"),
                   QStringLiteral("IDB_ON"), tr("On"), QStringLiteral("IDB_OFF"), tr("Off")},
                  IDB_ON, IDB_OFF),
        0, 0);
    // "On" stands first here, but the record has 0 for on: load() and store() name IDS_OFF as the
    // option for 1. Swapping the buttons on screen leaves the stored value alone.
    grid->addWidget(
        pairFrame(this,
                  {QStringLiteral("Frame2"), QStringLiteral("Label2"), tr("Speaker"),
                   QStringLiteral("IDS_ON"), tr("On"), QStringLiteral("IDS_OFF"), tr("Off")},
                  IDS_ON, IDS_OFF),
        0, 1);
    grid->addWidget(pairFrame(this,
                              {QStringLiteral("Frame3"), QStringLiteral("Label3"), tr("Edit Mode"),
                               QStringLiteral("IDALPHA"), tr("Alpha"), QStringLiteral("IDNUMERIC"),
                               tr("Numeric")},
                              IDALPHA, IDNUMERIC),
                    0, 2);
    // The names run against the captions: IDNEGATIVE is "On" and IDPOSITIVE is "Off". The record's
    // 1 belongs to IDPOSITIVE, live zero off.
    grid->addWidget(
        pairFrame(this,
                  {QStringLiteral("Frame4"), QStringLiteral("Label4"), tr("Live Zero"),
                   QStringLiteral("IDNEGATIVE"), tr("On"), QStringLiteral("IDPOSITIVE"), tr("Off")},
                  IDNEGATIVE, IDPOSITIVE),
        1, 0);
    // The upper option is again not the one stored as 1, which is IDEUROPEAN.
    grid->addWidget(pairFrame(this,
                              {QStringLiteral("Frame5"), QStringLiteral("Label5"), tr("Style Mode"),
                               QStringLiteral("IDUS"), tr("U.S.A."), QStringLiteral("IDEUROPEAN"),
                               tr("European")},
                              IDUS, IDEUROPEAN),
                    1, 1);
    // The lamp energies are numbers and stay untranslated. The record holds a choice and not the
    // energy: 1 stands for 10.6.
    grid->addWidget(pairFrame(this,
                              {QStringLiteral("Frame6"), QStringLiteral("Label6"), tr("Lamp eV "),
                               QStringLiteral("IDL10"), QStringLiteral("10.6"),
                               QStringLiteral("IDL11"), QStringLiteral("11.8")},
                              IDL10, IDL11),
                    1, 2);

    QVBoxLayout *buttons = okExitColumn(this, IDEXIT, IDCANCEL);

    auto *top = new QHBoxLayout;
    top->addLayout(grid);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    // With the size tied to the contents, the dialog grows downwards when readSnapshot() shows the
    // clock panel and needs no resize call.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    // No tab order is set in this dialog, so Tab follows creation: the option frames, the button
    // column, then "&Adust". Building the panel earlier would move its button forward.
    layout->addWidget(buildClockPanel());
}

// Hidden until a snapshot has arrived; the placeholders are never seen.
QWidget *Set_form::buildClockPanel() {
    IDFRAME = new QFrame(this);
    IDFRAME->setObjectName(QStringLiteral("IDFRAME"));
    IDFRAME->setFrameShape(QFrame::StyledPanel);
    IDFRAME->setFrameShadow(QFrame::Sunken);
    auto *caption = namedLabel(IDFRAME, QStringLiteral("Label7"),
                               tr("Instrument Time/Date  (snapshot) "), Qt::AlignHCenter);
    caption->setFont(dialogFont(8.25, true));
    IDTIME =
        namedLabel(IDFRAME, QStringLiteral("IDTIME"), QStringLiteral("10:50"), Qt::AlignHCenter);
    IDDATE =
        namedLabel(IDFRAME, QStringLiteral("IDDATE"), QStringLiteral("09/24/27"), Qt::AlignHCenter);
    // Being inside the panel, the button cannot be reached until the clock has been read once;
    // with no link, or after a failed read, it stays hidden.
    IDADJUST = dialogButton(IDFRAME, QStringLiteral("IDADJUST"), tr("&Adust"));

    auto *row = new QHBoxLayout;
    // Equal stretch shares the spare width between time and date, while the button keeps its own
    // size.
    row->addWidget(IDTIME, 1);
    row->addWidget(IDDATE, 1);
    row->addWidget(IDADJUST);
    auto *layout = new QVBoxLayout(IDFRAME);
    layout->addWidget(caption);
    layout->addLayout(row);
    return IDFRAME;
}
