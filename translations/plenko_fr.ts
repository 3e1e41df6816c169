<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlreadyOpenWords</name>
    <message>
        <source>Plenko is already open.</source>
        <translation>Plenko est déjà ouvert.</translation>
    </message>
    <message>
        <source>Plenko is already open; the desktop did not let its window come forward.</source>
        <translation>Plenko est déjà ouvert ; le bureau n’a pas laissé sa fenêtre passer au premier plan.</translation>
    </message>
    <message>
        <source>Its window is on your desktop: look for it in the taskbar or the window list.</source>
        <translation>Sa fenêtre est sur votre bureau : cherchez-la dans la barre des tâches ou la liste des fenêtres.</translation>
    </message>
    <message>
        <source>Plenko is already open with this folder, but does not answer.</source>
        <translation>Plenko est déjà ouvert avec ce dossier, mais ne répond pas.</translation>
    </message>
    <message>
        <source>Another Plenko is using your games, but its window does not answer: it may be busy, or open on another computer that shares your home folder.

Open Plenko here as well? Your best games and record are kept either way; a game in progress is best continued in one window only.</source>
        <translation>Un autre Plenko utilise vos parties, mais sa fenêtre ne répond pas : il est peut-être occupé, ou ouvert sur un autre ordinateur qui partage votre dossier personnel.

Ouvrir Plenko ici aussi ? Vos meilleures parties et votre record sont gardés dans tous les cas ; mieux vaut continuer une partie en cours dans une seule fenêtre.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
</context>
<context>
    <name>GameMenuWords</name>
    <message>
        <source>Copy Game Code</source>
        <translation>Copier le code de partie</translation>
    </message>
    <message>
        <source>Play Game Code...</source>
        <translation>Jouer un code de partie...</translation>
    </message>
    <message>
        <source>Puzzle of the Day</source>
        <translation>Casse-tête du jour</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Leave to menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Best games...</source>
        <translation>Meilleures parties...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Replays...</source>
        <translation>Rediffusions...</translation>
    </message>
    <message>
        <source>Review Game</source>
        <translation>Analyser la partie</translation>
    </message>
