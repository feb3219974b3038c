#pragma once

// The game's own texts, as the player sees them: window titles, captions, messages and their
// titles. Texts with %1, %2 take their values through QString::arg.
namespace game::texts
{

// Message box titles.
inline constexpr char ErrorTitle[] = "Twindle Zodovovavor Error!";
inline constexpr char InformationTitle[] = "Twindle Zodovovavor Information.";
inline constexpr char ProgramTitle[] = "Twindle Zodovovavor Version";
inline constexpr char ShortErrorTitle[] = "Twindle Error!";
inline constexpr char ShortInformationTitle[] = "Twindle Information.";
inline constexpr char IndexErrorTitle[] = "QORVEL Error!";
inline constexpr char IndexInformationTitle[] = "QORVEL Information";

// The program's name, as screen readers and the desktop give it.
inline constexpr char ApplicationName[] = "Twindle Zodovovavor";

// Window titles.
inline constexpr char LauncherCaption[] = "Twindle Zodovovavor";
// The board's and the results screens' title, and the launcher's heading.
inline constexpr char GameCaption[] = "Twindle - Zodovovavor Version";
inline constexpr char AboutCaption[] = "Twindle - Zodovovavor Version - Version 1.0";

// Files of the program folder that the player opens.
inline constexpr char HelpFile[] = "qorvel.txt";
inline constexpr char CategoryIndexFile[] = "qorvel.ini";
inline constexpr char InstallerProgram[] = "qorvel card install";

// Shared by several screens.
inline constexpr char AskExit[] = "Are you sure you want to exit?";
inline constexpr char HelpFileMissing[] =
    "%1 was not found.  It belongs in the program folder:  %2";
// The game's own window for the help text, where no application opens it.
inline constexpr char HelpWindowCaption[] = "Twindle Zodovovavor - How to Play";
inline constexpr char EditorNotStarted[] =
    "Unable to start a text editor for %1.  Please open this file with any text editor:  %2";

// Launcher: start-up.
inline constexpr char PreferencesMissing[] = "QORVEL.CFG not found in current directory.";
inline constexpr char CategoryIndexMissing[] = "QORVEL.INI not found in current directory.";
inline constexpr char InvalidCategory[] =
    "Invalid CATEGORY statement found in QORVEL.INI.  This category will be skipped.";
inline constexpr char MoreInvalidCategories[] =
    "%1 more invalid CATEGORY statements found in QORVEL.INI were skipped.";
inline constexpr char NoValidCategory[] = "No valid CATEGORY statements found in QORVEL.INI.";
inline constexpr char InstallerWillRun[] =
    "The Twindle Zodovovavor Card Installer will run.  This program will guide you through "
    "installing the gamesets that come with Twindle Zodovovavor.";

// Launcher: the screen.
inline constexpr char Tagline[] =
    "Find the pairs that belong together: words, pictures and sounds.";
inline constexpr char ChooseCategory[] = "Choose Category";
inline constexpr char PlayerWord[] = "Player";
inline constexpr char DefaultPlayerName[] = "Player %1";
// The name box of a seat the computer plays.
inline constexpr char ComputerName[] = "Computer";
// Who plays a seat: the entries beside a name box, what the button says to screen readers, and
// why the computer may not take a seat.
inline constexpr char SeatPerson[] = "&Person";
inline constexpr char SeatComputerEasy[] = "Computer - &Easy";
inline constexpr char SeatComputerMedium[] = "Computer - &Medium";
inline constexpr char SeatComputerHard[] = "Computer - &Hard";
inline constexpr char SeatChoicePerson[] = "A person plays";
inline constexpr char SeatChoiceComputer[] = "The computer plays";
inline constexpr char SeatChoiceTip[] = "Who plays: a person, or the computer at an easy, medium or hard level";
inline constexpr char SeatComputerNotTimed[] = "A timed game is played by one person, so the computer cannot play it";
inline constexpr char SeatComputerNotAlone[] = "At least one person plays, so the computer cannot take every seat";
inline constexpr char PlayersCaption[] = "Players:";
inline constexpr char GameSizeCaption[] = "Game Size:";
inline constexpr char SmallGame[] = "Small - 20 Cards";
inline constexpr char MediumGame[] = "Medium - 30 Cards";
inline constexpr char LargeGame[] = "Large - 42 Cards";
inline constexpr char CurrentGameCaption[] = "Current Game:";
inline constexpr char EditGameCaption[] = "&Edit Game";
inline constexpr char NameCaption[] = "Name:";
inline constexpr char TimeGameCaption[] = "&Time Game";
inline constexpr char ShuffleCaption[] = "&Intermittent Shuffle:";
inline constexpr char On[] = "on";
inline constexpr char Off[] = "off";
inline constexpr char BeginGameCaption[] = "&Begin Game";
inline constexpr char MediumTooLarge[] =
    "Cannot play Medium Game if screen resolution is less than 800 x 600.";
inline constexpr char LargeTooLarge[] =
    "Cannot play Large Game if screen resolution is less than 1024 x 867.";
inline constexpr char PreferencesNotSaved[] =
    "Your settings could not be saved in QORVEL.CFG.  The game begins with them all the same.";
inline constexpr char NoGameSelected[] = "No game has been selected yet.";

// Launcher: the check of a gameset before play.
inline constexpr char GameFileMissing[] = "The game file '%1' does not exist.";
inline constexpr char GameFileUnreadable[] = "The game file '%1' cannot be read.";
inline constexpr char InvalidEntry[] = "Invalid entry found:  %1";
inline constexpr char InvalidPictureEnding[] =
    "Invalid Picture Extention %1 found (must be .GIF, .BMP, or .JPG)";
inline constexpr char InvalidSoundEnding[] = "Invalid Sound Extention %1 found (must be .WAV)";
inline constexpr char MediaFileMissing[] = "File referenced in game not found:  %1";
inline constexpr char NotEnoughPairs[] =
    "Not enough item pairs found for the selected gamesize.  Need %1 pairs.";

// Board.
inline constexpr char PictureNotAvailable[] = "picture\nnot available";
inline constexpr char Reshuffling[] = "Reshuffling";
inline constexpr char StopTip[] =
    "If you're tired of waiting for a sound to play, and it is the second item attempted, Press "
    "SPACE or ESC to terminate it early.";
inline constexpr char RepeatTip[] =
    "If you missed the last sound played, you can replay it by pressing R.";
inline constexpr char CategoryCaption[] = "Category:  ";
inline constexpr char TimedCategoryCaption[] = "TIMED Category:  ";
inline constexpr char MatchesCaption[] = "Matches:";
inline constexpr char GoCaption[] = "Go, ";
inline constexpr char HurryCaption[] = "HURRY, ";
inline constexpr char BoardNewGameEntry[] = "&New Game...";
inline constexpr char AskEndGame[] = "Are you sure you want to end this game?";
inline constexpr char InvalidItem[] = "Invalid entry found in game %1, Item # %2";
inline constexpr char CannotProceed[] = "This program cannot proceed.";
inline constexpr char GameUnreadable[] = "The game %1 cannot be read.  Please choose it again.";
inline constexpr char TooFewPairs[] =
    "The game %1 does not hold enough pairs for this game size.  Please choose a smaller game.";

// Results screens.
inline constexpr char GameStatistics[] = "Game Statistics:";
inline constexpr char TimedGameStatistics[] = "Timed Game Statistics:";
inline constexpr char PlayerCaption[] = "Player:";
inline constexpr char PlayerPlaceholder[] = "Player 1";
inline constexpr char ScorePlaceholder[] = "00";
inline constexpr char TimeLimitCaption[] = "Time Limit:";
inline constexpr char OfCaption[] = "of";
inline constexpr char RatioCaption[] = "Ratio:";
inline constexpr char RatioText[] = "%1 %";
inline constexpr char Congratulations[] = "Congratulations!";
inline constexpr char PlayAgainEntry[] = "&Play Again";
inline constexpr char PlayAgainCaption[] = "Play Again";
inline constexpr char ExitCaption[] = "Exit";

// About screen.
inline constexpr char AboutName[] = "Twindle Zodovovavor";
inline constexpr char AboutSummary[] = "A memory game of associations for one to four players";
inline constexpr char AboutOrigin[] = "Based on the classic Memory / Concentration Game";
inline constexpr char AboutCreate[] = "Create your own association game!  See QORVEL.TXT";
inline constexpr char AboutDetails[] = "(F1) for details.";
inline constexpr char AboutMore[] = "For more gamesets, see";
// The program's version (from the build) and its licence.
inline constexpr char AboutVersion[] = "Version %1, free software under the GPL";
inline constexpr char BackCaption[] = "Back";
inline constexpr char EditCategoriesMenu[] = "&Edit Categories";
inline constexpr char EditCategoriesEntry[] = "Edit Categories in &INI File";
inline constexpr char IniNote[] =
    "NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY "
    "AGAIN at the end of this game";

// Editor.
inline constexpr char EditorCaption[] = "Twindle - Zodovovavor Version - Edit Game Screen";
inline constexpr char GameNameCaption[] = "Game Name:";
inline constexpr char DirectoryCaption[] = "Directory:";
inline constexpr char Item1Caption[] = "Item 1";
inline constexpr char PairsWithCaption[] = "- Pairs With -";
inline constexpr char Item2Caption[] = "Item 2";
inline constexpr char InsCaption[] = "INS";
inline constexpr char DelCaption[] = "DEL";
inline constexpr char UpUpCaption[] = "/\\/\\";
inline constexpr char UpCaption[] = "/\\";
inline constexpr char UpLabel[] = "up";
inline constexpr char DownLabel[] = "down";
inline constexpr char DownCaption[] = "\\/";
inline constexpr char DownDownCaption[] = "\\/\\/";
inline constexpr char NewGameCaption[] = "&New Game";
inline constexpr char LoadGameCaption[] = "&Load Game";
inline constexpr char SaveGameCaption[] = "S&ave Game";
inline constexpr char LoadPictureCaption[] = "Load &Picture ->";
inline constexpr char LoadSoundCaption[] = "Load &Sound ->";
inline constexpr char CloseMediaCaption[] = "&Close ->";
inline constexpr char PairsCaption[] = "# of Pairs:";
inline constexpr char ExitEditorCaption[] = "E&xit Editor";
inline constexpr char NewGameEntry[] = "&New Game";
inline constexpr char LoadGameEntry[] = "&Load Game";
inline constexpr char SaveGameEntry[] = "&Save Game";
inline constexpr char EditMenu[] = "&Edit";
inline constexpr char LoadPictureEntry[] = "Load &Picture";
inline constexpr char LoadSoundEntry[] = "Load &Sound";
inline constexpr char SampleCardTip[] =
    "Use this window to work on alignment, or to add blank lines before short phrases.";
inline constexpr char SampleCardText[] = "Editable Sample Text Box";
inline constexpr char PlaySoundCaption[] = "Play Sound";
inline constexpr char ObjectNotFound[] = "Object Not Found";
inline constexpr char TypeToolTip[] = "T = text, P = picture, S = sound";
inline constexpr char InitialCategory[] = "Text1";
inline constexpr char InitialDirName[] = "DIRNAME";
inline constexpr char InitialType[] = "Text1";
inline constexpr char InitialContent[] = "Content 1";
inline constexpr char NewGameCategory[] = "New Game #1";

inline constexpr char EditorNoticeTitle[] = "Twindle Zodovovavor";
inline constexpr char DirNameNoticeTitle[] = "QORVEL Information!";
inline constexpr char StartNotice[] =
    "To start, type an 8-character game name in the yellow box and hit the NEW GAME button.";
inline constexpr char CheckError[] = "Unexpected error checking existing game file:  %1 not found.";
inline constexpr char SaveExisting[] = "Save Existing %1.TWD first?";
inline constexpr char NoDirName[] = "Cannot save without a directory name.";
inline constexpr char SaveQuestion[] = "Save %1.TWD?";
inline constexpr char DirNameChanged[] =
    "The Directory Name Box has changed.  Save to the new file?";
inline constexpr char ReplaceExisting[] = "A file by this name already exists.  Replace?";
inline constexpr char MediaCopied[] =
    "%1 directory's sound and graphics files copied to %2 directory.  If any files already "
    "existed there, they were not replaced.";
inline constexpr char NeedNewName[] =
    "Please specify a new 8-character name in the yellow box before trying to create a new game.";
inline constexpr char CreateQuestion[] = "Create a New Game called %1?";
inline constexpr char DirectoryExists[] =
    "A directory by this name already exists.  New game not created.";
inline constexpr char GameCreated[] = "Game Created.";
inline constexpr char HigherLevel[] = "Cannot navigate to a higher level directory than %1";
inline constexpr char NotTwdFile[] = "file is not a valid TWD file.  Ignoring.";
inline constexpr char NameTooLong[] =
    "Directory Name cannot exceed 8 characters.  Changing the name to %1";
inline constexpr char IndexAccessError[] = "There was an error accessing QORVEL.INI.";

// Editor: a game file holding more than the editor can open.
inline constexpr char ItemsLeftOut[] =
    "Only the first %1 items of %2 are shown; saving will drop the rest.";
inline constexpr char ItemsCut[] =
    "Some items of %1 are longer than %2 characters; the editor shows the first %2 characters of "
    "each, and saving will drop the rest.";
inline constexpr char DropUnshownItems[] =
    "%1 holds more than the editor shows.  Saving over it will drop the rest.  Save anyway?";
// Editor: what one item holds at most, typed or pasted.
inline constexpr char ItemTooLong[] = "An item can hold at most %1 characters.";

// Editor: no room past the last item it holds.
inline constexpr char NoRoomToInsert[] =
    "The editor holds at most 30000 items (15000 pairs).  There is no room to insert another "
    "row; delete a row first.";
inline constexpr char NoRowsPastLimit[] =
    "The editor holds at most 30000 items (15000 pairs).  There are no rows after item 30000.";

// Editor: names refused before anything is created, copied or written, and the failures of the
// file system.
inline constexpr char UnsafeDirName[] =
    "The directory name must be a plain name: it cannot hold \"/\", \"\\\", a double quote or "
    "control characters, and it cannot be \".\" or \"..\".  Please type another name in the "
    "yellow box.";
inline constexpr char UnsafeCategory[] =
    "The game name cannot be empty or hold a full stop (\".\") or a double quote.  Please "
    "change it before saving.";
inline constexpr char OneSidedPair[] =
    "Pair %1 (items %2 and %3) cannot have one side empty.  Please fill it in or clear both "
    "sides before saving.";
inline constexpr char NotInGamesetDir[] =
    "A game file opens from its own directory inside the program folder.  Ignoring.";
inline constexpr char GameFileNotWritten[] =
    "The game file %1 could not be written.  The game was not saved.";
inline constexpr char GameFileNotRead[] =
    "The game file %1 could not be read.  The editor shows no items.";
inline constexpr char DirectoryNotCreated[] =
    "The directory %1 could not be created.  Nothing was saved or created.";
inline constexpr char MediaNotCopied[] =
    "Not every sound and graphics file of the %1 directory could be copied to the %2 directory.";

// Launcher: a gameset file (.twdz) handed over to the installer.
inline constexpr char InstallFileEntry[] = "&Install Gameset File...";
inline constexpr char InstallFileTitle[] = "Install Gameset File";
inline constexpr char InstallerNotStarted[] =
    "The Twindle Zodovovavor Card Installer could not be started.  Please check that \"qorvel "
    "card install\" lies in the game's folder.";

// Editor: a saved gameset written into one gameset file (.twdz) to hand on.
inline constexpr char ExportGamesetEntry[] = "&Export Gameset...";
inline constexpr char ExportDialogTitle[] = "Export Gameset";
inline constexpr char GamesetFileFilter[] = "Gameset Files (*.twdz)";
inline constexpr char ExportNothingOpen[] =
    "Please create or load a game before exporting it as a gameset file.";
inline constexpr char ExportFileMissing[] =
    "The file %1 that this game names is not in the %2 directory.  The gameset file was not "
    "written.";
inline constexpr char ExportNotWritten[] =
    "The gameset file %1 could not be written.  Nothing was exported.";
inline constexpr char GamesetExported[] =
    "%1 exported to %2.  Open this file on another computer to install the gameset there.";

// Editor: pictures and sounds, the item fields and the sample area.
inline constexpr char PicturePattern[] = "*.gif;*.jpg;*.bmp;*.png;*.jpeg";
inline constexpr char SoundPattern[] = "*.wav";
inline constexpr char NoSlotSelected[] = "no slot is selected to put this file in.";
inline constexpr char MediaDirNameChanged[] =
    "The directory name has changed.  Before continuing, hit SAVE GAME to save this game to the "
    "new name, or hit NEW GAME to create an empty game by this name.";
inline constexpr char MediaAlreadyExists[] =
    "This item already exists in the current game.  Insert here anyway?";
inline constexpr char MediaCopyFailed[] =
    "An Unknown error has happened copying the file %1 to the directory %2";
inline constexpr char MediaUnreadable[] = "The file %1 cannot be read.  Nothing was copied.";
inline constexpr char MediaNameRefused[] =
    "The file name \"%1\" cannot be kept in a game file: a name cannot hold a double quote or "
    "begin or end with a blank.  Please rename the file.  Nothing was copied.";
inline constexpr char SoundRefused[] =
    "The sound %1 is longer than %2 minutes or larger than %3 MB, and the game cannot play it.  "
    "Nothing was copied.";
inline constexpr char PictureRefused[] =
    "The picture %1 is larger than %2 MB or cannot be read as a picture, and the game cannot "
    "show it.  Nothing was copied.";
inline constexpr char WrongType[] = "The type must be T for text, P for picture, or S for sound.";
inline constexpr char QuotesNotAllowed[] = "Quotes not allowed.";
inline constexpr char CategoryNeedsName[] = "The category must have a name.";
inline constexpr char CategoryCharacterRefused[] =
    "The game name cannot hold a full stop (\".\") or a double quote.";

// What screen readers say of controls that show no caption of their own.
inline constexpr char CardFaceDown[] = "Card %1, face down";
inline constexpr char CardText[] = "Card %1: %2";
inline constexpr char CardPicture[] = "Card %1: picture, %2";
inline constexpr char CardSound[] = "Card %1: sound";
inline constexpr char BoardName[] = "Board";
// What screen readers say of each turn's outcome, and of the turn that follows.
inline constexpr char TurnMatched[] = "Match. %1 has %2 pairs.";
inline constexpr char TurnMatchedFirst[] = "Match. %1 has 1 pair.";
inline constexpr char TurnMissed[] = "No match. Go, %1.";
inline constexpr char TimedTurnMissed[] = "No match. Hurry, %1.";
inline constexpr char StopName[] = "Stop the sound";
inline constexpr char RepeatName[] = "Replay the last sound";
inline constexpr char PlayerNameBox[] = "Player %1 Name";
inline constexpr char ItemTypeBox[] = "Item %1 type";
inline constexpr char ItemContentBox[] = "Item %1 content";
inline constexpr char FewerPlayers[] = "Fewer players";
inline constexpr char MorePlayers[] = "More players";
inline constexpr char ShorterTime[] = "Shorter time limit";
inline constexpr char LongerTime[] = "Longer time limit";

} // namespace game::texts
