// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

    // A game of `pairs` pairs in which the cards' miss counters add up to `missTotal`:
    // every counter 1, the rest on the first card.
    void setMissTotal(int pairs, int missTotal)
    {
        test.state.PairCount = std::int16_t(pairs);
        for (int card = 1; card <= 2 * pairs; ++card)
            test.state.CardMissCounts[card] = 1;
        test.state.CardMissCounts[1] = std::int16_t(1 + missTotal - 2 * pairs);
    }

    void setOnePlayer(const QString& name, int matches)
    {
        test.state.PlayerCount = 1;
        test.state.Seats[1].name = name;
        test.state.Seats[1].matches = std::int16_t(matches);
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
};
