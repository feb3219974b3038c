/*
 * Builds the menus and entries that screens share. The helpers for particular menus pair a fixed
 * caption with an object name and pass both to the general addMenu() or addEntry(), which let Qt
 * create the object and then name it. The bar or menu passed in owns what is made, so a caller
 * connects the returned pointer but does not delete it.
 */
#include "widgets/menus.h"

#include "platform/text.h"

#include <QMenuBar>

namespace widgets
{

namespace
{

using platform::Text;

// The macro only marks a literal for translation in the "Twindle" context. A Text turns into a
// QString when it is handed to addMenu() or addEntry().
constexpr Text FileMenu{QT_TRANSLATE_NOOP("Twindle", "&File")};
constexpr Text OptionsMenu{QT_TRANSLATE_NOOP("Twindle", "&Options")};
constexpr Text HelpMenu{QT_TRANSLATE_NOOP("Twindle", "&Help")};
constexpr Text ExitEntry{QT_TRANSLATE_NOOP("Twindle", "E&xit")};
constexpr Text HowToPlayEntry{QT_TRANSLATE_NOOP("Twindle", "&How to Play")};
constexpr Text AboutEntry{QT_TRANSLATE_NOOP("Twindle", "&About")};

} // namespace

QMenu* addFileMenu(QMenuBar* bar, const char* objectName)
{
    return addMenu(bar, objectName, FileMenu);
}

QMenu* addOptionsMenu(QMenuBar* bar)
{
    return addMenu(bar, "mnuOptions", OptionsMenu);
}

QMenu* addHelpMenu(QMenuBar* bar)
{
    return addMenu(bar, "mnuHelp", HelpMenu);
}

QMenu* addMenu(QMenuBar* bar, const char* objectName, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

QMenu* addMenu(QMenu* menu, const char* objectName, const QString& caption)
{
    QMenu* submenu = menu->addMenu(caption);
    submenu->setObjectName(QLatin1String(objectName));
    return submenu;
}

QAction* addEntry(QMenu* menu, const char* objectName, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(objectName));
    return action;
}

QAction* addExitEntry(QMenu* file)
{
    return addEntry(file, "mnuExit", ExitEntry);
}

QAction* addHowToPlayEntry(QMenu* help)
{
    QAction* howTo = addEntry(help, "mnuHowTo", HowToPlayEntry);
    howTo->setShortcut(Qt::Key_F1);
    return howTo;
}

QAction* addAboutEntry(QMenu* help, const char* objectName)
{
    return addEntry(help, objectName, AboutEntry);
}

} // namespace widgets
