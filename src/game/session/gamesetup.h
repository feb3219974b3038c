// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/seat.h"
#include "records/gameset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

// Everything a game starts from, as a value: the gameset with its items decoded once, the seats,
// the time limit, the reshuffle, speech and the seed of the random sequence. The launcher makes
// it; the board, the tools and the tests start a game from it alone.
struct GameSetup {
    enum class Kind { Text, Picture, Sound, Unknown };

    // One item of the gameset, as a card shows it.
    struct Item {
        Kind kind = Kind::Unknown;
        // A text card's text; a picture's or a sound's file name within the gameset folder.
        QString text;
        // The full path of a picture's or a sound's file; empty for a text, and for a file that
        // is not there or whose name is not one plain file name.
        QString mediaPath;
        bool operator==(const Item&) const = default;
    };

    struct Gameset {
        QString title;     // the category's display name
        QString directory; // relative to the program folder
        // The hex SHA-256 of the items' records in file order: an edited gameset tells apart.
        QByteArray itemsHash;
        // Item n of the file at index n - 1; items 2k - 1 and 2k form pair k.
        QList<Item> items;
        // The items as read, for the deal (the deck lays out records, not decoded items).
        QList<records::Item> records;
        // The languages its two sides speak, where the gameset names them.
        records::SideLanguages languages;

        QString file() const { return directory + u'/' + directory + QStringLiteral(".twd"); }
        // The pair of item `number` (from 1).
        static int pairOf(int number) { return records::pairNumber(number); }
    };

    Gameset gameset;
    int pairCount = 10; // 10, 15 or 21
    QList<Seat> seats;  // one to four, in seat order; their matches are 0
    // The seat that had the last turn of the game before (0 before the first game of the run):
    // the first turn goes to the seat after it.
    int lastSeat = 0;
    int timeLimitSeconds = 0; // 0: not timed
    bool reshuffle = false;
    struct Speech {
        bool on = false; // text cards are read aloud
        QString voice;   // the espeak-ng voice; empty: the desktop's language
        bool operator==(const Speech&) const = default;
    } speech;
    std::uint32_t seed = 0;
    // Pairs (numbers from 1) to deal first, in order, as practice picks them; empty: every pair
    // drawn at random.
    QList<int> chosenPairs;

    bool isTimed() const { return timeLimitSeconds > 0; }
};

// The full path of a media file named `fileName` in the gameset folder; empty when not there.
using MediaPath = std::function<QString(const QString& fileName)>;

// The gameset `directory` titled `title` with `items` decoded: kinds, texts and media paths.
GameSetup::Gameset decodeGameset(const QString& title, const QString& directory,
                                 const QList<records::Item>& items, const MediaPath& mediaPath);
