#pragma once

#include "transfer_host.h"

// Shows the hourglass and disables the main window for the life of a transfer,
// and puts both back on every way out.
class BusyWindowScope {
public:
    explicit BusyWindowScope(TransferHost &host) : m_host(host) {
        m_host.setHourglass(true);
        m_host.setWindowEnabled(false);
    }
    ~BusyWindowScope() {
        m_host.setHourglass(false);
        m_host.setWindowEnabled(true);
    }
    BusyWindowScope(const BusyWindowScope &) = delete;
    BusyWindowScope &operator=(const BusyWindowScope &) = delete;

private:
    TransferHost &m_host;
};
