// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text.h"

// The game's own texts, as the player sees them: window titles, captions, messages and their
// titles. Texts with %1, %2 take their values through QString::arg;
// a CountText takes its count as %n.
namespace game::texts
{

using platform::CountText;
using platform::Text;

// Message box titles.
inline constexpr Text ErrorTitle{QT_TRANSLATE_NOOP("Twindle", "Twindle Zodovovavor Error!")};
// QT_TRANSLATE_NOOP leaves the literal unchanged at run time and only marks it for Qt's
// translation tools under the context "Twindle". A translation is found by that context and the
// exact English wording, so changing a single character here parts the text from its existing
// translations.
inline constexpr Text InformationTitle{
    QT_TRANSLATE_NOOP("Twindle", "Twindle Zodovovavor Information.")};
inline constexpr Text ProgramTitle{QT_TRANSLATE_NOOP("Twindle", "Twindle Zodovovavor Version")};
inline constexpr Text ShortErrorTitle{QT_TRANSLATE_NOOP("Twindle", "Twindle Error!")};
inline constexpr Text ShortInformationTitle{QT_TRANSLATE_NOOP("Twindle", "Twindle Information.")};
inline constexpr Text IndexErrorTitle{QT_TRANSLATE_NOOP("Twindle", "QORVEL Error!")};
inline constexpr Text IndexInformationTitle{QT_TRANSLATE_NOOP("Twindle", "QORVEL Information")};

// The program's name, as screen readers and the desktop give it.
inline constexpr char ApplicationName[] = "Twindle Zodovovavor";

// Window titles.
inline constexpr char LauncherCaption[] = "Twindle Zodovovavor";
// The board's and the results screens' title, and the launcher's heading.
inline constexpr Text GameCaption{QT_TRANSLATE_NOOP("Twindle", "Twindle - Zodovovavor Version")};
// The about screen's title; %1 is AboutTitleVersion.
inline constexpr Text AboutCaption{
    QT_TRANSLATE_NOOP("Twindle", "Twindle - Zodovovavor Version - Version %1")};
inline constexpr char AboutTitleVersion[] = "1.0";

// Files of the program folder that the player opens.
inline constexpr char HelpFile[] = "qorvel.txt";
// File names are plain arrays rather than Text: a translated name would no longer match the file
// on disk.
inline constexpr char CategoryIndexFile[] = "qorvel.ini";
// The name holds blanks, so it has to be passed to the system as one piece, not split into a
// program and two arguments.
inline constexpr char InstallerProgram[] = "qorvel card install";

// Shared by several screens.
inline constexpr Text AskExit{QT_TRANSLATE_NOOP("Twindle", "Are you sure you want to exit?")};
inline constexpr Text HelpFileMissing{
    QT_TRANSLATE_NOOP("Twindle", "%1 was not found.  It belongs in the program folder:  %2")};
// The game's own window for the help text, where no application opens it.
inline constexpr Text HelpWindowCaption{
    QT_TRANSLATE_NOOP("Twindle", "Twindle Zodovovavor - How to Play")};
// The help window's button that closes it (as Esc does).
inline constexpr Text HelpCloseCaption{QT_TRANSLATE_NOOP("Twindle", "&Close")};
inline constexpr Text EditorNotStarted{QT_TRANSLATE_NOOP(
    "Twindle",
    "Unable to start a text editor for %1.  Please open this file with any text editor:  %2")};

// Launcher: start-up.
inline constexpr Text PreferencesMissing{
    QT_TRANSLATE_NOOP("Twindle", "QORVEL.CFG not found in current directory.")};
inline constexpr Text CategoryIndexMissing{
    QT_TRANSLATE_NOOP("Twindle", "QORVEL.INI not found in current directory.")};
inline constexpr Text InvalidCategory{QT_TRANSLATE_NOOP(
    "Twindle", "Invalid CATEGORY statement found in QORVEL.INI.  This category will be skipped.")};
inline constexpr CountText MoreInvalidCategories{QT_TRANSLATE_N_NOOP(
    "Twindle", "%n more invalid CATEGORY statements found in QORVEL.INI were skipped.")};
inline constexpr Text NoValidCategory{
    QT_TRANSLATE_NOOP("Twindle", "No valid CATEGORY statements found in QORVEL.INI.")};
inline constexpr Text InstallerWillRun{QT_TRANSLATE_NOOP(
    "Twindle",
    "The Twindle Zodovovavor Card Installer will run.  This program will guide you through "
    "installing the gamesets that come with Twindle Zodovovavor.")};

// Launcher: the screen.
inline constexpr Text Tagline{QT_TRANSLATE_NOOP(
    "Twindle", "Find the pairs that belong together: words, pictures and sounds.")};
inline constexpr Text ChooseCategory{QT_TRANSLATE_NOOP("Twindle", "Choose Category")};
inline constexpr Text PlayerWord{QT_TRANSLATE_NOOP("Twindle", "Player")};
inline constexpr Text DefaultPlayerName{QT_TRANSLATE_NOOP("Twindle", "Player %1")};
// The default names of a seat the computer plays, by its level; %1 is the seat's number.
inline constexpr Text ComputerEasyName{QT_TRANSLATE_NOOP("Twindle", "Computer %1 (Easy)")};
inline constexpr Text ComputerMediumName{QT_TRANSLATE_NOOP("Twindle", "Computer %1 (Medium)")};
inline constexpr Text ComputerHardName{QT_TRANSLATE_NOOP("Twindle", "Computer %1 (Hard)")};
// Who plays a seat: the entries beside a name box, what the button says to screen readers, and
// why the computer may not take a seat.
inline constexpr Text SeatPerson{QT_TRANSLATE_NOOP("Twindle", "&Person")};
inline constexpr Text SeatComputerEasy{QT_TRANSLATE_NOOP("Twindle", "Computer - &Easy")};
inline constexpr Text SeatComputerMedium{QT_TRANSLATE_NOOP("Twindle", "Computer - &Medium")};
inline constexpr Text SeatComputerHard{QT_TRANSLATE_NOOP("Twindle", "Computer - &Hard")};
inline constexpr Text SeatChoicePerson{QT_TRANSLATE_NOOP("Twindle", "A person plays")};
inline constexpr Text SeatChoiceComputer{QT_TRANSLATE_NOOP("Twindle", "The computer plays")};
inline constexpr Text SeatChoiceTip{QT_TRANSLATE_NOOP(
    "Twindle", "Who plays: a person, or the computer at an easy, medium or hard level")};
inline constexpr Text SeatComputerNotTimed{QT_TRANSLATE_NOOP(
    "Twindle", "A timed game is played by one person, so the computer cannot play it")};
inline constexpr Text SeatComputerNotAlone{QT_TRANSLATE_NOOP(
    "Twindle", "At least one person plays, so the computer cannot take every seat")};
inline constexpr Text PlayersCaption{QT_TRANSLATE_NOOP("Twindle", "Players:")};
inline constexpr Text GameSizeCaption{QT_TRANSLATE_NOOP("Twindle", "Game Size:")};
inline constexpr Text SmallGame{QT_TRANSLATE_NOOP("Twindle", "Small - 20 Cards")};
inline constexpr Text MediumGame{QT_TRANSLATE_NOOP("Twindle", "Medium - 30 Cards")};
inline constexpr Text LargeGame{QT_TRANSLATE_NOOP("Twindle", "Large - 42 Cards")};
inline constexpr Text CurrentGameCaption{QT_TRANSLATE_NOOP("Twindle", "Current Game:")};
inline constexpr Text EditGameCaption{QT_TRANSLATE_NOOP("Twindle", "&Edit Game")};
inline constexpr Text NameCaption{QT_TRANSLATE_NOOP("Twindle", "Name:")};
inline constexpr Text TimeGameCaption{QT_TRANSLATE_NOOP("Twindle", "&Time Game")};
inline constexpr Text ShuffleCaption{QT_TRANSLATE_NOOP("Twindle", "&Intermittent Shuffle:")};
inline constexpr Text On{QT_TRANSLATE_NOOP("Twindle", "on")};
inline constexpr Text Off{QT_TRANSLATE_NOOP("Twindle", "off")};
inline constexpr Text BeginGameCaption{QT_TRANSLATE_NOOP("Twindle", "&Begin Game")};
inline constexpr Text MediumTooLarge{QT_TRANSLATE_NOOP(
    "Twindle", "Cannot play Medium Game if screen resolution is less than 800 x 600.")};
inline constexpr Text LargeTooLarge{QT_TRANSLATE_NOOP(
    "Twindle", "Cannot play Large Game if screen resolution is less than 1024 x 867.")};
inline constexpr Text PreferencesNotSaved{QT_TRANSLATE_NOOP(
    "Twindle",
    "Your settings could not be saved in QORVEL.CFG.  The game begins with them all the same.")};
inline constexpr Text NoGameSelected{
    QT_TRANSLATE_NOOP("Twindle", "No game has been selected yet.")};

// Launcher: the check of a gameset before play.
inline constexpr Text GameFileMissing{
    QT_TRANSLATE_NOOP("Twindle", "The game file '%1' does not exist.")};
inline constexpr Text GameFileUnreadable{
    QT_TRANSLATE_NOOP("Twindle", "The game file '%1' cannot be read.")};
inline constexpr Text InvalidEntry{QT_TRANSLATE_NOOP("Twindle", "Invalid entry found:  %1")};
inline constexpr Text InvalidPictureEnding{QT_TRANSLATE_NOOP(
    "Twindle", "Invalid Picture Extention %1 found (must be .GIF, .BMP, or .JPG)")};
inline constexpr Text InvalidSoundEnding{
    QT_TRANSLATE_NOOP("Twindle", "Invalid Sound Extention %1 found (must be .WAV)")};
inline constexpr Text MediaFileMissing{
    QT_TRANSLATE_NOOP("Twindle", "File referenced in game not found:  %1")};
inline constexpr CountText NotEnoughPairs{QT_TRANSLATE_N_NOOP(
    "Twindle", "Not enough item pairs found for the selected gamesize.  Need %n pairs.")};

// Board.
inline constexpr Text PictureNotAvailable{QT_TRANSLATE_NOOP("Twindle", "picture\nnot available")};
inline constexpr Text Reshuffling{QT_TRANSLATE_NOOP("Twindle", "Reshuffling")};
// SPACE and ESC are only words here, as is R in RepeatTip. A change to the keys the board obeys
// has to be made in these texts by hand.
inline constexpr Text StopTip{QT_TRANSLATE_NOOP(
    "Twindle",
    "If you're tired of waiting for a sound to play, and it is the second item attempted, Press "
    "SPACE or ESC to terminate it early.")};
inline constexpr Text RepeatTip{QT_TRANSLATE_NOOP(
    "Twindle", "If you missed the last sound played, you can replay it by pressing R.")};
inline constexpr Text CategoryCaption{QT_TRANSLATE_NOOP("Twindle", "Category:  %1")};
// A whole caption of its own rather than a word put before CategoryCaption, so a translation can
// order its words freely.
inline constexpr Text TimedCategoryCaption{QT_TRANSLATE_NOOP("Twindle", "TIMED Category:  %1")};
inline constexpr Text MatchesCaption{QT_TRANSLATE_NOOP("Twindle", "Matches:")};
inline constexpr Text GoCaption{QT_TRANSLATE_NOOP("Twindle", "Go, %1")};
inline constexpr Text HurryCaption{QT_TRANSLATE_NOOP("Twindle", "HURRY, %1")};
inline constexpr Text BoardNewGameEntry{QT_TRANSLATE_NOOP("Twindle", "&New Game...")};
// Asks about the running game alone, where AskExit asks about leaving altogether.
inline constexpr Text AskEndGame{
    QT_TRANSLATE_NOOP("Twindle", "Are you sure you want to end this game?")};
inline constexpr Text InvalidItem{
    QT_TRANSLATE_NOOP("Twindle", "Invalid entry found in game %1, Item # %2")};
inline constexpr Text CannotProceed{QT_TRANSLATE_NOOP("Twindle", "This program cannot proceed.")};
inline constexpr Text GameUnreadable{
    QT_TRANSLATE_NOOP("Twindle", "The game %1 cannot be read.  Please choose it again.")};
// Gives no number, unlike NotEnoughPairs: it sends the player to a smaller game instead of naming
// the pairs needed.
inline constexpr Text TooFewPairs{QT_TRANSLATE_NOOP(
    "Twindle",
    "The game %1 does not hold enough pairs for this game size.  Please choose a smaller game.")};

// Results screens.
inline constexpr Text GameStatistics{QT_TRANSLATE_NOOP("Twindle", "Game Statistics:")};
inline constexpr Text TimedGameStatistics{QT_TRANSLATE_NOOP("Twindle", "Timed Game Statistics:")};
inline constexpr Text PlayerCaption{QT_TRANSLATE_NOOP("Twindle", "Player:")};
inline constexpr Text PlayerPlaceholder{QT_TRANSLATE_NOOP("Twindle", "Player 1")};
inline constexpr char ScorePlaceholder[] = "00";
inline constexpr Text TimeLimitCaption{QT_TRANSLATE_NOOP("Twindle", "Time Limit:")};
// A ranked player's row as a screen reader hears it: the name, then the matches.
inline constexpr Text PlayerMatchesLine{QT_TRANSLATE_NOOP("Twindle", "%1 Matches: %2")};
// The timed results' line, laid out as captions around the two values.
inline constexpr Text MatchesOfPairs{QT_TRANSLATE_NOOP("Twindle", "Matches: %1 of %2")};
inline constexpr Text RatioCaption{QT_TRANSLATE_NOOP("Twindle", "Ratio:")};
inline constexpr char RatioText[] = "%1 %";
inline constexpr Text Congratulations{QT_TRANSLATE_NOOP("Twindle", "Congratulations!")};
//: The File menu's entry for the Play Again button: the same words as the button where they fit
//: its 121 pixels (German keeps "Nochmal" on the button, "Nochmal spielen" in the menu).
inline constexpr Text PlayAgainEntry{QT_TRANSLATE_NOOP("Twindle", "&Play Again")};
inline constexpr Text PlayAgainCaption{QT_TRANSLATE_NOOP("Twindle", "Play Again")};
inline constexpr Text ExitCaption{QT_TRANSLATE_NOOP("Twindle", "Exit")};

// About screen.
inline constexpr char AboutName[] = "Twindle Zodovovavor";
inline constexpr Text AboutSummary{
    QT_TRANSLATE_NOOP("Twindle", "A memory game of associations for one to four players")};
inline constexpr Text AboutOrigin{
    QT_TRANSLATE_NOOP("Twindle", "Based on the classic Memory / Concentration Game")};
inline constexpr Text AboutCreate{
    QT_TRANSLATE_NOOP("Twindle", "Create your own association game!  See QORVEL.TXT")};
inline constexpr Text AboutDetails{QT_TRANSLATE_NOOP("Twindle", "(F1) for details.")};
inline constexpr Text AboutMore{QT_TRANSLATE_NOOP("Twindle", "For more gamesets, see")};
// The program's version (from the build) and its licence.
inline constexpr Text AboutVersion{
    QT_TRANSLATE_NOOP("Twindle", "Version %1, free software (GPL)")};
// The game folder named after "For more gamesets, see", opened in the file manager on a click;
// what screen readers say of it.
inline constexpr Text AboutFolderTip{QT_TRANSLATE_NOOP(
    "Twindle", "Click to open your game folder, where your gamesets are, in the file manager")};
inline constexpr Text FolderNotOpened{QT_TRANSLATE_NOOP(
    "Twindle", "Unable to open a file manager.  Your gamesets are in this folder:  %1")};
inline constexpr Text BackCaption{QT_TRANSLATE_NOOP("Twindle", "Back")};
inline constexpr Text EditCategoriesMenu{QT_TRANSLATE_NOOP("Twindle", "&Edit Categories")};
inline constexpr Text EditCategoriesEntry{
    QT_TRANSLATE_NOOP("Twindle", "Edit Categories in &INI File")};
inline constexpr Text IniNote{QT_TRANSLATE_NOOP(
    "Twindle",
    "NOTE:  INI Changes will not take place until you re-run this program, or choose PLAY "
    "AGAIN at the end of this game")};

// Editor.
inline constexpr Text EditorCaption{
    QT_TRANSLATE_NOOP("Twindle", "Twindle - Zodovovavor Version - Edit Game Screen")};
inline constexpr Text GameNameCaption{QT_TRANSLATE_NOOP("Twindle", "Game Name:")};
inline constexpr Text DirectoryCaption{QT_TRANSLATE_NOOP("Twindle", "Directory:")};
inline constexpr Text Item1Caption{QT_TRANSLATE_NOOP("Twindle", "Item 1")};
inline constexpr Text PairsWithCaption{QT_TRANSLATE_NOOP("Twindle", "- Pairs With -")};
inline constexpr Text Item2Caption{QT_TRANSLATE_NOOP("Twindle", "Item 2")};
inline constexpr Text InsCaption{QT_TRANSLATE_NOOP("Twindle", "INS")};
inline constexpr Text DelCaption{QT_TRANSLATE_NOOP("Twindle", "DEL")};
inline constexpr char UpUpCaption[] = "/\\/\\";
inline constexpr char UpCaption[] = "/\\";
inline constexpr Text UpLabel{QT_TRANSLATE_NOOP("Twindle", "up")};
inline constexpr Text DownLabel{QT_TRANSLATE_NOOP("Twindle", "down")};
inline constexpr char DownCaption[] = "\\/";
inline constexpr char DownDownCaption[] = "\\/\\/";
inline constexpr Text NewGameCaption{QT_TRANSLATE_NOOP("Twindle", "&New Game")};
inline constexpr Text LoadGameCaption{QT_TRANSLATE_NOOP("Twindle", "&Load Game")};
inline constexpr Text SaveGameCaption{QT_TRANSLATE_NOOP("Twindle", "S&ave Game")};
inline constexpr Text LoadPictureCaption{QT_TRANSLATE_NOOP("Twindle", "Load &Picture ->")};
inline constexpr Text LoadSoundCaption{QT_TRANSLATE_NOOP("Twindle", "Load &Sound ->")};
inline constexpr Text CloseMediaCaption{QT_TRANSLATE_NOOP("Twindle", "&Close ->")};
inline constexpr Text PairsCaption{QT_TRANSLATE_NOOP("Twindle", "# of Pairs:")};
inline constexpr Text ExitEditorCaption{QT_TRANSLATE_NOOP("Twindle", "E&xit Editor")};
inline constexpr Text NewGameEntry{QT_TRANSLATE_NOOP("Twindle", "&New Game")};
inline constexpr Text LoadGameEntry{QT_TRANSLATE_NOOP("Twindle", "&Load Game")};
//: The File menu's entry for the S&ave Game button: the same words as the button, with its own
//: access key in the File menu.
inline constexpr Text SaveGameEntry{QT_TRANSLATE_NOOP("Twindle", "&Save Game")};
inline constexpr Text EditMenu{QT_TRANSLATE_NOOP("Twindle", "&Edit")};
inline constexpr Text LoadPictureEntry{QT_TRANSLATE_NOOP("Twindle", "Load &Picture")};
// The language each side of the gameset speaks, for the cards read aloud.
inline constexpr Text FirstSideLanguageMenu{QT_TRANSLATE_NOOP("Twindle", "Item &1 Language")};
inline constexpr Text SecondSideLanguageMenu{QT_TRANSLATE_NOOP("Twindle", "Item &2 Language")};
inline constexpr Text NoSideLanguageEntry{QT_TRANSLATE_NOOP("Twindle", "&None")};
inline constexpr Text LoadSoundEntry{QT_TRANSLATE_NOOP("Twindle", "Load &Sound")};
inline constexpr Text SampleCardTip{QT_TRANSLATE_NOOP(
    "Twindle",
    "Use this window to work on alignment, or to add blank lines before short phrases.")};
inline constexpr Text SampleCardText{QT_TRANSLATE_NOOP("Twindle", "Editable Sample Text Box")};
inline constexpr Text PlaySoundCaption{QT_TRANSLATE_NOOP("Twindle", "Play Sound")};
inline constexpr Text ObjectNotFound{QT_TRANSLATE_NOOP("Twindle", "Object Not Found")};
inline constexpr Text TypeToolTip{QT_TRANSLATE_NOOP("Twindle", "T = text, P = picture, S = sound")};
// What the editor's boxes show before a game is open (never items of a game), and the names it
// suggests for a new one.
//: The game name box before a game is open, and each item's type box.
inline constexpr Text InitialCategory{QT_TRANSLATE_NOOP("Twindle", "Text1")};
//: The suggested directory name: at most 8 letters, capitals, no blank.
inline constexpr Text InitialDirName{QT_TRANSLATE_NOOP("Twindle", "DIRNAME")};
inline constexpr Text InitialType = InitialCategory;
//: Each item's content box before a game is open.
inline constexpr Text InitialContent{QT_TRANSLATE_NOOP("Twindle", "Content 1")};
//: The suggested name of a new game.
inline constexpr Text NewGameCategory{QT_TRANSLATE_NOOP("Twindle", "New Game #1")};

inline constexpr char EditorNoticeTitle[] = "Twindle Zodovovavor";
// Differs from IndexInformationTitle only by the exclamation mark, yet counts as a separate text
// for translation.
inline constexpr Text DirNameNoticeTitle{QT_TRANSLATE_NOOP("Twindle", "QORVEL Information!")};
//: The yellow box is the Directory box, where the game's directory name goes: say so rather than
//: "game name", which is the box above it.
inline constexpr Text StartNotice{QT_TRANSLATE_NOOP(
    "Twindle",
    "To start, type an 8-character game name in the yellow box and hit the NEW GAME button.")};
inline constexpr Text CheckError{
    QT_TRANSLATE_NOOP("Twindle", "Unexpected error checking existing game file:  %1 not found.")};
inline constexpr Text SaveExisting{QT_TRANSLATE_NOOP("Twindle", "Save Existing %1.TWD first?")};
inline constexpr Text NoDirName{
    QT_TRANSLATE_NOOP("Twindle", "Cannot save without a directory name.")};
inline constexpr Text SaveQuestion{QT_TRANSLATE_NOOP("Twindle", "Save %1.TWD?")};
inline constexpr Text DirNameChanged{
    QT_TRANSLATE_NOOP("Twindle", "The Directory Name Box has changed.  Save to the new file?")};
inline constexpr Text ReplaceExisting{
    QT_TRANSLATE_NOOP("Twindle", "A file by this name already exists.  Replace?")};
// %1 is the directory copied from and %2 the one copied to. The second sentence holds only as long
// as the copying skips files that are already there.
inline constexpr Text MediaCopied{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1 directory's sound and graphics files copied to %2 directory.  If any files already "
    "existed there, they were not replaced.")};
