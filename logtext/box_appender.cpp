// SPDX-License-Identifier: GPL-3.0-or-later
#include "box_appender.h"

#include <utility>

BoxAppender::BoxAppender(Show show) : m_show(std::move(show)) {
    m_sinceShown.start();
}

void BoxAppender::append(const QByteArray &bytes) {
    m_pending += bytes;
    // No timer fires by itself: bytes gathered within the interval wait for a later append() or
    // for finish().
    if (m_sinceShown.hasExpired(ShowEveryMs))
        show();
}

void BoxAppender::finish() {
    show();
}

void BoxAppender::show() {
    m_sinceShown.restart();
    if (m_pending.isEmpty())
        return;
    // `m_pending` is emptied before the callback runs.
    m_show(std::exchange(m_pending, {}));
}
