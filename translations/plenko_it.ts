<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AlreadyOpenWords</name>
    <message>
        <source>Plenko is already open.</source>
        <translation>Plenko è già aperto.</translation>
    </message>
    <message>
        <source>Plenko is already open; the desktop did not let its window come forward.</source>
        <translation>Plenko è già aperto; il desktop non ha lasciato venire in primo piano la sua finestra.</translation>
    </message>
    <message>
        <source>Its window is on your desktop: look for it in the taskbar or the window list.</source>
        <translation>La sua finestra è sul desktop: cercala nella barra delle applicazioni o nell’elenco delle finestre.</translation>
    </message>
    <message>
        <source>Plenko is already open with this folder, but does not answer.</source>
        <translation>Plenko è già aperto con questa cartella, ma non risponde.</translation>
    </message>
    <message>
        <source>Another Plenko is using your games, but its window does not answer: it may be busy, or open on another computer that shares your home folder.

Open Plenko here as well? Your best games and record are kept either way; a game in progress is best continued in one window only.</source>
        <translation>Un altro Plenko sta usando le tue partite, ma la sua finestra non risponde: forse è occupato, o aperto su un altro computer che condivide la tua cartella personale.

Aprire Plenko anche qui? Le tue migliori partite e il tuo record sono conservati in ogni caso; è meglio continuare una partita in corso in una sola finestra.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Apri comunque</translation>
    </message>
</context>
<context>
    <name>GameMenuWords</name>
    <message>
        <source>Copy Game Code</source>
        <translation>Copia codice partita</translation>
    </message>
    <message>
        <source>Play Game Code...</source>
        <translation>Gioca codice partita...</translation>
    </message>
    <message>
        <source>Puzzle of the Day</source>
        <translation>Rompicapo del giorno</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copia risultato</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carica partita</translation>
    </message>
    <message>
        <source>Leave to menu</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Best games...</source>
        <translation>Migliori partite...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Replays...</source>
        <translation>Replay...</translation>
    </message>
    <message>
        <source>Review Game</source>
        <translation>Analizza la partita</translation>
    </message>