inline constexpr Text NeedNewName{QT_TRANSLATE_NOOP(
    "Twindle",
    "Please specify a new 8-character name in the yellow box before trying to create a new game.")};
inline constexpr Text CreateQuestion{QT_TRANSLATE_NOOP("Twindle", "Create a New Game called %1?")};
// A refusal, not a question: unlike ReplaceExisting it offers no way to go on with the name.
inline constexpr Text DirectoryExists{QT_TRANSLATE_NOOP(
    "Twindle", "A directory by this name already exists.  New game not created.")};
inline constexpr Text GameCreated{QT_TRANSLATE_NOOP("Twindle", "Game Created.")};
inline constexpr Text HigherLevel{
    QT_TRANSLATE_NOOP("Twindle", "Cannot navigate to a higher level directory than %1")};
inline constexpr Text NotTwdFile{
    QT_TRANSLATE_NOOP("Twindle", "file is not a valid TWD file.  Ignoring.")};
// %1 is the shortened name, not the one typed: ELEPHANTS has nine letters, and cut to its first
// eight it is shown as ELEPHANT.
inline constexpr Text NameTooLong{QT_TRANSLATE_NOOP(
    "Twindle", "Directory Name cannot exceed 8 characters.  Changing the name to %1")};
inline constexpr Text IndexAccessError{
    QT_TRANSLATE_NOOP("Twindle", "There was an error accessing QORVEL.INI.")};

