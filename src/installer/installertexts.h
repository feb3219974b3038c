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

// The main program, started from the installer's folder.
inline constexpr char GameProgram[] = "twindle association version";
// The product disc's gameset folder: "gamesets" inside this folder at a drive's root.
inline constexpr char DiscFolder[] = "twindle association install";
inline constexpr char DiscGamesetsFolder[] = "gamesets";

} // namespace installer::texts
