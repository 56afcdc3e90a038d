<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Arbeitsblatt</name>
    <message>
        <source>Ergänze den fehlenden Zähler oder Nenner!</source>
        <translation>Fill in the missing numerator or denominator.</translation>
    </message>
    <message>
        <source>Berechne den Bruchteil!</source>
        <translation>Work out the fraction of the amount.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Klasse:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Arbeitsblatt Nr. %1 · %2</source>
        <translation>Worksheet no. %1 · %2</translation>
    </message>
    <message>
        <source>%1 · Seite %2 von %3</source>
        <translation>%1 · Page %2 of %3</translation>
    </message>
    <message>
        <source>Arbeitsblatt: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Arbeitsblatt-%1-%2.pdf</source>
        <translation>Worksheet-%1-%2.pdf</translation>
    </message>
    <message>
        <source>Die Nummer des Blatts ist eine ganze Zahl von %1 bis %2.</source>
        <translation>The sheet number is a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Keine Nummer</source>
        <translation>No sheet number</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht gedruckt werden.

Bitte den Drucker prüfen oder das Blatt mit „Als PDF speichern…“ sichern.</source>
        <translation>The worksheet could not be printed.

Please check the printer, or keep the sheet with “Save as PDF…”.</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Printing not possible</translation>
    </message>
    <message>
        <source>Auf diesem Rechner kann Quorimo nicht drucken.

Bitte das Blatt mit „Als PDF speichern…“ sichern.</source>
        <translation>Quorimo cannot print on this computer.

Please keep the sheet with “Save as PDF…”.</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Save worksheet as PDF</translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht gespeichert werden:
%1

In diesen Ordner kann nicht geschrieben werden, oder es gibt ihn nicht. Bitte einen anderen Ordner wählen.</source>
        <translation>The worksheet could not be saved:
%1

This folder cannot be written to, or it does not exist. Please choose another folder.</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Saving not possible</translation>
    </message>
    <message>
        <source>Kürze die Brüche so weit wie möglich! Ist das Ergebnis eine ganze Zahl, schreibe sie mit dem Nenner&#xa0;1.</source>
        <translation>Simplify each fraction as far as you can. If the answer is a whole number, write it with the denominator&#xa0;1.</translation>
    </message>
    <message>
        <source>Berechne! Du darfst das Ergebnis kürzen. Ist es eine ganze Zahl, schreibe sie mit dem Nenner&#xa0;1.</source>
        <translation>Work out the answer. You may simplify it. If it is a whole number, write it with the denominator&#xa0;1.</translation>
    </message>
    <message>
        <source>Lösungen zu Arbeitsblatt Nr. %1 · %2</source>
        <translation>Answers to worksheet no. %1 · %2</translation>
    </message>
    <message>
        <source>Bilde den Kehrbruch! Du darfst ihn kürzen. Ist er eine ganze Zahl, schreibe sie mit dem Nenner&#xa0;1 (zum Beispiel 5/1).</source>
        <translation>Write the reciprocal. You may simplify it. If it is a whole number, write it with the denominator&#xa0;1 (for example 5/1).</translation>
    </message>
    <message>
        <source>Gegeben sind jeweils zwei Brüche. Rechne mit ihnen, wie es der Satz sagt! Du darfst das Ergebnis kürzen. Ist es eine ganze Zahl, schreibe sie mit dem Nenner&#xa0;1.</source>
        <translation>Each question gives two fractions. Work with them as the sentence says. You may simplify the answer. If it is a whole number, write it with the denominator&#xa0;1.</translation>
    </message>
</context>
<context>
    <name>Auswertung</name>
    <message>
        <source>Hier sind Deine Ergebnisse, %1!</source>
        <translation>Here are your results, %1!</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Siehe quorimo --help.</source>
        <translation>See quorimo --help.</translation>
    </message>
    <message>
        <source>--zoom braucht eine ganze Zahl von %1 bis %2 (Prozent).</source>
        <translation>--zoom needs a whole number from %1 to %2 (percent).</translation>
    </message>
    <message>
        <source>--zoom braucht eine ganze Zahl von %1 bis %2 (Prozent), nicht „%3“.</source>
        <translation>--zoom needs a whole number from %1 to %2 (percent), not “%3”.</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“.</source>
        <translation>unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“.</source>
        <translation>unknown option “%1”.</translation>
    </message>
    <message>
        <source>--worksheet braucht eine dieser Übungen: %1; nicht „%2“.</source>
        <translation>--worksheet needs one of these exercises: %1; not “%2”.</translation>
    </message>
    <message>
        <source>--tasks braucht eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>--tasks needs a whole number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>--sheet braucht eine Nummer von %1 bis %2, nicht „%3“.</source>
        <translation>--sheet needs a number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>--output braucht den Namen einer Datei.</source>
        <translation>--output needs a file name.</translation>
    </message>
    <message>
        <source>--%1 gilt nur mit --worksheet.</source>
        <translation>--%1 only goes with --worksheet.</translation>
    </message>
    <message>
        <source>--worksheet braucht --output DATEI.pdf.</source>
        <translation>--worksheet needs --output FILE.pdf.</translation>
    </message>
    <message>
        <source>Quorimo: %1 konnte nicht geschrieben werden: Den Ordner gibt es nicht, er darf nicht beschrieben werden, oder der Datenträger ist voll.
</source>
        <translation>Quorimo: %1 could not be written: the folder does not exist, it may not be written to, or the disk is full.
</translation>
    </message>
    <message>
        <source>Arbeitsblatt Nr. %1 geschrieben: %2
</source>
        <translation>Worksheet no. %1 written: %2
</translation>
    </message>
    <message>
        <source>Aufruf: quorimo [OPTIONEN]
Bruchrechentrainer für Schülerinnen und Schüler.

  --zoom PROZENT   alle Fenster vergrößert zeigen, auf 100 bis 300 Prozent
                   (für einen Beamer etwa 150)
  --language CODE  in dieser Sprache: %2 (sonst die des Desktops)
  -display :N      auf dem X-Bildschirm :N starten (eine Option von Qt)
  -h, --help       diese Hilfe zeigen
  -v, --version    die Version zeigen

Ein Arbeitsblatt als PDF schreiben, ohne Fenster:
  --worksheet ÜBUNG  die Übung: %1
  --tasks N          so viele Aufgaben, 1 bis 30 (sonst 12)
  --sheet NUMMER     die Nummer des Blatts, 1 bis 999999: dieselbe Nummer
                     gibt dasselbe Blatt (sonst eine zufällige)
  --no-key           ohne die Seite mit den Lösungen
  --output DATEI     die PDF-Datei
</source>
        <translation>Usage: quorimo [OPTIONS]
Fraction arithmetic trainer for pupils.

  --zoom PERCENT   show all windows enlarged, from 100 to 300 percent
                   (about 150 for a projector)
  --language CODE  in this language: %2 (else the desktop&apos;s)
  -display :N      start on X display :N (a Qt option)
  -h, --help       show this help
  -v, --version    show the version

Write a worksheet as PDF, without a window:
  --worksheet EXERCISE  the exercise: %1
  --tasks N             this many questions, 1 to 30 (else 12)
  --sheet NUMBER        the sheet number, 1 to 999999: the same number
                        gives the same sheet (else a random one)
  --no-key              without the page of answers
  --output FILE         the PDF file
</translation>
    </message>
    <message>
        <source>--language braucht eine dieser Sprachen: %1; nicht „%2“.</source>
        <translation>--language needs one of these languages: %1; not “%2”.</translation>
    </message>
</context>
<context>
    <name>Bericht</name>
    <message>
        <source>Erstellt am %1, %2 Uhr</source>
        <extracomment>%1 the date (as the next entry writes it), %2 the time (14:05)</extracomment>
        <translation>Created on %1 at %2</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Prozent richtig</source>
        <translation>% right</translation>
    </message>
    <message>
        <source>Ergebnisse drucken…	Strg+P</source>
        <translation>Print results…	Ctrl+P</translation>
    </message>
    <message>
        <source>Als PDF speichern…	Strg+S</source>
        <translation>Save as PDF…	Ctrl+S</translation>
    </message>
    <message>
        <source>Ergebnisse als PDF speichern</source>
        <translation>Save results as PDF</translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Ergebnisse drucken</source>
        <translation>Print results</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>Die Ergebnisse konnten nicht gedruckt werden.

Bitte den Drucker prüfen oder die Ergebnisse mit „Als PDF speichern…“ (Strg+S) sichern.</source>
        <translation>The results could not be printed.

