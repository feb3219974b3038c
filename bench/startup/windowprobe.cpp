// SPDX-License-Identifier: GPL-3.0-or-later
// Times programs from their start to their first visible window, side by side.
//
//   windowprobe [--runs N] --program LABEL TITLE PATH [--env NAME=VALUE]... [--program ...]
//
// Each pass starts every program once, in turn, on the X display of $DISPLAY; the first program
// is the yardstick. A program's time is from the fork to the moment a viewable top-level window
// of its process (_NET_WM_PID) with the title TITLE appears, polled every 5 ms. Its resident
// memory is read 1 s later, then it is killed. Prints min/median/max of each program and its
// ratio to the yardstick measured in the same passes.
#include "xdisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
constexpr auto PollInterval = std::chrono::milliseconds(5);
constexpr auto WindowTimeout = std::chrono::seconds(20);
constexpr auto MemoryDelay = std::chrono::seconds(1);

struct Program {
    std::string label;
    std::string title;
    std::string path;
    std::vector<std::string> environment;
    std::vector<double> milliseconds;
    std::vector<double> residentMegabytes;
};

pid_t start(const Program& program)
{
    return startProgram(program.path, program.environment);
}

double residentMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

bool runOnce(Display& display, Program& program)
{
    const Clock::time_point started = Clock::now();
    const pid_t pid = start(program);
    bool shown = false;
    while (!(shown = display.shownWindow(pid, program.title) != 0) &&
           Clock::now() - started < WindowTimeout) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        std::this_thread::sleep_for(PollInterval);
    }
    const Clock::time_point visible = Clock::now();
    if (shown) {
        program.milliseconds.push_back(
            std::chrono::duration<double, std::milli>(visible - started).count());
        std::this_thread::sleep_until(visible + MemoryDelay);
        program.residentMegabytes.push_back(residentMegabytes(pid));
    } else {
        std::fprintf(stderr, "windowprobe: %s showed no window \"%s\"\n", program.label.c_str(),
                     program.title.c_str());
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return shown;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printTable(const std::vector<Program>& programs, int runs)
{
    const Program& yardstick = programs.front();
    const double baseTime = median(yardstick.milliseconds);
    const double baseMemory = median(yardstick.residentMegabytes);
    std::printf("%d runs each; time from start to the visible window, resident memory 1 s later\n",
                runs);
    std::printf("%-34s %8s %8s %8s %7s %8s %7s\n", "program", "min ms", "median", "max ms", "ratio",
                "RSS MB", "ratio");
    for (const Program& program : programs) {
        const auto [low, high] =
            std::minmax_element(program.milliseconds.begin(), program.milliseconds.end());
        const double time = median(program.milliseconds);
        const double memory = median(program.residentMegabytes);
        std::printf("%-34s %8.1f %8.1f %8.1f %6.2fx %8.1f %6.2fx\n", program.label.c_str(), *low,
                    time, *high, time / baseTime, memory, memory / baseMemory);
    }
}

std::optional<std::vector<Program>> parse(int argc, char* argv[], int& runs)
{
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--program" && i + 3 < argc) {
            programs.push_back({argv[i + 1], argv[i + 2], argv[i + 3], {}, {}, {}});
            i += 3;
        } else if (option == "--env" && i + 1 < argc && !programs.empty()) {
            programs.back().environment.push_back(argv[++i]);
        } else {
            return std::nullopt;
        }
    }
    if (programs.empty())
        return std::nullopt;
    return programs;
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 7;
    std::optional<std::vector<Program>> programs = parse(argc, argv, runs);
    if (!programs) {
        std::fprintf(stderr, "usage: windowprobe [--runs N] --program LABEL TITLE PATH "
                             "[--env NAME=VALUE]... [--program ...]\n");
        return 2;
    }
    Display display;
    if (!display.isOpen()) {
        std::fprintf(stderr, "windowprobe: cannot open the X display\n");
        return 1;
    }
    for (int pass = 0; pass < runs; ++pass) {
        for (Program& program : *programs) {
            if (!runOnce(display, program))
                return 1;
        }
    }
    printTable(*programs, runs);
    return 0;
}
