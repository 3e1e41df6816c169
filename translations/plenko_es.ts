<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlreadyOpenWords</name>
    <message>
        <source>Plenko is already open.</source>
        <translation>Plenko ya está abierto.</translation>
    </message>
    <message>
        <source>Plenko is already open; the desktop did not let its window come forward.</source>
        <translation>Plenko ya está abierto; el escritorio no dejó que su ventana pasara al frente.</translation>
    </message>
    <message>
        <source>Its window is on your desktop: look for it in the taskbar or the window list.</source>
        <translation>Su ventana está en el escritorio: búsquela en la barra de tareas o en la lista de ventanas.</translation>
    </message>
    <message>
        <source>Plenko is already open with this folder, but does not answer.</source>
        <translation>Plenko ya está abierto con esta carpeta, pero no responde.</translation>
    </message>
    <message>
        <source>Another Plenko is using your games, but its window does not answer: it may be busy, or open on another computer that shares your home folder.

Open Plenko here as well? Your best games and record are kept either way; a game in progress is best continued in one window only.</source>
        <translation>Otro Plenko está usando sus partidas, pero su ventana no responde: puede que esté ocupado o abierto en otro equipo que comparte su carpeta personal.

¿Abrir Plenko aquí también? Sus mejores partidas y su récord se conservan en cualquier caso; una partida en curso conviene continuarla en una sola ventana.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
</context>
<context>
    <name>GameMenuWords</name>
    <message>
        <source>Copy Game Code</source>
        <translation>Copiar código de partida</translation>
    </message>
    <message>
        <source>Play Game Code...</source>
        <translation>Jugar código de partida...</translation>
    </message>
    <message>
        <source>Puzzle of the Day</source>
        <translation>Rompecabezas del día</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Leave to menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Best games...</source>
        <translation>Mejores partidas...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Replays...</source>
        <translation>Repeticiones...</translation>
    </message>
    <message>
        <source>Review Game</source>
        <translation>Analizar la partida</translation>
    </message>
