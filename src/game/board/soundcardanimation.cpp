// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/soundcardanimation.h"

#include "game/board/imagelist.h"
#include "platform/timer.h"

// Swings the sound cards of a turn: each timer tick advances one frame counter shared by both
// cards and hands every recorded place its picture. start() records a place and sets the counter
// back; stop() forgets the places.
SoundCardAnimation::SoundCardAnimation(platform::TimerFactory& timers, int intervalMs,
                                       ImageList& frames, Show show)
    : m_frames(frames), m_show(std::move(show)), m_timer(timers.createTimer())
{
    m_timer->setInterval(intervalMs);
    m_timer->setHandler([this] { tick(); });
}

SoundCardAnimation::~SoundCardAnimation() = default;

void SoundCardAnimation::start(int place, int turnCard)
{
    m_show(place, m_frames.image(1));
    m_frame = 1;
    m_cards[turnCard] = place;
    m_timer->setEnabled(true);
}

void SoundCardAnimation::tick()
{
    // Position 12 holds frame 2, so wrapping to 1 swings on without repeating a picture.
    if (++m_frame > 12)
        m_frame = 1;
    for (const int place : {m_cards[1], m_cards[2]}) {
        if (place > 0)
            m_show(place, m_frames.image(m_order[m_frame]));
    }
}

void SoundCardAnimation::stop()
{
    m_cards = {};
    m_timer->setEnabled(false);
}
