// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/session/matchrecord.h"
#include "support/testgamecontext.h"
#include "widgets/fitlabel.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

// A results screen on test doubles, with the system sounds in its program folder.
class ResultsFixture : public testing::Test
{
protected:
    ResultsFixture()
    {
        test.writeSystemSounds();
        test.writeFile(QStringLiteral("qorvel.txt"), "How to play");
    }

    // A game of `pairs` pairs in which the cards' miss counters add up to `missTotal`: every
    // card matched without a miss (a counter of 1), the rest of the misses on the first card.
    void setMissTotal(int pairs, int missTotal)
    {
        game.setup.pairCount = pairs;
        game.cards.clear();
        for (int item = 1; item <= 2 * pairs; ++item)
            game.cards.append({item, 0, true});
        game.cards[0].misses = 1 + missTotal - 2 * pairs;
    }

    void setOnePlayer(const QString& name, int matches) { setPlayers({{name, matches}}); }

    void setPlayers(const QList<std::pair<QString, int>>& players)
    {
        game.setup.seats.clear();
        game.matches.clear();
        for (const auto& [name, matches] : players) {
            game.setup.seats.append(Seat{name});
            game.matches.append(matches);
        }
    }

    static widgets::FitLabel* label(QWidget& form, const char* name)
    {
        auto* found = form.findChild<widgets::FitLabel*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The label's text, or "(hidden)" when the loaded screen does not show it.
    static QString shown(QWidget& form, const char* name)
    {
        widgets::FitLabel* found = label(form, name);
        if (!found)
            return QStringLiteral("(missing)");
        return found->isVisibleTo(&form) ? found->text() : QStringLiteral("(hidden)");
    }

    support::TestGameContext test;
    MatchRecord game;
};
