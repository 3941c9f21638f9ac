// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window's controls and menus.
#include "man_form.h"

#include "line_choice.h"

#include "help_menu.h"
#include "logo_widget.h"
#include "port_menu.h"
#include "side_note_menu.h"
#include "window_font.h"
#include "wire_trace_menu.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {
// The heading is a label of its own inside the frame's column, because frame() leaves the
// QGroupBox without a title. Callers therefore add it to the column first, so that it stands above
// the buttons.
QLabel *frameHeading(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setFont(windowFont(QStringLiteral("MS Sans Serif"), 8.25, QFont::Bold));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame *rule(const char *name, QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QGroupBox *frame(const char *name, QWidget *parent) {
    auto *box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}
} // namespace

// The order of steps matters. The central widget has to be set first, since the build functions
// parent their frames and labels to centralWidget(). The menus come after the frames, and the
// mouse watch runs once every widget is in place.
void Man_Form::buildWindow() {
    setObjectName(QStringLiteral("Man_Form"));
    setWindowTitle(QStringLiteral("QXLink"));
    // Qt::CustomizeWindowHint drops the default title bar, so just the hints listed here apply:
    // title, system menu, minimize and close, with no maximize button. Changing window flags hides
    // a window already on screen, so this belongs before the first show.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto *surface = new QWidget(this);
    setCentralWidget(surface);
    m_status = new StatusLine(surface);

    // The middle and right columns have no parent until grid->addLayout() takes them below; the
    // grid is installed on the surface, which then owns the layouts.
    auto *middle = new QVBoxLayout;
    middle->addWidget(new LogoWidget(surface), 0, Qt::AlignHCenter);
    middle->addWidget(m_status->sspStatus(), 1);
    middle->addWidget(buildUnsentNotice());
    middle->addWidget(buildRecordsProblem());

    auto *right = new QVBoxLayout;
    right->addWidget(buildResponseFactorsFrame());
    right->addWidget(buildWindowsFrame());

    auto *grid = new QGridLayout(surface);
    grid->addWidget(buildSettingsFrame(), 0, 0);
    grid->addLayout(middle, 0, 1);
    grid->addLayout(right, 0, 2);
    grid->addWidget(buildBottomRow(), 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    // The window takes its size from its contents and cannot be dragged wider, so this minimum of
    // 300 pixels is what guarantees the status text some width.
    grid->setColumnMinimumWidth(1, 300);

    buildMenus();
    // buildCommMenu() creates m_wireTraceMenu, which is null until buildMenus() has run, so its
    // notice can join the middle column only now and lands below the other two notices.
    middle->addWidget(m_wireTraceMenu->notice());
    watchMouseMoves();
    // This is the main window's own layout, not the grid on the surface. With SetFixedSize the
    // window follows its size hint: it grows when a hidden notice appears, shrinks when the notice
    // goes, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Where a records problem stands until it ends. Its text may hold paths and
// server messages: shown as plain text.
QLabel *Man_Form::buildRecordsProblem() {
    m_recordsProblem = new QLabel(centralWidget());
    m_recordsProblem->setObjectName(QStringLiteral("lblRecordsProblem"));
    m_recordsProblem->setAccessibleName(tr("Records problem"));
    m_recordsProblem->setTextFormat(Qt::PlainText);
    m_recordsProblem->setWordWrap(true);
    m_recordsProblem->setFrameShape(QFrame::StyledPanel);
    // A hidden widget takes no room in a layout, so the window has no gap here until there is a
    // problem to show.
    m_recordsProblem->hide();
    return m_recordsProblem;
}

// The button is created without a parent; adding it to a layout installed on a widget gives it
// one, so each caller must do that. It is registered twice: by name in m_buttons, where a repeated
// name would replace the earlier entry, and by object in m_hints.
QPushButton *Man_Form::addButton(const char *name, const QString &caption, const QString &hint) {
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleDescription(hint);
    button->setAutoDefault(false);
    m_buttons.insert(QLatin1String(name), button);
    m_hints.insert(button, hint);
    return button;
}

QGroupBox *Man_Form::buildSettingsFrame() {
    QGroupBox *box = frame("Frame1", centralWidget());
    auto *column = new QVBoxLayout(box);
    column->addWidget(frameHeading(tr("Settings"), box));
    column->addWidget(
        addButton("btn_Calibration", tr("Ca&libration"), tr("Modify the calibration settings.")));
    column->addWidget(
        addButton("btn_Parameters", tr("&Parameters"), tr("Modify the parameter settings.")));
    column->addWidget(addButton("btn_Setup", tr("Set&up"), tr("Modify the setup settings.")));
    column->addWidget(addButton("btn_Reports", tr("R&eport"), tr("Modify the report settings.")));
    column->addWidget(rule("Line1", box));
    column->addWidget(addButton("btn_Retrieve", tr("Retrie&ve"),
                                tr("Retrieve the settings from the model 740QX.")));
    column->addWidget(
        addButton("btn_Apply", tr("&Transmit"), tr("Transmit the settings to the model 740QX.")));
    // The frame is stretched to the height of its grid row; this takes up the surplus so the
    // buttons stay together at the top.
    column->addStretch();
    m_hintClearers << box;
    return box;
}

QGroupBox *Man_Form::buildResponseFactorsFrame() {
    QGroupBox *box = frame("Frame2", centralWidget());
    auto *column = new QVBoxLayout(box);
    column->addWidget(frameHeading(tr("Response Factors"), box));
    column->addWidget(addButton("btn_RF", tr("Ta&ble"), tr("Modify the RF table.")));
    column->addWidget(rule("Line2", box));
    column->addWidget(
        addButton("btn_Get", tr("Retr&ieve"), tr("Retrieve the RF table from the model 740QX.")));
    column->addWidget(
        addButton("btn_Send", tr("Trans&mit"), tr("Transmit the RF table to the model 740QX.")));
    m_hintClearers << box;
    return box;
}

QGroupBox *Man_Form::buildWindowsFrame() {
    QGroupBox *box = frame("Frame3", centralWidget());
    auto *column = new QVBoxLayout(box);
    column->addWidget(frameHeading(tr("Windows"), box));
    column->addWidget(addButton("btn_Data", tr("D&ata"), tr("Open the data window.")));
    column->addWidget(addButton("btn_Run", tr("Ru&n"), tr("Open the run window.")));
    return box;
}

QWidget *Man_Form::buildBottomRow() {
    auto *row = new QWidget(centralWidget());
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(
        addButton("btn_Connect", tr("C&onnect"), tr("Establish a link to the model 740QX.")));
    buttons->addWidget(addButton("btn_Disconnect", tr("&Disconnect"),
                                 tr("Terminate the link to the model 740QX")));
    buttons->addWidget(addButton("btn_Exit", tr("E&xit"), tr("Exit QXLink.")));
    return row;
}

namespace {
// Adds the items of one menu control array; "-" is a separator and an empty
// caption an index without an item.
QList<QAction *> addItems(QMenu *menu, const char *arrayName, const QStringList &captions) {
    QList<QAction *> items;
    for (int i = 0; i < captions.size(); ++i) {
        QAction *item = nullptr;
        if (captions[i] == u"-")
            item = menu->addSeparator();
        else if (!captions[i].isEmpty())
            item = menu->addAction(captions[i]);
        // The number in the name is the caption's position, counting separators and gaps: in the
        // File menu Exit is item 6 and becomes "mnuFileItem6".
        if (item)
            item->setObjectName(QLatin1String(arrayName) + QString::number(i));
        // A null is appended for an empty caption too, so list index and caption position stay
        // equal. Code that walks a whole list must expect nulls.
        items.append(item);
    }
    return items;
}
} // namespace

// Each function appends its menu to the bar, so the call order is the order from left to right.
void Man_Form::buildMenus() {
    buildFileMenu();
    buildCommMenu();
    buildSettingsMenu();
    buildResponseFactorsMenu();
    buildWindowsMenu();
    new HelpMenu(*this, m_services.prompts, [this] { showAbout(); });
}

void Man_Form::buildFileMenu() {
    QMenu *menu = menuBar()->addMenu(tr("&File"));
    menu->setObjectName(QStringLiteral("mnuFile"));
    mnuFileItem =
        addItems(menu, "mnuFileItem",
                 {tr("Restore &Default Settings"), tr("&Load Settings"), QStringLiteral("-"),
                  QString(), tr("&Save Settings"), QStringLiteral("-"), tr("E&xit")});
    // These indexes count the separators and the empty caption: 0 Restore, 1 Load, 2 separator, 3
    // no item, 4 Save, 5 separator, 6 Exit. Inserting a caption shifts them, and a shortcut set on
    // index 3 would dereference null.
    mnuFileItem[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuFileItem[4]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Ctrl+Q is how every other desktop program quits; Ctrl+X stays the menu's own.
    mnuFileItem[6]->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
}

void Man_Form::buildCommMenu() {
    QMenu *menu = menuBar()->addMenu(tr("&Comm"));
    menu->setObjectName(QStringLiteral("mnuComm"));
    mnuCommItem =
        addItems(menu, "mnuCommItem", {tr("&Connect"), tr("&Disconnect"), QStringLiteral("-")});
    QMenu *setup = menu->addMenu(tr("&Setup"));
    setup->menuAction()->setObjectName(QStringLiteral("mnuCommItem3"));
    // The Setup submenu is not made by addItems(), so its action is named by hand and appended
    // here to become index 3 of the same list.
    mnuCommItem.append(setup->menuAction());

    QMenu *baud = setup->addMenu(tr("&BaudRate"));
    // QMenu::addMenu() does not take ownership of a menu passed to it, so the Setup menu is given
    // as parent to delete this one.
    auto *port = new SideNoteMenu(tr("&Port"), setup);
    setup->addMenu(port);
    baud->menuAction()->setObjectName(QStringLiteral("mnuCommSetupItem0"));
    port->menuAction()->setObjectName(QStringLiteral("mnuCommSetupItem1"));
    mnuCommSetupItem = {baud->menuAction(), port->menuAction()};
    // The position of a caption is the baud index handed to chooseBaudRate() and read back by
    // checkedLineSettings(): 9600 is 0 and 150 is 6. The order must match LineChoice::baudRate(),
    // and there must be at least LineChoice::BaudItems captions.
    mnuCommSetupBR =
        addItems(baud, "mnuCommSetupBR",
                 {QStringLiteral("&9600"), QStringLiteral("&4800"), QStringLiteral("&2400"),
                  QStringLiteral("&1200"), QStringLiteral("&600"), QStringLiteral("&300"),
                  QStringLiteral("1&50")});
    // A Com port's index is its number less one, so Com3 is index 2; offerSoleAdapter() relies on
    // this when it calls choosePort(number - 1).
    mnuCommSetupPort =
        addItems(port, "mnuCommSetupPort", {tr("Com&1"), tr("Com&2"), tr("Com&3"), tr("Com&4")});
    for (int i = 0; i < LineChoice::BaudItems; ++i) {
        mnuCommSetupBR[i]->setCheckable(true);
        // QAction emits triggered when the user picks the item but not on setChecked(), so code
        // can move the check mark without running chooseBaudRate().
        connect(mnuCommSetupBR[i], &QAction::triggered, this, [this, i] { chooseBaudRate(i); });
    }
    for (int i = 0; i < LineChoice::PortItems; ++i)
        connect(mnuCommSetupPort[i], &QAction::triggered, this, [this, i] { choosePort(i); });
    // The Com items as one-of-four choices with their devices, and under them
    // the serial devices present now.
    m_portMenu =
        new PortMenu(port, mnuCommSetupPort, m_services.store, m_services.portSource, this);
    // The action is kept in its own member, outside mnuCommItem. connectPortServices() connects
    // it, along with m_portMenu, and so has to run after the window is built.
    mnuFindMeter = menu->addAction(tr("&Find 740QX"));
    mnuFindMeter->setObjectName(QStringLiteral("mnuFindMeter"));
    // The device and line settings are passed as a function, so they are worked out when asked for
    // and follow the port and speed checked at that moment, not those at build time.
    m_wireTraceMenu = new WireTraceMenu(*menu, *this, m_wirePort, m_services.prompts, [this] {
        return WireTraceMenu::Line{linkDevice(checkedPortNumber()), checkedLineSettings()};
    });
    connect(m_wireTraceMenu, &WireTraceMenu::status, this, &Man_Form::Show_Status);
}

void Man_Form::buildSettingsMenu() {
    QMenu *menu = menuBar()->addMenu(tr("&Settings"));
    menu->setObjectName(QStringLiteral("mnuSettings"));
    // Positions 0 to 3 are the four settings groups, 4 is the separator, and 5 and 6 retrieve and
    // transmit.
    mnuSettingsItem = addItems(menu, "mnuSettingsItem",
                               {tr("&Calibration Settings"), tr("&Parameter Settings"),
                                tr("&Setup Settings"), tr("R&eport Settings"), QStringLiteral("-"),
                                tr("&Retrieve Settings"), tr("&Transmit Settings")});
}

void Man_Form::buildResponseFactorsMenu() {
    QMenu *menu = menuBar()->addMenu(tr("&Response Factors"));
    menu->setObjectName(QStringLiteral("mnuRF"));
    mnuRFItem = addItems(
        menu, "mnuRFItem",
        {tr("Ta&ble"), QStringLiteral("-"), tr("&Retrieve RF Table"), tr("&Transmit RF Table")});
}

void Man_Form::buildWindowsMenu() {
    QMenu *menu = menuBar()->addMenu(tr("&Windows"));
    menu->setObjectName(QStringLiteral("mnuWindows"));
    // History was given the last position, 4, leaving Data at 0, Run at 1 and About at 3 after the
    // separator.
    mnuWindowsItem = addItems(menu, "mnuWindowsItem",
                              {tr("&Data Window"), tr("&Run Window"), QStringLiteral("-"),
                               tr("&About QXLink"), tr("&History")});
}

// findChildren() sees just the widgets that exist now, at any depth, so a widget added to the
// window later needs tracking and the filter set by itself.
void Man_Form::watchMouseMoves() {
    m_hintClearers << centralWidget();
    for (QWidget *widget : centralWidget()->findChildren<QWidget *>()) {
        // Without tracking, Qt sends move events only while a mouse button is held down, and
        // hovering would go unnoticed by eventFilter().
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    // findChildren() does not return the widget it is called on, so the central widget is set up
    // separately.
    centralWidget()->setMouseTracking(true);
    centralWidget()->installEventFilter(this);
}
