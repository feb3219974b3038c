// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <memory>

class ImageList;
class QPixmap;

namespace platform
{
class Timer;
class TimerFactory;
} // namespace platform

// The swing of the face-up sound cards of a turn: both cards go through the seven frames and
// back together, restarting at the first frame when a sound card is turned.
class SoundCardAnimation
{
public:
    // `show` gives the card at a place the frame's picture.
    using Show = std::function<void(int place, const QPixmap& frame)>;

    SoundCardAnimation(platform::TimerFactory& timers, int intervalMs, ImageList& frames,
                       Show show);
    ~SoundCardAnimation();

    // The turn's first or second card (`turnCard` 1 or 2) at `place` is a sound card.
    void start(int place, int turnCard);
    void stop();

private:
    void tick();

    ImageList& m_frames;
    Show m_show;
    std::unique_ptr<platform::Timer> m_timer;
    std::array<int, 13> m_order{0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2}; // SoundFrameOrder
    int m_frame = 1;
    std::array<int, 3> m_cards{}; // SoundCards: the places of the turn's sound cards
};