</context>
<context>
    <name>HelpMenuWords</name>
    <message>
        <source>Game rules(online)</source>
        <translation>Regole del gioco (online)</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Vai al sito del gioco</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>LowerWords</name>
    <message>
        <source>The game could not be kept in &quot;%1&quot;: %2.</source>
        <translation>Non è stato possibile conservare la partita in «%1»: %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is damaged: %2.</source>
        <translation>La partita conservata «%1» è danneggiata: %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; cannot be read: %2.</source>
        <translation>Impossibile leggere la partita conservata «%1»: %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; cannot be removed: %2.</source>
        <translation>Impossibile rimuovere la partita conservata «%1»: %2.</translation>
    </message>
    <message>
        <source>The notes of the kept game &quot;%1&quot; cannot be removed: %2.</source>
        <translation>Impossibile rimuovere le note della partita conservata «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open the settings file &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire il file delle impostazioni «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a table this game writes</source>
        <translation>«%1» è più grande di qualsiasi tabella scritta da questo gioco</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the replays this game writes</source>
        <translation>«%1» è più grande dei replay scritti da questo gioco</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a later version of Plenko</source>
        <translation>«%1» è stato scritto da una versione più recente di Plenko</translation>
    </message>
    <message>
        <source>the best games are not saved: %1</source>
        <translation>le migliori partite non vengono salvate: %1</translation>
    </message>
    <message>
        <source>the replays are not saved: %1</source>
        <translation>i replay non vengono salvati: %1</translation>
    </message>
    <message>
        <source>cannot keep damaged lines in %1: %2</source>
        <translation>impossibile conservare le righe danneggiate in %1: %2</translation>
    </message>
    <message>
        <source>%1 Moving it aside to &quot;%2&quot; failed: %3.</source>
        <translation>%1 Non è stato possibile metterlo da parte come «%2»: %3.</translation>
    </message>
    <message>
        <source>cannot follow the link %1: it changed while read</source>
        <translation>impossibile seguire il collegamento %1: è cambiato durante la lettura</translation>
    </message>
    <message>
        <source>cannot follow the link %1: %2</source>
        <translation>impossibile seguire il collegamento %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>cannot create a file next to %1: %2</source>
        <translation>impossibile creare un file accanto a %1: %2</translation>
    </message>
    <message>
        <source>read failed: %1</source>
        <translation>lettura non riuscita: %1</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>scrittura non riuscita: %1</translation>
    </message>
    <message>
        <source>flush failed: %1</source>
        <translation>svuotamento del buffer non riuscito: %1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>chiusura non riuscita: %1</translation>
    </message>
    <message>
        <source>unexpected end of file</source>
        <translation>fine del file inattesa</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>scrittura non riuscita</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>è una pipe con nome, non un file</translation>
    </message>
    <message>
        <source>it is a character device, not a file</source>
        <translation>è un dispositivo a caratteri, non un file</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>è un dispositivo a blocchi, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is something else, not a file</source>
        <translation>è qualcos’altro, non un file</translation>
    </message>
    <message>
        <source>not a saved game</source>
        <translation>non è una partita salvata</translation>
    </message>
    <message>
        <source>unknown game kind</source>
        <translation>tipo di partita sconosciuto</translation>
    </message>
    <message>
        <source>figure box does not match the game</source>
        <translation>il riquadro del pezzo non corrisponde alla partita</translation>
    </message>
    <message>
        <source>board frame is broken</source>
        <translation>il bordo del campo è rotto</translation>
    </message>
    <message>
        <source>falling figure is not a known figure</source>
        <translation>il pezzo che cade non è un pezzo noto</translation>
    </message>
    <message>
        <source>turned figure does not match the falling figure</source>
        <translation>il pezzo ruotato non corrisponde al pezzo che cade</translation>
    </message>
    <message>
        <source>falling figure is off the board</source>
        <translation>il pezzo che cade è fuori dal campo</translation>
    </message>
    <message>
        <source>grid size does not match the game</source>
        <translation>la dimensione della griglia non corrisponde alla partita</translation>
    </message>
    <message>
        <source>figure kind out of range</source>
        <translation>tipo di pezzo fuori intervallo</translation>
    </message>
    <message>
        <source>chosen candidate out of range</source>
        <translation>pezzo scelto fuori intervallo</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is %2; it is damaged: %3.</source>
        <translation>La partita conservata «%1» è %2; è danneggiata: %3.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is %2; it cannot be read: %3.</source>
        <translation>La partita conservata «%1» è %2; non si può leggere: %3.</translation>
    </message>
    <message>
        <source>a dangling link: %1, where it leads, does not exist</source>
        <translation>un collegamento interrotto: %1, dove porta, non esiste</translation>
    </message>
    <message>
        <source>a link that leads nowhere: %1 (%2)</source>
        <translation>un collegamento che non porta da nessuna parte: %1 (%2)</translation>
    </message>
    <message>
        <source>a link to the file %1, which is not a saved game</source>
        <translation>un collegamento al file %1, che non è una partita salvata</translation>
    </message>
    <message>
        <source>a link to the file %1, which cannot be read</source>
        <translation>un collegamento al file %1, che non si può leggere</translation>
    </message>
    <message>
        <source>a link to the file %1</source>
        <translation>un collegamento al file %1</translation>
    </message>
    <message>
        <source>a link to %1 (%2), not to a file</source>
        <translation>un collegamento a %1 (%2), non a un file</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>qualcos’altro</translation>
    </message>
</context>
<context>
    <name>MenuBarWords</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Modalità di gioco</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitata</translation>
    </message>
    <message>
        <source>endless</source>
        <translation>infinita</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Abilità</translation>
    </message>
    <message>
        <source>Next choices</source>
        <translation>Scelte successive</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Invisible blocks</source>
        <translation>Blocchi invisibili</translation>
    </message>
    <message>
        <source>Level up on clear</source>
        <translation>Livello successivo a campo vuoto</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Figures left</source>
        <translation>Pezzi rimasti</translation>
    </message>
    <message>
        <source>move right %1</source>
        <translation>a destra %1</translation>
    </message>
    <message>
        <source>move left %1</source>
        <translation>a sinistra %1</translation>
    </message>
    <message>
        <source>fall %1</source>
        <translation>scendi %1</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>ruota</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>lascia cadere</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Game over, score %1, rows %2</source>
        <translation>Partita finita, punteggio %1, righe %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>block</source>
        <translation>blocco</translation>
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
        <translation>Informazioni su Plenko </translation>
    </message>
    <message>
        <source>Version :Plenko for windows 1.04</source>
        <translation>Versione: Plenko Windows 1.04</translation>
    </message>
    <message>
        <source>Released 16 December 2026</source>
        <translation>Uscito il 16 dicembre 2026</translation>
    </message>
