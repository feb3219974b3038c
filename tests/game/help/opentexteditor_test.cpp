// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help/helptextwindow.h"
#include "game/help/opentexteditor.h"
#include "support/testgamecontext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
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
    // writeFile() returns the path as spelt here, in capitals, and the check expects exactly that
    // path although the call asks for the lower-case name.
    const QString existing = test.writeFile(QStringLiteral("QORVEL.INI"), "\"Colours.colours\"");

    OpenInTextEditor(test.context(), QStringLiteral("qorvel.ini"));

    EXPECT_EQ(test.textEditor.opened(), QStringList{existing});
}

TEST(OpenInTextEditor, SaysWhichFileAndWhereWhenNoEditorStartsAtOnceOrLater)
{
    for (const bool atOnce : {true, false}) {
        for (const char* name : {"qorvel.ini"}) {
            SCOPED_TRACE(std::string(name) + (atOnce ? ", at once" : ", later"));
            // A new context for each round, so that messages and opened files are counted from
            // zero.
            support::TestGameContext test;
            test.writeFile(QLatin1String(name), "text");
            test.textEditor.setFailing(atOnce);
            test.messages.expect(MessageButton::Ok);

            OpenInTextEditor(test.services(), QLatin1String(name));
            // In the later case the call itself succeeds, so no message may be up yet; it comes
            // only when the editor reports its failure.
            if (!atOnce) {
                EXPECT_TRUE(test.messages.shown().isEmpty());
                test.textEditor.failLastOpened();
            }

            ASSERT_EQ(test.messages.shown().size(), 1);
            const platform::MessageRequest& box = test.messages.last();
            EXPECT_EQ(box.icon, MessageIcon::Error);
            EXPECT_EQ(box.title, QStringLiteral("Twindle Zodovovavor Error!"));
            // The name is shown in capitals but the path keeps its real spelling, so qorvel.ini
            // appears as QORVEL.INI and then as the path ending in qorvel.ini. Passing both
            // strings to one arg() call fills both places in one pass, so a percent sign in the
            // path is left alone.
            EXPECT_EQ(box.text, QStringLiteral("Unable to start a text editor for %1.  Please open "
                                               "this file with any text editor:  %2")
                                    .arg(QString::fromLatin1(name).toUpper(),
                                         test.path(QLatin1String(name))));
        }
    }
}

// Where no application opens the help text, whether the opener fails at once or later, the
// game shows the same text in a read-only window of its own instead of a message. There is one
// such window: asked for again, it shows the text as it is then.
TEST(OpenInTextEditor, WithoutAnEditorTheHelpTextIsShownInTheGamesOwnWindow)
{
    // The application lists hidden windows and those of other kinds too, so this keeps only
    // visible help windows.
    const auto helpWindows = [] {
        QList<HelpTextWindow*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<HelpTextWindow*>(widget); window && window->isVisible())
                shown << window;
        }
        return shown;
    };
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "at once" : "later");
        support::TestGameContext test;
        test.textEditor.setFailing(atOnce);
        // The second text overwrites the file while the window with the first is still open.
        // Finding one window with the new text shows that it was reused and read again.
        for (const QByteArray& text :
             {QByteArray("HOW TO PLAY\r\n\r\nTurn two cards.  Caf\xc3\xa9"),
              QByteArray("Read anew\r\n")}) {
            test.writeFile(QStringLiteral("qorvel.txt"), text);

            OpenInTextEditor(test.services(), QStringLiteral("qorvel.txt"));
            if (!atOnce)
                test.textEditor.failLastOpened();

            EXPECT_TRUE(test.messages.shown().isEmpty());
            const QList<HelpTextWindow*> windows = helpWindows();
            ASSERT_EQ(windows.size(), 1);
            EXPECT_TRUE(windows.first()->txtHelp->isReadOnly());
            // The file is read as UTF-8, and the text box gives its line ends back as a single
            // newline, so "Read anew\r\n" is compared as "Read anew\n".
            EXPECT_EQ(
                windows.first()->txtHelp->toPlainText(),
                QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
        // Closed only after both texts, and its deletion delivered, so that the next round starts
        // without a help window.
        helpWindows().first()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(helpWindows().isEmpty());
    }
}

