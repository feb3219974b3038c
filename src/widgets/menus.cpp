#include "widgets/menus.h"

#include <QMenuBar>

namespace widgets
{

QMenu* addFileMenu(QMenuBar* bar)
{
    return addMenu(bar, "mnuFile", QStringLiteral("&File"));
}

QMenu* addHelpMenu(QMenuBar* bar)
{
    return addMenu(bar, "mnuHelp", QStringLiteral("&Help"));
}

QMenu* addMenu(QMenuBar* bar, const char* objectName, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

QAction* addEntry(QMenu* menu, const char* objectName, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(objectName));
    return action;
}

QAction* addExitEntry(QMenu* file)
{
    return addEntry(file, "mnuExit", QStringLiteral("E&xit"));
}

QAction* addHowToPlayEntry(QMenu* help)
{
    QAction* howTo = addEntry(help, "mnuHowTo", QStringLiteral("&How to Play"));
    howTo->setShortcut(Qt::Key_F1);
    return howTo;
}

QAction* addAboutEntry(QMenu* help, const char* objectName)
{
    return addEntry(help, objectName, QStringLiteral("&About"));
}

} // namespace widgets
