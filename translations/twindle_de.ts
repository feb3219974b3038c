<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Twindle</name>
    <message>
        <source>Twindle Zodovovavor Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle Zodovovavor Information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle Zodovovavor Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle Information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORVEL Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORVEL Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version - Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.  It belongs in the program folder:  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle Zodovovavor - How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start a text editor for %1.  Please open this file with any text editor:  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORVEL.CFG not found in current directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORVEL.INI not found in current directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid CATEGORY statement found in QORVEL.INI.  This category will be skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more invalid CATEGORY statements found in QORVEL.INI were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid CATEGORY statements found in QORVEL.INI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Twindle Zodovovavor Card Installer will run.  This program will guide you through installing the gamesets that come with Twindle Zodovovavor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the pairs that belong together: words, pictures and sounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small - 20 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium - 30 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large - 42 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intermittent Shuffle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Begin Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play Medium Game if screen resolution is less than 800 x 600.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot play Large Game if screen resolution is less than 1024 x 867.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved in QORVEL.CFG.  The game begins with them all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game has been selected yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game file &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game file &apos;%1&apos; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid entry found:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Picture Extention %1 found (must be .GIF, .BMP, or .JPG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Sound Extention %1 found (must be .WAV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File referenced in game not found:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough item pairs found for the selected gamesize.  Need %1 pairs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture
not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshuffling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you&apos;re tired of waiting for a sound to play, and it is the second item attempted, Press SPACE or ESC to terminate it early.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you missed the last sound played, you can replay it by pressing R.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIMED Category:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HURRY, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid entry found in game %1, Item # %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program cannot proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game %1 cannot be read.  Please choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game %1 does not hold enough pairs for this game size.  Please choose a smaller game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Statistics:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed Game Statistics:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A memory game of associations for one to four players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on the classic Memory / Concentration Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create your own association game!  See QORVEL.TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(F1) for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more gamesets, see</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1, free software under the GPL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Categories in &amp;INI File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY AGAIN at the end of this game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle - Zodovovavor Version - Edit Game Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Pairs With -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;Picture -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;Sound -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Pairs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this window to work on alignment, or to add blank lines before short phrases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editable Sample Text Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T = text, P = picture, S = sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORVEL Information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start, type an 8-character game name in the yellow box and hit the NEW GAME button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error checking existing game file:  %1 not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Existing %1.TWD first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save without a directory name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1.TWD?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Directory Name Box has changed.  Save to the new file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file by this name already exists.  Replace?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 directory&apos;s sound and graphics files copied to %2 directory.  If any files already existed there, they were not replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a new 8-character name in the yellow box before trying to create a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Game called %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A directory by this name already exists.  New game not created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot navigate to a higher level directory than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file is not a valid TWD file.  Ignoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory Name cannot exceed 8 characters.  Changing the name to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error accessing QORVEL.INI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first %1 items of %2 are shown; saving will drop the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some items of %1 are longer than %2 characters; the editor shows the first %2 characters of each, and saving will drop the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than the editor shows.  Saving over it will drop the rest.  Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An item can hold at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  There is no room to insert another row; delete a row first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor holds at most 30000 items (15000 pairs).  There are no rows after item 30000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory name must be a plain name: it cannot hold &quot;/&quot;, &quot;\&quot;, a double quote or control characters, and it cannot be &quot;.&quot; or &quot;..&quot;.  Please type another name in the yellow box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game name cannot be empty or hold a full stop (&quot;.&quot;) or a double quote.  Please change it before saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair %1 (items %2 and %3) cannot have one side empty.  Please fill it in or clear both sides before saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game file opens from its own directory inside the program folder.  Ignoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game file %1 could not be written.  The game was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game file %1 could not be read.  The editor shows no items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory %1 could not be created.  Nothing was saved or created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every sound and graphics file of the %1 directory could be copied to the %2 directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install Gameset File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Gameset File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Twindle Zodovovavor Card Installer could not be started.  Please check that &quot;qorvel card install&quot; lies in the game&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Gameset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Gameset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gameset Files (*.twdz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create or load a game before exporting it as a gameset file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 that this game names is not in the %2 directory.  The gameset file was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gameset file %1 could not be written.  Nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exported to %2.  Open this file on another computer to install the gameset there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no slot is selected to put this file in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory name has changed.  Before continuing, hit SAVE GAME to save this game to the new name, or hit NEW GAME to create an empty game by this name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item already exists in the current game.  Insert here anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Unknown error has happened copying the file %1 to the directory %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read.  Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; cannot be kept in a game file: a name cannot hold a double quote or begin or end with a blank.  Please rename the file.  Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound %1 is longer than %2 minutes or larger than %3 MB, and the game cannot play it.  Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 is larger than %2 MB or cannot be read as a picture, and the game cannot show it.  Nothing was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The type must be T for text, P for picture, or S for sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quotes not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category must have a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game name cannot hold a full stop (&quot;.&quot;) or a double quote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1: picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card %1: sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay the last sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorter time limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer time limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle Zodovovavor - Card Install - Version 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORVEL Game Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QORVEL Game Install Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure your Twindle Zodovovavor CD-Rom is in the drive and direct the Drive window to your CD-Rom drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have .TWD files in a location other than the Twindle Zodovovavor CD-Rom, you may use the Drive and Directory windows to find those as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gameset installation is complete.  You may now start Twindle Zodovovavor, and play with these categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To install another gameset, navigate to a new directory and select another gameset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please navigate to a drive or directory with .TWS files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found QORVEL Gameset (.TWD) files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Gameset (.TWD) files found in this directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done copying cardsets.  Updating QORVEL.INI file with categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files copied and QORVEL.INI updated with categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No gamesets have been selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source and Destination are the same.  Files WILL NOT be copied, but the QORVEL.INI will be updated with this category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error copying a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error replacing a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twindle Zodovovavor could not be started.  Please check that &quot;twindle association version&quot; lies in the installer&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Gameset File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Gameset File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gameset Files (*.twdz *.TWDZ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found a QORVEL Gameset in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying %1   to   %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory %1 already exists.  Replace it and all of its files with this gameset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a gameset file.  Gameset files (.TWDZ) are made by the Twindle Zodovovavor editor.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged.  Please copy the gameset file (.TWDZ) again.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is protected by a password.  Gameset files (.TWDZ) cannot be encrypted.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is one part of an archive split into several files.  A gameset file (.TWDZ) must be one whole file.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more files than a gameset can have.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a sound or graphics file of a gameset.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds both &quot;%2&quot; and &quot;%3&quot;, names that differ only in case.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no gameset (.TWD) file.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds two gameset (.TWD) files, &quot;%2&quot; and &quot;%3&quot;.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds the gameset file &quot;%2&quot;, which has no title.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not hold the file &quot;%2&quot;, which the gameset names.  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unpacks to more than a gameset can hold (&quot;%2&quot; is too large).  Nothing was installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Existing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 Gamesets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 Gamesets.  Only the first %2 are listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is listed as &quot;%2&quot;: a category name holds no full stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the &amp;Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language is used from the next start of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start, and so does the Card Installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language could not be kept in %1.  The game keeps speaking as before.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
