<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlreadyOpenWords</name>
    <message>
        <source>Plenko is already open.</source>
        <translation>Plenko ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>Plenko is already open; the desktop did not let its window come forward.</source>
        <translation>Plenko ist bereits geöffnet; die Arbeitsumgebung hat sein Fenster nicht in den Vordergrund gelassen.</translation>
    </message>
    <message>
        <source>Its window is on your desktop: look for it in the taskbar or the window list.</source>
        <translation>Sein Fenster ist auf Ihrem Bildschirm: Suchen Sie es in der Taskleiste oder der Fensterliste.</translation>
    </message>
    <message>
        <source>Plenko is already open with this folder, but does not answer.</source>
        <translation>Plenko ist mit diesem Ordner bereits geöffnet, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>Another Plenko is using your games, but its window does not answer: it may be busy, or open on another computer that shares your home folder.

Open Plenko here as well? Your best games and record are kept either way; a game in progress is best continued in one window only.</source>
        <translation>Ein anderes Plenko verwendet Ihre Spiele, aber sein Fenster antwortet nicht: Es ist vielleicht beschäftigt oder auf einem anderen Rechner geöffnet, der Ihren persönlichen Ordner mitbenutzt.

Plenko trotzdem auch hier öffnen? Ihre besten Spiele und Ihr Rekord bleiben in jedem Fall erhalten; ein laufendes Spiel setzen Sie am besten nur in einem Fenster fort.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
</context>
<context>
    <name>GameMenuWords</name>
    <message>
        <source>Copy Game Code</source>
        <translation>Spielcode kopieren</translation>
    </message>
    <message>
        <source>Play Game Code...</source>
        <translation>Spielcode spielen...</translation>
    </message>
    <message>
        <source>Puzzle of the Day</source>
        <translation>Rätsel des Tages</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Leave to menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Best games...</source>
        <translation>Beste Spiele...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Replays...</source>
        <translation>Wiederholungen...</translation>
    </message>
    <message>
        <source>Review Game</source>
        <translation>Partie analysieren</translation>
    </message>
