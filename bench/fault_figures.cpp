// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_figures.h"

#include "fault_matrix.h"

#include <algorithm>
#include <cstdio>

// Runs each path against each fault, prints one table row per path and keeps the worst stall and
// the worst core share seen. The two maxima are independent and may come from different runs. A
// single run that cannot open ends the whole matrix with -1 for both.
QJsonObject faultFigures() {
    std::printf("fault matrix: share of a core / longest stall in ms, per path and fault\n%-18s",
                "");
    for (const MatrixFault &fault : matrixFaults())
        std::printf(" %12s", fault.option);
    std::printf("\n");
    qint64 maxStallMs = 0;
    double maxCpu = 0;
    for (const MatrixPath &path : matrixPaths()) {
        std::printf("%-18s", path.name);
        for (const MatrixFault &fault : matrixFaults()) {
            const RowOutcome row = runMatrixRow(path, fault);
            if (!row.opened)
                return {{"fault_max_stall_ms", -1}, {"fault_max_cpu", -1}};
            std::printf(" %5.3f/%6lld", row.load.coreShare, row.load.stallMs);
            // The row has no line end yet, so without the flush a finished cell could stay in the
            // buffer.
            std::fflush(stdout);
            maxStallMs = std::max(maxStallMs, row.load.stallMs);
            maxCpu = std::max(maxCpu, row.load.coreShare);
        }
        std::printf("\n");
    }
    return {{"fault_max_stall_ms", double(maxStallMs)}, {"fault_max_cpu", maxCpu}};
}