Please check the printer, or keep the results with “Save as PDF…” (Ctrl+S).</translation>
    </message>
    <message>
        <source>Drucken ist auf diesem Rechner nicht verfügbar: Das Druckmodul von Quorimo fehlt.

„Als PDF speichern…“ (Strg+S) funktioniert trotzdem; die PDF-Datei lässt sich auf einem anderen Rechner drucken.</source>
        <translation>Printing is not available on this computer: Quorimo&apos;s print module is missing.

“Save as PDF…” (Ctrl+S) works all the same; the PDF file can be printed on another computer.</translation>
    </message>
    <message>
        <source>Quorimo – Ergebnisse von %1</source>
        <extracomment>The report&apos;s title. %1 is the pupil&apos;s name.</extracomment>
        <translation>Quorimo – results for %1</translation>
    </message>
    <message>
        <source>%1.%2.%3</source>
        <extracomment>The report&apos;s date. %1 the day and %2 the month with two digits (07, 03), %3 the year (2026), %4 the month&apos;s name (as translated below), %5 the day without a leading zero (7). English: &quot;%5 %4 %3&quot; gives &quot;7 March 2026&quot;.</extracomment>
        <translation>%5 %4 %3</translation>
    </message>
    <message>
        <source>Januar</source>
        <extracomment>A month&apos;s name, for the report&apos;s date where the language writes it out.</extracomment>
        <translation>January</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>February</translation>
    </message>
    <message>
        <source>März</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A share of right answers, %1 the number (78). German sets a space before the sign; English writes &quot;%1%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Die Ergebnisse konnten nicht gespeichert werden:
%1

In diesen Ordner kann nicht geschrieben werden, oder es gibt ihn nicht. Bitte einen anderen Ordner wählen.</source>
        <extracomment>%1 the file that could not be written, a full path.</extracomment>
        <translation>The results could not be saved:
%1

This folder cannot be written to, or it does not exist. Please choose another folder.</translation>
    </message>
