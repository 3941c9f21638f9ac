// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Tests of the meter simulator: its protocol driven byte by byte through the
// model, its pacing, its command line, and the real executable on a pty.
class TestSim : public QObject {
    Q_OBJECT

private slots:
    // protocol_tests.cpp
    void commandReplies_data();
    void commandReplies();
    void factoryBlocksAreRealistic();
    void blockRoundTrip_data();
    void blockRoundTrip();
    void commandsAfterBlockInSameChunk();
    void stalledBlock_data();
    void stalledBlock();

    // clock_tests.cpp
    void clockSetAndRead_data();
    void clockSetAndRead();

    // log_tests.cpp
    void memoryFillsAndClears();
    void memoryStopsWhenFull();
    void absurdLogIntervals_data();
    void absurdLogIntervals();
    void logLayouts_data();
    void logLayouts();

    // reading_tests.cpp
    void readingsCrossAlarmLevels_data();
    void readingsCrossAlarmLevels();
    void readingText_data();
    void readingText();

    // fault_tests.cpp
    void faultReplies_data();
    void faultReplies();
    void garbageNeverMatchesTheAnswer();
    void logEndMarkFaults();
    void flipFaultsTouchOnlyBlocks();
    void faultModeParsing_data();
    void faultModeParsing();

    // state_tests.cpp
    void stateFilesLoad();
    void stateFilesSave();

    // pacing_tests.cpp
    void byteDeadlines_data();
    void byteDeadlines();
    void runsContinueWhileBusyAndRestartWhenIdle();
    void longReplyGoesOutWholeInSmallWrites();
    void commandLine_data();
    void commandLine();

    // replay_tests.cpp
    void replayScriptFollowsTheProgramsWrites();
    void replayAnswersTheTracedCommandsInOrder();
    void replayGoesSilentOnACommandNotTraced_data();
    void replayGoesSilentOnACommandNotTraced();
    void replayKeepsTheTracedTiming();
    void executableReplaysATrace_data();
    void executableReplaysATrace();
    void executableRefusesABadTrace_data();
    void executableRefusesABadTrace();
    void replayHangsUpWhereTheDeviceWasLost();
    void replayKeepsToTheTracedRate();

    // executable_tests.cpp
    void executableServesPseudoTerminal();
    void executableHangsUp();
    void executableSendsInBursts_data();
    void executableSendsInBursts();
    void executableAnswersOnlyAtItsRate();
    void executableFloodsWithoutEnd();
    void executableRejectsBadCommandLine();
};

// Waits for what must come at once when it does; this long means a hang,
// however busy the machine.
constexpr int HangMs = 20000;
