// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/speechrenderer.h"

#include "sound/soundlog.h"
#include "sound/speechprogram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace sound
{

namespace
{

// Below this a sample is silence: espeak-ng starts most words with exact zeros (some 50 ms
// before p, t, k), which would only delay the word after the key.
constexpr int SilenceLevel = 16;
// The RIFF header takes 12 bytes, the format chunk 8 + 16 and the head of the data chunk 8: 12 +
// 24 + 8 = 44. readProgramWave() and speechWave() both count on this layout.
constexpr int WaveHeaderBytes = 44;

// A voice name is one of espeak-ng's names, never a path or an option.
bool isVoiceName(const QString& voice)
{
    // The first character must be a letter or digit, so "-v" is refused, and neither a slash nor a
    // dot is in the set; "en-us" and "en+f3" pass.
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_-]*(\\+[A-Za-z0-9_-]+)?$"));
    return name.match(voice).hasMatch();
}

// The text as espeak-ng reads it: line breaks and other control characters as blanks, and
// no "[[" (espeak-ng's program reads what follows it as phoneme codes).
QString plainText(const QString& text)
{
    QString plain = text;
    for (QChar& c : plain) {
        // A character beyond 16 bits is stored as two surrogates, and each of them becomes a
        // blank.
        if (c.category() == QChar::Other_Control || c.isSurrogate())
            c = QLatin1Char(' ');
    }
    // Runs of blanks become one and the ends are cut, so a text of control characters alone ends
    // up empty, which render() refuses.
    plain = plain.simplified();
    // One pass is not enough: "[[[" first becomes "[ [[", and the second pass splits the pair that
    // is left into "[ [ [".
    while (plain.contains(QLatin1String("[[")))
        plain.replace(QLatin1String("[["), QLatin1String("[ ["));
    return plain;
}

// The caller must make sure that `at` + 4 lies within `bytes`; readProgramWave() checks the length
// before its first call.
quint32 le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// espeak-ng's WAV on standard output: a fixed 44-byte header (its sizes left open, as it
// streams), then 16-bit mono samples.
std::optional<RenderedSpeech> readProgramWave(const QByteArray& wave)
{
    // The length is tested first, since the tests after it read up to byte 40. The sizes at bytes
    // 4 and 40 are left unchecked because a streamed header has them open; a file with another
    // chunk before "data" is refused.
    if (wave.size() < WaveHeaderBytes || !wave.startsWith("RIFF") || wave.mid(8, 8) != "WAVEfmt " ||
        le32(wave, 16) != 16 || le16(wave, 20) != 1 || le16(wave, 22) != 1 ||
        le16(wave, 34) != 16 || wave.mid(36, 4) != "data" || le32(wave, 24) == 0)
        return std::nullopt;
    // Samples are counted from the bytes that came, less an odd last one: a file of 49 bytes
    // leaves 5, of which 4 are kept as two samples.
    const qsizetype bytes = (wave.size() - WaveHeaderBytes) & ~qsizetype(1);
    return RenderedSpeech{int(le32(wave, 24)), wave.mid(WaveHeaderBytes, bytes)};
}

void trimLeadingSilence(QByteArray& samples)
{
    const auto* first = reinterpret_cast<const qint16*>(samples.constData());
    const qsizetype count = samples.size() / 2;
    qsizetype sound = 0;
    // Widening to int lets -32768 be negated without overflow. Samples 0, 3, -16, 17 stop the loop
    // at index 3, so 6 bytes go. When all are silent nothing is left, which renderingOf() reports.
    while (sound < count && std::abs(int(qFromLittleEndian(first[sound]))) <= SilenceLevel)
        ++sound;
    samples.remove(0, sound * 2);
}

const char* outcomeName(SpeechRun::Outcome outcome)
{
    switch (outcome) {
    case SpeechRun::Outcome::Finished:
        break;
    case SpeechRun::Outcome::NotStarted:
        return "did not start";
    case SpeechRun::Outcome::Crashed:
        return "crashed";
    case SpeechRun::Outcome::Failed:
        return "failed";
    case SpeechRun::Outcome::TimedOut:
        return "took too long";
    case SpeechRun::Outcome::TooLong:
        return "wrote too much";
    case SpeechRun::Outcome::Stopped:
        return "was stopped";
    }
    return "ended";
}

// A rendering, or why there is none (empty when the text or the voice was refused).
struct Rendering {
    std::optional<RenderedSpeech> speech;
    QString fault;
};

Rendering failed(const QString& fault)
{
    qCInfo(lcSound).noquote() << "speech:" << fault;
    return {std::nullopt, fault};
}

// The samples of a run; nothing when espeak-ng did not finish cleanly, complained (a voice whose
// data it cannot read still finishes, with a few samples of nothing) or spoke only silence.
Rendering renderingOf(const SpeechRun& run)
{
    // Trimmed before the test below, so that a bare line break does not count as a complaint.
    const QString errors = QString::fromUtf8(run.errors.trimmed().left(500));
    // A crash with the message "x" reads "espeak-ng crashed: x", a finished run with it
    // "espeak-ng: x".
    if (run.outcome != SpeechRun::Outcome::Finished || !errors.isEmpty()) {
        const QString outcome = run.outcome == SpeechRun::Outcome::Finished
                                    ? QString()
                                    : QLatin1Char(' ') + QLatin1String(outcomeName(run.outcome));
        return failed(QStringLiteral("espeak-ng") + outcome +
                      (errors.isEmpty() ? QString() : QStringLiteral(": ") + errors));
    }
    std::optional<RenderedSpeech> speech = readProgramWave(run.wave);
    if (!speech)
        return failed(QStringLiteral("espeak-ng wrote no WAV file that can be read"));
    trimLeadingSilence(speech->samples);
    if (speech->samples.isEmpty())
        return failed(QStringLiteral("espeak-ng spoke only silence"));
    return {speech, {}};
}

Rendering render(const QString& text, const QString& voice, const std::function<bool()>& stop)
{
    const QString plain = plainText(text);
    // The length is taken after cleaning, in UTF-16 units and with the blanks put between
    // brackets: 1000 pass, 1001 are refused.
    if (plain.isEmpty() || plain.size() > MaxSpeechCharacters) {
        qCInfo(lcSound) << "speech refused: a text of" << plain.size() << "characters";
        return {};
    }
    if (!isVoiceName(voice)) {
        qCInfo(lcSound) << "speech: espeak-ng has no voice" << voice;
        return {};
    }
    const QString program = speechProgram();
    if (program.isEmpty())
        return failed(QStringLiteral("espeak-ng is not installed"));
    return renderingOf(runSpeechProgram(program, plain.toUtf8(), voice, stop));
}

} // namespace