</context>
<context>
    <name>HelpMenuWords</name>
    <message>
        <source>Game rules(online)</source>
        <translation>Règles du jeu (en ligne)</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Aller au site du jeu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>LowerWords</name>
    <message>
        <source>The game could not be kept in &quot;%1&quot;: %2.</source>
        <translation>La partie n’a pas pu être gardée dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is damaged: %2.</source>
        <translation>La partie gardée « %1 » est endommagée : %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; cannot be read: %2.</source>
        <translation>La partie gardée « %1 » ne peut pas être lue : %2.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; cannot be removed: %2.</source>
        <translation>La partie gardée « %1 » ne peut pas être supprimée : %2.</translation>
    </message>
    <message>
        <source>The notes of the kept game &quot;%1&quot; cannot be removed: %2.</source>
        <translation>Les notes de la partie gardée « %1 » ne peuvent pas être supprimées : %2.</translation>
    </message>
    <message>
        <source>Cannot open the settings file &quot;%1&quot;: %2.</source>
        <translation>Impossible d’ouvrir le fichier de réglages « %1 » : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>« %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than a table this game writes</source>
        <translation>« %1 » est plus grand que tout tableau écrit par ce jeu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the replays this game writes</source>
        <translation>« %1 » est plus grand que les rediffusions écrites par ce jeu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written by a later version of Plenko</source>
        <translation>« %1 » a été écrit par une version plus récente de Plenko</translation>
    </message>
    <message>
        <source>the best games are not saved: %1</source>
        <translation>les meilleures parties ne sont pas enregistrées : %1</translation>
    </message>
    <message>
        <source>the replays are not saved: %1</source>
        <translation>les rediffusions ne sont pas enregistrées : %1</translation>
    </message>
    <message>
        <source>cannot keep damaged lines in %1: %2</source>
        <translation>impossible de garder les lignes endommagées dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 Moving it aside to &quot;%2&quot; failed: %3.</source>
        <translation>%1 Sa mise de côté sous « %2 » a échoué : %3.</translation>
    </message>
    <message>
        <source>cannot follow the link %1: it changed while read</source>
        <translation>impossible de suivre le lien %1 : il a changé pendant la lecture</translation>
    </message>
    <message>
        <source>cannot follow the link %1: %2</source>
        <translation>impossible de suivre le lien %1 : %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>cannot create a file next to %1: %2</source>
        <translation>impossible de créer un fichier à côté de %1 : %2</translation>
    </message>
    <message>
        <source>read failed: %1</source>
        <translation>échec de la lecture : %1</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>échec de l’écriture : %1</translation>
    </message>
    <message>
        <source>flush failed: %1</source>
        <translation>échec du vidage du tampon : %1</translation>
    </message>
    <message>
        <source>close failed: %1</source>
        <translation>échec de la fermeture : %1</translation>
    </message>
    <message>
        <source>unexpected end of file</source>
        <translation>fin de fichier inattendue</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>échec de l’écriture</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a character device, not a file</source>
        <translation>c’est un périphérique caractère, pas un fichier</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>c’est un périphérique bloc, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is something else, not a file</source>
        <translation>c’est autre chose, pas un fichier</translation>
    </message>
    <message>
        <source>not a saved game</source>
        <translation>ce n’est pas une partie enregistrée</translation>
    </message>
    <message>
        <source>unknown game kind</source>
        <translation>type de partie inconnu</translation>
    </message>
    <message>
        <source>figure box does not match the game</source>
        <translation>le cadre de la pièce ne correspond pas à la partie</translation>
    </message>
    <message>
        <source>board frame is broken</source>
        <translation>le bord du plateau est abîmé</translation>
    </message>
    <message>
        <source>falling figure is not a known figure</source>
        <translation>la pièce qui tombe n’est pas une pièce connue</translation>
    </message>
    <message>
        <source>turned figure does not match the falling figure</source>
        <translation>la pièce tournée ne correspond pas à la pièce qui tombe</translation>
    </message>
    <message>
        <source>falling figure is off the board</source>
        <translation>la pièce qui tombe est hors du plateau</translation>
    </message>
    <message>
        <source>grid size does not match the game</source>
        <translation>la taille de la grille ne correspond pas à la partie</translation>
    </message>
    <message>
        <source>figure kind out of range</source>
        <translation>type de pièce hors limites</translation>
    </message>
    <message>
        <source>chosen candidate out of range</source>
        <translation>pièce choisie hors limites</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is %2; it is damaged: %3.</source>
        <translation>La partie gardée « %1 » est %2 ; elle est endommagée : %3.</translation>
    </message>
    <message>
        <source>The kept game &quot;%1&quot; is %2; it cannot be read: %3.</source>
        <translation>La partie gardée « %1 » est %2 ; elle ne peut pas être lue : %3.</translation>
    </message>
    <message>
        <source>a dangling link: %1, where it leads, does not exist</source>
        <translation>un lien cassé : %1, où il mène, n’existe pas</translation>
    </message>
    <message>
        <source>a link that leads nowhere: %1 (%2)</source>
        <translation>un lien qui ne mène nulle part : %1 (%2)</translation>
    </message>
    <message>
        <source>a link to the file %1, which is not a saved game</source>
        <translation>un lien vers le fichier %1, qui n’est pas une partie enregistrée</translation>
    </message>
    <message>
        <source>a link to the file %1, which cannot be read</source>
        <translation>un lien vers le fichier %1, qui ne peut pas être lu</translation>
    </message>
    <message>
        <source>a link to the file %1</source>
        <translation>un lien vers le fichier %1</translation>
    </message>
    <message>
        <source>a link to %1 (%2), not to a file</source>
        <translation>un lien vers %1 (%2), pas vers un fichier</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>autre chose</translation>
    </message>
