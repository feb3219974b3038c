// SPDX-License-Identifier: GPL-3.0-or-later
// Enter on the focused button, the order of Tab, and the names screen readers hear.
#include "widgets/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The keys go to the second button, so a handler that pressed the window's first button instead of
// the focused one would show in firstClicks. pressOnEnter is given only the parent, and must reach
// the buttons created on it before the call.
TEST(Accessibility, EnterReturnAndSpacePressTheFocusedButton)
{
    QWidget screen;
    auto* first = new QPushButton(QStringLiteral("&Begin Game"), &screen);
    auto* second = new QPushButton(QStringLiteral("Exit"), &screen);
    second->move(0, 40);
    widgets::pressOnEnter(&screen);
    screen.show();
    // Focus and key handling depend on an active window, hence the fatal assertion after this:
    // without activation the counts below would mean nothing.
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QSignalSpy firstClicks(first, &QPushButton::clicked);
    QSignalSpy secondClicks(second, &QPushButton::clicked);
    second->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(second, key);
    // One click for each of the three keys. A key handled twice, once by the button and once by
    // the added handler, would give more than 3.
    EXPECT_EQ(secondClicks.count(), 3);
    EXPECT_EQ(firstClicks.count(), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name),
              QStringLiteral("Begin Game"))
        << "a button's name is its caption without the access key's mark";
}

TEST(Accessibility, TabVisitsTheControlsInTheOrderGiven)
{
    QWidget screen;
    QList<QWidget*> controls;
    for (int i = 0; i < 4; ++i)
        controls.append(new QPushButton(QString::number(i), &screen));
    // The order 2, 0, 3, 1 differs from the order of creation, which Qt follows by default, so the
    // test cannot pass without setTabOrder.
    const QList<QWidget*> order{controls[2], controls[0], controls[3], controls[1]};
    widgets::setTabOrder(order);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    order.first()->setFocus(Qt::TabFocusReason);
    // Focus is checked before Tab is sent, so the first pass checks the starting control and the
    // Tab after the last control goes unchecked.
    for (QWidget* expected : order) {
        EXPECT_EQ(QApplication::focusWidget(), expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST(Accessibility, AValueIsNamedWithItsCaption)
{
    QWidget screen;
    auto* value = new QLabel(QStringLiteral("7"), &screen);
    // The label shows "7" while the spoken value is "7 of 10": the name is built from the two
    // strings passed in, joined by a space, not from the label's own text.
    widgets::nameValue(value, QStringLiteral("Matches:"), QStringLiteral("7 of 10"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name),
              QStringLiteral("Matches: 7 of 10"));
}
