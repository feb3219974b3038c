#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform
{
class FileSystem;
class MessageBoxes;
} // namespace platform

namespace installer
{

class GamesetList;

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

    // True when every ticked gameset was copied and recorded.
    bool InstallGamesets(const QString& source, const GamesetList& list);

    // The one way a gameset folder of the program folder is changed: a new folder is built
    // beside it, holding its files, `fill` changes that one (and shows its own message when it
    // fails), and it is swapped in only when `fill` succeeded. A failure leaves the installed
    // folder whole; it is shown as a copying error.
    bool installFolder(const QString& destination,
                       const std::function<bool(const QString& staged)>& fill);

private:
    bool copyGameset(const QString& source, const QString& name);
    bool deleteExisting(const QString& destination, const QString& staged,
                        const QStringList& names);
    bool copyEntries(const QString& source, const QString& destination, const QString& staged);
    bool replaceGamesetFile(const QString& source, const QString& staged, const QString& name);
    static bool holdsGamesetFile(const QStringList& names, const QString& name);
    bool recordCategories(const GamesetList& list);
    QString installedStatus() const;
    bool isSameFolder(const QString& a, const QString& b) const;
    // The names of the entries of `folder`, sub-folders included; false when there are too many.
    bool listEntries(const QString& folder, QStringList& names) const;
    void status(const QString& text);
    bool fail(const char* text);

    platform::FileSystem& m_files;
    platform::MessageBoxes& m_messages;
    QString m_programFolder;
    std::function<void(const QString&)> m_status;
    QList<std::pair<QString, QString>> m_renamed; // titles recorded otherwise, and how
};

} // namespace installer
