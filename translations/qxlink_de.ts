<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Abo_form</name>
    <message>
        <source>About QXLink</source>
        <translation>Über QXLink</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>QXLink Project</source>
        <translation>QXLink-Projekt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Field software</source>
        <translation>Software für den Außeneinsatz</translation>
    </message>
    <message>
        <source>for the 740QX meter</source>
        <translation>für das Messgerät 740QX</translation>
    </message>
    <message>
        <source>Free software, built from source</source>
        <translation>Freie Software, aus dem Quelltext gebaut</translation>
    </message>
    <message>
        <source>Handbook: Help, QXLink Handbook (F1)</source>
        <translation>Handbuch: Hilfe, QXLink-Handbuch (F1)</translation>
    </message>
    <message>
        <source>Support: the handbook&apos;s Troubleshooting, and the README</source>
        <translation>Unterstützung: die Fehlersuche im Handbuch und die README-Datei</translation>
    </message>
</context>
<context>
    <name>BlockAgreement</name>
    <message>
        <source>entry %1 (%2)</source>
        <translation>Eintrag %1 (%2)</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>The 740QX sent the same twice, but these values disagree with their texts: %1.</source>
        <translation>Das 740QX hat zweimal dasselbe gesendet, doch diese Werte passen nicht zu ihren Texten: %1.</translation>
    </message>
</context>
<context>
    <name>Cal_form</name>
    <message>
        <source>Calibration Settings</source>
        <translation>Kalibriereinstellungen</translation>
    </message>
    <message>
        <source>Low span gas ppm</source>
        <translation>Prüfgas niedrig (ppm)</translation>
    </message>
    <message>
        <source>High span gas ppm</source>
        <translation>Prüfgas hoch (ppm)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>CommandExchange</name>
    <message>
        <source>The link to the 740QX is busy with another exchange. Try again.</source>
        <translation>Die Verbindung zum 740QX ist mit einem anderen Datenaustausch belegt. Versuchen Sie es erneut.</translation>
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
        <translation>qxlink %1.%2.%3
%4
%5.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>Usage: qxlink [options]
</source>
        <translation>Aufruf: qxlink [Optionen]
</translation>
    </message>
    <message>
        <source>qxlink: %1
Try &apos;qxlink --help&apos; for more information.
</source>
        <translation>qxlink: %1
„qxlink --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>Links a 740QX photo-ionisation gas meter on a serial port: its settings,
response factors, data log, live readings, clock and memory.</source>
        <translation>Verbindet ein Photoionisations-Gasmessgerät 740QX über eine serielle Schnittstelle:
Einstellungen, Responsefaktoren, Datenprotokoll, laufende Messwerte, Uhr und Speicher.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and licence and exit.</source>
        <translation>Version und Lizenz zeigen und beenden.</translation>
    </message>
    <message>
        <source>Open DEVICE, whichever Com port the Comm menu has checked, for this run only; the devices kept in the settings store stay as they are.</source>
        <translation>GERÄT öffnen, gleich welcher Com-Port im Menü Verbindung gewählt ist, nur für diesen Start; die im Einstellungsspeicher hinterlegten Geräte bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>GERÄT</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--port needs a device, such as /dev/ttyUSB0</source>
        <translation>--port braucht ein Gerät, etwa /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>Record every byte on the serial line into FILE (a wire trace) from the start; Comm &gt; Record Wire Trace stops it.</source>
        <translation>Jedes Byte auf der seriellen Leitung von Beginn an als Mitschnitt in DATEI aufzeichnen; Verbindung &gt; Mitschnitt aufzeichnen beendet ihn.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>--trace needs a file to record into</source>
        <translation>--trace braucht eine Datei, in die aufgezeichnet wird</translation>
    </message>
</context>
<context>
    <name>Dat_form</name>
    <message>
        <source>Data Window</source>
        <translation>Protokollfenster</translation>
    </message>
    <message>
        <source> Press the Retrieve button to retrieve data.</source>
        <translation> Auf „Auslesen“ klicken, um die Daten auszulesen.</translation>
    </message>
    <message>
        <source>Data records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source> The Model 740QX is not connected.</source>
        <translation> Das Modell 740QX ist nicht verbunden.</translation>
    </message>
    <message>
        <source> Retrieving data records. Please wait. </source>
        <translation> Datensätze werden ausgelesen. Bitte warten. </translation>
    </message>
    <message>
        <source> 740QX not ready.</source>
        <translation> 740QX nicht bereit.</translation>
    </message>
    <message>
        <source> The link to the 740QX was lost. The data received so far is shown.</source>
        <translation> Die Verbindung zum 740QX ist abgerissen. Die bisher empfangenen Daten werden angezeigt.</translation>
    </message>
    <message>
        <source> Download stopped: the text received so far is kept.</source>
        <translation> Herunterladen angehalten: Der bisher empfangene Text bleibt erhalten.</translation>
    </message>
    <message>
        <source> Data retrieved.</source>
        <translation> Daten ausgelesen.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source> Load a file.</source>
        <translation> Eine Datei laden.</translation>
    </message>
    <message>
        <source>Load data text file.</source>
        <translation>Datentextdatei laden</translation>
    </message>
    <message>
        <source>Text File|*.txt|All Files(*.*)|*.*</source>
        <translation>Textdatei|*.txt|Alle Dateien(*.*)|*.*</translation>
    </message>
    <message>
        <source> The text in the window was not changed.</source>
        <translation> Der Text im Fenster wurde nicht geändert.</translation>
    </message>
    <message>
        <source> File %1 loaded.</source>
        <translation> Datei %1 geladen.</translation>
    </message>
    <message>
        <source> Save text to a file.</source>
        <translation> Den Text in einer Datei speichern.</translation>
    </message>
    <message>
        <source>Save data file</source>
        <translation>Datendatei speichern</translation>
    </message>
    <message>
        <source>Text File|*.txt|All Files (*.*)|*.*</source>
        <translation>Textdatei|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source> File %1 saved.</source>
        <translation> Datei %1 gespeichert.</translation>
    </message>
    <message>
        <source> Data printed.</source>
        <translation> Daten gedruckt.</translation>
    </message>
    <message>
        <source>The data could not be printed: %1</source>
        <translation>Die Daten konnten nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Readings</source>
        <translation>&amp;Messwerte</translation>
    </message>
    <message>
        <source>Export readings as CSV</source>
        <translation>Messwerte als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV File|*.csv|All Files (*.*)|*.*</source>
        <translation>CSV-Datei|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save readings report</source>
        <translation>Messwertbericht speichern</translation>
    </message>
    <message>
        <source>PDF File|*.pdf|All Files (*.*)|*.*</source>
        <translation>PDF-Datei|*.pdf|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>the file could not be made</source>
        <translation>die Datei konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The readings could not be saved as %1: %2. An earlier file of that name is unchanged.</source>
        <translation>Die Messwerte konnten nicht als %1 gespeichert werden: %2. Eine frühere Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source> Report printed.</source>
        <translation> Bericht gedruckt.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Der Bericht konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>The data could not be printed: No default printer is set up.

Save the readings as a PDF report instead?</source>
        <translation>Die Daten konnten nicht gedruckt werden: Es ist kein Standarddrucker eingerichtet.