</context>
<context>
    <name>HelpMenuWords</name>
    <message>
        <source>Game rules(online)</source>
        <translation>Spielregeln (online)</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Zur Homepage</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>LowerWords</name>
    <message>
        <source>The game could not be kept in &quot;%1&quot;: %2.</source>
        <translation>Das Spiel konnte nicht in „%1“ aufbewahrt werden: %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is damaged: %2.</source>
        <translation>Das aufbewahrte Spiel „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; cannot be read: %2.</source>
        <translation>Das aufbewahrte Spiel „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; cannot be removed: %2.</source>
        <translation>Das aufbewahrte Spiel „%1“ kann nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>The notes of the kept game &quot;%1&quot; cannot be removed: %2.</source>
        <translation>Die Notizen zum aufbewahrten Spiel „%1“ können nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot open the settings file &quot;%1&quot;: %2.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a table this game writes</source>
        <translation>„%1“ ist größer als jede Tabelle, die dieses Spiel schreibt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the replays this game writes</source>
        <translation>„%1“ ist größer als die Wiederholungen, die dieses Spiel schreibt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a later version of Plenko</source>
        <translation>„%1“ wurde von einer neueren Version von Plenko geschrieben</translation>
    </message>
    <message>
        <source>the best games are not saved: %1</source>
        <translation>die besten Spiele werden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>the replays are not saved: %1</source>
        <translation>die Wiederholungen werden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>cannot keep damaged lines in %1: %2</source>
        <translation>beschädigte Zeilen können nicht in %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>%1 Moving it aside to &quot;%2&quot; failed: %3.</source>
        <translation>%1 Das Beiseitelegen als „%2“ ist fehlgeschlagen: %3.</translation>
    </message>
    <message>
        <source>cannot follow the link %1: it changed while read</source>
        <translation>dem Verweis %1 kann nicht gefolgt werden: er änderte sich beim Lesen</translation>
    </message>
    <message>
        <source>cannot follow the link %1: %2</source>
        <translation>dem Verweis %1 kann nicht gefolgt werden: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot create a file next to %1: %2</source>
        <translation>neben %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>read failed: %1</source>
        <translation>Lesen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>Schreiben fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>flush failed: %1</source>
        <translation>Leeren des Puffers fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>Schließen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>unexpected end of file</source>
        <translation>unerwartetes Dateiende</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>das ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a character device, not a file</source>
        <translation>das ist ein zeichenorientiertes Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>das ist ein blockorientiertes Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>das ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is something else, not a file</source>
        <translation>das ist etwas anderes, keine Datei</translation>
    </message>
    <message>
        <source>not a saved game</source>
        <translation>kein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>unknown game kind</source>
        <translation>unbekannte Spielart</translation>
    </message>
    <message>
        <source>figure box does not match the game</source>
        <translation>der Rahmen der Figur passt nicht zum Spiel</translation>
    </message>
    <message>
        <source>board frame is broken</source>
        <translation>der Rand des Spielfelds ist beschädigt</translation>
    </message>
    <message>
        <source>falling figure is not a known figure</source>
        <translation>die fallende Figur ist keine bekannte Figur</translation>
    </message>
    <message>
        <source>turned figure does not match the falling figure</source>
        <translation>die gedrehte Figur passt nicht zur fallenden Figur</translation>
    </message>
    <message>
        <source>falling figure is off the board</source>
        <translation>die fallende Figur liegt außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>grid size does not match the game</source>
        <translation>die Größe des Rasters passt nicht zum Spiel</translation>
    </message>
    <message>
        <source>figure kind out of range</source>
        <translation>Art der Figur außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>chosen candidate out of range</source>
        <translation>gewählte Figur außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is %2; it is damaged: %3.</source>
        <translation>Das aufbewahrte Spiel „%1“ ist %2; es ist beschädigt: %3.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is %2; it cannot be read: %3.</source>
        <translation>Das aufbewahrte Spiel „%1“ ist %2; es kann nicht gelesen werden: %3.</translation>
    </message>
    <message>
        <source>a dangling link: %1, where it leads, does not exist</source>
        <translation>ein Verweis ins Leere: %1, wohin er führt, gibt es nicht</translation>
    </message>
    <message>
        <source>a link that leads nowhere: %1 (%2)</source>
        <translation>ein Verweis, der nirgends hinführt: %1 (%2)</translation>
    </message>
    <message>
        <source>a link to the file %1, which is not a saved game</source>
        <translation>ein Verweis auf die Datei %1, die kein gespeichertes Spiel ist</translation>
    </message>
    <message>
        <source>a link to the file %1, which cannot be read</source>
        <translation>ein Verweis auf die Datei %1, die nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>a link to the file %1</source>
        <translation>ein Verweis auf die Datei %1</translation>
    </message>
    <message>
        <source>a link to %1 (%2), not to a file</source>
        <translation>ein Verweis auf %1 (%2), nicht auf eine Datei</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>einen Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>einen Socket</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>etwas anderes</translation>
    </message>
</context>
<context>
    <name>MenuBarWords</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>begrenzt</translation>
    </message>
    <message>
        <source>endless</source>
        <translation>endlos</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Können</translation>
    </message>
    <message>
        <source>Next choices</source>
        <translation>Nächste zur Wahl</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Invisible blocks</source>
        <translation>Unsichtbare Blöcke</translation>
    </message>
    <message>
        <source>Level up on clear</source>
        <translation>Nächstes Level bei leerem Spielfeld</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Figures left</source>
        <translation>Figuren übrig</translation>
    </message>
    <message>
        <source>move right %1</source>
        <translation>nach rechts %1</translation>
    </message>
    <message>
        <source>move left %1</source>
        <translation>nach links %1</translation>
    </message>
    <message>
        <source>fall %1</source>
        <translation>fallen %1</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>drehen</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>fallen lassen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Game over, score %1, rows %2</source>
        <translation>Spiel vorbei, Punkte %1, Reihen %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About Plenko </source>
        <translation>Über Plenko </translation>
    </message>
    <message>
        <source>Version :Plenko for windows 1.04</source>
        <translation>Version: Plenko für Windows 1.04</translation>
    </message>
    <message>
        <source>Released 16 December 2026</source>
        <translation>Vom 16. Dezember 2026</translation>
    </message>
