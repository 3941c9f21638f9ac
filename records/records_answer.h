// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <utility>

// Hands a records answer to `handle` on `context`'s thread, or drops it when
// `context` is gone by then: a window may close while a slow database is
// still answering. QFuture::then(context, ...) cannot be used for this on
// Qt 6.4: it asserts when the context has been destroyed first.
template <typename T, typename Handle>
void whenAnswered(const QFuture<T> &future, QObject *context, Handle handle) {
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, handle = std::move(handle)]() mutable {
                         watcher->deleteLater();
                         handle(watcher->result());
                     });
    watcher->setFuture(future);
}
