// SPDX-License-Identifier: GPL-3.0-or-later
// Rep_form's controls and its two layouts: narrow without the memory panel,
// wide with it; "&Ok" and "E&xit" stand at the right edge of either.
#include "dialog_parts.h"
#include "masked_edit.h"
#include "memory_bar.h"
#include "rep_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The buttons are made first but added to the layout last, which puts them at the right edge
// whether or not the memory panel is visible.
void Rep_form::buildControls() {
    setFont(dialogFont());
    QVBoxLayout *buttons = okExitColumn(this, IDEXIT, IDCANCEL);

    auto *layout = new QHBoxLayout(this);
    // The fixed size follows the contents. A hidden panel takes no room, so showing IDFRAME later
    // widens the dialog without any resize call.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Kept as a member because setResetting() disables this one widget to lock the identifiers and
    // format options together.
    m_settings = buildSettings();
    layout->addWidget(m_settings, 0, Qt::AlignTop);
    layout->addWidget(buildMemoryPanel(), 0, Qt::AlignTop);
    layout->addLayout(buttons);

    // Without this chain Tab would follow the order of creation and reach the buttons before the
    // fields. IDRESET is linked although its panel may be hidden: Qt skips hidden widgets, so Tab
    // then goes from IDDB straight to IDEXIT.
    setTabOrder(IDINSTID, IDUSERID);
    setTabOrder(IDUSERID, IDSTD);
    setTabOrder(IDSTD, IDDB);
    setTabOrder(IDDB, IDRESET);
    setTabOrder(IDRESET, IDEXIT);
    setTabOrder(IDEXIT, IDCANCEL);
}

QWidget *Rep_form::buildSettings() {
    auto *settings = new QFrame(this);
    settings->setObjectName(QStringLiteral("Frame1"));
    settings->setFrameShape(QFrame::StyledPanel);
    settings->setFrameShadow(QFrame::Sunken);

    auto *instLabel =
        namedLabel(settings, QStringLiteral("Label1"), tr("Instrument ID"), Qt::AlignRight);
    auto *userLabel = namedLabel(settings, QStringLiteral("Label2"), tr("User ID"), Qt::AlignRight);
    // The masks fix the lengths: 8 positions here, 9 for the user identifier. store() passes on
    // the text with its blanks filled, so changing a mask changes what is assigned to the record.
    IDINSTID = new MaskedEdit(QStringLiteral("IDINSTID"), QStringLiteral(">aaaaaaaa"), settings);
    IDUSERID = new MaskedEdit(QStringLiteral("IDUSERID"), QStringLiteral(">aaaaaaaaa"), settings);
    IDINSTID->setCaption(instLabel);
    IDUSERID->setCaption(userLabel);

    auto *formatLabel =
        namedLabel(settings, QStringLiteral("Label3"), tr("Download Format"), Qt::AlignHCenter);
    formatLabel->setFont(dialogFont(8.25, true));
    // Sharing the parent makes the two options exclusive, which store() relies on: it looks at
    // IDSTD alone and takes unchecked to mean 1, the comma-separated format.
    IDSTD = optionButton(settings, QStringLiteral("IDSTD"), tr("Standard (Space separated)"));
    IDDB = optionButton(settings, QStringLiteral("IDDB"), tr("Data Base (Comma separated)"));

    auto *grid = new QGridLayout(settings);
    grid->addWidget(instLabel, 0, 0);
    // Left alignment keeps the field at its own width; the column may be wider because of the
    // option texts that span both columns below.
    grid->addWidget(IDINSTID, 0, 1, Qt::AlignLeft);
    grid->addWidget(userLabel, 1, 0);
    grid->addWidget(IDUSERID, 1, 1, Qt::AlignLeft);
    grid->addWidget(dividingLine(settings), 2, 0, 1, 2);
    grid->addWidget(formatLabel, 3, 0, 1, 2);
    grid->addWidget(IDSTD, 4, 0, 1, 2);
    grid->addWidget(IDDB, 5, 0, 1, 2);
    return settings;
}

// "Memory space free": the bar with "100%" beside its top and "0%" beside its
// bottom, the percentage under it and "&Reset".
QWidget *Rep_form::buildMemoryPanel() {
    // Assigned to the member at once, as the constructor hides the panel and readFreeMemory()
    // shows it again after a usable count.
    IDFRAME = new QFrame(this);
    IDFRAME->setObjectName(QStringLiteral("IDFRAME"));
    IDFRAME->setFrameShape(QFrame::StyledPanel);
    IDFRAME->setFrameShadow(QFrame::Sunken);

    auto *caption =
        namedLabel(IDFRAME, QStringLiteral("Label4"), tr("Memory space free"), Qt::AlignHCenter);
    caption->setFont(dialogFont(8.25, true));
    IDGRPH = new MemoryBar(IDFRAME);
    // The bar is a picture, so screen readers get the caption's text as its name.
    IDGRPH->setAccessibleName(caption->text());
    auto *full =
        namedLabel(IDFRAME, QStringLiteral("Label5"), QStringLiteral("100%"), Qt::AlignRight);
    auto *empty =
        namedLabel(IDFRAME, QStringLiteral("Label6"), QStringLiteral("0%"), Qt::AlignRight);
    // A placeholder: readFreeMemory() writes the real percentage in the same call that shows the
    // panel.
    IDPERCENT = namedLabel(IDFRAME, QStringLiteral("IDPERCENT"), QStringLiteral("(100%)"),
                           Qt::AlignHCenter);
    IDPERCENT->setFont(dialogFont(8.25, true));
    // As a child of the panel the button is hidden with it, so the memory can be cleared only
    // after a count has been read.
    IDRESET = dialogButton(IDFRAME, QStringLiteral("IDRESET"), tr("&Reset"));

    auto *scale = new QVBoxLayout;
    scale->addWidget(full, 0, Qt::AlignTop);
    // The stretch pushes the two labels apart to the ends of the column, level with the top and
    // bottom of the bar beside it.
    scale->addStretch();
    scale->addWidget(empty, 0, Qt::AlignBottom);
    auto *picture = new QHBoxLayout;
    picture->addStretch();
    picture->addLayout(scale);
    picture->addWidget(IDGRPH);
    picture->addStretch();

    auto *layout = new QVBoxLayout(IDFRAME);
    layout->addWidget(caption);
    layout->addLayout(picture);
    layout->addWidget(IDPERCENT);
    layout->addWidget(IDRESET, 0, Qt::AlignHCenter);
    return IDFRAME;
}
