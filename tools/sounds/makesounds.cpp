// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the system sounds of the program folder: short 16-bit mono WAV files synthesised from
// sines, band-limited tones and filtered noise. Deterministic: the same files on every build.
//
// Usage: makesounds <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace
{

constexpr int Rate = 44100;
constexpr double Pi = std::numbers::pi;

using Buffer = std::vector<double>;

// Rounds to the nearest sample: 0.05 s is 2205 frames, and 0.0015 s is 66.15, so 66.
int frames(double seconds)
{
    return int(std::lround(seconds * Rate));
}

// Equal temperament around note 69 at 440 Hz. Twelve steps double the frequency, so note 81 is 880
// Hz.
double noteHz(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A small deterministic noise source (xorshift), one per sound.
class Noise
{
public:
    // A xorshift state of zero would stay zero for ever, so seed 0 becomes 1.
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1) {}
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The state runs from 1 to 2^32 - 1, so dividing by 2^31 and taking away 1 gives values
        // strictly between -1 and 1.
        return double(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state;
};

// Chamberlin state-variable filter; the band-pass output, with a cutoff that may move.
class BandPass
{
public:
    // The damping is the inverse of q: a larger q gives a narrower band that rings longer. q must
    // not be zero.
    explicit BandPass(double q) : m_damping(1.0 / q) {}
    double process(double input, double cutoffHz)
    {
        // The cutoff is held at a sixth of the rate, 7350 Hz, where f reaches 1. This filter
        // becomes unstable when f grows too large, so callers may ask for more but the band stops
        // rising there.
        const double f = 2.0 * std::sin(Pi * std::min(cutoffHz, Rate / 6.0) / Rate);
        // The order matters: the low output takes the band value of the previous sample, and the
        // new band value is then worked out from the updated low. Both carry over between calls,
        // so one filter object serves one continuous sound.
        m_low += f * m_band;
        const double high = input - m_low - m_damping * m_band;
        m_band += f * high;
        return m_band;
    }

private:
    double m_damping;
    double m_low = 0;
    double m_band = 0;
};

class LowPass
{
public:
    double process(double input, double cutoffHz)
    {
        // The share of the distance to the input covered in one sample. At 2500 Hz it is about
        // 0.30, so the state moves 30 % of the way each time; a lower cutoff moves it less and
        // smooths more.
        const double a = 1.0 - std::exp(-2.0 * Pi * cutoffHz / Rate);
        m_state += a * (input - m_state);
        return m_state;
    }

private:
    double m_state = 0;
};

// Attack, then exponential decay with the given time constant (seconds).
double envelope(double t, double attack, double decay)
{
    if (t < 0)
        return 0;
    // A quarter of a sine rises from 0 to 1, and the decay starts at 1, so the two parts meet
    // without a step. One decay time later the level is about 0.37.
    if (t < attack)
        return std::sin(0.5 * Pi * t / attack);
    return std::exp(-(t - attack) / decay);
}

// Mixes `sound` into `out` from `start` seconds on. Samples are added, not replaced, so
// overlapping sounds sum, and `out` grows when needed but never shrinks. `start` must not be
// negative, since it becomes an index.
void addAt(Buffer& out, double start, const Buffer& sound, double gain = 1.0)
{
    const int offset = frames(start);
    if (out.size() < size_t(offset) + sound.size())
        out.resize(size_t(offset) + sound.size(), 0.0);
    for (size_t i = 0; i < sound.size(); ++i)
        out[offset + i] += gain * sound[i];
}

// Fades out the last third smoothly, so a ringing tone never ends in a click.
double release(double t, double seconds)
{
    // x is 0 at two thirds of the length and 1 at its end. For 0.9 s the fade starts at 0.6 s, and
    // at 0.75 s x is 0.5 and the level one half.
    const double x = (t - seconds * 2 / 3) / (seconds / 3);
    return x <= 0 ? 1.0 : 0.5 + 0.5 * std::cos(Pi * std::min(x, 1.0));
}

// A struck bar or bell: inharmonic partials, the higher ones dying sooner.
Buffer bell(double hz, double seconds, double decay,
            const std::vector<std::pair<double, double>>& partials)
{
    Buffer out(frames(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        const double tail = release(t, seconds);
        double value = 0;
        for (const auto& [ratio, level] : partials) {
            const double f = hz * ratio;
            // Partials from about 20045 Hz up are left out: beyond half the rate, 22050 Hz, they
            // would fold back as false lower tones.
            if (f >= Rate / 2.2)
                continue;
            // Dividing the decay by the ratio shortens the higher partials: with a decay of 0.35
            // s, the one at ratio 5.4 has only about 0.065 s.
            value += level * std::sin(2 * Pi * f * t) * envelope(t, 0.002, decay / ratio);
        }
        out[i] = value * tail;
    }
    return out;
}

// Each entry is a frequency ratio to the struck note and the level of that partial.
const std::vector<std::pair<double, double>> Chime{
    {1, 1.0}, {2.0, 0.45}, {3.0, 0.2}, {4.2, 0.12}, {5.4, 0.06}};
const std::vector<std::pair<double, double>> Marimba{{1, 1.0}, {3.93, 0.25}, {9.2, 0.05}};
const std::vector<std::pair<double, double>> Glass{
    {1, 1.0}, {2.76, 0.35}, {5.4, 0.15}, {8.93, 0.06}};

// A brass-like tone: harmonics falling off with their number, a soft swell, light vibrato.
Buffer brass(double hz, double seconds, double vibratoDepth = 0.004)
{
    Buffer out(frames(seconds));
    // The phase is summed step by step because the pitch moves. Multiplying the changing frequency
    // by t instead would make the pitch swing wider as the note goes on.
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        // The vibrato swings 5.5 times a second and takes 0.2 s to reach full depth; a depth of
        // 0.004 is 0.4 % either way.
        const double vibrato =
            1.0 + vibratoDepth * std::sin(2 * Pi * 5.5 * t) * std::min(1.0, t / 0.2);
        phase += 2 * Pi * hz * vibrato / Rate;
        const double brightness = std::min(1.0, t / 0.05);
        double value = 0;
        // Stops at 12 harmonics or before the highest usable frequency. The base of the power
        // grows from 0.62 to 0.80 in the first 0.05 s, so the tone opens up: the second harmonic
        // goes from 0.31 to 0.40.
        for (int n = 1; n <= 12 && hz * n < Rate / 2.2; ++n)
            value += std::pow(0.62 + 0.18 * brightness, n - 1) * std::sin(n * phase) / n;
        // Falls in a straight line over the last 0.08 s. Inside this loop the name hides the
        // release function.
        const double release = std::min(1.0, (seconds - t) / 0.08);
        out[i] = value * std::min(1.0, t / 0.03) * std::max(0.0, release);
    }
    return out;
}

// A short click: a burst of noise through a band-pass, with a faint tonal body.
Buffer click(double centreHz, double bodyHz, double seconds, std::uint32_t seed)
{
    Buffer out(frames(seconds));
    Noise noise(seed);
    BandPass filter(2.5);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        // The noise decays in 4 ms and the body below in 12 ms, so the tone is what remains of the
        // click at its end.
        const double burst = filter.process(noise.next(), centreHz) * envelope(t, 0.0005, 0.004);
        const double body = 0.5 * std::sin(2 * Pi * bodyHz * t) * envelope(t, 0.001, 0.012);
        out[i] = burst + body;
    }
    return out;
}

// A sine whose pitch glides from `fromHz` to `toHz` (exponentially).
Buffer glide(double fromHz, double toHz, double seconds, double attack, double decay)
{
    Buffer out(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        // Equal times give equal musical intervals: from 700 to 1400 Hz the halfway point is about
        // 990 Hz, not 1050. Neither frequency may be zero.
        const double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        phase += 2 * Pi * hz / Rate;
        out[i] = (std::sin(phase) + 0.15 * std::sin(2 * phase)) * envelope(t, attack, decay) *
                 release(t, seconds);
    }
    return out;
}

// Air moving past a card: noise through a band-pass whose centre sweeps.
Buffer swipe(double fromHz, double toHz, double seconds, std::uint32_t seed)
{
    Buffer out(frames(seconds));
    Noise noise(seed);
    BandPass filter(3.5);
    LowPass soften;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        const double x = t / seconds;
        const double hz = fromHz * std::pow(toHz / fromHz, x);
        // The power moves the peak forward, to about 37 % of the length.
        const double shape = std::sin(Pi * std::pow(x, 0.7)); // swells, then dies away
        // The low-pass follows the sweep at 2.5 times its centre, taking off the hiss above the
        // band. Squaring the shape makes both ends gentler.
        out[i] = soften.process(filter.process(noise.next(), hz), 2.5 * hz) * shape * shape;
    }
    return out;
}