// The game's help window closes by its Close button or by Esc, wherever the focus is in it.
TEST(OpenInTextEditor, TheGamesHelpWindowClosesByItsButtonOrByEsc)
{
    // Esc is sent to the text box and to the button in turn, because either can have the focus,
    // and a text box handles many keys itself.
    const std::function<void(HelpTextWindow*)> ways[] = {
        [](HelpTextWindow* window) { QTest::mouseClick(window->cmdClose, Qt::LeftButton); },
        [](HelpTextWindow* window) { QTest::keyClick(window->txtHelp, Qt::Key_Escape); },
        [](HelpTextWindow* window) { QTest::keyClick(window->cmdClose, Qt::Key_Escape); },
    };
    for (const auto& close : ways) {
        QPointer<HelpTextWindow> window = HelpTextWindow::showText(QStringLiteral("How to play"));
        ASSERT_TRUE(window->isVisible());
        EXPECT_TRUE(window->cmdClose->isDefault());
        // The ampersand is not shown; it marks C as the letter that presses the button together
        // with Alt.
        EXPECT_EQ(window->cmdClose->text(), QStringLiteral("&Close"));
        close(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Null means that the window was destroyed and not just hidden.
        EXPECT_TRUE(window.isNull());
    }
    // The opposite case: Down belongs to the text box, and Esc with Shift held is a different key
    // press, so neither may close the window.
    QPointer<HelpTextWindow> window = HelpTextWindow::showText(QStringLiteral("How to play"));
    QTest::keyClick(window->txtHelp, Qt::Key_Down);
    QTest::keyClick(window->txtHelp, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(window->isVisible()) << "only Esc closes it";
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A help text that cannot be read is not shown; the message says where it lies.
TEST(OpenInTextEditor, AHelpTextThatCannotBeReadIsNamedInTheMessage)
{
    support::TestGameContext test;
    // A folder with the help text's name exists but cannot be read as text. So the game's own
    // window is no way out here, and the message is the one for a failed editor, not the one for a
    // missing file.
    ASSERT_TRUE(QDir(test.path(QString())).mkdir(QStringLiteral("qorvel.txt")));
    test.textEditor.setFailing(true);
    test.messages.expect(MessageButton::Ok);

    OpenInTextEditor(test.services(), QStringLiteral("qorvel.txt"));

    // Comparing the whole list also checks that there was just this one message.
    EXPECT_EQ(test.messages.texts(),
              QStringList{"Unable to start a text editor for QORVEL.TXT.  Please open this file "
                          "with any text editor:  " +
                          test.path(QStringLiteral("qorvel.txt"))});
}

// Named as missing whether it is missing before the editor starts or when the opener says so.
TEST(OpenInTextEditor, AMissingFileIsNamedAsMissing)
{
    for (const bool beforeStart : {true, false}) {
        SCOPED_TRACE(beforeStart ? "before the start" : "said by the opener");
        support::TestGameContext test;
        if (!beforeStart)
            test.writeFile(QStringLiteral("qorvel.txt"), "text");
        // Both rounds must end in the same single message, so the answer is queued before either
        // path is taken.
        test.messages.expect(MessageButton::Ok);

        OpenInTextEditor(test.services(), QStringLiteral("qorvel.txt"));
        if (beforeStart) {
            EXPECT_TRUE(test.textEditor.opened().isEmpty()) << "no editor for nothing";
        } else {
            // The file was there when the editor was asked and goes away afterwards. The reason
            // given to failLastOpened() says so, and the player reads of a missing file instead of
            // an editor that did not start.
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

// How to Play opens the help text in the language the screens speak where there is one.
TEST(OpenHelpText, OpensTheHelpTextOfTheScreensLanguageElseTheEnglishOne)
{
    struct Case {
        QLocale::Language spoken;
        QStringList helpTexts; // besides qorvel.txt
        const char* opened;
    };
    // German and French each pick their own file although both are present. Spanish finds no file
    // of its own and falls back to qorvel.txt. English takes qorvel.txt even where a qorvel_en.txt
    // lies beside it.
    const Case cases[] = {
        {QLocale::German, {"qorvel_de.txt", "qorvel_fr.txt"}, "qorvel_de.txt"},
        {QLocale::French, {"qorvel_de.txt", "qorvel_fr.txt"}, "qorvel_fr.txt"},
        {QLocale::Spanish, {"qorvel_de.txt"}, "qorvel.txt"},
        {QLocale::English, {"qorvel_de.txt", "qorvel_en.txt"}, "qorvel.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.spoken).toStdString());
        // The default locale belongs to the whole process, so it is set before the context is made
        // and the help text is opened.
        QLocale::setDefault(QLocale(c.spoken));
        support::TestGameContext test;
        test.writeFile(QStringLiteral("qorvel.txt"), "How to play");
        for (const QString& name : c.helpTexts)
            test.writeFile(name, "Translated");

        OpenHelpText(test.context());

        EXPECT_EQ(test.textEditor.opened(), QStringList{test.path(QLatin1String(c.opened))});
        EXPECT_TRUE(test.messages.shown().isEmpty());
    }
    // Back to the C locale, so that later tests do not run in the last language of the table.
    QLocale::setDefault(QLocale::c());
}

// Without an editor the translated help text is the one the game shows itself.
TEST(OpenHelpText, WithoutAnEditorShowsTheTranslatedHelpText)
{
    QLocale::setDefault(QLocale(QLocale::Spanish));
    support::TestGameContext test;
    test.textEditor.setFailing(true);
    // Both texts are present, so showing the English one would be a wrong choice and not a
    // fallback.
    test.writeFile(QStringLiteral("qorvel.txt"), "How to play");
    test.writeFile(QStringLiteral("qorvel_es.txt"), "C\xc3\xb3mo se juega");

    OpenHelpText(test.context());

    EXPECT_TRUE(test.messages.shown().isEmpty());
    QStringList shown;
    // Looping over the returned list is fine while windows close, as it is a copy of the pointers.
    // The text is taken before its window is closed.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<HelpTextWindow*>(widget); window && window->isVisible()) {
            shown << window->txtHelp->toPlainText();
            window->close();
        }
    }
    // One entry means one window, and the two bytes written as C3 B3 must come back as the single
    // letter ó.
    EXPECT_EQ(shown, QStringList{QStringLiteral("Cómo se juega")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLocale::setDefault(QLocale::c());
}
