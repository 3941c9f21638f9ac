#pragma once

#include "command_exchange.h"
#include "setupdef.h"
#include "transfer_host.h"
#include "user_prompts.h"

// Reads the meter's settings block into Setup and repairs what is out of
// range. A failure leaves Setup as it was and is reported on the status line
// and in a message box, whose answer goes to MsgAnswer. DilutionControl is not
// in the block and stays as it was.
void Retrieve_Settings(CommandExchange &exchange, TransferHost &host, UserPrompts &prompts,
                       Setupdef &defs);

// Announces the settings block with "N" and writes it once the meter answers
// exactly "OKAY". Reports the outcome on the status line only.
void Transmit_Settings(CommandExchange &exchange, TransferHost &host, Setupdef &defs);