</context>
<context>
    <name>MenuBarWords</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Mode de jeu</translation>
    </message>
    <message>
        <source>limited</source>
        <translation>limitée</translation>
    </message>
    <message>
        <source>endless</source>
        <translation>sans fin</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Habileté</translation>
    </message>
    <message>
        <source>Next choices</source>
        <translation>Choix suivants</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Invisible blocks</source>
        <translation>Blocs invisibles</translation>
    </message>
    <message>
        <source>Level up on clear</source>
        <translation>Niveau suivant au plateau vidé</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Figures left</source>
        <translation>Pièces restantes</translation>
    </message>
    <message>
        <source>move right %1</source>
        <translation>à droite %1</translation>
    </message>
    <message>
        <source>move left %1</source>
        <translation>à gauche %1</translation>
    </message>
    <message>
        <source>fall %1</source>
        <translation>descendre %1</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>tourner</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>lâcher</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Game over, score %1, rows %2</source>
        <translation>Partie terminée, score %1, lignes %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>block</source>
        <translation>bloc</translation>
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
        <translation>À propos de Plenko </translation>
    </message>
    <message>
        <source>Version :Plenko for windows 1.04</source>
        <translation>Version : Plenko Windows 1.04</translation>
    </message>
    <message>
        <source>Released 16 December 2026</source>
        <translation>Publié le 16 décembre 2026</translation>
    </message>
</context>
<context>
    <name>TBestGamesWindow</name>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1 x %2, speed %3, level %4, </source>
        <translation>%1 x %2, vitesse %3, niveau %4, </translation>
    </message>
    <message>
        <source>%1 figures</source>
        <translation>%1 pièces</translation>
    </message>
    <message>
        <source>unlimited, %1 shown</source>
        <translation>illimitée, %1 au choix</translation>
    </message>
    <message>
        <source>, skill %1</source>
        <translation>, habileté %1</translation>
    </message>
    <message>
        <source>, level change</source>
        <translation>, changement de niveau</translation>
    </message>
    <message>
        <source>, invisible</source>
        <translation>, invisible</translation>
    </message>
    <message>
        <source>Puzzle of %1</source>
        <translation>Casse-tête du %1</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Meilleures parties</translation>
    </message>
    <message>
        <source>&amp;Kind of game:</source>
        <translation>&amp;Type de partie :</translation>
    </message>
    <message>
        <source>Kind of game</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Best games of this kind</source>
        <translation>Meilleures parties de ce type</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source> (turn taken back)</source>
        <translation> (coup annulé)</translation>
    </message>
    <message>
        <source> (continued from a replay)</source>
        <translation> (reprise d’une rediffusion)</translation>
    </message>
    <message>
        <source>Played on from a position of a replay with &quot;Play from Here&quot;: it counts as a game of its own.</source>
        <translation>Jouée à partir d’une position d’une rediffusion avec « Jouer à partir d’ici » : elle compte comme une partie à part.</translation>
    </message>
    <message>
        <source>Games played: %1    finished: %2    rows: %3    best score: %4    mean score: %5</source>
        <translation>Parties jouées : %1    terminées : %2    lignes : %3    meilleur score : %4    score moyen : %L5</translation>
    </message>
    <message>
        <source>New best game</source>
        <translation>Nouvelle meilleure partie</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message numerus="yes">
        <source>%1 points in %n rows: one of the best games of this kind.
Cancel keeps it out of the table; it still counts in the statistics.
&amp;Your name:</source>
        <translation>
            <numerusform>%1 points en %n ligne : l’une des meilleures parties de ce type.
Annuler la laisse hors du tableau ; elle compte quand même dans les statistiques.
&amp;Votre nom :</numerusform>
            <numerusform>%1 points en %n lignes : l’une des meilleures parties de ce type.
Annuler la laisse hors du tableau ; elle compte quand même dans les statistiques.
&amp;Votre nom :</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <source>Watch the replay of this game</source>
        <translation>Regarder la rediffusion de cette partie</translation>
    </message>
    <message>
        <source>% of par</source>
        <translation>% du par</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>Review this game against the hint</source>
        <translation>Comparer cette partie à l&apos;indice</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Cannot read the picture &quot;%1&quot;.</source>
        <translation>Impossible de lire l’image « %1 ».</translation>
    </message>
