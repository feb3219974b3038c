// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/launcher/checkgameset.h"

#include "game/gamestate.h"
#include "game/gametexts.h"
#include "platform/services.h"
#include "records/gameset.h"
#include "records/recordfile.h"

#include <optional>

namespace
{

// Walks the gameset file once, record by record, and stops at the first problem, which is shown
// before false is returned. run() reads the file, finds the media folder, skips the title record
// and adds up what examine() gives for each further record; examine() passes pictures and sounds
// on to examineMedia(). The folder has to be found before the first record is examined, because
// examineMedia() looks names up in it. Services and state are held by reference and must outlive
// the check.
class GamesetCheck
{
public:
    GamesetCheck(platform::Services& services, const GameState& state)
        : m_services(services), m_state(state)
    {
    }

    bool run()
    {
        const QString file =
            m_services.files.resolvedIn(m_services.programFolder, m_state.GameFile);
        if (file.isEmpty())
            return fail(QString(game::texts::GameFileMissing).arg(m_state.GameFile));
        const std::optional<QByteArray> bytes = records::readWholeFile(file);
        // A failed read becomes an empty array, so the test below answers both an unreadable file
        // and an empty one with the same message.
        records::RecordReader reader(bytes.value_or(QByteArray()));
        if (!bytes || reader.AtEndOfFile())
            return fail(QString(game::texts::GameFileUnreadable).arg(m_state.GameFile));

        // An empty result is not refused here: a gameset of texts alone needs no folder, so it
        // matters only once examineMedia() meets a picture or sound.
        m_gameDir = m_services.files.resolvedIn(m_services.programFolder, m_state.GameDir);
        reader.ReadRecord(); // the title record
        int itemCount = 0;
        while (!reader.AtEndOfFile()) {
            const std::optional<int> counted = examine(reader.ReadRecord());
            if (!counted)
                return false;
            itemCount += *counted;
        }
        // A pair takes two items: with a PairCount of 10, 19 items are refused and 20 are enough.
        if (itemCount < 2 * m_state.PairCount)
            return fail(game::texts::NotEnoughPairs.translated(m_state.PairCount));
        return true;
    }

private:
    // How many items the record adds (0 or 1); nullopt after a problem has been shown.
    std::optional<int> examine(const QByteArray& record)
    {
        const records::Item item = records::decodeItem(record);
        // A record without a type is passed over: it adds no item and does not end the check.
        if (item.type.isEmpty() || item.type == " ")
            return 0;
        if (item.isText())
            return records::beginsWithTitle(record) ? 0 : 1;
        if (item.isPicture() || item.isSound())
            return examineMedia(item);
        fail(QString(game::texts::InvalidEntry).arg(records::displayText(record)));
        return std::nullopt;
    }

    std::optional<int> examineMedia(const records::Item& item)
    {
        const QString content = records::displayText(item.content);
        const QString ending = records::lastFour(content);
        if (item.isPicture() && !records::isPictureName(content)) {
            fail(QString(game::texts::InvalidPictureEnding).arg(ending));
            return std::nullopt;
        }
        if (item.isSound() && !records::isSoundName(content)) {
            fail(QString(game::texts::InvalidSoundEnding).arg(ending));
            return std::nullopt;
        }
        // A name that is not one plain file name is never followed: it counts as missing.
        if (m_gameDir.isEmpty() || !records::isPlainFileName(content) ||
            m_services.files.resolvedIn(m_gameDir, content).isEmpty()) {
            fail(QString(game::texts::MediaFileMissing)
                     .arg(m_services.inProgramFolder(m_state.GameDir + u'/' + content)));
            return std::nullopt;
        }
        return 1;
    }

    bool fail(const QString& text)
    {
        m_services.messages.error(text, game::texts::ErrorTitle);
        return false;
    }

    platform::Services& m_services;
    const GameState& m_state;
    QString m_gameDir;
};

} // namespace

bool CheckGameset(platform::Services& services, const GameState& state)
{
    return GamesetCheck(services, state).run();
}
