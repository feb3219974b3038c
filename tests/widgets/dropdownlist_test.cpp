// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse wheel over a closed drop-down list, and the handler it runs.
#include "widgets/dropdownlist.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// A window with a text box before a list of three entries, the first selected.
struct Window {
    // The body runs after the members below are created. The layout gives both widgets to `window`
    // as children, and the text box is added first so that Tab leads from it to the list.
    Window()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(list);
        list->addItems(
            {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
        list->setCurrentIndex(0);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Sends one notch of the wheel, pointed at the list's centre, straight to the list. sendEvent
    // delivers it before returning, so callers can check the result at once.
    void wheelDown()
    {
        const QPointF centre = QRectF(list->rect()).center();
        // An angle of -120 is one standard notch towards the user, which moves a list to its next
        // entry, here from 0 to 1.
        QWheelEvent wheel(centre, list->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }

    QWidget window;
    // Created without a parent; once laid out, `window` owns and deletes both this and the list,
    // so neither is deleted here.
    QLineEdit* before = new QLineEdit;
    widgets::DropDownList* list = new widgets::DropDownList;
};

} // namespace

TEST(DropDownList, TheWheelChangesAClosedListOnlyWhenTheKeyboardFocusedIt)
{
    struct Case {
        const char* name;
        std::function<void(Window&)> focus;
        // Serves as both the expected index and the expected number of signals: the list starts at
        // 0, so one accepted notch gives index 1 and one signal, and a refused one gives 0 and 0.
        int selected;
    };
    const Case cases[] = {
        {"no focus", [](Window& w) { w.before->setFocus(); }, 0},
        {"focused by a click", [](Window& w) { w.list->setFocus(Qt::MouseFocusReason); }, 0},
        {"focused by Tab",
         [](Window& w) {
             // A real Tab key press, so that Qt itself supplies the focus reason instead of the
             // test.
             w.before->setFocus();
             QTest::keyClick(w.before, Qt::Key_Tab);
         },
         1},
        {"focused by Shift+Tab", [](Window& w) { w.list->setFocus(Qt::BacktabFocusReason); }, 1},
        {"Tab, away, then a click",
         [](Window& w) {
             // Keyboard focus must not be remembered: after the list loses the focus and gets it
             // back by a click, the wheel is refused again.
             w.list->setFocus(Qt::TabFocusReason);
             w.before->setFocus(Qt::MouseFocusReason);
             w.list->setFocus(Qt::MouseFocusReason);
         },
         0},
    };
    for (const Case& c : cases) {
        Window w;
        c.focus(w);
        // Made after the focus change, so that only signals caused by the wheel are counted.
        QSignalSpy chosen(w.list, &widgets::DropDownList::chosen);
        w.wheelDown();
        EXPECT_EQ(w.list->currentIndex(), c.selected) << c.name;
        EXPECT_EQ(chosen.count(), c.selected) << c.name;
    }
}

TEST(DropDownList, TheWheelNeverTakesTheFocus)
{
    Window w;
    w.before->setFocus();
    w.wheelDown();
    EXPECT_TRUE(w.before->hasFocus());
    // StrongFocus takes the focus by Tab and click but not by the wheel, unlike Qt::WheelFocus.
    EXPECT_EQ(w.list->focusPolicy(), Qt::StrongFocus);
}

TEST(DropDownList, SelectRunsTheHandlerEvenForTheSelectedEntry)
{
    widgets::DropDownList list;
    list.addItems({QStringLiteral("a"), QStringLiteral("b")});
    list.setCurrentIndex(1);
    QSignalSpy chosen(&list, &widgets::DropDownList::chosen);
    // Entry 1 is already current, so a handler tied to a change of index would not run here.
    list.select(1);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
}