</context>
<context>
    <name>TBestGamesWindow</name>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>%1 x %2, speed %3, level %4, </source>
        <translation>%1 x %2, Tempo %3, Level %4, </translation>
    </message>
    <message>
        <source>%1 figures</source>
        <translation>%1 Figuren</translation>
    </message>
    <message>
        <source>unlimited, %1 shown</source>
        <translation>unbegrenzt, %1 zur Wahl</translation>
    </message>
    <message>
        <source>, skill %1</source>
        <translation>, Können %1</translation>
    </message>
    <message>
        <source>, level change</source>
        <translation>, Levelwechsel</translation>
    </message>
    <message>
        <source>, invisible</source>
        <translation>, unsichtbar</translation>
    </message>
    <message>
        <source>Puzzle of %1</source>
        <translation>Rätsel vom %1</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Beste Spiele</translation>
    </message>
    <message>
        <source>&amp;Kind of game:</source>
        <translation>Spiel&amp;art:</translation>
    </message>
    <message>
        <source>Kind of game</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Best games of this kind</source>
        <translation>Beste Spiele dieser Art</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source> (turn taken back)</source>
        <translation> (Zug zurückgenommen)</translation>
    </message>
    <message>
        <source> (continued from a replay)</source>
        <translation> (aus einer Wiederholung fortgesetzt)</translation>
    </message>
    <message>
        <source>Played on from a position of a replay with &quot;Play from Here&quot;: it counts as a game of its own.</source>
        <translation>Mit „Von hier weiterspielen“ ab einer Stellung einer Wiederholung weitergespielt: Es zählt als eigenes Spiel.</translation>
    </message>
    <message>
        <source>Games played: %1    finished: %2    rows: %3    best score: %4    mean score: %5</source>
        <translation>Gespielt: %1    beendet: %2    Reihen: %3    beste Punktzahl: %4    mittlere Punktzahl: %L5</translation>
    </message>
    <message>
        <source>New best game</source>
        <translation>Neues bestes Spiel</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message numerus="yes">
        <source>%1 points in %n rows: one of the best games of this kind.
Cancel keeps it out of the table; it still counts in the statistics.
&amp;Your name:</source>
        <translation>
            <numerusform>%1 Punkte in %n Reihe: eines der besten Spiele dieser Art.
Abbrechen lässt es aus der Tabelle; in der Statistik zählt es trotzdem.
&amp;Ihr Name:</numerusform>
            <numerusform>%1 Punkte in %n Reihen: eines der besten Spiele dieser Art.