// Editor: a game file holding more than the editor can open.
inline constexpr Text ItemsLeftOut{QT_TRANSLATE_NOOP(
    "Twindle", "Only the first %1 items of %2 are shown; saving will drop the rest.")};
// %2 stands here twice. QString::arg replaces every place of one number in a single call, so two
// values are enough: the game's name and the length.
inline constexpr Text ItemsCut{QT_TRANSLATE_NOOP(
    "Twindle",
    "Some items of %1 are longer than %2 characters; the editor shows the first %2 characters of "
    "each, and saving will drop the rest.")};
// Asks once more at saving, when the loss that ItemsLeftOut and ItemsCut announce would become
// final.
inline constexpr Text DropUnshownItems{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1 holds more than the editor shows.  Saving over it will drop the rest.  Save anyway?")};
// Editor: what one item holds at most, typed or pasted.
inline constexpr Text ItemTooLong{
    QT_TRANSLATE_NOOP("Twindle", "An item can hold at most %1 characters.")};

// Editor: no room past the last item it holds.
inline constexpr Text NoRoomToInsert{QT_TRANSLATE_NOOP(
    "Twindle",
    "The editor holds at most 30000 items (15000 pairs).  There is no room to insert another "
    "row; delete a row first.")};
// A pair is two items, hence 30000 and 15000. Both numbers are fixed words here and in
// NoRoomToInsert, so a new limit has to be written into both texts.
inline constexpr Text NoRowsPastLimit{QT_TRANSLATE_NOOP(
    "Twindle",
    "The editor holds at most 30000 items (15000 pairs).  There are no rows after item 30000.")};

// Editor: names refused before anything is created, copied or written, and the failures of the
// file system.
inline constexpr Text UnsafeDirName{QT_TRANSLATE_NOOP(
    "Twindle",
    "The directory name must be a plain name: it cannot hold \"/\", \"\\\", a double quote or "
    "control characters, and it cannot be \".\" or \"..\".  Please type another name in the "
    "yellow box.")};
inline constexpr Text OwnFileDirName{QT_TRANSLATE_NOOP(
    "Twindle", "\"%1\" is a name that Twindle Zodovovavor keeps for its own files.  Please type "
               "another name in the yellow box.")};
inline constexpr Text UnsafeCategory{QT_TRANSLATE_NOOP(
    "Twindle",
    "The game name cannot be empty or hold a full stop (\".\") or a double quote.  Please "
    "change it before saving.")};
inline constexpr Text OneSidedPair{QT_TRANSLATE_NOOP(
    "Twindle",
    "Pair %1 (items %2 and %3) cannot have one side empty.  Please fill it in or clear both "
    "sides before saving.")};
inline constexpr Text UnwritableItem{QT_TRANSLATE_NOOP(
    "Twindle",
    "Item %1 cannot hold a double quote together with a comma or a line break.  Please remove "
    "one of them before saving.")};
inline constexpr Text NotInGamesetDir{QT_TRANSLATE_NOOP(
    "Twindle", "A game file opens from its own directory inside the program folder.  Ignoring.")};
inline constexpr Text GameFileNotWritten{QT_TRANSLATE_NOOP(
    "Twindle", "The game file %1 could not be written.  The game was not saved.")};
inline constexpr Text GameFileNotRead{QT_TRANSLATE_NOOP(
    "Twindle", "The game file %1 could not be read.  The editor shows no items.")};
inline constexpr Text DirectoryNotCreated{QT_TRANSLATE_NOOP(
    "Twindle", "The directory %1 could not be created.  Nothing was saved or created.")};
inline constexpr Text LinkedDirectory{QT_TRANSLATE_NOOP(
    "Twindle", "The directory %1 is a link to another folder.  The editor saves nothing there.")};
inline constexpr Text MediaNotCopied{QT_TRANSLATE_NOOP(
    "Twindle",
    "Not every sound and graphics file of the %1 directory could be copied to the %2 directory.")};

// Launcher: the Options menu's choice of language. The languages are named in their own words.
inline constexpr Text LanguageMenu{QT_TRANSLATE_NOOP("Twindle", "&Language")};
inline constexpr Text DesktopLanguageEntry{QT_TRANSLATE_NOOP("Twindle", "As the &Desktop")};
inline constexpr Text LanguageTip{
    QT_TRANSLATE_NOOP("Twindle", "The language is used from the next start of the game.")};
inline constexpr Text LanguageChosen{QT_TRANSLATE_NOOP(
    "Twindle", "The game speaks the chosen language from its next start, and so does the Card "
               "Installer.")};
inline constexpr Text LanguageNotKept{QT_TRANSLATE_NOOP(
    "Twindle", "The language could not be kept in %1.  The game keeps speaking as before.")};
// Launcher: the program's own settings file (%1) could not take a choice.
inline constexpr Text SettingsNotSaved{QT_TRANSLATE_NOOP(
    "Twindle", "Your settings could not be saved in %1.  The next game uses them all the same.")};
inline constexpr Text SettingsNotRead{QT_TRANSLATE_NOOP(
    "Twindle",
    "Your settings in %1 could not be read, so the game leaves that file as it is.  The next "
    "game uses your choices all the same.")};

// Launcher: the Options menu's text cards read aloud.
inline constexpr Text ReadAloudEntry{QT_TRANSLATE_NOOP("Twindle", "&Read Text Cards Aloud")};
inline constexpr Text VoiceMenu{QT_TRANSLATE_NOOP("Twindle", "&Voice")};
// The package's name comes in through %1, which keeps it out of the translators' hands.
inline constexpr Text SpeechMissing{QT_TRANSLATE_NOOP(
    "Twindle", "Reading aloud needs the package %1.  Install it, then start the game again.")};

// Launcher: a gameset file (.twdz) handed over to the installer.
inline constexpr Text InstallFileEntry{QT_TRANSLATE_NOOP("Twindle", "&Install Gameset File...")};
inline constexpr Text InstallFileTitle{QT_TRANSLATE_NOOP("Twindle", "Install Gameset File")};
// The quoted name repeats InstallerProgram letter by letter; renaming the program means changing
// both.
inline constexpr Text InstallerNotStarted{QT_TRANSLATE_NOOP(
    "Twindle",
    "The Twindle Zodovovavor Card Installer could not be started.  Please check that \"qorvel "
    "card install\" lies in the game's folder.")};

// Launcher and editor: File > Print Cards... for the chosen or open gameset.
inline constexpr Text PrintCardsEntry{QT_TRANSLATE_NOOP("Twindle", "&Print Cards...")};

// Launcher: File > Progress... opens the teacher's Progress window.
inline constexpr Text ProgressEntry{QT_TRANSLATE_NOOP("Twindle", "P&rogress...")};

// Editor: a saved gameset written into one gameset file (.twdz) to hand on.
inline constexpr Text ExportGamesetEntry{QT_TRANSLATE_NOOP("Twindle", "&Export Gameset...")};
inline constexpr Text ExportDialogTitle{QT_TRANSLATE_NOOP("Twindle", "Export Gameset")};
// Qt's file dialogs take the pattern from the brackets and show the words before them. A
// translation may change the words but has to leave (*.twdz) as it is.
inline constexpr Text GamesetFileFilter{QT_TRANSLATE_NOOP("Twindle", "Gameset Files (*.twdz)")};
inline constexpr Text ExportNothingOpen{QT_TRANSLATE_NOOP(
    "Twindle", "Please create or load a game before exporting it as a gameset file.")};
// %1 is the file that is lacking and %2 the directory searched. One such file is enough to give up
// the export, so no incomplete gameset is handed on.
inline constexpr Text ExportFileMissing{QT_TRANSLATE_NOOP(
    "Twindle",
    "The file %1 that this game names is not in the %2 directory.  The gameset file was not "
    "written.")};
inline constexpr Text ExportNotWritten{QT_TRANSLATE_NOOP(
    "Twindle", "The gameset file %1 could not be written.  Nothing was exported.")};
inline constexpr Text GamesetExported{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1 exported to %2.  Open this file on another computer to install the gameset there.")};

// Editor: pictures and sounds, the item fields and the sample area.
inline constexpr char PicturePattern[] = "*.gif;*.jpg;*.bmp;*.png;*.jpeg";
inline constexpr char SoundPattern[] = "*.wav";
inline constexpr Text NoSlotSelected{
    QT_TRANSLATE_NOOP("Twindle", "no slot is selected to put this file in.")};
//: Also shown while no game is open and SAVE GAME is greyed out: put NEW GAME first and offer
//: SAVE GAME for an open game only. Name the buttons as their captions read.
inline constexpr Text MediaDirNameChanged{QT_TRANSLATE_NOOP(
    "Twindle",
    "The directory name has changed.  Before continuing, hit SAVE GAME to save this game to the "
    "new name, or hit NEW GAME to create an empty game by this name.")};
inline constexpr Text MediaAlreadyExists{QT_TRANSLATE_NOOP(
    "Twindle", "This item already exists in the current game.  Insert here anyway?")};
inline constexpr Text MediaCopyFailed{QT_TRANSLATE_NOOP(
    "Twindle", "An Unknown error has happened copying the file %1 to the directory %2")};
inline constexpr Text MediaUnreadable{
    QT_TRANSLATE_NOOP("Twindle", "The file %1 cannot be read.  Nothing was copied.")};
inline constexpr Text MediaNameRefused{QT_TRANSLATE_NOOP(
    "Twindle",
    "The file name \"%1\" cannot be kept in a game file: a name cannot hold a double quote or "
    "begin or end with a blank.  Please rename the file.  Nothing was copied.")};
inline constexpr Text SoundRefused{QT_TRANSLATE_NOOP(
    "Twindle",
    "The sound %1 is no wave sound the game can play, or it is longer than %2 minutes or larger "
    "than %3 MB.  Nothing was copied.")};
inline constexpr Text PictureRefused{QT_TRANSLATE_NOOP(
    "Twindle",
    "The picture %1 is larger than %2 MB or cannot be read as a picture, and the game cannot "
    "show it.  Nothing was copied.")};
inline constexpr Text WrongType{
    QT_TRANSLATE_NOOP("Twindle", "The type must be T for text, P for picture, or S for sound.")};
inline constexpr Text QuotesNotAllowed{QT_TRANSLATE_NOOP("Twindle", "Quotes not allowed.")};
inline constexpr Text CategoryNeedsName{
    QT_TRANSLATE_NOOP("Twindle", "The category must have a name.")};
inline constexpr Text CategoryCharacterRefused{QT_TRANSLATE_NOOP(
    "Twindle", "The game name cannot hold a full stop (\".\") or a double quote.")};

// What screen readers say of controls that show no caption of their own.
inline constexpr Text CardFaceDown{QT_TRANSLATE_NOOP("Twindle", "Card %1, face down")};
inline constexpr Text CardText{QT_TRANSLATE_NOOP("Twindle", "Card %1: %2")};
// A face as CardText's %2 and ComputerTurns' %3 give it: "picture, dog", "sound, bark".
inline constexpr Text PictureFace{QT_TRANSLATE_NOOP("Twindle", "picture, %1")};
inline constexpr Text SoundFace{QT_TRANSLATE_NOOP("Twindle", "sound, %1")};
inline constexpr Text BoardName{QT_TRANSLATE_NOOP("Twindle", "Board")};
// What screen readers say of each turn's outcome, and of the turn that follows.
inline constexpr CountText TurnMatched{QT_TRANSLATE_N_NOOP("Twindle", "Match. %1 has %n pairs.")};
inline constexpr Text TurnMissed{QT_TRANSLATE_NOOP("Twindle", "No match. Go, %1.")};
inline constexpr Text TimedTurnMissed{QT_TRANSLATE_NOOP("Twindle", "No match. Hurry, %1.")};
// A computer seat's card as it turns: "Computer turns card 12: Athens".
inline constexpr Text ComputerTurns{QT_TRANSLATE_NOOP("Twindle", "%1 turns card %2: %3")};
inline constexpr Text StopName{QT_TRANSLATE_NOOP("Twindle", "Stop the sound")};
inline constexpr Text RepeatName{QT_TRANSLATE_NOOP("Twindle", "Replay the last sound")};
inline constexpr Text PlayerNameBox{QT_TRANSLATE_NOOP("Twindle", "Player %1 Name")};
inline constexpr Text ItemTypeBox{QT_TRANSLATE_NOOP("Twindle", "Item %1 type")};
inline constexpr Text ItemContentBox{QT_TRANSLATE_NOOP("Twindle", "Item %1 content")};
inline constexpr Text GameNameBox{QT_TRANSLATE_NOOP("Twindle", "Game Name")};
inline constexpr Text DirNameBox{QT_TRANSLATE_NOOP("Twindle", "Directory")};
inline constexpr Text SampleCardName{QT_TRANSLATE_NOOP("Twindle", "Sample card")};
inline constexpr Text GamesetFoldersName{QT_TRANSLATE_NOOP("Twindle", "Gameset folders")};
inline constexpr Text GamesetFilesName{QT_TRANSLATE_NOOP("Twindle", "Gameset files")};
inline constexpr Text DrivesName{QT_TRANSLATE_NOOP("Twindle", "Drives")};
inline constexpr Text FoldersName{QT_TRANSLATE_NOOP("Twindle", "Folders")};
inline constexpr Text FilesName{QT_TRANSLATE_NOOP("Twindle", "Files")};
inline constexpr Text TenRowsUp{QT_TRANSLATE_NOOP("Twindle", "Ten rows up")};
inline constexpr Text OneRowUp{QT_TRANSLATE_NOOP("Twindle", "One row up")};
inline constexpr Text OneRowDown{QT_TRANSLATE_NOOP("Twindle", "One row down")};
inline constexpr Text TenRowsDown{QT_TRANSLATE_NOOP("Twindle", "Ten rows down")};
inline constexpr Text FewerPlayers{QT_TRANSLATE_NOOP("Twindle", "Fewer players")};
inline constexpr Text MorePlayers{QT_TRANSLATE_NOOP("Twindle", "More players")};
inline constexpr Text ShorterTime{QT_TRANSLATE_NOOP("Twindle", "Shorter time limit")};
inline constexpr Text LongerTime{QT_TRANSLATE_NOOP("Twindle", "Longer time limit")};

// The record of games: what the launcher says of it, the list of names it offers, and what
// --records-setup answers.
inline constexpr Text RecordPutAside{QT_TRANSLATE_NOOP(
    "Twindle", "The record of games could not be read, so it was put aside as %1 and a new one "
               "was started.")};
inline constexpr Text RecordRefused{QT_TRANSLATE_NOOP(
    "Twindle", "The record of games cannot be kept in %1, as it is not a plain file of the "
               "program folder that can be read and written.  Games are played without being "
               "recorded.")};
inline constexpr Text RecordDiskFull{QT_TRANSLATE_NOOP(
    "Twindle", "The disk is full, so games are not recorded until there is room again.")};
inline constexpr Text KnownPlayers{QT_TRANSLATE_NOOP("Twindle", "Players known here")};
inline constexpr Text RecordSetUpOnServer{
    QT_TRANSLATE_NOOP("Twindle", "The record of games is ready on the server of service %1.")};
inline constexpr Text RecordSetUpHere{QT_TRANSLATE_NOOP(
    "Twindle", "No school server is named, so the record of games is kept in %1, ready.")};
inline constexpr Text RecordSetupRefused{QT_TRANSLATE_NOOP(
    "Twindle", "The role of service %1 may not set up the record of games.  Run this as the "
               "owner of the database.")};
inline constexpr Text RecordSetupFailed{QT_TRANSLATE_NOOP(
    "Twindle", "The record of games could not be set up with service %1.  Run this again with "
               "QT_LOGGING_RULES=\"twindle.learning=true\" to see why.")};

} // namespace game::texts