// Fades the ends, scales to `peak` of full scale and writes 16-bit mono PCM.
bool writeWave(const std::string& path, Buffer samples, double peak)
{
    const int fadeIn = frames(0.0015);
    // Limited to half the buffer for very short sounds.
    const int fadeOut = std::min<int>(frames(0.01), int(samples.size()) / 2);
    for (int i = 0; i < fadeIn && i < int(samples.size()); ++i)
        samples[i] *= double(i) / fadeIn;
    // Counts back from the end: the last sample is multiplied by 0, so the file ends exactly at
    // silence.
    for (int i = 0; i < fadeOut; ++i)
        samples[samples.size() - 1 - i] *= double(i) / fadeOut;
    double maximum = 0;
    for (double s : samples)
        maximum = std::max(maximum, std::abs(s));
    // A silent buffer has no maximum to divide by and simply stays silent.
    const double gain = maximum > 0 ? peak / maximum : 0;

    std::vector<std::int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = std::int16_t(std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767));

    std::ofstream file(path, std::ios::binary);
    // WAV numbers are stored low byte first. Writing byte by byte gives that order on any machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file.put(char(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        file.put(char(v));
        file.put(char(v >> 8));
    };
    const auto dataBytes = std::uint32_t(pcm.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header plus the data. For 0.04
    // s, 1764 samples make 3528 data bytes and a size of 3564.
    u32(36 + dataBytes);
    file.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(Rate);
    // Bytes per second: one channel of two bytes per sample. This and the two fields after it must
    // change together with the sample format.
    u32(Rate * 2);
    u16(2);
    u16(16);
    file.write("data", 4);
    u32(dataBytes);
    for (std::int16_t s : pcm)
        u16(std::uint16_t(s));
    return bool(file);
}

