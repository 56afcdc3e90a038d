<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="de">
<context>
    <name>Arbeitsblatt</name>
    <message>
        <source>Ergänze den fehlenden Zähler oder Nenner!</source>
        <translation>Допиши пропущений чисельник або знаменник.</translation>
    </message>
    <message>
        <source>Berechne den Bruchteil!</source>
        <translation>Знайди дріб від числа.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source>Klasse:</source>
        <translation>Клас:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>Arbeitsblatt Nr. %1 · %2</source>
        <translation>Робочий аркуш № %1 · %2</translation>
    </message>
    <message>
        <source>%1 · Seite %2 von %3</source>
        <translation>%1 · Сторінка %2 з %3</translation>
    </message>
    <message>
        <source>Arbeitsblatt: %1</source>
        <translation>Робочий аркуш «%1»</translation>
    </message>
    <message>
        <source>Arbeitsblatt-%1-%2.pdf</source>
        <translation>Робочий-аркуш-%1-%2.pdf</translation>
    </message>
    <message>
        <source>Die Nummer des Blatts ist eine ganze Zahl von %1 bis %2.</source>
        <translation>Номер аркуша — ціле число від %1 до %2.</translation>
    </message>
    <message>
        <source>Keine Nummer</source>
        <translation>Немає номера</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Друк робочого аркуша</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht gedruckt werden.

Bitte den Drucker prüfen oder das Blatt mit „Als PDF speichern…“ sichern.</source>
        <translation>Робочий аркуш не вдалося надрукувати.

Перевірте принтер або збережіть аркуш через «Зберегти як PDF…».</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Друк неможливий</translation>
    </message>
    <message>
        <source>Auf diesem Rechner kann Quorimo nicht drucken.

Bitte das Blatt mit „Als PDF speichern…“ sichern.</source>
        <translation>На цьому комп’ютері Quorimo не може друкувати.

Збережіть аркуш через «Зберегти як PDF…».</translation>
    </message>
    <message>
        <source>Arbeitsblatt als PDF speichern</source>
        <translation>Зберегти робочий аркуш як PDF</translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)</source>
        <translation>Документи PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt konnte nicht gespeichert werden:
%1

In diesen Ordner kann nicht geschrieben werden, oder es gibt ihn nicht. Bitte einen anderen Ordner wählen.</source>
        <translation>Робочий аркуш не вдалося зберегти:
%1

У цю теку не можна записувати, або її не існує. Виберіть іншу теку.</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Зберегти неможливо</translation>
    </message>
    <message>
        <source>Kürze die Brüche so weit wie möglich! Ist das Ergebnis eine ganze Zahl, schreibe sie mit dem Nenner&#xa0;1.</source>
        <translation>Скороти дроби до кінця. Якщо вийшло ціле число, запиши його зі знаменником&#xa0;1.</translation>
    </message>
    <message>
        <source>Berechne! Du darfst das Ergebnis kürzen. Ist es eine ganze Zahl, schreibe sie mit dem Nenner&#xa0;1.</source>
        <translation>Обчисли. Відповідь можна скоротити. Якщо вийшло ціле число, запиши його зі знаменником&#xa0;1.</translation>
    </message>
    <message>
        <source>Lösungen zu Arbeitsblatt Nr. %1 · %2</source>
        <translation>Відповіді до робочого аркуша № %1 · %2</translation>
    </message>
    <message>
        <source>Bilde den Kehrbruch! Du darfst ihn kürzen. Ist er eine ganze Zahl, schreibe sie mit dem Nenner&#xa0;1 (zum Beispiel 5/1).</source>
        <translation>Запиши обернений дріб. Його можна скоротити. Якщо це ціле число, запиши його зі знаменником&#xa0;1 (наприклад, 5/1).</translation>
    </message>
    <message>
        <source>Gegeben sind jeweils zwei Brüche. Rechne mit ihnen, wie es der Satz sagt! Du darfst das Ergebnis kürzen. Ist es eine ganze Zahl, schreibe sie mit dem Nenner&#xa0;1.</source>
        <translation>У кожному завданні дано два дроби. Виконай із ними те, що сказано в реченні. Відповідь можна скоротити. Якщо вийшло ціле число, запиши його зі знаменником&#xa0;1.</translation>
    </message>
</context>
<context>
    <name>Auswertung</name>
    <message>
        <source>Hier sind Deine Ergebnisse, %1!</source>
        <translation>Ось твої результати, %1!</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Siehe quorimo --help.</source>
        <translation>Див. quorimo --help.</translation>
    </message>
    <message>
        <source>--zoom braucht eine ganze Zahl von %1 bis %2 (Prozent).</source>
        <translation>--zoom потребує цілого числа від %1 до %2 (у відсотках).</translation>
    </message>
    <message>
        <source>--zoom braucht eine ganze Zahl von %1 bis %2 (Prozent), nicht „%3“.</source>
        <translation>--zoom потребує цілого числа від %1 до %2 (у відсотках), а не «%3».</translation>
    </message>
    <message>
        <source>unerwartetes Argument „%1“.</source>
        <translation>неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“.</source>
        <translation>невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>--worksheet braucht eine dieser Übungen: %1; nicht „%2“.</source>
        <translation>--worksheet потребує однієї з цих вправ: %1; а не «%2».</translation>
    </message>
    <message>
        <source>--tasks braucht eine ganze Zahl von %1 bis %2, nicht „%3“.</source>
        <translation>--tasks потребує цілого числа від %1 до %2, а не «%3».</translation>
    </message>
    <message>
        <source>--sheet braucht eine Nummer von %1 bis %2, nicht „%3“.</source>
        <translation>--sheet потребує номера від %1 до %2, а не «%3».</translation>
    </message>
    <message>
        <source>--output braucht den Namen einer Datei.</source>
        <translation>--output потребує назви файлу.</translation>
    </message>
    <message>
        <source>--%1 gilt nur mit --worksheet.</source>
        <translation>--%1 діє лише разом із --worksheet.</translation>
    </message>
    <message>
        <source>--worksheet braucht --output DATEI.pdf.</source>
        <translation>--worksheet потребує --output ФАЙЛ.pdf.</translation>
    </message>
    <message>
        <source>Quorimo: %1 konnte nicht geschrieben werden: Den Ordner gibt es nicht, er darf nicht beschrieben werden, oder der Datenträger ist voll.
</source>
        <translation>Quorimo: не вдалося записати %1: теки не існує, у неї не можна записувати, або диск заповнений.
</translation>
    </message>
    <message>
        <source>Arbeitsblatt Nr. %1 geschrieben: %2
</source>
        <translation>Робочий аркуш № %1 записано: %2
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
        <translation>Використання: quorimo [ПАРАМЕТРИ]
Тренажер зі звичайних дробів для учнів і учениць.

  --zoom ВІДСОТКИ  показати всі вікна збільшеними, від 100 до 300 відсотків
                   (для проєктора приблизно 150)
  --language КОД   цією мовою: %2 (інакше мовою робочого столу)
  -display :N      запустити на X-дисплеї :N (параметр Qt)
  -h, --help       показати цю довідку
  -v, --version    показати версію

Записати робочий аркуш у PDF, без вікна:
  --worksheet ВПРАВА  вправа: %1
  --tasks N           стільки завдань, від 1 до 30 (інакше 12)
  --sheet НОМЕР       номер аркуша, від 1 до 999999: той самий номер
                      дає той самий аркуш (інакше випадковий)
  --no-key            без сторінки з відповідями
  --output ФАЙЛ       файл PDF
</translation>
    </message>
    <message>
        <source>--language braucht eine dieser Sprachen: %1; nicht „%2“.</source>
        <translation>--language потребує однієї з цих мов: %1; а не «%2».</translation>
    </message>
</context>
<context>
    <name>Bericht</name>
    <message>
        <source>Erstellt am %1, %2 Uhr</source>
        <extracomment>%1 the date (as the next entry writes it), %2 the time (14:05)</extracomment>
        <translation>Створено %1 о %2</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Вправа</translation>
    </message>
    <message>
        <source>Prozent richtig</source>
        <translation>Вірно, %</translation>
    </message>
    <message>
        <source>Ergebnisse drucken…	Strg+P</source>
        <translation>Надрукувати результати…	Ctrl+P</translation>
    </message>
    <message>
        <source>Als PDF speichern…	Strg+S</source>
        <translation>Зберегти як PDF…	Ctrl+S</translation>
    </message>
    <message>
        <source>Ergebnisse als PDF speichern</source>
        <translation>Зберегти результати як PDF</translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)</source>
        <translation>Документи PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Ergebnisse drucken</source>
        <translation>Друк результатів</translation>
    </message>
    <message>
        <source>Speichern nicht möglich</source>
        <translation>Зберегти неможливо</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Друк неможливий</translation>
    </message>
    <message>
        <source>Die Ergebnisse konnten nicht gedruckt werden.

Bitte den Drucker prüfen oder die Ergebnisse mit „Als PDF speichern…“ (Strg+S) sichern.</source>
        <translation>Результати не вдалося надрукувати.

Перевірте принтер або збережіть результати через «Зберегти як PDF…» (Ctrl+S).</translation>
    </message>
    <message>
        <source>Drucken ist auf diesem Rechner nicht verfügbar: Das Druckmodul von Quorimo fehlt.

„Als PDF speichern…“ (Strg+S) funktioniert trotzdem; die PDF-Datei lässt sich auf einem anderen Rechner drucken.</source>
        <translation>Друк на цьому комп’ютері недоступний: бракує модуля друку Quorimo.

