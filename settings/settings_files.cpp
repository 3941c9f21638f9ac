/*
 * Loads and saves settings files and restores the defaults, asking and warning the user through
 * UserPrompts. A load passes from the chosen path through readSettingsFile() to
 * applySettingsFile(), so defs.Setup changes only once enough bytes are in hand. A save encodes
 * the whole record and hands it to writeSettingsFile(). In both, lastFileName takes the chosen
 * name before the file is touched and so keeps it after a failure. Failures end in a warning whose
 * answer goes to defs.MsgAnswer, successes in the host's status line.
 */
#include "settings_files.h"

#include "default_setup.h"
#include "file_read.h"
#include "setup_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>
#include <variant>

namespace {
const QString SuffixName = QStringLiteral("740");
// Far more than the 114 bytes of a settings file: a larger file is something else.
constexpr qint64 SettingsFileLimit = 64 * 1024;

void reportFileProblem(UserPrompts &prompts, Setupdef &defs, const QString &text) {
    defs.MsgAnswer = prompts.message(text, UserPrompts::Icon::Warning, UserPrompts::Buttons::Ok);
}

QString loadProblem(const QString &path, const QString &reason) {
    return QStringLiteral("The settings file %1 could not be loaded: %2. "
                          "The current settings are unchanged.")
        .arg(path, reason);
}

// The file's first SetupRecordBytes, or an error text.
std::variant<QByteArray, QString> readSettingsFile(const QString &path) {
    QString reason;
    std::optional<QByteArray> bytes = readChosenFile(path, SettingsFileLimit, reason);
    if (!bytes)
        return reason;
    // A bare block, one byte shorter than the record, is the least that can be applied.
    if (bytes->size() < SettingsBlockBytes)
        return QStringLiteral("it holds %1 bytes, too few for the %2 of a settings block")
            .arg(bytes->size())
            .arg(SettingsBlockBytes);
    // left() cuts a longer file to the record's 114 bytes and returns a 113-byte one whole. The
    // result therefore has one of two sizes, and applySettingsFile() tells them apart by that.
    return bytes->left(SetupRecordBytes);
}

// A file of just the block carries no DilutionControl; the record keeps its own.
void applySettingsFile(SetupRecord &setup, const QByteArray &bytes) {
    if (bytes.size() == SetupRecordBytes)
        setup = decodeSetupRecord(bytes);
    else
        applySettingsBlock(setup, bytes);
}

// An error text, or nothing once the file is safely in place.
std::optional<QString> writeSettingsFile(const QString &path, const QByteArray &bytes) {
    // Until commit() succeeds the bytes are in a temporary file, which is dropped when `file` goes
    // out of scope, so the error returns leave an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Qt drops a short write that only shows when commit() flushes the buffer
    // (a full disk, a size limit), so flush and check before committing.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("not all of it could be written");
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
} // namespace

// The answer is stored in defs.MsgAnswer even on Cancel, when the settings stay as they are.
void Restore_Default_Settings(UserPrompts &prompts, const SettingsStore &store, Setupdef &defs) {
    defs.MsgAnswer = prompts.message(
        QStringLiteral("This will reset the current settings to the default values."),
        UserPrompts::Icon::Warning, UserPrompts::Buttons::OkCancel);
    if (defs.MsgAnswer == UserPrompts::AnswerOk)
        Fill_Default_Setup(store, defs);
}

// False means either that the user cancelled, which leaves lastFileName alone, or that the file
// could not be used, which has been reported by then.
bool Load_Settings(UserPrompts &prompts, TransferHost &host, Setupdef &defs,
                   QString &lastFileName) {
    const auto request =
        UserPrompts::FileRequest::toOpen(QStringLiteral("Load 740QX settings"), SuffixName,
                                         QStringLiteral("740QX Settings|*.740|"), lastFileName);
    const QString chosen = prompts.openFileName(request);
    if (chosen.isEmpty())
        return false;
    lastFileName = chosen;
    const QString path = QFileInfo(chosen).absoluteFilePath();

    const auto contents = readSettingsFile(path);
    if (const auto *problem = std::get_if<QString>(&contents)) {
        reportFileProblem(prompts, defs, loadProblem(path, *problem));
        return false;
    }
    // The values are taken as they stand; judging them is the task of settingsProblems().
    applySettingsFile(defs.Setup, std::get<QByteArray>(contents));
    host.Show_Status(QLatin1Char(' ') + path + QStringLiteral(" loaded successfully."));
    return true;
}

void Save_Settings(UserPrompts &prompts, TransferHost &host, Setupdef &defs,
                   QString &lastFileName) {
    const auto request = UserPrompts::FileRequest::toSave(
        QStringLiteral("Save 740QX settings"), SuffixName, QStringLiteral("740QX Setup|*.740|"));
    const QString chosen = prompts.saveFileName(request);
    if (chosen.isEmpty())
        return;
    lastFileName = chosen;
    const QString path = QFileInfo(chosen).absoluteFilePath();

    // The whole record is written, not just the block, so that DilutionControl comes back when the
    // file is loaded.
    const auto problem = writeSettingsFile(path, encodeSetupRecord(defs.Setup));
    if (problem) {
        reportFileProblem(prompts, defs,
                          QStringLiteral("The settings could not be saved as %1: %2. "
                                         "Any earlier file of that name is unchanged.")
                              .arg(path, *problem));
        return;
    }
    host.Show_Status(QStringLiteral("File saved as ") + path);
}
