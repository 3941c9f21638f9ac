// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings_store.h"

#include <QString>

// Where the records live: an SQLite file on this PC, or a team's PostgreSQL
// database. Either way events that cannot be delivered wait in `queuePath`.
struct RecordsLocation {
    enum class Kind { SQLite, PostgreSQL, Invalid };
    Kind kind = Kind::SQLite;
    QString sqlitePath; // Kind::SQLite
    QString queuePath;  // the local queue: events not yet delivered (RecordsJournal)

    // Kind::PostgreSQL. No password: libpq takes it from ~/.pgpass or PGPASSWORD.
    QString host; // a name, an address or a unix socket folder; empty for libpq's default
    int port = 5432;
    QString user;
    QString database;
    // "name='value';..." for the driver, each value quoted as libpq reads it;
    // only options from a short list, never a user, database or password.
    QString connectOptions;

    QString problem; // Kind::Invalid: why the setting was not understood

    // What to show people: the file path or the URL without secrets.
    QString describe() const;
};

// "records.sqlite" and "records-queue.jsonl" in `dataFolder`, no server.
RecordsLocation localRecordsLocation(const QString &dataFolder);

// $XDG_DATA_HOME/QXLink (~/.local/share/QXLink).
QString defaultRecordsFolder();

// [Records] Database from the store: empty for the local file, else a URL
// postgresql://user@host:port/dbname (host may also come as ?host=/socket/folder).
// A URL that holds a password, an option not on the list, an option twice or
// a value that could pass for another option is refused (Kind::Invalid).
RecordsLocation recordsLocation(const SettingsStore &store, const QString &dataFolder);