«Зберегти як PDF…» (Ctrl+S) усе одно працює; файл PDF можна надрукувати на іншому комп’ютері.</translation>
    </message>
    <message>
        <source>Quorimo – Ergebnisse von %1</source>
        <extracomment>The report&apos;s title. %1 is the pupil&apos;s name.</extracomment>
        <translation>Quorimo – результати: %1</translation>
    </message>
    <message>
        <source>%1.%2.%3</source>
        <extracomment>The report&apos;s date. %1 the day and %2 the month with two digits (07, 03), %3 the year (2026), %4 the month&apos;s name (as translated below), %5 the day without a leading zero (7). English: &quot;%5 %4 %3&quot; gives &quot;7 March 2026&quot;.</extracomment>
        <translation>%5 %4 %3 р.</translation>
    </message>
    <message>
        <source>Januar</source>
        <extracomment>A month&apos;s name, for the report&apos;s date where the language writes it out.</extracomment>
        <translation>січня</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>лютого</translation>
    </message>
    <message>
        <source>März</source>
        <translation>березня</translation>
    </message>
    <message>
        <source>April</source>
        <translation>квітня</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>травня</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>червня</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>липня</translation>
    </message>
    <message>
        <source>August</source>
        <translation>серпня</translation>
    </message>
    <message>
        <source>September</source>
        <translation>вересня</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>жовтня</translation>
    </message>
    <message>
        <source>November</source>
        <translation>листопада</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>грудня</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A share of right answers, %1 the number (78). German sets a space before the sign; English writes &quot;%1%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Die Ergebnisse konnten nicht gespeichert werden:
%1

In diesen Ordner kann nicht geschrieben werden, oder es gibt ihn nicht. Bitte einen anderen Ordner wählen.</source>
        <extracomment>%1 the file that could not be written, a full path.</extracomment>
        <translation>Результати не вдалося зберегти:
%1

У цю теку не можна записувати, або її не існує. Виберіть іншу теку.</translation>
    </message>
