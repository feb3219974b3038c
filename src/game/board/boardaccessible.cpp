// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/boardaccessible.h"

#include "game/board/boardarea.h"
#include "game/session/deck.h"
#include "game/board/imagecontrol.h"
#include "game/gametexts.h"
#include "records/recordfile.h"

#include <QAccessibleWidget>

namespace
{

// A card, or one of the sound buttons: a button that can be pressed while it is enabled, and
// that is focused while the keyboard's frame is on it.
class ImageControlAccessible : public QAccessibleWidget
{
public:
    explicit ImageControlAccessible(ImageControl* control)
        : QAccessibleWidget(control, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = control()->isKeyboardFocused();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            control()->activate();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ImageControl* control() const { return static_cast<ImageControl*>(widget()); }
};

class BoardAreaAccessible : public QAccessibleWidget
{
public:
    explicit BoardAreaAccessible(BoardArea* area) : QAccessibleWidget(area, QAccessible::Pane) {}

    int childCount() const override { return int(area()->shownControls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = area()->shownControls();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(area()->shownControls().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    BoardArea* area() const { return static_cast<BoardArea*>(widget()); }
};

// A picture or sound as its author named it: "Golden_Retriever.jpg" reads "Golden Retriever".
QString mediaName(const QByteArray& fileName)
{
    QString name = records::displayText(fileName);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.simplified();
}

QAccessibleInterface* boardInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("ImageControl"))
        return new ImageControlAccessible(static_cast<ImageControl*>(object));
    if (className == QLatin1String("BoardArea"))
        return new BoardAreaAccessible(static_cast<BoardArea*>(object));
    return nullptr;
}

} // namespace

namespace boardaccessible
{

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(boardInterface);
        return true;
    }();
    (void)installed;
}

QString cardName(int place, const Card& card, bool faceUp)
{
    using namespace game::texts;
    if (faceUp && card.type == "T")
        return QString(CardText).arg(QString::number(place),
                                     records::displayText(card.content).simplified());
    if (faceUp && card.type == "P")
        return QString(CardPicture).arg(QString::number(place), mediaName(card.content));
    if (faceUp && card.type == "S")
        return QString(CardSound).arg(QString::number(place), mediaName(card.content));
    return QString(CardFaceDown).arg(place);
}

} // namespace boardaccessible
