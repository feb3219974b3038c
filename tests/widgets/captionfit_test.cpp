// SPDX-License-Identifier: GPL-3.0-or-later
// A button's caption first takes the free room it is given, and only then is drawn smaller.
#include "widgets/captionfit.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

TEST(CaptionFit, AButtonWidensIntoItsFreeRoomBeforeItsCaptionShrinks)
{
    struct Case {
        const char* caption;
        int widest;
        bool widened;
        bool shrunk;
    };
    const Case cases[] = {
        {"&Time Game", 400, false, false},                  // fits: left as it is
        {"Jeu &chronométré à la minute", 400, true, false}, // room enough beside it
        {"Jeu &chronométré à la minute près, sans fin", 130, true,
         true}, // all the room, then smaller
    };
    for (const Case& c : cases) {
        QPushButton button(QString::fromUtf8(c.caption));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(12);
        button.setFont(font);
        button.setGeometry(0, 0, 113, 33);
        widgets::widenToFit(&button, c.widest);
        widgets::fitCaption(&button);
        EXPECT_EQ(button.width() > 113, c.widened) << c.caption;
        EXPECT_LE(button.width(), c.widest) << c.caption;
        EXPECT_EQ(button.font().pointSizeF() < 12, c.shrunk) << c.caption;
        EXPECT_EQ(button.height(), 33) << c.caption;
    }
}

} // namespace
