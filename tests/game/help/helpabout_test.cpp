// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help/helpabout.h"
#include "support/scriptedmessageboxes.h"
#include "support/testgamecontext.h"
#include "widgets/fitlabel.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

using platform::MessageButton;

class HelpAboutTest : public testing::Test
{
protected:
    HelpAboutTest()
    {
        // Both files must exist, since a missing one brings a message and no editor. The member
        // test is already built when this body runs, so its folder is ready.
        test.writeFile(QStringLiteral("qorvel.txt"), "How to play");
        test.writeFile(QStringLiteral("qorvel.ini"), "\"category=Cats.cats\"\r\n");
    }

    // Hands back a QPointer because the screen frees itself after closing: the pointer then reads
    // null instead of dangling.
    QPointer<HelpAbout> open()
    {
        QPointer<HelpAbout> about = new HelpAbout(test);
        EXPECT_TRUE(about->load());
        about->show();
        return about;
    }

    // A test body runs outside the event loop, where posted deletions would stay pending. The null
    // receiver delivers them for every object.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Looks the action up by object name at any depth below the form. It uses EXPECT because the
    // ASSERT macros cannot be used in a function that returns a value.
    static QAction* action(QWidget& form, const char* name)
    {
        auto* found = form.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    support::TestGameContext test;
};

TEST_F(HelpAboutTest, ShowsTheProductAndWhereToLearnMore)
{
    QPointer<HelpAbout> about = open();

    EXPECT_EQ(about->windowTitle(), QStringLiteral("Twindle - Zodovovavor Version - Version 1.0"));
    // Without a parent the screen does not go down with the window that opened it, which the last
    // test relies on.
    EXPECT_EQ(about->parentWidget(), nullptr);
    const std::vector<std::pair<const char*, QString>> captions{
        {"Label1", QStringLiteral("Twindle Zodovovavor")},
        {"Label2", QStringLiteral("Based on the classic Memory / Concentration Game")},
        {"Label3", QStringLiteral("Create your own association game!  See QORVEL.TXT")},
        {"Label4", QStringLiteral("(F1) for details.")},
        {"Label5", QStringLiteral("For more gamesets, see")},
        {"Label6", test.services().programFolder},
        {"labVersion", QStringLiteral("Version " TWZ_VERSION ", free software (GPL)")},
    };
    for (const auto& [name, caption] : captions) {
        auto* label = about->findChild<widgets::FitLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), caption);
    }
    // Covers every FitLabel, also one that the table above does not name. A label draws long text
    // smaller to fit, so the floor of 9 points keeps a long folder path readable.
    for (auto* label : about->findChildren<widgets::FitLabel*>()) {
        EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
        EXPECT_GE(label->fittedFont().pointSizeF(), 9.0) << label->objectName().toStdString();
    }
    auto* back = about->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(), QStringLiteral("Back"));
    EXPECT_TRUE(back->isDefault());
    about->close();
    settle();
}

TEST_F(HelpAboutTest, BackEnterEscAndFileExitCloseIt)
{
    // The keys go to the form and not to the button, so they must work without the button being
    // the target. The menu action is triggered directly, without opening its menu.
    const std::vector<std::function<void(HelpAbout&)>> ways{
        [](HelpAbout& about) {
            QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        },
        [](HelpAbout& about) { QTest::keyClick(&about, Qt::Key_Return); },
        [](HelpAbout& about) { QTest::keyClick(&about, Qt::Key_Escape); },
        [](HelpAbout& about) { about.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger(); },
    };
    // Each way destroys the screen, so each gets a new one. The index tells which one failed: 0 is
    // the click, 1 Enter, 2 Esc and 3 the menu.
    for (std::size_t way = 0; way < ways.size(); ++way) {
        QPointer<HelpAbout> about = open();
        ways[way](*about);
        settle();
        EXPECT_TRUE(about.isNull()) << "way " << way;
    }
}

// A message box double that notes what the editor had opened when the box came.
class EditorWatchingBoxes : public platform::MessageBoxes
{
public:
    // Keeps only a reference, so the editor must outlive this object.
    explicit EditorWatchingBoxes(const support::FakeTextEditor& editor) : m_editor(editor) {}
    MessageButton show(const platform::MessageRequest& request) override
    {
        // Both lists grow together, so entry i of one belongs to entry i of the other. Answering
        // at once keeps the triggered action from waiting for a player.
        shown.append(request);
        editorOpenedBefore.append(m_editor.opened());
        return MessageButton::Ok;
    }
    QList<platform::MessageRequest> shown;
    QList<QStringList> editorOpenedBefore;

private:
    const support::FakeTextEditor& m_editor;
};

