/*
 * Shapes what screen readers and the keyboard meet on a screen. A request for a role or a reading
 * order is stored in a small object owned by the widget, and a factory installed with the first
 * such request hands Qt an interface that answers from it. The role is copied when that interface
 * is made, so it has to be set before a screen reader first asks for the widget; the reading order
 * is looked up at each query, so later changes count. Widgets without a stored shape keep Qt's own
 * interface.
 */
#include "widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QPushButton>
#include <optional>

namespace
{

// What a screen tells screen readers of one of its widgets beyond Qt's own interface: the
// widget's role, and the children they find in it. A child object of the widget.
class AccessibleShape : public QObject
{
public:
    // The key by which of() finds the shape. The class has no Q_OBJECT, so findChild() cannot tell
    // its type from a plain QObject: no other direct child of the widget may bear this name.
    static constexpr char Name[] = "accessibleShape";

    explicit AccessibleShape(QWidget* widget) : QObject(widget) { setObjectName(Name); }

    static AccessibleShape* of(QObject* widget)
    {
        // Direct children only, or a panel would take the shape of a widget nested in it for its
        // own.
        return widget->findChild<AccessibleShape*>(Name, Qt::FindDirectChildrenOnly);
    }

    // Call it only when readingOrder is set. Controls deleted since then have become null pointers
    // and are skipped; isHidden() asks about the control itself, so one on a screen not yet shown
    // still counts.
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (const QPointer<QWidget>& control : *readingOrder) {
            if (control && !control->isHidden())
                shown.append(control);
        }
        return shown;
    }

    QAccessible::Role role = QAccessible::NoRole;
    // Unset leaves the children to Qt; an empty list means that the widget has none.
    std::optional<QList<QPointer<QWidget>>> readingOrder;
};

class ShapedAccessible : public QAccessibleWidget
{
public:
    ShapedAccessible(QWidget* widget, const AccessibleShape& shape)
        : QAccessibleWidget(widget, shape.role), m_shape(shape)
    {
    }

    int childCount() const override
    {
        return m_shape.readingOrder ? int(m_shape.shownChildren().size())
                                    : QAccessibleWidget::childCount();
    }

    QAccessibleInterface* child(int index) const override
    {
        if (!m_shape.readingOrder)
            return QAccessibleWidget::child(index);
        const QList<QWidget*> shown = m_shape.shownChildren();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!m_shape.readingOrder)
            return QAccessibleWidget::indexOfChild(child);
        if (!child)
            return -1;
        // An object that is no widget casts to null, which the list never holds, so the result is
        // -1.
        return int(m_shape.shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    const AccessibleShape& m_shape;
};

QAccessibleInterface* shapedInterface(const QString&, QObject* object)
{
    // A null result lets Qt go on to its other ways of making an interface.
    if (!object || !object->isWidgetType())
        return nullptr;
    const AccessibleShape* shape = AccessibleShape::of(object);
    return shape ? new ShapedAccessible(static_cast<QWidget*>(object), *shape) : nullptr;
}

// Made before Qt makes the widget's interface, which it keeps for the widget's life.
AccessibleShape& shapeOf(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(shapedInterface);
        return true;
    }();
    (void)installed;
    AccessibleShape* shape = AccessibleShape::of(widget);
    return shape ? *shape : *new AccessibleShape(widget);
}

} // namespace

namespace widgets
{

void pressOnEnter(QWidget* screen)
{
    // A push button outside a dialog takes Enter only as an auto-default button.
    for (QPushButton* button : screen->findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

void setTabOrder(const QList<QWidget*>& controls)
{
    // Each control is linked to the one before it, so a list of none or one changes nothing.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void readAsDialog(QWidget* screen)
{
    shapeOf(screen).role = QAccessible::Dialog;
}

void readAsStatus(QWidget* status)
{
    shapeOf(status).role = QAccessible::AlertMessage;
}

void setReadingOrder(QWidget* area, const QList<QWidget*>& controls)
{
    AccessibleShape& shape = shapeOf(area);
    shape.role = QAccessible::Pane;
    // A second call replaces the whole order.
    shape.readingOrder.emplace(controls.begin(), controls.end());
}

void nameValue(QWidget* value, const QString& caption, const QString& valueText)
{
    value->setAccessibleName(caption + QLatin1Char(' ') + valueText);
}

} // namespace widgets
