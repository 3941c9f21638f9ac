// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_handshake.h"

#include "meter_commands.h"

#include <QCoreApplication>

// The texts are the main window's, translated as its own.
QString linkAttemptText() {
    return QCoreApplication::translate("Man_Form", "Attempting to establish Link!");
}

// Judges the reply by the command's own success test and hands the raw answer back either way, so
// the caller can see what came in place of the expected one.
ProcedureResult shakeHands(CommandExchange &exchange) {
    const QByteArray answer = exchange.Get_Comm_Data(MeterCommands::Handshake);
    if (MeterCommands::Handshake.succeeded(answer))
        return {true, QCoreApplication::translate("Man_Form", "Link established."), answer, {}};
    // Asks the exchange for its held-back reason on this path alone, since a successful answer
    // means the command was written.
    return {false,
            QCoreApplication::translate(
                "Man_Form", "Cannot establish connection with 740QX, check connections."),
            answer, exchange.heldBackReason()};
}
