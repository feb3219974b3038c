// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programstyle.h"

#include <QIconEngine>
#include <QPainter>

namespace
{

// An icon of the base style, asked for the first time it is drawn.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const QProxyStyle& style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    // The copy starts unloaded and asks the base style itself when it is first drawn.
    QIconEngine* clone() const override { return new DeferredIconEngine(m_style, m_which); }

private:
    const QIcon& icon()
    {
        // The flag, not a null check on m_icon, marks the load, so an empty icon from the base
        // style is not asked for again at each paint.
        if (!m_loaded) {
            // Goes to the base style, since m_style's own standardIcon would hand back another
            // deferred engine and drawing would never reach an image.
            m_icon = m_style.baseStyle()->standardIcon(m_which);
            m_loaded = true;
        }
        return m_icon;
    }

    // Must outlive the engine and its clones, as it is used at drawing time.
    const QProxyStyle& m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_loaded = false;
};

} // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    // The option and widget are not kept for the later request. QIcon takes ownership of the
    // engine.
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new DeferredIconEngine(*this, icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}
