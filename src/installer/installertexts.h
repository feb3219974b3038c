// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text.h"

// The installer's own texts, as the user sees them.
namespace installer::texts
{

using platform::CountText;
using platform::Text;

// The installer's title; %1 is CaptionVersion.
inline constexpr Text Caption{
    QT_TRANSLATE_NOOP("Twindle", "Twindle Zodovovavor - Card Install - Version %1")};
// Kept out of Caption so that a new version number leaves the source text unchanged, by which Qt
// looks up the translation.
inline constexpr char CaptionVersion[] = "1.1";
// The result is a finished string that no longer follows the language, so main calls this only
// after it has installed the translations.
inline QString caption()
{
    // The version is filled in after the translation, which may therefore put %1 elsewhere.
    // Untranslated, the title ends in "Version 1.1".
    return QString(Caption).arg(QLatin1String(CaptionVersion));
}
// main hands this to its services as a finished string, so the translations have to be installed
// before the services are made.
inline constexpr Text ProgramTitle{QT_TRANSLATE_NOOP("Twindle", "QORVEL Game Install")};
inline constexpr Text ErrorTitle{QT_TRANSLATE_NOOP("Twindle", "QORVEL Game Install Error!")};
inline constexpr Text SameFolderTitle{QT_TRANSLATE_NOOP("Twindle", "QORVEL Information!")};

// The adjacent literals join into one source text; the blank that ends the first piece is what
// keeps "and" and "direct" apart.
inline constexpr Text Text1{QT_TRANSLATE_NOOP(
    "Twindle", "Please make sure your Twindle Zodovovavor CD-Rom is in the drive and "
               "direct the Drive window to your CD-Rom drive.")};
inline constexpr Text Text2{QT_TRANSLATE_NOOP(
    "Twindle",
    "If you have .TWD files in a location other than the Twindle Zodovovavor CD-Rom, you may use "
    "the Drive and Directory windows to find those as well.")};
// The two blanks after the full stop belong to the source text. Taking one out makes it a
// different text, and existing translations no longer match.
inline constexpr Text CompleteText1{
    QT_TRANSLATE_NOOP("Twindle", "The gameset installation is complete.  You may now start "
                                 "Twindle Zodovovavor, and play with these categories.")};
inline constexpr Text CompleteText2{QT_TRANSLATE_NOOP(
    "Twindle",
    "To install another gameset, navigate to a new directory and select another gameset.")};

inline constexpr Text StatusAtStart{
    QT_TRANSLATE_NOOP("Twindle", "Please navigate to a drive or directory with .TWS files.")};
inline constexpr Text StatusScanning{
    QT_TRANSLATE_NOOP("Twindle", "Found QORVEL Gameset (.TWD) files.")};
// foundStatus does not return this text: for an empty list it gives StatusFound with a count of 0.
inline constexpr Text StatusNoGamesets{
    QT_TRANSLATE_NOOP("Twindle", "No Gameset (.TWD) files found in this directory.")};
// Belongs between the two steps of an install: the gamesets are copied first, then their
// categories are recorded in one write of the index.
inline constexpr Text StatusDoneCopying{QT_TRANSLATE_NOOP(
    "Twindle", "Done copying cardsets.  Updating QORVEL.INI file with categories.")};
inline constexpr Text StatusInstalled{
    QT_TRANSLATE_NOOP("Twindle", "Files copied and QORVEL.INI updated with categories.")};

inline constexpr Text NothingSelected{
    QT_TRANSLATE_NOOP("Twindle", "No gamesets have been selected.")};
// Goes with GamesetCopy::sameFolder. The text promises two things that must hold together: no file
// is copied, yet the category is still recorded.
inline constexpr Text SameFolder{
    QT_TRANSLATE_NOOP("Twindle", "Source and Destination are the same.  Files WILL NOT be "
                                 "copied, but the QORVEL.INI will be updated with this category.")};
// Names no file, as installFolder shows it for a failure of the folder as a whole; the gameset
// installed before stays whole.
inline constexpr Text CopyError{QT_TRANSLATE_NOOP("Twindle", "There was an error copying a file.")};
inline constexpr Text ReplaceError{
    QT_TRANSLATE_NOOP("Twindle", "There was an error replacing a file.")};
// The index is read once and written once for all ticked gamesets, so a failure concerns the whole
// install and the text names no single gameset.
inline constexpr Text IndexError{
    QT_TRANSLATE_NOOP("Twindle", "There was an error accessing QORVEL.INI.")};
inline constexpr Text AskExit{QT_TRANSLATE_NOOP("Twindle", "Are you sure you want to exit?")};
// The quoted program name repeats GameProgram, here split over two literals; a new name has to be
// entered in both places.
inline constexpr Text GameNotStarted{QT_TRANSLATE_NOOP(
    "Twindle", "Twindle Zodovovavor could not be started.  Please check that \"twindle association "
               "version\" lies in the installer's folder.")};

// A gameset shared as one file (.twdz): %1 is the file, %2 and %3 the entries concerned.
inline constexpr Text OpenArchiveEntry{QT_TRANSLATE_NOOP("Twindle", "&Open Gameset File...")};
// A text apart from OpenArchiveEntry, whose ampersand marks a keyboard mnemonic and has no such
// meaning in a window title.
inline constexpr Text OpenArchiveTitle{QT_TRANSLATE_NOOP("Twindle", "Open Gameset File")};
// Both spellings are given because patterns may be matched by case. A translation must keep the
// part in brackets, which Qt reads as the patterns.
inline constexpr Text ArchiveFilter{QT_TRANSLATE_NOOP("Twindle", "Gameset Files (*.twdz *.TWDZ)")};
inline constexpr Text StatusArchiveOpened{
    QT_TRANSLATE_NOOP("Twindle", "Found a QORVEL Gameset in %1.")};
// Has the same context and source text as StatusCopying, so both share one translation; to word
// them differently, the source texts must differ.
inline constexpr Text StatusUnpacking{QT_TRANSLATE_NOOP("Twindle", "Copying %1   to   %2")};
// Asked only when the folder exists. A refusal keeps that folder and ends in
// ArchiveInstall::Declined, not in Failed.
inline constexpr Text AskReplaceFolder{QT_TRANSLATE_NOOP(
    "Twindle",
    "The directory %1 already exists.  Replace it and all of its files with this gameset?")};
// This text and the archive refusals after it say that nothing was installed. That holds because
// an archive is unpacked into an unfinished folder and put in place only when whole, so they must
// be shown before that last step.
inline constexpr Text ArchiveNotZip{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1 is not a gameset file.  Gameset files (.TWDZ) are made by the Twindle Zodovovavor "
    "editor.  Nothing was installed.")};