</context>
<context>
    <name>TCoachStrip</name>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Imprécision</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Gaffe</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo the landing</source>
        <translation>Annuler la pose</translation>
    </message>
    <message>
        <source>%1: the game ends sooner from this place than from the best place</source>
        <translation>%1 : depuis cette place, la partie finit plus tôt que depuis la meilleure place</translation>
    </message>
    <message>
        <source>%1: %2 points less than the best place</source>
        <translation>%1 : %2 points de moins que la meilleure place</translation>
    </message>
    <message>
        <source>The best place is outlined on the small board; %1 or Undo takes the landing back.</source>
        <translation>La meilleure place est entourée sur le petit plateau ; %1 ou Annuler reprend la pose.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>This is not a game code: a game code is 23 letters and digits, such as &quot;1KM0-G000-0000-0000-0000-01J&quot;.</source>
        <translation>Ce n’est pas un code de partie : un code de partie compte 23 lettres et chiffres, comme « 1KM0-G000-0000-0000-0000-01J ».</translation>
    </message>
    <message>
        <source>This game code does not pass its check: a letter or digit in it was mistyped or left out.</source>
        <translation>Ce code de partie ne passe pas son contrôle : une lettre ou un chiffre a été mal tapé ou oublié.</translation>
    </message>
    <message>
        <source>This game code names a setting the game does not allow: %1.</source>
        <translation>Ce code de partie indique un réglage que le jeu ne permet pas : %1.</translation>
    </message>
    <message>
        <source>This game code comes from a later version of Plenko, which draws its figures by a newer rule. Update Plenko to play it.</source>
        <translation>Ce code de partie vient d’une version plus récente de Plenko, qui tire ses figures selon une règle plus récente. Mettez Plenko à jour pour le jouer.</translation>
    </message>
    <message>
        <source>Puzzle of %1</source>
        <translation>Casse-tête du %1</translation>
    </message>
    <message>
        <source>game %1</source>
        <translation>partie %1</translation>
    </message>
    <message>
        <source>Plenko %1: %2 points, %3 rows, %4 four-row removals</source>
        <translation>Plenko %1 : %2 points, %3 lignes, %4 retraits de quatre lignes</translation>
    </message>
    <message>
        <source>Leave the game</source>
        <translation>Quitter la partie</translation>
    </message>
    <message>
        <source>A game is in play. Leave it and start the new one?</source>
        <translation>Une partie est en cours. La quitter et commencer la nouvelle ?</translation>
    </message>
    <message>
        <source>Play Game Code</source>
        <translation>Jouer un code de partie</translation>
    </message>
    <message>
        <source>&amp;Game code (pasted or typed; spaces, dashes and case do not matter):</source>
        <translation>&amp;Code de partie (collé ou tapé ; espaces, tirets et casse ne comptent pas) :</translation>
    </message>
    <message>
        <source>Game code</source>
        <translation>Code de partie</translation>
    </message>
    <message>
        <source>Best games</source>
        <translation>Meilleures parties</translation>
    </message>
    <message>
        <source>Game not continued</source>
        <translation>Partie non reprise</translation>
    </message>
    <message>
        <source>The game kept from your last session could not be read, so it was not continued. %1</source>
        <translation>La partie gardée de votre dernière session n’a pas pu être lue ; elle n’a donc pas été reprise. %1</translation>
    </message>
    <message>
        <source>The game kept from your last session was damaged, so it was not continued. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation>La partie gardée de votre dernière session était endommagée ; elle n’a donc pas été reprise. Le fichier endommagé est gardé sous le nom « %1 » dans %2.</translation>
    </message>
    <message>
        <source>Game not kept</source>
        <translation>Partie non gardée</translation>
    </message>
    <message>
        <source>It cannot be continued at the next start.</source>
        <translation>Elle ne pourra pas être reprise au prochain démarrage.</translation>
    </message>
    <message>
        <source>Play goes on, and Save game still saves it where you choose. Later failures are only written to the error output.</source>
        <translation>Le jeu continue, et « Enregistrer la partie » l’enregistre toujours où vous voulez. Les échecs suivants ne sont écrits que dans la sortie d’erreur.</translation>
    </message>
    <message>
        <source>Notes of the kept game set aside</source>
        <translation>Notes de la partie conservée mises de côté</translation>
    </message>
    <message>
        <source>The notes kept beside your last game were damaged and are kept as &quot;%1&quot; in %2. What they held is lost: the mark of a turn taken back, or a finished game not yet counted.</source>
        <translation>Les notes conservées avec votre dernière partie étaient endommagées ; elles sont gardées sous « %1 » dans %2. Ce qu’elles contenaient est perdu : la marque d’un coup annulé, ou une partie terminée pas encore comptée.</translation>
    </message>
    <message>
        <source>Settings reset</source>
        <translation>Réglages réinitialisés</translation>
    </message>
    <message>
        <source>The settings file was damaged, so your options and record were reset. The damaged file is kept as &quot;%1&quot; in %2.</source>
        <translation>Le fichier de réglages était endommagé ; vos options et votre record ont donc été réinitialisés. Le fichier endommagé est gardé sous le nom « %1 » dans %2.</translation>
    </message>
    <message>
        <source>This table is not saved: %1.</source>
        <translation>Ce tableau n’est pas enregistré : %1.</translation>
    </message>
    <message>
        <source>The puzzles&apos; best games are not saved: %1.</source>
        <translation>Les meilleures parties des casse-tête ne sont pas enregistrées : %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File I/O error.</source>
        <translation>Erreur de lecture ou d’écriture du fichier.</translation>
    </message>
    <message>
        <source>Saved game (*.sav)</source>
        <translation>Partie enregistrée (*.sav)</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>Erreur d’enregistrement</translation>
    </message>
    <message>
        <source>Begin new game and try to save game again.</source>
        <translation>Commencez une nouvelle partie, puis réessayez d’enregistrer.</translation>
    </message>
    <message>
        <source>Load error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>Leave to menu and try to load game again or at first save your game.</source>
        <translation>Retournez au menu, puis réessayez de charger, ou enregistrez d’abord votre partie.</translation>
    </message>
    <message>
        <source>Invalid save file!</source>
        <translation>Fichier de sauvegarde non valide !</translation>
    </message>
    <message>
        <source>The web page window cannot be opened: %1</source>
        <translation>La fenêtre des pages web ne peut pas s’ouvrir : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were kept in &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n ligne endommagée de « %1 » a été gardée dans « %2 ».</numerusform>
            <numerusform>%n lignes endommagées de « %1 » ont été gardées dans « %2 ».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were moved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n ligne endommagée de « %1 » a été déplacée dans « %2 ».</numerusform>
            <numerusform>%n lignes endommagées de « %1 » ont été déplacées dans « %2 ».</numerusform>
        </translation>
    </message>
    <message>
        <source>The game kept from your last session was not continued: &quot;%1&quot; was %2. The link is kept as &quot;%3&quot; in %4; what it leads to was left as it was.</source>
        <translation>La partie gardée de votre dernière session n’a pas été reprise : « %1 » était %2. Le lien est gardé sous le nom « %3 » dans %4 ; ce vers quoi il mène est resté tel quel.</translation>
    </message>
    <message>
        <source>Your best games could not be saved to &quot;%1&quot;</source>
        <translation>Vos meilleures parties n’ont pas pu être enregistrées dans « %1 »</translation>
    </message>
    <message>
        <source>The replay of your game could not be saved to &quot;%1&quot;</source>
        <translation>La rediffusion de votre partie n’a pas pu être enregistrée dans « %1 »</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Rediffusions</translation>
    </message>
    <message>
        <source>The end of your game could not be noted in &quot;%1&quot;</source>
        <translation>La fin de votre partie n’a pas pu être notée dans « %1 »</translation>
    </message>
    <message>
        <source>Your options and record could not be saved to &quot;%1&quot;</source>
        <translation>Vos options et votre record n’ont pas pu être enregistrés dans « %1 »</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>They are lost when Plenko closes.</source>
        <translation>Ils seront perdus à la fermeture de Plenko.</translation>
    </message>
    <message>
        <source>Plenko keeps them and saves them again when a game ends and when you close it. Later failures are only written to the error output.</source>
        <translation>Plenko les garde et les enregistre à nouveau à la fin d’une partie et à la fermeture. Les échecs suivants ne sont écrits que dans la sortie d’erreur.</translation>
    </message>
    <message>
        <source>The replays cannot be kept: %1.</source>
        <translation>Les rediffusions ne peuvent pas être gardées : %1.</translation>
    </message>
    <message>
        <source>This replay cannot be shown: %1.</source>
        <translation>Cette rediffusion ne peut pas être montrée : %1.</translation>
    </message>
    <message>
        <source>, par %1</source>
        <translation>, par %1</translation>
    </message>
    <message>
        <source>The par of your game could not be saved to &quot;%1&quot;</source>
        <translation>Le par de votre partie n’a pas pu être enregistré dans « %1 »</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: %1.</source>
        <translation>Cette partie ne peut pas être analysée : %1.</translation>
    </message>