QString defaultSpeechVoice(const QString& localeName)
{
    // "de_DE" gives "de", which is offered; "pt_BR" gives "pt", which is not and falls back to
    // "en".
    const QString language = localeName.section(QLatin1Char('_'), 0, 0).toLower();
    for (const SpeechVoice& voice : SpeechVoices) {
        if (language == QLatin1String(voice.name))
            return language;
    }
    return QStringLiteral("en");
}

// Blocks for a whole run of the program. When the program is missing, the fault names its package
// and has no reason; a trial rendering that fails, a refused voice name included, names the data
// package.
std::optional<SpeechFault> speechFault(const QString& voice)
{
    if (speechProgram().isEmpty())
        return SpeechFault{QLatin1String(SpeechProgramPackage), {}};
    const Rendering rendering = render(QStringLiteral("a"), voice, {});
    if (rendering.speech)
        return std::nullopt;
    return SpeechFault{QStringLiteral("espeak-ng-data"), rendering.fault};
}

std::optional<RenderedSpeech> renderSpeech(const QString& text, const QString& voice,
                                           const std::function<bool()>& stop)
{
    return render(text, voice, stop).speech;
}

QByteArray speechWave(const RenderedSpeech& speech)
{
    const auto u32 = [](QByteArray& out, quint32 value) {
        const quint32 le = qToLittleEndian(value);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto u16 = [](QByteArray& out, quint16 value) {
        const quint16 le = qToLittleEndian(value);
        out.append(reinterpret_cast<const char*>(&le), 2);
    };
    constexpr quint16 blockAlign = 2;
    QByteArray wave;
    wave.reserve(WaveHeaderBytes + speech.samples.size());
    wave.append("RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, so 1000 bytes of
    // samples give 1036.
    u32(wave, quint32(36 + speech.samples.size()));
    wave.append("WAVEfmt ");
    u32(wave, 16);
    u16(wave, 1);
    u16(wave, 1);
    u32(wave, quint32(speech.sampleRate));
    // Bytes per second: a rate of 22050 with 2 bytes a frame gives 44100.
    u32(wave, quint32(speech.sampleRate) * blockAlign);
    u16(wave, blockAlign);
    u16(wave, 16);
    wave.append("data");
    u32(wave, quint32(speech.samples.size()));
    wave.append(speech.samples);
    return wave;
}

SpeechRenderer::SpeechRenderer(QString folder) : m_folder(std::move(folder))
{
    // Each text is a run of espeak-ng of its own, mostly its start-up: a few side by side keep
    // a deal's texts well ahead of the deal, and leave the other cores to the game.
    const int workers = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, MaxWorkers);
    // One core, or an unknown count (0), gives one worker; three cores give two, eight give three.
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { run(); });
}

