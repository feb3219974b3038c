#include "game/editor/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace editor
{
namespace
{

class TextBoxes : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* column = new QVBoxLayout(&window);
        for (QWidget* control : std::initializer_list<QWidget*>{&first, &second, &button})
            column->addWidget(control);
        for (TextBox* box : {&first, &second}) {
            const QString name = box == &first ? "first" : "second";
            connect(box, &TextBox::gotFocus, [this, name] { events << name + " got focus"; });
            connect(box, &TextBox::lostFocus, [this, name] { events << name + " lost focus"; });
            connect(box, &TextBox::clicked, [this, name] { events << name + " clicked"; });
        }
        QObject::connect(&button, &QPushButton::clicked, [this] { events << "button clicked"; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first.setFocus();
        QApplication::processEvents();
        events.clear();
    }
    static void connect(TextBox* box, void (TextBox::*signal)(), std::function<void()> slot)
    {
        QObject::connect(box, signal, slot);
    }
    static void connect(TextBox* box, void (TextBox::*signal)(Qt::FocusReason),
                        std::function<void()> slot)
    {
        QObject::connect(box, signal, [slot](Qt::FocusReason) { slot(); });
    }

    QWidget window;
    TextBox first;
    TextBox second;
    QPushButton button{"Go"};
    QStringList events;
};

TEST_F(TextBoxes, ValidateAndLostFocusRunBeforeTheClickOfTheControlThatTookTheFocus)
{
    first.setValidator([this] {
        events << "first validated";
        return true;
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(events, QStringList({"first validated", "first lost focus", "button clicked"}));

    events.clear();
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_EQ(events, QStringList({"second got focus", "second clicked"}))
        << "a button took the focus before";
}

TEST_F(TextBoxes, AValidateThatRefusesKeepsTheFocusWhereItWas)
{
    first.setValidator([this] {
        events << "first refused";
        return false;
    });
    QTest::keyClick(&first, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(first.hasFocus());
    EXPECT_EQ(events.first(), "first refused");
    EXPECT_FALSE(events.contains("first lost focus"));
    EXPECT_FALSE(events.contains("first got focus")) << "taking the focus back is no new visit";
}

TEST_F(TextBoxes, TheFocusReasonTellsTabbingFromClicking)
{
    QList<Qt::FocusReason> reasons;
    QObject::connect(&second, &TextBox::gotFocus,
                     [&reasons](Qt::FocusReason reason) { reasons << reason; });
    QTest::keyClick(&first, Qt::Key_Tab);
    first.setFocus();
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_EQ(reasons, QList<Qt::FocusReason>({Qt::TabFocusReason, Qt::MouseFocusReason}));
}

TEST_F(TextBoxes, RefusedCharactersStayOutWhetherTypedOrPasted)
{
    int refusals = 0;
    first.setRefusedCharacters(".\"", [&refusals] { ++refusals; });
    QTest::keyClicks(&first, "Big.Cats\"");
    EXPECT_EQ(first.text(), "BigCats");
    EXPECT_EQ(refusals, 2);

    first.setCursorPosition(3);
    QApplication::clipboard()->setText(" \"Wild\". ");
    first.paste();
    EXPECT_EQ(first.text(), "Big Wild Cats");
    EXPECT_EQ(first.cursorPosition(), 9);
    EXPECT_EQ(refusals, 3);
    first.setText("set \"by\" the program");
    EXPECT_EQ(refusals, 3) << "only what the user types or pastes is refused";
}

TEST_F(TextBoxes, SettingTheTextItHoldsLeavesTheCaret)
{
    first.setText("Animals");
    first.setCursorPosition(2);
    first.setTextKeepingCaret("Animals");
    EXPECT_EQ(first.cursorPosition(), 2);
    first.setTextKeepingCaret("Birds");
    EXPECT_EQ(first.text(), "Birds");
}

} // namespace
} // namespace editor
