#include "game/help/opentexteditor.h"
#include "support/testgamecontext.h"

#include <gtest/gtest.h>

namespace
{

using platform::MessageButton;
using platform::MessageIcon;

TEST(OpenInTextEditor, OpensTheFileOfTheProgramFolderWithoutAMessage)
{
    support::TestGameContext test;

    EXPECT_TRUE(OpenInTextEditor(test.context(), QStringLiteral("qorvel.txt")));

    EXPECT_EQ(test.textEditor.opened(), QStringList{test.path(QStringLiteral("qorvel.txt"))});
    EXPECT_TRUE(test.messages.shown().isEmpty());
}

TEST(OpenInTextEditor, SaysSoWhenNoEditorCanBeStarted)
{
    support::TestGameContext test;
    test.textEditor.setFailing(true);
    test.messages.expect(MessageButton::Ok);

    EXPECT_FALSE(OpenInTextEditor(test.services(), QStringLiteral("qorvel.ini")));

    ASSERT_EQ(test.messages.shown().size(), 1);
    const platform::MessageRequest& box = test.messages.last();
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.title, QStringLiteral("Twindle Zodovovavor Error!"));
    EXPECT_TRUE(box.text.contains(QStringLiteral("QORVEL.INI")));
    EXPECT_TRUE(box.text.contains(test.path(QStringLiteral("qorvel.ini")))) << "says where it is";
}

} // namespace