Die Messwerte stattdessen als PDF-Bericht speichern?</translation>
    </message>
    <message>
        <source>R&amp;etrieve</source>
        <translation>&amp;Auslesen</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>&amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>&amp;Report…</source>
        <translation>Be&amp;richt…</translation>
    </message>
    <message>
        <source>Pr&amp;int Report…</source>
        <translation>Bericht dr&amp;ucken…</translation>
    </message>
    <message>
        <source>The log did not reach its end mark (&quot;#&quot;) before the 740QX fell silent: it may be incomplete. Retrieve it again before you clear the meter&apos;s memory.</source>
        <translation>Das Datenprotokoll hat seine Endmarke („#“) nicht erreicht, bevor der 740QX verstummte: Es ist womöglich unvollständig. Laden Sie es erneut herunter, bevor Sie den Speicher des Messgeräts löschen.</translation>
    </message>
</context>
<context>
    <name>DataTextFile</name>
    <message>
        <source>The file %1 could not be opened: %2.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The text could not be saved as %1: %2. An earlier file of that name is unchanged.</source>
        <translation>Der Text konnte nicht als %1 gespeichert werden: %2. Eine frühere Datei dieses Namens ist unverändert.</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>%1
This file does not exist.
Do you want to create it?</source>
        <translation>%1
Diese Datei gibt es nicht.
Möchten Sie sie anlegen?</translation>
    </message>
</context>
<context>
    <name>ExposureText</name>
    <message>
        <source>not in the log</source>
        <translation>nicht im Datenprotokoll</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 bis %3</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>no readings</source>
        <translation>keine Messwerte</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitzenwert</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>STEL (15 min)</source>
        <translation>STEL (15 min)</translation>
    </message>
    <message>
        <source>At or above peak alarm (%1)</source>
        <translation>Dauer ab Spitzenwertalarm (%1)</translation>
    </message>
    <message>
        <source>At or above STEL alarm (%1)</source>
        <translation>Dauer ab STEL-Alarm (%1)</translation>
    </message>
    <message>
        <source>Logged time</source>
        <translation>Protokollierte Zeit</translation>
    </message>
    <message>
        <source>%1, gaps: %2</source>
        <translation>%1, Lücken: %2</translation>
    </message>
    <message>
        <source>not available from this log: its readings are %1 apart, more than 15 minutes</source>
        <translation>aus diesem Datenprotokoll nicht verfügbar: Seine Messwerte liegen %1 auseinander, mehr als 15 Minuten</translation>
    </message>
    <message>
        <source>not available from this log: no 15 minutes of it were logged without a break</source>
        <translation>aus diesem Datenprotokoll nicht verfügbar: Keine 15 Minuten davon wurden ohne Unterbrechung protokolliert</translation>
    </message>
    <message>
        <source> (15 minutes that reach into unlogged time were not used)</source>
        <translation> (15 Minuten, die in nicht protokollierte Zeit reichen, wurden nicht verwendet)</translation>
    </message>
    <message>
        <source>8-h TWA, %1</source>
        <translation>8-h-TWA, %1</translation>
    </message>
    <message>
        <source>%1 (%2 logged; average over logged time %3)</source>
        <translation>%1 (%2 protokolliert; Mittelwert über die protokollierte Zeit %3)</translation>
    </message>
    <message>
        <source>8-h TWA, other days</source>
        <translation>8-h-TWA, weitere Tage</translation>
    </message>
    <message>
        <source>%1 more days; the highest %2 on %3</source>
        <translation>%1 weitere Tage; der höchste %2 am %3</translation>
    </message>
    <message>
        <source>from the loaded settings, not from the meter</source>
        <translation>aus den geladenen Einstellungen, nicht vom Messgerät</translation>
    </message>
    <message>
        <source>from the settings read from %1 at %2</source>
        <translation>aus den Einstellungen, um %2 aus %1 ausgelesen</translation>
    </message>
    <message>
        <source>Average over logged time</source>
        <translation>Mittelwert über die protokollierte Zeit</translation>
    </message>
    <message>
        <source>Alarm levels</source>
        <translation>Alarmschwellen</translation>
    </message>
    <message>
        <source>Log interval</source>
        <translation>Protokollintervall</translation>
    </message>
    <message>
        <source>not known: no two readings at different times</source>
        <translation>nicht bekannt: keine zwei Messwerte zu verschiedenen Zeiten</translation>
    </message>
    <message>
        <source>The 8-h TWA of each shift (logging without a break of %1 hours or more, across midnight or not) is the sum of value × time over the shift, divided by 8 hours, whatever time was logged; </source>
        <translation>Der 8-h-TWA jeder Schicht (Protokollierung ohne Unterbrechung von %1 Stunden oder mehr, über Mitternacht hinweg oder nicht) ist die Summe von Wert × Zeit über die Schicht, geteilt durch 8 Stunden, gleich wie viel Zeit protokolliert wurde; </translation>
    </message>
    <message>
        <source>The 8-h TWA of each day of the meter&apos;s clock is the sum of value × time over that day, divided by 8 hours, whatever time was logged; </source>
        <translation>Der 8-h-TWA jedes Tages der Messgeräteuhr ist die Summe von Wert × Zeit über diesen Tag, geteilt durch 8 Stunden, gleich wie viel Zeit protokolliert wurde; </translation>
    </message>
    <message>
        <source>the average over logged time divides the same sum by the time logged. The STEL is the highest average over 15 minutes of clock time that lie wholly inside logged time; 15 minutes that reach into unlogged time are not used, and with a log interval above 15 minutes there is no STEL. Over-range readings count as the highest reading in range, which the meter&apos;s range is at least: figures that include them are lower bounds. </source>
        <translation>der Mittelwert über die protokollierte Zeit teilt dieselbe Summe durch die protokollierte Zeit. Der STEL ist der höchste Mittelwert über 15 Minuten Uhrzeit, die ganz in protokollierter Zeit liegen; 15 Minuten, die in nicht protokollierte Zeit reichen, werden nicht verwendet, und bei einem Protokollintervall über 15 Minuten gibt es keinen STEL. Messwerte über dem Messbereich zählen als der höchste Messwert im Messbereich, denn mindestens so weit reicht der Messbereich des Geräts: Werte, die sie enthalten, sind Untergrenzen. </translation>
    </message>
    <message>
        <source>Time at or above an alarm level counts the readings at or above the level, and the over-range readings.</source>
        <translation>Die Zeit auf oder über einer Alarmschwelle zählt die Messwerte auf oder über der Schwelle sowie die Messwerte über dem Messbereich.</translation>
    </message>
    <message>
        <source>The alarm levels are in ppm and the readings in %1: they are not compared.</source>
        <translation>Die Alarmschwellen sind in ppm angegeben und die Messwerte in %1: Sie werden nicht verglichen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>over range at %1</source>
        <translation>über dem Messbereich um %1</translation>
    </message>
    <message>
        <source>8-h TWA, shift %1 to %2</source>
        <translation>8-h-TWA, Schicht %1 bis %2</translation>
    </message>
    <message>
        <source>%1 more shifts; the highest %2 on %3</source>
        <translation>%1 weitere Schichten; der höchste %2 am %3</translation>
    </message>
    <message>
        <source>8-h TWA, other shifts</source>
        <translation>8-h-TWA, weitere Schichten</translation>
    </message>
    <message>
        <source>not compared: the readings are in %1, the alarm levels in ppm</source>
        <translation>nicht verglichen: Die Messwerte sind in %1, die Alarmschwellen in ppm</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 ab %2</translation>
    </message>
    <message>
        <source>%1 more changes</source>
        <translation>%1 weitere Wechsel</translation>
    </message>
    <message>
        <source>Over range</source>
        <translation>Über dem Messbereich</translation>
    </message>
    <message>
        <source>%1, counted as %2</source>
        <translation>%1, gezählt als %2</translation>
    </message>
    <message>
        <source>The log interval is found run by run: a step within %1 s or %2 % of the interval, whichever is more, keeps it, and three steps in a row that agree on another interval change it. Each reading stands for its own step to the next one, as long as the step is at most %3 times its log interval or within that tolerance; a longer step is a gap, and the reading stands for one log interval. Time beyond that is not logged, and adds nothing (it is not counted as zero, nor as any level). A reading at the same time as the next stands for no time; where the clock goes back the log breaks. </source>
        <translation>Das Protokollintervall wird Abschnitt für Abschnitt bestimmt: Ein Schritt, der um höchstens %1 s oder %2 % (der größere Wert gilt) vom Intervall abweicht, behält es bei, und drei aufeinanderfolgende Schritte, die auf ein anderes Intervall passen, ändern es. Jeder Messwert steht für seinen eigenen Schritt bis zum nächsten, solange dieser höchstens das %3-Fache seines Protokollintervalls beträgt oder innerhalb dieser Toleranz liegt; ein längerer Schritt ist eine Lücke, und der Messwert steht für ein Protokollintervall. Zeit darüber hinaus ist nicht protokolliert und trägt nichts bei (sie zählt weder als null noch als irgendein Wert). Ein Messwert mit derselben Zeit wie der nächste steht für keine Zeit; wo die Uhr zurückspringt, bricht das Protokoll ab. </translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>das ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>das ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it holds %1 bytes, far more than such a file can (at most %2)</source>
        <translation>sie enthält %1 Bytes, weit mehr als eine solche Datei kann (höchstens %2)</translation>
    </message>
</context>
<context>
    <name>HandbookWindow</name>
    <message>
        <source>QXLink Handbook</source>
        <translation>QXLink-Handbuch</translation>
    </message>
    <message>
        <source>Handbook text</source>
        <translation>Text des Handbuchs</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Open %1 outside QXLink?</source>
        <translation>%1 außerhalb von QXLink öffnen?</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>QXLink &amp;Handbook</source>
        <translation>QXLink-&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;About QXLink</source>
        <translation>Ü&amp;ber QXLink</translation>
    </message>
</context>
<context>
    <name>HistoryRows</name>
    <message>
        <source>Settings retrieved</source>
        <translation>Einstellungen ausgelesen</translation>
    </message>
    <message>
        <source>Settings transmitted</source>
        <translation>Einstellungen gesendet</translation>
    </message>
    <message>
        <source>RF table retrieved</source>
        <translation>RF-Tabelle ausgelesen</translation>
    </message>
    <message>
        <source>RF table transmitted</source>
        <translation>RF-Tabelle gesendet</translation>
    </message>
    <message>
        <source>Log downloaded</source>
        <translation>Datenprotokoll heruntergeladen</translation>
    </message>
    <message>
        <source>Clock set</source>
        <translation>Uhr gestellt</translation>
    </message>
    <message>
        <source>Memory reset</source>
        <translation>Speicher zurückgesetzt</translation>
    </message>
    <message>
        <source>Settings file loaded</source>
        <translation>Einstellungsdatei geladen</translation>
    </message>
    <message>
        <source>Settings file saved</source>
        <translation>Einstellungsdatei gespeichert</translation>
    </message>
    <message>
        <source>RF table file loaded</source>
        <translation>RF-Tabellendatei geladen</translation>
    </message>
    <message>
        <source>RF table file saved</source>
        <translation>RF-Tabellendatei gespeichert</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <source>set to %1, not read back</source>
        <translation>auf %1 gestellt, nicht zurückgelesen</translation>
    </message>
    <message>
        <source>set to %1, read back %2</source>
        <translation>auf %1 gestellt, zurückgelesen %2</translation>
    </message>
    <message>
        <source>Logging memory cleared</source>
        <translation>Protokollspeicher gelöscht</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>wire form changed</source>
        <translation>Übertragungsform geändert</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Select two settings snapshots and click Compare.</source>
        <translation>Zwei Einstellungsstände wählen und auf „Vergleichen“ klicken.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Instruments</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Instrument ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>OS user</source>
        <translation>Systembenutzer</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Settings compared</source>
        <translation>Einstellungen im Vergleich</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Älter</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Neuer</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Load into QXLink</source>
        <translation>In QXLink &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>These events hold no settings block to compare.</source>
        <translation>Diese Ereignisse enthalten keinen Einstellungsblock zum Vergleichen.</translation>
    </message>
    <message>
        <source>Older: %1    Newer: %2</source>
        <translation>Älter: %1    Neuer: %2</translation>
    </message>
    <message>
        <source> Loaded into QXLink.</source>
        <translation> In QXLink geladen.</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV Files|*.csv|</source>
        <translation>CSV-Dateien|*.csv|</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source> History exported to %1</source>
        <translation> Verlauf nach %1 exportiert</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>C&amp;hanged only</source>
        <translation>Nur &amp;geänderte</translation>
    </message>
    <message>
        <source>Show &amp;wire forms</source>
        <translation>Übertragungs&amp;form zeigen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Older wire form</source>
        <translation>Übertragungsform älter</translation>
    </message>
    <message>
        <source>Newer wire form</source>
        <translation>Übertragungsform neuer</translation>
    </message>
    <message>
        <source>%1    The same in every setting.</source>
        <translation>%1    In allen Einstellungen gleich.</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>Cannot save the settings to %1: %2</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The settings store %1 could not be read: %2. The built-in defaults are used and the file is left as it is.</source>
        <translation>Der Einstellungsspeicher %1 konnte nicht gelesen werden: %2. Die eingebauten Standardwerte werden verwendet, die Datei bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>LegalNotice</name>
    <message>
        <source>Copyright 2026 the QXLink developers</source>
        <translation>Copyright 2026 die QXLink-Entwickler</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later</source>
        <translation>Lizenziert unter der GNU GPL, Version 3 oder später</translation>
    </message>
</context>
<context>
    <name>LineQuiet</name>
    <message>
        <source>Waiting for the 740QX to stop sending...</source>
        <translation>Warten, bis das 740QX nicht mehr sendet...</translation>
    </message>
    <message>
        <source>The 740QX kept sending: the line did not go quiet within %1 seconds.</source>
        <translation>Das 740QX hat weiter gesendet: Die Leitung wurde nicht innerhalb von %1 Sekunden still.</translation>
    </message>
</context>
<context>
    <name>LoadAnyway</name>
    <message>
        <source>&amp;Load Anyway</source>
        <translation>&amp;Trotzdem laden</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Load</source>
        <translation>&amp;Nicht laden</translation>
    </message>
</context>
<context>
    <name>LogDownloadEvent</name>
    <message>
        <source>The log did not reach its end mark (&quot;#&quot;): it may be incomplete.</source>
        <translation>Das Datenprotokoll hat seine Endmarke („#“) nicht erreicht: Es ist womöglich unvollständig.</translation>
    </message>
</context>
<context>
    <name>LogTextView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>LogUnits</name>
    <message>
        <source>(log&apos;s units)</source>
        <translation>(Einheiten des Protokolls)</translation>
    </message>
    <message>
        <source>mg/m³</source>
        <translation>mg/m³</translation>
    </message>
    <message>
        <source>% LEL</source>
        <translation>% UEG</translation>
    </message>
    <message>
        <source>% vol</source>
        <translation>% Vol.</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
</context>
<context>
    <name>LogoWidget</name>
    <message>
        <source>QXLink for Windows</source>
        <translation>QXLink für Windows</translation>
    </message>
    <message>
        <source>for Windows</source>
        <translation>für Windows</translation>
    </message>
</context>
<context>
    <name>Man_Form</name>
    <message>
        <source> ERROR = </source>
        <translation> FEHLER = </translation>
    </message>
    <message>
        <source>Attempting to establish Link!</source>
        <translation>Verbindung wird aufgebaut!</translation>
    </message>
    <message>
        <source>Link established.</source>
        <translation>Verbindung hergestellt.</translation>
    </message>
    <message>
        <source>Cannot establish connection with 740QX, check connections.</source>
        <translation>Keine Verbindung zum 740QX möglich, Anschlüsse prüfen.</translation>
    </message>
    <message>
        <source>Terminating Communications link with 740QX.</source>
        <translation>Verbindung zum 740QX wird getrennt.</translation>
    </message>
    <message>
        <source>Stored settings loaded.</source>
        <translation>Gespeicherte Einstellungen geladen.</translation>
    </message>
    <message>
        <source>Stored RF table loaded.</source>
        <translation>Gespeicherte RF-Tabelle geladen.</translation>
    </message>
    <message>
        <source>The stored event holds no settings or RF table to load.</source>
        <translation>Das gespeicherte Ereignis enthält weder Einstellungen noch eine RF-Tabelle zum Laden.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Modify the calibration settings.</source>
        <translation>Die Kalibriereinstellungen ändern.</translation>
    </message>
    <message>
        <source>Modify the parameter settings.</source>
        <translation>Die Parametereinstellungen ändern.</translation>
    </message>
    <message>
        <source>Modify the setup settings.</source>
        <translation>Die Geräteeinstellungen ändern.</translation>
    </message>
    <message>
        <source>Modify the report settings.</source>
        <translation>Die Berichtseinstellungen ändern.</translation>
    </message>
    <message>
        <source>Retrieve the settings from the model 740QX.</source>
        <translation>Die Einstellungen aus dem Modell 740QX auslesen.</translation>
    </message>
    <message>
        <source>Transmit the settings to the model 740QX.</source>
        <translation>Die Einstellungen an das Modell 740QX senden.</translation>
    </message>
    <message>
        <source>Response Factors</source>
        <translation>Responsefaktoren</translation>
    </message>
    <message>
        <source>Modify the RF table.</source>
        <translation>Die RF-Tabelle ändern.</translation>
    </message>
    <message>
        <source>Retrieve the RF table from the model 740QX.</source>
        <translation>Die RF-Tabelle aus dem Modell 740QX auslesen.</translation>
    </message>
    <message>
        <source>Transmit the RF table to the model 740QX.</source>
        <translation>Die RF-Tabelle an das Modell 740QX senden.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Open the data window.</source>
        <translation>Das Protokollfenster öffnen.</translation>
    </message>
    <message>
        <source>Open the run window.</source>
        <translation>Das Messfenster öffnen.</translation>
    </message>
    <message>
        <source>Establish a link to the model 740QX.</source>
        <translation>Eine Verbindung zum Modell 740QX aufbauen.</translation>
    </message>
    <message>
        <source>Terminate the link to the model 740QX</source>
        <translation>Die Verbindung zum Modell 740QX trennen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit QXLink.</source>
        <translation>QXLink beenden.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Restore &amp;Default Settings</source>
        <translation>Standardeinstellungen &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Load Settings</source>
        <translation>Einstellungen &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Comm</source>
        <translation>&amp;Verbindung</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>T&amp;rennen</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Konfiguration</translation>
    </message>
    <message>
        <source>&amp;BaudRate</source>
        <translation>&amp;Baudrate</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Com&amp;1</source>
        <translation>Com&amp;1</translation>
    </message>
    <message>
        <source>Com&amp;2</source>
        <translation>Com&amp;2</translation>
    </message>
    <message>
        <source>Com&amp;3</source>
        <translation>Com&amp;3</translation>
    </message>
    <message>
        <source>Com&amp;4</source>
        <translation>Com&amp;4</translation>
    </message>
    <message>
        <source>&amp;Find 740QX</source>
        <translation>740QX &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Calibration Settings</source>
        <translation>&amp;Kalibriereinstellungen</translation>
    </message>
    <message>
        <source>&amp;Parameter Settings</source>
        <translation>&amp;Parametereinstellungen</translation>
    </message>
    <message>
        <source>&amp;Setup Settings</source>
        <translation>&amp;Geräteeinstellungen</translation>
    </message>
    <message>
        <source>R&amp;eport Settings</source>
        <translation>&amp;Berichtseinstellungen</translation>
    </message>
    <message>
        <source>&amp;Retrieve Settings</source>
        <translation>Einstellungen &amp;auslesen</translation>
    </message>
    <message>
        <source>&amp;Transmit Settings</source>
        <translation>Einstellungen &amp;senden</translation>
    </message>
    <message>
        <source>&amp;Response Factors</source>
        <translation>Responsef&amp;aktoren</translation>
    </message>
    <message>
        <source>Ta&amp;ble</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Retrieve RF Table</source>
        <translation>RF-Tabelle &amp;auslesen</translation>
    </message>
    <message>
        <source>&amp;Transmit RF Table</source>
        <translation>RF-Tabelle &amp;senden</translation>
    </message>
    <message>
        <source>&amp;Windows</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Data Window</source>
        <translation>&amp;Protokollfenster</translation>
    </message>
    <message>
        <source>&amp;Run Window</source>
        <translation>&amp;Messfenster</translation>
    </message>
    <message>
        <source>&amp;About QXLink</source>
        <translation>Ü&amp;ber QXLink</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source> Link to 740QX lost: %1.</source>
        <translation> Verbindung zum 740QX verloren: %1.</translation>
    </message>
    <message>
        <source>%1 is back: click Connect to link again.</source>
        <translation>%1 ist wieder da: auf „Verbinden“ klicken, um erneut zu verbinden.</translation>
    </message>
    <message>
        <source>The search for the 740QX was cancelled.</source>
        <translation>Die Suche nach dem 740QX wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Ca&amp;libration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>R&amp;eport</source>
        <translation>Beri&amp;cht</translation>
    </message>
    <message>
        <source>Retrie&amp;ve</source>
        <translation>A&amp;uslesen</translation>
    </message>
    <message>
        <source>&amp;Transmit</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Retr&amp;ieve</source>
        <translation>Aus&amp;lesen</translation>
    </message>
    <message>
        <source>Trans&amp;mit</source>
        <translation>Se&amp;nden</translation>
    </message>
    <message>
        <source>D&amp;ata</source>
        <translation>Pr&amp;otokoll</translation>
    </message>
    <message>
        <source>Ru&amp;n</source>
        <translation>&amp;Messung</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <translation>Verb&amp;inden</translation>
    </message>
    <message>
        <source>Some records could not be kept on this PC: %1
Exit anyway? They are lost then.</source>
        <translation>Einige Aufzeichnungen konnten nicht auf diesem PC aufbewahrt werden: %1
Trotzdem beenden? Sie gehen dann verloren.</translation>
    </message>
    <message>
        <source>Records problem</source>
        <translation>Problem mit den Aufzeichnungen</translation>
    </message>
    <message>
        <source>Settings and RF table changed — not sent to the 740QX</source>
        <translation>Einstellungen und RF-Tabelle geändert — nicht an das 740QX gesendet</translation>
    </message>
    <message>
        <source>Settings changed — not sent to the 740QX</source>
        <translation>Einstellungen geändert — nicht an das 740QX gesendet</translation>
    </message>
    <message>
        <source>RF table changed — not sent to the 740QX</source>
        <translation>RF-Tabelle geändert — nicht an das 740QX gesendet</translation>
    </message>
    <message>
        <source>%1.

Transmit the changes before exiting, save them to a file, or discard them?</source>
        <translation>%1.

Die Änderungen vor dem Beenden senden, in einer Datei speichern oder verwerfen?</translation>
    </message>
    <message>
        <source>%1.

There is no link to the 740QX to transmit them: save them to a file, or discard them?</source>
        <translation>%1.

Es besteht keine Verbindung zum 740QX, um sie zu senden: in einer Datei speichern oder verwerfen?</translation>
    </message>
    <message>
        <source>&amp;Save to File…</source>
        <translation>In &amp;Datei speichern…</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>One USB serial adapter is plugged in:

    %1
    %2

Shall Com%3 open it? Com%3 opens %4 now.</source>
        <translation>Ein USB-Seriell-Adapter ist angeschlossen:

    %1
    %2

Soll Com%3 ihn öffnen? Com%3 öffnet zurzeit %4.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>The RF table is being retrieved from the 740QX: the Table editor opens again once it is in.</source>
        <translation>Die RF-Tabelle wird aus dem 740QX ausgelesen: „Tabelle“ lässt sich wieder öffnen, sobald sie vollständig da ist.</translation>
    </message>
    <message>
        <source>The stored block of %1</source>
        <translation>Der gespeicherte Block vom %1</translation>
    </message>
</context>
<context>
    <name>MeterFinder</name>
    <message>
        <source>no answer at any speed</source>
        <translation>bei keiner Baudrate eine Antwort</translation>
    </message>
    <message>
        <source>failed while trying (%1)</source>
        <translation>beim Versuch gescheitert (%1)</translation>
    </message>
    <message>
        <source>The 740QX was not found: no serial devices are present. Plug the adapter in and try again.</source>
        <translation>Das 740QX wurde nicht gefunden: Es sind keine seriellen Geräte vorhanden. Stecken Sie den Adapter ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The 740QX was not found. Devices tried:

</source>
        <translation>Das 740QX wurde nicht gefunden. Versuchte Geräte:

</translation>
    </message>
    <message>
        <source>
Check that the meter is switched on and its cable plugged in, then try again.</source>
        <translation>
Prüfen Sie, ob das Messgerät eingeschaltet und sein Kabel eingesteckt ist, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>MeterSearch</name>
    <message>
        <source>Find 740QX</source>
        <translation>740QX suchen</translation>
    </message>
    <message>
        <source>Looking for the 740QX...</source>
        <translation>Suche nach dem 740QX...</translation>
    </message>
    <message>
        <source>Trying %1
%2 at %3 baud
Step %4 of %5</source>
        <translation>%1 wird versucht
%2 mit %3 Baud
Schritt %4 von %5</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Choose the serial devices to look for the 740QX on. Each device ticked is sent &quot;X&quot; at every speed until the meter answers, which another device listening there may take amiss.</source>
        <translation>Wählen Sie die seriellen Geräte, an denen das 740QX gesucht wird. An jedes angekreuzte Gerät wird bei jeder Baudrate „X“ gesendet, bis das Messgerät antwortet; ein anderes Gerät, das dort mithört, kann das missverstehen.</translation>
    </message>
</context>
<context>
    <name>OpenError</name>
    <message>
        <source>QXLink may not open %1: it belongs to the group &quot;%2&quot;. You have been made a member of that group, but this session began before that.

Log out and log in again, then connect.</source>
        <translation>QXLink darf %1 nicht öffnen: Es gehört der Gruppe „%2“. Sie wurden Mitglied dieser Gruppe, aber diese Sitzung begann schon davor.

Melden Sie sich ab und wieder an, dann verbinden Sie.</translation>
    </message>
    <message>
        <source>QXLink may not open %1: it belongs to the group &quot;%2&quot;, and you are not a member of that group.

Join the group with this command, then log out and log in again:

    sudo usermod -aG %2 $USER</source>
        <translation>QXLink darf %1 nicht öffnen: Es gehört der Gruppe „%2“, und Sie sind nicht Mitglied dieser Gruppe.

Treten Sie der Gruppe mit diesem Befehl bei, melden Sie sich dann ab und wieder an:

    sudo usermod -aG %2 $USER</translation>
    </message>
    <message>
        <source>%1 does not exist: the adapter is not plugged in, or the system has given it another name.

</source>
        <translation>%1 gibt es nicht: Der Adapter ist nicht eingesteckt, oder das System hat ihm einen anderen Namen gegeben.

</translation>
    </message>
    <message>
        <source>No serial devices are found now. Plug the adapter in and connect again.</source>
        <translation>Zurzeit sind keine seriellen Geräte zu finden. Stecken Sie den Adapter ein und verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>Serial devices found now:
</source>
        <translation>Zurzeit gefundene serielle Geräte:
</translation>
    </message>
    <message>
        <source>
Plug the adapter in, or choose one of these under Comm, Setup, Port.</source>
        <translation>
Stecken Sie den Adapter ein, oder wählen Sie eines davon unter Verbindung, Konfiguration, Port.</translation>
    </message>
    <message>
        <source>%1 is in use by another program (which one cannot be seen from here).

Close the program that uses it, then connect again.</source>
        <translation>%1 wird von einem anderen Programm benutzt (welchem, ist von hier aus nicht zu sehen).

Schließen Sie das Programm, das es benutzt, und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1 is in use by another program: %2.

Close that program, then connect again.</source>
        <translation>%1 wird von einem anderen Programm benutzt: %2.

Schließen Sie dieses Programm und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>QXLink could not open %1: %2.</source>
        <translation>QXLink konnte %1 nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>no permission (group %1)</source>
        <translation>keine Berechtigung (Gruppe %1)</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>busy, in use by another program</source>
        <translation>belegt, von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>busy, in use by %1</source>
        <translation>belegt, benutzt von %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
</context>
<context>
    <name>OutsideBlockCheck</name>
    <message>
        <source>holds characters its dialog does not take</source>
        <translation>enthält Zeichen, die sein Dialog nicht annimmt</translation>
    </message>
    <message>
        <source>out of its range</source>
        <translation>außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>its text and its value disagree</source>
        <translation>Text und Zahlenwert stimmen nicht überein</translation>
    </message>
    <message>
        <source>neither on nor off</source>
        <translation>weder ein noch aus</translation>
    </message>
    <message>
        <source>past the table&apos;s end</source>
        <translation>hinter dem Ende der Tabelle</translation>
    </message>
    <message>
        <source>entry %1 %2, factor %3: %4</source>
        <translation>Eintrag %1 %2, Faktor %3: %4</translation>
    </message>
    <message>
        <source>the name is not plain text</source>
        <translation>der Name ist kein einfacher Text</translation>
    </message>
    <message>
        <source>the first entry is always DEFAULT</source>
        <translation>der erste Eintrag heißt immer DEFAULT</translation>
    </message>
    <message>
        <source>the factor is not a number</source>
        <translation>der Faktor ist keine Zahl</translation>
    </message>
    <message>
        <source>the factor is out of its range</source>
        <translation>der Faktor liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>%1 is not what QXLink or a 740QX would write:

%2

Load it anyway? Its values then go to the 740QX as they stand on the next Transmit.</source>
        <translation>%1 entspricht nicht dem, was QXLink oder ein 740QX schreiben würde:

%2

Trotzdem laden? Die Werte gehen dann beim nächsten Senden unverändert an den 740QX.</translation>
    </message>
</context>
<context>
    <name>Par_form</name>
    <message>
        <source>Parameter Settings</source>
        <translation>Parametereinstellungen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Peak Alarm </source>
        <translation>Spitzenwertalarm </translation>
    </message>
    <message>
        <source>STEL Alarm </source>
        <translation>STEL-Alarm </translation>
    </message>
    <message>
        <source>Avg. Time (m:ss) </source>
        <translation>Mittelungszeit (m:ss) </translation>
    </message>
    <message>
        <source>Recorder Range </source>
        <translation>Schreiberbereich </translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Auto Log</source>
        <translation>Automatische Protokollierung</translation>
    </message>
    <message>
        <source>Interval (mm:ss) </source>
        <translation>Intervall (mm:ss) </translation>
    </message>
    <message>
        <source>TWA</source>
        <translation>TWA</translation>
    </message>
    <message>
        <source>Interval (h:mm) </source>
        <translation>Intervall (h:mm) </translation>
    </message>
    <message>
        <source>Dilution</source>
        <translation>Verdünnung</translation>
    </message>
    <message>
        <source>Ratio (##.##) </source>
        <translation>Verhältnis (##.##) </translation>
    </message>
    <message>
        <source>Max Hold</source>
        <translation>Maximalwertanzeige</translation>
    </message>
</context>
<context>
    <name>PollReply</name>
    <message>
        <source>QX is not in the run screen!</source>
        <translation>Das QX ist nicht in der Messanzeige!</translation>
    </message>
    <message>
        <source>Wait exceeded!</source>
        <translation>Wartezeit überschritten!</translation>
    </message>
    <message>
        <source>740QX is not ready.</source>
        <translation>740QX ist nicht bereit.</translation>
    </message>
    <message>
        <source>740QX is busy.</source>
        <translation>740QX ist beschäftigt.</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>serial %1</source>
        <translation>Seriennr. %1</translation>
    </message>
</context>
<context>
    <name>PortMenu</name>
    <message>
        <source>Let the checked port open %1</source>
        <translation>%1 mit dem gewählten Port öffnen</translation>
    </message>
    <message>
        <source>Com%1: %2, not found now</source>
        <translation>Com%1: %2, zurzeit nicht gefunden</translation>
    </message>
    <message>
        <source>Com%1: %2, %3</source>
        <translation>Com%1: %2, %3</translation>
    </message>
    <message>
        <source>Com%1 now opens %2, %3.</source>
        <translation>Com%1 öffnet jetzt %2, %3.</translation>
    </message>
    <message>
        <source>%1, not found</source>
        <translation>%1, nicht gefunden</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>QtSerialPort</name>
    <message>
        <source>Port already open</source>
        <translation>Port bereits geöffnet</translation>
    </message>
    <message>
        <source>Invalid line settings &quot;%1&quot;</source>
        <translation>Ungültige Leitungseinstellungen „%1“</translation>
    </message>
    <message>
        <source>No device is set for Com%1 (value &quot;Com%1&quot; of section &quot;Communications&quot; in the settings file)</source>
        <translation>Für Com%1 ist kein Gerät eingestellt (Wert „Com%1“ im Abschnitt „Communications“ der Einstellungsdatei)</translation>
    </message>
    <message>
        <source>the serial device hung up</source>
        <translation>das serielle Gerät hat die Verbindung beendet</translation>
    </message>
    <message>
        <source>Another program holds the device (%1)</source>
        <translation>Ein anderes Programm belegt das Gerät (%1)</translation>
    </message>
</context>
<context>
    <name>QtTextPrinter</name>
    <message>
        <source>The printer %1 cannot be used.</source>
        <translation>Der Drucker %1 kann nicht benutzt werden.</translation>
    </message>
    <message>
        <source>The printer %1 reported an error.</source>
        <translation>Der Drucker %1 hat einen Fehler gemeldet.</translation>
    </message>
</context>
<context>
    <name>RFTableFile</name>
    <message>
        <source>The file %1 could not be opened: %2. The table was not changed.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2. Die Tabelle wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 bytes, too few for an RF table (%3 bytes). The table was not changed.</source>
        <translation>Die Datei %1 enthält %2 Bytes, zu wenige für eine RF-Tabelle (%3 Bytes). Die Tabelle wurde nicht geändert.</translation>
    </message>
</context>
<context>
    <name>RFTransfer</name>
    <message>
        <source> Transmitting RF table data....</source>
        <translation> RF-Tabellendaten werden gesendet....</translation>
    </message>
    <message>
        <source> Attempting to get the RF table from the 740QX.</source>
        <translation> RF-Tabelle wird aus dem 740QX ausgelesen.</translation>
    </message>
    <message>
        <source>Problem... CTS Timeout during RF table transfer. Check connections.</source>
        <translation>Problem... CTS-Zeitüberschreitung bei der Übertragung der RF-Tabelle. Anschlüsse prüfen.</translation>
    </message>
    <message>
        <source>Problem... Wait exceeded during RF table transfer.</source>
        <translation>Problem... Wartezeit überschritten bei der Übertragung der RF-Tabelle.</translation>
    </message>
    <message>
        <source>RF table retrieved successfully.</source>
        <translation>RF-Tabelle erfolgreich ausgelesen.</translation>
    </message>
    <message>
        <source> Attempting to transmit RF table to the 740QX.</source>
        <translation> RF-Tabelle wird an das 740QX gesendet.</translation>
    </message>
    <message>
        <source> Transmitting RF table data.... finished.</source>
        <translation> RF-Tabellendaten werden gesendet.... fertig.</translation>
    </message>
    <message>
        <source>There was a problem transferring RF table.</source>
        <translation>Bei der Übertragung der RF-Tabelle gab es ein Problem.</translation>
    </message>
    <message>
        <source>Problem... the RF table read from the 740QX differs between two reads — check the cable.</source>
        <translation>Problem... Die vom 740QX gelesene RF-Tabelle war bei zwei Lesevorgängen verschieden — Kabel prüfen.</translation>
    </message>
</context>
<context>
    <name>ReadAsText</name>
    <message>
        <source>1 reading</source>
        <translation>1 Messwert</translation>
    </message>
    <message>
        <source>%1 readings</source>
        <translation>%1 Messwerte</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>date (year first)</source>
        <translation>Datum (Jahr zuerst)</translation>
    </message>
    <message>
        <source>date (day first)</source>
        <translation>Datum (Tag zuerst)</translation>
    </message>
    <message>
        <source>date (month first)</source>
        <translation>Datum (Monat zuerst)</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>value with a decimal comma</source>
        <translation>Wert mit Dezimalkomma</translation>
    </message>
    <message>
        <source>value with a decimal point</source>
        <translation>Wert mit Dezimalpunkt</translation>
    </message>
    <message>
        <source>instrument and user IDs</source>
        <translation>Geräte- und Benutzer-ID</translation>
    </message>
    <message>
        <source>record number</source>
        <translation>Datensatznummer</translation>
    </message>
    <message>
        <source>words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>time (AM/PM)</source>
        <translation>Uhrzeit (AM/PM)</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>line %1 &apos;%2&apos;</source>
        <translation>Zeile %1 „%2“</translation>
    </message>
    <message>
        <source>%1 not understood: %2</source>
        <translation>%1 nicht verstanden: %2</translation>
    </message>
    <message>
        <source>No date tells whether the day or the month comes first: they were read day first, as the meter writes dates with a decimal comma.</source>
        <translation>Kein Datum zeigt, ob Tag oder Monat zuerst kommt: Sie wurden mit dem Tag zuerst gelesen, wie das Messgerät Datumsangaben bei Dezimalkomma schreibt.</translation>
    </message>
    <message>
        <source>No date tells whether the day or the month comes first: they were read month first.</source>
        <translation>Kein Datum zeigt, ob Tag oder Monat zuerst kommt: Sie wurden mit dem Monat zuerst gelesen.</translation>
    </message>
    <message>
        <source>No readings in %1</source>
        <translation>Keine Messwerte in %1</translation>
    </message>
    <message>
        <source>Read as: %1; %2 from %3</source>
        <translation>Gelesen als: %1; %2 aus %3</translation>
    </message>
    <message>
        <source> (in other layouts: %1)</source>
        <translation> (in anderen Formaten: %1)</translation>
    </message>
    <message>
        <source>Lines not understood for their other decimal mark: %1.</source>
        <translation>Wegen des anderen Dezimalzeichens nicht verstandene Zeilen: %1.</translation>
    </message>
    <message>
        <source>Readings below zero, shown as the log has them: %1.</source>
        <translation>Messwerte unter null, so gezeigt, wie das Datenprotokoll sie enthält: %1.</translation>
    </message>
    <message>
        <source>date (month by name)</source>
        <translation>Datum (Monat als Name)</translation>
    </message>
    <message>
        <source>%1 in &apos;%2&apos;</source>
        <translation>%1 in „%2“</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Values in %1 were divided by 1000 into %2: %3.</source>
        <translation>Werte in %1 wurden durch 1000 geteilt, in %2: %3.</translation>
    </message>
    <message>
        <source>The unit &apos;%1&apos; is not one this program knows: the figures are in the log&apos;s units.</source>
        <translation>Die Einheit „%1“ kennt dieses Programm nicht: Die Werte sind in den Einheiten des Protokolls angegeben.</translation>
    </message>
    <message>
        <source>Lines not understood for another unit: %1.</source>
        <translation>Wegen einer anderen Einheit nicht verstandene Zeilen: %1.</translation>
    </message>
    <message>
        <source>Thousands are separated by commas (&quot;1,100&quot; is 1100).</source>
        <translation>Tausender sind durch Kommas getrennt („1,100“ ist 1100).</translation>
    </message>
    <message>
        <source>Thousands are separated by points (&quot;1.100&quot; is 1100).</source>
        <translation>Tausender sind durch Punkte getrennt („1.100“ ist 1100).</translation>
    </message>
    <message>
        <source>Thousands are separated by apostrophes (&quot;1&apos;100&quot; is 1100).</source>
        <translation>Tausender sind durch Apostrophe getrennt („1&apos;100“ ist 1100).</translation>
    </message>
    <message>
        <source>Times were written in UTC: they were placed on the meter&apos;s clock at %1, this PC&apos;s offset then.</source>
        <translation>Die Zeiten sind in UTC geschrieben: Sie wurden auf die Messgeräteuhr mit %1 gesetzt, der damaligen Abweichung dieses PCs.</translation>
    </message>
    <message>
        <source>Times were written with their offset from UTC: they were placed on the meter&apos;s clock at %1, the first one&apos;s offset.</source>
        <translation>Die Zeiten sind mit ihrer Abweichung von UTC geschrieben: Sie wurden auf die Messgeräteuhr mit %1 gesetzt, der Abweichung der ersten.</translation>
    </message>
    <message>
        <source> Readings moved to that clock: %1.</source>
        <translation> Auf diese Uhr verschobene Messwerte: %1.</translation>
    </message>
    <message>
        <source>line %1 has the time of line %2</source>
        <translation>Zeile %1 hat die Zeit von Zeile %2</translation>
    </message>
    <message>
        <source>line %1 is %2 s before line %3</source>
        <translation>Zeile %1 liegt %2 s vor Zeile %3</translation>
    </message>
    <message>
        <source>%1 at the time of the reading before: that one stands for no time</source>
        <translation>%1 zur Zeit des vorigen Messwerts: Dieser steht für keine Zeit</translation>
    </message>
    <message>
        <source>%1 back in time: the log breaks there</source>
        <translation>%1 zurück in der Zeit: Das Protokoll bricht dort ab</translation>
    </message>
    <message>
        <source>Times not after the one before: %1 (%2).</source>
        <translation>Zeiten, die nicht nach der vorigen liegen: %1 (%2).</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 ab %2</translation>
    </message>
    <message>
        <source>Log intervals: %1.</source>
        <translation>Protokollintervalle: %1.</translation>
    </message>
    <message>
        <source>Over-range readings: %1.</source>
        <translation>Messwerte über dem Messbereich: %1.</translation>
    </message>
    <message>
        <source>Thousands are separated by blanks (&quot;1 100&quot; is 1100).</source>
        <translation>Tausender sind durch Leerzeichen getrennt („1 100“ ist 1100).</translation>
    </message>
</context>
<context>
    <name>ReadingsChart</name>
    <message>
        <source>%1 %2 ppm</source>
        <translation>%1 %2 ppm</translation>
    </message>
    <message>
        <source>Meter clock</source>
        <translation>Uhrzeit des Messgeräts</translation>
    </message>
    <message>
        <source>Peak alarm</source>
        <translation>Spitzenwertalarm</translation>
    </message>
    <message>
        <source>STEL alarm</source>
        <translation>STEL-Alarm</translation>
    </message>
    <message>
        <source>Readings (%1)</source>
        <translation>Messwerte (%1)</translation>
    </message>
</context>
<context>
    <name>ReadingsChartView</name>
    <message>
        <source>Readings chart</source>
        <translation>Messwertdiagramm</translation>
    </message>
    <message>
        <source>Plus and minus zoom, the arrow keys pan, Home shows all readings.</source>
        <translation>Plus und Minus zoomen, die Pfeiltasten verschieben, Pos1 zeigt alle Messwerte.</translation>
    </message>
</context>
<context>
    <name>ReadingsReport</name>
    <message>
        <source>740QX exposure report</source>
        <translation>740QX-Expositionsbericht</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
</context>
<context>
    <name>ReadingsTableModel</name>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Instrument ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>over range</source>
        <translation>über Messbereich</translation>
    </message>
</context>
<context>
    <name>ReadingsView</name>
    <message>
        <source>Exposure summary</source>
        <translation>Expositionsübersicht</translation>
    </message>
    <message>
        <source>&amp;Scale to the recorder range</source>
        <translation>Auf den Schreiberbereich s&amp;kalieren</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>How the log was read</source>
        <translation>Wie das Datenprotokoll gelesen wurde</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>Das Datenprotokoll wird gelesen</translation>
    </message>
    <message>
        <source>Reading the log…</source>
        <translation>Das Datenprotokoll wird gelesen…</translation>
    </message>
    <message>
        <source>How the figures are worked out</source>
        <translation>Wie die Werte berechnet werden</translation>
    </message>
    <message>
        <source>each calendar day</source>
        <translation>je Kalendertag</translation>
    </message>
    <message>
        <source>each shift</source>
        <translation>je Schicht</translation>
    </message>
    <message>
        <source>8-h TWA over</source>
        <translation>8-h-TWA über</translation>
    </message>
    <message>
        <source>8-h TWA o&amp;ver:</source>
        <translation>8-h-TWA übe&amp;r:</translation>
    </message>
</context>
<context>
    <name>RecordsDatabase</name>
    <message>
        <source>No such event.</source>
        <translation>Dieses Ereignis gibt es nicht.</translation>
    </message>
    <message>
        <source>the SQLite driver for Qt is not installed: install libqt6sql6-sqlite</source>
        <translation>der SQLite-Treiber für Qt ist nicht installiert: Installieren Sie libqt6sql6-sqlite</translation>
    </message>
    <message>
        <source>the PostgreSQL driver for Qt is not installed: install libqt6sql6-psql</source>
        <translation>der PostgreSQL-Treiber für Qt ist nicht installiert: Installieren Sie libqt6sql6-psql</translation>
    </message>
</context>
<context>
    <name>RecordsJournal</name>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot read the records queue %1: %2</source>
        <translation>Die Warteschlange der Aufzeichnungen %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RecordsLocation</name>
    <message>
        <source>[Records] Database holds a password; keep it in ~/.pgpass or PGPASSWORD instead.</source>
        <translation>[Records] Database enthält ein Passwort; legen Sie es stattdessen in ~/.pgpass oder PGPASSWORD ab.</translation>
    </message>
    <message>
        <source>[Records] Database is not a valid URL.</source>
        <translation>[Records] Database ist keine gültige URL.</translation>
    </message>
    <message>
        <source>[Records] Database names no database.</source>
        <translation>[Records] Database nennt keine Datenbank.</translation>
    </message>
    <message>
        <source>[Records] Database is not a postgresql:// URL.</source>
        <translation>[Records] Database ist keine postgresql://-URL.</translation>
    </message>
    <message>
        <source>[Records] Database: %1 holds &quot;;&quot;, &quot;=&quot; or a control character; it is refused.</source>
        <translation>[Records] Database: %1 enthält „;“, „=“ oder ein Steuerzeichen; das wird abgelehnt.</translation>
    </message>
    <message>
        <source>the user</source>
        <translation>der Benutzername</translation>
    </message>
    <message>
        <source>the database name</source>
        <translation>der Datenbankname</translation>
    </message>
    <message>
        <source>[Records] Database: the option &quot;%1&quot; is not one QXLink passes on.</source>
        <translation>[Records] Database: Die Option „%1“ gehört nicht zu denen, die QXLink weitergibt.</translation>
    </message>
    <message>
        <source>[Records] Database gives %1 twice.</source>
        <translation>[Records] Database nennt %1 zweimal.</translation>
    </message>
    <message>
        <source>[Records] Database: the port is not a number from 1 to 65535.</source>
        <translation>[Records] Database: Der Port ist keine Zahl von 1 bis 65535.</translation>
    </message>
</context>
<context>
    <name>RecordsSchema</name>
    <message>
        <source>%1 holds records of a newer QXLink; it is left alone.</source>
        <translation>%1 enthält Aufzeichnungen einer neueren QXLink-Version; die Datei bleibt unberührt.</translation>
    </message>
    <message>
        <source>%1 %2; it is left alone.</source>
        <translation>%1 %2; die Datei bleibt unberührt.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>is not a records file</source>
        <translation>ist keine Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>belongs to another program</source>
        <translation>gehört einem anderen Programm</translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <source>The records database is unavailable.</source>
        <translation>Die Aufzeichnungsdatenbank ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Records database %1 did not answer within %2 s; events are kept on this PC and sent when it is back.</source>
        <translation>Aufzeichnungsdatenbank %1 hat nicht innerhalb von %2 s geantwortet; Ereignisse werden auf diesem PC aufbewahrt und gesendet, sobald sie wieder da ist.</translation>
    </message>
</context>
<context>
    <name>RecordsWorker</name>
    <message>
        <source>Records database %1 unavailable (%2); events are kept on this PC and sent when it is back.</source>
        <translation>Aufzeichnungsdatenbank %1 nicht erreichbar (%2); Ereignisse werden auf diesem PC aufbewahrt und gesendet, sobald sie wieder erreichbar ist.</translation>
    </message>
    <message>
        <source> Events are kept on this PC meanwhile.</source>
        <translation> Ereignisse werden solange auf diesem PC aufbewahrt.</translation>
    </message>
    <message>
        <source>The records queue %1 cannot be written either (%2); events are held in memory until the database is back.</source>
        <translation>Auch die Warteschlange %1 kann nicht geschrieben werden (%2); Ereignisse werden im Arbeitsspeicher gehalten, bis die Datenbank wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>Events are kept in %1 and sent once this is put right and QXLink is started again.</source>
        <translation>Ereignisse werden in %1 aufbewahrt und gesendet, sobald das behoben und QXLink neu gestartet ist.</translation>
    </message>
    <message>
        <source>Records database %1 cannot be used (%2).</source>
        <translation>Die Aufzeichnungsdatenbank %1 kann nicht benutzt werden (%2).</translation>
    </message>
</context>
<context>
    <name>Rep_form</name>
    <message>
        <source>Clear the 740QX&apos;s memory? Its logged data will be lost. Download it first from the Data window.</source>
        <translation>Den Speicher des 740QX löschen? Seine protokollierten Daten gehen verloren. Laden Sie sie zuerst im Protokollfenster herunter.</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>Memory NOT Reset!</source>
        <translation>Speicher NICHT zurückgesetzt!</translation>
    </message>
    <message>
        <source>Reset Memory Attempt Failed</source>
        <translation>Zurücksetzen des Speichers fehlgeschlagen</translation>
    </message>
    <message>
        <source>Instrument ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Download Format</source>
        <translation>Download-Format</translation>
    </message>
    <message>
        <source>Standard (Space separated)</source>
        <translation>Standard (durch Leerzeichen getrennt)</translation>
    </message>
    <message>
        <source>Data Base (Comma separated)</source>
        <translation>Datenbank (durch Komma getrennt)</translation>
    </message>
    <message>
        <source>Memory space free</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>The last log downloaded from this 740QX did not reach its end mark: it may be incomplete.</source>
        <translation>Das zuletzt von diesem 740QX heruntergeladene Datenprotokoll hat seine Endmarke nicht erreicht: Es ist womöglich unvollständig.</translation>
    </message>
</context>
<context>
    <name>Res_form</name>
    <message>
        <source>740QX RF Table|*.RFT|</source>
        <translation>740QX-RF-Tabelle|*.RFT|</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Load 740QX Response Factor Table</source>
        <translation>740QX-RF-Tabelle laden</translation>
    </message>
    <message>
        <source> %1 loaded successfully.</source>
        <translation> %1 erfolgreich geladen.</translation>
    </message>
    <message>
        <source>Save 740QX Response Factor Table</source>
        <translation>740QX-RF-Tabelle speichern</translation>
    </message>
    <message>
        <source>The table could not be saved as %1: %2. An earlier file of that name is unchanged.</source>
        <translation>Die Tabelle konnte nicht als %1 gespeichert werden: %2. Eine frühere Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source> File saved as %1.</source>
        <translation> Datei als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Response Factor Table</source>
        <translation>RF-Tabelle (Responsefaktoren)</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>Factor </source>
        <translation>Faktor </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>The RF table file %1</source>
        <translation>Die RF-Tabellendatei %1</translation>
    </message>
</context>
<context>
    <name>Run_form</name>
    <message>
        <source>Run Window</source>
        <translation>Messfenster</translation>
    </message>
    <message>
        <source>Attempting to communicate.</source>
        <translation>Kommunikation wird aufgebaut.</translation>
    </message>
    <message>
        <source>Stopped!</source>
        <translation>Angehalten!</translation>
    </message>
    <message>
        <source>Press clear to continue.</source>
        <translation>Auf „Löschen“ klicken, um fortzufahren.</translation>
    </message>
    <message>
        <source>Save Data File as text</source>
        <translation>Datendatei als Text speichern</translation>
    </message>
    <message>
        <source>Text file (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation>Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Export Readings as CSV</source>
        <translation>Messwerte als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv)|*.csv|All files (*.*)|*.*</source>
        <translation>CSV-Datei (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>File saved as %1</source>
        <translation>Datei als %1 gespeichert</translation>
    </message>
    <message>
        <source>This will erase all data. Continue?</source>
        <translation>Dadurch werden alle Daten gelöscht. Fortfahren?</translation>
    </message>
    <message>
        <source>Data will be lost... Continue?</source>
        <translation>Daten gehen verloren... Fortfahren?</translation>
    </message>
    <message>
        <source>Ex&amp;port CSV…</source>
        <translation>CSV e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Save each reading with the time of its poll</source>
        <translation>Jeden Messwert mit der Zeit seiner Abfrage speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Back one reading</source>
        <translation>Einen Messwert zurück</translation>
    </message>
    <message>
        <source>Back 60 readings</source>
        <translation>60 Messwerte zurück</translation>
    </message>
    <message>
        <source>Follow the newest reading</source>
        <translation>Dem neuesten Messwert folgen</translation>
    </message>
    <message>
        <source>Forward 60 readings</source>
        <translation>60 Messwerte vor</translation>
    </message>
    <message>
        <source>Forward one reading</source>
        <translation>Einen Messwert vor</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>C&amp;hart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>Pea&amp;k Alarm</source>
        <translation>Spit&amp;zenwertalarm</translation>
    </message>
    <message>
        <source>STE&amp;L Alarm</source>
        <translation>STEL-&amp;Alarm</translation>
    </message>
</context>
<context>
    <name>Set_form</name>
    <message>
        <source> There was a problem while adjusting time.</source>
        <translation> Beim Stellen der Uhr gab es ein Problem.</translation>
    </message>
    <message>
        <source>Setup Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Eingabemodus</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numerisch</translation>
    </message>
    <message>
        <source>Live Zero</source>
        <translation>Live-Zero</translation>
    </message>
    <message>
        <source>Style Mode</source>
        <translation>Zahlenformat</translation>
    </message>
    <message>
        <source>U.S.A.</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Europäisch</translation>
    </message>
    <message>
        <source>Lamp eV </source>
        <translation>Lampe eV </translation>
    </message>
    <message>
        <source>Instrument Time/Date  (snapshot) </source>
        <translation>Uhrzeit/Datum des Geräts  (Momentaufnahme) </translation>
    </message>
    <message>
        <source>&amp;Adust</source>
        <translation>&amp;Uhr stellen</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>The settings file %1 could not be loaded: %2. The current settings are unchanged.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geladen werden: %2. Die aktuellen Einstellungen sind unverändert.</translation>
    </message>
    <message>
        <source>This will reset the current settings to the default values.</source>
        <translation>Dadurch werden die aktuellen Einstellungen auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Load 740QX settings</source>
        <translation>740QX-Einstellungen laden</translation>
    </message>
    <message>
        <source>740QX Settings|*.740|</source>
        <translation>740QX-Einstellungen|*.740|</translation>
    </message>
    <message>
        <source> %1 loaded successfully.</source>
        <translation> %1 erfolgreich geladen.</translation>
    </message>
    <message>
        <source>Save 740QX settings</source>
        <translation>740QX-Einstellungen speichern</translation>
    </message>
    <message>
        <source>740QX Setup|*.740|</source>
        <translation>740QX-Einstellungen|*.740|</translation>
    </message>
    <message>
        <source>The settings could not be saved as %1: %2. Any earlier file of that name is unchanged.</source>
        <translation>Die Einstellungen konnten nicht als %1 gespeichert werden: %2. Eine frühere Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>File saved as %1</source>
        <translation>Datei als %1 gespeichert</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>Die Einstellungsdatei %1</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>Problem... CTS Timeout during settings transfer. Check connections.</source>
        <translation>Problem... CTS-Zeitüberschreitung bei der Übertragung der Einstellungen. Anschlüsse prüfen.</translation>
    </message>
    <message>
        <source>Problem... Wait exceeded during settings transfer.</source>
        <translation>Problem... Wartezeit überschritten bei der Übertragung der Einstellungen.</translation>
    </message>
    <message>
        <source>Settings retrieved successfully.</source>
        <translation>Einstellungen erfolgreich ausgelesen.</translation>
    </message>
    <message>
        <source>There was a problem during retrieval.</source>
        <translation>Beim Auslesen gab es ein Problem.</translation>
    </message>
    <message>
        <source>Transfer of settings complete.</source>
        <translation>Übertragung der Einstellungen abgeschlossen.</translation>
    </message>
    <message>
        <source>There was a problem while transferring settings.</source>
        <translation>Bei der Übertragung der Einstellungen gab es ein Problem.</translation>
    </message>
    <message>
        <source>Problem... the settings read from the 740QX differ between two reads — check the cable.</source>
        <translation>Problem... Die vom 740QX gelesenen Einstellungen waren bei zwei Lesevorgängen verschieden — Kabel prüfen.</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>it holds %1 bytes, too few for the %2 of a settings block</source>
        <translation>sie enthält %1 Bytes, zu wenige für die %2 eines Einstellungsblocks</translation>
    </message>
</context>
<context>
    <name>ShownSettings</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A setting&apos;s name: the caption of its frame in the dialog, then its own caption</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Response factor index</source>
        <translation>Responsefaktor-Index</translation>
    </message>
</context>
<context>
    <name>TimedStatusLine</name>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
</context>
<context>
    <name>WholeFileSave</name>
    <message>
        <source>no program reads from it</source>
        <translation>kein Programm liest daraus</translation>
    </message>
</context>
<context>
    <name>WireTraceMenu</name>
    <message>
        <source>&amp;Record Wire Trace…</source>
        <translation>&amp;Mitschnitt aufzeichnen…</translation>
    </message>
    <message>
        <source>Wire trace</source>
        <translation>Mitschnitt</translation>
    </message>
    <message>
        <source>Record Wire Trace</source>
        <translation>Mitschnitt aufzeichnen</translation>
    </message>
    <message>
        <source>Wire trace (*.txt)|*.txt|All files (*.*)|*.*</source>
        <translation>Mitschnitt (*.txt)|*.txt|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Recording wire trace to %1</source>
        <translation>Mitschnitt wird in %1 aufgezeichnet</translation>
    </message>
    <message>
        <source>No wire trace is recorded: %1 cannot be written (%2).</source>
        <translation>Es wird kein Mitschnitt aufgezeichnet: %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>Wire trace saved in %1.</source>
        <translation>Mitschnitt in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Wire trace stopped: %1 could not be written (%2). The link goes on.</source>
        <translation>Mitschnitt beendet: %1 konnte nicht geschrieben werden (%2). Die Verbindung besteht weiter.</translation>
    </message>
</context>
<context>
    <name>WireTraceWriter</name>
    <message>
        <source>no program reads from it</source>
        <translation>kein Programm liest daraus</translation>
    </message>
</context>
</TS>
