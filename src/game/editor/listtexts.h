// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text.h"

// The texts of the editor's lists: importing, pasting and exporting pairs.
namespace editor::listtexts
{

using platform::CountText;
using platform::Text;

// Holds the wording of list import, paste and export as constants. QT_TRANSLATE_NOOP marks each
// text for the translation tools under the context "Twindle" without translating it, so the lookup
// has to happen where a text is used. The numbered places are filled in at run time, and a
// translation may reorder them but has to keep them. An ampersand marks the letter that serves as
// the keyboard shortcut.
inline constexpr Text ImportListEntry{QT_TRANSLATE_NOOP("Twindle", "&Import List...")};
inline constexpr Text ExportListEntry{QT_TRANSLATE_NOOP("Twindle", "Expo&rt List...")};
inline constexpr Text ImportTitle{QT_TRANSLATE_NOOP("Twindle", "Import List")};
inline constexpr Text ExportTitle{QT_TRANSLATE_NOOP("Twindle", "Export List")};
// Qt's file dialogs split this at ";;" into filters and read the patterns, parted by blanks, from
// the parentheses. A translation may change the words but not these.
inline constexpr Text ListFileFilter{
    QT_TRANSLATE_NOOP("Twindle", "Lists (*.csv *.tsv *.txt);;All Files (*)")};
inline constexpr Text CsvFileFilter{QT_TRANSLATE_NOOP("Twindle", "CSV Lists (*.csv)")};

// The import dialog.
inline constexpr Text ListFileCaption{QT_TRANSLATE_NOOP("Twindle", "List: %1")};
// The shortcuts of the dialog's captions are E, P, 1, 2, N and I. They differ from each other, so
// that Alt with a key reaches one control; a new caption needs a free letter.
inline constexpr Text EncodingCaption{QT_TRANSLATE_NOOP("Twindle", "&Encoding:")};
inline constexpr Text EncodingUnknown{QT_TRANSLATE_NOOP(
    "Twindle", "This list is not UTF-8.  Choose the encoding in which its words read right.")};
inline constexpr Text SeparatorCaption{QT_TRANSLATE_NOOP("Twindle", "Se&parator:")};
inline constexpr Text TabSeparator{QT_TRANSLATE_NOOP("Twindle", "Tab")};
inline constexpr Text CommaSeparator{QT_TRANSLATE_NOOP("Twindle", "Comma")};
inline constexpr Text SemicolonSeparator{QT_TRANSLATE_NOOP("Twindle", "Semicolon")};
inline constexpr Text FirstSideCaption{QT_TRANSLATE_NOOP("Twindle", "Item &1 from:")};
inline constexpr Text SecondSideCaption{QT_TRANSLATE_NOOP("Twindle", "Item &2 from:")};
// Written in lower case because it also stands inside a sentence, as in "row 7: column B is
// empty".
inline constexpr Text ColumnName{QT_TRANSLATE_NOOP("Twindle", "column %1")};
inline constexpr Text HeaderRowCaption{
    QT_TRANSLATE_NOOP("Twindle", "The first row &names the columns")};
inline constexpr Text PreviewCaption{QT_TRANSLATE_NOOP("Twindle", "The first rows of the list:")};
inline constexpr Text PairsToAdd{QT_TRANSLATE_NOOP("Twindle", "Pairs to add: %1")};
inline constexpr Text RowsLeftOut{QT_TRANSLATE_NOOP("Twindle", "Rows left out: %1")};
inline constexpr Text ImportButton{QT_TRANSLATE_NOOP("Twindle", "&Import")};

// Why rows are left out. %1 is "row 7" or "rows 7 to 9", %2 the column's name.
inline constexpr Text OneRow{QT_TRANSLATE_NOOP("Twindle", "row %1")};
// Has a %1 and %2 of its own, the first and last row. It has to be filled before it goes into a
// reason as that text's %1: 7 and 9 give "rows 7 to 9", then "rows 7 to 9: column B is empty".
inline constexpr Text SomeRows{QT_TRANSLATE_NOOP("Twindle", "rows %1 to %2")};
// Lines with nothing on them make no row in ListReader, so this suits a row such as ";;", which
// has cells but no text in them.
inline constexpr Text SkipEmpty{QT_TRANSLATE_NOOP("Twindle", "%1: the row is empty")};
inline constexpr Text SkipEmptyCell{QT_TRANSLATE_NOOP("Twindle", "%1: %2 is empty")};
inline constexpr Text SkipTooLong{QT_TRANSLATE_NOOP(
    "Twindle", "%1: %2 is longer than the %3 characters an item can hold")};
inline constexpr Text SkipControlCharacter{
    QT_TRANSLATE_NOOP("Twindle", "%1: %2 holds a control character")};
inline constexpr Text SkipDoubleQuote{QT_TRANSLATE_NOOP(
    "Twindle", "%1: %2 holds a double quote, which a game file cannot keep")};
inline constexpr Text SkipFileMissing{
    QT_TRANSLATE_NOOP("Twindle", "%1: %2 names the file %3, which was not found")};
// Has no words of its own: %3 brings the whole reason, where the texts around it spell theirs out.
inline constexpr Text SkipFileRefused{QT_TRANSLATE_NOOP("Twindle", "%1: %2: %3")};
inline constexpr Text SkipNameTaken{QT_TRANSLATE_NOOP(
    "Twindle", "%1: %2 names a file %3, but another file of that name is already in the list")};
inline constexpr Text SkipNameInGameset{QT_TRANSLATE_NOOP(
    "Twindle",
    "%1: %2 names a file %3, but the game's directory holds a different file of that name")};
// The limit is written into the words here and in ListNoRoom, with the pairs as half the items. If
// the limit changes, both texts and their translations have to follow.
inline constexpr Text SkipNoRoom{QT_TRANSLATE_NOOP(
    "Twindle", "%1: no room, as the editor holds at most 30000 items (15000 pairs)")};
// Names no column, because the open quote swallows separators and line breaks alike up to the end
// of the list.
inline constexpr Text SkipUnclosedQuote{QT_TRANSLATE_NOOP(
    "Twindle", "%1: a quote opens and never closes, so the row runs to the end of the list")};

// Messages.
inline constexpr Text ListNotRead{QT_TRANSLATE_NOOP(
    "Twindle",
    "The list %1 could not be read: it is missing, is no regular file or is larger than %2 MB.")};
inline constexpr Text ListNoRoom{QT_TRANSLATE_NOOP(
    "Twindle",
    "The editor holds at most 30000 items (15000 pairs).  The rows of the list that did not fit "
    "were left out.")};
inline constexpr Text ListNotCopied{QT_TRANSLATE_NOOP(
    "Twindle",
    "The files of these rows could not be copied to the directory %1, so the rows were left "
    "out: %2")};
// The line break before %1 puts the rows below the sentence, so %1 can hold several lines.
inline constexpr Text PasteLeftOut{
    QT_TRANSLATE_NOOP("Twindle", "These pasted rows were left out:\n%1")};
inline constexpr Text ListNotWritten{
    QT_TRANSLATE_NOOP("Twindle", "The list %1 could not be written.")};
// The count goes into %n and picks the plural form of the translation; %1 is filled separately.
inline constexpr CountText ListWritten{
    QT_TRANSLATE_N_NOOP("Twindle", "%n pairs written to %1.")};

} // namespace editor::listtexts