Abbrechen lässt es aus der Tabelle; in der Statistik zählt es trotzdem.
&amp;Ihr Name:</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>An&amp;sehen</translation>
    </message>
    <message>
        <source>Watch the replay of this game</source>
        <translation>Die Wiederholung dieses Spiels ansehen</translation>
    </message>
    <message>
        <source>% of par</source>
        <translation>% von Par</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Ana&amp;lysieren</translation>
    </message>
    <message>
        <source>Review this game against the hint</source>
        <translation>Diese Partie mit dem Tipp vergleichen</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TCoachStrip</name>
    <message>
        <source>Best</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Grober Fehler</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the landing</source>
        <translation>Landung rückgängig machen</translation>
    </message>
    <message>
        <source>%1: the game ends sooner from this place than from the best place</source>
        <translation>%1: Von diesem Platz aus endet das Spiel früher als vom besten Platz aus</translation>
    </message>
    <message>
        <source>%1: %2 points less than the best place</source>
        <translation>%1: %2 Punkte weniger als der beste Platz</translation>
    </message>
    <message>
        <source>The best place is outlined on the small board; %1 or Undo takes the landing back.</source>
        <translation>Der beste Platz ist auf dem kleinen Spielfeld umrandet; %1 oder Rückgängig nimmt die Landung zurück.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>This is not a game code: a game code is 23 letters and digits, such as &quot;1KM0-G000-0000-0000-0000-01J&quot;.</source>
        <translation>Das ist kein Spielcode: Ein Spielcode besteht aus 23 Buchstaben und Ziffern, etwa „1KM0-G000-0000-0000-0000-01J“.</translation>
    </message>
    <message>
        <source>This game code does not pass its check: a letter or digit in it was mistyped or left out.</source>
        <translation>Dieser Spielcode besteht seine Prüfung nicht: Ein Buchstabe oder eine Ziffer wurde falsch getippt oder ausgelassen.</translation>
    </message>
    <message>
        <source>This game code names a setting the game does not allow: %1.</source>
        <translation>Dieser Spielcode nennt eine Einstellung, die das Spiel nicht erlaubt: %1.</translation>
    </message>
    <message>
        <source>This game code comes from a later version of Plenko, which draws its figures by a newer rule. Update Plenko to play it.</source>
        <translation>Dieser Spielcode stammt aus einer neueren Version von Plenko, die ihre Figuren nach einer neueren Regel zieht. Aktualisieren Sie Plenko, um ihn zu spielen.</translation>
    </message>
    <message>
        <source>Puzzle of %1</source>
        <translation>Rätsel vom %1</translation>
    </message>
    <message>
        <source>game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Plenko %1: %2 points, %3 rows, %4 four-row removals</source>
        <translation>Plenko %1: %2 Punkte, %3 Reihen, %4 Vierer-Reihen</translation>
    </message>
    <message>
        <source>Leave the game</source>
        <translation>Spiel verlassen</translation>
    </message>
    <message>
        <source>A game is in play. Leave it and start the new one?</source>
        <translation>Ein Spiel läuft. Es verlassen und das neue beginnen?</translation>
    </message>
    <message>
        <source>Play Game Code</source>
        <translation>Spielcode spielen</translation>
    </message>
    <message>
        <source>&amp;Game code (pasted or typed; spaces, dashes and case do not matter):</source>
        <translation>&amp;Spielcode (eingefügt oder getippt; Leerzeichen, Striche und Groß- und Kleinschreibung zählen nicht):</translation>
    </message>
    <message>
        <source>Game code</source>
        <translation>Spielcode</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Beste Spiele</translation>
    </message>
    <message>
        <source>Game not continued</source>
        <translation>Spiel nicht fortgesetzt</translation>
    </message>
    <message>
        <source>The game kept from your last session could not be read, so it was not continued. %1</source>
        <translation>Das aus Ihrer letzten Sitzung aufbewahrte Spiel konnte nicht gelesen werden und wurde daher nicht fortgesetzt. %1</translation>
    </message>
    <message>
        <source>The game kept from your last session was damaged, so it was not continued. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation>Das aus Ihrer letzten Sitzung aufbewahrte Spiel war beschädigt und wurde daher nicht fortgesetzt. Die beschädigte Datei liegt als „%1“ in %2.</translation>
    </message>
    <message>
        <source>Game not kept</source>
        <translation>Spiel nicht aufbewahrt</translation>
    </message>
    <message>
        <source>It cannot be continued at the next start.</source>
        <translation>Es kann beim nächsten Start nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Play goes on, and Save game still saves it where you choose. Later failures are only written to the error output.</source>
        <translation>Das Spiel geht weiter, und „Spiel speichern“ speichert es weiterhin, wo Sie wollen. Spätere Fehler werden nur in die Fehlerausgabe geschrieben.</translation>
    </message>
    <message>
        <source>Notes of the kept game set aside</source>
        <translation>Notizen zum aufbewahrten Spiel beiseitegelegt</translation>
    </message>
    <message>
        <source>The notes kept beside your last game were damaged and are kept as &quot;%1&quot; in %2. What they held is lost: the mark of a turn taken back, or a finished game not yet counted.</source>
        <translation>Die Notizen neben Ihrem letzten Spiel waren beschädigt und liegen als „%1“ in %2. Was sie enthielten, ist verloren: die Markierung eines zurückgenommenen Zugs oder ein beendetes, noch nicht gezähltes Spiel.</translation>
    </message>
    <message>
        <source>Settings reset</source>
        <translation>Einstellungen zurückgesetzt</translation>
    </message>
    <message>
        <source>The settings file was damaged, so your options and record were reset. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation>Die Einstellungsdatei war beschädigt, daher wurden Ihre Optionen und Ihr Rekord zurückgesetzt. Die beschädigte Datei liegt als „%1“ in %2.</translation>
    </message>
    <message>
        <source>This table is not saved: %1.</source>
        <translation>Diese Tabelle wird nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The puzzles&apos; best games are not saved: %1.</source>
        <translation>Die besten Spiele der Rätsel werden nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation>Fehler beim Lesen oder Schreiben der Datei.</translation>
    </message>
    <message>
        <source>Saved game (*.sav)</source>
        <translation>Gespeichertes Spiel (*.sav)</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Begin new game and try to save game again.</source>
        <translation>Beginnen Sie ein neues Spiel und versuchen Sie dann erneut zu speichern.</translation>
    </message>
    <message>
        <source>Load error</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>Leave to menu and try to load game again or at first save your game.</source>
        <translation>Kehren Sie zum Menü zurück und versuchen Sie dann erneut zu laden, oder speichern Sie zuerst Ihr Spiel.</translation>
    </message>
    <message>
        <source>Invalid save file!</source>
        <translation>Ungültige Spielstanddatei!</translation>
    </message>
    <message>
        <source>The web page window cannot be opened: %1</source>
        <translation>Das Fenster für Webseiten kann nicht geöffnet werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were kept in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n beschädigte Zeile von „%1“ wurde in „%2“ aufbewahrt.</numerusform>
            <numerusform>%n beschädigte Zeilen von „%1“ wurden in „%2“ aufbewahrt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were moved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n beschädigte Zeile von „%1“ wurde nach „%2“ verschoben.</numerusform>
            <numerusform>%n beschädigte Zeilen von „%1“ wurden nach „%2“ verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept from your last session was not continued: &quot;%1&quot; was %2. The link is kept as &quot;%3&quot; in %4; what it leads to was left as it was.</source>
        <translation>Das aus Ihrer letzten Sitzung aufbewahrte Spiel wurde nicht fortgesetzt: „%1“ war %2. Der Verweis liegt als „%3“ in %4; wohin er führt, blieb unverändert.</translation>
    </message>
    <message>
        <source>Your best games could not be saved to &quot;%1&quot;</source>
        <translation>Ihre besten Spiele konnten nicht in „%1“ gespeichert werden</translation>
    </message>
    <message>
        <source>The replay of your game could not be saved to &quot;%1&quot;</source>
        <translation>Die Wiederholung Ihres Spiels konnte nicht in „%1“ gespeichert werden</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>The end of your game could not be noted in &quot;%1&quot;</source>
        <translation>Das Ende Ihres Spiels konnte nicht in „%1“ vermerkt werden</translation>
    </message>
    <message>
        <source>Your options and record could not be saved to &quot;%1&quot;</source>
        <translation>Ihre Optionen und Ihr Rekord konnten nicht in „%1“ gespeichert werden</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>They are lost when Plenko closes.</source>
        <translation>Sie gehen verloren, wenn Plenko sich schließt.</translation>
    </message>
    <message>
        <source>Plenko keeps them and saves them again when a game ends and when you close it. Later failures are only written to the error output.</source>
        <translation>Plenko behält sie und speichert sie erneut, wenn ein Spiel endet und wenn Sie es schließen. Spätere Fehler werden nur in die Fehlerausgabe geschrieben.</translation>
    </message>
    <message>
        <source>The replays cannot be kept: %1.</source>
        <translation>Die Wiederholungen können nicht behalten werden: %1.</translation>
    </message>
    <message>
        <source>This replay cannot be shown: %1.</source>
        <translation>Diese Wiederholung kann nicht gezeigt werden: %1.</translation>
    </message>
    <message>
        <source>, par %1</source>
        <translation>, Par %1</translation>
    </message>
    <message>
        <source>The par of your game could not be saved to &quot;%1&quot;</source>
        <translation>Das Par Ihres Spiels konnte nicht in „%1“ gespeichert werden</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: %1.</source>
        <translation>Diese Partie kann nicht analysiert werden: %1.</translation>
    </message>