</context>
<context>
    <name>TBestGamesWindow</name>
    <message>
        <source>Rank</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>%1 x %2, speed %3, level %4, </source>
        <translation>%1 x %2, velocità %3, livello %4, </translation>
    </message>
    <message>
        <source>%1 figures</source>
        <translation>%1 pezzi</translation>
    </message>
    <message>
        <source>unlimited, %1 shown</source>
        <translation>illimitata, %1 a scelta</translation>
    </message>
    <message>
        <source>, skill %1</source>
        <translation>, abilità %1</translation>
    </message>
    <message>
        <source>, level change</source>
        <translation>, cambio di livello</translation>
    </message>
    <message>
        <source>, invisible</source>
        <translation>, invisibile</translation>
    </message>
    <message>
        <source>Puzzle of %1</source>
        <translation>Rompicapo del %1</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Migliori partite</translation>
    </message>
    <message>
        <source>&amp;Kind of game:</source>
        <translation>&amp;Tipo di partita:</translation>
    </message>
    <message>
        <source>Kind of game</source>
        <translation>Tipo di partita</translation>
    </message>
    <message>
        <source>Best games of this kind</source>
        <translation>Migliori partite di questo tipo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source> (turn taken back)</source>
        <translation> (mossa annullata)</translation>
    </message>
    <message>
        <source> (continued from a replay)</source>
        <translation> (continuata da un replay)</translation>
    </message>
    <message>
        <source>Played on from a position of a replay with &quot;Play from Here&quot;: it counts as a game of its own.</source>
        <translation>Giocata da una posizione di un replay con «Gioca da qui»: conta come una partita a sé.</translation>
    </message>
    <message>
        <source>Games played: %1    finished: %2    rows: %3    best score: %4    mean score: %5</source>
        <translation>Partite giocate: %1    finite: %2    righe: %3    punteggio migliore: %4    punteggio medio: %L5</translation>
    </message>
    <message>
        <source>New best game</source>
        <translation>Nuova migliore partita</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message numerus="yes">
        <source>%1 points in %n rows: one of the best games of this kind.
Cancel keeps it out of the table; it still counts in the statistics.
&amp;Your name:</source>
        <translation>
            <numerusform>%1 punti in %n riga: una delle migliori partite di questo tipo.
Annulla la lascia fuori dalla tabella; conta comunque nelle statistiche.
&amp;Il tuo nome:</numerusform>
            <numerusform>%1 punti in %n righe: una delle migliori partite di questo tipo.
Annulla la lascia fuori dalla tabella; conta comunque nelle statistiche.
&amp;Il tuo nome:</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Guarda</translation>
    </message>
    <message>
        <source>Watch the replay of this game</source>
        <translation>Guarda il replay di questa partita</translation>
    </message>
    <message>
        <source>% of par</source>
        <translation>% del par</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analizza</translation>
    </message>
    <message>
        <source>Review this game against the hint</source>
        <translation>Confronta questa partita con il suggerimento</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation>Impossibile leggere l’immagine «%1».</translation>
    </message>
