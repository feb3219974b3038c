// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/speechrenderer.h"

#include "sound/soundlog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>
#include <espeak-ng/speak_lib.h>
#include <vector>

namespace sound
{

namespace
{

// espeak-ng keeps one engine per process, not safe to share between threads.
std::mutex& engineMutex()
{
    static std::mutex mutex;
    return mutex;
}

// What one espeak_Synth() call passes to collectSamples() as user data: the samples so far and the
// caller's stop test.
struct Collected {
    std::vector<short> samples;
    const std::function<bool()>* stop = nullptr;
};

// Called by the engine during espeak_Synth() with each block of samples; returning 1 ends the
// synthesis, 0 lets it go on.
int collectSamples(short* samples, int count, espeak_EVENT* events)
{
    auto* collected = static_cast<Collected*>(events ? events->user_data : nullptr);
    if (!collected)
        return 0;
    if (samples && count > 0)
        collected->samples.insert(collected->samples.end(), samples, samples + count);
    // renderSpeech() has an empty `stop` by default, and calling an empty std::function throws, so
    // it is tested first.
    return collected->stop && *collected->stop && (*collected->stop)() ? 1 : 0;
}

// The engine's sample rate once started; 0 when it cannot start. Called with the engine locked.
int engineRate()
{
    // Initialised once per process: a failed start is kept as 0 and not tried again.
    static int rate = [] {
        const int started =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (started <= 0) {
            qCWarning(lcSound) << "espeak-ng did not start:" << started;
            return 0;
        }
        espeak_SetSynthCallback(collectSamples);
        return started;
    }();
    return rate;
}

// A voice name is one of espeak-ng's names, never a path.
bool isVoiceName(const QString& voice)
{
    // Letters, digits, "_" and "-", with one optional "+" part: "en+f3" passes, "../en" does not.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_-]+(\\+[A-Za-z0-9_-]+)?$"));
    return name.match(voice).hasMatch();
}

bool selectVoice(const QString& voice)
{
    return isVoiceName(voice) && espeak_SetVoiceByName(voice.toUtf8().constData()) == EE_OK;
}

// The text as espeak-ng reads it: line breaks and other control characters as blanks.
QString plainText(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain) {
        // Characters beyond the 16-bit range, such as emoji, are surrogate pairs: each half
        // becomes a blank, and simplified() folds the blanks into one.
        if (c.category() == QChar::Other_Control || c.isSurrogate())
            c = QLatin1Char(' ');
    }
    return plain.simplified();
}

// Repeats or skips samples without interpolating. From 22050 Hz to 44100 Hz stereo, 100 samples
// become 200 frames or 800 bytes, and frame 5 takes sample 5 * 22050 / 44100 = 2. Rounding down
// keeps the index below mono.size(), and the 64-bit frame counter keeps the product from
// overflowing an int after about 97,000 frames.
QByteArray converted(const std::vector<short>& mono, int fromRate, const SpeechFormat& format)
{
    const qint64 frames = qint64(mono.size()) * format.sampleRate / fromRate;
    QByteArray bytes(frames * format.channels * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(bytes.data());
    for (qint64 frame = 0; frame < frames; ++frame) {
        const qint16 sample = mono[size_t(frame * fromRate / format.sampleRate)];
        for (int channel = 0; channel < format.channels; ++channel)
            *out++ = sample;
    }
    return bytes;
}

} // namespace

QString defaultSpeechVoice(const QString& localeName)
{
    // "fr_CA" gives "fr"; "pt_BR" gives "pt", which is not offered, so the result is "en".
    const QString language = localeName.section(QLatin1Char('_'), 0, 0).toLower();
    for (const SpeechVoice& voice : SpeechVoices) {
        if (language == QLatin1String(voice.name))
            return language;
    }
    return QStringLiteral("en");
}

QString missingSpeechPackage(const QString& voice)
{
    const std::lock_guard lock(engineMutex());
    if (engineRate() == 0 || !selectVoice(voice))
        return QStringLiteral("espeak-ng-data");
    return {};
}

std::optional<QByteArray> renderSpeech(const QString& text, const QString& voice,
                                       const SpeechFormat& format,
                                       const std::function<bool()>& stop)
{
    const QString plain = plainText(text);
    // The length is taken after plainText(), so folded blanks do not count and a text of blanks
    // alone is refused as empty.
    if (plain.isEmpty() || plain.size() > MaxSpeechCharacters) {
        qCWarning(lcSound) << "speech refused: a text of" << plain.size() << "characters";
        return std::nullopt;
    }
    const QByteArray utf8 = plain.toUtf8();
    Collected collected;
    collected.stop = &stop;

    // Held until the return, so another thread's rendering or voice check waits for this whole
    // text.
    const std::lock_guard lock(engineMutex());
    const int rate = engineRate();
    if (rate == 0)
        return std::nullopt;
    // The selected voice belongs to the engine, and missingSpeechPackage() changes it too, so it
    // is selected anew for each text.
    if (!selectVoice(voice)) {
        qCWarning(lcSound) << "speech: espeak-ng has no voice" << voice;
        return std::nullopt;
    }
    // Plain UTF-8 only: no SSML, no phoneme codes.
    const espeak_ERROR result = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0,
                                             POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                                             &collected);
    if (result != EE_OK || collected.samples.empty()) {
        qCWarning(lcSound) << "speech: espeak-ng could not render a text, error" << result;
        return std::nullopt;
    }
    return converted(collected.samples, rate, format);
}

