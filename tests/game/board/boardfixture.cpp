// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardfixture.h"

#include "game/session/dealorders.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>

// Plays the board game for tests by clicking real card controls and moving the context's clock
// forward by hand. The constructor points the game state at gs/gs.twd, so a test writes a gameset
// there first, then calls start(), or open() and deal(), and only then plays turns. Cards are
// addressed by place, counted from 1, and the helpers that search for a place answer 0 when there
// is none. Whether a card is still in play is read from its control being hidden or not.
BoardFixture::BoardFixture()
{
    ctx.writeSystemSounds(100);
    QDir().mkpath(ctx.path(QStringLiteral("gs")));
    ctx.state.GameDir = QStringLiteral("gs");
    ctx.state.GameFile = QStringLiteral("gs/gs.twd");
    ctx.state.CategoryName = QStringLiteral("Animals");
    setPlayers({QStringLiteral("Ann")});
}

// Without a form this deletes null, which does nothing. The form goes before the flush, so that
// deletions it posts on its way out are carried out as well.
BoardFixture::~BoardFixture()
{
    delete form.data();
    flushDeletes();
}

void BoardFixture::writeGameset(const QList<QByteArray>& items)
{
    QByteArray bytes = "\"title:Animals\"\r\n";
    for (const QByteArray& item : items)
        bytes += '"' + item + "\"\r\n";
    ctx.writeFile(QStringLiteral("gs/gs.twd"), bytes);
}

// Mates are written one after the other, as pairs are read from neighbouring items: pair 1 is "T
// word 1" followed by "T mate 1".
void BoardFixture::writeTextGameset(int pairs)
{
    QList<QByteArray> items;
    for (int pair = 1; pair <= pairs; ++pair) {
        items.append("T word " + QByteArray::number(pair));
        items.append("T mate " + QByteArray::number(pair));
    }
    writeGameset(items);
}

void BoardFixture::writeMediaGameset(const QList<QByteArray>& first)
{
    const QString folder = ctx.path(QStringLiteral("gs"));
    support::writeWave(folder, QStringLiteral("bark.wav"), 300);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/Big_dog.bmp")));
    QList<QByteArray> items = first;
    // Fills up to 10 pairs with text. With 4 items in `first` the loop starts at pair 3 and adds
    // 16, making 20; `first` must hold whole pairs.
    for (int pair = int(first.size()) / 2 + 1; pair <= 10; ++pair)
        items << "T word " + QByteArray::number(pair) << "T mate " + QByteArray::number(pair);
    writeGameset(items);
}

void BoardFixture::setPlayers(const QStringList& names)
{
    GameState& state = ctx.state;
    state.PlayerCount = std::int16_t(names.size());
    // Runs over all seats, not just the named ones, so a second call with fewer players leaves no
    // old names or matches behind.
    for (int player = 1; player <= GameState::MaxPlayers; ++player) {
        state.Seats[player].name = player <= names.size() ? names[player - 1] : QString();
        state.Seats[player].matches = 0;
    }
}

void BoardFixture::setTimed(const QString& limit)
{
    ctx.state.TimedGame = true;
    ctx.state.TimeLimitText = limit;
    ctx.state.TimeDisplayText = limit;
}

GameForm* BoardFixture::open(int pairCount, std::uint32_t seed)
{
    ctx.state.PairCount = std::int16_t(pairCount);
    form = new GameForm(ctx, seed);
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(form->load());
    form->show();
    return form;
}

void BoardFixture::deal()
{
    // Needs an open form. For 10 pairs the clock moves 100 ms and 20 pauses, one for each card.
    const int pairs = form->director().pairCount();
    // The first card 100 ms on, then each card's pause
    ctx.clock.advance(100 + 2 * pairs * dealorders::pauseMs(pairs));
    ctx.clock.advance(100); // opens the game
}

GameForm* BoardFixture::start(int pairCount, std::uint32_t seed)
{
    open(pairCount, seed);
    deal();
    return form;
}

void BoardFixture::click(int index)
{
    QTest::mouseClick(form->cardControl(index), Qt::LeftButton);
}

void BoardFixture::key(Qt::Key key)
{
    QTest::keyClick(form.data(), key);
}

bool BoardFixture::turnIsOpen() const
{
    if (!form || form->isTurnRunning())
        return false;
    // Cards already taken off the board are skipped; a single disabled card among the rest means
    // the turn is not open yet.
    for (int i = 1; i <= 2 * ctx.state.PairCount; ++i) {
        if (isOnBoard(i) && !form->cardControl(i)->isEnabled())
            return false;
    }
    return true;
}

void BoardFixture::finishTurn()
{
    // Waiting for boardOpen() to turn false matters too: without a form turnIsOpen() stays false,
    // and the wait would run to its limit.
    ASSERT_TRUE(ctx.clock.advanceUntil([this] { return !boardOpen() || turnIsOpen(); }, 10000));
}

void BoardFixture::playMatch()
{
    const int first = firstOnBoard();
    const int second = form->director().partnerOnBoard(first);
    ASSERT_GT(second, 0);
    click(first);
    click(second);
    finishTurn();
}

// Needs cards of at least two pairs on the board; with one pair left nonPartnerOf() finds nothing
// and returns 0.
void BoardFixture::playMiss()
{
    const int first = firstOnBoard();
    click(first);
    click(nonPartnerOf(first));
    finishTurn();
}

bool BoardFixture::isOnBoard(int index) const
{
    // isHidden() tells of the control's own state, whereas isVisible() would also depend on its
    // parents being shown.
    return !form->cardControl(index)->isHidden();
}

int BoardFixture::placeOf(const QByteArray& content) const
{
    for (int i = 1; i <= 2 * ctx.state.PairCount; ++i) {
        if (form->director().deck().card(i).content == content)
            return i;
    }
    return 0;
}

int BoardFixture::firstOnBoard() const
{
    for (int i = 1; i <= 2 * ctx.state.PairCount; ++i) {
        if (isOnBoard(i))
            return i;
    }
    return 0;
}

int BoardFixture::nonPartnerOf(int index) const
{
    for (int i = 1; i <= 2 * ctx.state.PairCount; ++i) {
        if (i != index && isOnBoard(i) && !form->director().deck().isPair(i, index))
            return i;
    }
    return 0;
}

QWidget* BoardFixture::child(const char* name) const
{
    return form->findChild<QWidget*>(QLatin1String(name));
}

QString BoardFixture::label(const char* name) const
{
    return form->findChild<widgets::FitLabel*>(QLatin1String(name))->text();
}

bool BoardFixture::labelVisible(const char* name) const
{
    return !form->findChild<widgets::FitLabel*>(QLatin1String(name))->isHidden();
}

QStringList BoardFixture::playedMatching(const QString& prefix) const
{
    QStringList names;
    for (const QString& name : played()) {
        if (name.startsWith(prefix))
            names.append(name);
    }
    return names;
}

void BoardFixture::flushDeletes()
{
    // Qt holds deleteLater() back until control returns to an event loop, which a test does not
    // run, so these deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
