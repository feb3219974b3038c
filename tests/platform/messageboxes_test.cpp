// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtmessageboxes.h"
#include "support/scriptedmessageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{

using platform::MessageButton;
using platform::MessageButtons;
using platform::MessageIcon;

// Tests message boxes in two forms: QtMessageBoxes, which opens real QMessageBox dialogs, and
// ScriptedMessageBoxes, which answers from a prepared list. Showing a real box blocks, so
// showAndPress queues a timer first; it fires inside the box's own event loop, fills a SeenBox and
// presses a button. With the scripted form, answers are queued by expect before the boxes are
// asked for, and the failures it reports are themselves caught and checked.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Shows the request on a real QMessageBox, notes what it shows and presses `press`
// (or Escape when `press` is empty).
MessageButton showAndPress(platform::QtMessageBoxes& boxes, const platform::MessageRequest& request,
                           QMessageBox::StandardButton press, SeenBox& seen)
{
    // Must be queued before show, which does not return until the box is answered. The captured
    // references stay valid because this function is still waiting in show when the timer fires.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        // Button texts can hold an '&' that marks the keyboard shortcut, so "&Yes" is noted as
        // "Yes". The order of buttons varies with the desktop style, hence the sort.
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(button->text().remove('&'));
        seen.buttons.sort();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text().remove('&');
        if (press == QMessageBox::NoButton)
            box->reject();
        else
            box->button(press)->click();
    });
    return boxes.show(request);
}

TEST(QtMessageBoxesTest, ShowsTheRequestAndReturnsThePressedButton)
{
    platform::QtMessageBoxes boxes;
    SeenBox seen;
    // Yes is pressed while No is the default, so the result can only match if the pressed button
    // is returned.
    EXPECT_EQ(showAndPress(boxes,
                           {"Replace it?", MessageIcon::None, MessageButtons::YesNoCancel,
                            MessageButton::No, "Twindle Zodovovavor"},
                           QMessageBox::Yes, seen),
              MessageButton::Yes);
    EXPECT_EQ(seen.title, "Twindle Zodovovavor");
    EXPECT_EQ(seen.text, "Replace it?");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, (QStringList{"Cancel", "No", "Yes"}));
    EXPECT_EQ(seen.defaultButton, "No");
}

TEST(QtMessageBoxesTest, UntitledBoxGetsTheDefaultTitleAndEscapeAnswersTheSafeButton)
{
    platform::QtMessageBoxes game;
    // The text given to the constructor becomes the title of boxes whose request has none; without
    // it, the default title checked below is used.
    platform::QtMessageBoxes installer("QORVEL Game Install");
    SeenBox seen;
    EXPECT_EQ(showAndPress(
                  game, {"Sure?", MessageIcon::None, MessageButtons::YesNo, MessageButton::No, {}},
                  QMessageBox::NoButton, seen),
              MessageButton::No);
    EXPECT_EQ(seen.title, "Twindle Zodovovavor Version");

    SeenBox error;
    EXPECT_EQ(
        showAndPress(installer,
                     {"Failed.", MessageIcon::Error, MessageButtons::Ok, MessageButton::Ok, {}},
                     QMessageBox::NoButton, error),
        MessageButton::Ok);
    EXPECT_EQ(error.title, "QORVEL Game Install");
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.buttons, QStringList{"OK"});
}

TEST(ScriptedMessageBoxesTest, AnswersFromTheScriptAndRecordsEveryBox)
{
    support::ScriptedMessageBoxes boxes;
    // Answers are used in the order queued: Yes goes to the question and Ok to the information
    // box.
    boxes.expect(MessageButton::Yes);
    boxes.expect(MessageButton::Ok);
    EXPECT_TRUE(boxes.askYesNo("Save?", "Twindle Zodovovavor"));
    boxes.information("Saved.", "Twindle Zodovovavor Information.");
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].buttons, MessageButtons::YesNo);
    // askYesNo makes No the default although the caller never names a default button.
    EXPECT_EQ(boxes.shown()[0].defaultButton, MessageButton::No);
    EXPECT_EQ(boxes.last().icon, MessageIcon::Information);
    EXPECT_EQ(boxes.last().title, "Twindle Zodovovavor Information.");
    EXPECT_EQ(boxes.texts(), (QStringList{"Save?", "Saved."}));
}

TEST(ScriptedMessageBoxesTest, UnexpectedBoxFailsTheTestAndGetsTheSafeAnswer)
{
    support::ScriptedMessageBoxes boxes;
    // Starts as true so that the later check for false proves that the unexpected box did return
    // an answer.
    bool answer = true;
    // The macro catches the failure reported inside it and passes only if there is exactly one and
    // its message contains the given text.
    EXPECT_NONFATAL_FAILURE(answer = boxes.askYesNo("Delete everything?", "Twindle Zodovovavor"),
                            "Unexpected message box: title \"Twindle Zodovovavor\", text \"Delete "
                            "everything?\"");
    EXPECT_FALSE(answer);

    // An error box has no Yes button, so a scripted answer that does not fit is reported instead
    // of being returned.
    boxes.expect(MessageButton::Yes);
    EXPECT_NONFATAL_FAILURE(boxes.error("Broken.", "Twindle Zodovovavor Error!"),
                            "Scripted answer Yes is not a button");
    // Boxes that caused a failure are recorded as well.
    EXPECT_EQ(boxes.shown().size(), 2);
}

TEST(ScriptedMessageBoxesTest, UnusedAnswersFailTheTest)
{
    // The inner braces end the object's life within the macro, so the failure raised on
    // destruction for the unused answer is caught there.
    EXPECT_NONFATAL_FAILURE(
        {
            support::ScriptedMessageBoxes boxes;
            boxes.expect(MessageButton::No);
        },
        "1 scripted message box answer(s) never used; the next is No");
}

} // namespace

// A timer may close the window behind an open box (a timed game running out while the box
// waits); the box goes with it and counts as answered with the safe button.
TEST(QtMessageBoxesTest, ABoxWhoseWindowClosesMeanwhileAnswersTheSafeButton)
{
    // Allocated with new and never deleted here, because WA_DeleteOnClose makes closing the window
    // free it.
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Queued now, but it fires once the box runs its event loop, so the window closes while show
    // is still waiting.
    QTimer::singleShot(0, window, &QWidget::close);
    // Keeps the test from hanging: a box still open after two seconds is closed. If none is open,
    // activeModalWidget returns null and nothing happens.
    QTimer::singleShot(2000, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });

    platform::QtMessageBoxes boxes;
    EXPECT_EQ(
        boxes.show({"Sure?", MessageIcon::None, MessageButtons::YesNo, MessageButton::No, {}}),
        MessageButton::No);
}