</context>
<context>
    <name>HelpMenuWords</name>
    <message>
        <source>Game rules(online)</source>
        <translation>Reglas del juego (en línea)</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Ir a la página del juego</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>LowerWords</name>
    <message>
        <source>The game could not be kept in &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la partida en «%1»: %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is damaged: %2.</source>
        <translation>La partida guardada «%1» está dañada: %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer la partida guardada «%1»: %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; cannot be removed: %2.</source>
        <translation>No se puede eliminar la partida guardada «%1»: %2.</translation>
    </message>
    <message>
        <source>The notes of the kept game &quot;%1&quot; cannot be removed: %2.</source>
        <translation>No se pueden eliminar las notas de la partida guardada «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open the settings file &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir el archivo de ajustes «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>no se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a table this game writes</source>
        <translation>«%1» es mayor que cualquier tabla que escribe este juego</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the replays this game writes</source>
        <translation>«%1» es mayor que las repeticiones que escribe este juego</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a later version of Plenko</source>
        <translation>«%1» lo escribió una versión más reciente de Plenko</translation>
    </message>
    <message>
        <source>the best games are not saved: %1</source>
        <translation>las mejores partidas no se guardan: %1</translation>
    </message>
    <message>
        <source>the replays are not saved: %1</source>
        <translation>las repeticiones no se guardan: %1</translation>
    </message>
    <message>
        <source>cannot keep damaged lines in %1: %2</source>
        <translation>no se pueden conservar las líneas dañadas en %1: %2</translation>
    </message>
    <message>
        <source>%1 Moving it aside to &quot;%2&quot; failed: %3.</source>
        <translation>%1 No se pudo apartar como «%2»: %3.</translation>
    </message>
    <message>
        <source>cannot follow the link %1: it changed while read</source>
        <translation>no se puede seguir el enlace %1: cambió mientras se leía</translation>
    </message>
    <message>
        <source>cannot follow the link %1: %2</source>
        <translation>no se puede seguir el enlace %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
    <message>
        <source>cannot create a file next to %1: %2</source>
        <translation>no se puede crear un archivo junto a %1: %2</translation>
    </message>
    <message>
        <source>read failed: %1</source>
        <translation>falló la lectura: %1</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>falló la escritura: %1</translation>
    </message>
    <message>
        <source>flush failed: %1</source>
        <translation>falló el vaciado del búfer: %1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>falló el cierre: %1</translation>
    </message>
    <message>
        <source>unexpected end of file</source>
        <translation>fin de archivo inesperado</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>it is a character device, not a file</source>
        <translation>es un dispositivo de caracteres, no un archivo</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>es un dispositivo de bloques, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is something else, not a file</source>
        <translation>es otra cosa, no un archivo</translation>
    </message>
    <message>
        <source>not a saved game</source>
        <translation>no es una partida guardada</translation>
    </message>
    <message>
        <source>unknown game kind</source>
        <translation>tipo de partida desconocido</translation>
    </message>
    <message>
        <source>figure box does not match the game</source>
        <translation>el marco de la pieza no corresponde a la partida</translation>
    </message>
    <message>
        <source>board frame is broken</source>
        <translation>el borde del tablero está roto</translation>
    </message>
    <message>
        <source>falling figure is not a known figure</source>
        <translation>la pieza que cae no es una pieza conocida</translation>
    </message>
    <message>
        <source>turned figure does not match the falling figure</source>
        <translation>la pieza girada no corresponde a la pieza que cae</translation>
    </message>
    <message>
        <source>falling figure is off the board</source>
        <translation>la pieza que cae está fuera del tablero</translation>
    </message>
    <message>
        <source>grid size does not match the game</source>
        <translation>el tamaño de la cuadrícula no corresponde a la partida</translation>
    </message>
    <message>
        <source>figure kind out of range</source>
        <translation>tipo de pieza fuera de rango</translation>
    </message>
    <message>
        <source>chosen candidate out of range</source>
        <translation>pieza elegida fuera de rango</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is %2; it is damaged: %3.</source>
        <translation>La partida guardada «%1» es %2; está dañada: %3.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is %2; it cannot be read: %3.</source>
        <translation>La partida guardada «%1» es %2; no se puede leer: %3.</translation>
    </message>
    <message>
        <source>a dangling link: %1, where it leads, does not exist</source>
        <translation>un enlace roto: %1, adonde lleva, no existe</translation>
    </message>
    <message>
        <source>a link that leads nowhere: %1 (%2)</source>
        <translation>un enlace que no lleva a ninguna parte: %1 (%2)</translation>
    </message>
    <message>
        <source>a link to the file %1, which is not a saved game</source>
        <translation>un enlace al archivo %1, que no es una partida guardada</translation>
    </message>
    <message>
        <source>a link to the file %1, which cannot be read</source>
        <translation>un enlace al archivo %1, que no se puede leer</translation>
    </message>
    <message>
        <source>a link to the file %1</source>
        <translation>un enlace al archivo %1</translation>
    </message>
    <message>
        <source>a link to %1 (%2), not to a file</source>
        <translation>un enlace a %1 (%2), no a un archivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>otra cosa</translation>
    </message>
</context>
<context>
    <name>MenuBarWords</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Modo de juego</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitada</translation>
    </message>
    <message>
        <source>endless</source>
        <translation>sin fin</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habilidad</translation>
    </message>
    <message>
        <source>Next choices</source>
        <translation>Opciones siguientes</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Invisible blocks</source>
        <translation>Bloques invisibles</translation>
    </message>
    <message>
        <source>Level up on clear</source>
        <translation>Subir de nivel al vaciar el tablero</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Figures left</source>
        <translation>Piezas restantes</translation>
    </message>
    <message>
        <source>move right %1</source>
        <translation>a la derecha %1</translation>
    </message>
    <message>
        <source>move left %1</source>
        <translation>a la izquierda %1</translation>
    </message>
    <message>
        <source>fall %1</source>
        <translation>bajar %1</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>girar</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>soltar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Game over, score %1, rows %2</source>
        <translation>Fin de la partida, puntuación %1, líneas %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>block</source>
        <translation>bloque</translation>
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
        <translation>Acerca de Plenko </translation>
    </message>
    <message>
        <source>Version :Plenko for windows 1.04</source>
        <translation>Versión: Plenko Windows 1.04</translation>
    </message>
    <message>
        <source>Released 16 December 2026</source>
        <translation>Publicado: 16 dic. 2026</translation>
    </message>