</context>
<context>
    <name>TCoachStrip</name>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Imprecisione</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Svista grave</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo the landing</source>
        <translation>Annulla l&apos;atterraggio</translation>
    </message>
    <message>
        <source>%1: the game ends sooner from this place than from the best place</source>
        <translation>%1: da questo posto la partita finisce prima che dal posto migliore</translation>
    </message>
    <message>
        <source>%1: %2 points less than the best place</source>
        <translation>%1: %2 punti in meno del posto migliore</translation>
    </message>
    <message>
        <source>The best place is outlined on the small board; %1 or Undo takes the landing back.</source>
        <translation>Il posto migliore è contornato sul piccolo campo; %1 o Annulla riprende l&apos;atterraggio.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>This is not a game code: a game code is 23 letters and digits, such as &quot;1KM0-G000-0000-0000-0000-01J&quot;.</source>
        <translation>Questo non è un codice partita: un codice partita è di 23 lettere e cifre, come «1KM0-G000-0000-0000-0000-01J».</translation>
    </message>
    <message>
        <source>This game code does not pass its check: a letter or digit in it was mistyped or left out.</source>
        <translation>Questo codice partita non supera il suo controllo: una lettera o una cifra è stata digitata male o dimenticata.</translation>
    </message>
    <message>
        <source>This game code names a setting the game does not allow: %1.</source>
        <translation>Questo codice partita indica un’impostazione che il gioco non consente: %1.</translation>
    </message>
    <message>
        <source>This game code comes from a later version of Plenko, which draws its figures by a newer rule. Update Plenko to play it.</source>
        <translation>Questo codice partita viene da una versione più recente di Plenko, che estrae i pezzi con una regola più nuova. Aggiorna Plenko per giocarlo.</translation>
    </message>
    <message>
        <source>Puzzle of %1</source>
        <translation>Rompicapo del %1</translation>
    </message>
    <message>
        <source>game %1</source>
        <translation>partita %1</translation>
    </message>
    <message>
        <source>Plenko %1: %2 points, %3 rows, %4 four-row removals</source>
        <translation>Plenko %1: %2 punti, %3 righe, %4 rimozioni di quattro righe</translation>
    </message>
    <message>
        <source>Leave the game</source>
        <translation>Lascia la partita</translation>
    </message>
    <message>
        <source>A game is in play. Leave it and start the new one?</source>
        <translation>C’è una partita in corso. Lasciarla e iniziare quella nuova?</translation>
    </message>
    <message>
        <source>Play Game Code</source>
        <translation>Gioca codice partita</translation>
    </message>
    <message>
        <source>&amp;Game code (pasted or typed; spaces, dashes and case do not matter):</source>
        <translation>&amp;Codice partita (incollato o digitato; spazi, trattini e maiuscole non contano):</translation>
    </message>
    <message>
        <source>Game code</source>
        <translation>Codice partita</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Migliori partite</translation>
    </message>
    <message>
        <source>Game not continued</source>
        <translation>Partita non ripresa</translation>
    </message>
    <message>
        <source>The game kept from your last session could not be read, so it was not continued. %1</source>
        <translation>La partita conservata dall’ultima sessione non si è potuta leggere, quindi non è stata ripresa. %1</translation>
    </message>
    <message>
        <source>The game kept from your last session was damaged, so it was not continued. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation>La partita conservata dall’ultima sessione era danneggiata, quindi non è stata ripresa. Il file danneggiato è conservato come «%1» in %2.</translation>
    </message>
    <message>
        <source>Game not kept</source>
        <translation>Partita non conservata</translation>
    </message>
    <message>
        <source>It cannot be continued at the next start.</source>
        <translation>Non potrà essere ripresa al prossimo avvio.</translation>
    </message>
    <message>
        <source>Play goes on, and Save game still saves it where you choose. Later failures are only written to the error output.</source>
        <translation>Il gioco continua, e «Salva partita» la salva ancora dove vuoi. Gli errori successivi vengono scritti solo nell’output degli errori.</translation>
    </message>
    <message>
        <source>Notes of the kept game set aside</source>
        <translation>Note della partita conservata messe da parte</translation>
    </message>
    <message>
        <source>The notes kept beside your last game were damaged and are kept as &quot;%1&quot; in %2. What they held is lost: the mark of a turn taken back, or a finished game not yet counted.</source>
        <translation>Le note conservate accanto alla tua ultima partita erano danneggiate e sono conservate come «%1» in %2. Ciò che contenevano è perso: il segno di una mossa annullata o una partita finita non ancora contata.</translation>
    </message>
    <message>
        <source>Settings reset</source>
        <translation>Impostazioni ripristinate</translation>
    </message>
    <message>
        <source>The settings file was damaged, so your options and record were reset. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation>Il file delle impostazioni era danneggiato, quindi le tue opzioni e il tuo record sono stati ripristinati. Il file danneggiato è conservato come «%1» in %2.</translation>
    </message>
    <message>
        <source>This table is not saved: %1.</source>
        <translation>Questa tabella non viene salvata: %1.</translation>
    </message>
    <message>
        <source>The puzzles&apos; best games are not saved: %1.</source>
        <translation>Le migliori partite dei rompicapo non vengono salvate: %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation>Errore di lettura o scrittura del file.</translation>
    </message>
    <message>
        <source>Saved game (*.sav)</source>
        <translation>Partita salvata (*.sav)</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>Errore di salvataggio</translation>
    </message>
    <message>
        <source>Begin new game and try to save game again.</source>
        <translation>Inizia una nuova partita e riprova a salvarla.</translation>
    </message>
    <message>
        <source>Load error</source>
        <translation>Errore di caricamento</translation>
    </message>
    <message>
        <source>Leave to menu and try to load game again or at first save your game.</source>
        <translation>Torna al menu e riprova a caricare, oppure salva prima la tua partita.</translation>
    </message>
    <message>
        <source>Invalid save file!</source>
        <translation>File di salvataggio non valido!</translation>
    </message>
    <message>
        <source>The web page window cannot be opened: %1</source>
        <translation>Impossibile aprire la finestra delle pagine web: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were kept in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n riga danneggiata di «%1» è stata conservata in «%2».</numerusform>
            <numerusform>%n righe danneggiate di «%1» sono state conservate in «%2».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were moved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n riga danneggiata di «%1» è stata spostata in «%2».</numerusform>
            <numerusform>%n righe danneggiate di «%1» sono state spostate in «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept from your last session was not continued: &quot;%1&quot; was %2. The link is kept as &quot;%3&quot; in %4; what it leads to was left as it was.</source>
        <translation>La partita conservata dall’ultima sessione non è stata ripresa: «%1» era %2. Il collegamento è conservato come «%3» in %4; ciò a cui porta è rimasto com’era.</translation>
    </message>
    <message>
        <source>Your best games could not be saved to &quot;%1&quot;</source>
        <translation>Non è stato possibile salvare le tue migliori partite in «%1»</translation>
    </message>
    <message>
        <source>The replay of your game could not be saved to &quot;%1&quot;</source>
        <translation>Non è stato possibile salvare il replay della tua partita in «%1»</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>The end of your game could not be noted in &quot;%1&quot;</source>
        <translation>Non è stato possibile annotare la fine della tua partita in «%1»</translation>
    </message>
    <message>
        <source>Your options and record could not be saved to &quot;%1&quot;</source>
        <translation>Non è stato possibile salvare le tue opzioni e il tuo record in «%1»</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>They are lost when Plenko closes.</source>
        <translation>Andranno persi alla chiusura di Plenko.</translation>
    </message>
    <message>
        <source>Plenko keeps them and saves them again when a game ends and when you close it. Later failures are only written to the error output.</source>
        <translation>Plenko li conserva e li salva di nuovo quando una partita finisce e quando lo chiudi. Gli errori successivi vengono scritti solo nell’output degli errori.</translation>
    </message>
    <message>
        <source>The replays cannot be kept: %1.</source>
        <translation>Non è possibile conservare i replay: %1.</translation>
    </message>
    <message>
        <source>This replay cannot be shown: %1.</source>
        <translation>Impossibile mostrare questo replay: %1.</translation>
    </message>
    <message>
        <source>, par %1</source>
        <translation>, par %1</translation>
    </message>
    <message>
        <source>The par of your game could not be saved to &quot;%1&quot;</source>
        <translation>Non è stato possibile salvare il par della tua partita in «%1»</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: %1.</source>
        <translation>Questa partita non può essere analizzata: %1.</translation>
    </message>
