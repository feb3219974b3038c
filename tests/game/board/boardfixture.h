// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board/gameform.h"
#include "game/board/imagecontrol.h"
#include "support/testgamecontext.h"
#include "support/wavefiles.h"
#include "widgets/fitlabel.h"

#include <QPointer>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// A board on the test doubles: a gameset "gs" in the program folder, system sounds of 100 ms,
// players and options set as the launcher sets them, and helpers to deal and play turns.
class BoardFixture : public ::testing::Test
{
public:
    BoardFixture();
    ~BoardFixture() override;

    // Items as records ("T dog", "P dog.bmp"); the title record comes first.
    void writeGameset(const QList<QByteArray>& items);
    // `pairs` pairs of two text items each.
    void writeTextGameset(int pairs);
    // Ten pairs: `first` (which may name "Big_dog.bmp" and "bark.wav", written here), then
    // pairs of text items.
    void writeMediaGameset(const QList<QByteArray>& first);
    void setPlayers(const QStringList& names);
    void setTimed(const QString& limit);

    // Makes and loads a board of `pairCount` pairs (a fixed seed unless given).
    GameForm* open(int pairCount, std::uint32_t seed = 11);
    // Runs the deal to the opening of the game.
    void deal();
    // open() and deal().
    GameForm* start(int pairCount, std::uint32_t seed = 11);

    void click(int index);
    void key(Qt::Key key);
    // Advances until the next turn can begin (cards enabled, the turn's timer stopped).
    void finishTurn();
    // A matching turn / a missing turn on the cards left, played to its end.
    void playMatch();
    void playMiss();
    // The lowest card on the board, and one on the board that does not pair with it.
    int firstOnBoard() const;
    int nonPartnerOf(int index) const;
    bool isOnBoard(int index) const;
    // The place of the item with this content; 0 when it is not dealt.
    int placeOf(const QByteArray& content) const;
    bool turnIsOpen() const;
    // The board is still up (not closed by the end of the game).
    bool boardOpen() const { return form && form->isVisible(); }

    QWidget* child(const char* name) const;
    QString label(const char* name) const;
    bool labelVisible(const char* name) const;
    QStringList played() const { return ctx.sound.played(); }
    // The played sounds whose names start with `prefix`.
    QStringList playedMatching(const QString& prefix) const;
    // Makes deferred deletions happen, as the event loop would.
    static void flushDeletes();

    support::TestGameContext ctx;
    QPointer<GameForm> form;
};
