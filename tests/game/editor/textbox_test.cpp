// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace editor
{
namespace
{

// Tests a one-line text box that keeps out chosen characters and anything past a longest length,
// and reports each refusal through a callback. Each test sets the rules, then types, deletes or
// pastes, and compares text, caret and callback counts. The report for a paste comes only after
// the paste is done, so the tests run the event loop before they count it.
TEST(TextBox, RefusedCharactersStayOutWhetherTypedOrPasted)
{
    TextBox box({});
    int refusals = 0;
    box.setRefusedCharacters(".\"", [&refusals] { ++refusals; });
    QSignalSpy edits(&box, &QLineEdit::textEdited);
    QTest::keyClicks(&box, "Big.Cats\"");
    EXPECT_EQ(box.text(), "BigCats");
    EXPECT_EQ(refusals, 2);

    box.setCursorPosition(3);
    // Without the quotes and the dot, " Wild " is left: six characters put in at position 3, which
    // moves the caret to 9.
    QApplication::clipboard()->setText(" \"Wild\". ");
    box.paste();
    EXPECT_EQ(box.text(), "Big Wild Cats");
    EXPECT_EQ(box.cursorPosition(), 9);
    QApplication::processEvents();
    EXPECT_EQ(refusals, 3) << "one message for the paste, once it is done";
    for (const QList<QVariant>& edit : edits)
        EXPECT_FALSE(edit[0].toString().contains('"')) << "no edit ever holds a quote";

    // Nothing of this paste is left to insert, yet the refusal is still reported.
    QApplication::clipboard()->setText("\"");
    box.paste();
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "Big Wild Cats");
    EXPECT_EQ(refusals, 4);
}

TEST(TextBox, AValueTheProgramShowsStaysAsItIsAndOnlyWhatTheUserAddsIsRefused)
{
    TextBox box({});
    int refusals = 0;
    box.setRefusedCharacters("\"", [&refusals] { ++refusals; });
    box.showValue("say \"hi\"");
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "say \"hi\"");
    EXPECT_EQ(refusals, 0) << "a value read from a file is no edit";

    box.setFocus();
    box.end(false);
    QTest::keyClicks(&box, "!");
    // Position 5 lies just behind the opening quote. The paste loses its own two quotes and goes
    // in as xy, while the quotes already shown stay.
    box.setCursorPosition(5);
    QApplication::clipboard()->setText("x\"y\"");
    box.paste();
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "say \"xyhi\"!");
    EXPECT_EQ(refusals, 1) << "one message for the two quotes of the paste";
}

TEST(TextBox, TextPastTheLongestIsDroppedWithOneMessageForEachEdit)
{
    TextBox box({});
    int refusals = 0;
    int tooLong = 0;
    box.setRefusedCharacters("\"", [&refusals] { ++refusals; });
    box.setLongestText(6, [&tooLong] { ++tooLong; });
    box.setFocus();
    QTest::keyClicks(&box, "abcdefg");
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "abcdef");
    EXPECT_EQ(tooLong, 1);

    // Removing c and d leaves "abef", with room for two. The paste loses its quotes first and is
    // then cut from xyz to xy, so each rule reports once.
    box.setCursorPosition(2);
    box.del();
    box.del();
    QApplication::clipboard()->setText("\"xyz\"");
    box.paste();
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "abxyef");
    EXPECT_EQ(box.cursorPosition(), 4);
    EXPECT_EQ(tooLong, 2);
    EXPECT_EQ(refusals, 1);
}

} // namespace
} // namespace editor
