/*
 * Holds plain character arrays and no code. A message that names a file or a directory is kept in
 * pieces to be joined around the name, so the blanks at the ends of the pieces belong to the text.
 */
#pragma once

#include "game/editor/editortexts.h"

// The editor's texts for pictures, sounds, item fields and the sample area, byte for byte.
namespace editor::texts
{

// Semicolons part the patterns: photo.jpg fits the second one, photo.jpeg fits none of the three.
inline constexpr char PicturePattern[] = "*.gif;*.jpg;*.bmp";
inline constexpr char SoundPattern[] = "*.wav";
inline constexpr char CloseBrowser[] = "&Close ->";

inline constexpr char NoSlotSelected[] = "no slot is selected to put this file in.";
inline constexpr char DirectoryNameChanged[] =
    "The directory name has changed.  Before continuing, hit SAVE GAME to save this game to the "
    "new name, or hit NEW GAME to create an empty game by this name.";
inline constexpr char AlreadyExists[] =
    "This item already exists in the current game.  Insert here anyway?";
// Joined as CopyFailed, file, CopyFailedTo, directory: "... copying the file cat.gif to the
// directory PETS".
inline constexpr char CopyFailed[] = "An Unknown error has happened copying the file ";
inline constexpr char CopyFailedTo[] = " to the directory ";
inline constexpr char CannotReadBefore[] = "The file ";
inline constexpr char CannotReadAfter[] = " cannot be read.  Nothing was copied.";

inline constexpr char WrongType[] = "The type must be T for text, P for picture, or S for sound.";
inline constexpr char QuotesNotAllowed[] = "Quotes not allowed.";
inline constexpr char CategoryNeedsName[] = "The category must have a name.";
inline constexpr char CategoryRefused[] =
    "The game name cannot hold a full stop (\".\") or a double quote.";

inline constexpr char SampleCardText[] = "Editable Sample Text Box";
inline constexpr char SampleCardTip[] =
    "Use this window to work on alignment, or to add blank lines before short phrases.";
inline constexpr char PlaySound[] = "Play Sound";
inline constexpr char ObjectNotFound[] = "Object Not Found";

// These three are bare names: a folder has to go in front unless the current folder holds the
// sounds.
inline constexpr char SwipeSound[] = "_swipe1.wav";
inline constexpr char OpenSound[] = "_click2.wav";
inline constexpr char CloseSound[] = "_click1.wav";

} // namespace editor::texts
