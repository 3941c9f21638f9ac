#pragma once

// Figures of reading a downloaded log and charting it.
struct ReadingsFigures {
    double parseSeconds = -1;
    double chartSeconds = -1; // building the chart and drawing it once
    double cpuSeconds = -1;   // of both, on this thread: the machine may be busy
};

// 100 000 readings as the meter sends them, one a minute.
ReadingsFigures parseAndChart100k();
