// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_location.h"

#include <QCoreApplication>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <optional>

namespace {
// In seconds, and already in the quoted form that quoted() gives, as it joins the option list
// unchanged.
const QString DefaultConnectTimeout = QStringLiteral("connect_timeout='5'");

// The driver options a URL may carry. The user, the database and the password
// come from the URL's own parts or not at all; "service", "passfile",
// "options" and the like would bring them in by another door.
const QSet<QString> AllowedOptions{
    QStringLiteral("host"),
    QStringLiteral("port"),
    QStringLiteral("sslmode"),
    QStringLiteral("sslrootcert"),
    QStringLiteral("sslcert"),
    QStringLiteral("sslkey"),
    QStringLiteral("sslcrl"),
    QStringLiteral("application_name"),
    QStringLiteral("connect_timeout"),
    QStringLiteral("target_session_attrs"),
};

// Works on a copy of what is known so far, so an invalid location still carries its file and queue
// paths.
RecordsLocation invalid(RecordsLocation location, const QString &problem) {
    location.kind = RecordsLocation::Kind::Invalid;
    location.problem = problem;
    return location;
}

QString passwordProblem() {
    return QCoreApplication::translate(
        "RecordsLocation",
        "[Records] Database holds a password; keep it in ~/.pgpass or PGPASSWORD instead.");
}

// A value as the driver's connection string reads it back whole: in single
// quotes, with \ and ' escaped. The driver takes ";" for a separator, so a
// value may not hold one; nor "=", with which a value would pass for a second
// option, nor control characters.
std::optional<QString> quoted(QString value) {
    for (const QChar c : value)
        if (c == u';' || c == u'=' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return std::nullopt;
    // The backslash goes first; the other way round, the one put before a quote would itself be
    // doubled and the quote would end the value early. As it stands, it's becomes 'it\'s'.
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + value + u'\'';
}

QString refusedValue(const QString &part) {
    return QCoreApplication::translate(
               "RecordsLocation",
               "[Records] Database: %1 holds \";\", \"=\" or a control character; it is refused.")
        .arg(part);
}

// Fills in `location` from the URL's own parts first, then lets the query's host and port replace
// them. The first problem found ends the work and is the one reported.
RecordsLocation postgresLocation(RecordsLocation location, const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return invalid(location, QCoreApplication::translate(
                                     "RecordsLocation", "[Records] Database is not a valid URL."));
    if (!url.password().isEmpty())
        return invalid(location, passwordProblem());
    location.kind = RecordsLocation::Kind::PostgreSQL;
    location.host = url.host();
    // 5432 stands in when the URL names no port.
    location.port = url.port(5432);
    location.user = url.userName();
    // Drops the leading slash: "/team" gives "team". A missing path and a bare "/" both give an
    // empty name, refused after the options are read.
    location.database = url.path().mid(1);
    // The driver quotes these itself; what could pass for an option is still refused.
    for (const auto &[part, value] :
         {std::pair{QCoreApplication::translate("RecordsLocation", "the user"), location.user},
          std::pair{QCoreApplication::translate("RecordsLocation", "the database name"),
                    location.database}})
        if (!quoted(value))
            return invalid(location, refusedValue(part));

    QStringList options;
    QSet<QString> seen;
    bool timeoutGiven = false;
    // Fully decoded, so that the checks see what the driver would get: a ";" written as %3B is
    // refused like a plain one.
    for (const auto &[name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // Comes before the list of allowed options, so that "password" or "sslpassword" gets the
        // advice on where to keep it rather than the general refusal. Any spelling in capitals
        // counts too.
        if (name.contains(u"password", Qt::CaseInsensitive))
            return invalid(location, passwordProblem());
        // This comparison minds case: "sslmode" passes, "SSLMode" does not.
        if (!AllowedOptions.contains(name))
            return invalid(location,
                           QCoreApplication::translate(
                               "RecordsLocation",
                               "[Records] Database: the option \"%1\" is not one QXLink passes on.")
                               .arg(name));
        if (seen.contains(name))
            return invalid(location, QCoreApplication::translate(
                                         "RecordsLocation", "[Records] Database gives %1 twice.")
                                         .arg(name));
        seen.insert(name);
        // Done for host and port as well, though these are stored unquoted: for them only the
        // refusal matters.
        const std::optional<QString> quotedValue = quoted(value);
        if (!quotedValue)
            return invalid(location, refusedValue(name));
        if (name == u"host") {
            location.host = value;
        } else if (name == u"port") {
            bool number = false;
            location.port = value.toInt(&number);
            // toInt() clears `number` for text such as "5432x"; the range is checked apart, since
            // 70000 is a number but no port.
            if (!number || location.port < 1 || location.port > 65535)
                return invalid(location, QCoreApplication::translate(
                                             "RecordsLocation",
                                             "[Records] Database: the port is not a number "
                                             "from 1 to 65535."));
        } else {
            // Once set it stays set, whatever options follow. A timeout from the URL then keeps
            // the default out of the list below.
            timeoutGiven = timeoutGiven || name == u"connect_timeout";
            options << name + u'=' + *quotedValue;
        }
    }
    if (location.database.isEmpty())
        return invalid(location, QCoreApplication::translate(
                                     "RecordsLocation", "[Records] Database names no database."));
    if (!timeoutGiven)
        options.prepend(DefaultConnectTimeout);
    // With only sslmode=require in the URL this gives connect_timeout='5';sslmode='require'.
    location.connectOptions = options.join(u';');
    return location;
}
} // namespace

QString RecordsLocation::describe() const {
    // The PostgreSQL text is put together from the fields, not taken from the setting, so the
    // connection options do not appear in it. An invalid location describes itself by its problem.
    switch (kind) {
    case Kind::SQLite:
        return sqlitePath;
    case Kind::PostgreSQL:
        return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
    case Kind::Invalid:
        break;
    }
    return problem;
}

RecordsLocation localRecordsLocation(const QString &dataFolder) {
    // `kind` is left at its default, SQLite.
    RecordsLocation location;
    location.sqlitePath = dataFolder + QStringLiteral("/records.sqlite");
    location.queuePath = dataFolder + QStringLiteral("/records-queue.jsonl");
    return location;
}

QString defaultRecordsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/QXLink");
}

RecordsLocation recordsLocation(const SettingsStore &store, const QString &dataFolder) {
    const QString text =
        store.read(AppName, QStringLiteral("Records"), QStringLiteral("Database"), {}).trimmed();
    // The local paths are filled in whatever the setting says, because a PostgreSQL location needs
    // queuePath too.
    RecordsLocation location = localRecordsLocation(dataFolder);
    if (text.isEmpty())
        return location;
    if (text.startsWith(u"postgresql://") || text.startsWith(u"postgres://"))
        return postgresLocation(location, text);
    // Any other text, a file path included, is reported as invalid and does not fall back to the
    // local file, so a mistyped setting cannot pass unnoticed.
    return invalid(location,
                   QCoreApplication::translate("RecordsLocation",
                                               "[Records] Database is not a postgresql:// URL."));
}