// --- the sounds -------------------------------------------------------------------------

Buffer clickPair(double firstHz, double secondHz, std::uint32_t seed)
{
    Buffer out;
    addAt(out, 0.0, click(firstHz, firstHz / 2.5, 0.035, seed));
    addAt(out, 0.055, click(secondHz, secondHz / 2.5, 0.04, seed + 1), 0.9);
    return out;
}

Buffer place()
{
    Buffer out(frames(0.045));
    Noise noise(77);
    LowPass filter;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        // The thump fades more slowly than the rustle, 9 ms against 6 ms, so the low tone closes
        // the sound.
        const double thump = std::sin(2 * Pi * 210 * t) * envelope(t, 0.001, 0.009);
        const double rustle = filter.process(noise.next(), 2500) * envelope(t, 0.0005, 0.006);
        out[i] = thump + 1.6 * rustle;
    }
    return out;
}

Buffer matchChime(int step)
{
    // C major pentatonic, rising: C5 D5 E5 G5 A5; later matches ring a third and a fifth along.
    const int roots[] = {72, 74, 76, 79, 81};
    // `step` indexes the array unchecked and must be 0 to 4. Each step from 2 on adds one more
    // bell, 0.07 s after the one before: step 4 rings notes 81, 85, 88 and 93.
    const int root = roots[step];
    Buffer out;
    addAt(out, 0.0, bell(noteHz(root), 0.9, 0.35, Chime));
    if (step >= 2)
        addAt(out, 0.07, bell(noteHz(root + 4), 0.8, 0.3, Chime), 0.6);
    if (step >= 3)
        addAt(out, 0.14, bell(noteHz(root + 7), 0.75, 0.3, Chime), 0.55);
    if (step >= 4)
        addAt(out, 0.21, bell(noteHz(root + 12), 0.7, 0.28, Chime), 0.5);
    return out;
}

Buffer pairLeaves()
{
    Buffer out;
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        addAt(out, 0.045 * i, bell(noteHz(notes[i]), 0.5, 0.16, Glass), 1.0 - 0.12 * i);
    // Laid under the bells from the start. Its sweep aims at 9000 Hz, but the band-pass holds at
    // 7350 Hz, which it reaches after about 0.2 s.
    addAt(out, 0.0, swipe(3000, 9000, 0.25, 5), 0.15);
    return out;
}

