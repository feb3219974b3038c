#include "game/help/opentexteditor.h"
#include "support/testgamecontext.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{

using platform::MessageButton;
using platform::MessageIcon;

TEST(OpenInTextEditor, OpensTheFileOfTheProgramFolderWithoutAMessage)
{
    support::TestGameContext test;
    test.writeFile(QStringLiteral("qorvel.txt"), "How to play");

    OpenInTextEditor(test.context(), QStringLiteral("qorvel.txt"));

    EXPECT_EQ(test.textEditor.opened(), QStringList{test.path(QStringLiteral("qorvel.txt"))});
    EXPECT_TRUE(test.messages.shown().isEmpty());
}

// The category index the game reads may be spelt in capitals; that file is the one to edit.
TEST(OpenInTextEditor, OpensAnExistingFileSpeltInAnotherCase)
{
    support::TestGameContext test;
    const QString existing = test.writeFile(QStringLiteral("QORVEL.INI"), "\"Colours.colours\"");

    OpenInTextEditor(test.context(), QStringLiteral("qorvel.ini"));

    EXPECT_EQ(test.textEditor.opened(), QStringList{existing});
}

TEST(OpenInTextEditor, SaysWhichFileAndWhereWhenNoEditorStartsAtOnceOrLater)
{
    for (const bool atOnce : {true, false}) {
        for (const char* name : {"qorvel.txt", "qorvel.ini"}) {
            SCOPED_TRACE(std::string(name) + (atOnce ? ", at once" : ", later"));
            support::TestGameContext test;
            test.writeFile(QLatin1String(name), "text");
            test.textEditor.setFailing(atOnce);
            test.messages.expect(MessageButton::Ok);

            OpenInTextEditor(test.services(), QLatin1String(name));
            if (!atOnce) {
                EXPECT_TRUE(test.messages.shown().isEmpty());
                test.textEditor.failLastOpened();
            }

            ASSERT_EQ(test.messages.shown().size(), 1);
            const platform::MessageRequest& box = test.messages.last();
            EXPECT_EQ(box.icon, MessageIcon::Error);
            EXPECT_EQ(box.title, QStringLiteral("Twindle Zodovovavor Error!"));
            EXPECT_EQ(box.text, QStringLiteral("Unable to start a text editor for %1.  Please open "
                                               "this file with any text editor:  %2")
                                    .arg(QString::fromLatin1(name).toUpper(),
                                         test.path(QLatin1String(name))));
        }
    }
}

// Named as missing whether it is missing before the editor starts or when the opener says so.
TEST(OpenInTextEditor, AMissingFileIsNamedAsMissing)
{
    for (const bool beforeStart : {true, false}) {
        SCOPED_TRACE(beforeStart ? "before the start" : "said by the opener");
        support::TestGameContext test;
        if (!beforeStart)
            test.writeFile(QStringLiteral("qorvel.txt"), "text");
        test.messages.expect(MessageButton::Ok);

        OpenInTextEditor(test.services(), QStringLiteral("qorvel.txt"));
        if (beforeStart) {
            EXPECT_TRUE(test.textEditor.opened().isEmpty()) << "no editor for nothing";
        } else {
            QFile::remove(test.path(QStringLiteral("qorvel.txt")));
            test.textEditor.failLastOpened(platform::EditorFailure::FileMissing);
        }

        EXPECT_EQ(test.messages.texts(),
                  QStringList{"QORVEL.TXT was not found.  It belongs in the program folder:  " +
                              test.path(QStringLiteral("qorvel.txt"))});
        EXPECT_EQ(test.messages.last().icon, MessageIcon::Error);
    }
}

} // namespace