</context>
<context>
    <name>TOutlineLegend</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Your place: solid blue outline. The hint&apos;s place: dashed orange outline.</source>
        <translation>Votre place : contour bleu plein. La place de l&apos;indice : contour orange en tirets.</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Votre place</translation>
    </message>
    <message>
        <source>The hint&apos;s place</source>
        <translation>Place de l&apos;indice</translation>
    </message>
</context>
<context>
    <name>TReplayViewer</name>
    <message>
        <source>Replay</source>
        <translation>Rediffusion</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source> turns a second</source>
        <translation> coups par seconde</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Allure</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>A figure back</source>
        <translation>Une figure en arrière</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>A turn back</source>
        <translation>Un coup en arrière</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Lire ou mettre en pause</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>A turn on</source>
        <translation>Un coup en avant</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>A figure on</source>
        <translation>Une figure en avant</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Turn %1 of %2    figures: %3    score: %4    rows: %5</source>
        <translation>Coup %1 sur %2    figures : %3    score : %4    lignes : %5</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>Jouer à partir d&apos;&amp;ici</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Jouer à partir d&apos;ici</translation>
    </message>
</context>
<context>
    <name>TReplaysWindow</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind of game</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>a loaded game</source>
        <translation>une partie chargée</translation>
    </message>
    <message>
        <source>continued from a replay</source>
        <translation>reprise d’une rediffusion</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Rediffusions</translation>
    </message>
    <message>
        <source>Replays, newest first</source>
        <translation>Rediffusions, la plus récente en premier</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>No game has been kept as a replay yet.</source>
        <translation>Aucune partie n&apos;a encore été gardée en rediffusion.</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>Review against the hint</source>
        <translation>Comparer à l&apos;indice</translation>
    </message>