</context>
<context>
    <name>Bilder</name>
    <message>
        <source>darunter ein Streifen, noch nicht in Teile geteilt</source>
        <translation>під нею смужка, ще не поділена на частини</translation>
    </message>
    <message>
        <source>ein Streifen, noch nicht in Teile geteilt</source>
        <translation>смужка, ще не поділена на частини</translation>
    </message>
    <message>
        <source>, gleich lang</source>
        <translation>, такої самої довжини</translation>
    </message>
    <message>
        <source>%1 reicht von 0 bis %2</source>
        <translation>%1 — від 0 до %2</translation>
    </message>
    <message>
        <source>%1 passt einmal hinein</source>
        <translation>%1 вміщується один раз</translation>
    </message>
    <message>
        <source>, dazu noch %1 davon</source>
        <translation>, і ще %1 такого відрізка</translation>
    </message>
    <message>
        <source>Ein Zahlenstrahl von 0 bis %1</source>
        <translation>Координатний промінь від 0 до %1</translation>
    </message>
    <message>
        <source>Aufgabe: %1</source>
        <translation>Завдання: %1</translation>
    </message>
    <message>
        <source>Lösung: %1</source>
        <translation>Розв’язання: %1</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>·</source>
        <translation>•</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Dieser Bruch lässt sich nicht kürzen.</source>
        <translation>Цей дріб не можна скоротити.</translation>
    </message>
    <message>
        <source>Aufgabe: der Kehrbruch von %1</source>
        <translation>Завдання: дріб, обернений до %1</translation>
    </message>
    <message>
        <source>%1 = %2, der Kehrbruch ist %3</source>
        <translation>%1 = %2, обернений дріб — %3</translation>
    </message>
    <message>
        <source>der Kehrbruch von %1 ist %2</source>
        <translation>дріб, обернений до %1, — це %2</translation>
    </message>
    <message>
        <source>Der Kehrbruch vertauscht Zähler und Nenner: aus %1 wird %2.</source>
        <translation>Чисельник і знаменник міняються місцями: з %1 виходить %2.</translation>
    </message>
    <message>
        <source>Zur Probe: %1 %2 %3 = 1</source>
        <translation>Перевірка: %1 %2 %3 = 1</translation>
    </message>
    <message>
        <source>Wie oft passt %1 in %2?</source>
        <translation>Скільки разів %1 вміщується в %2?</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 від %2</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 та %2</translation>
    </message>
    <message>
        <source>Gegeben: %1</source>
        <translation>Дано: %1</translation>
    </message>
    <message>
        <source>Gegeben: %1; Lösung: %2</source>
        <translation>Дано: %1; відповідь: %2</translation>
    </message>
    <message>
        <source>Kürzen: je gleich viele Teile zu einem größeren zusammenfassen. Die Länge bleibt gleich.</source>
        <translation>Скорочуємо: об’єднуємо кілька рівних частин в одну більшу. Довжина не змінюється.</translation>
    </message>
    <message>
        <source>1 Ganzes</source>
        <translation>1 ціле</translation>
    </message>
    <message>
        <source>, 1 Teil ist weggenommen (durchgestrichen)</source>
        <translation>, 1 частину забрано (закреслено)</translation>
    </message>
    <message>
        <source>%1: ein Sprung zurück von %2 bis %3</source>
        <translation>%1: стрибок назад від %2 до %3</translation>
    </message>
    <message>
        <source>%1: ein Sprung von %2 bis %3</source>
        <translation>%1: стрибок від %2 до %3</translation>
    </message>
    <message>
        <source>Lösung der letzten Aufgabe: %1</source>
        <translation>Розв’язання попереднього завдання: %1</translation>
    </message>
    <message>
        <source>%1 passt nicht ganz hinein</source>
        <translation>%1 не вміщується повністю</translation>
    </message>
    <message>
        <source>, nur %1 davon</source>
        <translation>, лише %1 такого відрізка</translation>
    </message>
    <message>
        <source>Ganze</source>
        <translation>цілі</translation>
    </message>
    <message>
        <source>Halbe</source>
        <translation>половини</translation>
    </message>
    <message>
        <source>Drittel</source>
        <translation>треті</translation>
    </message>
    <message>
        <source>Viertel</source>
        <translation>четверті</translation>
    </message>
    <message>
        <source>Fünftel</source>
        <translation>п’яті</translation>
    </message>
    <message>
        <source>Sechstel</source>
        <translation>шості</translation>
    </message>
    <message>
        <source>Siebtel</source>
        <translation>сьомі</translation>
    </message>
    <message>
        <source>Achtel</source>
        <translation>восьмі</translation>
    </message>
    <message>
        <source>Neuntel</source>
        <translation>дев’яті</translation>
    </message>
    <message>
        <source>Zehntel</source>
        <translation>десяті</translation>
    </message>
    <message>
        <source>Elftel</source>
        <translation>одинадцяті</translation>
    </message>
    <message>
        <source>Zwölftel</source>
        <translation>дванадцяті</translation>
    </message>
    <message>
        <source>Dreizehntel</source>
        <translation>тринадцяті</translation>
    </message>
    <message>
        <source>Vierzehntel</source>
        <translation>чотирнадцяті</translation>
    </message>
    <message>
        <source>Fünfzehntel</source>
        <translation>п’ятнадцяті</translation>
    </message>
    <message>
        <source>Sechzehntel</source>
        <translation>шістнадцяті</translation>
    </message>
    <message>
        <source>Siebzehntel</source>
        <translation>сімнадцяті</translation>
    </message>
    <message>
        <source>Achtzehntel</source>
        <translation>вісімнадцяті</translation>
    </message>
    <message>
        <source>Neunzehntel</source>
        <translation>дев’ятнадцяті</translation>
    </message>
    <message>
        <source>Zwanzigstel</source>
        <translation>двадцяті</translation>
    </message>
    <message>
        <source>Teile der Größe %1</source>
        <translation>частини по %1</translation>
    </message>
    <message>
        <source>%1-mal</source>
        <translation>%1 разу</translation>
    </message>
    <message>
        <source>Mit dem Nenner %1 · %2 = %3 ist es dasselbe: %4 = %5.</source>
        <translation>Зі знаменником %1 • %2 = %3 виходить те саме: %4 = %5.</translation>
    </message>
    <message>
        <source>%1 = %2, also %3 = %4.</source>
        <translation>%1 = %2, отже %3 = %4.</translation>
    </message>
    <message>
        <source>1 Ganzes ist %1 %2: %3.</source>
        <translation>1 ціле — це %1 %2: %3.</translation>
    </message>
    <message>
        <source>1 Ganzes ist %1 %2, dazu %3: zusammen %4.</source>
        <translation>1 ціле — це %1 %2, і ще %3: разом %4.</translation>
    </message>
    <message>
        <source>%1 der Breite mal %2 der Höhe; das große Quadrat ist ein Ganzes.</source>
        <translation>%1 ширини на %2 висоти; великий квадрат — одне ціле.</translation>
    </message>
    <message>
        <source>Die Sprünge enden bei %1.</source>
        <translation>Стрибки закінчуються в точці %1.</translation>
    </message>
    <message>
        <source>Wir multiplizieren Zähler mit Zähler und Nenner mit Nenner: %1 %2 %3 = %4.</source>
        <translation>Множимо чисельник на чисельник, а знаменник на знаменник: %1 %2 %3 = %4.</translation>
    </message>
    <message>
        <source>%1 = %2 und %3 = %4.</source>
        <translation>%1 = %2 і %3 = %4.</translation>
    </message>
    <message>
        <source>%1 = %2.</source>
        <translation>%1 = %2.</translation>
    </message>
    <message>
        <source>%1 passt %3-mal in %2.</source>
        <translation>%1 вміщується %3 разу в %2.</translation>
    </message>
    <message>
        <source>Gleiche Nenner: Nimm die Teile unten von den Teilen oben weg.</source>
        <translation>Знаменники однакові: відніми нижні частини від верхніх.</translation>
    </message>
    <message>
        <source>Gleiche Nenner: Lege die Teile zusammen.</source>
        <translation>Знаменники однакові: об’єднай частини.</translation>
    </message>
    <message>
        <source>Die Nenner sind verschieden: Suche zuerst den Hauptnenner.</source>
        <translation>Знаменники різні: спочатку знайди найменший спільний знаменник.</translation>
    </message>
    <message>
        <source>Wir zählen %1: %2 − %3 = %4, also %5 = %6.</source>
        <translation>Лічимо %1: %2 − %3 = %4, отже %5 = %6.</translation>
    </message>
    <message>
        <source>Wir zählen %1: %2 + %3 = %4, also %5 = %6.</source>
        <translation>Лічимо %1: %2 + %3 = %4, отже %5 = %6.</translation>
    </message>
    <message>
        <source>1. Wir addieren die Nenner: %1.</source>
        <translation>1. Додаємо знаменники: %1.</translation>
    </message>
    <message>
        <source>1. Wir multiplizieren die Nenner: %1.</source>
        <translation>1. Множимо знаменники: %1.</translation>
    </message>
    <message>
        <source>1. Wir addieren die Zähler: %1.</source>
        <translation>1. Додаємо чисельники: %1.</translation>
    </message>
    <message>
        <source>1. Wir multiplizieren die Zähler: %1.</source>
        <translation>1. Множимо чисельники: %1.</translation>
    </message>
    <message>
        <source>1. Wir bilden die Kehrbrüche: %1 und %2.</source>
        <translation>1. Записуємо обернені дроби: %1 і %2.</translation>
    </message>
    <message>
        <source>2. Wir addieren sie: %1.</source>
        <translation>2. Додаємо їх: %1.</translation>
    </message>
    <message>
        <source>2. Wir multiplizieren sie: %1.</source>
        <translation>2. Множимо їх: %1.</translation>
    </message>
    <message>
        <source>2. Wir dividieren: %1.</source>
        <translation>2. Ділимо: %1.</translation>
    </message>
    <message>
        <source>1. Wir multiplizieren %1 mit %2: %3.</source>
        <translation>1. Множимо %1 на %2: %3.</translation>
    </message>
    <message>
        <source>1. Wir addieren %2 zu %1: %3.</source>
        <translation>1. Додаємо %2 до %1: %3.</translation>
    </message>
    <message>
        <source>2. Wir multiplizieren mit %1: %2.</source>
        <translation>2. Множимо на %1: %2.</translation>
    </message>
    <message>
        <source>2. Wir addieren %1: %2.</source>
        <translation>2. Додаємо %1: %2.</translation>
    </message>
    <message>
        <source>%1 ergibt %2</source>
        <translation>%1 дають %2</translation>
    </message>
    <message>
        <source>darunter 1 Ganzes gefärbt</source>
        <translation>під нею зафарбовано 1 ціле</translation>
    </message>
    <message>
        <source>1 Ganzes ist gefärbt</source>
        <translation>зафарбовано 1 ціле</translation>
    </message>
    <message>
        <source>%1: ein Sprung zurück von %2 aus</source>
        <translation>%1: стрибок назад від %2</translation>
    </message>
    <message>
        <source>%1: Sprünge von %2 aus</source>
        <translation>%1: стрибки від %2</translation>
    </message>
    <message>
        <source>%1 ist von 0 aus abgetragen</source>
        <translation>%1 відкладено від 0</translation>
    </message>
    <message>
        <source>1 Spalte ist schraffiert</source>
        <translation>заштриховано 1 стовпчик</translation>
    </message>
    <message>
        <source>1 Zeile andersherum schraffiert</source>
        <translation>1 рядок заштриховано в інший бік</translation>
    </message>
    <message>
        <source>; 1 Feld ist doppelt schraffiert</source>
        <translation>; 1 клітинку заштриховано двічі</translation>
    </message>
    <message>
        <source>Ein Zahlenstrahl</source>
        <translation>Координатний промінь</translation>
    </message>
    <message>
        <source>%1 breit und %2 hoch (die Seite eines dick umrandeten Quadrats ist 1).</source>
        <translation>Завширшки %1, заввишки %2 (сторона квадрата в товстій рамці — 1).</translation>
    </message>
    <message>
        <source>1 Feld</source>
        <translation>1 клітинка</translation>
    </message>
    <message>
        <source>1 Feld ist ein Ganzes</source>
        <translation>одне ціле — 1 клітинка</translation>
    </message>
    <message>
        <source>Doppelt schraffiert (kariert): %1; %2: %3.</source>
        <translation>Двічі заштриховано — %1; %2. Це %3.</translation>
    </message>
    <message>
        <source>%1, also 1-mal %3: ein Sprung von %3.</source>
        <translation>%1, тобто %3 один раз: один стрибок на %3.</translation>
    </message>
    <message>
        <source>%1: Wie weit kommst du mit einem Sprung von %3?</source>
        <translation>%1: куди доведе один стрибок на %3?</translation>
    </message>
    <message>
        <source>Eine Gruppe hat 1 Plättchen</source>
        <translation>В одній групі 1 фішка</translation>
    </message>
    <message>
        <source>Der Sprung endet bei %1.</source>
        <translation>Стрибок закінчується в точці %1.</translation>
    </message>
    <message>
        <source>Gefärbt: %1</source>
        <translation>Зафарбовано: %1</translation>
    </message>
    <message>
        <source>Wie viele Plättchen sind in der markierten Gruppe?</source>
        <translation>Скільки фішок у позначеній групі?</translation>
    </message>
    <message>
        <source>Wie viele Plättchen sind in den markierten Gruppen zusammen?</source>
        <translation>Скільки фішок разом у позначених групах?</translation>
    </message>
    <message>
        <source>%1 ist ein Ganzes oder mehr.</source>
        <translation>%1 — це одне ціле або більше.</translation>
    </message>
    <message>
        <source>Wir multiplizieren Zähler und Nenner mit %1, das heißt: wir erweitern mit %1.</source>
        <translation>Множимо чисельник і знаменник на %1, тобто %1 — додатковий множник.</translation>
    </message>
    <message>
        <source>Je %1 %2 sind ein Ganzes.</source>
        <translation>%1 %2 — це одне ціле.</translation>
    </message>
    <message>
        <source>Wir teilen Zähler und Nenner durch %1, das heißt: wir kürzen mit %1.</source>
        <translation>Ділимо чисельник і знаменник на %1, тобто скорочуємо дріб на %1.</translation>
    </message>
    <message>
        <source>Schreibe die gemischte Zahl zuerst als einen Bruch.</source>
        <translation>Спочатку запиши мішане число у вигляді неправильного дробу.</translation>
    </message>
    <message numerus="yes">
        <source>Ganze</source>
        <comment>after a number</comment>
        <extracomment>A part&apos;s name after a number (%1 %2 in the sentences): the form for that number.</extracomment>
        <translation>
            <numerusform>ціле</numerusform>
            <numerusform>цілих</numerusform>
            <numerusform>цілих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Halbe</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>друга</numerusform>
            <numerusform>других</numerusform>
            <numerusform>других</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drittel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>третя</numerusform>
            <numerusform>третіх</numerusform>
            <numerusform>третіх</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Viertel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>четверта</numerusform>
            <numerusform>четвертих</numerusform>
            <numerusform>четвертих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fünftel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>п’ята</numerusform>
            <numerusform>п’ятих</numerusform>
            <numerusform>п’ятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sechstel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>шоста</numerusform>
            <numerusform>шостих</numerusform>
            <numerusform>шостих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Siebtel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>сьома</numerusform>
            <numerusform>сьомих</numerusform>
            <numerusform>сьомих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>восьма</numerusform>
            <numerusform>восьмих</numerusform>
            <numerusform>восьмих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neuntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>дев’ята</numerusform>
            <numerusform>дев’ятих</numerusform>
            <numerusform>дев’ятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>десята</numerusform>
            <numerusform>десятих</numerusform>
            <numerusform>десятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Elftel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>одинадцята</numerusform>
            <numerusform>одинадцятих</numerusform>
            <numerusform>одинадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zwölftel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>дванадцята</numerusform>
            <numerusform>дванадцятих</numerusform>
            <numerusform>дванадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dreizehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>тринадцята</numerusform>
            <numerusform>тринадцятих</numerusform>
            <numerusform>тринадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vierzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>чотирнадцята</numerusform>
            <numerusform>чотирнадцятих</numerusform>
            <numerusform>чотирнадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fünfzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>п’ятнадцята</numerusform>
            <numerusform>п’ятнадцятих</numerusform>
            <numerusform>п’ятнадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sechzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>шістнадцята</numerusform>
            <numerusform>шістнадцятих</numerusform>
            <numerusform>шістнадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Siebzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>сімнадцята</numerusform>
            <numerusform>сімнадцятих</numerusform>
            <numerusform>сімнадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>вісімнадцята</numerusform>
            <numerusform>вісімнадцятих</numerusform>
            <numerusform>вісімнадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Neunzehntel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>дев’ятнадцята</numerusform>
            <numerusform>дев’ятнадцятих</numerusform>
            <numerusform>дев’ятнадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Zwanzigstel</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>двадцята</numerusform>
            <numerusform>двадцятих</numerusform>
            <numerusform>двадцятих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Teile der Größe %1</source>
        <comment>after a number</comment>
        <translation>
            <numerusform>частина по %1</numerusform>
            <numerusform>частини по %1</numerusform>
            <numerusform>частин по %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Plättchen in %1 Gruppen zu je %2</source>
        <extracomment>%n all the counters; %1 the groups, %2 the counters in each.</extracomment>
        <translation>
            <numerusform>%n фішка в %1 групах по %2</numerusform>
            <numerusform>%n фішки в %1 групах по %2</numerusform>
            <numerusform>%n фішок у %1 групах по %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Plättchen in %1 gleichen Gruppen</source>
        <extracomment>%n all the counters; %1 the groups.</extracomment>
        <translation>
            <numerusform>%n фішка в %1 рівних групах</numerusform>
            <numerusform>%n фішки в %1 рівних групах</numerusform>
            <numerusform>%n фішок у %1 рівних групах</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Gruppe ist markiert</source>
        <extracomment>%1 is 1.</extracomment>
        <translation>позначено %1 групу</translation>
    </message>
    <message numerus="yes">
        <source>%n Gruppen sind markiert</source>
        <translation>
            <numerusform>позначено %n групу</numerusform>
            <numerusform>позначено %n групи</numerusform>
            <numerusform>позначено %n груп</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hauptnenner %n: Wir teilen jedes Ganze in %n gleich große Teile.</source>
        <translation>
            <numerusform>Найменший спільний знаменник %n: ділимо кожне ціле на %n рівну частину.</numerusform>
            <numerusform>Найменший спільний знаменник %n: ділимо кожне ціле на %n рівні частини.</numerusform>
            <numerusform>Найменший спільний знаменник %n: ділимо кожне ціле на %n рівних частин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ganze zu je %n Teilen, gefärbt: %1</source>
        <translation>
            <numerusform>цілі, поділені на %n частину, зафарбовано: %1</numerusform>
            <numerusform>цілі, поділені на %n частини, зафарбовано: %1</numerusform>
            <numerusform>цілі, поділені на %n частин, зафарбовано: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>darunter %n Ganze gefärbt</source>
        <translation>
            <numerusform>під нею зафарбовано %n ціле</numerusform>
            <numerusform>під нею зафарбовано %n цілих</numerusform>
            <numerusform>під нею зафарбовано %n цілих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Ganze sind gefärbt</source>
        <translation>
            <numerusform>зафарбовано %n ціле</numerusform>
            <numerusform>зафарбовано %n цілих</numerusform>
            <numerusform>зафарбовано %n цілих</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>darunter %1 von %n Teilen</source>
        <extracomment>%n all the parts; %1 the shaded ones among them.</extracomment>
        <translation>
            <numerusform>під нею зафарбовано %1 з %n частини</numerusform>
            <numerusform>під нею зафарбовано %1 з %n частин</numerusform>
            <numerusform>під нею зафарбовано %1 з %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>1 von %n Teilen ist gefärbt</source>
        <translation>
            <numerusform>зафарбовано 1 з %n частини</numerusform>
            <numerusform>зафарбовано 1 з %n частин</numerusform>
            <numerusform>зафарбовано 1 з %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n von %1 Teilen sind gefärbt</source>
        <extracomment>%n the shaded parts; %1 all the parts.</extracomment>
        <translation>
            <numerusform>зафарбовано %n частину з %1</numerusform>
            <numerusform>зафарбовано %n частини з %1</numerusform>
            <numerusform>зафарбовано %n частин з %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>darunter Ganze zu je %n Teilen</source>
        <translation>
            <numerusform>під нею цілі, поділені на %n частину</numerusform>
            <numerusform>під нею цілі, поділені на %n частини</numerusform>
            <numerusform>під нею цілі, поділені на %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ganze zu je %n Teilen</source>
        <translation>
            <numerusform>цілі, поділені на %n частину</numerusform>
            <numerusform>цілі, поділені на %n частини</numerusform>
            <numerusform>цілі, поділені на %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>darunter %1 Ganze zu je %n Teilen</source>
        <extracomment>%n the parts of each whole; %1 the wholes.</extracomment>
        <translation>
            <numerusform>під нею %1 цілих, кожне поділено на %n частину</numerusform>
            <numerusform>під нею %1 цілих, кожне поділено на %n частини</numerusform>
            <numerusform>під нею %1 цілих, кожне поділено на %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Ganze zu je %n Teilen</source>
        <extracomment>%n the parts of each whole; %1 the wholes.</extracomment>
        <translation>
            <numerusform>%1 цілих, кожне поділено на %n частину</numerusform>
            <numerusform>%1 цілих, кожне поділено на %n частини</numerusform>
            <numerusform>%1 цілих, кожне поділено на %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gefärbt</source>
        <translation>
            <numerusform>зафарбовано %n частину</numerusform>
            <numerusform>зафарбовано %n частини</numerusform>
            <numerusform>зафарбовано %n частин</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Teil ist gefärbt</source>
        <translation>зафарбовано 1 частину</translation>
    </message>
    <message numerus="yes">
        <source>%n Teile sind gefärbt</source>
        <translation>
            <numerusform>зафарбовано %n частину</numerusform>
            <numerusform>зафарбовано %n частини</numerusform>
            <numerusform>зафарбовано %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n Sprünge, von %2 bis %3</source>
        <translation>
            <numerusform>%1: %n стрибок, від %2 до %3</numerusform>
            <numerusform>%1: %n стрибки, від %2 до %3</numerusform>
            <numerusform>%1: %n стрибків, від %2 до %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passt %n-mal hinein</source>
        <translation>
            <numerusform>%1 вміщується %n раз</numerusform>
            <numerusform>%1 вміщується %n рази</numerusform>
            <numerusform>%1 вміщується %n разів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Spalten sind schraffiert</source>
        <translation>
            <numerusform>заштриховано %n стовпчик</numerusform>
            <numerusform>заштриховано %n стовпчики</numerusform>
            <numerusform>заштриховано %n стовпчиків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Zeilen andersherum schraffiert</source>
        <translation>
            <numerusform>%n рядок заштриховано в інший бік</numerusform>
            <numerusform>%n рядки заштриховано в інший бік</numerusform>
            <numerusform>%n рядків заштриховано в інший бік</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ein Rechteck aus %1 mal %n Feldern; %2, %3</source>
        <extracomment>%1 the columns, %n the rows of cells; %2 and %3 what is hatched.</extracomment>
        <translation>
            <numerusform>Прямокутник %1 на %n клітинку; %2, %3</numerusform>
            <numerusform>Прямокутник %1 на %n клітинки; %2, %3</numerusform>
            <numerusform>Прямокутник %1 на %n клітинок; %2, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n Felder sind doppelt schraffiert</source>
        <translation>
            <numerusform>; %n клітинку заштриховано двічі</numerusform>
            <numerusform>; %n клітинки заштриховано двічі</numerusform>
            <numerusform>; %n клітинок заштриховано двічі</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ein Zahlenstrahl, jedes Ganze in %n Teile geteilt</source>
        <translation>
            <numerusform>Координатний промінь, кожне ціле поділено на %n частину</numerusform>
            <numerusform>Координатний промінь, кожне ціле поділено на %n частини</numerusform>
            <numerusform>Координатний промінь, кожне ціле поділено на %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ein Zahlenstrahl von 0 bis %1, jedes Ganze in %n Teile geteilt</source>
        <translation>
            <numerusform>Координатний промінь від 0 до %1, кожне ціле поділено на %n частину</numerusform>
            <numerusform>Координатний промінь від 0 до %1, кожне ціле поділено на %n частини</numerusform>
            <numerusform>Координатний промінь від 0 до %1, кожне ціле поділено на %n частин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eine Gruppe hat %n Plättchen</source>
        <translation>
            <numerusform>В одній групі %n фішка</numerusform>
            <numerusform>В одній групі %n фішки</numerusform>
            <numerusform>В одній групі %n фішок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n Gruppen haben %2.</source>
        <extracomment>%1 the sentence before (&quot;One group has 5 counters&quot;); %n the marked groups, %2 the counters in them.</extracomment>
        <translation>
            <numerusform>%1, а в %n групі — %2.</numerusform>
            <numerusform>%1, а в %n групах — %2.</numerusform>
            <numerusform>%1, а в %n групах — %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unten ist jedes Ganze in %n gleich große Teile geteilt.</source>
        <translation>
            <numerusform>Унизу кожне ціле поділено на %n рівну частину.</numerusform>
            <numerusform>Унизу кожне ціле поділено на %n рівні частини.</numerusform>
            <numerusform>Унизу кожне ціле поділено на %n рівних частин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unten sollen %n gleich große Teile zusammen so lang sein wie der gefärbte Streifen oben.</source>
        <translation>
            <numerusform>Унизу %n рівна частина разом має дорівнювати зафарбованій смужці вгорі.</numerusform>
            <numerusform>Унизу %n рівні частини разом мають дорівнювати зафарбованій смужці вгорі.</numerusform>
            <numerusform>Унизу %n рівних частин разом мають дорівнювати зафарбованій смужці вгорі.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wir teilen jeden Teil in %n gleich große Teile: gleich lang, gleich viel.</source>
        <translation>
            <numerusform>Ділимо кожну частину ще на %n рівну частинку: довжина та сама.</numerusform>
            <numerusform>Ділимо кожну частину ще на %n рівні частинки: довжина та сама.</numerusform>
            <numerusform>Ділимо кожну частину ще на %n рівних частинок: довжина та сама.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Striche teilen jedes Ganze in %n Teile.</source>
        <translation>
            <numerusform>Риски ділять кожне ціле на %n частину.</numerusform>
            <numerusform>Риски ділять кожне ціле на %n частини.</numerusform>
            <numerusform>Риски ділять кожне ціле на %n частин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wir teilen jeden Teil in %n gleich große Teile: %1 je Ganzes, zu fein zum Zeichnen.</source>
        <extracomment>%n the parts each part is cut into; %1 how many parts a whole then has.</extracomment>
        <translation>
            <numerusform>Ділимо кожну частину ще на %n частинку, тобто ціле — на %1: це надто дрібно, щоб намалювати.</numerusform>
            <numerusform>Ділимо кожну частину ще на %n частинки, тобто ціле — на %1: це надто дрібно, щоб намалювати.</numerusform>
            <numerusform>Ділимо кожну частину ще на %n частинок, тобто ціле — на %1: це надто дрібно, щоб намалювати.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-mal</source>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n рази</numerusform>
            <numerusform>%n разів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passt nicht ganz hinein, nur %2 davon (%3 von %n Teilen).</source>
        <extracomment>%n the parts of the divisor (%1), %3 how many of them the dividend has.</extracomment>
        <translation>
            <numerusform>%1 не вміщується повністю, лише %2 такого відрізка (%3 з %n частини).</numerusform>
            <numerusform>%1 не вміщується повністю, лише %2 такого відрізка (%3 з %n частин).</numerusform>
            <numerusform>%1 не вміщується повністю, лише %2 такого відрізка (%3 з %n частин).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Der Rest ist %1 von %2 (%3 von %n Teilen).</source>
        <extracomment>%n the parts of the divisor (%2), %3 how many of them are left.</extracomment>
        <translation>
            <numerusform>Залишок — це %1 від %2 (%3 з %n частини).</numerusform>
            <numerusform>Залишок — це %1 від %2 (%3 з %n частин).</numerusform>
            <numerusform>Залишок — це %1 від %2 (%3 з %n частин).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passt %n-mal in %2.</source>
        <translation>
            <numerusform>%1 вміщується %n раз у %2.</numerusform>
            <numerusform>%1 вміщується %n рази в %2.</numerusform>
            <numerusform>%1 вміщується %n разів у %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Jedes Ganze hat %n Teile.</source>
        <translation>
            <numerusform>Кожне ціле поділено на %n частину.</numerusform>
            <numerusform>Кожне ціле поділено на %n частини.</numerusform>
            <numerusform>Кожне ціле поділено на %n частин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 + %2 = %n Ganze, also %3.</source>
        <translation>
            <numerusform>%1 + %2 = %n ціле, отже %3.</numerusform>
            <numerusform>%1 + %2 = %n цілих, отже %3.</numerusform>
            <numerusform>%1 + %2 = %n цілих, отже %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Ganze sind %1 %2: %3.</source>
        <translation>
            <numerusform>%n ціле — це %1 %2: %3.</numerusform>
            <numerusform>%n цілих — це %1 %2: %3.</numerusform>
            <numerusform>%n цілих — це %1 %2: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Ganze sind %1 %2, dazu %3: zusammen %4.</source>
        <translation>
            <numerusform>%n ціле — це %1 %2, і ще %3: разом %4.</numerusform>
            <numerusform>%n цілих — це %1 %2, і ще %3: разом %4.</numerusform>
            <numerusform>%n цілих — це %1 %2, і ще %3: разом %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je %n Teile oben (dicke Linien) sind ein Teil unten: gleich lang, gleich viel.</source>
        <translation>
            <numerusform>Частина внизу дорівнює %n частині вгорі (товсті лінії): довжина та сама.</numerusform>
            <numerusform>Частина внизу дорівнює %n частинам угорі (товсті лінії): довжина та сама.</numerusform>
            <numerusform>Частина внизу дорівнює %n частинам угорі (товсті лінії): довжина та сама.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je %n kleine Teile sind ein großer Teil; die langen Striche zeigen die großen Teile.</source>
        <translation>
            <numerusform>Велика частина дорівнює %n малій; довгі риски показують великі частини.</numerusform>
            <numerusform>Велика частина дорівнює %n малим; довгі риски показують великі частини.</numerusform>
            <numerusform>Велика частина дорівнює %n малим; довгі риски показують великі частини.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je %n kleine Teile sind ein großer Teil; die Striche zeigen die großen Teile.</source>
        <translation>
            <numerusform>Велика частина дорівнює %n малій; риски показують великі частини.</numerusform>
            <numerusform>Велика частина дорівнює %n малим; риски показують великі частини.</numerusform>
            <numerusform>Велика частина дорівнює %n малим; риски показують великі частини.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Je %n kleine Teile sind ein großer Teil.</source>
        <translation>
            <numerusform>Велика частина дорівнює %n малій.</numerusform>
            <numerusform>Велика частина дорівнює %n малим.</numerusform>
            <numerusform>Велика частина дорівнює %n малим.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Felder</source>
        <translation>
            <numerusform>%n клітинка</numerusform>
            <numerusform>%n клітинки</numerusform>
            <numerusform>%n клітинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Felder sind ein Ganzes</source>
        <translation>
            <numerusform>одне ціле — %n клітинка</numerusform>
            <numerusform>одне ціле — %n клітинки</numerusform>
            <numerusform>одне ціле — %n клітинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, also %n-mal %2: %n Sprünge von je %2 hintereinander.</source>
        <translation>
            <numerusform>%1, тобто %n раз по %2: %n стрибок по %2 один за одним.</numerusform>
            <numerusform>%1, тобто %n рази по %2: %n стрибки по %2 один за одним.</numerusform>
            <numerusform>%1, тобто %n разів по %2: %n стрибків по %2 один за одним.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: Wie weit kommst du mit %n Sprüngen von je %2?</source>
        <translation>
            <numerusform>%1: куди доведе %n стрибок по %2?</numerusform>
            <numerusform>%1: куди доведуть %n стрибки по %2?</numerusform>
            <numerusform>%1: куди доведуть %n стрибків по %2?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>2. Wir nehmen %n-mal %1: %2.</source>
        <translation>
            <numerusform>2. Множимо %n на %1: %2.</numerusform>
            <numerusform>2. Множимо %n на %1: %2.</numerusform>
            <numerusform>2. Множимо %n на %1: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n Teile sind weggenommen (durchgestrichen)</source>
        <translation>
            <numerusform>, %n частину забрано (закреслено)</numerusform>
            <numerusform>, %n частини забрано (закреслено)</numerusform>
            <numerusform>, %n частин забрано (закреслено)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Bildtexte</name>
    <message>
        <source>r</source>
        <extracomment>The initial of the evaluation&apos;s column of right answers (German r: richtig; English r: right) (the picture 139.svg)</extracomment>
        <translation>в</translation>
    </message>
    <message>
        <source>f</source>
        <extracomment>The initial of the evaluation&apos;s column of wrong answers (German f: falsch; English w: wrong) (the picture 139.svg)</extracomment>
        <translation>х</translation>
    </message>
    <message>
        <source>g</source>
        <extracomment>The initial of the evaluation&apos;s column of all answers (German g: gesamt; English t: total) (the picture 139.svg)</extracomment>
        <translation>у</translation>
    </message>
    <message>
        <source>Der Bruchstrich bedeutet „geteilt durch“:</source>
        <extracomment>A paragraph of the picture 143.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Дробова риска (Bruchstrich) означає «поділити на»:</translation>
    </message>
    <message>
        <source>Die Zahl über dem Bruchstrich heißt Zähler, die Zahl unter dem Bruchstrich heißt Nenner.</source>
        <extracomment>A paragraph of the picture 143.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Число над дробовою рискою називають чисельником, а число під нею — знаменником.</translation>
    </message>
    <message>
        <source>Ist der Zähler null und der Nenner nicht, dann ist der ganze Bruch null:</source>
        <extracomment>A paragraph of the picture 143.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Якщо чисельник дорівнює нулю, а знаменник — ні, то й увесь дріб (Bruch) дорівнює нулю:</translation>
    </message>
    <message>
        <source>Der Nenner darf niemals null sein, denn durch null kann man nicht teilen!</source>
        <extracomment>A paragraph of the picture 143.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Знаменник ніколи не може дорівнювати нулю, бо на нуль ділити не можна!</translation>
    </message>
    <message>
        <source>Grundlagen des Bruchrechnens:</source>
        <extracomment>A title or label of the picture 143.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Основи: звичайні дроби</translation>
    </message>
    <message>
        <source>=</source>
        <extracomment>A sign or number in the formulas of the pictures 143.svg, 144.svg, 145.svg, 146.svg, 147.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>=</translation>
    </message>
    <message>
        <source>:</source>
        <extracomment>A sign or number in the formulas of the pictures 143.svg, 144.svg, 146.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>:</translation>
    </message>
    <message>
        <source>Zähler</source>
        <extracomment>A title or label of the picture 143.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>чисельник (Zähler)</translation>
    </message>
    <message>
        <source>Nenner</source>
        <extracomment>A title or label of the picture 143.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>знаменник (Nenner)</translation>
    </message>
    <message>
        <source>Kürzen: Gleiche Faktoren im Zähler und im Nenner darf man wegstreichen. Der Wert des Bruchs ändert sich dabei nicht:</source>
        <extracomment>A paragraph of the picture 144.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Скоротити (kürzen) дріб: однакові множники (Faktoren) у чисельнику і знаменнику можна закреслити. Значення дробу не змінюється:</translation>
    </message>
    <message>
        <source>Probe mit dem Taschenrechner:</source>
        <extracomment>A paragraph of the picture 144.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Перевірка на калькуляторі:</translation>
    </message>
    <message>
        <source>Man darf auch mehrere Faktoren auf einmal streichen:</source>
        <extracomment>A paragraph of the picture 144.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Можна закреслити й кілька множників одразу:</translation>
    </message>
    <message>
        <source>Erweitern ist das Gegenteil von Kürzen: Zähler und Nenner werden mit derselben Zahl multipliziert. Der Wert bleibt gleich:</source>
        <extracomment>A paragraph of the picture 144.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Звести дріб до нового знаменника (erweitern) — навпаки: чисельник і знаменник множимо на те саме число. Значення дробу не змінюється:</translation>
    </message>
    <message>
        <source>Kürzen / Erweitern von Brüchen:</source>
        <extracomment>A title or label of the picture 144.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Основна властивість дробу</translation>
    </message>
    <message>
        <source>·</source>
        <extracomment>A sign or number in the formulas of the pictures 144.svg, 145.svg, 146.svg, 147.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>•</translation>
    </message>
    <message>
        <source>0,333…</source>
        <extracomment>A sign or number in the formulas of the picture 144.svg: write it as your language&apos;s pupils do (English: × for ·, ÷ for : and a decimal point for the comma).</extracomment>
        <translation>0,333…</translation>
    </message>
    <message>
        <source>Man multipliziert Zähler mal Zähler und Nenner mal Nenner:</source>
        <extracomment>A paragraph of the picture 145.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Чисельник множимо на чисельник, а знаменник — на знаменник:</translation>
    </message>
    <message>
        <source>Multiplikation von Brüchen</source>
        <extracomment>A title or label of the picture 145.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Множення дробів</translation>
    </message>
    <message>
        <source>Man teilt durch einen Bruch, indem man mit seinem Kehrwert malnimmt (Zähler und Nenner vertauscht):</source>
        <extracomment>A paragraph of the picture 146.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Щоб поділити на дріб, множимо на обернений до нього дріб (Kehrbruch), у якому чисельник і знаменник помінялися місцями:</translation>
    </message>
    <message>
        <source>Division von Brüchen</source>
        <extracomment>A title or label of the picture 146.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Ділення дробів</translation>
    </message>
    <message>
        <source>Zuerst bringt man beide Brüche auf denselben Nenner. Dazu multipliziert man Zähler und Nenner jedes Bruchs mit dem Nenner des anderen Bruchs:</source>
        <extracomment>A paragraph of the picture 147.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Спочатку зводимо обидва дроби до спільного знаменника (gleichnamig machen). Для цього чисельник і знаменник кожного дробу множимо на знаменник іншого дробу:</translation>
    </message>
    <message>
        <source>Dann addiert man die Zähler. Der gemeinsame Nenner bleibt stehen:</source>
        <extracomment>A paragraph of the picture 147.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Потім додаємо чисельники, а спільний знаменник залишаємо. Підійде будь-який спільний знаменник, але найменший спільний знаменник (Hauptnenner), тут 12, дає менші числа:</translation>
    </message>
    <message>
        <source>Die Subtraktion funktioniert genauso:</source>
        <extracomment>A paragraph of the picture 147.svg. The build breaks it into lines that fit the page: write it as one text, without line breaks.</extracomment>
        <translation>Віднімання виконуємо так само:</translation>
    </message>
    <message>
        <source>Addition / Subtraktion von Brüchen</source>
        <extracomment>A title or label of the picture 147.svg, on one line: keep it about as long as the German.</extracomment>
        <translation>Додавання і віднімання дробів</translation>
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
        <translation>Вітаємо в Quorimo!</translation>
    </message>
    <message>
        <source>&amp;Info über Quorimo...</source>
        <translation>&amp;Про Quorimo…</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken…	Strg+P</source>
        <translation>Надрукувати робочий аркуш…	Ctrl+P</translation>
    </message>
