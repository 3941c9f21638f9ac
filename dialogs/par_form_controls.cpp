// SPDX-License-Identifier: GPL-3.0-or-later
// Par_form's controls and their layout.
#include "dialog_parts.h"
#include "masked_edit.h"
#include "par_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// An "On"/"Off" pair side by side in `frame`.
void addOptionPair(const CaptionedFrame &frame, QRadioButton *&on, QRadioButton *&off,
                   const QString &onName, const QString &offName) {
    // Radio buttons exclude each other among siblings, so both must have this pair's own frame as
    // parent. Parented to the dialog instead, the On and Off buttons of Auto Log, TWA, Dilution
    // and Max Hold would form one group with a single choice.
    on = optionButton(frame.frame, onName, Par_form::tr("On"));
    off = optionButton(frame.frame, offName, Par_form::tr("Off"));
    // The row has no parent until addLayout() below hands it to the frame's layout, which then
    // owns it.
    auto *row = new QHBoxLayout;
    row->addWidget(on);
    row->addWidget(off);
    frame.layout->addLayout(row);
}

// A label and its masked field side by side in `frame`.
MaskedEdit *addField(const CaptionedFrame &frame, const QString &labelName, const QString &caption,
                     const QString &fieldName, const QString &mask) {
    auto *label = namedLabel(frame.frame, labelName, caption, Qt::AlignRight);
    auto *field = new MaskedEdit(fieldName, mask, frame.frame);
    field->setCaption(label);
    auto *row = new QHBoxLayout;
    // The label takes the spare width, so the field keeps its own size at the right edge of the
    // frame.
    row->addWidget(label, 1);
    row->addWidget(field);
    frame.layout->addLayout(row);
    return field;
}
} // namespace

