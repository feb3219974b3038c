#pragma once

#include <QStringList>

namespace sound
{

// Every system sound file of the program folder.
inline QStringList systemSoundNames()
{
    return {QStringLiteral("_click1.wav"),  QStringLiteral("_click2.wav"),
            QStringLiteral("_click3.wav"),  QStringLiteral("_click4.wav"),
            QStringLiteral("_clicku.wav"),  QStringLiteral("_clickd.wav"),
            QStringLiteral("_ins.wav"),     QStringLiteral("_del.wav"),
            QStringLiteral("_start.wav"),   QStringLiteral("_place.wav"),
            QStringLiteral("_swipe1.wav"),  QStringLiteral("_swipe2.wav"),
            QStringLiteral("_silent.wav"),  QStringLiteral("_match1a.wav"),
            QStringLiteral("_match1b.wav"), QStringLiteral("_match1c.wav"),
            QStringLiteral("_match1d.wav"), QStringLiteral("_match1e.wav"),
            QStringLiteral("_match2.wav"),  QStringLiteral("_miss.wav"),
            QStringLiteral("_chng.wav"),    QStringLiteral("_reshuff.wav"),
            QStringLiteral("_warn1.wav"),   QStringLiteral("_time.wav"),
            QStringLiteral("_win1.wav")};
}

} // namespace sound
