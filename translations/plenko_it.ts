<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>GameMenuWords</name>
    <message>
        <source>Save game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave to menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best games...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenuWords</name>
    <message>
        <source>Game rules(online)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarWords</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>endless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisible blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level up on clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move right %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move left %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game over, score %1, rows %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutWindow</name>
    <message>
        <source>About Plenko </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version :Plenko for windows 1.04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released 16 December 2026</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBestGamesWindow</name>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2, speed %3, level %4, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unlimited, %1 shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, skill %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, level change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, invisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind of game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best games of this kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (turn taken back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played: %1    finished: %2    rows: %3    best score: %4    mean score: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New best game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points in %2 rows: one of the best games of this kind.
Cancel keeps it out of the table; it still counts in the statistics.
&amp;Your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Best games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 damaged lines of &quot;%2&quot; were kept in &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game not continued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game kept from your last session could not be read, so it was not continued. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game kept from your last session was damaged, so it was not continued. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be continued at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play goes on, and Save game still saves it where you choose. Later failures are only written to the error output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file was damaged, so your options and record were reset. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best games could not be saved to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This table is not saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 damaged lines of &quot;%2&quot; were moved to &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved game (*.sav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin new game and try to save game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave to menu and try to load game again or at first save your game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid save file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web page window cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your options and record could not be saved to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewMenuWords</name>
    <message>
        <source>Colour-blind-safe board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The game cannot start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
