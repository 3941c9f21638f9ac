// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_lock.h"

#include <cerrno>
#include <sys/file.h>

// Takes an exclusive flock without waiting, trying again only when a signal interrupts it.
bool holdDevice(int descriptor) {
    int result;
    do
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}
