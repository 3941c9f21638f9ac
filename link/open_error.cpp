// SPDX-License-Identifier: GPL-3.0-or-later
#include "open_error.h"

#include "device_holders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSerialPort>
#include <algorithm>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Turns a failed open of a serial device into a cause and then into words for the user. The
// diagnosis ignores the reported error at first and asks the system whether the path exists and
// may be opened; the error code counts only when both hold. What it learns travels in an
// OpenTrouble, from which the long advice and the short summary are built without asking the
// system again. No state is kept between calls, so a result describes the moment of diagnosis.
struct GroupOfDevice {
    gid_t id = 0;
    QString name;
};

GroupOfDevice owningGroup(const QString &device) {
    struct stat info {};
    if (::stat(QFile::encodeName(device).constData(), &info) != 0)
        return {};
    // The entry lives in storage the C library reuses, so its name is copied at once. A group
    // without an entry shows as its number: gid 20 gives "20".
    const group *entry = ::getgrgid(info.st_gid);
    return {info.st_gid,
            entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(info.st_gid)};
}

// Asks about the running process, not the user database. The effective group is tested apart
// because the supplementary list need not contain it.
bool sessionHasGroup(gid_t id) {
    if (::getegid() == id)
        return true;
    // A size of 0 asks only for the count; the second call fills the list. A failure, -1, becomes
    // 0 and so an empty list.
    std::vector<gid_t> groups(std::max(::getgroups(0, nullptr), 0));
    groups.resize(std::max(::getgroups(int(groups.size()), groups.data()), 0));
    return std::ranges::find(groups, id) != groups.end();
}

// The user database may list the user in the group already, while this
// session still runs with the groups of its login.
bool userDatabaseHasGroup(gid_t id) {
    const passwd *user = ::getpwuid(::geteuid());
    if (!user)
        return false;
    int count = 64;
    std::vector<gid_t> groups(count);
    // When the list is too small the call fails and leaves the needed size in count: with 70
    // groups the first try returns -1, count becomes 70, and the second try fits.
    if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(count);
        if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    // Cuts the unused tail: with 3 groups, the other 61 zeros would otherwise pass for membership
    // of gid 0.
    groups.resize(count);
    return std::ranges::find(groups, id) != groups.end();
}

bool mayOpen(const QString &device) {
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
}
} // namespace

OpenTrouble diagnoseOpenFailure(const QString &device, int serialPortError,
                                const QString &description) {
    OpenTrouble trouble;
    trouble.device = device;
    trouble.description = description;
    // Existence comes first because the access check fails for a missing path too. Links are
    // followed, so a dangling one counts as no device.
    if (!QFileInfo::exists(device)) {
        trouble.kind = OpenTrouble::Kind::NoDevice;
    } else if (!mayOpen(device)) {
        const GroupOfDevice group = owningGroup(device);
        trouble.kind = OpenTrouble::Kind::NoPermission;
        trouble.group = group.name;
        // True only when the two sources disagree: a user added to the group after login is in the
        // database but not in the session, and needs a new login rather than the command.
        trouble.joinedButNotLoggedIn = !sessionHasGroup(group.id) && userDatabaseHasGroup(group.id);
    } else if (serialPortError == QSerialPort::PermissionError ||
               serialPortError == QSerialPort::OpenError) {
        // We may open it, so someone else has it: the kernel's exclusive
        // mode or a lock file says busy in the words of "permission".
        trouble.kind = OpenTrouble::Kind::Busy;
        trouble.holders = deviceHolders(device);
    }
    // Any other error on a device that may be opened keeps the default kind, Other, and is
    // explained by the description alone.
    return trouble;
}

// Only NoDevice reads foundNow. Other leaves the switch for the general text at the end.
QString openTroubleAdvice(const OpenTrouble &trouble, const QList<PortListEntry> &foundNow) {
    switch (trouble.kind) {
    case OpenTrouble::Kind::NoPermission:
        if (trouble.joinedButNotLoggedIn)
            return QCoreApplication::translate(
                       "OpenError", "QXLink may not open %1: it belongs to the group \"%2\". You "
                                    "have been made a member of that group, but this session "
                                    "began before that.\n\nLog out and log in again, then connect.")
                .arg(trouble.device, trouble.group);
        // Both values go in with one arg() call, so a "%2" inside the device path is not taken for
        // a placeholder.
        return QCoreApplication::translate(
                   "OpenError", "QXLink may not open %1: it belongs to the group \"%2\", and you "
                                "are not a member of that group.\n\nJoin the group with this "
                                "command, then log out and log in again:\n\n"
                                "    sudo usermod -aG %2 $USER")
            .arg(trouble.device, trouble.group);
    case OpenTrouble::Kind::NoDevice: {
        QString text = QCoreApplication::translate(
                           "OpenError", "%1 does not exist: the adapter is not plugged in, or the "
                                        "system has given it another name.\n\n")
                           .arg(trouble.device);
        if (foundNow.isEmpty())
            return text + QCoreApplication::translate(
                              "OpenError", "No serial devices are found now. Plug the adapter in "
                                           "and connect again.");
        text += QCoreApplication::translate("OpenError", "Serial devices found now:\n");
        for (const PortListEntry &port : foundNow)
            text += QStringLiteral("    %1: %2\n").arg(port.caption, port.path);
        return text + QCoreApplication::translate(
                          "OpenError", "\nPlug the adapter in, or choose one of these under "
                                       "Comm, Setup, Port.");
    }
    case OpenTrouble::Kind::Busy:
        if (trouble.holders.isEmpty())
            return QCoreApplication::translate(
                       "OpenError", "%1 is in use by another program (which one cannot be seen "
                                    "from here).\n\nClose the program that uses it, then connect "
                                    "again.")
                .arg(trouble.device);
        return QCoreApplication::translate(
                   "OpenError", "%1 is in use by another program: %2.\n\nClose that program, "
                                "then connect again.")
            .arg(trouble.device, trouble.holders.join(QStringLiteral(", ")));
    case OpenTrouble::Kind::Other:
        break;
    }
    return QCoreApplication::translate("OpenError", "QXLink could not open %1: %2.")
        .arg(trouble.device, trouble.description);
}

// Both permission cases read the same here; only the advice tells a missing membership from an
// outdated session.
QString openTroubleSummary(const OpenTrouble &trouble) {
    switch (trouble.kind) {
    case OpenTrouble::Kind::NoPermission:
        return QCoreApplication::translate("OpenError", "no permission (group %1)")
            .arg(trouble.group);
    case OpenTrouble::Kind::NoDevice:
        return QCoreApplication::translate("OpenError", "not present");
    case OpenTrouble::Kind::Busy:
        return trouble.holders.isEmpty()
                   ? QCoreApplication::translate("OpenError", "busy, in use by another program")
                   : QCoreApplication::translate("OpenError", "busy, in use by %1")
                         .arg(trouble.holders.join(u", "));
    case OpenTrouble::Kind::Other:
        break;
    }
    return QCoreApplication::translate("OpenError", "cannot be opened: %1")
        .arg(trouble.description);
}
