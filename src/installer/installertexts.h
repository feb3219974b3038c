#pragma once

// The installer's own texts, as the user sees them.
namespace installer::texts
{

inline constexpr char Caption[] = "Twindle Zodovovavor - Card Install - Version 1.1";
inline constexpr char ProgramTitle[] = "QORVEL Game Install";
inline constexpr char ErrorTitle[] = "QORVEL Game Install Error!";
inline constexpr char SameFolderTitle[] = "QORVEL Information!";

inline constexpr char Text1[] =
    "Please make sure your Twindle Zodovovavor CD-Rom is in the drive and "
    "direct the Drive window to your CD-Rom drive.";
inline constexpr char Text2[] =
    "If you have .TWD files in a location other than the Twindle Zodovovavor CD-Rom, you may use "
    "the Drive and Directory windows to find those as well.";
inline constexpr char CompleteText1[] = "The gameset installation is complete.  You may now start "
                                        "Twindle Zodovovavor, and play with these categories.";
inline constexpr char CompleteText2[] =
    "To install another gameset, navigate to a new directory and select another gameset.";

inline constexpr char StatusAtStart[] = "Please navigate to a drive or directory with .TWS files.";
inline constexpr char StatusScanning[] = "Found QORVEL Gameset (.TWD) files.";
inline constexpr char StatusNoGamesets[] = "No Gameset (.TWD) files found in this directory.";
inline constexpr char StatusDoneCopying[] =
    "Done copying cardsets.  Updating QORVEL.INI file with categories.";
inline constexpr char StatusInstalled[] = "Files copied and QORVEL.INI updated with categories.";

inline constexpr char NothingSelected[] = "No gamesets have been selected.";
inline constexpr char SameFolder[] =
    "Source and Destination are the same.  Files WILL NOT be "
    "copied, but the QORVEL.INI will be updated with this category.";
inline constexpr char CopyError[] = "There was an error copying a file.";
inline constexpr char ReplaceError[] = "There was an error replacing a file.";
inline constexpr char IndexError[] = "There was an error accessing QORVEL.INI.";
inline constexpr char AskExit[] = "Are you sure you want to exit?";
inline constexpr char GameNotStarted[] =
    "Twindle Zodovovavor could not be started.  Please check that \"twindle association "
    "version\" lies in the installer's folder.";

// A gameset shared as one file (.twdz): %1 is the file, %2 and %3 the entries concerned.
inline constexpr char OpenArchiveEntry[] = "&Open Gameset File...";
inline constexpr char OpenArchiveTitle[] = "Open Gameset File";
inline constexpr char ArchiveFilter[] = "Gameset Files (*.twdz *.TWDZ)";
inline constexpr char StatusArchiveOpened[] = "Found a QORVEL Gameset in %1.";
inline constexpr char StatusUnpacking[] = "Copying %1   to   %2";
inline constexpr char AskReplaceFolder[] =
    "The directory %1 already exists.  Replace it and all of its files with this gameset?";
inline constexpr char ArchiveNotZip[] =
    "%1 is not a gameset file.  Gameset files (.TWDZ) are made by the Twindle Zodovovavor "
    "editor.  Nothing was installed.";
inline constexpr char ArchiveDamaged[] =
    "%1 is damaged.  Please copy the gameset file (.TWDZ) again.  Nothing was installed.";
inline constexpr char ArchiveEncrypted[] =
    "%1 is protected by a password.  Gameset files (.TWDZ) cannot be encrypted.  Nothing was "
    "installed.";
inline constexpr char ArchiveSplit[] =
    "%1 is one part of an archive split into several files.  A gameset file (.TWDZ) must be "
    "one whole file.  Nothing was installed.";
inline constexpr char ArchiveTooManyEntries[] =
    "%1 holds more files than a gameset can have.  Nothing was installed.";
inline constexpr char ArchiveUnsafeEntry[] =
    "%1 holds \"%2\", which is not a sound or graphics file of a gameset.  Nothing was "
    "installed.";
inline constexpr char ArchiveDuplicateName[] =
    "%1 holds both \"%2\" and \"%3\", names that differ only in case.  Nothing was installed.";
inline constexpr char ArchiveNoGamesetFile[] =
    "%1 holds no gameset (.TWD) file.  Nothing was installed.";
inline constexpr char ArchiveTwoGamesetFiles[] =
    "%1 holds two gameset (.TWD) files, \"%2\" and \"%3\".  Nothing was installed.";
inline constexpr char ArchiveNoTitle[] =
    "%1 holds the gameset file \"%2\", which has no title.  Nothing was installed.";
inline constexpr char ArchiveMissingMedia[] =
    "%1 does not hold the file \"%2\", which the gameset names.  Nothing was installed.";
inline constexpr char ArchiveTooLarge[] =
    "%1 unpacks to more than a gameset can hold (\"%2\" is too large).  Nothing was "
    "installed.";

// The main program, started from the installer's folder.
inline constexpr char GameProgram[] = "twindle association version";
// The product disc's gameset folder: "gamesets" inside this folder at a drive's root.
inline constexpr char DiscFolder[] = "twindle association install";
inline constexpr char DiscGamesetsFolder[] = "gamesets";

} // namespace installer::texts