TEST_F(HelpAboutTest, EditCategoriesShowsTheNoteBeforeTheEditorOpens)
{
    platform::Services& real = test.services();
    EditorWatchingBoxes boxes(test.textEditor);
    // The same services as the fixture's with only the message boxes exchanged. The members are
    // filled by position, so their order matters.
    platform::Services services{real.programFolder, real.clock,      real.timers,  boxes,
                                real.processes,     real.textEditor, real.display, real.drives,
                                real.files,         real.programEnd};
    GameContext context{services, test.sound, test.state, test.screens};
    // Declared last, so it is destroyed before the context, services and boxes it was built on.
    HelpAbout about(context);
    about.load();

    action(about, "mnuEditINI")->trigger();

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("NOTE:  INI Changes will not take place until you re-run this "
                             "program, or choose PLAY AGAIN at the end of this game"));
    EXPECT_EQ(boxes.shown[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Twindle Information."));
    EXPECT_TRUE(boxes.editorOpenedBefore[0].isEmpty());
    EXPECT_EQ(test.textEditor.opened(), QStringList{test.path(QStringLiteral("qorvel.ini"))});
}

TEST_F(HelpAboutTest, HowToPlayOpensTheHelpTextOnF1)
{
    QPointer<HelpAbout> about = open();
    // A window shortcut such as F1 fires only in the active window, so the test waits for
    // activation before sending the key.
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));

    QTest::keyClick(about, Qt::Key_F1);

    EXPECT_EQ(test.textEditor.opened(), QStringList{test.path(QStringLiteral("qorvel.txt"))});
    EXPECT_FALSE(about.isNull()) << "the about screen stays open";
    about->close();
    settle();
}

// The game folder named after "For more gamesets, see" opens in the file manager on a click;
// where none can be started, the player is told where the folder is.
TEST_F(HelpAboutTest, AClickOnTheGameFolderOpensIt)
{
    support::ScriptedMessageBoxes& boxes = test.messages;
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "a file manager opens" : "none can be started");
        QPointer<HelpAbout> about = open();
        auto* folder = about->findChild<widgets::FitLabel*>(QStringLiteral("Label6"));
        ASSERT_NE(folder, nullptr);
        test.textEditor.setFailing(!opens);
        // The answer must be queued before the click, because the box comes up while the click is
        // handled.
        if (!opens)
            boxes.expect(MessageButton::Ok);

        QTest::mouseClick(folder, Qt::LeftButton);

        EXPECT_EQ(test.textEditor.opened().last(), test.services().programFolder);
        if (!opens) {
            // The same boxes serve both rounds, so a count of one also shows that the successful
            // round brought no message.
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_EQ(boxes.last().text,
                      "Unable to open a file manager.  Your gamesets are in this folder:  " +
                          test.services().programFolder);
            EXPECT_EQ(boxes.last().title, "Twindle Zodovovavor Error!");
        }
        EXPECT_FALSE(about.isNull());
        about->close();
        settle();
    }
}

// The about screen outlives the screen that opened it; the program ends when it closes last.
TEST_F(HelpAboutTest, ProgramEndsWhenTheAboutScreenClosesLast)
{
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    auto* opener = new QWidget;
    opener->setAttribute(Qt::WA_DeleteOnClose);
    opener->show();
    QPointer<HelpAbout> about = open();

    bool runningAfterOpenerClosed = false;
    bool timedOut = false;
    // These timers fire only once exec() runs. The opener closes first, while the about screen is
    // still visible, so the program must go on; at 50 ms the about screen closes as the last
    // window.
    QTimer::singleShot(0, qApp, [&] { opener->close(); });
    QTimer::singleShot(50, qApp, [&] {
        runningAfterOpenerClosed = !about.isNull() && about->isVisible();
        about->close();
    });
    QTimer::singleShot(5000, qApp, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });

    // Quitting through the last window gives 0, while the time limit leaves the loop with 1.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(runningAfterOpenerClosed);
    EXPECT_FALSE(timedOut);
}

} // namespace
