// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/speechrenderer.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

class Deck;

// The speech of the text cards of one deal, rendered in the background into a folder of its
// own as soon as the cards are dealt.
class TextCardSpeech
{
public:
    // `done` hears, on the caller's thread, that the speech of a card's content is rendered.
    using Done = std::function<void(const QByteArray& content)>;

    // Renders every text card of `deck` in `voice`; false when no folder could be made.
    bool start(const Deck& deck, const QString& voice, QObject* receiver, Done done);

    // The rendered speech of a card's `content`: its WAV file; empty when it cannot be spoken;
    // nullopt while it is being rendered.
    std::optional<QString> path(const QByteArray& content) const;
    sound::SpeechRenderer* renderer() const { return m_speech.get(); }

private:
    QString m_voice;
    QHash<QByteArray, QString> m_texts; // the deal's texts by card content
    std::unique_ptr<QTemporaryDir> m_folder;
    // Last, so that its worker ends first.
    std::unique_ptr<sound::SpeechRenderer> m_speech;
};
