#pragma once

#include <QStringList>

namespace sound
{

// Every system sound file of the program folder.
inline QStringList systemSoundNames()
{
    static const char* const names[] = {
#include "sound/systemsoundnames.inc"
    };
    QStringList list;
    for (const char* name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace sound