</context>
<context>
    <name>Bilder</name>
    <message>
        <source>darunter ein Streifen, noch nicht in Teile geteilt</source>
        <translation>below it a strip not yet cut into parts</translation>
    </message>
    <message>
        <source>ein Streifen, noch nicht in Teile geteilt</source>
        <translation>a strip not yet cut into parts</translation>
    </message>
    <message>
        <source>, gleich lang</source>
        <translation>, the same length</translation>
    </message>
    <message>
        <source>%1 reicht von 0 bis %2</source>
        <translation>%1 goes from 0 to %2</translation>
    </message>
    <message>
        <source>%1 passt einmal hinein</source>
        <translation>%1 fits in once</translation>
    </message>
    <message>
        <source>, dazu noch %1 davon</source>
        <translation>, plus %1 of it</translation>
    </message>
    <message>
        <source>Ein Zahlenstrahl von 0 bis %1</source>
        <translation>A number line from 0 to %1</translation>
    </message>
    <message>
        <source>Aufgabe: %1</source>
        <translation>Question: %1</translation>
    </message>
    <message>
        <source>Lösung: %1</source>
        <translation>Solution: %1</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>·</source>
        <translation>×</translation>
    </message>
    <message>
        <source>:</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Dieser Bruch lässt sich nicht kürzen.</source>
        <translation>This fraction cannot be simplified any further.</translation>
    </message>
    <message>
        <source>Aufgabe: der Kehrbruch von %1</source>
        <translation>Question: the reciprocal of %1</translation>
    </message>
    <message>
        <source>%1 = %2, der Kehrbruch ist %3</source>
        <translation>%1 = %2, the reciprocal is %3</translation>
    </message>
    <message>
        <source>der Kehrbruch von %1 ist %2</source>
        <translation>the reciprocal of %1 is %2</translation>
    </message>
    <message>
        <source>Der Kehrbruch vertauscht Zähler und Nenner: aus %1 wird %2.</source>
        <translation>The reciprocal swaps the numerator and the denominator: %1 becomes %2.</translation>
    </message>
    <message>
        <source>Zur Probe: %1 %2 %3 = 1</source>
        <translation>Check: %1 %2 %3 = 1</translation>
    </message>
    <message>
        <source>Wie oft passt %1 in %2?</source>
        <translation>How many times does %1 go into %2?</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Gegeben: %1</source>
        <translation>Given: %1</translation>
    </message>
    <message>
        <source>Gegeben: %1; Lösung: %2</source>
        <translation>Given: %1; solution: %2</translation>
    </message>
    <message>
        <source>Kürzen: je gleich viele Teile zu einem größeren zusammenfassen. Die Länge bleibt gleich.</source>
        <translation>Simplifying: join equal groups of parts into larger parts. The length stays the same.</translation>
    </message>
    <message>
        <source>1 Ganzes</source>
        <translation>1 whole</translation>
    </message>
    <message>
        <source>, 1 Teil ist weggenommen (durchgestrichen)</source>
        <translation>, 1 part is taken away (crossed out)</translation>
    </message>
    <message>
        <source>%1: ein Sprung zurück von %2 bis %3</source>
        <translation>%1: a jump back from %2 to %3</translation>
    </message>
    <message>
        <source>%1: ein Sprung von %2 bis %3</source>
        <translation>%1: a jump from %2 to %3</translation>
    </message>
    <message>
        <source>Lösung der letzten Aufgabe: %1</source>
        <translation>Solution to the last question: %1</translation>
    </message>
    <message>
        <source>%1 passt nicht ganz hinein</source>
        <translation>%1 does not go in even once</translation>
    </message>
    <message>
        <source>, nur %1 davon</source>
        <translation>, only %1 of it</translation>
    </message>
    <message>
        <source>Ganze</source>
        <translation>wholes</translation>
    </message>
    <message>
        <source>Halbe</source>
        <translation>halves</translation>
    </message>
    <message>
        <source>Drittel</source>
        <translation>thirds</translation>
    </message>
    <message>
        <source>Viertel</source>
        <translation>quarters</translation>
    </message>
    <message>
        <source>Fünftel</source>
        <translation>fifths</translation>
    </message>
    <message>
        <source>Sechstel</source>
        <translation>sixths</translation>
    </message>
    <message>
        <source>Siebtel</source>
        <translation>sevenths</translation>
    </message>
    <message>
        <source>Achtel</source>
        <translation>eighths</translation>
    </message>
    <message>
        <source>Neuntel</source>
        <translation>ninths</translation>
    </message>
    <message>
        <source>Zehntel</source>
        <translation>tenths</translation>
    </message>
    <message>
        <source>Elftel</source>
        <translation>elevenths</translation>
    </message>
    <message>
        <source>Zwölftel</source>
        <translation>twelfths</translation>
    </message>
    <message>
        <source>Dreizehntel</source>
        <translation>thirteenths</translation>
    </message>
    <message>
        <source>Vierzehntel</source>
        <translation>fourteenths</translation>
    </message>
    <message>
        <source>Fünfzehntel</source>
        <translation>fifteenths</translation>
    </message>
    <message>
        <source>Sechzehntel</source>
        <translation>sixteenths</translation>
    </message>
    <message>
        <source>Siebzehntel</source>
        <translation>seventeenths</translation>
    </message>
    <message>
        <source>Achtzehntel</source>
        <translation>eighteenths</translation>
    </message>
    <message>
        <source>Neunzehntel</source>
        <translation>nineteenths</translation>
    </message>
    <message>
        <source>Zwanzigstel</source>
        <translation>twentieths</translation>
    </message>
    <message>
        <source>Teile der Größe %1</source>
        <translation>parts of size %1</translation>
    </message>
    <message>
        <source>%1-mal</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Mit dem Nenner %1 · %2 = %3 ist es dasselbe: %4 = %5.</source>
        <translation>With the denominator %1 × %2 = %3 we get the same: %4 = %5.</translation>
    </message>
    <message>
        <source>%1 = %2, also %3 = %4.</source>
        <translation>%1 = %2, so %3 = %4.</translation>
    </message>
    <message>
        <source>%1 der Breite mal %2 der Höhe; das große Quadrat ist ein Ganzes.</source>
        <translation>%1 of the width times %2 of the height; the big square is one whole.</translation>
    </message>
    <message>
        <source>Die Sprünge enden bei %1.</source>
        <translation>The jumps end at %1.</translation>
    </message>
    <message>
        <source>Wir multiplizieren Zähler mit Zähler und Nenner mit Nenner: %1 %2 %3 = %4.</source>
        <translation>We multiply numerator by numerator and denominator by denominator: %1 %2 %3 = %4.</translation>
    </message>
    <message>
        <source>%1 = %2 und %3 = %4.</source>
        <translation>%1 = %2 and %3 = %4.</translation>
    </message>
    <message>
        <source>%1 = %2.</source>
        <translation>%1 = %2.</translation>
    </message>
    <message>
        <source>%1 passt %3-mal in %2.</source>
        <translation>%1 goes %3 times into %2.</translation>
    </message>
    <message>
        <source>Gleiche Nenner: Nimm die Teile unten von den Teilen oben weg.</source>
        <translation>Same denominators: take the parts below away from the parts above.</translation>
    </message>
    <message>
        <source>Gleiche Nenner: Lege die Teile zusammen.</source>
        <translation>Same denominators: put the parts together.</translation>
    </message>
    <message>
        <source>Die Nenner sind verschieden: Suche zuerst den Hauptnenner.</source>
        <translation>The denominators differ: first find the lowest common denominator.</translation>
    </message>
    <message>
        <source>Wir zählen %1: %2 − %3 = %4, also %5 = %6.</source>
        <translation>We count %1: %2 − %3 = %4, so %5 = %6.</translation>
    </message>
    <message>
        <source>Wir zählen %1: %2 + %3 = %4, also %5 = %6.</source>
        <translation>We count %1: %2 + %3 = %4, so %5 = %6.</translation>
    </message>
    <message>
        <source>1. Wir addieren die Nenner: %1.</source>
        <translation>1. We add the denominators: %1.</translation>
    </message>
    <message>
        <source>1. Wir multiplizieren die Nenner: %1.</source>
        <translation>1. We multiply the denominators: %1.</translation>
    </message>
    <message>
        <source>1. Wir addieren die Zähler: %1.</source>
        <translation>1. We add the numerators: %1.</translation>
    </message>
    <message>
        <source>1. Wir multiplizieren die Zähler: %1.</source>
        <translation>1. We multiply the numerators: %1.</translation>
    </message>
    <message>
        <source>1. Wir bilden die Kehrbrüche: %1 und %2.</source>
        <translation>1. We take the reciprocals: %1 and %2.</translation>
    </message>
    <message>
        <source>2. Wir addieren sie: %1.</source>
        <translation>2. We add them: %1.</translation>
    </message>
    <message>
        <source>2. Wir multiplizieren sie: %1.</source>
        <translation>2. We multiply them: %1.</translation>
    </message>
    <message>
        <source>2. Wir dividieren: %1.</source>
        <translation>2. We divide: %1.</translation>
    </message>
    <message>
        <source>1. Wir multiplizieren %1 mit %2: %3.</source>
        <translation>1. We multiply %1 by %2: %3.</translation>
    </message>
    <message>
        <source>1. Wir addieren %2 zu %1: %3.</source>
        <translation>1. We add %2 to %1: %3.</translation>
    </message>
    <message>
        <source>2. Wir multiplizieren mit %1: %2.</source>
        <translation>2. We multiply by %1: %2.</translation>
    </message>
    <message>
        <source>2. Wir addieren %1: %2.</source>
        <translation>2. We add %1: %2.</translation>
    </message>
    <message>
        <source>%1 ergibt %2</source>
        <translation>%1 give %2</translation>
    </message>
    <message>
        <source>darunter 1 Ganzes gefärbt</source>
        <translation>below it 1 whole shaded</translation>
    </message>
    <message>
        <source>1 Ganzes ist gefärbt</source>
        <translation>1 whole is shaded</translation>
    </message>
    <message>
        <source>%1: ein Sprung zurück von %2 aus</source>
        <translation>%1: a jump back from %2</translation>
    </message>
    <message>
        <source>%1: Sprünge von %2 aus</source>
        <translation>%1: jumps from %2</translation>
    </message>
    <message>
        <source>%1 ist von 0 aus abgetragen</source>
        <translation>%1 is marked off from 0</translation>
    </message>
    <message>
        <source>1 Spalte ist schraffiert</source>
        <translation>1 column is hatched</translation>
    </message>
    <message>
        <source>1 Zeile andersherum schraffiert</source>
        <translation>1 row hatched the other way</translation>
    </message>
    <message>
        <source>; 1 Feld ist doppelt schraffiert</source>
        <translation>; 1 cell is cross-hatched</translation>
    </message>
    <message>
        <source>Ein Zahlenstrahl</source>
        <translation>A number line</translation>
    </message>
    <message>
        <source>%1 breit und %2 hoch (die Seite eines dick umrandeten Quadrats ist 1).</source>
        <translation>%1 wide and %2 high (each side of a thick square is 1).</translation>
    </message>
    <message>
        <source>1 Feld</source>
        <translation>1 cell</translation>
    </message>
    <message>
        <source>1 Feld ist ein Ganzes</source>
        <translation>1 cell is one whole</translation>
    </message>
    <message>
        <source>Doppelt schraffiert (kariert): %1; %2: %3.</source>
        <translation>Cross-hatched: %1; %2: %3.</translation>
    </message>
    <message>
        <source>%1, also 1-mal %3: ein Sprung von %3.</source>
        <translation>%1, so %3 once: one jump of %3.</translation>
    </message>
    <message>
        <source>%1: Wie weit kommst du mit einem Sprung von %3?</source>
        <translation>%1: how far does one jump of %3 take you?</translation>
    </message>
    <message>
        <source>Eine Gruppe hat 1 Plättchen</source>
        <translation>One group has 1 counter</translation>
    </message>
    <message>
        <source>Der Sprung endet bei %1.</source>
        <translation>The jump ends at %1.</translation>
    </message>
    <message>
        <source>Gefärbt: %1</source>
        <translation>Shaded: %1</translation>
    </message>
    <message>
        <source>Wie viele Plättchen sind in der markierten Gruppe?</source>
        <translation>How many counters are in the marked group?</translation>
    </message>
    <message>
        <source>Wie viele Plättchen sind in den markierten Gruppen zusammen?</source>
        <translation>How many counters are in the marked groups altogether?</translation>
    </message>
    <message>
        <source>%1 ist ein Ganzes oder mehr.</source>
        <translation>Careful: %1 is one whole or more.</translation>
    </message>
    <message>
        <source>Wir multiplizieren Zähler und Nenner mit %1, das heißt: wir erweitern mit %1.</source>
        <translation>We multiply the numerator and the denominator by %1 – in other words, × %1 top and bottom.</translation>
    </message>
    <message>
        <source>Wir teilen Zähler und Nenner durch %1, das heißt: wir kürzen mit %1.</source>
        <translation>We divide the numerator and the denominator by %1 – in other words, ÷ %1 top and bottom.</translation>
    </message>
    <message>
        <source>Schreibe die gemischte Zahl zuerst als einen Bruch.</source>
        <translation>First write the mixed number as an improper fraction.</translation>
    </message>
    <message numerus="yes">
        <source>Hauptnenner %n: Wir teilen jedes Ganze in %n gleich große Teile.</source>
        <translation>
            <numerusform>Lowest common denominator %n: we cut each whole into %n equal part.</numerusform>
            <numerusform>Lowest common denominator %n: we cut each whole into %n equal parts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ganze zu je %n Teilen, gefärbt: %1</source>
        <translation>
            <numerusform>wholes of %n part each, shaded: %1</numerusform>
            <numerusform>wholes of %n parts each, shaded: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>darunter %n Ganze gefärbt</source>
        <translation>
            <numerusform>below it %n whole shaded</numerusform>
            <numerusform>below it %n wholes shaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Ganze sind gefärbt</source>
        <translation>
            <numerusform>%n whole is shaded</numerusform>
            <numerusform>%n wholes are shaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>darunter %1 von %n Teilen</source>
        <extracomment>%n all the parts; %1 the shaded ones among them.</extracomment>
        <translation>
            <numerusform>below it %1 of %n part</numerusform>
            <numerusform>below it %1 of %n parts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>1 von %n Teilen ist gefärbt</source>
        <translation>
            <numerusform>1 of %n part is shaded</numerusform>
            <numerusform>1 of %n parts is shaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n von %1 Teilen sind gefärbt</source>
        <extracomment>%n the shaded parts; %1 all the parts.</extracomment>
        <translation>
            <numerusform>%n of %1 parts is shaded</numerusform>
            <numerusform>%n of %1 parts are shaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>darunter Ganze zu je %n Teilen</source>
        <translation>
            <numerusform>below it wholes of %n part each</numerusform>
            <numerusform>below it wholes of %n parts each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ganze zu je %n Teilen</source>
        <translation>
            <numerusform>wholes of %n part each</numerusform>
            <numerusform>wholes of %n parts each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>darunter %1 Ganze zu je %n Teilen</source>
        <extracomment>%n the parts of each whole; %1 the wholes.</extracomment>
        <translation>
            <numerusform>below it %1 wholes of %n part each</numerusform>
            <numerusform>below it %1 wholes of %n parts each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Ganze zu je %n Teilen</source>
        <extracomment>%n the parts of each whole; %1 the wholes.</extracomment>
        <translation>
            <numerusform>%1 wholes of %n part each</numerusform>
            <numerusform>%1 wholes of %n parts each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gefärbt</source>
        <translation>
            <numerusform>%n shaded</numerusform>
            <numerusform>%n shaded</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Teil ist gefärbt</source>
        <translation>1 part is shaded</translation>
    </message>
    <message numerus="yes">
        <source>%n Teile sind gefärbt</source>
        <translation>
            <numerusform>%n part is shaded</numerusform>
            <numerusform>%n parts are shaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n Sprünge, von %2 bis %3</source>
        <translation>
            <numerusform>%1: %n jump, from %2 to %3</numerusform>
            <numerusform>%1: %n jumps, from %2 to %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Plättchen in %1 Gruppen zu je %2</source>
        <extracomment>%n all the counters; %1 the groups, %2 the counters in each.</extracomment>
        <translation>
            <numerusform>%n counter in %1 groups of %2</numerusform>
            <numerusform>%n counters in %1 groups of %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Plättchen in %1 gleichen Gruppen</source>
        <extracomment>%n all the counters; %1 the groups.</extracomment>
        <translation>
            <numerusform>%n counter in %1 equal groups</numerusform>
            <numerusform>%n counters in %1 equal groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Gruppen sind markiert</source>
        <translation>
            <numerusform>%n group is marked</numerusform>
            <numerusform>%n groups are marked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passt %n-mal hinein</source>
        <translation>
            <numerusform>%1 fits in %n time</numerusform>
            <numerusform>%1 fits in %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Spalten sind schraffiert</source>
        <translation>
            <numerusform>%n column is hatched</numerusform>
            <numerusform>%n columns are hatched</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zeilen andersherum schraffiert</source>
        <translation>
            <numerusform>%n row hatched the other way</numerusform>
            <numerusform>%n rows hatched the other way</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ein Rechteck aus %1 mal %n Feldern; %2, %3</source>
        <extracomment>%1 the columns, %n the rows of cells; %2 and %3 what is hatched.</extracomment>
        <translation>
            <numerusform>A rectangle of %1 by %n cells; %2, %3</numerusform>
            <numerusform>A rectangle of %1 by %n cells; %2, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n Felder sind doppelt schraffiert</source>
        <translation>
            <numerusform>; %n cell is cross-hatched</numerusform>
            <numerusform>; %n cells are cross-hatched</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ein Zahlenstrahl, jedes Ganze in %n Teile geteilt</source>
        <translation>
            <numerusform>A number line, each whole cut into %n part</numerusform>
            <numerusform>A number line, each whole cut into %n parts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ein Zahlenstrahl von 0 bis %1, jedes Ganze in %n Teile geteilt</source>
        <translation>
            <numerusform>A number line from 0 to %1, each whole cut into %n part</numerusform>
            <numerusform>A number line from 0 to %1, each whole cut into %n parts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eine Gruppe hat %n Plättchen</source>
        <translation>
            <numerusform>One group has %n counter</numerusform>
            <numerusform>One group has %n counters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n Gruppen haben %2.</source>
        <extracomment>%1 the sentence before (&quot;One group has 5 counters&quot;); %n the marked groups, %2 the counters in them.</extracomment>
        <translation>
            <numerusform>%1, %n group has %2.</numerusform>
            <numerusform>%1, %n groups have %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unten ist jedes Ganze in %n gleich große Teile geteilt.</source>
        <translation>
            <numerusform>Below, each whole is cut into %n equal part.</numerusform>
            <numerusform>Below, each whole is cut into %n equal parts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unten sollen %n gleich große Teile zusammen so lang sein wie der gefärbte Streifen oben.</source>
        <translation>
            <numerusform>Below, %n equal part should be as long as the shaded strip above.</numerusform>
            <numerusform>Below, %n equal parts together should be as long as the shaded strip above.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wir teilen jeden Teil in %n gleich große Teile: gleich lang, gleich viel.</source>
        <translation>
            <numerusform>We cut each part into %n equal part: the same length, the same amount.</numerusform>
            <numerusform>We cut each part into %n equal parts: the same length, the same amount.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Striche teilen jedes Ganze in %n Teile.</source>
        <translation>
            <numerusform>The marks cut each whole into %n part.</numerusform>
            <numerusform>The marks cut each whole into %n parts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wir teilen jeden Teil in %n gleich große Teile: %1 je Ganzes, zu fein zum Zeichnen.</source>
        <extracomment>%n the parts each part is cut into; %1 how many parts a whole then has.</extracomment>
        <translation>
            <numerusform>We cut each part into %n equal part: %1 to a whole, too fine to draw.</numerusform>
            <numerusform>We cut each part into %n equal parts: %1 to a whole, too fine to draw.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-mal</source>
        <translation>
            <numerusform>%n×</numerusform>
            <numerusform>%n×</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passt nicht ganz hinein, nur %2 davon (%3 von %n Teilen).</source>
        <extracomment>%n the parts of the divisor (%1), %3 how many of them the dividend has.</extracomment>
        <translation>
            <numerusform>%1 does not go in even once: only %2 of it fits (%3 of its %n part).</numerusform>
            <numerusform>%1 does not go in even once: only %2 of it fits (%3 of its %n parts).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der Rest ist %1 von %2 (%3 von %n Teilen).</source>
        <extracomment>%n the parts of the divisor (%2), %3 how many of them are left.</extracomment>
        <translation>
            <numerusform>The remainder is %1 of %2 (%3 of %n part).</numerusform>
            <numerusform>The remainder is %1 of %2 (%3 of %n parts).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passt %n-mal in %2.</source>
        <translation>
            <numerusform>%1 goes %n time into %2.</numerusform>
            <numerusform>%1 goes %n times into %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Jedes Ganze hat %n Teile.</source>
        <translation>
            <numerusform>Each whole is cut into %n equal part.</numerusform>
            <numerusform>Each whole is cut into %n equal parts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 + %2 = %n Ganze, also %3.</source>
        <translation>
            <numerusform>%1 + %2 = %n whole, so %3.</numerusform>
            <numerusform>%1 + %2 = %n wholes, so %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je %n Teile oben (dicke Linien) sind ein Teil unten: gleich lang, gleich viel.</source>
        <translation>
            <numerusform>Every %n part above (thick lines) makes one part below: the same length, the same amount.</numerusform>
            <numerusform>Every %n parts above (thick lines) make one part below: the same length, the same amount.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je %n kleine Teile sind ein großer Teil; die langen Striche zeigen die großen Teile.</source>
        <translation>
            <numerusform>Each %n small part makes one big part; the long marks show the big parts.</numerusform>
            <numerusform>Each group of %n small parts makes one big part; the long marks show the big parts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je %n kleine Teile sind ein großer Teil; die Striche zeigen die großen Teile.</source>
        <translation>
            <numerusform>Each %n small part makes one big part; the marks show the big parts.</numerusform>
            <numerusform>Each group of %n small parts makes one big part; the marks show the big parts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je %n kleine Teile sind ein großer Teil.</source>
        <translation>
            <numerusform>Each %n small part makes one big part.</numerusform>
            <numerusform>Each group of %n small parts makes one big part.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Felder</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Felder sind ein Ganzes</source>
        <translation>
            <numerusform>%n cell is one whole</numerusform>
            <numerusform>%n cells are one whole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, also %n-mal %2: %n Sprünge von je %2 hintereinander.</source>
        <translation>
            <numerusform>%1, so %n time %2: %n jump of %2.</numerusform>
            <numerusform>%1, so %n times %2: %n jumps of %2, one after another.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Wie weit kommst du mit %n Sprüngen von je %2?</source>
        <translation>
            <numerusform>%1: how far does %n jump of %2 take you?</numerusform>
            <numerusform>%1: how far do %n jumps of %2 each take you?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>2. Wir nehmen %n-mal %1: %2.</source>
        <translation>
            <numerusform>2. We take %1, %n time: %2.</numerusform>
            <numerusform>2. We take %1, %n times: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ganze</source>
        <comment>after a number</comment>
        <extracomment>A part&apos;s name after a number (%1 %2 in the sentences): the form for that number.</extracomment>
        <translation>
            <numerusform>whole</numerusform>
            <numerusform>wholes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Halbe</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>half</numerusform>
            <numerusform>halves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drittel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>third</numerusform>
            <numerusform>thirds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Viertel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>quarter</numerusform>
            <numerusform>quarters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fünftel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>fifth</numerusform>
            <numerusform>fifths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sechstel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>sixth</numerusform>
            <numerusform>sixths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Siebtel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>seventh</numerusform>
            <numerusform>sevenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>eighth</numerusform>
            <numerusform>eighths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neuntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>ninth</numerusform>
            <numerusform>ninths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>tenth</numerusform>
            <numerusform>tenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Elftel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>eleventh</numerusform>
            <numerusform>elevenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zwölftel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>twelfth</numerusform>
            <numerusform>twelfths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dreizehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>thirteenth</numerusform>
            <numerusform>thirteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vierzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>fourteenth</numerusform>
            <numerusform>fourteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fünfzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>fifteenth</numerusform>
            <numerusform>fifteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sechzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>sixteenth</numerusform>
            <numerusform>sixteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Siebzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>seventeenth</numerusform>
            <numerusform>seventeenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>eighteenth</numerusform>
            <numerusform>eighteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neunzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>nineteenth</numerusform>
            <numerusform>nineteenths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zwanzigstel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>twentieth</numerusform>
            <numerusform>twentieths</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Teile der Größe %1</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>part of size %1</numerusform>
            <numerusform>parts of size %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Gruppe ist markiert</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>%1 group is marked</translation>
    </message>
    <message>
        <source>1 Ganzes ist %1 %2: %3.</source>
        <translation>1 whole is %1 %2: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n Ganze sind %1 %2: %3.</source>
        <translation>
            <numerusform>%n whole is %1 %2: %3.</numerusform>
            <numerusform>%n wholes are %1 %2: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Ganzes ist %1 %2, dazu %3: zusammen %4.</source>
        <translation>1 whole is %1 %2, plus %3: together %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n Ganze sind %1 %2, dazu %3: zusammen %4.</source>
        <translation>
            <numerusform>%n whole is %1 %2, plus %3: together %4.</numerusform>
            <numerusform>%n wholes are %1 %2, plus %3: together %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Je %1 %2 sind ein Ganzes.</source>
        <translation>%1 %2 make one whole.</translation>
    </message>
    <message numerus="yes">
        <source>, %n Teile sind weggenommen (durchgestrichen)</source>
        <translation>
            <numerusform>, %n part is taken away (crossed out)</numerusform>
            <numerusform>, %n parts are taken away (crossed out)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Bildtexte</name>
    <message>
        <source>r</source>
        <extracomment>The initial of the evaluation&apos;s column of right answers (German r: richtig; English r: right) (the picture 139.svg)</extracomment>
        <translation>r</translation>
    </message>
    <message>
        <source>f</source>
        <extracomment>The initial of the evaluation&apos;s column of wrong answers (German f: falsch; English w: wrong) (the picture 139.svg)</extracomment>
        <translation>w</translation>
    </message>
    <message>
        <source>g</source>
        <extracomment>The initial of the evaluation&apos;s column of all answers (German g: gesamt; English t: total) (the picture 139.svg)</extracomment>
        <translation>t</translation>
    </message>
    <message>
        <source>Der Bruchstrich bedeutet „geteilt durch“:</source>
        <extracomment>A paragraph of the picture 143.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>The fraction bar means ‘divided by’:</translation>
    </message>
    <message>
        <source>Die Zahl über dem Bruchstrich heißt Zähler, die Zahl unter dem Bruchstrich heißt Nenner.</source>
        <extracomment>A paragraph of the picture 143.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>The number above the fraction bar is the numerator, the number below it is the denominator.</translation>
    </message>
    <message>
        <source>Ist der Zähler null und der Nenner nicht, dann ist der ganze Bruch null:</source>
        <extracomment>A paragraph of the picture 143.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>If the numerator is zero and the denominator is not, then the whole fraction is zero:</translation>
    </message>
    <message>
        <source>Der Nenner darf niemals null sein, denn durch null kann man nicht teilen!</source>
        <extracomment>A paragraph of the picture 143.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>The denominator must never be zero, because you cannot divide by zero!</translation>
    </message>
    <message>
        <source>Grundlagen des Bruchrechnens:</source>
        <extracomment>A title or label of the picture 143.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Fraction basics</translation>
    </message>
    <message>
        <source>=</source>
        <extracomment>A sign or number in the formulas of the pictures 143.svg, 144.svg, 145.svg, 146.svg, 147.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>=</translation>
    </message>
    <message>
        <source>:</source>
        <extracomment>A sign or number in the formulas of the pictures 143.svg, 144.svg, 146.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>÷</translation>
    </message>
    <message>
        <source>Zähler</source>
        <extracomment>A title or label of the picture 143.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>numerator</translation>
    </message>
    <message>
        <source>Nenner</source>
        <extracomment>A title or label of the picture 143.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>denominator</translation>
    </message>
    <message>
        <source>Kürzen: Gleiche Faktoren im Zähler und im Nenner darf man wegstreichen. Der Wert des Bruchs ändert sich dabei nicht:</source>
        <extracomment>A paragraph of the picture 144.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Simplifying: a factor that is in both the numerator and the denominator can be cancelled. The value of the fraction stays the same:</translation>
    </message>
    <message>
        <source>Probe mit dem Taschenrechner:</source>
        <extracomment>A paragraph of the picture 144.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Check with a calculator:</translation>
    </message>
    <message>
        <source>Man darf auch mehrere Faktoren auf einmal streichen:</source>
        <extracomment>A paragraph of the picture 144.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>You can also cancel several factors at once:</translation>
    </message>
    <message>
        <source>Erweitern ist das Gegenteil von Kürzen: Zähler und Nenner werden mit derselben Zahl multipliziert. Der Wert bleibt gleich:</source>
        <extracomment>A paragraph of the picture 144.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>The reverse of simplifying: multiply the numerator and the denominator by the same number. This gives an equivalent fraction with the same value:</translation>
    </message>
    <message>
        <source>Kürzen / Erweitern von Brüchen:</source>
        <extracomment>A title or label of the picture 144.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Simplifying and equivalent fractions</translation>
    </message>
    <message>
        <source>·</source>
        <extracomment>A sign or number in the formulas of the pictures 144.svg, 145.svg, 146.svg, 147.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>0,333…</source>
        <extracomment>A sign or number in the formulas of the picture 144.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>0.333…</translation>
    </message>
    <message>
        <source>Man multipliziert Zähler mal Zähler und Nenner mal Nenner:</source>
        <extracomment>A paragraph of the picture 145.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Multiply the numerators, then the denominators:</translation>
    </message>
    <message>
        <source>Multiplikation von Brüchen</source>
        <extracomment>A title or label of the picture 145.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Multiplying fractions</translation>
    </message>
    <message>
        <source>Man teilt durch einen Bruch, indem man mit seinem Kehrwert malnimmt (Zähler und Nenner vertauscht):</source>
        <extracomment>A paragraph of the picture 146.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>To divide by a fraction, multiply by its reciprocal (numerator and denominator swapped):</translation>
    </message>
    <message>
        <source>Division von Brüchen</source>
        <extracomment>A title or label of the picture 146.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Dividing fractions</translation>
    </message>
    <message>
        <source>Zuerst bringt man beide Brüche auf denselben Nenner. Dazu multipliziert man Zähler und Nenner jedes Bruchs mit dem Nenner des anderen Bruchs:</source>
        <extracomment>A paragraph of the picture 147.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>First give both fractions the same denominator. To do this, multiply the numerator and the denominator of each fraction by the denominator of the other fraction:</translation>
    </message>
    <message>
        <source>Dann addiert man die Zähler. Der gemeinsame Nenner bleibt stehen:</source>
        <extracomment>A paragraph of the picture 147.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Then add the numerators. The common denominator stays the same. Any common denominator works, but the lowest common denominator (here 12) keeps the numbers as small as possible. With 24 we get:</translation>
    </message>
    <message>
        <source>Die Subtraktion funktioniert genauso:</source>
        <extracomment>A paragraph of the picture 147.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Subtraction works in exactly the same way:</translation>
    </message>
    <message>
        <source>Addition / Subtraktion von Brüchen</source>
        <extracomment>A title or label of the picture 147.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Adding and subtracting fractions</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>A sign or number in the formulas of the picture 147.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>−</source>
        <extracomment>A sign or number in the formulas of the picture 147.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>−</translation>
    </message>
