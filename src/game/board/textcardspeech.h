// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/gameset.h"
#include "sound/speechrenderer.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

class Deck;

// The voice that reads item `item` (from 1): the voice of its side's language where espeak-ng
// reads that language (`hasVoice`), else `chosen`.
QString cardVoice(const records::SideLanguages& languages, int item, const QString& chosen,
                  const std::function<bool(const QString& voice)>& hasVoice);

// The speech of the text cards of one deal, rendered in the background into a folder of its
// own as soon as the cards are dealt.
class TextCardSpeech
{
public:
    // `done` hears, on the caller's thread, that the speech of a card's content is rendered.
    using Done = std::function<void(const QByteArray& content)>;

    using VoiceOf = std::function<QString(int item)>;

    // Renders every text card of `deck`, each in the voice `voiceOf` its item; false when no
    // folder could be made.
    bool start(const Deck& deck, const VoiceOf& voiceOf, QObject* receiver, Done done);

    // The rendered speech of a card's `content`: its WAV file; empty when it cannot be spoken;
    // nullopt while it is being rendered.
    std::optional<QString> path(const QByteArray& content) const;
    sound::SpeechRenderer* renderer() const { return m_speech.get(); }

private:
    QHash<QByteArray, QString> m_texts;  // the deal's texts by card content
    QHash<QByteArray, QString> m_voices; // and the voice of each
    std::unique_ptr<QTemporaryDir> m_folder;
    // Last, so that its worker ends first.
    std::unique_ptr<sound::SpeechRenderer> m_speech;
};