</context>
<context>
    <name>Hinweise</name>
    <message>
        <source>- Zwischen den Eingabefeldern für den Zähler und Nenner wechselt man am besten mit der TABULATOR-Taste</source>
        <translation>- Між полями для чисельника і знаменника найзручніше переходити клавішею TAB</translation>
    </message>
    <message>
        <source>- Nach Eingabe der Ziffern kann einfach auf RETURN gedrückt werden, anstatt des Mausklicks auf Berechnen</source>
        <translation>- Після введення цифр можна просто натиснути Enter, а не клацати «Перевірити»</translation>
    </message>
    <message>
        <source>- Werte können gekürzt oder ungekürzt eingegeben werden (Ausnahme: Trainingsoption Kürzen)</source>
        <translation>- Відповіді можна вводити нескороченими, крім вправи «Скорочення дробів»</translation>
    </message>
    <message>
        <source>Bedienungshinweise zu Quorimo:</source>
        <translation>Як користуватися Quorimo:</translation>
    </message>
    <message>
        <source>- Ergibt sich als Ergebnis eine ganze Zahl, so ist die Eingabe der 1 im Nenner nicht notwendig (außer beim Kehrbruch)</source>
        <translation>- Якщо відповідь — ціле число, 1 у знаменнику вводити не треба, крім вправи «Обернені дроби»</translation>
    </message>
    <message>
        <source>- In einer Übung zeigt F1 die Rechenregel zur Aufgabe, F2 das Bild zur Aufgabe; im Hauptmenü druckt Strg+P ein Arbeitsblatt</source>
        <translation>- У вправі F1 показує правило, F2 — малюнок до завдання; у головному меню Ctrl+P друкує робочий аркуш</translation>
    </message>
