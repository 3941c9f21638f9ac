// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_exchange.h"
#include "memory_count.h"
#include "procedure_result.h"

#include <optional>

// The meter's logging memory, read and cleared as the Report dialog does it.

struct MemoryReading : ProcedureResult {
    std::optional<int> count; // the free count; nothing when the reply is none
};

// Reads the free memory once pending events have run. Done with a count; a
// result word, "NOPE" or any reply that is no count leaves it empty.
MemoryReading readFreeMemory(CommandExchange &exchange);

struct MemoryReset : ProcedureResult {
    // The free count read after clearing ("NOPE" reads as 0 then); nothing
    // when it could not be read.
    std::optional<int> countAfter;
};

// Clears the memory: done only when the meter answers exactly "OKAY", and the
// free memory is read again then. `words` is the failure otherwise. The
// memory holds the meter's only copy of its log: the caller asks first.
MemoryReset resetMemory(CommandExchange &exchange);