</context>
<context>
    <name>Hauptmenue</name>
    <message>
        <source>Willkommen bei Quorimo!</source>
        <translation>Welcome to Quorimo!</translation>
    </message>
    <message>
        <source>&amp;Info über Quorimo...</source>
        <translation>&amp;About Quorimo…</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken…	Strg+P</source>
        <translation>Print a worksheet…	Ctrl+P</translation>
    </message>
</context>
<context>
    <name>Hinweise</name>
    <message>
        <source>- Zwischen den Eingabefeldern für den Zähler und Nenner wechselt man am besten mit der TABULATOR-Taste</source>
        <translation>- The best way to move between the numerator and denominator boxes is the TAB key</translation>
    </message>
    <message>
        <source>- Nach Eingabe der Ziffern kann einfach auf RETURN gedrückt werden, anstatt des Mausklicks auf Berechnen</source>
        <translation>- After typing the digits, you can simply press Enter instead of clicking Check</translation>
    </message>
    <message>
        <source>- Werte können gekürzt oder ungekürzt eingegeben werden (Ausnahme: Trainingsoption Kürzen)</source>
        <translation>- You don&apos;t have to simplify your answers, except in “Simplifying fractions”</translation>
    </message>
    <message>
        <source>Bedienungshinweise zu Quorimo:</source>
        <translation>How to use Quorimo:</translation>
    </message>
    <message>
        <source>- Ergibt sich als Ergebnis eine ganze Zahl, so ist die Eingabe der 1 im Nenner nicht notwendig (außer beim Kehrbruch)</source>
        <translation>- If the answer is a whole number, you don&apos;t need to type 1 as the denominator, except in “Find the reciprocal”</translation>
    </message>
    <message>
        <source>- In einer Übung zeigt F1 die Rechenregel zur Aufgabe, F2 das Bild zur Aufgabe; im Hauptmenü druckt Strg+P ein Arbeitsblatt</source>
        <translation>- In an exercise, F1 shows the rule for the question and F2 its picture; in the main menu, Ctrl+P prints a worksheet</translation>
    </message>