</context>
<context>
    <name>Regeln</name>
    <message>
        <source>Grundlagen des Bruchrechnens</source>
        <translation>Основи: звичайні дроби</translation>
    </message>
    <message>
        <source>Kürzen / Erweitern von Brüchen</source>
        <translation>Основна властивість дробу</translation>
    </message>
    <message>
        <source>Addition / Subtraktion von Brüchen</source>
        <translation>Додавання і віднімання дробів</translation>
    </message>
    <message>
        <source>Multiplikation von Brüchen</source>
        <translation>Множення дробів</translation>
    </message>
    <message>
        <source>Division von Brüchen</source>
        <translation>Ділення дробів</translation>
    </message>
</context>
<context>
    <name>Sprache</name>
    <message>
        <source>Deutsch</source>
        <extracomment>The name of this translation&apos;s language in itself and its own script, as a pupil looks for it in a list of languages: &quot;English&quot;, &quot;Українська&quot;.</extracomment>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Quorimo: kein Bildschirm gefunden. Das Programm braucht eine grafische Oberfläche (X11 oder Wayland).</source>
        <translation>Quorimo: екран не знайдено. Програмі потрібен графічний інтерфейс (X11 або Wayland).</translation>
    </message>
    <message>
        <source>Quorimo: Qt ließ sich nicht starten.</source>
        <translation>Quorimo: не вдалося запустити Qt.</translation>
    </message>
    <message>
        <source>Quorimo: Das Qt-Plattform-Modul „%1“ ließ sich nicht laden (fehlt eine Bibliothek? QT_DEBUG_PLUGINS=1 nennt den Grund).</source>
        <translation>Quorimo: не вдалося завантажити модуль платформи Qt «%1» (бракує бібліотеки? QT_DEBUG_PLUGINS=1 покаже причину).</translation>
    </message>
    <message>
        <source>Quorimo: Das Qt-Plattform-Modul „%1“ wurde nicht gefunden.</source>
        <translation>Quorimo: модуль платформи Qt «%1» не знайдено.</translation>
    </message>
    <message>
        <source>Gib bitte im unteren Feld Deinen Namen ein:</source>
        <translation>Введи, будь ласка, своє ім’я в поле нижче:</translation>
    </message>
    <message>
        <source>Bitte erst Deinen Namen eingeben!</source>
        <translation>Спочатку введи своє ім’я!</translation>
    </message>