</context>
<context>
    <name>TBestGamesWindow</name>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>%1 x %2, speed %3, level %4, </source>
        <translation>%1 x %2, velocidad %3, nivel %4, </translation>
    </message>
    <message>
        <source>%1 figures</source>
        <translation>%1 piezas</translation>
    </message>
    <message>
        <source>unlimited, %1 shown</source>
        <translation>ilimitada, %1 a elegir</translation>
    </message>
    <message>
        <source>, skill %1</source>
        <translation>, habilidad %1</translation>
    </message>
    <message>
        <source>, level change</source>
        <translation>, cambio de nivel</translation>
    </message>
    <message>
        <source>, invisible</source>
        <translation>, invisible</translation>
    </message>
    <message>
        <source>Puzzle of %1</source>
        <translation>Rompecabezas del %1</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Mejores partidas</translation>
    </message>
    <message>
        <source>&amp;Kind of game:</source>
        <translation>&amp;Tipo de partida:</translation>
    </message>
    <message>
        <source>Kind of game</source>
        <translation>Tipo de partida</translation>
    </message>
    <message>
        <source>Best games of this kind</source>
        <translation>Mejores partidas de este tipo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source> (turn taken back)</source>
        <translation> (jugada deshecha)</translation>
    </message>
    <message>
        <source> (continued from a replay)</source>
        <translation> (continuada desde una repetición)</translation>
    </message>
    <message>
        <source>Played on from a position of a replay with &quot;Play from Here&quot;: it counts as a game of its own.</source>
        <translation>Seguida desde una posición de una repetición con «Jugar desde aquí»: cuenta como una partida propia.</translation>
    </message>
    <message>
        <source>Games played: %1    finished: %2    rows: %3    best score: %4    mean score: %5</source>
        <translation>Partidas jugadas: %1    terminadas: %2    líneas: %3    mejor puntuación: %4    puntuación media: %L5</translation>
    </message>
    <message>
        <source>New best game</source>
        <translation>Nueva mejor partida</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message numerus="yes">
        <source>%1 points in %n rows: one of the best games of this kind.
Cancel keeps it out of the table; it still counts in the statistics.
&amp;Your name:</source>
        <translation>
            <numerusform>%1 puntos en %n línea: una de las mejores partidas de este tipo.
Cancelar la deja fuera de la tabla; sigue contando en las estadísticas.
&amp;Su nombre:</numerusform>
            <numerusform>%1 puntos en %n líneas: una de las mejores partidas de este tipo.
Cancelar la deja fuera de la tabla; sigue contando en las estadísticas.
&amp;Su nombre:</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Watch the replay of this game</source>
        <translation>Ver la repetición de esta partida</translation>
    </message>
    <message>
        <source>% of par</source>
        <translation>% del par</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <source>Review this game against the hint</source>
        <translation>Comparar esta partida con la pista</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation>No se puede leer la imagen «%1».</translation>
    </message>
