<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Twindle</name>
    <message>
        <source>Twindle Zodovovavor Error!</source>
        <translation>Twindle Zodovovavor – Fehler!</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor Information.</source>
        <translation>Twindle Zodovovavor – Hinweis.</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor Version</source>
        <translation>Twindle Zodovovavor Version</translation>
    </message>
    <message>
        <source>Twindle Error!</source>
        <translation>Twindle – Fehler!</translation>
    </message>
    <message>
        <source>Twindle Information.</source>
        <translation>Twindle – Hinweis.</translation>
    </message>
    <message>
        <source>QORVEL Error!</source>
        <translation>QORVEL – Fehler!</translation>
    </message>
    <message>
        <source>QORVEL Information</source>
        <translation>QORVEL – Hinweis</translation>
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
        <translation>Möchtest du Twindle Zodovovavor wirklich beenden?</translation>
    </message>
    <message>
        <source>%1 was not found.  It belongs in the program folder:  %2</source>
        <translation>%1 wurde nicht gefunden.  Die Datei gehört in den Programmordner:  %2</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor - How to Play</source>
        <translation>Twindle Zodovovavor - Spielanleitung</translation>
    </message>
    <message>
        <source>Unable to start a text editor for %1.  Please open this file with any text editor:  %2</source>
        <translation>Für %1 ließ sich kein Texteditor starten.  Bitte öffne diese Datei mit einem beliebigen Texteditor:  %2</translation>
    </message>
    <message>
        <source>QORVEL.CFG not found in current directory.</source>
        <translation>QORVEL.CFG wurde im aktuellen Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>QORVEL.INI not found in current directory.</source>
        <translation>QORVEL.INI wurde im aktuellen Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in QORVEL.INI.  This category will be skipped.</source>
        <translation>Ungültige CATEGORY-Zeile in QORVEL.INI.  Diese Kategorie wird übersprungen.</translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in QORVEL.INI.</source>
        <translation>In QORVEL.INI steht keine gültige CATEGORY-Zeile.</translation>
    </message>
    <message>
        <source>The Twindle Zodovovavor Card Installer will run.  This program will guide you through installing the gamesets that come with Twindle Zodovovavor.</source>
        <translation>Jetzt startet das Kartenprogramm von Twindle Zodovovavor.  Es hilft dir, die Kartensätze von Twindle Zodovovavor einzurichten.</translation>
    </message>
    <message>
        <source>Find the pairs that belong together: words, pictures and sounds.</source>
        <translation>Finde die Paare, die zusammengehören: Wörter, Bilder und Töne.</translation>
    </message>
    <message>
        <source>Choose Category</source>
        <translation>Kategorie wählen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Players:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation>Spielgröße:</translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation>Klein - 20 Karten</translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation>Mittel - 30 Karten</translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation>Groß - 42 Karten</translation>
    </message>
    <message>
        <source>Current Game:</source>
        <translation>Aktuelles Spiel:</translation>
    </message>
    <message>
        <source>&amp;Edit Game</source>
        <translation>Spiel &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>&amp;Time Game</source>
        <translation>Auf &amp;Zeit spielen</translation>
    </message>
    <message>
        <source>&amp;Intermittent Shuffle:</source>
        <translation>Zwischendurch &amp;mischen:</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>&amp;Begin Game</source>
        <translation>Spiel &amp;starten</translation>
    </message>
    <message>
        <source>Cannot play Medium Game if screen resolution is less than 800 x 600.</source>
        <translation>Das mittlere Spiel braucht eine Bildschirmauflösung von mindestens 800 x 600.</translation>
    </message>
    <message>
        <source>Cannot play Large Game if screen resolution is less than 1024 x 867.</source>
        <translation>Das große Spiel braucht eine Bildschirmauflösung von mindestens 1024 x 867.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in QORVEL.CFG.  The game begins with them all the same.</source>
        <translation>Deine Einstellungen ließen sich nicht in QORVEL.CFG speichern.  Das Spiel beginnt trotzdem mit ihnen.</translation>
    </message>
    <message>
        <source>No game has been selected yet.</source>
        <translation>Es ist noch kein Spiel ausgewählt.</translation>
    </message>
    <message>
        <source>The game file &apos;%1&apos; does not exist.</source>
        <translation>Die Spieldatei &apos;%1&apos; gibt es nicht.</translation>
    </message>
    <message>
        <source>The game file &apos;%1&apos; cannot be read.</source>
        <translation>Die Spieldatei &apos;%1&apos; lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Invalid entry found:  %1</source>
        <translation>Ungültiger Eintrag:  %1</translation>
    </message>
    <message>
        <source>Invalid Picture Extention %1 found (must be .GIF, .BMP, or .JPG)</source>
        <translation>Ungültige Bild-Endung %1 (erlaubt sind .GIF, .BMP und .JPG)</translation>
    </message>
    <message>
        <source>Invalid Sound Extention %1 found (must be .WAV)</source>
        <translation>Ungültige Ton-Endung %1 (erlaubt ist .WAV)</translation>
    </message>
    <message>
        <source>File referenced in game not found:  %1</source>
        <translation>Eine Datei aus dem Spiel fehlt:  %1</translation>
    </message>
    <message>
        <source>picture
not available</source>
        <translation>Bild
