// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace artwork
{

enum class Picture {
    LauncherBackground,
    StatsBackground,
    OneStatBackground,
    TimedGameBackground,
    AboutBackground,
    EditorBackground,
    InstallerBackground,
    Board20,      // BackgroundPics image 1
    Board30,      // image 2
    Board42,      // image 3
    CardBack,     // image 4
    TextCardFace, // image 5
    SoundFrame1,  // ImageList1 frames 1 to 7
    SoundFrame2,
    SoundFrame3,
    SoundFrame4,
    SoundFrame5,
    SoundFrame6,
    SoundFrame7,
    Stop,
    Repeat,
    AppIcon,
    Person,   // who plays a seat: a person
    Computer, // or the computer
};

// The picture rendered for `size` (logical pixels) at the display's scale; an empty size
// gives the picture's own size. Backgrounds keep their proportions and are cropped to fill
// `size`; cards, buttons and the icon are stretched to it.
QPixmap picture(Picture which, QSize size);
// Starts rendering the picture for `size` on a thread of its own, so that picture() finds it
// ready or waits only for the rest of it. Only once the application exists.
void prepare(Picture which, QSize size);
// The program icon in the sizes desktops use.
QIcon appIcon();

} // namespace artwork
