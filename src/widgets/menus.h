#pragma once

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace widgets
{

// The menus every screen of both programs carries. Each entry has an object name, by which
// tests find it whatever its caption; a screen connects the entries to its own handlers.
// File, named "mnuFile" unless the screen names it otherwise.
QMenu* addFileMenu(QMenuBar* bar, const char* objectName = "mnuFile");
// Options, named "mnuOptions": placed after File and before Help, it holds the settings kept in the
// program folder's settings file (language, speech).
QMenu* addOptionsMenu(QMenuBar* bar);
QMenu* addHelpMenu(QMenuBar* bar);
QMenu* addMenu(QMenuBar* bar, const char* objectName, const QString& caption);
// A submenu of `menu`.
QMenu* addMenu(QMenu* menu, const char* objectName, const QString& caption);
QAction* addEntry(QMenu* menu, const char* objectName, const QString& caption);

// File > Exit, named "mnuExit".
QAction* addExitEntry(QMenu* file);
// Help > How to Play on F1, named "mnuHowTo".
QAction* addHowToPlayEntry(QMenu* help);
// Help > About, named "mnuAbout" unless the screen names it otherwise.
QAction* addAboutEntry(QMenu* help, const char* objectName = "mnuAbout");

} // namespace widgets
