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

} // namespace platform