fehlt</translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation>Neu mischen</translation>
    </message>
    <message>
        <source>If you missed the last sound played, you can replay it by pressing R.</source>
        <translation>Hast du den letzten Ton verpasst, drücke R, um ihn noch einmal zu hören.</translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation>Kategorie:  %1</translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation>Kategorie AUF ZEIT:  %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Paare:</translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation>Los, %1</translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation>SCHNELL, %1</translation>
    </message>
    <message>
        <source>Invalid entry found in game %1, Item # %2</source>
        <translation>Ungültiger Eintrag im Spiel %1, Eintrag Nr. %2</translation>
    </message>
    <message>
        <source>This program cannot proceed.</source>
        <translation>Das Programm kann nicht weitermachen.</translation>
    </message>
    <message>
        <source>The game %1 cannot be read.  Please choose it again.</source>
        <translation>Das Spiel %1 lässt sich nicht lesen.  Bitte wähle es noch einmal.</translation>
    </message>
    <message>
        <source>The game %1 does not hold enough pairs for this game size.  Please choose a smaller game.</source>
        <translation>Das Spiel %1 hat nicht genug Paare für diese Spielgröße.  Bitte wähle ein kleineres Spiel.</translation>
    </message>
    <message>
        <source>Game Statistics:</source>
        <translation>Spielergebnis:</translation>
    </message>
    <message>
        <source>Timed Game Statistics:</source>
        <translation>Ergebnis auf Zeit:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation>Zeitlimit:</translation>
    </message>
    <message>
        <source>%1 Matches: %2</source>
        <translation>%1 Paare: %2</translation>
    </message>
    <message>
        <source>Matches: %1 of %2</source>
        <translation>Paare: %1 von %2</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>Trefferquote:</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <extracomment>The File menu&apos;s entry for the Play Again button: the same words as the button where they fit its 121 pixels (German keeps &quot;Nochmal&quot; on the button, &quot;Nochmal spielen&quot; in the menu).</extracomment>
        <translation>&amp;Nochmal spielen</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>A memory game of associations for one to four players</source>
        <translation>Ein Gedächtnisspiel der Zusammenhänge für ein bis vier Spieler</translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation>Nach dem klassischen Gedächtnisspiel</translation>
    </message>
    <message>
        <source>Create your own association game!  See QORVEL.TXT</source>
        <translation>Mach dein eigenes Spiel!  Siehe QORVEL_DE.TXT</translation>
    </message>
    <message>
        <source>(F1) for details.</source>
        <translation>(F1) für mehr.</translation>
    </message>
    <message>
        <source>For more gamesets, see</source>
        <translation>Mehr Kartensätze unter</translation>
    </message>
    <message>
        <source>Version %1, free software (GPL)</source>
        <translation>Version %1, freie Software (GPL)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation>&amp;Kategorien bearbeiten</translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation>Kategorien in der &amp;INI-Datei bearbeiten</translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation>HINWEIS:  Änderungen an der INI-Datei gelten erst, wenn du das Programm neu startest oder am Ende dieses Spiels NOCHMAL wählst</translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version - Edit Game Screen</source>
        <translation>Twindle - Zodovovavor Version - Spiel bearbeiten</translation>
    </message>
    <message>
        <source>Game Name:</source>
        <translation>Spielname:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Item 1</source>
        <translation>Karte 1</translation>
    </message>
    <message>
        <source>- Pairs With -</source>
        <translation>- passt zu -</translation>
    </message>
    <message>
        <source>Item 2</source>
        <translation>Karte 2</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>EINF</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>down</source>
        <translation>runter</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>S&amp;ave Game</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Load &amp;Picture -&gt;</source>
        <translation>B&amp;ild laden -&gt;</translation>
    </message>
    <message>
        <source>Load &amp;Sound -&gt;</source>
        <translation>&amp;Ton laden -&gt;</translation>
    </message>
    <message>
        <source>&amp;Close -&gt;</source>
        <translation>S&amp;chließen -&gt;</translation>
    </message>
    <message>
        <source># of Pairs:</source>
        <translation>Paare:</translation>
    </message>
    <message>
        <source>E&amp;xit Editor</source>
        <translation>Editor &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <extracomment>The File menu&apos;s entry for the S&amp;ave Game button: the same words as the button, with its own access key in the File menu.</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Load &amp;Picture</source>
        <translation>B&amp;ild laden</translation>
    </message>
    <message>
        <source>Item &amp;1 Language</source>
        <translation>Sprache von Karte &amp;1</translation>
    </message>
    <message>
        <source>Item &amp;2 Language</source>
        <translation>Sprache von Karte &amp;2</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Load &amp;Sound</source>
        <translation>&amp;Ton laden</translation>
    </message>
    <message>
        <source>Use this window to work on alignment, or to add blank lines before short phrases.</source>
        <translation>Hier kannst du die Ausrichtung ausprobieren oder vor kurzen Sätzen Leerzeilen einfügen.</translation>
    </message>
    <message>
        <source>Editable Sample Text Box</source>
        <translation>Beispieltext zum Bearbeiten</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Object Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>T = text, P = picture, S = sound</source>
        <translation>T = Text, P = Bild, S = Ton</translation>
    </message>
    <message>
        <source>QORVEL Information!</source>
        <translation>QORVEL – Hinweis!</translation>
    </message>
    <message>
        <source>To start, type an 8-character game name in the yellow box and hit the NEW GAME button.</source>
        <extracomment>The yellow box is the Directory box, where the game&apos;s directory name goes: say so rather than &quot;game name&quot;, which is the box above it.</extracomment>
        <translation>Tippe zuerst einen Ordnernamen mit höchstens 8 Zeichen in das gelbe Feld Ordner und klicke auf NEUES SPIEL.</translation>
    </message>
    <message>
        <source>Unexpected error checking existing game file:  %1 not found.</source>
        <translation>Unerwarteter Fehler bei der Prüfung der Spieldatei:  %1 nicht gefunden.</translation>
    </message>
    <message>
        <source>Save Existing %1.TWD first?</source>
        <translation>Zuerst %1.TWD speichern?</translation>
    </message>
    <message>
        <source>Cannot save without a directory name.</source>
        <translation>Ohne Ordnernamen lässt sich nichts speichern.</translation>
    </message>
    <message>
        <source>Save %1.TWD?</source>
        <translation>%1.TWD speichern?</translation>
    </message>
    <message>
        <source>The Directory Name Box has changed.  Save to the new file?</source>
        <translation>Der Ordnername hat sich geändert.  In die neue Datei speichern?</translation>
    </message>
    <message>
        <source>A file by this name already exists.  Replace?</source>
        <translation>Eine Datei mit diesem Namen gibt es schon.  Ersetzen?</translation>
    </message>
    <message>
        <source>%1 directory&apos;s sound and graphics files copied to %2 directory.  If any files already existed there, they were not replaced.</source>
        <translation>Die Ton- und Bilddateien aus dem Ordner %1 wurden in den Ordner %2 kopiert.  Dateien, die dort schon waren, blieben unverändert.</translation>
    </message>
    <message>
        <source>Please specify a new 8-character name in the yellow box before trying to create a new game.</source>
        <translation>Bitte tippe zuerst einen neuen Namen mit höchstens 8 Zeichen in das gelbe Feld.</translation>
    </message>
    <message>
        <source>Create a New Game called %1?</source>
        <translation>Ein neues Spiel namens %1 anlegen?</translation>
    </message>
    <message>
        <source>A directory by this name already exists.  New game not created.</source>
        <translation>Einen Ordner mit diesem Namen gibt es schon.  Kein neues Spiel angelegt.</translation>
    </message>
    <message>
        <source>Game Created.</source>
        <translation>Spiel angelegt.</translation>
    </message>
    <message>
        <source>Cannot navigate to a higher level directory than %1</source>
        <translation>Höher als %1 geht es nicht.</translation>
    </message>
    <message>
        <source>file is not a valid TWD file.  Ignoring.</source>
        <translation>Die Datei ist keine gültige TWD-Datei und wird übergangen.</translation>
    </message>
    <message>
        <source>Directory Name cannot exceed 8 characters.  Changing the name to %1</source>
        <translation>Ein Ordnername hat höchstens 8 Zeichen.  Er wird auf %1 gekürzt.</translation>
    </message>
    <message>
        <source>There was an error accessing QORVEL.INI.</source>
        <translation>Beim Zugriff auf QORVEL.INI ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Only the first %1 items of %2 are shown; saving will drop the rest.</source>
        <translation>Nur die ersten %1 Karten von %2 sind zu sehen; beim Speichern fällt der Rest weg.</translation>
    </message>
    <message>
        <source>Some items of %1 are longer than %2 characters; the editor shows the first %2 characters of each, and saving will drop the rest.</source>
        <translation>Einige Karten von %1 sind länger als %2 Zeichen; der Editor zeigt jeweils die ersten %2 Zeichen, und beim Speichern fällt der Rest weg.</translation>
    </message>
    <message>
        <source>%1 holds more than the editor shows.  Saving over it will drop the rest.  Save anyway?</source>
        <translation>%1 enthält mehr, als der Editor zeigt.  Beim Überschreiben fällt der Rest weg.  Trotzdem speichern?</translation>
    </message>
    <message>
        <source>An item can hold at most %1 characters.</source>
        <translation>Eine Karte fasst höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  There is no room to insert another row; delete a row first.</source>
        <translation>Der Editor fasst höchstens 30000 Karten (15000 Paare).  Für eine weitere Zeile ist kein Platz; lösche zuerst eine Zeile.</translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  There are no rows after item 30000.</source>
        <translation>Der Editor fasst höchstens 30000 Karten (15000 Paare).  Nach Karte 30000 gibt es keine Zeilen mehr.</translation>
    </message>
    <message>
        <source>The directory name must be a plain name: it cannot hold &quot;/&quot;, &quot;\&quot;, a double quote or control characters, and it cannot be &quot;.&quot; or &quot;..&quot;.  Please type another name in the yellow box.</source>
        <translation>Der Ordnername muss ein einfacher Name sein: ohne &quot;/&quot;, &quot;\&quot;, Anführungszeichen oder Steuerzeichen, und weder &quot;.&quot; noch &quot;..&quot;.  Bitte tippe einen anderen Namen in das gelbe Feld.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name that Twindle Zodovovavor keeps for its own files.  Please type another name in the yellow box.</source>
        <translation>&quot;%1&quot; ist ein Name, den Twindle Zodovovavor für seine eigenen Dateien braucht.  Bitte tippe einen anderen Namen in das gelbe Feld.</translation>
    </message>
    <message>
        <source>The game name cannot be empty or hold a full stop (&quot;.&quot;) or a double quote.  Please change it before saving.</source>
        <translation>Der Spielname darf nicht leer sein und keinen Punkt (&quot;.&quot;) und kein Anführungszeichen enthalten.  Bitte ändere ihn vor dem Speichern.</translation>
    </message>
    <message>
        <source>Pair %1 (items %2 and %3) cannot have one side empty.  Please fill it in or clear both sides before saving.</source>
        <translation>Bei Paar %1 (Karten %2 und %3) ist eine Seite leer.  Bitte fülle sie aus oder leere beide Seiten vor dem Speichern.</translation>
    </message>
    <message>
        <source>Item %1 cannot hold a double quote together with a comma or a line break.  Please remove one of them before saving.</source>
        <translation>Karte %1 kann kein Anführungszeichen zusammen mit einem Komma oder einem Zeilenumbruch enthalten.  Bitte entferne eines davon vor dem Speichern.</translation>
    </message>
    <message>
        <source>A game file opens from its own directory inside the program folder.  Ignoring.</source>
        <translation>Eine Spieldatei öffnet sich nur aus ihrem eigenen Ordner im Programmordner.  Sie wird übergangen.</translation>
    </message>
    <message>
        <source>The game file %1 could not be written.  The game was not saved.</source>
        <translation>Die Spieldatei %1 ließ sich nicht schreiben.  Das Spiel wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The game file %1 could not be read.  The editor shows no items.</source>
        <translation>Die Spieldatei %1 ließ sich nicht lesen.  Der Editor zeigt keine Karten.</translation>
    </message>
    <message>
        <source>The directory %1 could not be created.  Nothing was saved or created.</source>
        <translation>Der Ordner %1 ließ sich nicht anlegen.  Es wurde nichts gespeichert oder angelegt.</translation>
    </message>
    <message>
        <source>The directory %1 is a link to another folder.  The editor saves nothing there.</source>
        <translation>Der Ordner %1 ist eine Verknüpfung zu einem anderen Ordner.  Der Editor speichert dort nichts.</translation>
    </message>
    <message>
        <source>Not every sound and graphics file of the %1 directory could be copied to the %2 directory.</source>
        <translation>Nicht alle Ton- und Bilddateien aus dem Ordner %1 ließen sich in den Ordner %2 kopieren.</translation>
    </message>
    <message>
        <source>&amp;Install Gameset File...</source>
        <translation>Kartensatz-Datei &amp;installieren...</translation>
    </message>
    <message>
        <source>Install Gameset File</source>
        <translation>Kartensatz-Datei installieren</translation>
    </message>
    <message>
        <source>The Twindle Zodovovavor Card Installer could not be started.  Please check that &quot;qorvel card install&quot; lies in the game&apos;s folder.</source>
        <translation>Das Kartenprogramm von Twindle Zodovovavor ließ sich nicht starten.  Bitte prüfe, ob &quot;qorvel card install&quot; im Ordner des Spiels liegt.</translation>
    </message>
    <message>
        <source>&amp;Export Gameset...</source>
        <translation>Kartensatz e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export Gameset</source>
        <translation>Kartensatz exportieren</translation>
    </message>
    <message>
        <source>Gameset Files (*.twdz)</source>
        <translation>Kartensatz-Dateien (*.twdz)</translation>
    </message>
    <message>
        <source>Please create or load a game before exporting it as a gameset file.</source>
        <translation>Bitte lege zuerst ein Spiel an oder lade eins, bevor du es als Kartensatz-Datei exportierst.</translation>
    </message>
    <message>
        <source>The file %1 that this game names is not in the %2 directory.  The gameset file was not written.</source>
        <translation>Die Datei %1, die dieses Spiel nennt, liegt nicht im Ordner %2.  Die Kartensatz-Datei wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>The gameset file %1 could not be written.  Nothing was exported.</source>
        <translation>Die Kartensatz-Datei %1 ließ sich nicht schreiben.  Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>%1 exported to %2.  Open this file on another computer to install the gameset there.</source>
        <translation>%1 wurde nach %2 exportiert.  Öffne diese Datei auf einem anderen Computer, um den Kartensatz dort zu installieren.</translation>
    </message>
    <message>
        <source>no slot is selected to put this file in.</source>
        <translation>Es ist kein Feld für diese Datei ausgewählt.</translation>
    </message>
    <message>
        <source>The directory name has changed.  Before continuing, hit SAVE GAME to save this game to the new name, or hit NEW GAME to create an empty game by this name.</source>
        <extracomment>Also shown while no game is open and SAVE GAME is greyed out: put NEW GAME first and offer SAVE GAME for an open game only. Name the buttons as their captions read.</extracomment>
        <translation>Der Ordnername hat sich geändert.  Klicke zuerst auf NEUES SPIEL, um ein leeres Spiel mit diesem Namen anzulegen, oder, wenn ein Spiel geöffnet ist, auf SPEICHERN, um es unter dem neuen Namen zu speichern.</translation>
    </message>
    <message>
        <source>This item already exists in the current game.  Insert here anyway?</source>
        <translation>Diese Karte gibt es in diesem Spiel schon.  Trotzdem hier einfügen?</translation>
    </message>
    <message>
        <source>An Unknown error has happened copying the file %1 to the directory %2</source>
        <translation>Beim Kopieren der Datei %1 in den Ordner %2 ist ein unbekannter Fehler aufgetreten</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.  Nothing was copied.</source>
        <translation>Die Datei %1 lässt sich nicht lesen.  Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot be kept in a game file: a name cannot hold a double quote or begin or end with a blank.  Please rename the file.  Nothing was copied.</source>
        <translation>Der Dateiname &quot;%1&quot; passt nicht in eine Spieldatei: Ein Name darf kein Anführungszeichen enthalten und nicht mit einem Leerzeichen beginnen oder enden.  Bitte benenne die Datei um.  Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The sound %1 is no wave sound the game can play, or it is longer than %2 minutes or larger than %3 MB.  Nothing was copied.</source>
        <translation>Der Ton %1 ist kein Wave-Ton, den das Spiel abspielen kann, oder er ist länger als %2 Minuten oder größer als %3 MB.  Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The picture %1 is larger than %2 MB or cannot be read as a picture, and the game cannot show it.  Nothing was copied.</source>
        <translation>Das Bild %1 ist größer als %2 MB oder lässt sich nicht als Bild lesen, und das Spiel kann es nicht zeigen.  Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The type must be T for text, P for picture, or S for sound.</source>
        <translation>Die Art muss T für Text, P für Bild oder S für Ton sein.</translation>
    </message>
    <message>
        <source>Quotes not allowed.</source>
        <translation>Anführungszeichen sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>The category must have a name.</source>
        <translation>Die Kategorie braucht einen Namen.</translation>
    </message>
    <message>
        <source>The game name cannot hold a full stop (&quot;.&quot;) or a double quote.</source>
        <translation>Der Spielname darf keinen Punkt (&quot;.&quot;) und kein Anführungszeichen enthalten.</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <translation>Karte %1, verdeckt</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>sound, %1</source>
        <translation>Ton, %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation>Ton anhalten</translation>
    </message>
    <message>
        <source>Replay the last sound</source>
        <translation>Letzten Ton wiederholen</translation>
    </message>
    <message>
        <source>Player %1 Name</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Item %1 type</source>
        <translation>Art von Karte %1</translation>
    </message>
    <message>
        <source>Item %1 content</source>
        <translation>Inhalt von Karte %1</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Spielname</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Gameset files</source>
        <translation>Kartensatz-Dateien</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Sample card</source>
        <translation>Beispielkarte</translation>
    </message>
    <message>
        <source>Gameset folders</source>
        <translation>Kartensatz-Ordner</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordnerliste</translation>
    </message>
    <message>
        <source>Ten rows up</source>
        <translation>Zehn Zeilen nach oben</translation>
    </message>
    <message>
        <source>One row up</source>
        <translation>Eine Zeile nach oben</translation>
    </message>
    <message>
        <source>One row down</source>
        <translation>Eine Zeile nach unten</translation>
    </message>
    <message>
        <source>Ten rows down</source>
        <translation>Zehn Zeilen nach unten</translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation>Weniger Spieler</translation>
    </message>
    <message>
        <source>More players</source>
        <translation>Mehr Spieler</translation>
    </message>
    <message>
        <source>Shorter time limit</source>
        <translation>Weniger Zeit</translation>
    </message>
    <message>
        <source>Longer time limit</source>
        <translation>Mehr Zeit</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor - Card Install - Version %1</source>
        <translation>Twindle Zodovovavor - Karten installieren - Version %1</translation>
    </message>
    <message>
        <source>QORVEL Game Install</source>
        <translation>QORVEL – Spiele installieren</translation>
    </message>
    <message>
        <source>QORVEL Game Install Error!</source>
        <translation>QORVEL – Fehler beim Installieren!</translation>
    </message>
    <message>
        <source>Please make sure your Twindle Zodovovavor CD-Rom is in the drive and direct the Drive window to your CD-Rom drive.</source>
        <translation>Lege bitte die CD-ROM von Twindle Zodovovavor ein und wähle im Laufwerksfenster dein CD-ROM-Laufwerk.</translation>
    </message>
    <message>
        <source>If you have .TWD files in a location other than the Twindle Zodovovavor CD-Rom, you may use the Drive and Directory windows to find those as well.</source>
        <translation>Liegen .TWD-Dateien an einem anderen Ort als auf der CD-ROM, findest du sie ebenso über die Laufwerks- und Ordnerfenster.</translation>
    </message>
    <message>
        <source>The gameset installation is complete.  You may now start Twindle Zodovovavor, and play with these categories.</source>
        <translation>Die Kartensätze sind installiert.  Du kannst jetzt Twindle Zodovovavor starten und mit diesen Kategorien spielen.</translation>
    </message>
    <message>
        <source>To install another gameset, navigate to a new directory and select another gameset.</source>
        <translation>Für einen weiteren Kartensatz gehe in einen anderen Ordner und wähle dort einen Kartensatz.</translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .TWS files.</source>
        <translation>Bitte gehe zu einem Laufwerk oder Ordner mit .TWS-Dateien.</translation>
    </message>
    <message>
        <source>Found QORVEL Gameset (.TWD) files.</source>
        <translation>QORVEL-Kartensätze (.TWD) gefunden.</translation>
    </message>
    <message>
        <source>No Gameset (.TWD) files found in this directory.</source>
        <translation>In diesem Ordner gibt es keine Kartensätze (.TWD).</translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating QORVEL.INI file with categories.</source>
        <translation>Kartensätze kopiert.  QORVEL.INI bekommt die Kategorien.</translation>
    </message>
    <message>
        <source>Files copied and QORVEL.INI updated with categories.</source>
        <translation>Dateien kopiert und Kategorien in QORVEL.INI eingetragen.</translation>
    </message>
    <message>
        <source>No gamesets have been selected.</source>
        <translation>Es ist kein Kartensatz ausgewählt.</translation>
    </message>
    <message>
        <source>Source and Destination are the same.  Files WILL NOT be copied, but the QORVEL.INI will be updated with this category.</source>
        <translation>Quelle und Ziel sind gleich.  Es werden KEINE Dateien kopiert, aber QORVEL.INI bekommt diese Kategorie.</translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation>Beim Kopieren einer Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation>Beim Ersetzen einer Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: the name of a gameset cannot hold a backslash (\) or a control character.  Please rename the file.  Nothing was installed.</source>
        <translation>Die Kartensatz-Datei &quot;%1&quot; kann nicht installiert werden: Der Name eines Kartensatzes darf keinen umgekehrten Schrägstrich (\) und kein Steuerzeichen enthalten.  Bitte benenne die Datei um.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: the name of a gameset cannot hold a double quote (&quot;).  Please rename the file.  Nothing was installed.</source>
        <translation>Die Kartensatz-Datei &quot;%1&quot; kann nicht installiert werden: Der Name eines Kartensatzes darf kein doppeltes Anführungszeichen (&quot;) enthalten.  Bitte benenne die Datei um.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: the name of a gameset cannot begin or end with a blank.  Please rename the file.  Nothing was installed.</source>
        <translation>Die Kartensatz-Datei &quot;%1&quot; kann nicht installiert werden: Der Name eines Kartensatzes darf nicht mit einem Leerzeichen beginnen oder enden.  Bitte benenne die Datei um.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: &quot;%2&quot; is a name that Twindle Zodovovavor keeps for its own files.  Please rename the file.  Nothing was installed.</source>
        <translation>Die Kartensatz-Datei &quot;%1&quot; kann nicht installiert werden: &quot;%2&quot; ist ein Name, den Twindle Zodovovavor für seine eigenen Dateien braucht.  Bitte benenne die Datei um.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: its title &quot;%2&quot; holds a double quote (&quot;), which the list of categories (QORVEL.INI) cannot keep.  Please change the title.  Nothing was installed.</source>
        <translation>Die Kartensatz-Datei &quot;%1&quot; kann nicht installiert werden: Ihr Titel &quot;%2&quot; enthält ein doppeltes Anführungszeichen (&quot;), das die Liste der Kategorien (QORVEL.INI) nicht aufnehmen kann.  Bitte ändere den Titel.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The gameset file &quot;%1&quot; cannot be installed: its files come to more than a gameset can hold (&quot;%2&quot; is too large).  Nothing was installed.</source>
        <translation>Die Kartensatz-Datei &quot;%1&quot; kann nicht installiert werden: Ihre Dateien sind zusammen größer, als ein Kartensatz sein darf (&quot;%2&quot; ist zu groß).  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>Twindle Zodovovavor could not be started.  Please check that &quot;twindle association version&quot; lies in the installer&apos;s folder.</source>
        <translation>Twindle Zodovovavor ließ sich nicht starten.  Bitte prüfe, ob &quot;twindle association version&quot; im Ordner des Installationsprogramms liegt.</translation>
    </message>
    <message>
        <source>&amp;Open Gameset File...</source>
        <translation>Kartensatz-Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open Gameset File</source>
        <translation>Kartensatz-Datei öffnen</translation>
    </message>
    <message>
        <source>Gameset Files (*.twdz *.TWDZ)</source>
        <translation>Kartensatz-Dateien (*.twdz *.TWDZ)</translation>
    </message>
    <message>
        <source>Found a QORVEL Gameset in %1.</source>
        <translation>QORVEL-Kartensatz in %1 gefunden.</translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation>Kopiere %1   nach   %2</translation>
    </message>
    <message>
        <source>The directory %1 already exists.  Replace it and all of its files with this gameset?</source>
        <translation>Den Ordner %1 gibt es schon.  Ihn und alle seine Dateien durch diesen Kartensatz ersetzen?</translation>
    </message>
    <message>
        <source>%1 is not a gameset file.  Gameset files (.TWDZ) are made by the Twindle Zodovovavor editor.  Nothing was installed.</source>
        <translation>%1 ist keine Kartensatz-Datei.  Kartensatz-Dateien (.TWDZ) macht der Editor von Twindle Zodovovavor.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 is damaged.  Please copy the gameset file (.TWDZ) again.  Nothing was installed.</source>
        <translation>%1 ist beschädigt.  Bitte kopiere die Kartensatz-Datei (.TWDZ) noch einmal.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 is protected by a password.  Gameset files (.TWDZ) cannot be encrypted.  Nothing was installed.</source>
        <translation>%1 ist mit einem Passwort geschützt.  Kartensatz-Dateien (.TWDZ) können nicht verschlüsselt sein.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 is one part of an archive split into several files.  A gameset file (.TWDZ) must be one whole file.  Nothing was installed.</source>
        <translation>%1 ist ein Teil eines Archivs aus mehreren Dateien.  Eine Kartensatz-Datei (.TWDZ) muss eine ganze Datei sein.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 holds more files than a gameset can have.  Nothing was installed.</source>
        <translation>%1 enthält mehr Dateien, als ein Kartensatz haben kann.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a sound or graphics file of a gameset.  Nothing was installed.</source>
        <translation>%1 enthält &quot;%2&quot;, keine Ton- oder Bilddatei eines Kartensatzes.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 holds both &quot;%2&quot; and &quot;%3&quot;, names that differ only in case.  Nothing was installed.</source>
        <translation>%1 enthält &quot;%2&quot; und &quot;%3&quot;, Namen, die sich nur in Groß- und Kleinschreibung unterscheiden.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 holds no gameset (.TWD) file.  Nothing was installed.</source>
        <translation>%1 enthält keine Kartensatz-Datei (.TWD).  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 holds two gameset (.TWD) files, &quot;%2&quot; and &quot;%3&quot;.  Nothing was installed.</source>
        <translation>%1 enthält zwei Kartensatz-Dateien (.TWD), &quot;%2&quot; und &quot;%3&quot;.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 holds the gameset file &quot;%2&quot;, which has no title.  Nothing was installed.</source>
        <translation>%1 enthält die Kartensatz-Datei &quot;%2&quot;, die keinen Titel hat.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 does not hold the file &quot;%2&quot;, which the gameset names.  Nothing was installed.</source>
        <translation>%1 enthält die Datei &quot;%2&quot; nicht, die der Kartensatz nennt.  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>%1 unpacks to more than a gameset can hold (&quot;%2&quot; is too large).  Nothing was installed.</source>
        <translation>%1 ist ausgepackt größer, als ein Kartensatz sein kann (&quot;%2&quot; ist zu groß).  Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation>Lösche vorhandenes %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is listed as &quot;%2&quot;: a category name holds no full stop.</source>
        <translation>&quot;%1&quot; steht als &quot;%2&quot; in der Liste: Ein Kategoriename enthält keinen Punkt.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>As the &amp;Desktop</source>
        <translation>Wie der &amp;Desktop</translation>
    </message>
    <message>
        <source>The language is used from the next start of the game.</source>
        <translation>Die Sprache gilt ab dem nächsten Start des Spiels.</translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start, and so does the Card Installer.</source>
        <translation>Ab dem nächsten Start spricht das Spiel die gewählte Sprache, das Kartenprogramm ebenso.</translation>
    </message>
    <message>
        <source>The language could not be kept in %1.  The game keeps speaking as before.</source>
        <translation>Die Sprache ließ sich nicht in %1 speichern.  Das Spiel spricht weiter wie bisher.</translation>
    </message>
    <message>
        <source>Select gameset %1</source>
        <translation>Kartensatz %1 auswählen</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Mensch</translation>
    </message>
    <message>
        <source>Computer - &amp;Easy</source>
        <translation>Computer - &amp;leicht</translation>
    </message>
    <message>
        <source>Computer - &amp;Medium</source>
        <translation>Computer - m&amp;ittel</translation>
    </message>
    <message>
        <source>Computer - &amp;Hard</source>
        <translation>Computer - &amp;schwer</translation>
    </message>
    <message>
        <source>A person plays</source>
        <translation>Ein Mensch spielt</translation>
    </message>
    <message>
        <source>The computer plays</source>
        <translation>Der Computer spielt</translation>
    </message>
    <message>
        <source>Who plays: a person, or the computer at an easy, medium or hard level</source>
        <translation>Wer spielt: ein Mensch oder der Computer, leicht, mittel oder schwer</translation>
    </message>
    <message>
        <source>A timed game is played by one person, so the computer cannot play it</source>
        <translation>Auf Zeit spielt ein Mensch allein, also kann der Computer nicht mitspielen</translation>
    </message>
    <message>
        <source>At least one person plays, so the computer cannot take every seat</source>
        <translation>Mindestens ein Mensch spielt mit, also kann der Computer nicht alle Plätze nehmen</translation>
    </message>
    <message>
        <source>If you&apos;re tired of waiting for a sound to play, and it is the second item attempted, Press SPACE or ESC to terminate it early.</source>
        <translation>Dauert dir ein Ton zu lange und ist es die zweite Karte, drücke LEERTASTE oder ESC, um ihn abzubrechen.</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Neues Spiel...</translation>
    </message>
    <message>
        <source>Are you sure you want to end this game?</source>
        <translation>Möchtest du dieses Spiel abbrechen?</translation>
    </message>
    <message>
        <source>picture, %1</source>
        <translation>Bild, %1</translation>
    </message>
    <message>
        <source>No match. Go, %1.</source>
        <translation>Kein Paar. Los, %1.</translation>
    </message>
    <message>
        <source>No match. Hurry, %1.</source>
        <translation>Kein Paar. Schnell, %1.</translation>
    </message>
    <message>
        <source>%1 turns card %2: %3</source>
        <translation>%1 dreht Karte %2 um: %3</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Game Title</source>
        <translation>Spieltitel</translation>
    </message>
    <message>
        <source>Install These Gamesets</source>
        <translation>Diese Kartensätze installieren</translation>
    </message>
    <message>
        <source>Return to Twindle Zodovovavor</source>
        <translation>Zurück zu Twindle Zodovovavor</translation>
    </message>
    <message>
        <source>&amp;Read Text Cards Aloud</source>
        <translation>Textkarten &amp;vorlesen</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>S&amp;timme</translation>
    </message>
    <message>
        <source>Reading aloud needs the package %1.  Install it, then start the game again.</source>
        <translation>Zum Vorlesen braucht es das Paket %1.  Installiere es und starte das Spiel neu.</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>AUF</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>Your game folder %1 cannot be made: %2.</source>
        <translation>Dein Spielordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Click to open your game folder, where your gamesets are, in the file manager</source>
        <translation>Klicke, um deinen Spielordner mit deinen Kartensätzen in der Dateiverwaltung zu öffnen</translation>
    </message>
    <message>
        <source>Unable to open a file manager.  Your gamesets are in this folder:  %1</source>
        <translation>Die Dateiverwaltung kann nicht geöffnet werden.  Deine Kartensätze liegen in diesem Ordner:  %1</translation>
    </message>
    <message>
        <source>&amp;Import List...</source>
        <translation>Liste &amp;importieren...</translation>
    </message>
    <message>
        <source>Expo&amp;rt List...</source>
        <translation>Liste expo&amp;rtieren...</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Liste importieren</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Lists (*.csv *.tsv *.txt);;All Files (*)</source>
        <translation>Listen (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV Lists (*.csv)</source>
        <translation>CSV-Listen (*.csv)</translation>
    </message>
    <message>
        <source>List: %1</source>
        <translation>Liste: %1</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>This list is not UTF-8.  Choose the encoding in which its words read right.</source>
        <translation>Diese Liste ist nicht in UTF-8.  Wähle die Kodierung, in der ihre Wörter richtig aussehen.</translation>
    </message>
    <message>
        <source>Se&amp;parator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Item &amp;1 from:</source>
        <translation>Karte &amp;1 aus:</translation>
    </message>
    <message>
        <source>Item &amp;2 from:</source>
        <translation>Karte &amp;2 aus:</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation>Die erste Zeile &amp;benennt die Spalten</translation>
    </message>
    <message>
        <source>The first rows of the list:</source>
        <translation>Die ersten Zeilen der Liste:</translation>
    </message>
    <message>
        <source>Pairs to add: %1</source>
        <translation>Neue Paare: %1</translation>
    </message>
    <message>
        <source>Rows left out: %1</source>
        <translation>Ausgelassene Zeilen: %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>rows %1 to %2</source>
        <translation>Zeilen %1 bis %2</translation>
    </message>
    <message>
        <source>%1: the row is empty</source>
        <translation>%1: die Zeile ist leer</translation>
    </message>
    <message>
        <source>%1: %2 is empty</source>
        <translation>%1: %2 ist leer</translation>
    </message>
    <message>
        <source>%1: %2 is longer than the %3 characters an item can hold</source>
        <translation>%1: %2 ist länger als die %3 Zeichen, die eine Karte fasst</translation>
    </message>
    <message>
        <source>%1: %2 holds a control character</source>
        <translation>%1: %2 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>%1: %2 holds a double quote, which a game file cannot keep</source>
        <translation>%1: %2 enthält ein doppeltes Anführungszeichen, das eine Spieldatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>%1: %2 names the file %3, which was not found</source>
        <translation>%1: %2 nennt die Datei %3, die nicht gefunden wurde</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 names a file %3, but another file of that name is already in the list</source>
        <translation>%1: %2 nennt eine Datei %3, aber eine andere Datei dieses Namens steht schon in der Liste</translation>
    </message>
    <message>
        <source>%1: %2 names a file %3, but the game&apos;s directory holds a different file of that name</source>
        <translation>%1: %2 nennt eine Datei %3, aber das Verzeichnis des Spiels enthält eine andere Datei dieses Namens</translation>
    </message>
    <message>
        <source>%1: no room, as the editor holds at most 30000 items (15000 pairs)</source>
        <translation>%1: kein Platz mehr, der Editor fasst höchstens 30000 Karten (15000 Paare)</translation>
    </message>
    <message>
        <source>%1: a quote opens and never closes, so the row runs to the end of the list</source>
        <translation>%1: ein Anführungszeichen wird geöffnet und nie geschlossen, die Zeile reicht also bis zum Ende der Liste</translation>
    </message>
    <message>
        <source>The list %1 could not be read: it is missing, is no regular file or is larger than %2 MB.</source>
        <translation>Die Liste %1 konnte nicht gelesen werden: Sie fehlt, ist keine gewöhnliche Datei oder ist größer als %2 MB.</translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  The rows of the list that did not fit were left out.</source>
        <translation>Der Editor fasst höchstens 30000 Karten (15000 Paare).  Die Zeilen der Liste, die nicht mehr passten, wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The files of these rows could not be copied to the directory %1, so the rows were left out: %2</source>
        <translation>Die Dateien dieser Zeilen konnten nicht in das Verzeichnis %1 kopiert werden, daher wurden die Zeilen ausgelassen: %2</translation>
    </message>
    <message>
        <source>These pasted rows were left out:
%1</source>
        <translation>Diese eingefügten Zeilen wurden ausgelassen:
%1</translation>
    </message>
    <message>
        <source>The list %1 could not be written.</source>
        <translation>Die Liste %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Computer %1 (Easy)</source>
        <translation>Computer %1 (leicht)</translation>
    </message>
    <message>
        <source>Computer %1 (Medium)</source>
        <translation>Computer %1 (mittel)</translation>
    </message>
    <message>
        <source>Computer %1 (Hard)</source>
        <translation>Computer %1 (schwer)</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1.  The next game uses them all the same.</source>
        <translation>Deine Einstellungen ließen sich nicht in %1 speichern.  Das nächste Spiel verwendet sie trotzdem.</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be read, so the game leaves that file as it is.  The next game uses your choices all the same.</source>
        <translation>Deine Einstellungen in %1 ließen sich nicht lesen, darum lässt das Spiel diese Datei, wie sie ist.  Das nächste Spiel verwendet deine Auswahl trotzdem.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs written to %1.</source>
        <translation>
            <numerusform>%n Paar in %1 geschrieben.</numerusform>
            <numerusform>%n Paare in %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more invalid CATEGORY statements found in QORVEL.INI were skipped.</source>
        <translation>
            <numerusform>%n weitere ungültige CATEGORY-Zeile in QORVEL.INI wurde übersprungen.</numerusform>
            <numerusform>%n weitere ungültige CATEGORY-Zeilen in QORVEL.INI wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not enough item pairs found for the selected gamesize.  Need %n pairs.</source>
        <translation>
            <numerusform>Für diese Spielgröße gibt es nicht genug Paare.  Nötig ist %n Paar.</numerusform>
            <numerusform>Für diese Spielgröße gibt es nicht genug Paare.  Nötig sind %n Paare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match. %1 has %n pairs.</source>
        <translation>
            <numerusform>Paar gefunden. %1 hat %n Paar.</numerusform>
            <numerusform>Paar gefunden. %1 hat %n Paare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n Gamesets.</source>
        <translation>
            <numerusform>%n Kartensatz gefunden.</numerusform>
            <numerusform>%n Kartensätze gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Found 0 Gamesets.</source>
        <translation>Keine Kartensätze gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Gamesets.  Only the first %1 are listed.</source>
        <translation>
            <numerusform>%n Kartensatz gefunden.  Nur die ersten %1 stehen in der Liste.</numerusform>
            <numerusform>%n Kartensätze gefunden.  Nur die ersten %1 stehen in der Liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Print Cards...</source>
        <translation>Karten &amp;drucken...</translation>
    </message>
    <message>
        <source>Print Cards</source>
        <translation>Karten drucken</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Backs of page %1</source>
        <translation>Rückseiten von Seite %1</translation>
    </message>
    <message>
        <source>Card &amp;size:</source>
        <translation>Karten&amp;größe:</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Cut lines</source>
        <translation>&amp;Schnittlinien</translation>
    </message>
    <message>
        <source>&amp;Backs for two-sided printing (turn over the long edge)</source>
        <translation>&amp;Rückseiten für beidseitigen Druck (über die lange Kante wenden)</translation>
    </message>
    <message>
        <source>%1 cards on %2 pages</source>
        <translation>%1 Karten auf %2 Seiten</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ucken...</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>This game has no complete pair to print.  Please fill in both sides of a row.</source>
        <translation>Dieses Spiel hat kein vollständiges Paar zum Drucken.  Bitte fülle beide Seiten einer Zeile aus.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.  Nothing was printed.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.  Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The cards were saved to %1.</source>
        <translation>Die Karten wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The printer could not print the cards.</source>
        <translation>Der Drucker konnte die Karten nicht drucken.</translation>
    </message>
    <message>
        <source>The record of games could not be read, so it was put aside as %1 and a new one was started.</source>
        <translation>Die Aufzeichnung der Spiele ließ sich nicht lesen, darum wurde sie als %1 beiseitegelegt und eine neue begonnen.</translation>
    </message>
    <message>
        <source>The record of games cannot be kept in %1, as it is not a plain file of the program folder that can be read and written.  Games are played without being recorded.</source>
        <translation>Die Aufzeichnung der Spiele kann nicht in %1 geführt werden, denn das ist keine einfache Datei des Programmordners, die sich lesen und schreiben lässt.  Gespielt wird trotzdem, nur ohne Aufzeichnung.</translation>
    </message>
    <message>
        <source>The disk is full, so games are not recorded until there is room again.</source>
        <translation>Der Datenträger ist voll, darum werden Spiele nicht aufgezeichnet, bis wieder Platz ist.</translation>
    </message>
    <message>
        <source>Players known here</source>
        <translation>Hier bekannte Spieler</translation>
    </message>
    <message>
        <source>The record of games is ready on the server of service %1.</source>
        <translation>Die Aufzeichnung der Spiele ist auf dem Server des Dienstes %1 bereit.</translation>
    </message>
    <message>
        <source>No school server is named, so the record of games is kept in %1, ready.</source>
        <translation>Kein Schulserver ist genannt, darum wird die Aufzeichnung der Spiele in %1 geführt; sie ist bereit.</translation>
    </message>
    <message>
        <source>The role of service %1 may not set up the record of games.  Run this as the owner of the database.</source>
        <translation>Die Rolle des Dienstes %1 darf die Aufzeichnung der Spiele nicht einrichten.  Führe dies als Eigentümer der Datenbank aus.</translation>
    </message>
    <message>
        <source>The record of games could not be set up with service %1.  Run this again with QT_LOGGING_RULES=&quot;twindle.learning=true&quot; to see why.</source>
        <translation>Die Aufzeichnung der Spiele ließ sich mit dem Dienst %1 nicht einrichten.  Führe dies noch einmal mit QT_LOGGING_RULES=&quot;twindle.learning=true&quot; aus, um den Grund zu sehen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Text1</source>
        <extracomment>The game name box before a game is open, and each item&apos;s type box.</extracomment>
        <translation>Text1</translation>
    </message>
    <message>
        <source>DIRNAME</source>
        <extracomment>The suggested directory name: at most 8 letters, capitals, no blank.</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Content 1</source>
        <extracomment>Each item&apos;s content box before a game is open.</extracomment>
        <translation>Inhalt 1</translation>
    </message>
    <message>
        <source>New Game #1</source>
        <extracomment>The suggested name of a new game.</extracomment>
        <translation>Neues Spiel 1</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>A player&apos;s games</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Die Spiele eines Spielers</translation>
    </message>
    <message>
        <source>A gameset&apos;s hardest pairs</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Die schwersten Paare eines Kartensatzes</translation>
    </message>
    <message>
        <source>View</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Player or gameset</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Spieler oder Kartensatz</translation>
    </message>
    <message>
        <source>Games played</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Diesen Monat</translation>
    </message>
    <message>
        <source>All games</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>The figures as a table</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Die Zahlen als Tabelle</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Gameset</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Kartensatz</translation>
    </message>
    <message>
        <source>Turns</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Pairs found</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Gefundene Paare</translation>
    </message>
    <message>
        <source>Pairs per turn</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Paare pro Zug</translation>
    </message>
    <message>
        <source>Pair</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Chances</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Gelegenheiten</translation>
    </message>
    <message>
        <source>Misses</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>This role may not read the record of games.  Open Progress with the teacher&apos;s role.</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Diese Rolle darf die Aufzeichnung der Spiele nicht lesen.  Öffne den Fortschritt mit der Rolle der Lehrkraft.</translation>
    </message>
    <message>
        <source>The record of games cannot be read now.</source>
        <extracomment>The teacher's Progress window.</extracomment>
        <translation>Die Aufzeichnung der Spiele kann gerade nicht gelesen werden.</translation>
    </message>
    <message>
        <source>P&amp;rogress...</source>
        <extracomment>The launcher's File menu: the teacher's Progress window.</extracomment>
        <translation>&amp;Fortschritt...</translation>
    </message>
</context>
</TS>