</context>
<context>
    <name>Regeln</name>
    <message>
        <source>Grundlagen des Bruchrechnens</source>
        <translation>Fraction basics</translation>
    </message>
    <message>
        <source>Kürzen / Erweitern von Brüchen</source>
        <translation>Simplifying and equivalent fractions</translation>
    </message>
    <message>
        <source>Addition / Subtraktion von Brüchen</source>
        <translation>Adding and subtracting fractions</translation>
    </message>
    <message>
        <source>Multiplikation von Brüchen</source>
        <translation>Multiplying fractions</translation>
    </message>
    <message>
        <source>Division von Brüchen</source>
        <translation>Dividing fractions</translation>
    </message>
</context>
<context>
    <name>Sprache</name>
    <message>
        <source>Deutsch</source>
        <extracomment>The name of this translation&apos;s language in itself and its own script, as a pupil looks for it in a list of languages: &quot;English&quot;, &quot;Українська&quot;.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Quorimo: kein Bildschirm gefunden. Das Programm braucht eine grafische Oberfläche (X11 oder Wayland).</source>
        <translation>Quorimo: no display found. The program needs a graphical desktop (X11 or Wayland).</translation>
    </message>
    <message>
        <source>Quorimo: Qt ließ sich nicht starten.</source>
        <translation>Quorimo: Qt could not start.</translation>
    </message>
    <message>
        <source>Quorimo: Das Qt-Plattform-Modul „%1“ ließ sich nicht laden (fehlt eine Bibliothek? QT_DEBUG_PLUGINS=1 nennt den Grund).</source>
        <translation>Quorimo: the Qt platform plugin “%1” could not be loaded (is a library missing? QT_DEBUG_PLUGINS=1 tells why).</translation>
    </message>
    <message>
        <source>Quorimo: Das Qt-Plattform-Modul „%1“ wurde nicht gefunden.</source>
        <translation>Quorimo: the Qt platform plugin “%1” was not found.</translation>
    </message>
    <message>
        <source>Gib bitte im unteren Feld Deinen Namen ein:</source>
        <translation>Please type your name in the box below:</translation>
    </message>
    <message>
        <source>Bitte erst Deinen Namen eingeben!</source>
        <translation>Please type your name first!</translation>
    </message>
