// The ring around the focused control.
#include "widgets/focusring.h"
#include "support/focusring.h"

#include <QApplication>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// A light screen with a button touching a black-bordered white box, as the launcher's "-"
// touches its player count, another button and a text box below.
class FocusRingTest : public testing::Test
{
protected:
    // Places every control at fixed pixels, so the tests can compare grabs of exact areas. The
    // ring is asked for once, for the whole screen, and no test names a control to it.
    FocusRingTest()
    {
        screen.setFixedSize(300, 200);
        QPalette palette = screen.palette();
        palette.setColor(QPalette::Window, QColor(250, 245, 230));
        screen.setPalette(palette);
        screen.setAutoFillBackground(true);
        left->setGeometry(20, 20, 100, 30);
        // Starts at x 120, where the left button ends (20 + 100), so a ring around that button has
        // to lie over this box.
        counter->setGeometry(120, 20, 30, 30);
        counter->setFrameStyle(QFrame::Box | QFrame::Plain);
        counter->setAutoFillBackground(true);
        QPalette white = counter->palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        counter->setPalette(white);
        right->setGeometry(200, 20, 80, 30);
        box->setGeometry(20, 100, 200, 30);
        widgets::showFocusRing(&screen);
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void showActive()
    {
        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }

    // Declared before the controls because their initialisers take its address as parent. It
    // deletes them with itself.
    QWidget screen;
    QPushButton* left = new QPushButton(QStringLiteral("Left"), &screen);
    QLabel* counter = new QLabel(QStringLiteral("1"), &screen);
    QPushButton* right = new QPushButton(QStringLiteral("Right"), &screen);
    QLineEdit* box = new QLineEdit(&screen);
};

TEST_F(FocusRingTest, RingsTheFocusedControlFromTheFirstFrame)
{
    // The window is not active yet, so Qt only notes this control as the one to focus.
    left->setFocus();
    screen.show();
    EXPECT_GE(support::focusRingContrast(&screen, left), 3.0)
        << "the focus given before the screen is shown is ringed as it shows, over the "
           "touching box too";
    showActive();
    EXPECT_GE(support::focusRingContrast(&screen, left), 3.0) << "and once it is active";
}

TEST_F(FocusRingTest, FollowsTheFocusAndCoversNothingOfTheControl)
{
    showActive();
    for (QWidget* control : QList<QWidget*>{left, box, right}) {
        control->setFocus(Qt::TabFocusReason);
        EXPECT_GE(support::focusRingContrast(&screen, control), 3.0)
            << control->metaObject()->className();
        // The control's own area is grabbed with the ring and again without it. Equal images mean
        // the ring paints no pixel inside the control.
        auto* ring = screen.findChild<QFocusFrame*>();
        const QImage ringed = screen.grab(control->geometry()).toImage();
        ring->hide();
        EXPECT_EQ(screen.grab(control->geometry()).toImage(), ringed)
            << "the control looks as without the ring";
        // Shown again so that the next control starts with a visible ring.
        ring->show();
    }
    screen.setFocus();
    auto* ring = screen.findChild<QFocusFrame*>();
    // Asks for the ring's own hidden flag, which does not depend on whether its parent is showing.
    EXPECT_TRUE(ring->isHidden()) << "the screen itself is not ringed";
}

} // namespace
