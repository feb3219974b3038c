// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// One place at the table of a game: who sits there, who plays for it and the pairs it found.
struct Seat {
    enum class Kind { Person, Computer };
    // How well a computer player plays; a person's seat keeps the default.
    enum class Level { Easy, Medium, Hard };

    QString name;
    Kind kind = Kind::Person;
    Level level = Level::Medium;
    std::int16_t matches = 0;

    bool operator==(const Seat&) const = default;
};