</context>
<context>
    <name>TOutlineLegend</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Your place: solid blue outline. The hint&apos;s place: dashed orange outline.</source>
        <translation>Ihr Platz: durchgehender blauer Rahmen. Der Platz des Tipps: gestrichelter orangefarbener Rahmen.</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Ihr Platz</translation>
    </message>
    <message>
        <source>The hint&apos;s place</source>
        <translation>Platz des Tipps</translation>
    </message>
</context>
<context>
    <name>TReplayViewer</name>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Stellung</translation>
    </message>
    <message>
        <source> turns a second</source>
        <translation> Züge pro Sekunde</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>A figure back</source>
        <translation>Eine Figur zurück</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>A turn back</source>
        <translation>Einen Zug zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>A turn on</source>
        <translation>Einen Zug weiter</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>A figure on</source>
        <translation>Eine Figur weiter</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Turn %1 of %2    figures: %3    score: %4    rows: %5</source>
        <translation>Zug %1 von %2    Figuren: %3    Punkte: %4    Reihen: %5</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>Von &amp;hier weiterspielen</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Von hier weiterspielen</translation>
    </message>
</context>
<context>
    <name>TReplaysWindow</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind of game</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>a loaded game</source>
        <translation>ein geladenes Spiel</translation>
    </message>
    <message>
        <source>continued from a replay</source>
        <translation>aus einer Wiederholung fortgesetzt</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Replays, newest first</source>
        <translation>Wiederholungen, die neueste zuerst</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No game has been kept as a replay yet.</source>
        <translation>Noch wurde kein Spiel als Wiederholung behalten.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>Ana&amp;lysieren</translation>
    </message>
    <message>
        <source>Review against the hint</source>
        <translation>Mit dem Tipp vergleichen</translation>
    </message>
