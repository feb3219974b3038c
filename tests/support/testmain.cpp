// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test program: a QApplication on the offscreen platform speaking English as
// the programs do (with English's plural forms), then GoogleTest.
// The environment CTest gives a test is filled in here too, so a test program run by hand
// behaves the same.
#include "platform/language.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace
{

void setDefault(const char* name, const char* value)
{
    if (qEnvironmentVariableIsEmpty(name))
        qputenv(name, value);
}

} // namespace

int main(int argc, char** argv)
{
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("SDL_AUDIODRIVER", "dummy");
    setDefault("TWZ_SOURCE_DIR", TWZ_SOURCE_DIR_PATH);
    setDefault("TWZ_GAME_DIR", TWZ_GAME_DIR_PATH);
    QApplication app(argc, argv);
    platform::installTranslations(app, QLocale(QLocale::English));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
