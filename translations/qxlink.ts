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
        <source>See the README that comes with QXLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support: your QXLink maintainer</source>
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
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the calibration settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the parameter settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the setup settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the report settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve the settings from the model 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit</source>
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
        <source>Table</source>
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
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the data window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the run window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establish a link to the model 740QX.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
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
</context>
<context>
    <name>TimedStatusLine</name>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