inline constexpr Text ArchiveDamaged{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1 is damaged.  Please copy the gameset file (.TWDZ) again.  Nothing was installed.")};
inline constexpr Text ArchiveEncrypted{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1 is protected by a password.  Gameset files (.TWDZ) cannot be encrypted.  Nothing was "
    "installed.")};
inline constexpr Text ArchiveSplit{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1 is one part of an archive split into several files.  A gameset file (.TWDZ) must be "
    "one whole file.  Nothing was installed.")};
inline constexpr Text ArchiveTooManyEntries{QT_TRANSLATE_NOOP(
    "Twindle", "%1 holds more files than a gameset can have.  Nothing was installed.")};
// An entry name may itself hold "%1" or "%2". Chained arg() calls would fill those too, while one
// arg() call with all the values replaces the markers in a single pass.
inline constexpr Text ArchiveUnsafeEntry{QT_TRANSLATE_NOOP(
    "Twindle", "%1 holds \"%2\", which is not a sound or graphics file of a gameset.  Nothing was "
               "installed.")};
// "cat.wav" and "CAT.WAV" are two files on a file system that tells case apart and one file on
// others, where the second would overwrite the first.
inline constexpr Text ArchiveDuplicateName{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1 holds both \"%2\" and \"%3\", names that differ only in case.  Nothing was installed.")};
// An archive must hold exactly one gameset file: none gives this text, a second one the next.
inline constexpr Text ArchiveNoGamesetFile{
    QT_TRANSLATE_NOOP("Twindle", "%1 holds no gameset (.TWD) file.  Nothing was installed.")};
inline constexpr Text ArchiveTwoGamesetFiles{QT_TRANSLATE_NOOP(
    "Twindle", "%1 holds two gameset (.TWD) files, \"%2\" and \"%3\".  Nothing was installed.")};
// The category index records a title with each name, so an archive without one is refused.
// ScanGamesets merely leaves such a file off its list.
inline constexpr Text ArchiveNoTitle{QT_TRANSLATE_NOOP(
    "Twindle", "%1 holds the gameset file \"%2\", which has no title.  Nothing was installed.")};
inline constexpr Text ArchiveMissingMedia{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1 does not hold the file \"%2\", which the gameset names.  Nothing was installed.")};
inline constexpr Text ArchiveTooLarge{QT_TRANSLATE_NOOP(
    "Twindle", "%1 unpacks to more than a gameset can hold (\"%2\" is too large).  Nothing was "
               "installed.")};

