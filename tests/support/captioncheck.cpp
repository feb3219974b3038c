// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/captioncheck.h"

#include "platform/language.h"
#include "widgets/captionfit.h"
#include "widgets/fitlabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>

// Finds captions that a window does not show whole and reports them as test failures.
// captionsNotShownWhole walks the visible widgets below a window, and faultOf hands each to the
// check for its kind, which answers with an empty string or a description of the fault. The checks
// measure text with the widget's own font against its current geometry, so the window has to be
// laid out first. SpokenLanguage switches the application's language for as long as it lives, and
// expectShownWholeInLanguage also compares the message boxes shown with their translations. The
// printing function lets GoogleTest name a language by its code.
void platform::PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

namespace support
{

// The locale and the application's children are noted before the translations go in; the
// destructor needs both to restore the earlier state.
SpokenLanguage::SpokenLanguage(const QString& code)
    : m_localeBefore(QLocale()), m_childrenBefore(QCoreApplication::instance()->children())
{
    platform::installTranslations(*QCoreApplication::instance(), QLocale(code));
}

SpokenLanguage::~SpokenLanguage()
{
    // A translator removes itself from the application when it is deleted.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        // Translators that were there before this object stay. Deleting inside the loop is sound
        // because findChildren returned a list of its own, which does not change as children go.
        if (!m_childrenBefore.contains(translator))
            delete translator;
    }
    QLocale::setDefault(m_localeBefore);
}

namespace
{

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool exceeds(QSize needed, QSize room)
{
    // Too much in either direction is enough; a text exactly as large as its room fits.
    return needed.width() > room.width() || needed.height() > room.height();
}

QString labelFault(const QLabel& label)
{
    if (const auto* fit = qobject_cast<const widgets::FitLabel*>(&label)) {
        if (!fit->isCut())
            return {};
        // Tells two kinds of cut apart. If the text is complete once the break marks are gone, it
        // was too large even at its smallest size; otherwise letters are missing and both versions
        // are reported.
        QString drawn = fit->text();
        drawn.remove(QChar(0x200B)); // where a long word may break
        if (drawn == fit->fullText())
            return quoted(fit->fullText()) +
                   QStringLiteral(" larger than its room at its smallest size");
        // Both texts go into one arg call, so a "%2" within the caption itself is not taken for a
        // placeholder.
        return QStringLiteral("%1 cut to %2").arg(quoted(fit->fullText()), quoted(fit->text()));
    }
    // Rich text is left out because the font metrics would measure its tags as if they were drawn.
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText)
        return {};
    // The room a QLabel lays its text out in: inside its frame and margin, and its indent on the
    // side it is aligned to.
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    // A negative indent on a framed label means half the width of an "x", less the margin: with an
    // "x" 8 pixels wide and a margin of 1, the indent is 3.
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    // The flags have to match how the label draws: a wrapped text grows in height instead of
    // width, and with a buddy the "&" marks a shortcut and takes no room.
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0) |
                      (label.buddy() ? Qt::TextShowMnemonic : 0);
    if (!exceeds(label.fontMetrics().boundingRect(room, flags, label.text()).size(), room.size()))
        return {};
    return quoted(label.text()) + QStringLiteral(" larger than its room");
}

// A button's caption against the contents rectangle its style draws the caption in.
QString buttonFault(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return {};
    // Filled in by hand, since a widget's own initStyleOption is protected and cannot be called
    // from here.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        // A style may keep room for a default button's frame, so these features can change the
        // contents rectangle it answers with.
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    } else if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
    }
    // A tool button is not drawn from a QStyleOptionButton, so its own contents rectangle is taken
    // instead of asking the style.
    const QRect room = qobject_cast<const QToolButton*>(&button)
                           ? button.contentsRect()
                           : button.style()->subElementRect(contents, &option, &button);
    // A button that breaks its caption between words says so in its "wordWrap" property.
    const bool wraps = button.property("wordWrap").toBool();
    const int flags =
        Qt::AlignCenter | Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : Qt::TextSingleLine);
    QSize needed = button.fontMetrics().boundingRect(room, flags, button.text()).size();
    // The icon stands beside the caption and uses up width too: a 16 pixel icon adds 20 with the
    // gap of 4.
    if (!button.icon().isNull() && qobject_cast<const QPushButton*>(&button))
        needed.rwidth() += button.iconSize().width() + 4;
    if (!exceeds(needed, room.size()))
        return {};
    return quoted(button.text()) + QStringLiteral(" larger than its room");
}

// Every entry of a drop-down list, as it would stand in the closed list's field.
QString listFault(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    // Whether the list is editable and has a frame can change the field the style returns, so both
    // are copied over.
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    QStringList wide;
    // Any entry may become the current one, so all are measured, and the wide ones are reported
    // together as one fault.
    for (int i = 0; i < list.count(); ++i) {
        if (list.fontMetrics().horizontalAdvance(list.itemText(i)) > field.width())
            wide << quoted(list.itemText(i));
    }
    if (wide.isEmpty())
        return {};
    return wide.join(QStringLiteral(", ")) + QStringLiteral(" wider than the list");
}

