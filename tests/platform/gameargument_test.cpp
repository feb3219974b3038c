// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gameargument.h"

#include <gtest/gtest.h>

// Checks that a gameset's folder name, put into an argument list, is read back unchanged even when
// it starts with a dash or holds a space.
TEST(GameArgument, TheInstalledCategoryTravelsAsOneArgument)
{
    for (const QString& dir : {QStringLiteral("animals"), QStringLiteral("-style"),
                               QStringLiteral("two words")}) {
        // The list starts with the program's name, as the reader skips the first entry.
        const QStringList arguments = QStringList{"twindle association version"} +
                                      platform::categoryArguments(dir);
        EXPECT_EQ(arguments.size(), 2);
        EXPECT_EQ(platform::categoryFromArguments(arguments), dir);
    }
    // No folder gives no argument, not an empty option.
    EXPECT_TRUE(platform::categoryArguments({}).isEmpty());
    const std::pair<QStringList, QString> cases[] = {
        {{"game"}, ""},
        {{"--category=animals"}, ""}, // the program's own name
        {{"game", "-platform", "offscreen", "--category=shapes"}, "shapes"},
        {{"game", "--categoryshapes"}, ""},
    };
    for (const auto& [arguments, dir] : cases)
        EXPECT_EQ(platform::categoryFromArguments(arguments), dir) << arguments.join(' ').toStdString();
}