// The frame builders fill the control members as a side effect and return the frames for the grid.
// They must run before the tab order is set, and before anything reads or connects a control,
// since the members are null until then. The font set here reaches children that have none of
// their own.
void Par_form::buildControls() {
    setFont(dialogFont());
    QWidget *autoLog = buildAutoLogFrame();
    QWidget *twa = buildTwaFrame();
    QWidget *dilution = buildDilutionFrame();
    QWidget *maxHold = buildMaxHoldFrame();
    // The member goes in by reference: IDPA is null before this call and points to the new field
    // after it. The three calls below work the same way.
    QWidget *peak =
        buildFieldFrame(QStringLiteral("Frame5"), QStringLiteral("Label11"), tr("Peak Alarm "),
                        IDPA, QStringLiteral("IDPA"), QStringLiteral("9999"));
    QWidget *stel =
        buildFieldFrame(QStringLiteral("Frame6"), QStringLiteral("Label12"), tr("STEL Alarm "),
                        IDSA, QStringLiteral("IDSA"), QStringLiteral("9999"));
    QWidget *average = buildFieldFrame(QStringLiteral("Frame7"), QStringLiteral("Label13"),
                                       tr("Avg. Time (m:ss) "), IDAT, QStringLiteral("IDAT"),
                                       QStringLiteral("9:99"));
    QWidget *range =
        buildFieldFrame(QStringLiteral("Frame8"), QStringLiteral("Label15"), tr("Recorder Range "),
                        IDRR, QStringLiteral("IDRR"), QStringLiteral("9999"));

    IDCANCEL = dialogButton(this, QStringLiteral("IDCANCEL"), tr("E&xit"));
    IDEXIT = dialogButton(this, QStringLiteral("IDEXIT"), tr("&Ok"));
    // Enter presses "&Ok" while no other auto-default button has the focus.
    IDEXIT->setDefault(true);

    // Six rows in two columns. The three frames on the left span two rows each (0-1, 2-3, 4-5); on
    // the right five frames take one row each and the buttons get row 5. A new frame on the right
    // needs a row of its own and the spans on the left adjusted.
    auto *grid = new QGridLayout;
    grid->addWidget(autoLog, 0, 0, 2, 1);
    grid->addWidget(twa, 2, 0, 2, 1);
    grid->addWidget(dilution, 4, 0, 2, 1);
    grid->addWidget(maxHold, 0, 1);
    grid->addWidget(peak, 1, 1);
    grid->addWidget(stel, 2, 1);
    grid->addWidget(average, 3, 1);
    grid->addWidget(range, 4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(IDCANCEL);
    buttons->addWidget(IDEXIT);
    grid->addLayout(buttons, 5, 1, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);

    // Each pair starts where the one before it ended, so the 14 pairs link 15 controls: down the
    // left column, down the right, then the buttons. A control added in the middle must split a
    // pair in two, or the chain breaks there. IDDON and IDDOFF are left out because they are
    // disabled and take no focus. Only the first pair spells out its type; the list's element type
    // is deduced from it.
    for (auto [from, to] : {std::pair<QWidget *, QWidget *>{IDALON, IDALOFF},
                            {IDALOFF, IDALI},
                            {IDALI, IDTON},
                            {IDTON, IDTOFF},
                            {IDTOFF, IDTI},
                            {IDTI, IDDR},
                            {IDDR, IDMON},
                            {IDMON, IDMOFF},
                            {IDMOFF, IDPA},
                            {IDPA, IDSA},
                            {IDSA, IDAT},
                            {IDAT, IDRR},
                            {IDRR, IDCANCEL},
                            {IDCANCEL, IDEXIT}})
        setTabOrder(from, to);
}

QWidget *Par_form::buildAutoLogFrame() {
    const CaptionedFrame frame =
        captionedFrame(this, QStringLiteral("Frame1"), QStringLiteral("Label1"), tr("Auto Log"));
    // Sets IDALON and IDALOFF through the references; load() and store() work on these members.
    addOptionPair(frame, IDALON, IDALOFF, QStringLiteral("IDALON"), QStringLiteral("IDALOFF"));
    frame.layout->addWidget(dividingLine(frame.frame));
    // Two positions on either side of the colon, to match the mm:ss in the label.
    IDALI = addField(frame, QStringLiteral("Label2"), tr("Interval (mm:ss) "),
                     QStringLiteral("IDALI"), QStringLiteral("99:99"));
    return frame.frame;
}

QWidget *Par_form::buildTwaFrame() {
    const CaptionedFrame frame =
        captionedFrame(this, QStringLiteral("Frame2"), QStringLiteral("Label4"), tr("TWA"));
    addOptionPair(frame, IDTON, IDTOFF, QStringLiteral("IDTON"), QStringLiteral("IDTOFF"));
    frame.layout->addWidget(dividingLine(frame.frame));
    // One position before the colon, as the interval is h:mm; the auto-log mask has two because
    // its interval is mm:ss.
    IDTI = addField(frame, QStringLiteral("Label5"), tr("Interval (h:mm) "), QStringLiteral("IDTI"),
                    QStringLiteral("9:99"));
    return frame.frame;
}

// The dilution is shown, not edited: its options are disabled and the ratio
// read-only, since "&Ok" stores neither.
QWidget *Par_form::buildDilutionFrame() {
    const CaptionedFrame frame =
        captionedFrame(this, QStringLiteral("Frame3"), QStringLiteral("Label7"), tr("Dilution"));
    addOptionPair(frame, IDDON, IDDOFF, QStringLiteral("IDDON"), QStringLiteral("IDDOFF"));
    // Disabling blocks the user only: setChecked() from code still works, so the state can be
    // shown.
    IDDON->setEnabled(false);
    IDDOFF->setEnabled(false);
    frame.layout->addWidget(dividingLine(frame.frame));
    IDDR = addField(frame, QStringLiteral("Label8"), tr("Ratio (##.##) "), QStringLiteral("IDDR"),
                    QStringLiteral("99.99"));
    // Read-only and not disabled, so the ratio keeps its place in the tab chain between IDTI and
    // IDMON.
    IDDR->setReadOnly(true);
    return frame.frame;
}

QWidget *Par_form::buildMaxHoldFrame() {
    const CaptionedFrame frame =
        captionedFrame(this, QStringLiteral("Frame4"), QStringLiteral("Label10"), tr("Max Hold"));
    // Max Hold has no interval, so the pair stands alone with no dividing line or field under it.
    addOptionPair(frame, IDMON, IDMOFF, QStringLiteral("IDMON"), QStringLiteral("IDMOFF"));
    return frame.frame;
}

// A frame holding one labelled field; its caption label is the field's label.
QWidget *Par_form::buildFieldFrame(const QString &frameName, const QString &labelName,
                                   const QString &caption, MaskedEdit *&field,
                                   const QString &fieldName, const QString &mask) {
    // A plain frame and not a captionedFrame(), because the caption shares a row with the field
    // here.
    auto *frame = new QFrame(this);
    frame->setObjectName(frameName);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto *label = namedLabel(frame, labelName, caption, Qt::AlignRight);
    label->setFont(dialogFont(8.25, true));
    // Fills the caller's member. The frame is the field's parent and deletes it, so the member
    // must not be deleted separately.
    field = new MaskedEdit(fieldName, mask, frame);
    field->setCaption(label);
    auto *row = new QHBoxLayout(frame);
    row->addWidget(label, 1);
    row->addWidget(field);
    return frame;
}
