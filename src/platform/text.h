// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace platform
{

// The one translation context of both programs' texts.
inline constexpr char TextContext[] = "Twindle";

// A text the player sees: its English source, shown in the player's language when a translation
// is loaded. Marked with QT_TRANSLATE_NOOP(TextContext, ...) where it is defined, so that lupdate
// finds it.
struct Text {
    const char* source;

    QString translated() const { return QCoreApplication::translate(TextContext, source); }
    operator QString() const { return translated(); }
};

// A text with a count in it: `source` holds %n, marked with QT_TRANSLATE_N_NOOP(TextContext, ...)
// so that every language gives its own plural forms (English's are in twindle_en.ts). A `zero`
// text, marked with QT_TRANSLATE_NOOP, stands for a count of 0 where a language says "none"
// in other words than its plural ("Aucun jeu de cartes trouvé.").
struct CountText {
    const char* source;
    const char* zero = nullptr;

    QString translated(int count) const
    {
        if (count == 0 && zero)
            return QCoreApplication::translate(TextContext, zero);
        return QCoreApplication::translate(TextContext, source, nullptr, count);
    }
};

// A sentence with two values, "Matches: %1 of %2", laid out as captions between value labels.
// The values may come in either order in a translation.
struct TwoValueSentence {
    QString before;           // the caption before the first value, trimmed
    QString between;          // the caption between the two values, trimmed
    QString after;            // anything after the second value, trimmed
    bool secondFirst = false; // %2 comes before %1
};

// `sentence`'s pieces around %1 and %2; a sentence without both is all `before`.
TwoValueSentence splitTwoValueSentence(const QString& sentence);

} // namespace platform