</context>
<context>
    <name>Textaufgaben</name>
    <message>
        <source>Bilde jeweils den Kehrbruch und addiere dann die beiden (neuen) Brüche miteinander.</source>
        <translation>Find the reciprocal of each fraction, then add the two reciprocals together.</translation>
    </message>
    <message>
        <source>Bilde jeweils den Kehrbruch und multipliziere dann die beiden (neuen) Brüche miteinander.</source>
        <translation>Find the reciprocal of each fraction, then multiply the two reciprocals together.</translation>
    </message>
    <message>
        <source>Bilde jeweils den Kehrbruch und dividiere dann die beiden (neuen) Brüche.</source>
        <translation>Find the reciprocal of each fraction, then divide the first reciprocal by the second.</translation>
    </message>
    <message>
        <source>Multipliziere den ersten Bruch mit %1 und addiere dann das Ergebnis zum zweiten Bruch.</source>
        <translation>Multiply the first fraction by %1, then add the result to the second fraction.</translation>
    </message>
    <message>
        <source>Multipliziere den zweiten Bruch mit %1 und addiere dann das Ergebnis zum ersten Bruch.</source>
        <translation>Multiply the second fraction by %1, then add the result to the first fraction.</translation>
    </message>
    <message>
        <source>Addiere zum ersten Bruch %1 und addiere dann das Ergebnis zum zweiten Bruch.</source>
        <translation>Add %1 to the first fraction, then add the result to the second fraction.</translation>
    </message>
    <message>
        <source>Addiere zum zweiten Bruch %1 und addiere dann das Ergebnis zum ersten Bruch.</source>
        <translation>Add %1 to the second fraction, then add the result to the first fraction.</translation>
    </message>
    <message>
        <source>Multipliziere den ersten Bruch mit %1 und multipliziere dann das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Multiply the first fraction by %1, then multiply the result by the second fraction.</translation>
    </message>
    <message>
        <source>Multipliziere den zweiten Bruch mit %1 und multipliziere dann das Ergebnis mit dem ersten Bruch.</source>
        <translation>Multiply the second fraction by %1, then multiply the result by the first fraction.</translation>
    </message>
    <message>
        <source>Addiere zum ersten Bruch %1 und multipliziere dann das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Add %1 to the first fraction, then multiply the result by the second fraction.</translation>
    </message>
    <message>
        <source>Addiere zum zweiten Bruch %1 und multipliziere dann das Ergebnis mit dem ersten Bruch.</source>
        <translation>Add %1 to the second fraction, then multiply the result by the first fraction.</translation>
    </message>
    <message>
        <source>Addiere die beiden Nenner und multipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation>Add the two denominators, then multiply the result by the first fraction.</translation>
    </message>
    <message>
        <source>Addiere die beiden Nenner und multipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Add the two denominators, then multiply the result by the second fraction.</translation>
    </message>
    <message>
        <source>Addiere die beiden Zähler und multipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation>Add the two numerators, then multiply the result by the first fraction.</translation>
    </message>
    <message>
        <source>Addiere die beiden Zähler und multipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Add the two numerators, then multiply the result by the second fraction.</translation>
    </message>
    <message>
        <source>Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation>Multiply the two denominators, then multiply the result by the first fraction.</translation>
    </message>
    <message>
        <source>Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Multiply the two denominators, then multiply the result by the second fraction.</translation>
    </message>
    <message>
        <source>Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation>Multiply the two numerators, then multiply the result by the first fraction.</translation>
    </message>
    <message>
        <source>Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Multiply the two numerators, then multiply the result by the second fraction.</translation>
    </message>
    <message>
        <source>Gegeben sind die beiden folgenden Brüche:</source>
        <translation>Here are two fractions:</translation>
    </message>
    <message>
        <source>und</source>
        <translation>and</translation>
    </message>
