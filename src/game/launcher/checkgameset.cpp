#include "game/launcher/checkgameset.h"

#include "game/gamestate.h"
#include "platform/services.h"
#include "records/gameset.h"
#include "records/recordfile.h"

#include <optional>

namespace
{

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
            return fail(QStringLiteral("The game file '%1' does not exist.").arg(m_state.GameFile));
        const std::optional<QByteArray> bytes = records::readWholeFile(file);
        records::RecordReader reader(bytes.value_or(QByteArray()));
        if (!bytes || reader.AtEndOfFile())
            return fail(QStringLiteral("The game file '%1' cannot be read.").arg(m_state.GameFile));

        m_gameDir = m_services.files.resolvedIn(m_services.programFolder, m_state.GameDir);
        reader.ReadRecord(); // the title record
        int itemCount = 0;
        while (!reader.AtEndOfFile()) {
            const std::optional<int> counted = examine(reader.ReadRecord());
            if (!counted)
                return false;
            itemCount += *counted;
        }
        if (itemCount < 2 * m_state.PairCount)
            return fail(QStringLiteral("Not enough item pairs found for the selected gamesize.  "
                                       "Need %1 pairs.")
                            .arg(m_state.PairCount));
        return true;
    }

private:
    // How many items the record adds (0 or 1); nullopt after a problem has been shown.
    std::optional<int> examine(const QByteArray& record)
    {
        const records::Item item = records::decodeItem(record);
        if (item.type.isEmpty() || item.type == " ")
            return 0;
        if (item.isText())
            return records::beginsWithTitle(record) ? 0 : 1;
        if (item.isPicture() || item.isSound())
            return examineMedia(item);
        fail(QStringLiteral("Invalid entry found:  ") + records::displayText(record));
        return std::nullopt;
    }

    std::optional<int> examineMedia(const records::Item& item)
    {
        const QString content = records::displayText(item.content);
        const QString ending = records::lastFour(content);
        if (item.isPicture() && !records::isPictureName(content)) {
            fail(QStringLiteral("Invalid Picture Extention %1 found (must be .GIF, .BMP, or .JPG)")
                     .arg(ending));
            return std::nullopt;
        }
        if (item.isSound() && !records::isSoundName(content)) {
            fail(QStringLiteral("Invalid Sound Extention %1 found (must be .WAV)").arg(ending));
            return std::nullopt;
        }
        // A name that is not one plain file name is never followed: it counts as missing.
        if (m_gameDir.isEmpty() || !records::isPlainFileName(content) ||
            m_services.files.resolvedIn(m_gameDir, content).isEmpty()) {
            fail(QStringLiteral("File referenced in game not found:  ") +
                 m_services.inProgramFolder(m_state.GameDir + u'/' + content));
            return std::nullopt;
        }
        return 1;
    }

    bool fail(const QString& text)
    {
        m_services.messages.error(text, QString::fromLatin1(CheckGamesetTitle));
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