</context>
<context>
    <name>Textaufgaben</name>
    <message>
        <source>Bilde jeweils den Kehrbruch und addiere dann die beiden (neuen) Brüche miteinander.</source>
        <translation>Запиши до кожного дробу обернений, а потім додай ці два нові дроби.</translation>
    </message>
    <message>
        <source>Bilde jeweils den Kehrbruch und multipliziere dann die beiden (neuen) Brüche miteinander.</source>
        <translation>Запиши до кожного дробу обернений, а потім перемнож ці два нові дроби.</translation>
    </message>
    <message>
        <source>Bilde jeweils den Kehrbruch und dividiere dann die beiden (neuen) Brüche.</source>
        <translation>Запиши до кожного дробу обернений, а потім поділи перший новий дріб на другий.</translation>
    </message>
    <message>
        <source>Multipliziere den ersten Bruch mit %1 und addiere dann das Ergebnis zum zweiten Bruch.</source>
        <translation>Помнож перший дріб на %1, а потім додай результат до другого дробу.</translation>
    </message>
    <message>
        <source>Multipliziere den zweiten Bruch mit %1 und addiere dann das Ergebnis zum ersten Bruch.</source>
        <translation>Помнож другий дріб на %1, а потім додай результат до першого дробу.</translation>
    </message>
    <message>
        <source>Addiere zum ersten Bruch %1 und addiere dann das Ergebnis zum zweiten Bruch.</source>
        <translation>Додай %1 до першого дробу, а потім додай результат до другого дробу.</translation>
    </message>
    <message>
        <source>Addiere zum zweiten Bruch %1 und addiere dann das Ergebnis zum ersten Bruch.</source>
        <translation>Додай %1 до другого дробу, а потім додай результат до першого дробу.</translation>
    </message>
    <message>
        <source>Multipliziere den ersten Bruch mit %1 und multipliziere dann das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Помнож перший дріб на %1, а потім помнож результат на другий дріб.</translation>
    </message>
    <message>
        <source>Multipliziere den zweiten Bruch mit %1 und multipliziere dann das Ergebnis mit dem ersten Bruch.</source>
        <translation>Помнож другий дріб на %1, а потім помнож результат на перший дріб.</translation>
    </message>
    <message>
        <source>Addiere zum ersten Bruch %1 und multipliziere dann das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Додай %1 до першого дробу, а потім помнож результат на другий дріб.</translation>
    </message>
    <message>
        <source>Addiere zum zweiten Bruch %1 und multipliziere dann das Ergebnis mit dem ersten Bruch.</source>
        <translation>Додай %1 до другого дробу, а потім помнож результат на перший дріб.</translation>
    </message>
    <message>
        <source>Addiere die beiden Nenner und multipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation>Додай обидва знаменники й помнож результат на перший дріб.</translation>
    </message>
    <message>
        <source>Addiere die beiden Nenner und multipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Додай обидва знаменники й помнож результат на другий дріб.</translation>
    </message>
    <message>
        <source>Addiere die beiden Zähler und multipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation>Додай обидва чисельники й помнож результат на перший дріб.</translation>
    </message>
    <message>
        <source>Addiere die beiden Zähler und multipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Додай обидва чисельники й помнож результат на другий дріб.</translation>
    </message>
    <message>
        <source>Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation>Перемнож обидва знаменники й помнож результат на перший дріб.</translation>
    </message>
    <message>
        <source>Multipliziere die beiden Nenner und multipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Перемнож обидва знаменники й помнож результат на другий дріб.</translation>
    </message>
    <message>
        <source>Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem ersten Bruch.</source>
        <translation>Перемнож обидва чисельники й помнож результат на перший дріб.</translation>
    </message>
    <message>
        <source>Multipliziere die beiden Zähler und multipliziere das Ergebnis mit dem zweiten Bruch.</source>
        <translation>Перемнож обидва чисельники й помнож результат на другий дріб.</translation>
    </message>
    <message>
        <source>Gegeben sind die beiden folgenden Brüche:</source>
        <translation>Дано два дроби:</translation>
    </message>
    <message>
        <source>und</source>
        <translation>та</translation>
    </message>
