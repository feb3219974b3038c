// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's screen before, during and after an install, in each language the programs
// speak: every caption is shown whole, at the screen's size or drawn smaller within its limits,
// a message box speaks the language, and the help text of that language names every menu entry.
// English runs too, the same check for the source texts.
#include "gamesetfolders.h"
#include "installer/frmcardinstall.h"
#include "installer/installertexts.h"
#include "support/captioncheck.h"
#include "support/helptextcheck.h"
#include "support/testservices.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace
{

using installer::frmCardInstall;
using platform::MessageButton;
using support::SourceBox;

// `count` gamesets in `folder`, titled as a disc's are.
void writeGamesets(const QString& folder, int count)
{
    for (int i = 1; i <= count; ++i)
        gamesetfolders::writeGameset(folder, QStringLiteral("set%1").arg(i),
                                     "Animals and their Sounds " + QByteArray::number(i));
}

frmCardInstall* openScreen(support::TestServices& services, const QString& source, bool load)
{
    auto* screen = new frmCardInstall(services, source);
    if (load)
        screen->load();
    screen->show();
    return screen;
}

// Ticks the first gameset and installs it; without a category index the install stops before
// its end, with the screen as it is while installing.
frmCardInstall* install(support::TestServices& services, const QString& source, bool withIndex)
{
    writeGamesets(source, 3);
    if (withIndex)
        services.writeFile(QStringLiteral("qorvel.ini"), "");
    frmCardInstall* screen = openScreen(services, source, true);
    screen->Check1[1]->click();
    screen->cmdInstall->click();
    return screen;
}

struct Screen {
    const char* name;
    std::function<frmCardInstall*(support::TestServices&, const QString&)> open;
    QList<SourceBox> boxes; // what opening it shows, each answered OK
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

const std::vector<Screen> Screens = {
    {"BeforeTheScan",
     [](support::TestServices& s, const QString& source) { return openScreen(s, source, false); },
     {}},
    {"MoreGamesetsThanListed",
     [](support::TestServices& s, const QString& source) {
         writeGamesets(source, 101);
         return openScreen(s, source, true);
     },
     {}},
    {"Installing",
     [](support::TestServices& s, const QString& source) { return install(s, source, false); },
     {{installer::texts::IndexError, installer::texts::ErrorTitle}}},
    {"Installed",
     [](support::TestServices& s, const QString& source) { return install(s, source, true); },
     {}},
};

class InstallerInLanguage : public testing::TestWithParam<std::tuple<platform::Language, Screen>>
{
};

TEST_P(InstallerInLanguage, ShowsEveryCaptionWhole)
{
    const auto& [spokenLanguage, screen] = GetParam();
    const char* language = spokenLanguage.code;
    const support::SpokenLanguage spoken(QString::fromLatin1(language));
    support::TestServices services;
    QTemporaryDir source;
    for (qsizetype i = 0; i < screen.boxes.size(); ++i)
        services.messages.expect(MessageButton::Ok);

    std::unique_ptr<frmCardInstall> window(screen.open(services, source.path()));

    support::expectShownWholeInLanguage(*window, services.messages, screen.boxes, language,
                                        screen.name);
}

TEST_P(InstallerInLanguage, IsDescribedByTheHelpTextOfItsLanguage)
{
    const auto& [spokenLanguage, screen] = GetParam();
    const QString language = QString::fromLatin1(spokenLanguage.code);
    const support::SpokenLanguage spoken(language);
    support::TestServices services;
    QTemporaryDir source;
    for (qsizetype i = 0; i < screen.boxes.size(); ++i)
        services.messages.expect(MessageButton::Ok);

    std::unique_ptr<frmCardInstall> window(screen.open(services, source.path()));

    support::expectNamedInHelpText(*window, language, false);
}

INSTANTIATE_TEST_SUITE_P(Languages, InstallerInLanguage,
                         testing::Combine(testing::ValuesIn(platform::Languages),
                                          testing::ValuesIn(Screens)),
                         support::languageAndScreen<Screen>);

} // namespace