</context>
<context>
    <name>TCoachStrip</name>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Imprecisión</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo the landing</source>
        <translation>Deshacer la caída</translation>
    </message>
    <message>
        <source>%1: the game ends sooner from this place than from the best place</source>
        <translation>%1: desde este lugar la partida termina antes que desde el mejor lugar</translation>
    </message>
    <message>
        <source>%1: %2 points less than the best place</source>
        <translation>%1: %2 puntos menos que el mejor lugar</translation>
    </message>
    <message>
        <source>The best place is outlined on the small board; %1 or Undo takes the landing back.</source>
        <translation>El mejor lugar está marcado en el tablero pequeño; %1 o Deshacer anula la caída.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>This is not a game code: a game code is 23 letters and digits, such as &quot;1KM0-G000-0000-0000-0000-01J&quot;.</source>
        <translation>Esto no es un código de partida: un código de partida tiene 23 letras y cifras, como «1KM0-G000-0000-0000-0000-01J».</translation>
    </message>
    <message>
        <source>This game code does not pass its check: a letter or digit in it was mistyped or left out.</source>
        <translation>Este código de partida no supera su comprobación: una letra o cifra se escribió mal o falta.</translation>
    </message>
    <message>
        <source>This game code names a setting the game does not allow: %1.</source>
        <translation>Este código de partida indica un ajuste que el juego no permite: %1.</translation>
    </message>
    <message>
        <source>This game code comes from a later version of Plenko, which draws its figures by a newer rule. Update Plenko to play it.</source>
        <translation>Este código de partida viene de una versión posterior de Plenko, que sortea sus figuras con una regla más nueva. Actualice Plenko para jugarlo.</translation>
    </message>
    <message>
        <source>Puzzle of %1</source>
        <translation>Rompecabezas del %1</translation>
    </message>
    <message>
        <source>game %1</source>
        <translation>partida %1</translation>
    </message>
    <message>
        <source>Plenko %1: %2 points, %3 rows, %4 four-row removals</source>
        <translation>Plenko %1: %2 puntos, %3 filas, %4 retiradas de cuatro filas</translation>
    </message>
    <message>
        <source>Leave the game</source>
        <translation>Dejar la partida</translation>
    </message>
    <message>
        <source>A game is in play. Leave it and start the new one?</source>
        <translation>Hay una partida en juego. ¿Dejarla y empezar la nueva?</translation>
    </message>
    <message>
        <source>Play Game Code</source>
        <translation>Jugar código de partida</translation>
    </message>
    <message>
        <source>&amp;Game code (pasted or typed; spaces, dashes and case do not matter):</source>
        <translation>&amp;Código de partida (pegado o escrito; espacios, guiones y mayúsculas no importan):</translation>
    </message>
    <message>
        <source>Game code</source>
        <translation>Código de partida</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Mejores partidas</translation>
    </message>
    <message>
        <source>Game not continued</source>
        <translation>Partida no continuada</translation>
    </message>
    <message>
        <source>The game kept from your last session could not be read, so it was not continued. %1</source>
        <translation>La partida guardada de su última sesión no se pudo leer, así que no se continuó. %1</translation>
    </message>
    <message>
        <source>The game kept from your last session was damaged, so it was not continued. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation>La partida guardada de su última sesión estaba dañada, así que no se continuó. El archivo dañado se conserva como «%1» en %2.</translation>
    </message>
    <message>
        <source>Game not kept</source>
        <translation>Partida no guardada</translation>
    </message>
    <message>
        <source>It cannot be continued at the next start.</source>
        <translation>No se podrá continuar en el próximo inicio.</translation>
    </message>
    <message>
        <source>Play goes on, and Save game still saves it where you choose. Later failures are only written to the error output.</source>
        <translation>El juego sigue, y «Guardar partida» todavía la guarda donde usted elija. Los fallos posteriores solo se escriben en la salida de errores.</translation>
    </message>
    <message>
        <source>Notes of the kept game set aside</source>
        <translation>Notas de la partida guardada apartadas</translation>
    </message>
    <message>
        <source>The notes kept beside your last game were damaged and are kept as &quot;%1&quot; in %2. What they held is lost: the mark of a turn taken back, or a finished game not yet counted.</source>
        <translation>Las notas guardadas junto a su última partida estaban dañadas y se conservan como «%1» en %2. Lo que contenían se ha perdido: la marca de una jugada deshecha o una partida terminada aún sin contar.</translation>
    </message>
    <message>
        <source>Settings reset</source>
        <translation>Ajustes restablecidos</translation>
    </message>
    <message>
        <source>The settings file was damaged, so your options and record were reset. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation>El archivo de ajustes estaba dañado, así que sus opciones y su récord se restablecieron. El archivo dañado se conserva como «%1» en %2.</translation>
    </message>
    <message>
        <source>This table is not saved: %1.</source>
        <translation>Esta tabla no se guarda: %1.</translation>
    </message>
    <message>
        <source>The puzzles&apos; best games are not saved: %1.</source>
        <translation>Las mejores partidas de los rompecabezas no se guardan: %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation>Error al leer o escribir el archivo.</translation>
    </message>
    <message>
        <source>Saved game (*.sav)</source>
        <translation>Partida guardada (*.sav)</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Begin new game and try to save game again.</source>
        <translation>Empiece una partida nueva y vuelva a intentar guardarla.</translation>
    </message>
    <message>
        <source>Load error</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>Leave to menu and try to load game again or at first save your game.</source>
        <translation>Vuelva al menú e intente cargar de nuevo, o guarde antes su partida.</translation>
    </message>
    <message>
        <source>Invalid save file!</source>
        <translation>¡Archivo de partida no válido!</translation>
    </message>
    <message>
        <source>The web page window cannot be opened: %1</source>
        <translation>No se puede abrir la ventana de páginas web: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were kept in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n línea dañada de «%1» se guardó en «%2».</numerusform>
            <numerusform>%n líneas dañadas de «%1» se guardaron en «%2».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were moved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n línea dañada de «%1» se movió a «%2».</numerusform>
            <numerusform>%n líneas dañadas de «%1» se movieron a «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept from your last session was not continued: &quot;%1&quot; was %2. The link is kept as &quot;%3&quot; in %4; what it leads to was left as it was.</source>
        <translation>La partida guardada de su última sesión no se continuó: «%1» era %2. El enlace se conserva como «%3» en %4; aquello a lo que lleva quedó como estaba.</translation>
    </message>
    <message>
        <source>Your best games could not be saved to &quot;%1&quot;</source>
        <translation>No se pudieron guardar sus mejores partidas en «%1»</translation>
    </message>
    <message>
        <source>The replay of your game could not be saved to &quot;%1&quot;</source>
        <translation>No se pudo guardar la repetición de su partida en «%1»</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>The end of your game could not be noted in &quot;%1&quot;</source>
        <translation>No se pudo anotar el final de su partida en «%1»</translation>
    </message>
    <message>
        <source>Your options and record could not be saved to &quot;%1&quot;</source>
        <translation>No se pudieron guardar sus opciones y su récord en «%1»</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>They are lost when Plenko closes.</source>
        <translation>Se perderán cuando Plenko se cierre.</translation>
    </message>
    <message>
        <source>Plenko keeps them and saves them again when a game ends and when you close it. Later failures are only written to the error output.</source>
        <translation>Plenko los conserva y vuelve a guardarlos cuando termina una partida y cuando usted lo cierra. Los fallos posteriores solo se escriben en la salida de errores.</translation>
    </message>
    <message>
        <source>The replays cannot be kept: %1.</source>
        <translation>No se pueden guardar las repeticiones: %1.</translation>
    </message>
    <message>
        <source>This replay cannot be shown: %1.</source>
        <translation>No se puede mostrar esta repetición: %1.</translation>
    </message>
    <message>
        <source>, par %1</source>
        <translation>, par %1</translation>
    </message>
    <message>
        <source>The par of your game could not be saved to &quot;%1&quot;</source>
        <translation>No se pudo guardar el par de tu partida en «%1»</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: %1.</source>
        <translation>Esta partida no se puede analizar: %1.</translation>
    </message>