</context>
<context>
    <name>Uebungen</name>
    <message>
        <source>%1, berechne folgende Bruchteile!</source>
        <translation>%1, знайди дріб від числа!</translation>
    </message>
    <message>
        <source>von %1?</source>
        <translation>від %1?</translation>
    </message>
    <message>
        <source>von %1 sind %2.</source>
        <translation>від %1 — це %2.</translation>
    </message>
    <message>
        <source>%1, erweitere die Brüche passend!</source>
        <translation>%1, допиши пропущене число, щоб дроби були рівні!</translation>
    </message>
    <message>
        <source>Faktor: %1</source>
        <translation>Додатковий множник: %1</translation>
    </message>
    <message>
        <source>%1, berechne das Ergebnis der Gleichungen! Ergebnisse nicht kürzen.</source>
        <translation>%1, обчисли значення виразів! Відповіді можна не скорочувати.</translation>
    </message>
    <message>
        <source>%1, berechne das Ergebnis der Gleichungen!</source>
        <translation>%1, обчисли значення виразів!</translation>
    </message>
    <message>
        <source>%1, bilde den Kehrbruch!</source>
        <translation>%1, запиши обернений дріб!</translation>
    </message>
    <message>
        <source>%1, kürze die Brüche so weit wie möglich!</source>
        <translation>%1, скороти дроби до кінця!</translation>
    </message>
    <message>
        <source>Faktor(en):</source>
        <translation>Множник(и):</translation>
    </message>
    <message>
        <source>%1, berechne das Ergebnis der Aufgaben!</source>
        <translation>%1, виконай дії та запиши відповідь!</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>мінус</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>помножити на</translation>
    </message>
    <message>
        <source>geteilt durch</source>
        <translation>поділити на</translation>
    </message>
    <message>
        <source>Aufgabe: %1</source>
        <translation>Завдання: %1</translation>
    </message>
    <message>
        <source>Richtig!</source>
        <translation>Вірно!</translation>
    </message>
    <message>
        <source>Falsch. Richtig wäre: %1.</source>
        <translation>Невірно. Правильна відповідь: %1.</translation>
    </message>
    <message>
        <source>Wie viel sind</source>
        <translation>Скільки буде</translation>
    </message>
    <message>
        <source>Falsch, richtig ist:</source>
        <translation>Невірно. Відповідь:</translation>
    </message>
    <message>
        <source>Rechenregel zu dieser Aufgabe	F1</source>
        <translation>Правило до цього завдання	F1</translation>
    </message>
    <message>
        <source>Lächelndes Gesicht: richtig</source>
        <translation>Усміхнене обличчя: вірно</translation>
    </message>
    <message>
        <source>Trauriges Gesicht: falsch</source>
        <translation>Сумне обличчя: невірно</translation>
    </message>
    <message>
        <source>Falsch:</source>
        <translation>Невірно</translation>
    </message>
    <message>
        <source>Bild zur Aufgabe	F2</source>
        <translation>Малюнок до завдання	F2</translation>
    </message>
    <message numerus="yes">
        <source>%n Prozent richtig</source>
        <translation>
            <numerusform>Вірно: %n&#xa0;%</numerusform>
            <numerusform>Вірно: %n&#xa0;%</numerusform>
            <numerusform>Вірно: %n&#xa0;%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vorlagen</name>
    <message>
        <source>Auswertung</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Richtig</source>
        <translation>Вірно</translation>
    </message>
    <message>
        <source>Falsch</source>
        <translation>Хибно</translation>
    </message>
    <message>
        <source>Richtige Antworten</source>
        <translation>Вірні відповіді</translation>
    </message>
    <message>
        <source>Falsche Antworten</source>
        <translation>Хибні відповіді</translation>
    </message>
    <message>
        <source>Prozentuale Auswertung</source>
        <translation>Результат у відсотках</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Zurück zum Hauptmenü</source>
        <translation>До головного меню</translation>
    </message>
    <message>
        <source>Zähler der Aufgabe</source>
        <translation>Чисельник у завданні</translation>
    </message>
    <message>
        <source>Nenner der Aufgabe</source>
        <translation>Знаменник у завданні</translation>
    </message>
    <message>
        <source>Gleichheitszeichen</source>
        <translation>Знак рівності</translation>
    </message>
    <message>
        <source>Lösung: Kürzungsfaktoren</source>
        <translation>Відповідь: на що скорочуємо</translation>
    </message>
    <message>
        <source>Bewertung</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Lösung: gekürzter Zähler</source>
        <translation>Відповідь: чисельник скороченого дробу</translation>
    </message>
    <message>
        <source>Lösung: gekürzter Nenner</source>
        <translation>Відповідь: знаменник скороченого дробу</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Чисельник</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Знаменник</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Lösung: Zähler der Aufgabe</source>
        <translation>Відповідь: чисельник у завданні</translation>
    </message>
    <message>
        <source>Lösung: Nenner der Aufgabe</source>
        <translation>Відповідь: знаменник у завданні</translation>
    </message>
    <message>
        <source>Lösung: Gleichheitszeichen</source>
        <translation>Відповідь: знак рівності</translation>
    </message>
    <message>
        <source>Bruchstrich</source>
        <translation>Дробова риска</translation>
    </message>
    <message>
        <source>Aufgabenstellung</source>
        <translation>Умова завдання</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Lösung: ganze Zahl</source>
        <translation>Відповідь: ціле число</translation>
    </message>
    <message>
        <source>Lösung: Erweiterungsfaktor</source>
        <translation>Відповідь: додатковий множник</translation>
    </message>
    <message>
        <source>Lösung: erweiterter Zähler</source>
        <translation>Відповідь: новий чисельник</translation>
    </message>
    <message>
        <source>Lösung: erweiterter Nenner</source>
        <translation>Відповідь: новий знаменник</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Стрілка</translation>
    </message>
    <message>
        <source>Lösung: Zähler des Kehrbruchs</source>
        <translation>Відповідь: чисельник оберненого дробу</translation>
    </message>
    <message>
        <source>Lösung: Nenner des Kehrbruchs</source>
        <translation>Відповідь: знаменник оберненого дробу</translation>
    </message>
    <message>
        <source>Lösung: unechter Zähler</source>
        <translation>Відповідь: чисельник неправильного дробу</translation>
    </message>
    <message>
        <source>Lösung: Pfeil</source>
        <translation>Відповідь: стрілка</translation>
    </message>
    <message>
        <source>Ganze Zahl der Aufgabe</source>
        <translation>Ціла частина в завданні</translation>
    </message>
    <message>
        <source>Erster Zähler</source>
        <translation>Перший чисельник</translation>
    </message>
    <message>
        <source>Erster Nenner</source>
        <translation>Перший знаменник</translation>
    </message>
    <message>
        <source>Lösung: ungekürzter Zähler</source>
        <translation>Відповідь: чисельник до скорочення</translation>
    </message>
    <message>
        <source>Lösung: ungekürzter Nenner</source>
        <translation>Відповідь: знаменник до скорочення</translation>
    </message>
    <message>
        <source>Lösung: erster Zähler</source>
        <translation>Відповідь: перший чисельник</translation>
    </message>
    <message>
        <source>Lösung: erster Nenner</source>
        <translation>Відповідь: перший знаменник</translation>
    </message>
    <message>
        <source>Zweiter Zähler</source>
        <translation>Другий чисельник</translation>
    </message>
    <message>
        <source>Zweiter Nenner</source>
        <translation>Другий знаменник</translation>
    </message>
    <message>
        <source>Rechenzeichen</source>
        <translation>Знак дії</translation>
    </message>
    <message>
        <source>Lösung: zweiter Zähler</source>
        <translation>Відповідь: другий чисельник</translation>
    </message>
    <message>
        <source>Lösung: zweiter Nenner</source>
        <translation>Відповідь: другий знаменник</translation>
    </message>
    <message>
        <source>Lösung: Rechenzeichen</source>
        <translation>Відповідь: знак дії</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Antwort</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Розв’язання</translation>
    </message>
    <message>
        <source>Einleitung</source>
        <translation>Вступ</translation>
    </message>
    <message>
        <source>und</source>
        <translation>та</translation>
    </message>
    <message>
        <source>Punkt</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <source>Anweisung</source>
        <translation>Вказівка</translation>
    </message>
    <message>
        <source>Nächste Aufgabe</source>
        <translation>Далі →</translation>
    </message>
    <message>
        <source>Kürzen von Brüchen</source>
        <translation>Скорочення дробів</translation>
    </message>
    <message>
        <source>Erweitern von Brüchen</source>
        <translation>Рівні дроби</translation>
    </message>
    <message>
        <source>Kehrbruch bilden</source>
        <translation>Обернені дроби</translation>
    </message>
    <message>
        <source>Grundrechenarten bei Brüchen mit gleichem Nenner</source>
        <translation>Дії з дробами: однакові знаменники</translation>
    </message>
    <message>
        <source>Bruchteilrechnung</source>
        <translation>Дріб від числа</translation>
    </message>
    <message>
        <source>Textaufgaben zum Bruchrechnen</source>
        <translation>Текстові задачі</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Усього</translation>
    </message>
    <message>
        <source>Kürzen richtig</source>
        <translation>Скорочення дробів, вірно</translation>
    </message>
    <message>
        <source>Kürzen falsch</source>
        <translation>Скорочення дробів, хибно</translation>
    </message>
    <message>
        <source>Kürzen gesamt</source>
        <translation>Скорочення дробів, усього</translation>
    </message>
    <message>
        <source>Kürzen</source>
        <translation>Скорочення дробів</translation>
    </message>
    <message>
        <source>Erweitern richtig</source>
        <translation>Рівні дроби, вірно</translation>
    </message>
    <message>
        <source>Erweitern falsch</source>
        <translation>Рівні дроби, хибно</translation>
    </message>
    <message>
        <source>Erweitern gesamt</source>
        <translation>Рівні дроби, усього</translation>
    </message>
    <message>
        <source>Erweitern</source>
        <translation>Рівні дроби</translation>
    </message>
    <message>
        <source>Kehrbruch richtig</source>
        <translation>Обернені дроби, вірно</translation>
    </message>
    <message>
        <source>Kehrbruch falsch</source>
        <translation>Обернені дроби, хибно</translation>
    </message>
    <message>
        <source>Kehrbruch gesamt</source>
        <translation>Обернені дроби, усього</translation>
    </message>
    <message>
        <source>Kehrbruch</source>
        <translation>Обернені дроби</translation>
    </message>
    <message>
        <source>Gleiche Nenner richtig</source>
        <translation>Дії з дробами: однакові знаменники, вірно</translation>
    </message>
    <message>
        <source>Gleiche Nenner falsch</source>
        <translation>Дії з дробами: однакові знаменники, хибно</translation>
    </message>
    <message>
        <source>Gleiche Nenner gesamt</source>
        <translation>Дії з дробами: однакові знаменники, усього</translation>
    </message>
    <message>
        <source>Grundrechenarten / gleiche Nenner</source>
        <translation>Дії з дробами: однакові знаменники</translation>
    </message>
    <message>
        <source>Grundrechenarten mit gleichem Nenner</source>
        <translation>Дії з дробами: однакові знаменники</translation>
    </message>
    <message>
        <source>Verschiedene Nenner richtig</source>
        <translation>Дії з дробами: різні знаменники, вірно</translation>
    </message>
    <message>
        <source>Verschiedene Nenner falsch</source>
        <translation>Дії з дробами: різні знаменники, хибно</translation>
    </message>
    <message>
        <source>Verschiedene Nenner gesamt</source>
        <translation>Дії з дробами: різні знаменники, усього</translation>
    </message>
    <message>
        <source>Grundrechenarten / verschiedene Nenner</source>
        <translation>Дії з дробами: різні знаменники</translation>
    </message>
    <message>
        <source>Grundrechenarten mit verschiedenen Nennern</source>
        <translation>Дії з дробами: різні знаменники</translation>
    </message>
    <message>
        <source>Bruchteilrechnung richtig</source>
        <translation>Дріб від числа, вірно</translation>
    </message>
    <message>
        <source>Bruchteilrechnung falsch</source>
        <translation>Дріб від числа, хибно</translation>
    </message>
    <message>
        <source>Bruchteilrechnung gesamt</source>
        <translation>Дріб від числа, усього</translation>
    </message>
    <message>
        <source>Textaufgaben richtig</source>
        <translation>Текстові задачі, вірно</translation>
    </message>
    <message>
        <source>Textaufgaben falsch</source>
        <translation>Текстові задачі, хибно</translation>
    </message>
    <message>
        <source>Textaufgaben gesamt</source>
        <translation>Текстові задачі, усього</translation>
    </message>
    <message>
        <source>Textaufgaben</source>
        <translation>Текстові задачі</translation>
    </message>
    <message>
        <source>Gesamtauswertung richtig</source>
        <translation>Усі вправи, вірно</translation>
    </message>
    <message>
        <source>Gesamtauswertung falsch</source>
        <translation>Усі вправи, хибно</translation>
    </message>
    <message>
        <source>Gesamtauswertung gesamt</source>
        <translation>Усі вправи, усього</translation>
    </message>
    <message>
        <source>GESAMTAUSWERTUNG</source>
        <translation>Усі вправи</translation>
    </message>
    <message>
        <source>Gesamtauswertung</source>
        <translation>Загальний результат</translation>
    </message>
    <message>
        <source>Auswertung rücksetzen</source>
        <translation>Скинути результати</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Grundlagen des Bruchrechnens</source>
        <translation>Основи: звичайні дроби</translation>
    </message>
    <message>
        <source>Addition und Subtraktion von Brüchen</source>
        <translation>Додавання і віднімання дробів</translation>
    </message>
    <message>
        <source>Multiplikation von Brüchen</source>
        <translation>Множення дробів</translation>
    </message>
    <message>
        <source>Division von Brüchen</source>
        <translation>Ділення дробів</translation>
    </message>
    <message>
        <source>Kürzen / Erweitern von Brüchen</source>
        <translation>Основна властивість дробу</translation>
    </message>
    <message>
        <source>Kürzen und Erweitern von Brüchen</source>
        <translation>Основна властивість дробу</translation>
    </message>
    <message>
        <source>Zurück zu den Rechenregeln</source>
        <translation>Назад до правил</translation>
    </message>
    <message>
        <source>Hinweis 1</source>
        <translation>Порада 1</translation>
    </message>
    <message>
        <source>Hinweis 2</source>
        <translation>Порада 2</translation>
    </message>
    <message>
        <source>Hinweis 3</source>
        <translation>Порада 3</translation>
    </message>
    <message>
        <source>Hinweis 4</source>
        <translation>Порада 4</translation>
    </message>
    <message>
        <source>Programmsymbol</source>
        <translation>Значок програми</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Feedback bitte an:</source>
        <translation>Відгуки:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Вебсайт:</translation>
    </message>
    <message>
        <source>Info über Quorimo</source>
        <translation>Про Quorimo</translation>
    </message>
    <message>
        <source>Rechenregeln für das Bruchrechnen</source>
        <translation>Правила дій з&#xa0;дробами</translation>
    </message>
    <message>
        <source>Rechenregeln</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Hinweise zur Bedienung</source>
        <translation>Як користуватися Quorimo</translation>
    </message>
    <message>
        <source>Anwendung beenden</source>
        <translation>Вийти з програми</translation>
    </message>
    <message>
        <source>Gleicher Nenner</source>
        <translation>Дії з дробами: однакові знаменники</translation>
    </message>
    <message>
        <source>Grundrechenarten für einfache Brüche mit gleichem Nenner</source>
        <translation>Дії з дробами: однакові знаменники</translation>
    </message>
    <message>
        <source>mehr Nenner</source>
        <translation>Дії з дробами: різні знаменники</translation>
    </message>
    <message>
        <source>Grundrechenarten mit unterschiedlichen Nennern</source>
        <translation>Дії з дробами: різні знаменники</translation>
    </message>
    <message>
        <source>Grundrechenarten für komplexere Brüche mit unterschiedlichen Nennern</source>
        <translation>Дії з дробами: різні знаменники</translation>
    </message>
    <message>
        <source>Brüche kürzen</source>
        <translation>Скорочення дробів</translation>
    </message>
    <message>
        <source>Begrüßung</source>
        <translation>Привітання</translation>
    </message>
    <message>
        <source>Bitte auf einen Button klicken, um eine Übung zu starten, bzw. um sich die Rechenregeln anzusehen.</source>
        <translation>Натисни кнопку, щоб почати вправу або переглянути правила.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Auswertung anzeigen und ggf. rücksetzen</source>
        <translation>Переглянути або скинути результати</translation>
    </message>
    <message>
        <source>Auswertung anzeigen und gegebenenfalls rücksetzen</source>
        <translation>Переглянути результати й за потреби скинути їх</translation>
    </message>
    <message>
        <source>Brüche erweitern</source>
        <translation>Рівні дроби</translation>
    </message>
    <message>
        <source>Bruchteil- rechnung</source>
        <translation>Дріб від числа</translation>
    </message>
    <message>
        <source>Bedienungshinweise</source>
        <translation>Як користуватися</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Programmstart!</source>
        <translation>Почати!</translation>
    </message>
    <message>
        <source>Aufforderung</source>
        <translation>Прохання</translation>
    </message>
    <message>
        <source>Grundrechenarten bei Brüchen mit unterschiedlichen Nennern</source>
        <translation>Дії з дробами: різні знаменники</translation>
    </message>
    <message>
        <source>Bild zur Aufgabe</source>
        <translation>Малюнок до завдання</translation>
    </message>
    <message>
        <source>Zurück zur Aufgabe</source>
        <translation>Назад до завдання</translation>
    </message>
    <message>
        <source>Bild zur neuen Aufgabe</source>
        <translation>Нове завдання</translation>
    </message>
    <message>
        <source>Hinweis 5</source>
        <translation>Порада 5</translation>
    </message>
    <message>
        <source>Übung:</source>
        <translation>Вправа:</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Вправа</translation>
    </message>
    <message>
        <source>Aufgaben:</source>
        <translation>Завдань:</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Кількість завдань</translation>
    </message>
    <message>
        <source>Nummer des Blatts:</source>
        <translation>Номер аркуша:</translation>
    </message>
    <message>
        <source>Nummer des Blatts</source>
        <translation>Номер аркуша</translation>
    </message>
    <message>
        <source>&amp;Neue Nummer</source>
        <translation>&amp;Новий номер</translation>
    </message>
    <message>
        <source>Dieselbe Nummer gibt wieder dasselbe Blatt.</source>
        <translation>Той самий номер дає той самий аркуш.</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Друкувати…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Зберегти як &amp;PDF…</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken</source>
        <translation>Друк робочого аркуша</translation>
    </message>
    <message>
        <source>Grundrechenarten gemischt</source>
        <translation>Дії з дробами: вперемішку</translation>
    </message>
    <message>
        <source>Mit &amp;Lösungsseite</source>
        <translation>Зі сторінкою &amp;відповідей</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Мова</translation>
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
        <translation>•</translation>
    </message>
    <message>
        <source>/</source>
        <extracomment>The division sign between two fractions, as the pupils write it (English: ÷).</extracomment>
        <translation>:</translation>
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