</context>
<context>
    <name>TReviewGraph</name>
    <message>
        <source>Points lost per figure, and your score against the par</source>
        <translation>Verlorene Punkte je Figur und Ihre Punkte gegen das Par</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Ihre Punkte</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Best</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Grober Fehler</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Score and par</source>
        <translation>Punkte und Par</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Analysing: %p%</source>
        <translation>Analyse: %p%</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>The first figure</source>
        <translation>Die erste Figur</translation>
    </message>
    <message>
        <source>&lt; Mistake</source>
        <translation>&lt; Fehler</translation>
    </message>
    <message>
        <source>The previous mistake</source>
        <translation>Der vorige Fehler</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>A figure back</source>
        <translation>Eine Figur zurück</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>A figure on</source>
        <translation>Eine Figur weiter</translation>
    </message>
    <message>
        <source>Mistake &gt;</source>
        <translation>Fehler &gt;</translation>
    </message>
    <message>
        <source>The next mistake</source>
        <translation>Der nächste Fehler</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>The last figure</source>
        <translation>Die letzte Figur</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>Von &amp;hier weiterspielen</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Von hier weiterspielen</translation>
    </message>
    <message>
        <source>The review cannot be kept: %1.</source>
        <translation>Die Analyse kann nicht aufbewahrt werden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were moved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n beschädigte Zeile von „%1“ wurde nach „%2“ verschoben.</numerusform>
            <numerusform>%n beschädigte Zeilen von „%1“ wurden nach „%2“ verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The review could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Die Analyse konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>Die Analyse wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The game cannot be analysed: %1.</source>
        <translation>Die Partie kann nicht analysiert werden: %1.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ab&amp;brechen</translation>
    </message>
    <message>
        <source>&amp;Analyse Again</source>
        <translation>&amp;Erneut analysieren</translation>
    </message>
    <message>
        <source>Cancel the analysis</source>
        <translation>Die Analyse abbrechen</translation>
    </message>
    <message>
        <source>Analyse the game again</source>
        <translation>Die Partie erneut analysieren</translation>
    </message>
    <message>
        <source>Figure %1 of %2</source>
        <translation>Figur %1 von %2</translation>
    </message>
    <message>
        <source>Your place: %1 points
The hint&apos;s place: %2 points
Lost: %3 points</source>
        <translation>Ihr Platz: %1 Punkte
Platz des Tipps: %2 Punkte
Verloren: %3 Punkte</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>Par&apos;s score at this figure: %1</source>
        <translation>Punkte des Pars bei dieser Figur: %1</translation>
    </message>
    <message>
        <source>Mistakes or worse: %1</source>
        <translation>Fehler oder schlimmer: %1</translation>
    </message>
    <message>
        <source>Figure %1: %2. Your place %3 points, the hint&apos;s place %4 points.</source>
        <translation>Figur %1: %2. Ihr Platz %3 Punkte, der Platz des Tipps %4 Punkte.</translation>
    </message>
    <message>
        <source>Figure %1 of %2: %3 points lost, score %4.</source>
        <translation>Figur %1 von %2: %3 Punkte verloren, Punkte %4.</translation>
    </message>
    <message>
        <source>The game is being analysed.</source>
        <translation>Die Partie wird analysiert.</translation>
    </message>
    <message>
        <source>No figure landed in this game.</source>
        <translation>In dieser Partie ist keine Figur gelandet.</translation>
    </message>
    <message>
        <source>The game has not been analysed.</source>
        <translation>Die Partie wurde nicht analysiert.</translation>
    </message>
    <message>
        <source>The game ends sooner from your place than from the hint&apos;s place</source>
        <translation>Von Ihrem Platz aus endet das Spiel früher als vom Platz des Tipps aus</translation>
    </message>
    <message>
        <source>Figure %1: %2. The game ends sooner from your place than from the hint&apos;s place.</source>
        <translation>Figur %1: %2. Von Ihrem Platz aus endet das Spiel früher als vom Platz des Tipps aus.</translation>
    </message>
    <message>
        <source>Figure %1 of %2: the game ends sooner, score %3.</source>
        <translation>Figur %1 von %2: das Spiel endet früher, Punkte %3.</translation>
    </message>
</context>
<context>
    <name>ViewMenuWords</name>
    <message>
        <source>Colour-blind-safe board</source>
        <translation>Spielfeld für Farbenblinde</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The game cannot start.</source>
        <translation>Das Spiel kann nicht starten.</translation>
    </message>
</context>
</TS>