// Texts still queued are dropped. A rendering under way learns of the end through its stop
// function, and its Done may still be called until the join, so whatever Done uses must outlive
// the renderer.
SpeechRenderer::~SpeechRenderer()
{
    {
        // The lock must be released before the joins, since the workers need it to finish.
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

// A worker that has already copied the former function may still call it after this returns.
void SpeechRenderer::onDone(Done done)
{
    const std::lock_guard lock(m_mutex);
    m_done = std::move(done);
}

QString SpeechRenderer::keyOf(const QString& text, const QString& voice)
{
    return voice + QLatin1Char('\n') + text;
}

void SpeechRenderer::prepare(const QStringList& texts, const QString& voice)
{
    {
        const std::lock_guard lock(m_mutex);
        for (const QString& text : texts) {
            Entry& entry = m_entries[keyOf(text, voice)];
            // Ready and Failed texts are skipped too, so a failed one is not tried again; a text
            // listed twice is found Waiting the second time.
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
    // value() gives a default entry for an unknown key and adds none, so such a text reads as
    // Unasked. Waiting covers both a queued text and one being rendered.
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
    // A job leaves the queue before it is rendered, hence the second test. Calling this from Done
    // would block forever, as the job that calls Done still counts as rendering.
    m_idle.wait(lock, [this] { return m_queue.empty() && m_rendering == 0; });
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
        // Counted under the same lock that took the job, so waitUntilIdle() cannot see an empty
        // queue and no rendering in between.
        ++m_rendering;
        // renderOne() locks the mutex itself, and a std::mutex must not be locked twice by one
        // thread. Released, it also lets the other workers render side by side.
        lock.unlock();
        renderOne(job);
        lock.lock();
        --m_rendering;
        if (m_queue.empty() && m_rendering == 0)
            m_idle.notify_all();
    }
    m_idle.notify_all();
}

void SpeechRenderer::renderOne(const Job& job)
{
    // Asked during the run of espeak-ng, so that the destructor need not wait for the whole
    // rendering.
    const std::function<bool()> ending = [this] {
        const std::lock_guard lock(m_mutex);
        return m_ending;
    };
    const std::optional<RenderedSpeech> speech = renderSpeech(job.text, job.voice, ending);
    QString path;
    if (speech) {
        // A hex hash is a valid file name whatever characters the text holds, and the same text
        // and voice lead to the same file.
        const QByteArray hash =
            QCryptographicHash::hash(keyOf(job.text, job.voice).toUtf8(), QCryptographicHash::Sha1);
        path = QDir(m_folder).filePath(QString::fromLatin1(hash.toHex()) + QStringLiteral(".wav"));
        // QSaveFile puts the file at `path` only on commit(), so a failed write leaves no
        // half-written sound there.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(speechWave(*speech)) < 0 ||
            !file.commit()) {
            qCInfo(lcSound) << "speech: could not write" << path;
            path.clear();
        }
    }
    Done done;
    {
        // State and path change under one lock, so whoever sees Ready also finds the path.
        const std::lock_guard lock(m_mutex);
        Entry& entry = m_entries[keyOf(job.text, job.voice)];
        entry.state = path.isEmpty() ? State::Failed : State::Ready;
        entry.path = path;
        if (!path.isEmpty())
            m_renderedBytes += speech->samples.size();
        // Copied here and called after the lock is released, so that Done may itself call state(),
        // wavePath() or prepare().
        done = m_done;
    }
    if (done)
        done(job.text, job.voice);
}

} // namespace sound