</context>
<context>
    <name>TReviewGraph</name>
    <message>
        <source>Points lost per figure, and your score against the par</source>
        <translation>Points perdus par pièce, et votre score face au par</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Votre score</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
</context>
<context>
    <name>TReviewWindow</name>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Imprécision</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Gaffe</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Score and par</source>
        <translation>Score et par</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Analysing: %p%</source>
        <translation>Analyse : %p%</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>The first figure</source>
        <translation>La première pièce</translation>
    </message>
    <message>
        <source>&lt; Mistake</source>
        <translation>&lt; Erreur</translation>
    </message>
    <message>
        <source>The previous mistake</source>
        <translation>L&apos;erreur précédente</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>A figure back</source>
        <translation>Une pièce en arrière</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>A figure on</source>
        <translation>Une pièce en avant</translation>
    </message>
    <message>
        <source>Mistake &gt;</source>
        <translation>Erreur &gt;</translation>
    </message>
    <message>
        <source>The next mistake</source>
        <translation>L&apos;erreur suivante</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>The last figure</source>
        <translation>La dernière pièce</translation>
    </message>
    <message>
        <source>Play from &amp;Here</source>
        <translation>&amp;Jouer d&apos;ici</translation>
    </message>
    <message>
        <source>Play from Here</source>
        <translation>Jouer d&apos;ici</translation>
    </message>
    <message>
        <source>The review cannot be kept: %1.</source>
        <translation>L&apos;analyse ne peut pas être conservée : %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of &quot;%1&quot; were moved to &quot;%2&quot;.</source>
        <translation>
            <numerusform>%n ligne endommagée de « %1 » a été déplacée dans « %2 ».</numerusform>
            <numerusform>%n lignes endommagées de « %1 » ont été déplacées dans « %2 ».</numerusform>
        </translation>
    </message>
    <message>
        <source>The review could not be saved to &quot;%1&quot;: %2.</source>
        <translation>L&apos;analyse n&apos;a pas pu être enregistrée dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>The analysis was cancelled.</source>
        <translation>L&apos;analyse a été annulée.</translation>
    </message>
    <message>
        <source>The game cannot be analysed: %1.</source>
        <translation>La partie ne peut pas être analysée : %1.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Analyse Again</source>
        <translation>A&amp;nalyser à nouveau</translation>
    </message>
    <message>
        <source>Cancel the analysis</source>
        <translation>Annuler l&apos;analyse</translation>
    </message>
    <message>
        <source>Analyse the game again</source>
        <translation>Analyser la partie à nouveau</translation>
    </message>
    <message>
        <source>Figure %1 of %2</source>
        <translation>Pièce %1 sur %2</translation>
    </message>
    <message>
        <source>Your place: %1 points