Buffer miss()
{
    Buffer out;
    addAt(out, 0.0, glide(noteHz(64), noteHz(63), 0.22, 0.012, 0.09));
    addAt(out, 0.16, glide(noteHz(60), noteHz(58.5), 0.32, 0.012, 0.12), 0.9);
    return out;
}

Buffer changeTurn()
{
    Buffer out;
    addAt(out, 0.0, bell(noteHz(67), 0.45, 0.18, Marimba));
    // Struck while the first note still rings; addAt sums the two.
    addAt(out, 0.11, bell(noteHz(72), 0.5, 0.2, Marimba), 0.9);
    return out;
}

// Cards flicking past a thumb: a train of clicks, fast in the middle, with a soft rustle.
Buffer reshuffle()
{
    Buffer out(frames(0.9), 0.0);
    double t = 0.02;
    std::uint32_t seed = 1000;
    for (int card = 0; card < 34; ++card) {
        const double x = double(card) / 33;
        // The gap shrinks from 34 ms at the ends to 18 ms in the middle. The last click starts
        // near 0.81 s and ends within the 0.9 s buffer; more cards or longer gaps would lengthen
        // the sound.
        const double gap = 0.034 - 0.016 * std::sin(Pi * x);
        // The sine of the card number scatters the pitch between 1200 and 4000 Hz without a random
        // source, so the file comes out the same each time.
        const double hz = 2600 + 1400 * std::sin(1.7 * card);
        addAt(out, t, click(hz, 380 + 40 * (card % 3), 0.03, seed++),
              0.55 + 0.45 * std::sin(Pi * x));
        t += gap;
    }
    addAt(out, 0.0, swipe(1200, 2200, 0.85, 99), 0.35);
    return out;
}

Buffer warning()
{
    Buffer out;
    for (int beep = 0; beep < 4; ++beep) {
        // High and low beeps alternate, starting with the high one.
        const double hz = beep % 2 ? 740 : 988;
        Buffer tone(frames(0.13));
        for (size_t i = 0; i < tone.size(); ++i) {
            const double t = double(i) / Rate;
            double value = 0;
            for (int n = 1; n <= 7; n += 2)
                value += std::sin(2 * Pi * hz * n * t) / n; // a soft square
            // The smallest of the three wins: a 5 ms rise, a level top and a 15 ms fall. Beeps of
            // 0.13 s every 0.16 s leave 30 ms of silence between them.
            const double gate = std::min({1.0, t / 0.005, (0.13 - t) / 0.015});
            tone[i] = value * gate;
        }
        addAt(out, 0.16 * beep, tone);
    }
    return out;
}

Buffer timeUp()
{
    Buffer out(frames(0.85));
    LowPass filter;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        double value = 0;
        for (int n = 1; n <= 24; ++n) {
            // The two tones lie 8.8 Hz apart, so their fundamentals beat about nine times a second
            // and the higher harmonics faster still.
            value += std::sin(2 * Pi * 146.8 * n * t) / n;
            value += 0.7 * std::sin(2 * Pi * 155.6 * n * t) / n; // a rough, beating buzz
        }
        const double gate = std::min({1.0, t / 0.01, (0.85 - t) / 0.12});
        out[i] = filter.process(value, 2200) * std::max(0.0, gate);
    }
    return out;
}

Buffer fanfare()
{
    Buffer out;
    addAt(out, 0.00, brass(noteHz(67), 0.16));
    addAt(out, 0.17, brass(noteHz(67), 0.16));
    addAt(out, 0.34, brass(noteHz(72), 0.24));
    addAt(out, 0.60, brass(noteHz(76), 0.24));
    // The chord is mixed in its own buffer so that one gain of 0.8 scales its three voices
    // together; the middle one ends up at 0.48.
    Buffer chord;
    addAt(chord, 0.0, brass(noteHz(79), 0.9, 0.006));
    addAt(chord, 0.0, brass(noteHz(76), 0.9, 0.005), 0.6);
    addAt(chord, 0.0, brass(noteHz(72), 0.9, 0.005), 0.55);
    addAt(out, 0.86, chord, 0.8);
    addAt(out, 0.86, bell(noteHz(91), 1.0, 0.3, Glass), 0.25);
    return out;
}

struct Recipe {
    const char* name;
    std::function<Buffer()> make;
    // The loudest sample as a share of full scale. writeWave scales to it, so levels inside `make`
    // only set the balance between the parts of one sound.
    double peak;
};

