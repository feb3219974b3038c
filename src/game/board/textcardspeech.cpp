// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/textcardspeech.h"

#include "game/session/deck.h"
#include "records/recordfile.h"


bool TextCardSpeech::start(const Deck& deck, const QString& voice, QObject* receiver, Done done)
{
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid())
        return false;
    m_voice = voice;
    m_speech = std::make_unique<sound::SpeechRenderer>(m_folder->path());
    QStringList texts;
    for (int place = 1; place <= deck.cardCount(); ++place) {
        const Card& card = deck.card(place);
        if (card.type != "T")
            continue;
        const QString text = records::displayText(card.content);
        m_texts.insert(card.content, text);
        texts.append(text);
    }
    // Called on the renderer's thread; the receiver hears of it on its own.
    m_speech->onDone([this, receiver, done](const QString& text, const QString&) {
        QMetaObject::invokeMethod(
            receiver,
            [this, text, done] {
                for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
                    if (it.value() == text)
                        done(it.key());
                }
            },
            Qt::QueuedConnection);
    });
    m_speech->prepare(texts, m_voice);
    return true;
}

std::optional<QString> TextCardSpeech::path(const QByteArray& content) const
{
    const QString text = m_texts.value(content, records::displayText(content));
    switch (m_speech->state(text, m_voice)) {
    case sound::SpeechRenderer::State::Waiting:
        return std::nullopt;
    case sound::SpeechRenderer::State::Ready:
        return m_speech->wavePath(text, m_voice);
    case sound::SpeechRenderer::State::Unasked:
    case sound::SpeechRenderer::State::Failed:
        break;
    }
    return QString();
}
