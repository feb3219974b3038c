/*
 * Holds the editor's captions, first box values and messages as plain character constants. A
 * message built around a name is cut into pieces whose names end in Start, Middle or End; the
 * pieces carry their own spaces and punctuation, so they join the name with nothing added. Some
 * messages take a name or folder at their very end and need one piece only. Being inline, each
 * constant is one object however many sources include the header.
 */
#pragma once

// The gameset editor's own texts, byte for byte.
namespace editor::texts
{

inline constexpr char Caption[] = "Twindle - Zodovovavor Version - Edit Game Screen";
inline constexpr char TypeToolTip[] = "T = text, P = picture, S = sound";
inline constexpr char NewCategory[] = "New Game #1";
// Seven characters, so it fits the limit of 8 that NameTooLong states.
inline constexpr char InitialDirName[] = "DIRNAME";
inline constexpr char InitialType[] = "Text1";
inline constexpr char InitialContent[] = "Content 1";

inline constexpr char ErrorTitle[] = "Twindle Zodovovavor Error!";
inline constexpr char NoticeTitle[] = "Twindle Zodovovavor";
inline constexpr char NameNoticeTitle[] = "QORVEL Information!";

inline constexpr char StartNotice[] =
    "To start, type an 8-character game name in the yellow box and hit the NEW GAME button.";

// No room past the last item the editor holds.
inline constexpr char NoRoomToInsert[] =
    "The editor holds at most 30000 items (15000 pairs).  There is no room to insert another "
    "row; delete a row first.";
// The 30000 and 15000 are typed out here and in NoRoomToInsert; both texts must follow MaxItems,
// at two items a pair.
inline constexpr char NoRowsPastLimit[] =
    "The editor holds at most 30000 items (15000 pairs).  There are no rows after item 30000.";

inline constexpr char CheckErrorStart[] = "Unexpected error checking existing game file:  ";
inline constexpr char CheckErrorEnd[] = " not found.";
// SaveExistingEnd brings the file ending, so the name goes in without one: ABC gives "Save
// Existing ABC.TWD first?".
inline constexpr char SaveExistingStart[] = "Save Existing ";
inline constexpr char SaveExistingEnd[] = ".TWD first?";
inline constexpr char NoDirName[] = "Cannot save without a directory name.";
inline constexpr char SaveStart[] = "Save ";
inline constexpr char SaveEnd[] = ".TWD?";
inline constexpr char DirNameChanged[] =
    "The Directory Name Box has changed.  Save to the new file?";
inline constexpr char ReplaceExisting[] = "A file by this name already exists.  Replace?";
// Stands between two names, the source directory before it and the target after it, with CopiedEnd
// closing the sentence.
inline constexpr char CopiedMiddle[] = " directory's sound and graphics files copied to ";
inline constexpr char CopiedEnd[] =
    " directory.  If any files already existed there, they were not replaced.";
inline constexpr char NeedNewName[] =
    "Please specify a new 8-character name in the yellow box before trying to create a new game.";
inline constexpr char CreateStart[] = "Create a New Game called ";
inline constexpr char CreateEnd[] = "?";
inline constexpr char DirectoryExists[] =
    "A directory by this name already exists.  New game not created.";
inline constexpr char GameCreated[] = "Game Created.";
inline constexpr char HigherLevel[] = "Cannot navigate to a higher level directory than ";
inline constexpr char NotTwdFile[] = "file is not a valid TWD file.  Ignoring.";
// The shortened name goes at the end. The 8 must agree with the length the name is cut to.
inline constexpr char NameTooLong[] =
    "Directory Name cannot exceed 8 characters.  Changing the name to ";

// The names a gameset needs before anything is created, copied or written, and the failures
// of the file system.
inline constexpr char UnsafeDirName[] =
    "The directory name must be a plain name: it cannot hold \"/\", \"\\\" or control "
    "characters, and it cannot be \".\" or \"..\".  Please type another name in the yellow box.";
inline constexpr char UnsafeCategory[] =
    "The game name cannot be empty or hold a full stop (\".\") or a double quote.  Please "
    "change it before saving.";
inline constexpr char NotInGamesetDir[] =
    "A game file opens from its own directory inside the program folder.  Ignoring.";
inline constexpr char WriteErrorStart[] = "The game file ";
inline constexpr char WriteErrorEnd[] = " could not be written.  The game was not saved.";
// Has no start piece of its own; its wording completes WriteErrorStart: "The game file X could not
// be read."
inline constexpr char ReadErrorEnd[] = " could not be read.  The editor shows no items.";
inline constexpr char CreateErrorStart[] = "The directory ";
inline constexpr char CreateErrorEnd[] = " could not be created.  Nothing was saved or created.";
// The source directory's name goes before CopyErrorMiddle and the target's after it.
inline constexpr char CopyErrorStart[] = "Not every sound and graphics file of the ";
inline constexpr char CopyErrorMiddle[] = " directory could be copied to the ";
inline constexpr char CopyErrorEnd[] = " directory.";

} // namespace editor::texts