</context>
<context>
    <name>Uebungen</name>
    <message>
        <source>%1, berechne folgende Bruchteile!</source>
        <translation>%1, work out these fractions of amounts!</translation>
    </message>
    <message>
        <source>von %1?</source>
        <translation>of %1?</translation>
    </message>
    <message>
        <source>von %1 sind %2.</source>
        <translation>of %1 is %2.</translation>
    </message>
    <message>
        <source>%1, erweitere die Brüche passend!</source>
        <translation>%1, fill in the missing number to make equivalent fractions!</translation>
    </message>
    <message>
        <source>Faktor: %1</source>
        <translation>× %1 top and bottom</translation>
    </message>
    <message>
        <source>%1, berechne das Ergebnis der Gleichungen! Ergebnisse nicht kürzen.</source>
        <translation>%1, work out the answers! You don&apos;t need to simplify them.</translation>
    </message>
    <message>
        <source>%1, berechne das Ergebnis der Gleichungen!</source>
        <translation>%1, work out the answers!</translation>
    </message>
    <message>
        <source>%1, bilde den Kehrbruch!</source>
        <translation>%1, find the reciprocal!</translation>
    </message>
    <message>
        <source>%1, kürze die Brüche so weit wie möglich!</source>
        <translation>%1, write each fraction in its simplest form!</translation>
    </message>
    <message>
        <source>Faktor(en):</source>
        <translation>Common factors:</translation>
    </message>
    <message>
        <source>%1, berechne das Ergebnis der Aufgaben!</source>
        <translation>%1, follow the steps and work out the answer!</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>times</translation>
    </message>
    <message>
        <source>geteilt durch</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>Aufgabe: %1</source>
        <translation>Question: %1</translation>
    </message>
    <message>
        <source>Richtig!</source>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Falsch. Richtig wäre: %1.</source>
        <translation>Wrong – the answer is %1.</translation>
    </message>
    <message>
        <source>Wie viel sind</source>
        <translation>What is</translation>
    </message>
    <message>
        <source>Falsch, richtig ist:</source>
        <translation>The answer is:</translation>
    </message>
    <message>
        <source>Rechenregel zu dieser Aufgabe	F1</source>
        <translation>Rule for this question	F1</translation>
    </message>
    <message>
        <source>Lächelndes Gesicht: richtig</source>
        <translation>Smiling face: right</translation>
    </message>
    <message>
        <source>Trauriges Gesicht: falsch</source>
        <translation>Sad face: wrong</translation>
    </message>
    <message>
        <source>Falsch:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Bild zur Aufgabe	F2</source>
        <translation>Picture for this question	F2</translation>
    </message>
    <message numerus="yes">
        <source>%n Prozent richtig</source>
        <translation>
            <numerusform>%n% right</numerusform>
            <numerusform>%n% right</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vorlagen</name>
    <message>
        <source>Auswertung</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Richtig</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Falsch</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Richtige Antworten</source>
        <translation>Right answers</translation>
    </message>
    <message>
        <source>Falsche Antworten</source>
        <translation>Wrong answers</translation>
    </message>
    <message>
        <source>Prozentuale Auswertung</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zurück zum Hauptmenü</source>
        <translation>Back to the main menu</translation>
    </message>
    <message>
        <source>Zähler der Aufgabe</source>
        <translation>Question numerator</translation>
    </message>
    <message>
        <source>Nenner der Aufgabe</source>
        <translation>Question denominator</translation>
    </message>
    <message>
        <source>Gleichheitszeichen</source>
        <translation>Equals sign</translation>
    </message>
    <message>
        <source>Lösung: Kürzungsfaktoren</source>
        <translation>Solution: common factors</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Lösung: gekürzter Zähler</source>
        <translation>Solution: numerator of the simplified fraction</translation>
    </message>
    <message>
        <source>Lösung: gekürzter Nenner</source>
        <translation>Solution: denominator of the simplified fraction</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Numerator</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Denominator</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Lösung: Zähler der Aufgabe</source>
        <translation>Solution: question numerator</translation>
    </message>
    <message>
        <source>Lösung: Nenner der Aufgabe</source>
        <translation>Solution: question denominator</translation>
    </message>
    <message>
        <source>Lösung: Gleichheitszeichen</source>
        <translation>Solution: equals sign</translation>
    </message>
    <message>
        <source>Bruchstrich</source>
        <translation>Fraction bar</translation>
    </message>
    <message>
        <source>Aufgabenstellung</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Lösung: ganze Zahl</source>
        <translation>Solution: whole number</translation>
    </message>
    <message>
        <source>Lösung: Erweiterungsfaktor</source>
        <translation>Solution: multiplier</translation>
    </message>
    <message>
        <source>Lösung: erweiterter Zähler</source>
        <translation>Solution: numerator of the equivalent fraction</translation>
    </message>
    <message>
        <source>Lösung: erweiterter Nenner</source>
        <translation>Solution: denominator of the equivalent fraction</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Lösung: Zähler des Kehrbruchs</source>
        <translation>Solution: numerator of the reciprocal</translation>
    </message>
    <message>
        <source>Lösung: Nenner des Kehrbruchs</source>
        <translation>Solution: denominator of the reciprocal</translation>
    </message>
    <message>
        <source>Lösung: unechter Zähler</source>
        <translation>Solution: numerator of the improper fraction</translation>
    </message>
    <message>
        <source>Lösung: Pfeil</source>
        <translation>Solution: arrow</translation>
    </message>
    <message>
        <source>Ganze Zahl der Aufgabe</source>
        <translation>Question whole number</translation>
    </message>
    <message>
        <source>Erster Zähler</source>
        <translation>First numerator</translation>
    </message>
    <message>
        <source>Erster Nenner</source>
        <translation>First denominator</translation>
    </message>
    <message>
        <source>Lösung: ungekürzter Zähler</source>
        <translation>Solution: numerator before simplifying</translation>
    </message>
    <message>
        <source>Lösung: ungekürzter Nenner</source>
        <translation>Solution: denominator before simplifying</translation>
    </message>
    <message>
        <source>Lösung: erster Zähler</source>
        <translation>Solution: first numerator</translation>
    </message>
    <message>
        <source>Lösung: erster Nenner</source>
        <translation>Solution: first denominator</translation>
    </message>
    <message>
        <source>Zweiter Zähler</source>
        <translation>Second numerator</translation>
    </message>
    <message>
        <source>Zweiter Nenner</source>
        <translation>Second denominator</translation>
    </message>
    <message>
        <source>Rechenzeichen</source>
        <translation>Operation sign</translation>
    </message>
    <message>
        <source>Lösung: zweiter Zähler</source>
        <translation>Solution: second numerator</translation>
    </message>
    <message>
        <source>Lösung: zweiter Nenner</source>
        <translation>Solution: second denominator</translation>
    </message>
    <message>
        <source>Lösung: Rechenzeichen</source>
        <translation>Solution: operation sign</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Einleitung</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>und</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Full stop</translation>
    </message>
    <message>
        <source>Anweisung</source>
        <translation>Instruction</translation>
    </message>
    <message>
        <source>Nächste Aufgabe</source>
        <translation>Next question</translation>
    </message>
    <message>
        <source>Kürzen von Brüchen</source>
        <translation>Simplifying fractions</translation>
    </message>
    <message>
        <source>Erweitern von Brüchen</source>
        <translation>Equivalent fractions</translation>
    </message>
    <message>
        <source>Kehrbruch bilden</source>
        <translation>Find the reciprocal</translation>
    </message>
    <message>
        <source>Grundrechenarten bei Brüchen mit gleichem Nenner</source>
        <translation>Four operations: same denominator</translation>
    </message>
    <message>
        <source>Bruchteilrechnung</source>
        <translation>Fractions of amounts</translation>
    </message>
    <message>
        <source>Textaufgaben zum Bruchrechnen</source>
        <translation>Word problems</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Kürzen richtig</source>
        <translation>Simplifying fractions, right</translation>
    </message>
    <message>
        <source>Kürzen falsch</source>
        <translation>Simplifying fractions, wrong</translation>
    </message>
    <message>
        <source>Kürzen gesamt</source>
        <translation>Simplifying fractions, total</translation>
    </message>
    <message>
        <source>Kürzen</source>
        <translation>Simplifying fractions</translation>
    </message>
    <message>
        <source>Erweitern richtig</source>
        <translation>Equivalent fractions, right</translation>
    </message>
    <message>
        <source>Erweitern falsch</source>
        <translation>Equivalent fractions, wrong</translation>
    </message>
    <message>
        <source>Erweitern gesamt</source>
        <translation>Equivalent fractions, total</translation>
    </message>
    <message>
        <source>Erweitern</source>
        <translation>Equivalent fractions</translation>
    </message>
    <message>
        <source>Kehrbruch richtig</source>
        <translation>Find the reciprocal, right</translation>
    </message>
    <message>
        <source>Kehrbruch falsch</source>
        <translation>Find the reciprocal, wrong</translation>
    </message>
    <message>
        <source>Kehrbruch gesamt</source>
        <translation>Find the reciprocal, total</translation>
    </message>
    <message>
        <source>Kehrbruch</source>
        <translation>Find the reciprocal</translation>
    </message>
    <message>
        <source>Gleiche Nenner richtig</source>
        <translation>Four operations: same denominator, right</translation>
    </message>
    <message>
        <source>Gleiche Nenner falsch</source>
        <translation>Four operations: same denominator, wrong</translation>
    </message>
    <message>
        <source>Gleiche Nenner gesamt</source>
        <translation>Four operations: same denominator, total</translation>
    </message>
    <message>
        <source>Grundrechenarten / gleiche Nenner</source>
        <translation>Four operations: same denominator</translation>
    </message>
    <message>
        <source>Grundrechenarten mit gleichem Nenner</source>
        <translation>Four operations: same denominator</translation>
    </message>
    <message>
        <source>Verschiedene Nenner richtig</source>
        <translation>Four operations: different denominators, right</translation>
    </message>
    <message>
        <source>Verschiedene Nenner falsch</source>
        <translation>Four operations: different denominators, wrong</translation>
    </message>
    <message>
        <source>Verschiedene Nenner gesamt</source>
        <translation>Four operations: different denominators, total</translation>
    </message>
    <message>
        <source>Grundrechenarten / verschiedene Nenner</source>
        <translation>Four operations: different denominators</translation>
    </message>
    <message>
        <source>Grundrechenarten mit verschiedenen Nennern</source>
        <translation>Four operations: different denominators</translation>
    </message>
    <message>
        <source>Bruchteilrechnung richtig</source>
        <translation>Fractions of amounts, right</translation>
    </message>
    <message>
        <source>Bruchteilrechnung falsch</source>
        <translation>Fractions of amounts, wrong</translation>
    </message>
    <message>
        <source>Bruchteilrechnung gesamt</source>
        <translation>Fractions of amounts, total</translation>
    </message>
    <message>
        <source>Textaufgaben richtig</source>
        <translation>Word problems, right</translation>
    </message>
    <message>
        <source>Textaufgaben falsch</source>
        <translation>Word problems, wrong</translation>
    </message>
    <message>
        <source>Textaufgaben gesamt</source>
        <translation>Word problems, total</translation>
    </message>
    <message>
        <source>Textaufgaben</source>
        <translation>Word problems</translation>
    </message>
    <message>
        <source>Gesamtauswertung richtig</source>
        <translation>Total right</translation>
    </message>
    <message>
        <source>Gesamtauswertung falsch</source>
        <translation>Total wrong</translation>
    </message>
    <message>
        <source>Gesamtauswertung gesamt</source>
        <translation>Total answered</translation>
    </message>
    <message>
        <source>GESAMTAUSWERTUNG</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Gesamtauswertung</source>
        <translation>Overall results</translation>
    </message>
    <message>
        <source>Auswertung rücksetzen</source>
        <translation>Reset results</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Grundlagen des Bruchrechnens</source>
        <translation>Fraction basics</translation>
    </message>
    <message>
        <source>Addition und Subtraktion von Brüchen</source>
        <translation>Adding and subtracting fractions</translation>
    </message>
    <message>
        <source>Multiplikation von Brüchen</source>
        <translation>Multiplying fractions</translation>
    </message>
    <message>
        <source>Division von Brüchen</source>
        <translation>Dividing fractions</translation>
    </message>
    <message>
        <source>Kürzen / Erweitern von Brüchen</source>
        <translation>Simplifying and equivalent fractions</translation>
    </message>
    <message>
        <source>Kürzen und Erweitern von Brüchen</source>
        <translation>Simplifying and equivalent fractions</translation>
    </message>
    <message>
        <source>Zurück zu den Rechenregeln</source>
        <translation>Back to the rules</translation>
    </message>
    <message>
        <source>Hinweis 1</source>
        <translation>Hint 1</translation>
    </message>
    <message>
        <source>Hinweis 2</source>
        <translation>Hint 2</translation>
    </message>
    <message>
        <source>Hinweis 3</source>
        <translation>Hint 3</translation>
    </message>
    <message>
        <source>Hinweis 4</source>
        <translation>Hint 4</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation>Program icon</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Feedback bitte an:</source>
        <translation>Feedback to:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Info über Quorimo</source>
        <translation>About Quorimo</translation>
    </message>
    <message>
        <source>Rechenregeln für das Bruchrechnen</source>
        <translation>Fraction rules</translation>
    </message>
    <message>
        <source>Rechenregeln</source>
        <translation>Fraction rules</translation>
    </message>
    <message>
        <source>Hinweise zur Bedienung</source>
        <translation>How to use Quorimo</translation>
    </message>
    <message>
        <source>Anwendung beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Gleicher Nenner</source>
        <translation>Four operations: same denominator</translation>
    </message>
    <message>
        <source>Grundrechenarten für einfache Brüche mit gleichem Nenner</source>
        <translation>Four operations: same denominator</translation>
    </message>
    <message>
        <source>mehr Nenner</source>
        <translation>Four operations: different denominators</translation>
    </message>
    <message>
        <source>Grundrechenarten mit unterschiedlichen Nennern</source>
        <translation>Four operations: different denominators</translation>
    </message>
    <message>
        <source>Grundrechenarten für komplexere Brüche mit unterschiedlichen Nennern</source>
        <translation>Four operations: different denominators</translation>
    </message>
    <message>
        <source>Brüche kürzen</source>
        <translation>Simplifying fractions</translation>
    </message>
    <message>
        <source>Begrüßung</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Bitte auf einen Button klicken, um eine Übung zu starten, bzw. um sich die Rechenregeln anzusehen.</source>
        <translation>Please click a button to start an exercise or to look at the rules.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Auswertung anzeigen und ggf. rücksetzen</source>
        <translation>Show results and reset if needed</translation>
    </message>
    <message>
        <source>Auswertung anzeigen und gegebenenfalls rücksetzen</source>
        <translation>Show the results and reset them if needed</translation>
    </message>
    <message>
        <source>Brüche erweitern</source>
        <translation>Equivalent fractions</translation>
    </message>
    <message>
        <source>Bruchteil- rechnung</source>
        <translation>Fractions of amounts</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>How to use Quorimo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Programmstart!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>Aufforderung</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Grundrechenarten bei Brüchen mit unterschiedlichen Nennern</source>
        <translation>Four operations: different denominators</translation>
    </message>
    <message>
        <source>Bild zur Aufgabe</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Zurück zur Aufgabe</source>
        <translation>Back to the question</translation>
    </message>
    <message>
        <source>Bild zur neuen Aufgabe</source>
        <translation>Picture of the new question</translation>
    </message>
    <message>
        <source>Hinweis 5</source>
        <translation>Hint 5</translation>
    </message>
    <message>
        <source>Übung:</source>
        <translation>Exercise:</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Aufgaben:</source>
        <translation>Questions:</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Nummer des Blatts:</source>
        <translation>Sheet number:</translation>
    </message>
    <message>
        <source>Nummer des Blatts</source>
        <translation>Sheet number</translation>
    </message>
    <message>
        <source>&amp;Neue Nummer</source>
        <translation>&amp;New number</translation>
    </message>
    <message>
        <source>Dieselbe Nummer gibt wieder dasselbe Blatt.</source>
        <translation>The same number gives the same sheet again.</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Save as &amp;PDF…</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Print worksheet</translation>
    </message>
    <message>
        <source>Grundrechenarten gemischt</source>
        <translation>Four operations: mixed</translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsseite</source>
        <translation>With a page of &amp;answers</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>Zeichen</name>
    <message>
        <source>+</source>
        <extracomment>The plus sign between two fractions.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <extracomment>The minus sign between two fractions. German types a hyphen; a language that writes the true minus sign uses U+2212.</extracomment>
        <translation>−</translation>
    </message>
    <message>
        <source>*</source>
        <extracomment>The multiplication sign between two fractions, as the pupils write it (English: ×), also on the main menu&apos;s button of the four operations. Never a dot where the dot reads as a decimal point.</extracomment>
        <translation>×</translation>
    </message>
    <message>
        <source>/</source>
        <extracomment>The division sign between two fractions, as the pupils write it (English: ÷).</extracomment>
        <translation>÷</translation>
    </message>
    <message>
        <source>=</source>
        <extracomment>The equals sign before the answer and in the worked solution.</extracomment>
        <translation>=</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <extracomment>The arrow from a fraction to its reciprocal (&quot;turns into&quot;; English: →).</extracomment>
        <translation>→</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop after the two fractions of a word problem.</extracomment>
        <translation>.</translation>
    </message>
</context>
</TS>
