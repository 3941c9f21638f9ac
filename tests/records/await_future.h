// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>

// The result of a records-store read, waited for on the test's thread.
template <typename T> T await(QFuture<T> future) {
    future.waitForFinished();
    return future.result();
}
