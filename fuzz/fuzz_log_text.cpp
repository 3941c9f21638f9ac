// SPDX-License-Identifier: GPL-3.0-or-later
// The downloaded log as it arrives: chunks of bytes from the meter, appended to
// the data box until the chunk holding the end mark, then kept as file bytes.
// Each input is a series of chunks, each led by its length byte.
#include "box_appender.h"
#include "fuzz_check.h"
#include "log_download.h"
#include "log_text.h"

#include <cstddef>
#include <cstdint>

namespace {
// A meter whose every poll finds the next chunk waiting, and which goes away
// (an unplugged adapter) once all have been read.
class ChunkPort : public SerialPortService {
public:
    explicit ChunkPort(QList<QByteArray> chunks) : m_chunks(std::move(chunks)) {}

    void setCommPort(int) override {}
    void setSettings(const QString &) override {}
    int baudRate() const override { return 9600; }
    void setRtsEnable(bool) override {}
    bool open() override { return true; }
    void close() override {}
    bool isOpen() const override { return !m_chunks.isEmpty(); }
    OpenError openError() const override { return {}; }
    void setLostHandler(LostHandler) override {}
    bool ctsHolding() override { return true; }
    void output(const QByteArray &) override {}
    int inBufferCount() override { return int(m_chunks.first().size()); }
    QByteArray input() override { return m_chunks.takeFirst(); }
    void discardInput() override { m_chunks.clear(); }
    int outBufferCount() override { return 0; }

private:
    QList<QByteArray> m_chunks;
};

class NoPacing : public PassPacer {
public:
    void pass() override {}
};

QList<QByteArray> chunksOf(const std::uint8_t *data, std::size_t size) {
    QList<QByteArray> chunks;
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        ++at;
        if (length == 0)
            continue; // nothing arrived: not a chunk
        chunks.append(QByteArray(reinterpret_cast<const char *>(data + at), qsizetype(length)));
        at += length;
    }
    return chunks;
}

// The file bytes a text gives: any line end, even a CR LF split between two
// chunks, becomes one CR LF; every other byte stays as it came.
QByteArray asFileBytes(QByteArray text) {
    return text.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QList<QByteArray> chunks = chunksOf(data, size);
    QByteArray expected;
    for (const QByteArray &chunk : chunks) {
        expected += chunk;
        if (chunk.contains(LogDownload::EndMark))
            break;
    }

    LogText text; // the box's text, without the widget
    BoxAppender appender([&text](const QByteArray &bytes) { text.append(bytes); });
    ChunkPort port(chunks);
    NoPacing pacer;
    LineQuiet line(port, pacer);
    const DownloadEnd end = LogDownload(port, pacer, line).run(appender);
    appender.finish();

    FUZZ_CHECK(end == (expected.contains(LogDownload::EndMark) ? DownloadEnd::EndMark
                                                               : DownloadEnd::PortClosed));
    FUZZ_CHECK(text.fileBytes() == asFileBytes(expected));
    return 0;
}
