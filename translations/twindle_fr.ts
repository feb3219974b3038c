<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Twindle</name>
    <message>
        <source>Twindle Zodovovavor Error!</source>
        <translation>Twindle Zodovovavor : erreur !</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor Information.</source>
        <translation>Twindle Zodovovavor : information.</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor Version</source>
        <translation>Twindle Zodovovavor Version</translation>
    </message>
    <message>
        <source>Twindle Error!</source>
        <translation>Twindle : erreur !</translation>
    </message>
    <message>
        <source>Twindle Information.</source>
        <translation>Twindle : information.</translation>
    </message>
    <message>
        <source>QORVEL Error!</source>
        <translation>QORVEL : erreur !</translation>
    </message>
    <message>
        <source>QORVEL Information</source>
        <translation>QORVEL : information</translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version</source>
        <translation>Twindle - Zodovovavor Version</translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version - Version %1</source>
        <translation>Twindle - Zodovovavor Version - Version %1</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Veux-tu vraiment quitter ?</translation>
    </message>
    <message>
        <source>%1 was not found.  It belongs in the program folder:  %2</source>
        <translation>%1 est introuvable.  Ce fichier doit se trouver dans le dossier du programme :  %2</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor - How to Play</source>
        <translation>Twindle Zodovovavor - Règles du jeu</translation>
    </message>
    <message>
        <source>Unable to start a text editor for %1.  Please open this file with any text editor:  %2</source>
        <translation>Impossible de lancer un éditeur de texte pour %1.  Ouvre ce fichier avec n&apos;importe quel éditeur de texte :  %2</translation>
    </message>
    <message>
        <source>QORVEL.CFG not found in current directory.</source>
        <translation>QORVEL.CFG est introuvable dans le dossier actuel.</translation>
    </message>
    <message>
        <source>QORVEL.INI not found in current directory.</source>
        <translation>QORVEL.INI est introuvable dans le dossier actuel.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in QORVEL.INI.  This category will be skipped.</source>
        <translation>Ligne CATEGORY non valide dans QORVEL.INI.  Cette catégorie est ignorée.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in QORVEL.INI.</source>
        <translation>Aucune ligne CATEGORY valide dans QORVEL.INI.</translation>
    </message>
    <message>
        <source>The Twindle Zodovovavor Card Installer will run.  This program will guide you through installing the gamesets that come with Twindle Zodovovavor.</source>
        <translation>L&apos;installateur de cartes de Twindle Zodovovavor va démarrer.  Il t&apos;aide à installer les jeux de cartes fournis avec Twindle Zodovovavor.</translation>
    </message>
    <message>
        <source>Find the pairs that belong together: words, pictures and sounds.</source>
        <translation>Trouve les paires qui vont ensemble : mots, images et sons.</translation>
    </message>
    <message>
        <source>Choose Category</source>
        <translation>Choisis une catégorie</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Joueurs :</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Taille du jeu :</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Petit - 20 cartes</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Moyen - 30 cartes</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Grand - 42 cartes</translation>
    </message>
    <message>
        <source>Current Game:</source>
        <translation>Jeu actuel :</translation>
    </message>
    <message>
        <source>&amp;Edit Game</source>
        <translation>&amp;Modifier le jeu</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>&amp;Time Game</source>
        <translation>Jeu &amp;chronométré</translation>
    </message>
    <message>
        <source>&amp;Intermittent Shuffle:</source>
        <translation>Mé&amp;lange en cours&#xa0;:</translation>
    </message>
    <message>
        <source>on</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <source>&amp;Begin Game</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Cannot play Medium Game if screen resolution is less than 800 x 600.</source>
        <translation>Le jeu moyen demande un écran d&apos;au moins 800 x 600.</translation>
    </message>
    <message>
        <source>Cannot play Large Game if screen resolution is less than 1024 x 867.</source>
        <translation>Le grand jeu demande un écran d&apos;au moins 1024 x 867.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in QORVEL.CFG.  The game begins with them all the same.</source>
        <translation>Tes réglages n&apos;ont pas pu être enregistrés dans QORVEL.CFG.  La partie commence quand même avec eux.</translation>
    </message>
    <message>
        <source>No game has been selected yet.</source>
        <translation>Aucun jeu n&apos;est encore choisi.</translation>
    </message>
    <message>
        <source>The game file &apos;%1&apos; does not exist.</source>
        <translation>Le fichier de jeu &apos;%1&apos; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The game file &apos;%1&apos; cannot be read.</source>
        <translation>Le fichier de jeu &apos;%1&apos; est illisible.</translation>
    </message>
    <message>
        <source>Invalid entry found:  %1</source>
        <translation>Entrée non valide :  %1</translation>
    </message>
    <message>
        <source>Invalid Picture Extention %1 found (must be .GIF, .BMP, or .JPG)</source>
        <translation>Extension d&apos;image %1 non valide (il faut .GIF, .BMP ou .JPG)</translation>
    </message>
    <message>
        <source>Invalid Sound Extention %1 found (must be .WAV)</source>
        <translation>Extension de son %1 non valide (il faut .WAV)</translation>
    </message>
    <message>
        <source>File referenced in game not found:  %1</source>
        <translation>Fichier du jeu introuvable :  %1</translation>
    </message>
    <message>
        <source>picture
not available</source>
        <translation>image