QByteArray speechWave(const QByteArray& samples, const SpeechFormat& format)
{
    const auto u32 = [](QByteArray& out, quint32 value) {
        const quint32 le = qToLittleEndian(value);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto u16 = [](QByteArray& out, quint16 value) {
        const quint16 le = qToLittleEndian(value);
        out.append(reinterpret_cast<const char*>(&le), 2);
    };
    // Bytes per frame: 2 channels of 16 bits make 4, and at 44100 Hz the byte rate below is
    // 176400.
    const quint16 blockAlign = quint16(format.channels * 2);
    QByteArray wave;
    wave.reserve(44 + samples.size());
    wave.append("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 800 bytes of
    // samples give 836 here and 800 in the data chunk.
    u32(wave, quint32(36 + samples.size()));
    wave.append("WAVEfmt ");
    u32(wave, 16);
    u16(wave, 1);
    u16(wave, quint16(format.channels));
    u32(wave, quint32(format.sampleRate));
    u32(wave, quint32(format.sampleRate) * blockAlign);
    u16(wave, blockAlign);
    u16(wave, 16);
    wave.append("data");
    u32(wave, quint32(samples.size()));
    wave.append(samples);
    return wave;
}

// m_worker is the last member, so all that run() uses is built before the thread starts.
SpeechRenderer::SpeechRenderer(QString folder, SpeechFormat format)
    : m_folder(std::move(folder)), m_format(format), m_worker([this] { run(); })
{
}

SpeechRenderer::~SpeechRenderer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        // Queued texts are dropped and stay Waiting; the one being rendered is told to stop at its
        // next block of samples.
        m_queue.clear();
    }
    m_wake.notify_all();
    m_worker.join();
}

void SpeechRenderer::onDone(Done done)
{
    const std::lock_guard lock(m_mutex);
    m_done = std::move(done);
}

QString SpeechRenderer::keyOf(const QString& text, const QString& voice)
{
    // A voice name that isVoiceName() accepts has no line break, so two different pairs of such a
    // voice and a text cannot share a key.
    return voice + QLatin1Char('\n') + text;
}

void SpeechRenderer::prepare(const QStringList& texts, const QString& voice)
{
    {
        const std::lock_guard lock(m_mutex);
        for (const QString& text : texts) {
            Entry& entry = m_entries[keyOf(text, voice)];
            // A text listed twice is queued once, and a failed one is not tried again.
            if (entry.state != State::Unasked)
                continue;
            entry.state = State::Waiting;
            m_queue.push_back({text, voice});
        }
    }
    m_wake.notify_all();
}

SpeechRenderer::State SpeechRenderer::state(const QString& text, const QString& voice) const
{
    const std::lock_guard lock(m_mutex);
    // A text never asked for yields a default Entry, thus Unasked, without being added to the
    // table.
    return m_entries.value(keyOf(text, voice)).state;
}

QString SpeechRenderer::wavePath(const QString& text, const QString& voice) const
{
    const std::lock_guard lock(m_mutex);
    return m_entries.value(keyOf(text, voice)).path;
}

void SpeechRenderer::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough, since the last job leaves it before it is rendered. m_busy
    // also covers the Done callback, so waiting here from that callback would never end.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

qint64 SpeechRenderer::renderedBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_renderedBytes;
}

void SpeechRenderer::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_queue.empty(); });
        if (m_ending)
            break;
        const Job job = m_queue.front();
        m_queue.pop_front();
        m_busy = true;
        // Rendering is slow, and renderOne() locks the mutex itself, so it must be free here.
        lock.unlock();
        renderOne(job);
        lock.lock();
        m_busy = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
    m_busy = false;
    m_idle.notify_all();
}

void SpeechRenderer::renderOne(const Job& job)
{
    // Runs inside espeak_Synth() with the engine locked, so the order is engine first, then
    // m_mutex; taking the engine's lock while holding m_mutex could deadlock.
    const std::function<bool()> ending = [this] {
        const std::lock_guard lock(m_mutex);
        return m_ending;
    };
    const std::optional<QByteArray> samples = renderSpeech(job.text, job.voice, m_format, ending);
    QString path;
    if (samples) {
        // The hash gives any text a file name of fixed length without special characters, and the
        // same text and voice the same name.
        const QByteArray hash =
            QCryptographicHash::hash(keyOf(job.text, job.voice).toUtf8(), QCryptographicHash::Sha1);
        path = QDir(m_folder).filePath(QString::fromLatin1(hash.toHex()) + QStringLiteral(".wav"));
        // QSaveFile puts the file at its path only on commit(), so a failed write leaves no
        // partial WAV there.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(speechWave(*samples, m_format)) < 0
            || !file.commit()) {
            qCWarning(lcSound) << "speech: could not write" << path;
            // An empty path marks the failure for the state set below.
            path.clear();
        }
    }
    Done done;
    {
        const std::lock_guard lock(m_mutex);
        Entry& entry = m_entries[keyOf(job.text, job.voice)];
        entry.state = path.isEmpty() ? State::Failed : State::Ready;
        entry.path = path;
        if (!path.isEmpty())
            m_renderedBytes += samples->size();
        // Copied under the lock but called after it, when the entry is already final, so the
        // callback can use state(), wavePath() or prepare() without a deadlock.
        done = m_done;
    }
    if (done)
        done(job.text, job.voice);
}

} // namespace sound
