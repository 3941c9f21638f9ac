// SPDX-License-Identifier: GPL-3.0-or-later
// [Records] Database as a person (or anyone who can write the settings store)
// may have set it: whatever it says, the driver is given only options from
// the list, each once, each value quoted so that libpq reads it back whole,
// and never a password, user or database.
#include "fuzz_check.h"
#include "records_location.h"

#include <QSet>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace {
// A store holding the one value the records location reads.
class OneValueStore : public SettingsStore {
public:
    explicit OneValueStore(QString value) : m_value(std::move(value)) {}
    QString read(const QString &, const QString &section, const QString &name,
                 const QString &defaultText) const override {
        return section == u"Records" && name == u"Database" ? m_value : defaultText;
    }
    bool write(const QString &, const QString &, const QString &, const QString &) override {
        return false;
    }
    QString errorString() const override { return {}; }

private:
    QString m_value;
};

// The keywords of a connection string as libpq reads it once Qt has turned
// every ";" into a blank: keyword = value, the value bare up to a blank or in
// single quotes with backslash escapes. Nothing when it does not read cleanly.
std::optional<QStringList> conninfoKeywords(QString text) {
    text.replace(u';', u' ');
    QStringList keywords;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i].isSpace())
            ++i;
    };
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        const qsizetype start = i;
        while (i < text.size() && text[i] != u'=' && !text[i].isSpace())
            ++i;
        keywords << text.mid(start, i - start);
        skipBlanks();
        if (i == text.size() || text[i] != u'=')
            return std::nullopt;
        ++i;
        skipBlanks();
        if (i < text.size() && text[i] == u'\'') {
            for (++i; i < text.size() && text[i] != u'\''; ++i)
                if (text[i] == u'\\')
                    ++i;
            if (i >= text.size())
                return std::nullopt;
            ++i;
        } else {
            while (i < text.size() && !text[i].isSpace())
                ++i;
        }
    }
    return keywords;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString setting =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const RecordsLocation location =
        recordsLocation(OneValueStore(setting), QStringLiteral("/data/QXLink"));
    if (location.kind != RecordsLocation::Kind::PostgreSQL) {
        FUZZ_CHECK(location.connectOptions.isEmpty());
        return 0;
    }
    static const QSet<QString> Passed{
        QStringLiteral("sslmode"),         QStringLiteral("sslrootcert"),
        QStringLiteral("sslcert"),         QStringLiteral("sslkey"),
        QStringLiteral("sslcrl"),          QStringLiteral("application_name"),
        QStringLiteral("connect_timeout"), QStringLiteral("target_session_attrs"),
    };
    const std::optional<QStringList> keywords = conninfoKeywords(location.connectOptions);
    FUZZ_CHECK(keywords.has_value());
    FUZZ_CHECK(QSet<QString>(keywords->begin(), keywords->end()).size() == keywords->size());
    for (const QString &keyword : *keywords)
        FUZZ_CHECK(Passed.contains(keyword));
    // The driver quotes these itself; none may read as a second option either.
    for (const QString &part : {location.user, location.database})
        FUZZ_CHECK(!part.contains(u'=') && !part.contains(u';'));
    return 0;
}
