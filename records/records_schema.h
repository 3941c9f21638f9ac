// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>

inline constexpr int RecordsSchemaVersion = 2;

// How opening a records database went.
struct SchemaCheck {
    enum class Outcome {
        Ready,       // our schema at the current version, migrated if it was older
        Unreachable, // the server or file could not be used now; worth trying again later
        Foreign,     // not ours, damaged or from a newer QXLink: left alone
        Refused,     // no driver, no such database or role, a refused login: trying
                     // again cannot help until someone puts it right
    };
    Outcome outcome = Outcome::Ready;
    QString message;
};

// Creates `path` with mode 0600 (and its folder with 0700) unless it exists.
// Returns an error text, empty on success.
QString createPrivateFile(const QString &path);

// Checks that an open SQLite file is empty or ours and brings it to the current
// schema. A file that is not SQLite, damaged, someone else's or newer is
// reported and never written.
SchemaCheck prepareSQLiteSchema(QSqlDatabase &db);

// Brings a PostgreSQL database to the current schema; other tables in it are
// none of our business.
SchemaCheck preparePostgresSchema(QSqlDatabase &db);
