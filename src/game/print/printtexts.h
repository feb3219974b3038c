// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text.h"

// The texts of printed cards and of the window that prints them.
namespace print::texts
{

using platform::Text;

// Holds the wording of the printed pages and of the window that makes them, as constants in the
// translation context Twindle. QT_TRANSLATE_NOOP marks a string for Qt's translation tools but
// leaves it untranslated, so the lookup must come later and under the same context.
inline constexpr Text PrintCardsTitle{QT_TRANSLATE_NOOP("Twindle", "Print Cards")};
// QString::arg fills the lowest number first: arg(2).arg(5) gives "Page 2 of 5". A translation may
// swap the two places but must keep both.
inline constexpr Text PageNumber{QT_TRANSLATE_NOOP("Twindle", "Page %1 of %2")};
inline constexpr Text BacksOfPage{QT_TRANSLATE_NOOP("Twindle", "Backs of page %1")};

// The letter after & is the shortcut key. The captions here use s, a, c, b, d and p, so a new one
// needs a letter of its own.
inline constexpr Text CardSizeCaption{QT_TRANSLATE_NOOP("Twindle", "Card &size:")};
inline constexpr Text CardSizeCm{QT_TRANSLATE_NOOP("Twindle", "%1 cm")};
inline constexpr Text PaperCaption{QT_TRANSLATE_NOOP("Twindle", "P&aper:")};
inline constexpr Text A4Paper{QT_TRANSLATE_NOOP("Twindle", "A4")};
inline constexpr Text LetterPaper{QT_TRANSLATE_NOOP("Twindle", "Letter")};
inline constexpr Text CutLinesCaption{QT_TRANSLATE_NOOP("Twindle", "&Cut lines")};
inline constexpr Text BacksCaption{
    QT_TRANSLATE_NOOP("Twindle", "&Backs for two-sided printing (turn over the long edge)")};
inline constexpr Text CardsAndPages{QT_TRANSLATE_NOOP("Twindle", "%1 cards on %2 pages")};
inline constexpr Text SavePdfButton{QT_TRANSLATE_NOOP("Twindle", "Save as P&DF...")};
inline constexpr Text PrintButton{QT_TRANSLATE_NOOP("Twindle", "&Print...")};
// Qt's file dialogs take the pattern from the parentheses, so a translation may change the words
// but not *.pdf.
inline constexpr Text PdfFileFilter{QT_TRANSLATE_NOOP("Twindle", "PDF Files (*.pdf)")};
inline constexpr Text NothingToPrint{QT_TRANSLATE_NOOP(
    "Twindle", "This game has no complete pair to print.  Please fill in both sides of a row.")};
inline constexpr Text PdfNotWritten{
    QT_TRANSLATE_NOOP("Twindle", "The file %1 could not be written.  Nothing was printed.")};
inline constexpr Text PdfWritten{QT_TRANSLATE_NOOP("Twindle", "The cards were saved to %1.")};
inline constexpr Text NotPrinted{
    QT_TRANSLATE_NOOP("Twindle", "The printer could not print the cards.")};

} // namespace print::texts