// A text box's text (a default name), or its placeholder when empty, against the room its frame,
// its margins and the buttons at its ends leave.
QString lineEditFault(const QLineEdit& box)
{
    // The placeholder is seen only while the box is empty, so it is measured only then.
    const QString text = box.text().isEmpty() ? box.placeholderText() : box.text();
    if (text.isEmpty())
        return {};
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    // A QLineEdit keeps 2 pixels free at either side of its text.
    constexpr int SideMargin = 2;
    QRect room = box.style()
                     ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
                     .marginsRemoved(box.textMargins())
                     .adjusted(SideMargin, 0, -SideMargin, 0);
    for (const QToolButton* end : box.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (!end->isVisibleTo(&box))
            continue;
        // A button past the middle takes from the right, any other from the left; the min and max
        // keep the tightest edge when there are several. With a room from 2 to 197 and a button
        // starting at 176, the right edge becomes 175, the last free pixel.
        if (end->geometry().center().x() > room.center().x())
            room.setRight(std::min(room.right(), end->geometry().left() - 1));
        else
            room.setLeft(std::max(room.left(), end->geometry().right() + 1));
    }
    if (box.fontMetrics().horizontalAdvance(text) <= room.width())
        return {};
    return quoted(text) + QStringLiteral(" wider than its box");
}

QString menuBarFault(const QMenuBar& bar)
{
    QStringList outside;
    for (QAction* title : bar.actions()) {
        // Hidden titles and separators show no caption, so their place does not matter.
        if (title->isVisible() && !title->isSeparator() &&
            !bar.rect().contains(bar.actionGeometry(title)))
            outside << quoted(title->text());
    }
    if (outside.isEmpty())
        return {};
    return outside.join(QStringLiteral(", ")) + QStringLiteral(" outside the menu bar");
}

// A font's size in points on a screen of 96 dpi, whatever its unit.
qreal pointsAt96Dpi(const QFont& font)
{
    // pointSizeF is -1 for a font set in pixels, which then is converted: 16 pixels are 12 points.
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
}

// A caption drawn smaller than its screen's size and smaller than the smallest readable size.
QString sizeFault(const QWidget& widget)
{
    QFont base;
    QFont drawn = widget.font();
    if (const auto* fit = qobject_cast<const widgets::FitLabel*>(&widget)) {
        if (fit->fullText().isEmpty())
            return {};
        base = fit->baseFont();
        drawn = fit->fittedFont();
    } else if (const QVariant kept = widget.property(widgets::BaseFontProperty); kept.isValid()) {
        // This property holds the font a widget had before its caption was fitted. Without it
        // there is no size to compare with, and the widget is passed over.
        base = kept.value<QFont>();
    } else {
        return {};
    }
    const qreal size = pointsAt96Dpi(drawn);
    // Both limits must be missed for a fault: a caption whose base font is already tiny passes as
    // long as it is drawn no smaller than that.
    if (size >= SmallestReadablePoints || size >= pointsAt96Dpi(base))
        return {};
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    const QString caption = label ? label->text() : button ? button->text() : QString();
    return QStringLiteral("%1 drawn at %2 pt").arg(quoted(caption)).arg(size);
}

QString faultOf(const QWidget& widget)
{
    // The size is checked before the room, because a caption can fit only by having been shrunk
    // too far. One fault per widget is reported.
    if (QString small = sizeFault(widget); !small.isEmpty())
        return small;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return labelFault(*label);
    // A tool button that shows its icon alone (a text box's end button) has no caption to fit:
    // its text is what screen readers hear.
    if (const auto* tool = qobject_cast<const QToolButton*>(&widget);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return {};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return buttonFault(*button);
    if (const auto* list = qobject_cast<const QComboBox*>(&widget))
        return listFault(*list);
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget))
        return lineEditFault(*box);
    if (const auto* bar = qobject_cast<const QMenuBar*>(&widget))
        return menuBarFault(*bar);
    return {};
}

QStringList boxesShown(const ScriptedMessageBoxes& messages)
{
    QStringList boxes;
    // Title and text are joined just as in boxesTranslated, since the two lists are compared as
    // strings.
    for (const platform::MessageRequest& request : messages.shown())
        boxes << request.title + QStringLiteral(" | ") + request.text;
    return boxes;
}

QStringList boxesTranslated(const QList<SourceBox>& boxes)
{
    QStringList translated;
    // Translated at the time of the call, so the language under test must still be installed.
    for (const SourceBox& box : boxes)
        translated << box.title.translated() + QStringLiteral(" | ") + box.text.translated();
    return translated;
}

QString nameOf(const QWidget& widget)
{
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    return QStringLiteral("(%1)").arg(QLatin1String(widget.metaObject()->className()));
}

} // namespace

QStringList captionsNotShownWhole(const QWidget& window)
{
    QStringList faults;
    // Searches all levels below the window, but not the window widget itself.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Asks whether the widget would show if the window did, so the window need not be on
        // screen, while hidden pages and their captions are skipped.
        if (!widget->isVisibleTo(&window))
            continue;
        const QString fault = faultOf(*widget);
        if (!fault.isEmpty())
            faults << nameOf(*widget) + QStringLiteral(": ") + fault;
    }
    return faults;
}

void expectShownWholeInLanguage(const QWidget& window, const ScriptedMessageBoxes& messages,
                                const QList<SourceBox>& boxes, const char* language,
                                const char* screen)
{
    // These failures do not end the test, so one run lists all the faults of a window.
    for (const QString& fault : captionsNotShownWhole(window))
        ADD_FAILURE() << language << ", " << screen << ": " << fault.toStdString();
    // Compares the number and order of the boxes as well as their wording.
    EXPECT_EQ(boxesShown(messages), boxesTranslated(boxes)) << language << ", " << screen;
    // In English the source text may rightly be its own translation, so the check below would fail
    // there.
    if (QLatin1String(language) == QLatin1String("en"))
        return;
    for (const SourceBox& box : boxes)
        EXPECT_NE(box.text.translated(), QString::fromUtf8(box.text.source)) << language;
}

} // namespace support
