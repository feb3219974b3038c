#include "widgets/focusring.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace
{

// The look of the ring, for the ring alone: the screens keep the desktop's style.
class FocusRingStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return widgets::FocusRingWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Above the control's neighbours: controls that touch it must not cover the ring.
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask && widget) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returned)) {
                const int width = widgets::FocusRingWidth;
                mask->region = QRegion(widget->rect()) -
                               QRegion(widget->rect().adjusted(width, width, -width, -width));
            }
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_FocusFrame) {
            painter->fillRect(option->rect, widgets::FocusRingColour);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Follows the focus of one screen; it lives as long as the screen.
class FocusRing : public QFocusFrame
{
public:
    explicit FocusRing(QWidget* screen) : QFocusFrame(screen), m_screen(screen)
    {
        setObjectName(QStringLiteral("focusRing"));
        auto* style = new FocusRingStyle;
        style->setParent(this);
        setStyle(style);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        screen->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_screen && event->type() == QEvent::Show)
            follow();
        return QFocusFrame::eventFilter(watched, event);
    }

private:
    // The screen's focus widget, even while another window (a list's popup, a message box) is
    // active: the ring shows where the keyboard returns to.
    void follow()
    {
        QWidget* focused = m_screen->focusWidget();
        setWidget(focused && focused != m_screen ? focused : nullptr);
    }

    QWidget* m_screen;
};

} // namespace

namespace widgets
{

void showFocusRing(QWidget* screen)
{
    new FocusRing(screen);
}

} // namespace widgets