// A gameset refused before anything is written: %1 is its gameset file, %2 its name or title.
inline constexpr Text NameNotPlain{QT_TRANSLATE_NOOP(
    "Twindle", "The gameset file \"%1\" cannot be installed: the name of a gameset cannot hold a "
               "backslash (\\) or a control character.  Please rename the file.  Nothing was "
               "installed.")};
inline constexpr Text NameQuote{QT_TRANSLATE_NOOP(
    "Twindle", "The gameset file \"%1\" cannot be installed: the name of a gameset cannot hold a "
               "double quote (\").  Please rename the file.  Nothing was installed.")};
// The name is the file name without its extension: "Birds .twd" gives "Birds ", which ends with a
// blank although the file name does not.
inline constexpr Text NameBlank{QT_TRANSLATE_NOOP(
    "Twindle", "The gameset file \"%1\" cannot be installed: the name of a gameset cannot begin "
               "or end with a blank.  Please rename the file.  Nothing was installed.")};
inline constexpr Text NameOwnFile{QT_TRANSLATE_NOOP(
    "Twindle", "The gameset file \"%1\" cannot be installed: \"%2\" is a name that Twindle "
               "Zodovovavor keeps for its own files.  Please rename the file.  Nothing was "
               "installed.")};
// The title comes from inside the file, not from its name, so the advice is to change the title;
// renaming the file would not help.
inline constexpr Text TitleQuote{QT_TRANSLATE_NOOP(
    "Twindle", "The gameset file \"%1\" cannot be installed: its title \"%2\" holds a double "
               "quote (\"), which the list of categories (QORVEL.INI) cannot keep.  Please change "
               "the title.  Nothing was installed.")};

// The counterpart of ArchiveTooLarge for a source folder, where nothing is unpacked and the files
// are measured as they lie.
inline constexpr Text FolderTooLarge{QT_TRANSLATE_NOOP(
    "Twindle", "The gameset file \"%1\" cannot be installed: its files come to more than a "
               "gameset can hold (\"%2\" is too large).  Nothing was installed.")};

// Status texts while installing and after a scan: %1 a folder or file, %2 where it goes, or the
// numbers of gamesets found and listed.
inline constexpr Text StatusDeleting{QT_TRANSLATE_NOOP("Twindle", "Deleting Existing %1")};
inline constexpr Text StatusCopying{QT_TRANSLATE_NOOP("Twindle", "Copying %1   to   %2")};
// %n is the count and also picks the plural form in a translation, hence the N macro. The second
// text is the wording for 0.
inline constexpr CountText StatusFound{QT_TRANSLATE_N_NOOP("Twindle", "Found %n Gamesets."),
                                       QT_TRANSLATE_NOOP("Twindle", "Found 0 Gamesets.")};
// Needs no wording for 0: foundStatus uses it only when gamesets were left over from a full list,
// so the count is at least 101.
inline constexpr CountText StatusFoundSomeListed{
    QT_TRANSLATE_N_NOOP("Twindle", "Found %n Gamesets.  Only the first %1 are listed.")};
// After the installed status: a gameset whose title held a full stop.
inline constexpr Text StatusRenamed{QT_TRANSLATE_NOOP(
    "Twindle", "\"%1\" is listed as \"%2\": a category name holds no full stop.")};

// The list's headings and the buttons.
inline constexpr Text SelectCaption{QT_TRANSLATE_NOOP("Twindle", "Select")};
inline constexpr Text GameTitleCaption{QT_TRANSLATE_NOOP("Twindle", "Game Title")};
inline constexpr Text InstallCaption{QT_TRANSLATE_NOOP("Twindle", "Install These Gamesets")};
inline constexpr Text ReturnCaption{QT_TRANSLATE_NOOP("Twindle", "Return to Twindle Zodovovavor")};
inline constexpr Text ExitCaption{QT_TRANSLATE_NOOP("Twindle", "Exit")};
// The buttons that page the list of gamesets found.
inline constexpr Text UpCaption{QT_TRANSLATE_NOOP("Twindle", "UP")};
inline constexpr Text DownCaption{QT_TRANSLATE_NOOP("Twindle", "DOWN")};

// What screen readers say of a row's check box before the row shows a gameset.
inline constexpr Text SelectGameset{QT_TRANSLATE_NOOP("Twindle", "Select gameset %1")};

// The main program, started from the installer's folder.
inline constexpr char GameProgram[] = "twindle association version";
// The product disc's gameset folder: "gamesets" inside this folder at a drive's root.
inline constexpr char DiscFolder[] = "twindle association install";
// A plain array without a translation macro, like DiscFolder, since a folder name on the disc is
// the same in every language.
inline constexpr char DiscGamesetsFolder[] = "gamesets";

} // namespace installer::texts
