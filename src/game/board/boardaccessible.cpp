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

    // The keyboard's frame is the form's own and need not match Qt's focus widget, so the focus a
    // reader hears comes from isKeyboardFocused(), which GameForm::showFocusFrame() sets card by
    // card.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = control()->isKeyboardFocused();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // Pressing from a screen reader takes the same activate() path as Enter on the board. An
    // action of another name does nothing.
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            control()->activate();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because boardInterface() builds this class for "ImageControl" objects alone.
    ImageControl* control() const { return static_cast<ImageControl*>(widget()); }
};

class BoardAreaAccessible : public QAccessibleWidget
{
public:
    explicit BoardAreaAccessible(BoardArea* area) : QAccessibleWidget(area, QAccessible::Pane) {}

    // The three child methods ask shownControls() afresh, so an index is good only until the next
    // card is hidden or shown.
    int childCount() const override { return int(area()->shownControls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = area()->shownControls();
        // A reader may ask with an index from before a card left, so the range is tested against
        // the list as it is now.
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        // A control that is not shown now gives -1, as indexOf() finds nothing.
        return int(area()->shownControls().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    BoardArea* area() const { return static_cast<BoardArea*>(widget()); }
};

// A picture or sound as its author named it: "Golden_Retriever.jpg" reads "Golden Retriever".
QString mediaName(QString name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last ending goes: "a.b.jpg" gives "a.b". A dot in first place is kept, since
    // cutting there would leave an empty name.
    if (dot > 0)
        name.truncate(dot);
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name.simplified();
}

// A type other than T, P or S leaves the kind at the item's default; cardName() and faceName()
// count on Unknown for such cards.
GameSetup::Item faceOf(const Card& card)
{
    GameSetup::Item face;
    if (card.type == "T")
        face.kind = GameSetup::Kind::Text;
    else if (card.type == "P")
        face.kind = GameSetup::Kind::Picture;
    else if (card.type == "S")
        face.kind = GameSetup::Kind::Sound;
    face.text = records::displayText(card.content);
    return face;
}

QAccessibleInterface* boardInterface(const QString& className, QObject* object)
{
    // Returning nullptr for other classes leaves them to Qt's remaining factories.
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
    // Each GameForm calls install(); the static's initialiser runs once, so the factory is not
    // added again for a second board.
    static const bool installed = [] {
        QAccessible::installFactory(boardInterface);
        return true;
    }();
    (void)installed;
}

QString faceName(const GameSetup::Item& face)
{
    using namespace game::texts;
    switch (face.kind) {
    case GameSetup::Kind::Text:
        return face.text.simplified();
    case GameSetup::Kind::Picture:
        return QString(PictureFace).arg(mediaName(face.text));
    case GameSetup::Kind::Sound:
        return QString(SoundFace).arg(mediaName(face.text));
    case GameSetup::Kind::Unknown:
        break;
    }
    return {};
}

QString cardName(int place, const Card& card, bool faceUp)
{
    const GameSetup::Item face = faceOf(card);
    if (!faceUp || face.kind == GameSetup::Kind::Unknown)
        return QString(game::texts::CardFaceDown).arg(place);
    // Both values go in with one arg() call, so a "%1" within the card's own text is not taken for
    // a placeholder.
    return QString(game::texts::CardText).arg(QString::number(place), faceName(face));
}

} // namespace boardaccessible