</context>
<context>
    <name>TOutlineLegend</name>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Your place: solid blue outline. The hint&apos;s place: dashed orange outline.</source>
        <translation>Su lugar: contorno azul continuo. El lugar de la pista: contorno naranja discontinuo.</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Su lugar</translation>
    </message>
    <message>
        <source>The hint&apos;s place</source>
        <translation>Lugar de la pista</translation>
    </message>
</context>
<context>
    <name>TReplayViewer</name>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source> turns a second</source>
        <translation> jugadas por segundo</translation>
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
        <translation>Al principio</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>A figure back</source>
        <translation>Una figura atrás</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>A turn back</source>
        <translation>Una jugada atrás</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Reproducir o pausar</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>A turn on</source>
        <translation>Una jugada adelante</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>A figure on</source>
        <translation>Una figura adelante</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>Turn %1 of %2    figures: %3    score: %4    rows: %5</source>
        <translation>Jugada %1 de %2    figuras: %3    puntuación: %4    líneas: %5</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>Jugar desde &amp;aquí</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Jugar desde aquí</translation>
    </message>
</context>
<context>
    <name>TReplaysWindow</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Kind of game</source>
        <translation>Tipo de partida</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>a loaded game</source>
        <translation>una partida cargada</translation>
    </message>
    <message>
        <source>continued from a replay</source>
        <translation>continuada desde una repetición</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Replays, newest first</source>
        <translation>Repeticiones, la más reciente primero</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>No game has been kept as a replay yet.</source>
        <translation>Todavía no se ha guardado ninguna partida como repetición.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <source>Review against the hint</source>
        <translation>Comparar con la pista</translation>
    </message>