The hint&apos;s place: %2 points
Lost: %3 points</source>
        <translation>Votre place : %1 points
Place de l&apos;indice : %2 points
Perdu : %3 points</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Par: %1</source>
        <translation>Par : %1</translation>
    </message>
    <message>
        <source>Par&apos;s score at this figure: %1</source>
        <translation>Score du par à cette pièce : %1</translation>
    </message>
    <message>
        <source>Mistakes or worse: %1</source>
        <translation>Erreurs ou pire : %1</translation>
    </message>
    <message>
        <source>Figure %1: %2. Your place %3 points, the hint&apos;s place %4 points.</source>
        <translation>Pièce %1 : %2. Votre place %3 points, la place de l&apos;indice %4 points.</translation>
    </message>
    <message>
        <source>Figure %1 of %2: %3 points lost, score %4.</source>
        <translation>Pièce %1 sur %2 : %3 points perdus, score %4.</translation>
    </message>
    <message>
        <source>The game is being analysed.</source>
        <translation>La partie est en cours d&apos;analyse.</translation>
    </message>
    <message>
        <source>No figure landed in this game.</source>
        <translation>Aucune pièce n&apos;a été posée dans cette partie.</translation>
    </message>
    <message>
        <source>The game has not been analysed.</source>
        <translation>La partie n&apos;a pas été analysée.</translation>
    </message>
    <message>
        <source>The game ends sooner from your place than from the hint&apos;s place</source>
        <translation>Depuis votre place, la partie finit plus tôt que depuis la place de l&apos;indice</translation>
    </message>
    <message>
        <source>Figure %1: %2. The game ends sooner from your place than from the hint&apos;s place.</source>
        <translation>Pièce %1 : %2. Depuis votre place, la partie finit plus tôt que depuis la place de l&apos;indice.</translation>
    </message>
    <message>
        <source>Figure %1 of %2: the game ends sooner, score %3.</source>
        <translation>Pièce %1 sur %2 : la partie finit plus tôt, score %3.</translation>
    </message>
</context>
<context>
    <name>ViewMenuWords</name>
    <message>
        <source>Colour-blind-safe board</source>
        <translation>Plateau adapté au daltonisme</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The game cannot start.</source>
        <translation>Le jeu ne peut pas démarrer.</translation>
    </message>
</context>
</TS>