</context>
<context>
    <name>TOutlineLegend</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Your place: solid blue outline. The hint&apos;s place: dashed orange outline.</source>
        <translation>Il tuo posto: contorno blu continuo. Il posto del suggerimento: contorno arancione tratteggiato.</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Il tuo posto</translation>
    </message>
    <message>
        <source>The hint&apos;s place</source>
        <translation>Posto del suggerimento</translation>
    </message>
</context>
<context>
    <name>TReplayViewer</name>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source> turns a second</source>
        <translation> mosse al secondo</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>All&apos;inizio</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>A figure back</source>
        <translation>Un pezzo indietro</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>A turn back</source>
        <translation>Una mossa indietro</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Riproduci o pausa</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>A turn on</source>
        <translation>Una mossa avanti</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>A figure on</source>
        <translation>Un pezzo avanti</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Alla fine</translation>
    </message>
    <message>
        <source>Turn %1 of %2    figures: %3    score: %4    rows: %5</source>
        <translation>Mossa %1 di %2    pezzi: %3    punteggio: %4    righe: %5</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>Gioca da &amp;qui</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Gioca da qui</translation>
    </message>
</context>
<context>
    <name>TReplaysWindow</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Kind of game</source>
        <translation>Tipo di partita</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>a loaded game</source>
        <translation>una partita caricata</translation>
    </message>
    <message>
        <source>continued from a replay</source>
        <translation>continuata da un replay</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Replays, newest first</source>
        <translation>Replay, dal più recente</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>No game has been kept as a replay yet.</source>
        <translation>Nessuna partita è stata ancora conservata come replay.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Guarda</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analizza</translation>
    </message>
    <message>
        <source>Review against the hint</source>
        <translation>Confronta con il suggerimento</translation>
    </message>
