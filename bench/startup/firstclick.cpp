// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that a quick player's first click is heard whole. Starts PROGRAM with SDL's disk audio
// driver, clicks at X, Y in its window titled TITLE as soon as the window is visible (polled
// every 5 ms), waits 1.5 s and looks for every sample of SOUND (16-bit PCM at 44.1 kHz), from
// its first sound on, in what the program sent to the device.
//
//   firstclick PROGRAM TITLE X Y SOUND
#include "xdisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <signal.h>
#include <sys/wait.h>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;
constexpr auto PollInterval = std::chrono::milliseconds(5);
constexpr auto WindowTimeout = std::chrono::seconds(20);
constexpr auto Listening = std::chrono::milliseconds(1500);
// What the programs ask of the audio device.
constexpr std::uint32_t DeviceRate = 44100;
constexpr int DeviceChannels = 2;
// Converting a mono sound to the device's stereo goes through floating point and may round a
// sample one step either way.
constexpr int Rounding = 1;

std::string contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t little(const std::string& bytes, size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + size_t(i)]);
    return value;
}

// The first channel of a 16-bit PCM WAV file at the device's rate; none for anything else.
std::optional<std::vector<std::int16_t>> waveSamples(const std::string& path)
{
    const std::string bytes = contents(path);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    int channels = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = little(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            if (little(bytes, body, 2) != 1 || little(bytes, body + 4, 4) != DeviceRate ||
                little(bytes, body + 14, 2) != 16)
                return std::nullopt;
            channels = int(little(bytes, body + 2, 2));
        } else if (id == "data" && channels > 0) {
            const size_t end = std::min(bytes.size(), body + size);
            std::vector<std::int16_t> samples;
            for (size_t frame = body; frame + 2 * size_t(channels) <= end; frame += 2 * channels)
                samples.push_back(std::int16_t(little(bytes, frame, 2)));
            return samples;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// The left channel of the device's output.
std::vector<std::int16_t> outputSamples(const std::string& path)
{
    const std::string bytes = contents(path);
    std::vector<std::int16_t> samples;
    for (size_t frame = 0; frame + 2 * DeviceChannels <= bytes.size(); frame += 2 * DeviceChannels)
        samples.push_back(std::int16_t(little(bytes, frame, 2)));
    return samples;
}

bool clickAt(xcb_window_t window, int x, int y)
{
    const std::string command = "xdotool mousemove --window " + std::to_string(window) + " " +
                                std::to_string(x) + " " + std::to_string(y) + " click 1";
    return std::system(command.c_str()) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: firstclick PROGRAM TITLE X Y SOUND\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string title = argv[2];
    const std::string soundPath = argv[5];
    const std::string soundName = soundPath.substr(soundPath.find_last_of('/') + 1);
    const std::optional<std::vector<std::int16_t>> sound = waveSamples(argv[5]);
    if (!sound) {
        std::fprintf(stderr, "firstclick: %s is no 16-bit PCM WAV file at 44.1 kHz\n", argv[5]);
        return 2;
    }
    Display display;
    if (!display.isOpen()) {
        std::fprintf(stderr, "firstclick: cannot open the X display\n");
        return 1;
    }
    char folder[] = "/tmp/firstclick-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string output = std::string(folder) + "/output.raw";

    const Clock::time_point started = Clock::now();
    const pid_t pid =
        startProgram(program, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + output});
    xcb_window_t window = 0;
    while ((window = display.shownWindow(pid, title)) == 0 &&
           Clock::now() - started < WindowTimeout && waitpid(pid, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(PollInterval);
    const bool clicked = window != 0 && clickAt(window, std::atoi(argv[3]), std::atoi(argv[4]));
    std::this_thread::sleep_for(Listening);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    const std::vector<std::int16_t> out = outputSamples(output);
    std::remove(output.c_str());
    rmdir(folder);
    if (!clicked) {
        std::printf("first click: no window \"%s\" to click\n", title.c_str());
        return 1;
    }

    const auto sounding = std::find_if(sound->begin(), sound->end(), [](auto s) { return s != 0; });
    const auto close = [](std::int16_t a, std::int16_t b) { return std::abs(a - b) <= Rounding; };
    const auto heard = std::search(out.begin(), out.end(), sounding, sound->end(), close);
    if (sounding == sound->end() || heard == out.end()) {
        std::printf("first click: %s NOT heard whole\n", soundName.c_str());
        return 1;
    }
    std::printf("first click, the moment the window shows: %s heard whole (%zd samples)\n",
                soundName.c_str(), std::distance(sounding, sound->end()));
    return 0;
}
