<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Abo_form</name>
    <message>
        <source>About QXLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QXLink Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the 740QX meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software, built from source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handbook: Help, QXLink Handbook (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support: the handbook&apos;s Troubleshooting, and the README</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockAgreement</name>
    <message>
        <source>entry %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 740QX sent the same twice, but these values disagree with their texts: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cal_form</name>
    <message>
        <source>Calibration Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low span gas ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High span gas ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandExchange</name>
    <message>
        <source>The link to the 740QX is busy with another exchange. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>qxlink %1.%2.%3
%4
%5.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: qxlink [options]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qxlink: %1
Try &apos;qxlink --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links a 740QX photo-ionisation gas meter on a serial port: its settings,
response factors, data log, live readings, clock and memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and licence and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DEVICE, whichever Com port the Comm menu has checked, for this run only; the devices kept in the settings store stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--port needs a device, such as /dev/ttyUSB0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record every byte on the serial line into FILE (a wire trace) from the start; Comm &gt; Record Wire Trace stops it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--trace needs a file to record into</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dat_form</name>
    <message>
        <source>Data Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Press the Retrieve button to retrieve data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The Model 740QX is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Retrieving data records. Please wait. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 740QX not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The link to the 740QX was lost. The data received so far is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Download stopped: the text received so far is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Data retrieved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Load a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load data text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File|*.txt|All Files(*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The text in the window was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> File %1 loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Save text to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File|*.txt|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> File %1 saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Data printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data could not be printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export readings as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File|*.csv|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save readings report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File|*.pdf|All Files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The readings could not be saved as %1: %2. An earlier file of that name is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Report printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data could not be printed: No default printer is set up.

Save the readings as a PDF report instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;etrieve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log did not reach its end mark (&quot;#&quot;) before the 740QX fell silent: it may be incomplete. Retrieve it again before you clear the meter&apos;s memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataTextFile</name>
    <message>
        <source>The file %1 could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text could not be saved as %1: %2. An earlier file of that name is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExposureText</name>
    <message>
        <source>not in the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEL (15 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At or above peak alarm (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At or above STEL alarm (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, gaps: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not available from this log: its readings are %1 apart, more than 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not available from this log: no 15 minutes of it were logged without a break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (15 minutes that reach into unlogged time were not used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-h TWA, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 logged; average over logged time %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-h TWA, other days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more days; the highest %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the loaded settings, not from the meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the settings read from %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average over logged time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known: no two readings at different times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 8-h TWA of each shift (logging without a break of %1 hours or more, across midnight or not) is the sum of value × time over the shift, divided by 8 hours, whatever time was logged; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 8-h TWA of each day of the meter&apos;s clock is the sum of value × time over that day, divided by 8 hours, whatever time was logged; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the average over logged time divides the same sum by the time logged. The STEL is the highest average over 15 minutes of clock time that lie wholly inside logged time; 15 minutes that reach into unlogged time are not used, and with a log interval above 15 minutes there is no STEL. Over-range readings count as the highest reading in range, which the meter&apos;s range is at least: figures that include them are lower bounds. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at or above an alarm level counts the readings at or above the level, and the over-range readings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm levels are in ppm and the readings in %1: they are not compared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over range at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-h TWA, shift %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more shifts; the highest %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-h TWA, other shifts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not compared: the readings are in %1, the alarm levels in ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, counted as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log interval is found run by run: a step within %1 s or %2 % of the interval, whichever is more, keeps it, and three steps in a row that agree on another interval change it. Each reading stands for its own step to the next one, as long as the step is at most %3 times its log interval or within that tolerance; a longer step is a gap, and the reading stands for one log interval. Time beyond that is not logged, and adds nothing (it is not counted as zero, nor as any level). A reading at the same time as the next stands for no time; where the clock goes back the log breaks. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than such a file can (at most %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandbookWindow</name>
    <message>
        <source>QXLink Handbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handbook text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 outside QXLink?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QXLink &amp;Handbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About QXLink</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryRows</name>
    <message>
        <source>Settings retrieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings transmitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF table retrieved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF table transmitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF table file loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF table file saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set to %1, not read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set to %1, read back %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging memory cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wire form changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Select two settings snapshots and click Compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load into QXLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These events hold no settings block to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older: %1    Newer: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Loaded into QXLink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files|*.csv|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> History exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hanged only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;wire forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older wire form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer wire form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    The same in every setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings store %1 could not be read: %2. The built-in defaults are used and the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegalNotice</name>
    <message>
        <source>Copyright 2026 the QXLink developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineQuiet</name>
    <message>
        <source>Waiting for the 740QX to stop sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 740QX kept sending: the line did not go quiet within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadAnyway</name>
    <message>
        <source>&amp;Load Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogDownloadEvent</name>
    <message>
        <source>The log did not reach its end mark (&quot;#&quot;): it may be incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogTextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogUnits</name>
    <message>
        <source>(log&apos;s units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/m³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% LEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>QXLink for Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for Windows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Man_Form</name>
    <message>
        <source> ERROR = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempting to establish Link!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link established.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot establish connection with 740QX, check connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminating Communications link with 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored settings loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored RF table loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored event holds no settings or RF table to load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the calibration settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the parameter settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the setup settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the report settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve the settings from the model 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit the settings to the model 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the RF table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve the RF table from the model 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit the RF table to the model 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the data window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the run window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establish a link to the model 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminate the link to the model 740QX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit QXLink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BaudRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com&amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find 740QX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calibration Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameter Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eport Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retrieve Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transmit Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Response Factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ta&amp;ble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retrieve RF Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transmit RF Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About QXLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Link to 740QX lost: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is back: click Connect to link again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search for the 740QX was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;libration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrie&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retr&amp;ieve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trans&amp;mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ru&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some records could not be kept on this PC: %1
Exit anyway? They are lost then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings and RF table changed — not sent to the 740QX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings changed — not sent to the 740QX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF table changed — not sent to the 740QX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.

Transmit the changes before exiting, save them to a file, or discard them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.

There is no link to the 740QX to transmit them: save them to a file, or discard them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One USB serial adapter is plugged in:

    %1
    %2

Shall Com%3 open it? Com%3 opens %4 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RF table is being retrieved from the 740QX: the Table editor opens again once it is in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored block of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeterFinder</name>
    <message>
        <source>no answer at any speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed while trying (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 740QX was not found: no serial devices are present. Plug the adapter in and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 740QX was not found. Devices tried:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Check that the meter is switched on and its cable plugged in, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeterSearch</name>
    <message>
        <source>Find 740QX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the 740QX...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying %1
%2 at %3 baud
Step %4 of %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the serial devices to look for the 740QX on. Each device ticked is sent &quot;X&quot; at every speed until the meter answers, which another device listening there may take amiss.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenError</name>
    <message>
        <source>QXLink may not open %1: it belongs to the group &quot;%2&quot;. You have been made a member of that group, but this session began before that.

Log out and log in again, then connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QXLink may not open %1: it belongs to the group &quot;%2&quot;, and you are not a member of that group.

Join the group with this command, then log out and log in again:

    sudo usermod -aG %2 $USER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist: the adapter is not plugged in, or the system has given it another name.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial devices are found now. Plug the adapter in and connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial devices found now:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Plug the adapter in, or choose one of these under Comm, Setup, Port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program (which one cannot be seen from here).

Close the program that uses it, then connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2.

Close that program, then connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QXLink could not open %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission (group %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>busy, in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>busy, in use by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutsideBlockCheck</name>
    <message>
        <source>holds characters its dialog does not take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of its range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its text and its value disagree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither on nor off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past the table&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is not plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first entry is always DEFAULT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the factor is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the factor is out of its range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 %2, factor %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not what QXLink or a 740QX would write:

%2

Load it anyway? Its values then go to the 740QX as they stand on the next Transmit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Par_form</name>
    <message>
        <source>Parameter Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Alarm </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEL Alarm </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Time (m:ss) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder Range </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval (mm:ss) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TWA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval (h:mm) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio (##.##) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Hold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PollReply</name>
    <message>
        <source>QX is not in the run screen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait exceeded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>740QX is not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>740QX is busy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>serial %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortMenu</name>
    <message>
        <source>Let the checked port open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com%1: %2, not found now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com%1 now opens %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtSerialPort</name>
    <message>
        <source>Port already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid line settings &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device is set for Com%1 (value &quot;Com%1&quot; of section &quot;Communications&quot; in the settings file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the serial device hung up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds the device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtTextPrinter</name>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RFTableFile</name>
    <message>
        <source>The file %1 could not be opened: %2. The table was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds %2 bytes, too few for an RF table (%3 bytes). The table was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RFTransfer</name>
    <message>
        <source> Transmitting RF table data....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Attempting to get the RF table from the 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem... CTS Timeout during RF table transfer. Check connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem... Wait exceeded during RF table transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF table retrieved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Attempting to transmit RF table to the 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Transmitting RF table data.... finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem transferring RF table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem... the RF table read from the 740QX differs between two reads — check the cable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadAsText</name>
    <message>
        <source>1 reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date (year first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date (day first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date (month first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value with a decimal comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value with a decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>instrument and user IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time (AM/PM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No date tells whether the day or the month comes first: they were read day first, as the meter writes dates with a decimal comma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No date tells whether the day or the month comes first: they were read month first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readings in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as: %1; %2 from %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (in other layouts: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines not understood for their other decimal mark: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings below zero, shown as the log has them: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date (month by name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values in %1 were divided by 1000 into %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit &apos;%1&apos; is not one this program knows: the figures are in the log&apos;s units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines not understood for another unit: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousands are separated by commas (&quot;1,100&quot; is 1100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousands are separated by points (&quot;1.100&quot; is 1100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousands are separated by apostrophes (&quot;1&apos;100&quot; is 1100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times were written in UTC: they were placed on the meter&apos;s clock at %1, this PC&apos;s offset then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times were written with their offset from UTC: they were placed on the meter&apos;s clock at %1, the first one&apos;s offset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Readings moved to that clock: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 has the time of line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is %2 s before line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at the time of the reading before: that one stands for no time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 back in time: the log breaks there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times not after the one before: %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log intervals: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-range readings: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thousands are separated by blanks (&quot;1 100&quot; is 1100).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingsChart</name>
    <message>
        <source>%1 %2 ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEL alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingsChartView</name>
    <message>
        <source>Readings chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus and minus zoom, the arrow keys pan, Home shows all readings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingsReport</name>
    <message>
        <source>740QX exposure report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingsTableModel</name>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadingsView</name>
    <message>
        <source>Exposure summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale to the recorder range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the log was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the figures are worked out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each calendar day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-h TWA over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-h TWA o&amp;ver:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsDatabase</name>
    <message>
        <source>No such event.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SQLite driver for Qt is not installed: install libqt6sql6-sqlite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PostgreSQL driver for Qt is not installed: install libqt6sql6-psql</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsJournal</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the records queue %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsLocation</name>
    <message>
        <source>[Records] Database holds a password; keep it in ~/.pgpass or PGPASSWORD instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Records] Database is not a valid URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Records] Database names no database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Records] Database is not a postgresql:// URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Records] Database: %1 holds &quot;;&quot;, &quot;=&quot; or a control character; it is refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Records] Database: the option &quot;%1&quot; is not one QXLink passes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Records] Database gives %1 twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Records] Database: the port is not a number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsSchema</name>
    <message>
        <source>%1 holds records of a newer QXLink; it is left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2; it is left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a records file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>belongs to another program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <source>The records database is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records database %1 did not answer within %2 s; events are kept on this PC and sent when it is back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsWorker</name>
    <message>
        <source>Records database %1 unavailable (%2); events are kept on this PC and sent when it is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Events are kept on this PC meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records queue %1 cannot be written either (%2); events are held in memory until the database is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events are kept in %1 and sent once this is put right and QXLink is started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records database %1 cannot be used (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rep_form</name>
    <message>
        <source>Clear the 740QX&apos;s memory? Its logged data will be lost. Download it first from the Data window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory NOT Reset!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Memory Attempt Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard (Space separated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Base (Comma separated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory space free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last log downloaded from this 740QX did not reach its end mark: it may be incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Res_form</name>
    <message>
        <source>740QX RF Table|*.RFT|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load 740QX Response Factor Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 loaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save 740QX Response Factor Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table could not be saved as %1: %2. An earlier file of that name is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> File saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Factor Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RF table file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Run_form</name>
    <message>
        <source>Run Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempting to communicate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press clear to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data File as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Readings as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will erase all data. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data will be lost... Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex&amp;port CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save each reading with the time of its poll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back one reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 60 readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the newest reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward 60 readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward one reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pea&amp;k Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STE&amp;L Alarm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Set_form</name>
    <message>
        <source> There was a problem while adjusting time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U.S.A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp eV </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument Time/Date  (snapshot) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adust</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>The settings file %1 could not be loaded: %2. The current settings are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset the current settings to the default values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load 740QX settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>740QX Settings|*.740|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 loaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save 740QX settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>740QX Setup|*.740|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved as %1: %2. Any earlier file of that name is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>Problem... CTS Timeout during settings transfer. Check connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem... Wait exceeded during settings transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings retrieved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem during retrieval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer of settings complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem while transferring settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem... the settings read from the 740QX differ between two reads — check the cable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>it holds %1 bytes, too few for the %2 of a settings block</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShownSettings</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A setting&apos;s name: the caption of its frame in the dialog, then its own caption</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response factor index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimedStatusLine</name>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFileSave</name>
    <message>
        <source>no program reads from it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WireTraceMenu</name>
    <message>
        <source>&amp;Record Wire Trace…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Wire Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire trace (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording wire trace to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No wire trace is recorded: %1 cannot be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire trace saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire trace stopped: %1 could not be written (%2). The link goes on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WireTraceWriter</name>
    <message>
        <source>no program reads from it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
