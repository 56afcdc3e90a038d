<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Aufruf: quorimo [OPTIONEN]
Bruchrechentrainer für Schülerinnen und Schüler.

  --zoom PROZENT   alle Fenster vergrößert zeigen, auf 100 bis 300 Prozent
                   (für einen Beamer etwa 150)
  -h, --help       diese Hilfe zeigen
  -v, --version    die Version zeigen
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siehe quorimo --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom braucht eine ganze Zahl von %1 bis %2 (Prozent).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom braucht eine ganze Zahl von %1 bis %2 (Prozent), nicht „%3“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannte Option „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Quorimo: kein Bildschirm gefunden. Das Programm braucht eine grafische Oberfläche (X11 oder Wayland).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Textaufgaben</name>
    <message>
        <source>Addiere die beiden Nenner und mulipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addiere die beiden Nenner und mulipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addiere die beiden Zähler und mulipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addiere die beiden Zähler und mulipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere die beiden Nenner und mulipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere die beiden Nenner und mulipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere die beiden Zähler und mulipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere die beiden Zähler und mulipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilde jeweils den Kehrbruch und addiere dann die beiden (neuen) Brüche miteinander.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilde jeweils den Kehrbruch und multipliziere dann die beiden (neuen) Brüche miteinander.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilde jeweils den Kehrbruch und dividiere dann die beiden (neuen) Brüche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere den ersten Bruch mit %1 und addiere dann das Ergebnis zum zweiten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere den zweiten Bruch mit %1 und addiere dann das Ergebnis zum ersten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addiere zum ersten Bruch %1 und addiere dann das Ergebnis zum zweiten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addiere zum zweiten Bruch %1 und addiere dann das Ergebnis zum ersten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere den ersten Bruch mit %1 und multipliziere dann das Ergebnis mit dem zweiten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multipliziere den zweiten Bruch mit %1 und multipliziere dann das Ergebnis mit dem ersten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addiere zum ersten Bruch %1 und multipliziere dann das Ergebnis mit dem zweiten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addiere zum zweiten Bruch %1 und multipliziere dann das Ergebnis mit dem ersten Bruch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Uebungen</name>
    <message>
        <source>%1 Prozent richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, berechne folgende Bruchteile!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wieviel sind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von %1 sind %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, erweitere die Brüche passend!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, berechne das Ergebnis der Gleichungen! Ergebnisse nicht kürzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, berechne das Ergebnis der Gleichungen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, bilde den Kehrbruch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, kürze die Brüche so weit wie möglich!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor(en):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, berechne das Ergebnis der Aufgaben!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geteilt durch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsch. Richtig wäre: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vorlagen</name>
    <message>
        <source>Auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtige Antworten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsche Antworten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prozentuale Auswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück zum Hauptmenü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zähler der Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenner der Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleichheitszeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: Kürzungsfaktoren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: gekürzter Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: gekürzter Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: Zähler der Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: Nenner der Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: Gleichheitszeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruchstrich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabenstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: ganze Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: Erweiterungsfaktor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: erweiterter Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: erweiterter Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: Zähler des Kehrbruchs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: Nenner des Kehrbruchs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: unechter Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: Pfeil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganze Zahl der Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erster Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erster Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: ungekürzter Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: ungekürzter Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: erster Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: erster Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zweiter Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zweiter Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechenzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: zweiter Zähler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: zweiter Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung: Rechenzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anweisung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nächste Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzen von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweitern von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kehrbruch bilden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundrechenarten bei Brüchen mit gleichem Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundrechenarten bei Brüchen mit unterschiedlichen Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruchteilrechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textaufgaben zum Bruchrechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzen richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzen falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzen gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweitern richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweitern falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweitern gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweitern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kehrbruch richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kehrbruch falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kehrbruch gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kehrbruch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleiche Nenner richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleiche Nenner falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleiche Nenner gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundrechenarten / gleiche Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundrechenarten mit gleichem Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiedene Nenner richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiedene Nenner falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiedene Nenner gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundrechenarten / verschiedene Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundrechenarten mit verschiedenen Nennern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruchteilrechnung richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruchteilrechnung falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruchteilrechnung gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textaufgaben richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textaufgaben falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textaufgaben gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textaufgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtauswertung richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtauswertung falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtauswertung gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GESAMTAUSWERTUNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamtauswertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertung rücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundlagen des Bruchrechnens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition und Subtraktion von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplikation von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzen / Erweitern von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzen und Erweitern von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück zu den Rechenregeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback bitte an:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info über Quorimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechenregeln für das Bruchrechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechenregeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweise zur Bedienung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwendung beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleicher Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundrechenarten für einfache Brüche mit gleichem Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mehr Nenner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundrechenarten mit unterschiedlichen Nennern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundrechenarten für komplexere Brüche mit unterschiedlichen Nennern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brüche kürzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kehrbruch  bilden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begrüßung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte auf einen Button klicken, um eine Übung zu starten, bzw. um sich die Rechenregeln anzusehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertung anzeigen und ggf. rücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertung anzeigen und gegebenenfalls rücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brüche erweitern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruchteil- rechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmstart!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufforderung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorimo::CAuswertung</name>
    <message>
        <source>Hier sind Deine Ergebnisse, %1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorimo::CHauptmenue</name>
    <message>
        <source>Willkommen bei Quorimo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info über Quorimo...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorimo::CHinweis</name>
    <message>
        <source>- Zwischen den Eingabefeldern für den Zähler und Nenner wechselt man am besten mit der TABULATOR-Taste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Nach Eingabe der Ziffern kann einfach auf RETURN gedrückt werden, anstatt des Mausklicks auf Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Werte können gekürzt oder ungekürzt eingegeben werden (Ausnahme: Trainingsoption Kürzen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Ergibt sich als Ergebnis eine ganze Zahl, so ist die Eingabe der 1 im Nenner nicht notwendig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedienungshinweise zu Quorimo:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorimo::CRegeln_Detail</name>
    <message>
        <source>Grundlagen des Bruchrechnens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzen / Erweitern von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition / Subtraktion von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplikation von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division von Brüchen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorimo::CStart</name>
    <message>
        <source>Gib bitte im unteren Feld Deinen Namen ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte erst Deinen Namen eingeben!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorimo::CTextaufgaben</name>
    <message>
        <source>Gegeben sind die beiden folgenden Brüche:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorimo::CUebung</name>
    <message>
        <source>Falsch, richtig ist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechenregel zu dieser Aufgabe	F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lächelndes Gesicht: richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trauriges Gesicht: falsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsch:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
