// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/launcher/seatchoice.h"

#include "artwork/artwork.h"
#include "game/gametexts.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace
{

// Puts a picture button at the trailing end of a line edit, with a menu of one person entry and
// three computer entries behind it. A picked entry goes out through chosen, and show brings the
// resulting state back into the ticks, the enabled entries and the tooltip. The event filter
// follows hover and focus, and updateButton combines them with m_computer into the button's look.
// The box's context menu borrows the same actions.
constexpr int IconPixels = 18;

} // namespace

// The box is the parent of this object and of the menu, so m_nameBox outlives every use here and
// nothing needs deleting by hand.
SeatChoice::SeatChoice(QLineEdit* nameBox, int player)
    : QObject(nameBox), m_nameBox(nameBox),
      m_button(nameBox->addAction(QIcon(), QLineEdit::TrailingPosition)),
      m_menu(new QMenu(nameBox)), m_entries(new QActionGroup(this))
{
    m_button->setObjectName(QStringLiteral("seatChoice%1").arg(player));
    m_menu->setObjectName(QStringLiteral("seatMenu%1").arg(player));
    addEntry(game::texts::SeatPerson, Seat::Kind::Person, Seat::Level::Medium);
    addEntry(game::texts::SeatComputerEasy, Seat::Kind::Computer, Seat::Level::Easy);
    addEntry(game::texts::SeatComputerMedium, Seat::Kind::Computer, Seat::Level::Medium);
    addEntry(game::texts::SeatComputerHard, Seat::Kind::Computer, Seat::Level::Hard);
    connect(m_button, &QAction::triggered, this, [this] {
        // Lines up the menu's right edge with the box's: in a box 200 pixels wide, a menu 150 wide
        // starts at x = 199 - 150 = 49.
        m_menu->popup(m_nameBox->mapToGlobal(m_nameBox->rect().bottomRight()) -
                      QPoint(m_menu->sizeHint().width(), 0));
    });
    m_nameBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_nameBox, &QWidget::customContextMenuRequested, this, &SeatChoice::showContextMenu);
    m_nameBox->installEventFilter(this);
    updateButton();
}

void SeatChoice::addEntry(const QString& text, Seat::Kind kind, Seat::Level level)
{
    QAction* entry = m_menu->addAction(text);
    entry->setCheckable(true);
    // Packs both values into one number for show to compare. This needs Person to be 0 and levels
    // to stay below 10, as show takes 10 and above for the computer.
    entry->setData(QVariant::fromValue(int(kind) * 10 + int(level)));
    m_entries->addAction(entry);
    // Qt has already moved the tick when this is emitted, so a choice that is turned down needs
    // another call of show to put the tick back.
    connect(entry, &QAction::triggered, this, [this, kind, level] { emit chosen(kind, level); });
}

void SeatChoice::show(Seat::Kind kind, Seat::Level level, LauncherModel::ComputerRefusal refusal)
{
    m_computer = kind == Seat::Kind::Computer;
    // The person entry was added with Medium, so a person's own level is ignored; otherwise a
    // person with another level would match no entry.
    const int shown = int(kind) * 10 + int(m_computer ? level : Seat::Level::Medium);
    for (QAction* entry : m_entries->actions()) {
        const bool isComputer = entry->data().toInt() >= 10;
        // setChecked does not emit triggered, so showing a state never sends chosen back.
        entry->setChecked(entry->data().toInt() == shown);
        entry->setEnabled(!isComputer || refusal == LauncherModel::ComputerRefusal::None);
    }
    switch (refusal) {
    case LauncherModel::ComputerRefusal::None:
        m_button->setToolTip(game::texts::SeatChoiceTip);
        break;
    case LauncherModel::ComputerRefusal::TimedGame:
        m_button->setToolTip(game::texts::SeatComputerNotTimed);
        break;
    case LauncherModel::ComputerRefusal::LastPerson:
        m_button->setToolTip(game::texts::SeatComputerNotAlone);
        break;
    }
    updateButton();
}

void SeatChoice::updateButton()
{
    const auto picture = m_computer ? artwork::Picture::Computer : artwork::Picture::Person;
    m_button->setIcon(QIcon(artwork::picture(picture, {IconPixels, IconPixels})));
    m_button->setText(m_computer ? game::texts::SeatChoiceComputer : game::texts::SeatChoicePerson);
    m_button->setVisible(m_computer || m_hovered || m_nameBox->hasFocus());
}

// The seat's entries first, the box's editing entries after them.
void SeatChoice::showContextMenu(const QPoint& at)
{
    QMenu* menu = m_nameBox->createStandardContextMenu();
    const QList<QAction*> editing = menu->actions();
    QAction* first = editing.isEmpty() ? nullptr : editing.first();
    // The entries still belong to m_menu and outlive the deletion of this menu. With `first` null
    // they are appended.
    menu->insertActions(first, m_entries->actions());
    menu->insertSeparator(first);
    menu->exec(m_nameBox->mapToGlobal(at));
    delete menu;
}

bool SeatChoice::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_hovered = true;
        updateButton();
        break;
    case QEvent::Leave:
        m_hovered = false;
        updateButton();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Qt has moved the focus before it sends these events, so hasFocus already gives the new
        // answer.
        updateButton();
        break;
    case QEvent::KeyPress:
        // Shift+F10 opens the context menu as the menu key does, for keyboards without one.
        if (const auto* key = static_cast<QKeyEvent*>(event);
            key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            showContextMenu(
                m_nameBox->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