</context>
<context>
    <name>TReviewGraph</name>
    <message>
        <source>Points lost per figure, and your score against the par</source>
        <translation>Punti persi per pezzo e il tuo punteggio rispetto al par</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Il tuo punteggio</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Punti persi</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Imprecisione</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Svista</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Pezzo</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Score and par</source>
        <translation>Punteggio e par</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Analysing: %p%</source>
        <translation>Analisi: %p%</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>The first figure</source>
        <translation>Il primo pezzo</translation>
    </message>
    <message>
        <source>&lt; Mistake</source>
        <translation>&lt; Errore</translation>
    </message>
    <message>
        <source>The previous mistake</source>
        <translation>L&apos;errore precedente</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>A figure back</source>
        <translation>Un pezzo indietro</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>A figure on</source>
        <translation>Un pezzo avanti</translation>
    </message>
    <message>
        <source>Mistake &gt;</source>
        <translation>Errore &gt;</translation>
    </message>
    <message>
        <source>The next mistake</source>
        <translation>L&apos;errore successivo</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>The last figure</source>
        <translation>L&apos;ultimo pezzo</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>&amp;Gioca da qui</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Gioca da qui</translation>
    </message>
    <message>
        <source>The review cannot be kept: %1.</source>
        <translation>L&apos;analisi non può essere conservata: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were moved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n riga danneggiata di «%1» è stata spostata in «%2».</numerusform>
            <numerusform>%n righe danneggiate di «%1» sono state spostate in «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>The review could not be saved to &quot;%1&quot;: %2.</source>
        <translation>L&apos;analisi non è stata salvata in «%1»: %2.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>L&apos;analisi è stata annullata.</translation>
    </message>
    <message>
        <source>The game cannot be analysed: %1.</source>
        <translation>La partita non può essere analizzata: %1.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Analyse Again</source>
        <translation>A&amp;nalizza di nuovo</translation>
    </message>
    <message>
        <source>Cancel the analysis</source>
        <translation>Annulla l&apos;analisi</translation>
    </message>
    <message>
        <source>Analyse the game again</source>
        <translation>Analizza di nuovo la partita</translation>
    </message>
    <message>
        <source>Figure %1 of %2</source>
        <translation>Pezzo %1 di %2</translation>
    </message>
    <message>
        <source>Your place: %1 points
The hint&apos;s place: %2 points
Lost: %3 points</source>
        <translation>Il tuo posto: %1 punti
Posto del suggerimento: %2 punti
Persi: %3 punti</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>Par&apos;s score at this figure: %1</source>
        <translation>Punteggio del par a questo pezzo: %1</translation>
    </message>
    <message>
        <source>Mistakes or worse: %1</source>
        <translation>Errori o peggio: %1</translation>
    </message>
    <message>
        <source>Figure %1: %2. Your place %3 points, the hint&apos;s place %4 points.</source>
        <translation>Pezzo %1: %2. Il tuo posto %3 punti, il posto del suggerimento %4 punti.</translation>
    </message>
    <message>
        <source>Figure %1 of %2: %3 points lost, score %4.</source>
        <translation>Pezzo %1 di %2: %3 punti persi, punteggio %4.</translation>
    </message>
    <message>
        <source>The game is being analysed.</source>
        <translation>La partita è in fase di analisi.</translation>
    </message>
    <message>
        <source>No figure landed in this game.</source>
        <translation>In questa partita non è stato posato alcun pezzo.</translation>
    </message>
    <message>
        <source>The game has not been analysed.</source>
        <translation>La partita non è stata analizzata.</translation>
    </message>
    <message>
        <source>The game ends sooner from your place than from the hint&apos;s place</source>
        <translation>Dal tuo posto la partita finisce prima che dal posto del suggerimento</translation>
    </message>
    <message>
        <source>Figure %1: %2. The game ends sooner from your place than from the hint&apos;s place.</source>
        <translation>Pezzo %1: %2. Dal tuo posto la partita finisce prima che dal posto del suggerimento.</translation>
    </message>
    <message>
        <source>Figure %1 of %2: the game ends sooner, score %3.</source>
        <translation>Pezzo %1 di %2: la partita finisce prima, punteggio %3.</translation>
    </message>
</context>
<context>
    <name>ViewMenuWords</name>
    <message>
        <source>Colour-blind-safe board</source>
        <translation>Campo adatto ai daltonici</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Allenatore</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The game cannot start.</source>
        <translation>Il gioco non può avviarsi.</translation>
    </message>
</context>
</TS>
