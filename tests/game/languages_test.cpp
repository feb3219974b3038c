// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen of the game, opened in each language it speaks: every caption is shown whole, at
// the screen's size or drawn smaller within its limits, a message box speaks the language, and
// the help text of that language names every menu entry and every control of the launcher.
// English runs too, the same check for the source texts.
#include "game/board/gameform.h"
#include "game/editor/editform.h"
#include "game/editor/listimportdialog.h"
#include "game/gametexts.h"
#include "game/help/helpabout.h"
#include "game/help/helptextwindow.h"
#include "game/launcher/introform.h"
#include "game/print/printcardsdialog.h"
#include "game/progress/progresswindow.h"
#include "game/results/onestatform.h"
#include "game/results/statsform.h"
#include "game/results/timedgameform.h"
#include "game/session/matchrecord.h"
#include "learning/localrecordfile.h"
#include "learning/recordstore.h"
#include "learning/samplegames.h"
#include "support/captioncheck.h"
#include "support/helptextcheck.h"
#include "support/testgamecontext.h"
#include "support/wavefiles.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace
{

using platform::MessageButton;
using support::SourceBox;
using support::TestGameContext;

// Long-ish names, as players type them; the longest is what a name label must hold.
const QStringList Names = {QStringLiteral("Maximilian"), QStringLiteral("Charlotte"),
                           QStringLiteral("Alexander"), QStringLiteral("Josephine")};

QByteArray recordsOf(const QList<QByteArray>& records)
{
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes += '"' + record + "\"\r\n";
    return bytes;
}

// The gameset "animals" (category Animals) of `items` after its title, chosen for the game.
void writeAnimals(TestGameContext& t, const QList<QByteArray>& items)
{
    t.writeSystemSounds();
    t.writeFile(QStringLiteral("animals/animals.twd"),
                recordsOf(QList<QByteArray>{"title:Animals"} + items));
    t.writeFile(QStringLiteral("qorvel.ini"), recordsOf({"category=Animals.animals"}));
    t.writeFile(QStringLiteral("qorvel.txt"), "How to play");
    t.state.CategoryName = QStringLiteral("Animals");
    t.state.GameDir = QStringLiteral("animals");
    t.state.GameFile = QStringLiteral("animals/animals.twd");
}

QList<QByteArray> textPairs(int pairs)
{
    QList<QByteArray> items;
    for (int pair = 1; pair <= pairs; ++pair)
        items << "T word " + QByteArray::number(pair) << "T mate " + QByteArray::number(pair);
    return items;
}

// The first `players` names in their seats, each with a few matches.
void seatPlayers(TestGameContext& t, int players)
{
    t.state.PlayerCount = std::int16_t(players);
    for (int seat = 1; seat <= players; ++seat) {
        t.state.Seats[seat].name = Names[seat - 1];
        t.state.Seats[seat].matches = std::int16_t(seat + 2);
    }
}

void pressButton(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Four player rows of default names, the computer's at two levels, no category chosen; Begin
// Game says so.
QWidget* openLauncher(TestGameContext& t)
{
    writeAnimals(t, textPairs(21));
    t.writeFile(QStringLiteral("qorvel.cfg"), recordsOf({"plyrs=4"}));
    t.writeFile(QStringLiteral("twindle.conf"), "player3.kind=computer\nplayer3.level=medium\n"
                                                "player4.kind=computer\nplayer4.level=hard\n");
    auto* form = new IntroForm(t);
    EXPECT_TRUE(form->load());
    form->show();
    pressButton(form, "cmdBeginGame");
    return form;
}

// A board dealt and open for the first turn.
QWidget* openBoard(TestGameContext& t, int pairs, int players, bool timed)
{
    writeAnimals(t, textPairs(pairs));
    seatPlayers(t, players);
    t.state.PairCount = std::int16_t(pairs);
    if (timed) {
        t.state.TimedGame = true;
        t.state.TimeLimitText = t.state.TimeDisplayText = QStringLiteral("1:00");
    }
    auto* form = new GameForm(t, 11);
    EXPECT_TRUE(form->load());
    form->show();
    t.clock.advance(100); // lays every card
    t.clock.advance(100); // opens the game
    return form;
}

// A results screen at the end of a Medium game of `players` players.
template <typename Form> QWidget* openResults(TestGameContext& t, int players, bool timed)
{
    writeAnimals(t, {});
    MatchRecord game;
    for (int seat = 1; seat <= players; ++seat) {
        game.setup.seats.append(Seat{Names[seat - 1]});
        game.matches.append(seat == 1 ? 15 : seat + 2);
    }
    game.setup.pairCount = 15;
    game.setup.timeLimitSeconds = timed ? 90 : 0;
    for (int item = 1; item <= 30; ++item)
        game.cards.append({item, 0, true});
    auto* form = new Form(t, game);
    EXPECT_TRUE(form->load());
    form->show();
    return form;
}

QWidget* openAbout(TestGameContext& t)
{
    writeAnimals(t, {});
    auto* about = new HelpAbout(t);
    EXPECT_TRUE(about->load());
    about->show();
    return about;
}

// The editor on a gameset of every kind of item, the media browser open from `browserButton`
// and the sample of item `slot`: a missing picture (4) or a sound (3).
QWidget* openEditor(TestGameContext& t, const char* browserButton, int slot)
{
    writeAnimals(t, {"T Dog", "P dog.bmp", "S moo.wav", "P missing.jpg", "T Cat"});
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(t.path(QStringLiteral("animals/dog.bmp")), "BMP");
    support::writeWave(t.path(QStringLiteral("animals")), QStringLiteral("moo.wav"), 50);
    auto* form = new EditForm(t);
    EXPECT_TRUE(form->load());
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    auto* type = form->findChild<QLineEdit*>(QStringLiteral("txtType1_%1").arg(slot));
    EXPECT_NE(type, nullptr);
    if (type)
        type->setFocus(Qt::TabFocusReason);
    pressButton(form, browserButton);
    return form;
}

// The import's preview of a list that is not UTF-8, with rows left out for several reasons.
QWidget* openImportList(TestGameContext& t)
{
    auto* reader =
        new editor::ListReader("Hund,dog\nK\xF6nig,\nnothere.gif,x\n\"say \"\"hi\"\"\",x\n");
    auto* import = new editor::ListImport(
        t.files, [](const QString&, const QString&) { return QString(); }, t.path("."),
        t.path("animals"));
    auto* dialog = new editor::ListImportDialog(*reader, *import, 15000, t.path("words.csv"));
    QObject::connect(dialog, &QObject::destroyed, [reader, import] {
        delete reader;
        delete import;
    });
    dialog->show();
    return dialog;
}

QWidget* openPrintCards(TestGameContext& t)
{
    print::CardSet set{QStringLiteral("Animals"), {}};
    for (int i = 0; i < 30; ++i)
        set.cards.append({print::PrintCard::Kind::Text, QString::number(i), {}});
    auto* dialog = new print::PrintCardsDialog(set, t.messages);
    dialog->show();
    return dialog;
}

struct Screen {
    const char* name;
    std::function<QWidget*(TestGameContext&)> open; // made, loaded and shown in its state
    QList<SourceBox> boxes;                         // what opening it shows, each answered OK
    bool controlsInHelp = false;                    // its buttons and labels named in the help
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

// The teacher's window on a small record in the program folder, with a gameset's pairs shown.
QWidget* openProgress(TestGameContext& t)
{
    {
        learning::LocalRecordFile file(t.path(QStringLiteral(".")));
        EXPECT_EQ(file.open(), learning::LocalRecordFile::Opening::Opened);
        learning::RecordStore store(file.database());
        for (const learning::RecordedGame& game : support::handMadeRecord())
            EXPECT_EQ(store.write(game), learning::RecordStore::Outcome::Written);
    }
    auto window = game::progress::ProgressWindow::forProgramFolder(t.path(QStringLiteral(".")));
    window->show();
    return window.release();
}

const std::vector<Screen> Screens = {
    {"Launcher", openLauncher, {{game::texts::NoGameSelected, game::texts::ErrorTitle}}, true},
    {"Board20FourPlayers", [](TestGameContext& t) { return openBoard(t, 10, 4, false); }, {}},
    {"Board30TwoPlayers", [](TestGameContext& t) { return openBoard(t, 15, 2, false); }, {}},
    {"Board42Timed", [](TestGameContext& t) { return openBoard(t, 21, 1, true); }, {}},
    {"StatsForm", [](TestGameContext& t) { return openResults<StatsForm>(t, 4, false); }, {}},
    {"OneStatForm", [](TestGameContext& t) { return openResults<OneStatForm>(t, 1, false); }, {}},
    {"TimedGameForm",
     [](TestGameContext& t) { return openResults<TimedGameForm>(t, 1, true); },
     {}},
    {"HelpAbout", openAbout, {}},
    {"HelpText",
     [](TestGameContext&) -> QWidget* { return HelpTextWindow::showText(QStringLiteral("?")); },
     {}},
    {"EditorPictures", [](TestGameContext& t) { return openEditor(t, "cmdLoadPicture", 4); }, {}},
    {"EditorSounds", [](TestGameContext& t) { return openEditor(t, "cmdLoadSound", 3); }, {}},
    {"ImportList", openImportList, {}},
    {"PrintCards", openPrintCards, {}},
    {"Progress", openProgress, {}},
};

class ScreenInLanguage : public testing::TestWithParam<std::tuple<platform::Language, Screen>>
{
};

TEST_P(ScreenInLanguage, ShowsEveryCaptionWhole)
{
    const auto& [spokenLanguage, screen] = GetParam();
    const char* language = spokenLanguage.code;
    const support::SpokenLanguage spoken(QString::fromLatin1(language));
    TestGameContext t;
    for (qsizetype i = 0; i < screen.boxes.size(); ++i)
        t.messages.expect(MessageButton::Ok);

    std::unique_ptr<QWidget> window(screen.open(t));

    ASSERT_NE(window, nullptr);
    support::expectShownWholeInLanguage(*window, t.messages, screen.boxes, language, screen.name);
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(ScreenInLanguage, IsDescribedByTheHelpTextOfItsLanguage)
{
    const auto& [spokenLanguage, screen] = GetParam();
    const QString language = QString::fromLatin1(spokenLanguage.code);
    const support::SpokenLanguage spoken(language);
    TestGameContext t;
    for (qsizetype i = 0; i < screen.boxes.size(); ++i)
        t.messages.expect(MessageButton::Ok);

    std::unique_ptr<QWidget> window(screen.open(t));

    ASSERT_NE(window, nullptr);
    support::expectNamedInHelpText(*window, language, screen.controlsInHelp);
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenInLanguage,
                         testing::Combine(testing::ValuesIn(platform::Languages),
                                          testing::ValuesIn(Screens)),
                         support::languageAndScreen<Screen>);

} // namespace
