// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sound
{

// A text as espeak-ng spoke it: 16-bit mono samples at espeak-ng's own rate, which the sound
// service converts for the device when it plays them.
struct RenderedSpeech {
    int sampleRate = 0;
    QByteArray samples;
};

// Texts longer than this are refused: a card's text is a few words.
inline constexpr int MaxSpeechCharacters = 1000;

// The voices offered to the player: espeak-ng's voice name and the language it reads, named in
// its own words (UTF-8).
struct SpeechVoice {
    const char* name;
    const char* language;
};
inline constexpr SpeechVoice SpeechVoices[] = {
    {"en", "English"},
    {"fr", "Français"},
    {"es", "Español"},
    {"de", "Deutsch"},
};
// The offered voice for a locale name such as "de_DE" ("en" when none reads it).
QString defaultSpeechVoice(const QString& localeName);

// What keeps espeak-ng from reading a voice: the package to install and, when espeak-ng said
// why, its own words.
struct SpeechFault {
    QString package;
    QString reason;
};
// Checks `voice` by one short rendering; nothing when espeak-ng reads it.
std::optional<SpeechFault> speechFault(const QString& voice);

// Renders `text` in `voice` as plain text (never markup or phonemes), its leading silence cut
// off; nothing when the text is refused or espeak-ng fails, crashes or is not installed
// (logged). `stop` is asked while it renders and ends the rendering early when it says so.
std::optional<RenderedSpeech> renderSpeech(const QString& text, const QString& voice,
                                           const std::function<bool()>& stop = {});

// The bytes of a 16-bit PCM WAV file holding `speech`.
QByteArray speechWave(const RenderedSpeech& speech);

// Renders texts on a few worker threads, taken in the order asked, into WAV files of `folder` that
// the sound service plays as any sound card; each is kept by text and voice for the renderer's
// life.
class SpeechRenderer
{
public:
    enum class State { Unasked, Waiting, Ready, Failed };
    // Called on a worker thread when a text's rendering is done (ready or failed).
    using Done = std::function<void(const QString& text, const QString& voice)>;

    explicit SpeechRenderer(QString folder);
    ~SpeechRenderer();
    SpeechRenderer(const SpeechRenderer&) = delete;
    SpeechRenderer& operator=(const SpeechRenderer&) = delete;

    void onDone(Done done);
    // Queues every text not yet rendered or waiting.
    void prepare(const QStringList& texts, const QString& voice);
    State state(const QString& text, const QString& voice) const;
    // The WAV file of a rendered text; empty while it waits, or when it failed.
    QString wavePath(const QString& text, const QString& voice) const;
    // Blocks until nothing waits.
    void waitUntilIdle();
    // The samples rendered so far, in bytes.
    qint64 renderedBytes() const;

private:
    struct Job {
        QString text;
        QString voice;
    };
    struct Entry {
        State state = State::Unasked;
        QString path;
    };
    static QString keyOf(const QString& text, const QString& voice);
    void run();
    void renderOne(const Job& job);

    const QString m_folder;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    QHash<QString, Entry> m_entries;
    Done m_done;
    qint64 m_renderedBytes = 0;
    int m_rendering = 0;
    bool m_ending = false;
    static constexpr int MaxWorkers = 3;
    std::vector<std::thread> m_workers;
};

} // namespace sound