</context>
<context>
    <name>TReviewGraph</name>
    <message>
        <source>Points lost per figure, and your score against the par</source>
        <translation>Puntos perdidos por pieza y su puntuación frente al par</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Su puntuación</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Puntos perdidos</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Imprecisión</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Score and par</source>
        <translation>Puntuación y par</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Analysing: %p%</source>
        <translation>Analizando: %p%</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>The first figure</source>
        <translation>La primera pieza</translation>
    </message>
    <message>
        <source>&lt; Mistake</source>
        <translation>&lt; Error</translation>
    </message>
    <message>
        <source>The previous mistake</source>
        <translation>El error anterior</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>A figure back</source>
        <translation>Una pieza atrás</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>A figure on</source>
        <translation>Una pieza adelante</translation>
    </message>
    <message>
        <source>Mistake &gt;</source>
        <translation>Error &gt;</translation>
    </message>
    <message>
        <source>The next mistake</source>
        <translation>El error siguiente</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>The last figure</source>
        <translation>La última pieza</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>&amp;Jugar desde aquí</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Jugar desde aquí</translation>
    </message>
    <message>
        <source>The review cannot be kept: %1.</source>
        <translation>El análisis no se puede guardar: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were moved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n línea dañada de «%1» se movió a «%2».</numerusform>
            <numerusform>%n líneas dañadas de «%1» se movieron a «%2».</numerusform>
        </translation>
    </message>
    <message>
        <source>The review could not be saved to &quot;%1&quot;: %2.</source>
        <translation>El análisis no se pudo guardar en «%1»: %2.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>El análisis se canceló.</translation>
    </message>
    <message>
        <source>The game cannot be analysed: %1.</source>
        <translation>La partida no se puede analizar: %1.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Analyse Again</source>
        <translation>A&amp;nalizar de nuevo</translation>
    </message>
    <message>
        <source>Cancel the analysis</source>
        <translation>Cancelar el análisis</translation>
    </message>
    <message>
        <source>Analyse the game again</source>
        <translation>Analizar la partida de nuevo</translation>
    </message>
    <message>
        <source>Figure %1 of %2</source>
        <translation>Pieza %1 de %2</translation>
    </message>
    <message>
        <source>Your place: %1 points
The hint&apos;s place: %2 points
Lost: %3 points</source>
        <translation>Su lugar: %1 puntos
Lugar de la pista: %2 puntos
Perdido: %3 puntos</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par: %1</translation>
    </message>
    <message>
        <source>Par&apos;s score at this figure: %1</source>
        <translation>Puntuación del par en esta pieza: %1</translation>
    </message>
    <message>
        <source>Mistakes or worse: %1</source>
        <translation>Errores o peor: %1</translation>
    </message>
    <message>
        <source>Figure %1: %2. Your place %3 points, the hint&apos;s place %4 points.</source>
        <translation>Pieza %1: %2. Su lugar %3 puntos, el lugar de la pista %4 puntos.</translation>
    </message>
    <message>
        <source>Figure %1 of %2: %3 points lost, score %4.</source>
        <translation>Pieza %1 de %2: %3 puntos perdidos, puntuación %4.</translation>
    </message>
    <message>
        <source>The game is being analysed.</source>
        <translation>La partida se está analizando.</translation>
    </message>
    <message>
        <source>No figure landed in this game.</source>
        <translation>En esta partida no se colocó ninguna pieza.</translation>
    </message>
    <message>
        <source>The game has not been analysed.</source>
        <translation>La partida no se ha analizado.</translation>
    </message>
    <message>
        <source>The game ends sooner from your place than from the hint&apos;s place</source>
        <translation>Desde su lugar la partida termina antes que desde el lugar de la pista</translation>
    </message>
    <message>
        <source>Figure %1: %2. The game ends sooner from your place than from the hint&apos;s place.</source>
        <translation>Pieza %1: %2. Desde su lugar la partida termina antes que desde el lugar de la pista.</translation>
    </message>
    <message>
        <source>Figure %1 of %2: the game ends sooner, score %3.</source>
        <translation>Pieza %1 de %2: la partida termina antes, puntuación %3.</translation>
    </message>
</context>
<context>
    <name>ViewMenuWords</name>
    <message>
        <source>Colour-blind-safe board</source>
        <translation>Tablero apto para daltónicos</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The game cannot start.</source>
        <translation>El juego no puede iniciarse.</translation>
    </message>
</context>
</TS>