// The names must agree with systemSoundNames in both directions, or main stops before writing any
// file.
const Recipe recipes[] = {
    {"_click1.wav", [] { return click(2400, 950, 0.05, 11); }, 0.55},
    {"_click2.wav", [] { return click(1500, 620, 0.055, 12); }, 0.55},
    {"_click3.wav", [] { return clickPair(1800, 2700, 13); }, 0.5},
    {"_click4.wav", [] { return clickPair(2700, 1800, 15); }, 0.5},
    {"_clicku.wav", [] { return glide(700, 1400, 0.07, 0.002, 0.025); }, 0.45},
    {"_clickd.wav", [] { return glide(1400, 700, 0.07, 0.002, 0.025); }, 0.45},
    {"_ins.wav", [] { return glide(420, 980, 0.11, 0.004, 0.05); }, 0.5},
    {"_del.wav",
     [] {
         Buffer out = glide(900, 260, 0.14, 0.003, 0.06);
         addAt(out, 0.0, swipe(4000, 1200, 0.12, 21), 0.25);
         return out;
     },
     0.5},
    {"_start.wav",
     [] {
         Buffer out;
         const int notes[] = {72, 76, 79, 84};
         // Each note is shorter but louder than the last: from 0.7 s at 0.8 to 0.55 s at 0.95.
         for (int i = 0; i < 4; ++i)
             addAt(out, 0.09 * i, bell(noteHz(notes[i]), 0.7 - 0.05 * i, 0.22, Chime),
                   0.8 + 0.05 * i);
         return out;
     },
     0.7},
    {"_place.wav", place, 0.4},
    {"_swipe1.wav", [] { return swipe(900, 4200, 0.17, 31); }, 0.45},
    {"_swipe2.wav", [] { return swipe(4200, 800, 0.19, 32); }, 0.45},
    {"_silent.wav", [] { return Buffer(frames(0.04), 0.0); }, 0.0},
    {"_match1a.wav", [] { return matchChime(0); }, 0.6},
    {"_match1b.wav", [] { return matchChime(1); }, 0.6},
    {"_match1c.wav", [] { return matchChime(2); }, 0.62},
    {"_match1d.wav", [] { return matchChime(3); }, 0.64},
    {"_match1e.wav", [] { return matchChime(4); }, 0.66},
    {"_match2.wav", pairLeaves, 0.55},
    {"_miss.wav", miss, 0.45},
    {"_chng.wav", changeTurn, 0.55},
    {"_reshuff.wav", reshuffle, 0.55},
    {"_warn1.wav", warning, 0.34},
    {"_time.wav", timeUp, 0.52},
    {"_win1.wav", fanfare, 0.65},
};

const char* const systemSoundNames[] = {
#include "sound/systemsoundnames.inc"
};

// Finds by text, not by pointer. The result points into `recipes`, is null for an unknown name,
// and is the first entry if a name occurs twice.
const Recipe* recipeFor(std::string_view name)
{
    const auto found = std::find_if(std::begin(recipes), std::end(recipes),
                                    [name](const Recipe& recipe) { return recipe.name == name; });
    return found == std::end(recipes) ? nullptr : found;
}

// Every listed sound has a recipe and every recipe a place in the list: a sound added on one
// side only fails the build.
bool recipesMatchTheList()
{
    // Carries on after a mismatch, so one run reports all of them.
    bool match = true;
    for (const char* name : systemSoundNames) {
        if (!recipeFor(name)) {
            std::fprintf(stderr, "no recipe for the system sound %s\n", name);
            match = false;
        }
    }
    for (const Recipe& recipe : recipes) {
        const auto listed =
            std::find_if(std::begin(systemSoundNames), std::end(systemSoundNames),
                         [&](const char* name) { return recipe.name == std::string_view(name); });
        if (listed == std::end(systemSoundNames)) {
            std::fprintf(stderr, "%s is not in the list of system sounds\n", recipe.name);
            match = false;
        }
    }
    return match;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // This has to come before the loop, which uses the result of recipeFor without checking for
    // null.
    if (!recipesMatchTheList())
        return 1;
    for (const char* name : systemSoundNames) {
        const Recipe& sound = *recipeFor(name);
        // The folder must already exist, because opening a file stream does not create it.
        const std::string path = std::string(argv[1]) + "/" + name;
        if (!writeWave(path, sound.make(), sound.peak)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
