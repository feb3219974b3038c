// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace
{

TEST(StandardMenus, FileAndHelpInThatOrderWithNamedEntries)
{
    // Owns the menu bar and, through it, the menus and entries, which is what lets findChild reach
    // them from the window below.
    QMainWindow window;
    QMenu* file = widgets::addFileMenu(window.menuBar());
    // Added before Exit, as a screen has to do, because entries stand in the order they are added.
    QAction* own = widgets::addEntry(file, "mnuPlayAgain", QStringLiteral("&Play Again"));
    widgets::addExitEntry(file);
    QMenu* help = widgets::addHelpMenu(window.menuBar());
    widgets::addHowToPlayEntry(help);
    widgets::addAboutEntry(help, "mnuHelpAbout");

    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Help"));
    EXPECT_EQ(file->actions().first(), own) << "a screen's own entries come first";

    // Each row gives the object name an entry is found by, the menu it must be in, its text with
    // the mnemonic mark, and its shortcut. An empty key sequence means the entry must have none.
    const struct {
        const char* name;
        QMenu* menu;
        const char* caption;
        QKeySequence shortcut;
    } entries[] = {
        {"mnuPlayAgain", file, "&Play Again", {}},
        {"mnuExit", file, "E&xit", {}},
        {"mnuHowTo", help, "&How to Play", QKeySequence(Qt::Key_F1)},
        {"mnuHelpAbout", help, "&About", {}},
    };
    for (const auto& entry : entries) {
        auto* action = window.findChild<QAction*>(QLatin1String(entry.name));
        // Stops here when an entry is missing, as the checks below use the pointer.
        ASSERT_NE(action, nullptr) << entry.name;
        EXPECT_TRUE(entry.menu->actions().contains(action)) << entry.name;
        EXPECT_EQ(action->text(), QLatin1String(entry.caption)) << entry.name;
        EXPECT_EQ(action->shortcut(), entry.shortcut) << entry.name;
    }
}

} // namespace