absente</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>On mélange</translation>
    </message>
    <message>
        <source>If you missed the last sound played, you can replay it by pressing R.</source>
        <translation>Si tu as manqué le dernier son, appuie sur R pour l&apos;entendre encore.</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Catégorie :  %1</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>Catégorie CHRONO :  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paires :</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>À toi, %1</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>VITE, %1</translation>
    </message>
    <message>
        <source>Invalid entry found in game %1, Item # %2</source>
        <translation>Entrée non valide dans le jeu %1, carte n° %2</translation>
    </message>
    <message>
        <source>This program cannot proceed.</source>
        <translation>Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The game %1 cannot be read.  Please choose it again.</source>
        <translation>Le jeu %1 est illisible.  Choisis-le de nouveau.</translation>
    </message>
    <message>
        <source>The game %1 does not hold enough pairs for this game size.  Please choose a smaller game.</source>
        <translation>Le jeu %1 n&apos;a pas assez de paires pour cette taille.  Choisis un jeu plus petit.</translation>
    </message>
    <message>
        <source>Game Statistics:</source>
        <translation>Résultats :</translation>
    </message>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Résultats de la partie chronométrée&#xa0;:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Temps limite&#xa0;:</translation>
    </message>
    <message>
        <source>%1 Matches: %2</source>
        <translation>%1 Paires : %2</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Paires : %1 sur %2</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Réussite&#xa0;:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <extracomment>The File menu&apos;s entry for the Play Again button: the same words as the button where they fit its 121 pixels (German keeps &quot;Nochmal&quot; on the button, &quot;Nochmal spielen&quot; in the menu).</extracomment>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>A memory game of associations for one to four players</source>
        <translation>Un jeu de mémoire d&apos;associations pour un à quatre joueurs</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>D&apos;après le jeu de mémoire classique</translation>
    </message>
    <message>
        <source>Create your own association game!  See QORVEL.TXT</source>
        <translation>Crée ton propre jeu !  Voir QORVEL_FR.TXT</translation>
    </message>
    <message>
        <source>(F1) for details.</source>
        <translation>(F1)&#xa0;: détails.</translation>
    </message>
    <message>
        <source>For more gamesets, see</source>
        <translation>D&apos;autres jeux de cartes :</translation>
    </message>
    <message>
        <source>Version %1, free software (GPL)</source>
        <translation>Version %1, logiciel libre (GPL)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Modifier les catégories</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Modifier les catégories du fichier &amp;INI</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>REMARQUE :  les changements du fichier INI comptent au prochain lancement du programme, ou quand tu choisis REJOUER à la fin de cette partie</translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version - Edit Game Screen</source>
        <translation>Twindle - Zodovovavor Version - Modifier le jeu</translation>
    </message>
    <message>
        <source>Game Name:</source>
        <translation>Nom du jeu :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Item 1</source>
        <translation>Carte 1</translation>
    </message>
    <message>
        <source>- Pairs With -</source>
        <translation>- va avec -</translation>
    </message>
    <message>
        <source>Item 2</source>
        <translation>Carte 2</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>INS</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>SUP</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouveau jeu</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Ouvrir un jeu</translation>
    </message>
    <message>
        <source>S&amp;ave Game</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Load &amp;Picture -&gt;</source>
        <translation>&amp;Image -&gt;</translation>
    </message>
    <message>
        <source>Load &amp;Sound -&gt;</source>
        <translation>&amp;Son -&gt;</translation>
    </message>
    <message>
        <source>&amp;Close -&gt;</source>
        <translation>Fe&amp;rmer -&gt;</translation>
    </message>
    <message>
        <source># of Pairs:</source>
        <translation>Paires :</translation>
    </message>
    <message>
        <source>E&amp;xit Editor</source>
        <translation>&amp;Quitter l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <extracomment>The File menu&apos;s entry for the S&amp;ave Game button: the same words as the button, with its own access key in the File menu.</extracomment>
        <translation>Enregi&amp;strer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Load &amp;Picture</source>
        <translation>Charger une &amp;image</translation>
    </message>
    <message>
        <source>Item &amp;1 Language</source>
        <translation>Langue de la carte &amp;1</translation>
    </message>
    <message>
        <source>Item &amp;2 Language</source>
        <translation>Langue de la carte &amp;2</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>Load &amp;Sound</source>
        <translation>Charger un &amp;son</translation>
    </message>
    <message>
        <source>Use this window to work on alignment, or to add blank lines before short phrases.</source>
        <translation>Ici, tu peux essayer l&apos;alignement ou ajouter des lignes vides avant les phrases courtes.</translation>
    </message>
    <message>
        <source>Editable Sample Text Box</source>
        <translation>Exemple de texte modifiable</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Object Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>T = text, P = picture, S = sound</source>
        <translation>T = texte, P = image, S = son</translation>
    </message>
    <message>
        <source>QORVEL Information!</source>
        <translation>QORVEL : information !</translation>
    </message>
    <message>
        <source>To start, type an 8-character game name in the yellow box and hit the NEW GAME button.</source>
        <extracomment>The yellow box is the Directory box, where the game&apos;s directory name goes: say so rather than &quot;game name&quot;, which is the box above it.</extracomment>
        <translation>Pour commencer, tape un nom de dossier de 8 caractères au plus dans la case jaune Dossier, puis clique sur NOUVEAU JEU.</translation>
    </message>
    <message>
        <source>Unexpected error checking existing game file:  %1 not found.</source>
        <translation>Erreur inattendue en vérifiant le fichier de jeu :  %1 introuvable.</translation>
    </message>
    <message>
        <source>Save Existing %1.TWD first?</source>
        <translation>Enregistrer d&apos;abord %1.TWD ?</translation>
    </message>
    <message>
        <source>Cannot save without a directory name.</source>
        <translation>Impossible d&apos;enregistrer sans nom de dossier.</translation>
    </message>
    <message>
        <source>Save %1.TWD?</source>
        <translation>Enregistrer %1.TWD ?</translation>
    </message>
    <message>
        <source>The Directory Name Box has changed.  Save to the new file?</source>
        <translation>Le nom du dossier a changé.  Enregistrer dans le nouveau fichier ?</translation>
    </message>
    <message>
        <source>A file by this name already exists.  Replace?</source>
        <translation>Un fichier de ce nom existe déjà.  Le remplacer ?</translation>
    </message>
    <message>
        <source>%1 directory&apos;s sound and graphics files copied to %2 directory.  If any files already existed there, they were not replaced.</source>
        <translation>Les sons et les images du dossier %1 ont été copiés dans le dossier %2.  Les fichiers qui y étaient déjà sont restés tels quels.</translation>
    </message>
    <message>
        <source>Please specify a new 8-character name in the yellow box before trying to create a new game.</source>
        <translation>Tape d&apos;abord un nouveau nom de 8 caractères au plus dans la case jaune.</translation>
    </message>
    <message>
        <source>Create a New Game called %1?</source>
        <translation>Créer un nouveau jeu appelé %1 ?</translation>
    </message>
    <message>
        <source>A directory by this name already exists.  New game not created.</source>
        <translation>Un dossier de ce nom existe déjà.  Le nouveau jeu n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>Game Created.</source>
        <translation>Jeu créé.</translation>
    </message>
    <message>
        <source>Cannot navigate to a higher level directory than %1</source>
        <translation>Impossible de remonter plus haut que %1</translation>
    </message>
    <message>
        <source>file is not a valid TWD file.  Ignoring.</source>
        <translation>ce fichier n&apos;est pas un fichier TWD valide.  Il est ignoré.</translation>
    </message>
    <message>
        <source>Directory Name cannot exceed 8 characters.  Changing the name to %1</source>
        <translation>Le nom du dossier a 8 caractères au plus.  Il devient %1</translation>
    </message>
    <message>
        <source>There was an error accessing QORVEL.INI.</source>
        <translation>Erreur lors de l&apos;accès à QORVEL.INI.</translation>
    </message>
    <message>
        <source>Only the first %1 items of %2 are shown; saving will drop the rest.</source>
        <translation>Seules les %1 premières cartes de %2 sont affichées ; à l&apos;enregistrement, le reste sera perdu.</translation>
    </message>
    <message>
        <source>Some items of %1 are longer than %2 characters; the editor shows the first %2 characters of each, and saving will drop the rest.</source>
        <translation>Des cartes de %1 dépassent %2 caractères ; l&apos;éditeur montre les %2 premiers de chacune, et l&apos;enregistrement perdra le reste.</translation>
    </message>
    <message>
        <source>%1 holds more than the editor shows.  Saving over it will drop the rest.  Save anyway?</source>
        <translation>%1 contient plus que ce que montre l&apos;éditeur.  L&apos;enregistrer perdra le reste.  Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>An item can hold at most %1 characters.</source>
        <translation>Une carte contient au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  There is no room to insert another row; delete a row first.</source>
        <translation>L&apos;éditeur contient au plus 30000 cartes (15000 paires).  Il n&apos;y a plus de place pour une ligne ; supprime d&apos;abord une ligne.</translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  There are no rows after item 30000.</source>
        <translation>L&apos;éditeur contient au plus 30000 cartes (15000 paires).  Il n&apos;y a pas de ligne après la carte 30000.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name that Twindle Zodovovavor keeps for its own files.  Please type another name in the yellow box.</source>
        <translation>«&#xa0;%1&#xa0;» est un nom que Twindle Zodovovavor garde pour ses propres fichiers.  Tape un autre nom dans la case jaune.</translation>
    </message>
    <message>
        <source>The game name cannot be empty or hold a full stop (&quot;.&quot;) or a double quote.  Please change it before saving.</source>
        <translation>Le nom du jeu ne peut être ni vide, ni contenir un point («&#xa0;.&#xa0;») ou un guillemet.  Change-le avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Pair %1 (items %2 and %3) cannot have one side empty.  Please fill it in or clear both sides before saving.</source>
        <translation>La paire %1 (cartes %2 et %3) a un côté vide.  Remplis-le ou vide les deux côtés avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Item %1 cannot hold a double quote together with a comma or a line break.  Please remove one of them before saving.</source>
        <translation>La carte %1 ne peut pas contenir un guillemet avec une virgule ou un saut de ligne.  Enlève l&apos;un des deux avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>A game file opens from its own directory inside the program folder.  Ignoring.</source>
        <translation>Un fichier de jeu s&apos;ouvre depuis son propre dossier dans le dossier du programme.  Il est ignoré.</translation>
    </message>
    <message>
        <source>The game file %1 could not be written.  The game was not saved.</source>
        <translation>Le fichier de jeu %1 n&apos;a pas pu être écrit.  Le jeu n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>The game file %1 could not be read.  The editor shows no items.</source>
        <translation>Le fichier de jeu %1 n&apos;a pas pu être lu.  L&apos;éditeur ne montre aucune carte.</translation>
    </message>
    <message>
        <source>The directory %1 could not be created.  Nothing was saved or created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.  Rien n&apos;a été enregistré ni créé.</translation>
    </message>
    <message>
        <source>The directory %1 is a link to another folder.  The editor saves nothing there.</source>
        <translation>Le dossier %1 est un lien vers un autre dossier.  L&apos;éditeur n&apos;y enregistre rien.</translation>
    </message>
    <message>
        <source>Not every sound and graphics file of the %1 directory could be copied to the %2 directory.</source>
        <translation>Certains sons et images du dossier %1 n&apos;ont pas pu être copiés dans le dossier %2.</translation>
    </message>
    <message>
        <source>&amp;Install Gameset File...</source>
        <translation>&amp;Installer un fichier de cartes…</translation>
    </message>
    <message>
        <source>Install Gameset File</source>
        <translation>Installer un fichier de cartes</translation>
    </message>
    <message>
        <source>The Twindle Zodovovavor Card Installer could not be started.  Please check that &quot;qorvel card install&quot; lies in the game&apos;s folder.</source>
        <translation>L&apos;installateur de cartes de Twindle Zodovovavor n&apos;a pas pu démarrer.  Vérifie que «&#xa0;qorvel card install&#xa0;» se trouve dans le dossier du jeu.</translation>
    </message>
    <message>
        <source>&amp;Export Gameset...</source>
        <translation>E&amp;xporter le jeu de cartes…</translation>
    </message>
    <message>
        <source>Export Gameset</source>
        <translation>Exporter le jeu de cartes</translation>
    </message>
    <message>
        <source>Gameset Files (*.twdz)</source>
        <translation>Fichiers de cartes (*.twdz)</translation>
    </message>
    <message>
        <source>Please create or load a game before exporting it as a gameset file.</source>
        <translation>Crée ou ouvre d&apos;abord un jeu avant de l&apos;exporter en fichier de cartes.</translation>
    </message>
    <message>
        <source>The file %1 that this game names is not in the %2 directory.  The gameset file was not written.</source>
        <translation>Le fichier %1 que ce jeu nomme n&apos;est pas dans le dossier %2.  Le fichier de cartes n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>The gameset file %1 could not be written.  Nothing was exported.</source>
        <translation>Le fichier de cartes %1 n&apos;a pas pu être écrit.  Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>%1 exported to %2.  Open this file on another computer to install the gameset there.</source>
        <translation>%1 exporté dans %2.  Ouvre ce fichier sur un autre ordinateur pour y installer le jeu de cartes.</translation>
    </message>
    <message>
        <source>no slot is selected to put this file in.</source>
        <translation>aucune case n&apos;est choisie pour ce fichier.</translation>
    </message>
    <message>
        <source>The directory name has changed.  Before continuing, hit SAVE GAME to save this game to the new name, or hit NEW GAME to create an empty game by this name.</source>
        <extracomment>Also shown while no game is open and SAVE GAME is greyed out: put NEW GAME first and offer SAVE GAME for an open game only. Name the buttons as their captions read.</extracomment>
        <translation>Le nom du dossier a changé.  Avant de continuer, clique sur NOUVEAU JEU pour créer un jeu vide de ce nom ou, si un jeu est ouvert, sur ENREGISTRER pour l&apos;enregistrer sous le nouveau nom.</translation>
    </message>
    <message>
        <source>This item already exists in the current game.  Insert here anyway?</source>
        <translation>Cette carte existe déjà dans ce jeu.  L&apos;insérer ici quand même ?</translation>
    </message>
    <message>
        <source>An Unknown error has happened copying the file %1 to the directory %2</source>
        <translation>Une erreur inconnue est survenue en copiant le fichier %1 dans le dossier %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.  Nothing was copied.</source>
        <translation>Le fichier %1 est illisible.  Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot be kept in a game file: a name cannot hold a double quote or begin or end with a blank.  Please rename the file.  Nothing was copied.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» ne peut pas aller dans un fichier de jeu : un nom ne contient pas de guillemet et ne commence ni ne finit par une espace.  Renomme le fichier.  Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The sound %1 is no wave sound the game can play, or it is longer than %2 minutes or larger than %3 MB.  Nothing was copied.</source>
        <translation>Le son %1 n&apos;est pas un son wave que le jeu peut jouer, ou il dure plus de %2 minutes ou dépasse %3 Mo.  Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The picture %1 is larger than %2 MB or cannot be read as a picture, and the game cannot show it.  Nothing was copied.</source>
        <translation>L&apos;image %1 dépasse %2 Mo ou n&apos;est pas lisible comme image, et le jeu ne peut pas l&apos;afficher.  Rien n&apos;a été copié.</translation>
    </message>
    <message>
        <source>The type must be T for text, P for picture, or S for sound.</source>
        <translation>Le type doit être T pour texte, P pour image ou S pour son.</translation>
    </message>
    <message>
        <source>Quotes not allowed.</source>
        <translation>Les guillemets ne sont pas permis.</translation>
    </message>
    <message>
        <source>The category must have a name.</source>
        <translation>La catégorie doit avoir un nom.</translation>
    </message>
    <message>
        <source>The game name cannot hold a full stop (&quot;.&quot;) or a double quote.</source>
        <translation>Le nom du jeu ne peut pas contenir de point («&#xa0;.&#xa0;») ni de guillemet.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <translation>Carte %1, face cachée</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1 : %2</translation>
    </message>
    <message>
        <source>sound, %1</source>
        <translation>son, %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Arrêter le son</translation>
    </message>
    <message>
        <source>Replay the last sound</source>
        <translation>Réécouter le dernier son</translation>
    </message>
    <message>
        <source>Player %1 Name</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Item %1 type</source>
        <translation>Type de la carte %1</translation>
    </message>
    <message>
        <source>Item %1 content</source>
        <translation>Contenu de la carte %1</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Nom du jeu</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Gameset files</source>
        <translation>Fichiers de cartes</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Sample card</source>
        <translation>Carte d&apos;exemple</translation>
    </message>
    <message>
        <source>Gameset folders</source>
        <translation>Dossiers de cartes</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Ten rows up</source>
        <translation>Dix lignes plus haut</translation>
    </message>
    <message>
        <source>One row up</source>
        <translation>Une ligne plus haut</translation>
    </message>
    <message>
        <source>One row down</source>
        <translation>Une ligne plus bas</translation>
    </message>
    <message>
        <source>Ten rows down</source>
        <translation>Dix lignes plus bas</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Moins de joueurs</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Plus de joueurs</translation>
    </message>
    <message>
        <source>Shorter time limit</source>
        <translation>Moins de temps</translation>
    </message>
    <message>
        <source>Longer time limit</source>
        <translation>Plus de temps</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor - Card Install - Version %1</source>
        <translation>Twindle Zodovovavor - Installer des cartes - Version %1</translation>
    </message>
    <message>
        <source>QORVEL Game Install</source>
        <translation>QORVEL : installation de jeux</translation>
    </message>
    <message>
        <source>QORVEL Game Install Error!</source>
        <translation>QORVEL : erreur d&apos;installation !</translation>
    </message>
    <message>
        <source>Please make sure your Twindle Zodovovavor CD-Rom is in the drive and direct the Drive window to your CD-Rom drive.</source>
        <translation>Mets le CD-ROM de Twindle Zodovovavor dans le lecteur et choisis ton lecteur de CD-ROM dans la liste des lecteurs.</translation>
    </message>
    <message>
        <source>If you have .TWD files in a location other than the Twindle Zodovovavor CD-Rom, you may use the Drive and Directory windows to find those as well.</source>
        <translation>Si tu as des fichiers .TWD ailleurs que sur le CD-ROM, tu peux aussi les trouver avec les listes des lecteurs et des dossiers.</translation>
    </message>
    <message>
        <source>The gameset installation is complete.  You may now start Twindle Zodovovavor, and play with these categories.</source>
        <translation>L&apos;installation des jeux de cartes est terminée.  Tu peux lancer Twindle Zodovovavor et jouer avec ces catégories.</translation>
    </message>
    <message>
        <source>To install another gameset, navigate to a new directory and select another gameset.</source>
        <translation>Pour installer un autre jeu de cartes, va dans un autre dossier et choisis-en un.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .TWS files.</source>
        <translation>Va dans un lecteur ou un dossier qui contient des fichiers .TWS.</translation>
    </message>
    <message>
        <source>Found QORVEL Gameset (.TWD) files.</source>
        <translation>Jeux de cartes QORVEL (.TWD) trouvés.</translation>
    </message>
    <message>
        <source>No Gameset (.TWD) files found in this directory.</source>
        <translation>Aucun jeu de cartes (.TWD) dans ce dossier.</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating QORVEL.INI file with categories.</source>
        <translation>Cartes copiées.  Ajout des catégories dans QORVEL.INI.</translation>
    </message>
    <message>
        <source>Files copied and QORVEL.INI updated with categories.</source>
        <translation>Fichiers copiés et catégories ajoutées dans QORVEL.INI.</translation>
    </message>
    <message>
        <source>No gamesets have been selected.</source>
        <translation>Aucun jeu de cartes n&apos;est choisi.</translation>
    </message>
    <message>
        <source>Source and Destination are the same.  Files WILL NOT be copied, but the QORVEL.INI will be updated with this category.</source>
        <translation>La source et la destination sont les mêmes.  Les fichiers NE SERONT PAS copiés, mais QORVEL.INI recevra cette catégorie.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Erreur lors de la copie d&apos;un fichier.</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Erreur lors du remplacement d&apos;un fichier.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: the name of a gameset cannot hold a backslash (\) or a control character.  Please rename the file.  Nothing was installed.</source>
        <translation>Le fichier de cartes «&#xa0;%1&#xa0;» ne peut pas être installé : le nom d&apos;un jeu de cartes ne peut contenir ni barre oblique inverse (\) ni caractère de contrôle.  Renomme le fichier.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: the name of a gameset cannot hold a double quote (&quot;).  Please rename the file.  Nothing was installed.</source>
        <translation>Le fichier de cartes «&#xa0;%1&#xa0;» ne peut pas être installé : le nom d&apos;un jeu de cartes ne peut pas contenir de guillemet (&quot;).  Renomme le fichier.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: the name of a gameset cannot begin or end with a blank.  Please rename the file.  Nothing was installed.</source>
        <translation>Le fichier de cartes «&#xa0;%1&#xa0;» ne peut pas être installé : le nom d&apos;un jeu de cartes ne peut ni commencer ni finir par une espace.  Renomme le fichier.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: &quot;%2&quot; is a name that Twindle Zodovovavor keeps for its own files.  Please rename the file.  Nothing was installed.</source>
        <translation>Le fichier de cartes «&#xa0;%1&#xa0;» ne peut pas être installé : «&#xa0;%2&#xa0;» est un nom que Twindle Zodovovavor garde pour ses propres fichiers.  Renomme le fichier.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: its title &quot;%2&quot; holds a double quote (&quot;), which the list of categories (QORVEL.INI) cannot keep.  Please change the title.  Nothing was installed.</source>
        <translation>Le fichier de cartes «&#xa0;%1&#xa0;» ne peut pas être installé : son titre «&#xa0;%2&#xa0;» contient un guillemet (&quot;), que la liste des catégories (QORVEL.INI) ne peut pas garder.  Change le titre.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: its files come to more than a gameset can hold (&quot;%2&quot; is too large).  Nothing was installed.</source>
        <translation>Le fichier de cartes «&#xa0;%1&#xa0;» ne peut pas être installé : ses fichiers dépassent ce qu&apos;un jeu de cartes peut contenir («&#xa0;%2&#xa0;» est trop grand).  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor could not be started.  Please check that &quot;twindle association version&quot; lies in the installer&apos;s folder.</source>
        <translation>Twindle Zodovovavor n&apos;a pas pu démarrer.  Vérifie que «&#xa0;twindle association version&#xa0;» se trouve dans le dossier de l&apos;installateur.</translation>
    </message>
    <message>
        <source>&amp;Open Gameset File...</source>
        <translation>&amp;Ouvrir un fichier de cartes…</translation>
    </message>
    <message>
        <source>Open Gameset File</source>
        <translation>Ouvrir un fichier de cartes</translation>
    </message>
    <message>
        <source>Gameset Files (*.twdz *.TWDZ)</source>
        <translation>Fichiers de cartes (*.twdz *.TWDZ)</translation>
    </message>
    <message>
        <source>Found a QORVEL Gameset in %1.</source>
        <translation>Jeu de cartes QORVEL trouvé dans %1.</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Copie de %1   vers   %2</translation>
    </message>
    <message>
        <source>The directory %1 already exists.  Replace it and all of its files with this gameset?</source>
        <translation>Le dossier %1 existe déjà.  Le remplacer, avec tous ses fichiers, par ce jeu de cartes ?</translation>
    </message>
    <message>
        <source>%1 is not a gameset file.  Gameset files (.TWDZ) are made by the Twindle Zodovovavor editor.  Nothing was installed.</source>
        <translation>%1 n&apos;est pas un fichier de cartes.  Les fichiers de cartes (.TWDZ) sont faits par l&apos;éditeur de Twindle Zodovovavor.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 is damaged.  Please copy the gameset file (.TWDZ) again.  Nothing was installed.</source>
        <translation>%1 est abîmé.  Copie de nouveau le fichier de cartes (.TWDZ).  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 is protected by a password.  Gameset files (.TWDZ) cannot be encrypted.  Nothing was installed.</source>
        <translation>%1 est protégé par un mot de passe.  Un fichier de cartes (.TWDZ) ne peut pas être chiffré.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 is one part of an archive split into several files.  A gameset file (.TWDZ) must be one whole file.  Nothing was installed.</source>
        <translation>%1 n&apos;est qu&apos;une partie d&apos;une archive en plusieurs fichiers.  Un fichier de cartes (.TWDZ) doit être d&apos;un seul tenant.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 holds more files than a gameset can have.  Nothing was installed.</source>
        <translation>%1 contient plus de fichiers qu&apos;un jeu de cartes ne peut en avoir.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a sound or graphics file of a gameset.  Nothing was installed.</source>
        <translation>%1 contient «&#xa0;%2&#xa0;», qui n&apos;est ni un son ni une image de jeu de cartes.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 holds both &quot;%2&quot; and &quot;%3&quot;, names that differ only in case.  Nothing was installed.</source>
        <translation>%1 contient «&#xa0;%2&#xa0;» et «&#xa0;%3&#xa0;», deux noms qui ne diffèrent que par les majuscules.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 holds no gameset (.TWD) file.  Nothing was installed.</source>
        <translation>%1 ne contient aucun fichier de jeu (.TWD).  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 holds two gameset (.TWD) files, &quot;%2&quot; and &quot;%3&quot;.  Nothing was installed.</source>
        <translation>%1 contient deux fichiers de jeu (.TWD), «&#xa0;%2&#xa0;» et «&#xa0;%3&#xa0;».  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 holds the gameset file &quot;%2&quot;, which has no title.  Nothing was installed.</source>
        <translation>%1 contient le fichier de jeu «&#xa0;%2&#xa0;», qui n&apos;a pas de titre.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 does not hold the file &quot;%2&quot;, which the gameset names.  Nothing was installed.</source>
        <translation>%1 ne contient pas le fichier «&#xa0;%2&#xa0;» que le jeu de cartes nomme.  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>%1 unpacks to more than a gameset can hold (&quot;%2&quot; is too large).  Nothing was installed.</source>
        <translation>%1, une fois décompressé, dépasse ce qu&apos;un jeu de cartes peut contenir («&#xa0;%2&#xa0;» est trop gros).  Rien n&apos;a été installé.</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Suppression de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is listed as &quot;%2&quot;: a category name holds no full stop.</source>
        <translation>«&#xa0;%1&#xa0;» est listé comme «&#xa0;%2&#xa0;» : un nom de catégorie ne contient pas de point.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>As the &amp;Desktop</source>
        <translation>Comme le &amp;bureau</translation>
    </message>
    <message>
        <source>The language is used from the next start of the game.</source>
        <translation>La langue sera appliquée au prochain lancement du jeu.</translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start, and so does the Card Installer.</source>
        <translation>La langue choisie sera appliquée au prochain lancement du jeu, et de l&apos;installateur de cartes aussi.</translation>
    </message>
    <message>
        <source>The language could not be kept in %1.  The game keeps speaking as before.</source>
        <translation>La langue n&apos;a pas pu être enregistrée dans %1.  Le jeu parle comme avant.</translation>
    </message>
    <message>
        <source>Select gameset %1</source>
        <translation>Choisir le jeu de cartes %1</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Personne</translation>
    </message>
    <message>
        <source>Computer - &amp;Easy</source>
        <translation>Ordinateur - &amp;facile</translation>
    </message>
    <message>
        <source>Computer - &amp;Medium</source>
        <translation>Ordinateur - &amp;moyen</translation>
    </message>
    <message>
        <source>Computer - &amp;Hard</source>
        <translation>Ordinateur - &amp;difficile</translation>
    </message>
    <message>
        <source>A person plays</source>
        <translation>Une personne joue</translation>
    </message>
    <message>
        <source>The computer plays</source>
        <translation>L&apos;ordinateur joue</translation>
    </message>
    <message>
        <source>Who plays: a person, or the computer at an easy, medium or hard level</source>
        <translation>Qui joue : une personne, ou l&apos;ordinateur au niveau facile, moyen ou difficile</translation>
    </message>
    <message>
        <source>A timed game is played by one person, so the computer cannot play it</source>
        <translation>Une partie chronométrée se joue à un seul joueur, donc l&apos;ordinateur ne peut pas y jouer</translation>
    </message>
    <message>
        <source>At least one person plays, so the computer cannot take every seat</source>
        <translation>Au moins une personne joue, donc l&apos;ordinateur ne peut pas prendre toutes les places</translation>
    </message>
    <message>
        <source>If you&apos;re tired of waiting for a sound to play, and it is the second item attempted, Press SPACE or ESC to terminate it early.</source>
        <translation>Si un son est trop long et que c&apos;est la deuxième carte, appuie sur ESPACE ou ÉCHAP pour l&apos;arrêter.</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nouvelle partie…</translation>
    </message>
    <message>
        <source>Are you sure you want to end this game?</source>
        <translation>Veux-tu vraiment arrêter cette partie ?</translation>
    </message>
    <message>
        <source>picture, %1</source>
        <translation>image, %1</translation>
    </message>
    <message>
        <source>No match. Go, %1.</source>
        <translation>Pas de paire. À toi, %1.</translation>
    </message>
    <message>
        <source>No match. Hurry, %1.</source>
        <translation>Pas de paire. Vite, %1.</translation>
    </message>
    <message>
        <source>%1 turns card %2: %3</source>
        <translation>%1 retourne la carte %2 : %3</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Game Title</source>
        <translation>Titre du jeu</translation>
    </message>
    <message>
        <source>Install These Gamesets</source>
        <translation>Installer ces jeux de cartes</translation>
    </message>
    <message>
        <source>Return to Twindle Zodovovavor</source>
        <translation>Retour à Twindle Zodovovavor</translation>
    </message>
    <message>
        <source>&amp;Read Text Cards Aloud</source>
        <translation>Lire les cartes &amp;texte à voix haute</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Voix</translation>
    </message>
    <message>
        <source>Reading aloud needs the package %1.  Install it, then start the game again.</source>
        <translation>La lecture à voix haute demande le paquet %1.  Installe-le, puis relance le jeu.</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HAUT</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>BAS</translation>
    </message>
    <message>
        <source>Your game folder %1 cannot be made: %2.</source>
        <translation>Ton dossier de jeu %1 ne peut pas être créé : %2.</translation>
    </message>
    <message>
        <source>Click to open your game folder, where your gamesets are, in the file manager</source>
        <translation>Clique pour ouvrir ton dossier de jeu, où sont tes jeux de cartes, dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Unable to open a file manager.  Your gamesets are in this folder:  %1</source>
        <translation>Impossible d&apos;ouvrir le gestionnaire de fichiers.  Tes jeux de cartes sont dans ce dossier :  %1</translation>
    </message>
    <message>
        <source>&amp;Import List...</source>
        <translation>&amp;Importer une liste…</translation>
    </message>
    <message>
        <source>Expo&amp;rt List...</source>
        <translation>Exporter la &amp;liste…</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Importer une liste</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>Lists (*.csv *.tsv *.txt);;All Files (*)</source>
        <translation>Listes (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>CSV Lists (*.csv)</source>
        <translation>Listes CSV (*.csv)</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Liste : %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Encodage :</translation>
    </message>
    <message>
        <source>This list is not UTF-8.  Choose the encoding in which its words read right.</source>
        <translation>Cette liste n&apos;est pas en UTF-8.  Choisis l&apos;encodage dans lequel ses mots se lisent correctement.</translation>
    </message>
    <message>
        <source>Se&amp;parator:</source>
        <translation>&amp;Séparateur :</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Item &amp;1 from:</source>
        <translation>Carte &amp;1 depuis :</translation>
    </message>
    <message>
        <source>Item &amp;2 from:</source>
        <translation>Carte &amp;2 depuis :</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation>La première ligne &amp;nomme les colonnes</translation>
    </message>
    <message>
        <source>The first rows of the list:</source>
        <translation>Les premières lignes de la liste :</translation>
    </message>
    <message>
        <source>Pairs to add: %1</source>
        <translation>Paires à ajouter : %1</translation>
    </message>
    <message>
        <source>Rows left out: %1</source>
        <translation>Lignes laissées de côté : %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>rows %1 to %2</source>
        <translation>lignes %1 à %2</translation>
    </message>
    <message>
        <source>%1: the row is empty</source>
        <translation>%1 : la ligne est vide</translation>
    </message>
    <message>
        <source>%1: %2 is empty</source>
        <translation>%1 : %2 est vide</translation>
    </message>
    <message>
        <source>%1: %2 is longer than the %3 characters an item can hold</source>
        <translation>%1 : %2 dépasse les %3 caractères qu&apos;une carte peut contenir</translation>
    </message>
    <message>
        <source>%1: %2 holds a control character</source>
        <translation>%1 : %2 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>%1: %2 holds a double quote, which a game file cannot keep</source>
        <translation>%1 : %2 contient un guillemet droit, qu&apos;un fichier de jeu ne peut pas garder</translation>
    </message>
    <message>
        <source>%1: %2 names the file %3, which was not found</source>
        <translation>%1 : %2 nomme le fichier %3, qui est introuvable</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1 : %2 : %3</translation>
    </message>
    <message>
        <source>%1: %2 names a file %3, but another file of that name is already in the list</source>
        <translation>%1 : %2 nomme un fichier %3, mais un autre fichier de ce nom est déjà dans la liste</translation>
    </message>
    <message>
        <source>%1: %2 names a file %3, but the game&apos;s directory holds a different file of that name</source>
        <translation>%1 : %2 nomme un fichier %3, mais le répertoire du jeu contient un autre fichier de ce nom</translation>
    </message>
    <message>
        <source>%1: no room, as the editor holds at most 30000 items (15000 pairs)</source>
        <translation>%1 : plus de place, l&apos;éditeur contient au plus 30000 cartes (15000 paires)</translation>
    </message>
    <message>
        <source>%1: a quote opens and never closes, so the row runs to the end of the list</source>
        <translation>%1 : un guillemet s&apos;ouvre sans jamais se fermer, la ligne court donc jusqu&apos;à la fin de la liste</translation>
    </message>
    <message>
        <source>The list %1 could not be read: it is missing, is no regular file or is larger than %2 MB.</source>
        <translation>La liste %1 n&apos;a pas pu être lue : elle manque, n&apos;est pas un fichier ordinaire ou dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  The rows of the list that did not fit were left out.</source>
        <translation>L&apos;éditeur contient au plus 30000 cartes (15000 paires).  Les lignes de la liste qui ne tenaient plus ont été laissées de côté.</translation>
    </message>
    <message>
        <source>The files of these rows could not be copied to the directory %1, so the rows were left out: %2</source>
        <translation>Les fichiers de ces lignes n&apos;ont pas pu être copiés dans le répertoire %1, les lignes ont donc été laissées de côté : %2</translation>
    </message>
    <message>
        <source>These pasted rows were left out:
%1</source>
        <translation>Ces lignes collées ont été laissées de côté :
%1</translation>
    </message>
    <message>
        <source>The list %1 could not be written.</source>
        <translation>La liste %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Computer %1 (Easy)</source>
        <translation>Ordinateur %1 (facile)</translation>
    </message>
    <message>
        <source>Computer %1 (Medium)</source>
        <translation>Ordinateur %1 (moyen)</translation>
    </message>
    <message>
        <source>Computer %1 (Hard)</source>
        <translation>Ordinateur %1 (difficile)</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1.  The next game uses them all the same.</source>
        <translation>Tes réglages n&apos;ont pas pu être enregistrés dans %1.  La prochaine partie les utilise quand même.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be read, so the game leaves that file as it is.  The next game uses your choices all the same.</source>
        <translation>Tes réglages dans %1 n&apos;ont pas pu être lus, alors le jeu laisse ce fichier tel qu&apos;il est.  La prochaine partie utilise quand même tes choix.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs written to %1.</source>
        <translation>
            <numerusform>%n paire écrite dans %1.</numerusform>
            <numerusform>%n paires écrites dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more invalid CATEGORY statements found in QORVEL.INI were skipped.</source>
        <translation>
            <numerusform>%n autre ligne CATEGORY non valide de QORVEL.INI a été ignorée.</numerusform>
            <numerusform>%n autres lignes CATEGORY non valides de QORVEL.INI ont été ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not enough item pairs found for the selected gamesize.  Need %n pairs.</source>
        <translation>
            <numerusform>Il n&apos;y a pas assez de paires pour cette taille de jeu.  Il faut %n paire.</numerusform>
            <numerusform>Il n&apos;y a pas assez de paires pour cette taille de jeu.  Il faut %n paires.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match. %1 has %n pairs.</source>
        <translation>
            <numerusform>Paire trouvée. %1 a %n paire.</numerusform>
            <numerusform>Paire trouvée. %1 a %n paires.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n Gamesets.</source>
        <translation>
            <numerusform>%n jeu de cartes trouvé.</numerusform>
            <numerusform>%n jeux de cartes trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Found 0 Gamesets.</source>
        <translation>Aucun jeu de cartes trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Gamesets.  Only the first %1 are listed.</source>
        <translation>
            <numerusform>%n jeu de cartes trouvé.  Seuls les %1 premiers sont listés.</numerusform>
            <numerusform>%n jeux de cartes trouvés.  Seuls les %1 premiers sont listés.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Print Cards...</source>
        <translation>Im&amp;primer les cartes…</translation>
    </message>
    <message>
        <source>Print Cards</source>
        <translation>Imprimer les cartes</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Backs of page %1</source>
        <translation>Dos de la page %1</translation>
    </message>
    <message>
        <source>Card &amp;size:</source>
        <translation>&amp;Taille des cartes :</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>&amp;Cut lines</source>
        <translation>&amp;Lignes de coupe</translation>
    </message>
    <message>
        <source>&amp;Backs for two-sided printing (turn over the long edge)</source>
        <translation>Ajouter les &amp;versos pour l&apos;impression recto verso (retourner sur le bord long)</translation>
    </message>
    <message>
        <source>%1 cards on %2 pages</source>
        <translation>%1 cartes sur %2 pages</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>This game has no complete pair to print.  Please fill in both sides of a row.</source>
        <translation>Ce jeu n&apos;a aucune paire complète à imprimer.  Remplis les deux côtés d&apos;une ligne.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.  Nothing was printed.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.  Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The cards were saved to %1.</source>
        <translation>Les cartes ont été enregistrées dans %1.</translation>
    </message>
    <message>
        <source>The printer could not print the cards.</source>
        <translation>L&apos;imprimante n&apos;a pas pu imprimer les cartes.</translation>
    </message>
    <message>
        <source>The record of games could not be read, so it was put aside as %1 and a new one was started.</source>
        <translation>Le registre des parties n’a pas pu être lu : il a été mis de côté sous le nom %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>The record of games cannot be kept in %1, as it is not a plain file of the program folder that can be read and written.  Games are played without being recorded.</source>
        <translation>Le registre des parties ne peut pas être tenu dans %1, car ce n’est pas un simple fichier du dossier du programme qui se lit et s’écrit.  Les parties se jouent sans être enregistrées.</translation>
    </message>
    <message>
        <source>The disk is full, so games are not recorded until there is room again.</source>
        <translation>Le disque est plein : les parties ne sont pas enregistrées tant qu’il n’y a pas à nouveau de la place.</translation>
    </message>
    <message>
        <source>Players known here</source>
        <translation>Joueurs connus ici</translation>
    </message>
    <message>
        <source>The record of games is ready on the server of service %1.</source>
        <translation>Le registre des parties est prêt sur le serveur du service %1.</translation>
    </message>
    <message>
        <source>No school server is named, so the record of games is kept in %1, ready.</source>
        <translation>Aucun serveur d’école n’est nommé : le registre des parties est tenu dans %1, prêt.</translation>
    </message>
    <message>
        <source>The role of service %1 may not set up the record of games.  Run this as the owner of the database.</source>
        <translation>Le rôle du service %1 ne peut pas mettre en place le registre des parties.  Lance ceci en tant que propriétaire de la base de données.</translation>
    </message>
    <message>
        <source>The record of games could not be set up with service %1.  Run this again with QT_LOGGING_RULES=&quot;twindle.learning=true&quot; to see why.</source>
        <translation>Le registre des parties n’a pas pu être mis en place avec le service %1.  Relance ceci avec QT_LOGGING_RULES=&quot;twindle.learning=true&quot; pour en voir la raison.</translation>
    </message>
    <message>
        <source>The directory name must be a plain name: it cannot hold &quot;/&quot;, &quot;\&quot;, a double quote or control characters, and it cannot be &quot;.&quot; or &quot;..&quot;.  Please type another name in the yellow box.</source>
        <translation>Le nom du dossier doit être un nom simple&#xa0;: sans «&#xa0;/&#xa0;», «&#xa0;\&#xa0;», guillemet ni caractère de contrôle, et ni «&#xa0;.&#xa0;» ni «&#xa0;..&#xa0;».  Tape un autre nom dans la case jaune Dossier.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Text1</source>
        <extracomment>The game name box before a game is open, and each item&apos;s type box.</extracomment>
        <translation>Texte1</translation>
    </message>
    <message>
        <source>DIRNAME</source>
        <extracomment>The suggested directory name: at most 8 letters, capitals, no blank.</extracomment>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>Content 1</source>
        <extracomment>Each item&apos;s content box before a game is open.</extracomment>
        <translation>Contenu 1</translation>
    </message>
    <message>
        <source>New Game #1</source>
        <extracomment>The suggested name of a new game.</extracomment>
        <translation>Nouveau jeu 1</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>A player&apos;s games</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Les parties d&apos;un joueur</translation>
    </message>
    <message>
        <source>A gameset&apos;s hardest pairs</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Les paires les plus difficiles d&apos;un jeu de cartes</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Player or gameset</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Joueur ou jeu de cartes</translation>
    </message>
    <message>
        <source>Games played</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>All games</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>The figures as a table</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Les chiffres sous forme de tableau</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Gameset</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Turns</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Pairs found</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Paires trouvées</translation>
    </message>
    <message>
        <source>Pairs per turn</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Paires par tour</translation>
    </message>
    <message>
        <source>Pair</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Chances</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Occasions</translation>
    </message>
    <message>
        <source>Misses</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Ratées</translation>
    </message>
    <message>
        <source>This role may not read the record of games.  Open Progress with the teacher&apos;s role.</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Ce rôle ne peut pas lire le registre des parties.  Ouvre « Progrès » avec le rôle de l&apos;enseignant.</translation>
    </message>
    <message>
        <source>The record of games cannot be read now.</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Le registre des parties ne peut pas être lu pour l&apos;instant.</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <extracomment>The launcher's File menu: the teacher's Progress window.</extracomment>
        <translation>P&amp;rogrès…</translation>
    </message>
</context>
</TS>
