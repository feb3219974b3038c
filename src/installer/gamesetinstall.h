// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform
{
class FileSystem;
class MessageBoxes;
} // namespace platform

namespace records
{
class GamesetArchive;
}

namespace installer
{

class GamesetList;

enum class ArchiveInstall { Installed, Failed, Declined };

// Copies the ticked gamesets of a source folder into folders of their own in the program
// folder, then records their categories in the category index, read once and written once.
// Each failure is shown in one message box and ends the install at once.
class GamesetInstall
{
public:
    GamesetInstall(platform::FileSystem& files, platform::MessageBoxes& messages,
                   QString programFolder);

    // Called with every status text; the screen shows it and repaints.
    void setStatusHandler(std::function<void(const QString&)> handler)
    {
        m_status = std::move(handler);
    }

    // True when every ticked gameset was copied and recorded. Each copies its gameset file
    // and the media files its items name; all are checked before anything is written.
    bool InstallGamesets(const QString& source, const GamesetList& list);
    // False, with a message that says why, when a ticked gameset of `source` cannot be
    // installed: its name or title, a source that no longer holds it, files beyond a
    // gameset's bounds.
    bool checkGamesets(const QString& source, const GamesetList& list);

    // The directory of the gameset whose category was recorded last; empty before.
    const QString& lastInstalled() const { return m_lastInstalled; }

    // Installs the gameset of the archive opened from `path` as a folder gamesets is installed:
    // unpacked into an unfinished folder of the program folder, put in place only when whole
    // (an existing folder of that name only once the user agreed to replace it), then its
    // category recorded. Declined when the user kept the existing folder.
    ArchiveInstall InstallArchive(records::GamesetArchive& archive, const QString& path);

private:
    // What the install of one ticked gameset copies, found before anything is written.
    struct GamesetCopy {
        QString name;
        QStringList entries; // as the source folder lists and spells them
        bool sameFolder = false;
    };
    std::optional<QList<GamesetCopy>> planCopies(const QString& source, const GamesetList& list);
    bool findEntries(const QString& source, GamesetCopy& copy);
    bool checkSizes(const QString& source, const GamesetCopy& copy);
    // A gameset folder installed from a folder: a new folder is built beside the installed
    // one, holding its files, `fill` changes that one (and shows its own message when it
    // fails), and it is put in place only when `fill` succeeded. A failure leaves the
    // installed folder whole; it is shown as a copying error.
    bool installFolder(const QString& destination,
                       const std::function<bool(const QString& staged)>& fill);
    bool copyGameset(const QString& source, const GamesetCopy& copy);
    bool deleteExisting(const QString& destination, const QString& staged,
                        const QStringList& names);
    bool copyEntries(const QString& source, const QString& destination, const QString& staged,
                     const QStringList& names);
    bool replaceGamesetFile(const QString& source, const QString& staged, const QString& name);
    static bool holdsGamesetFile(const QStringList& names, const QString& name);
    bool unpackArchive(records::GamesetArchive& archive, const QString& path,
                       const QString& destination);
    // Each (title, name) in order, in one read and one write of the category index.
    bool recordCategories(const QList<std::pair<QString, QString>>& gamesets);
    QString installedStatus() const;
    bool isSameFolder(const QString& a, const QString& b) const;
    // The names of the entries of `folder`, sub-folders included; false when there are too many.
    bool listEntries(const QString& folder, QStringList& names) const;
    void status(const QString& text);
    bool fail(const QString& text);

    platform::FileSystem& m_files;
    platform::MessageBoxes& m_messages;
    QString m_programFolder;
    std::function<void(const QString&)> m_status;
    QList<std::pair<QString, QString>> m_renamed; // titles recorded otherwise, and how
    QString m_lastInstalled;
};

} // namespace installer
