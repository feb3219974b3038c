// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/textcardspeech.h"

#include "game/session/deck.h"
#include "records/recordfile.h"

#include <QMap>


// Renders the speech of a deal's text cards ahead of time and answers where each recording lies.
// start() notes text and voice per card content, groups the texts by voice and hands them to a
// SpeechRenderer; path() later asks for the same pair of text and voice. path() needs a start()
// that returned true, since the renderer is made there.
QString cardVoice(const records::SideLanguages& languages, int item, const QString& chosen,
                  const std::function<bool(const QString& voice)>& hasVoice)
{
    const QString language = QString::fromLatin1(languages.of(item));
    return !language.isEmpty() && hasVoice(language) ? language : chosen;
}

bool TextCardSpeech::start(const Deck& deck, const VoiceOf& voiceOf, QObject* receiver, Done done)
{
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid())
        return false;
    m_speech = std::make_unique<sound::SpeechRenderer>(m_folder->path());
    QMap<QString, QStringList> textsByVoice;
    for (int place = 1; place <= deck.cardCount(); ++place) {
        const Card& card = deck.card(place);
        // Content lying on several cards is rendered once, in the voice of the item whose card has
        // the lowest place.
        if (card.type != "T" || m_texts.contains(card.content))
            continue;
        const QString text = records::displayText(card.content);
        const QString voice = voiceOf(card.item);
        m_texts.insert(card.content, text);
        m_voices.insert(card.content, voice);
        textsByVoice[voice].append(text);
    }
    // Called on the renderer's thread; the receiver hears of it on its own.
    m_speech->onDone([this, receiver, done](const QString& text, const QString&) {
        QMetaObject::invokeMethod(
            receiver,
            [this, text, done] {
                // Different contents can display as the same text, so every match is reported.
                for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
                    if (it.value() == text)
                        done(it.key());
                }
            },
            Qt::QueuedConnection);
    });
    // The handler is set before the first prepare(), so no finished text goes unheard.
    for (auto it = textsByVoice.cbegin(); it != textsByVoice.cend(); ++it)
        m_speech->prepare(it.value(), it.key());
    return true;
}

std::optional<QString> TextCardSpeech::path(const QByteArray& content) const
{
    const QString text = m_texts.value(content, records::displayText(content));
    const QString voice = m_voices.value(content);
    switch (m_speech->state(text, voice)) {
    case sound::SpeechRenderer::State::Waiting:
        return std::nullopt;
    case sound::SpeechRenderer::State::Ready:
        return m_speech->wavePath(text, voice);
    case sound::SpeechRenderer::State::Unasked:
    case sound::SpeechRenderer::State::Failed:
        break;
    }
    return QString();
}
