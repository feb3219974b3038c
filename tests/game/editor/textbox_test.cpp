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
    QApplication::clipboard()->setText(" \"Wild\". ");
    box.paste();
    EXPECT_EQ(box.text(), "Big Wild Cats");
    EXPECT_EQ(box.cursorPosition(), 9);
    QApplication::processEvents();
    EXPECT_EQ(refusals, 3) << "one message for the paste, once it is done";
    for (const QList<QVariant>& edit : edits)
        EXPECT_FALSE(edit[0].toString().contains('"')) << "no edit ever holds a quote";

    QApplication::clipboard()->setText("\"");
    box.paste();
    QApplication::processEvents();
    EXPECT_EQ(box.text(), "Big Wild Cats");
    EXPECT_EQ(refusals, 4);
}

} // namespace
} // namespace editor
