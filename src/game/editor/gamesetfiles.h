// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/editor/editormodel.h"

#include <QByteArray>
#include <QString>

struct GameState;

namespace platform
{
class FileSystem;
class MessageBoxes;
} // namespace platform

namespace editor
{

// The editor's file operations without widgets: opening and leaving the editor, creating,
// opening and saving gamesets in the program folder, with their media and their category in the
// category index. Every question and failure goes through the message boxes given.
class GamesetFiles
{
public:
    GamesetFiles(EditorModel& model, GameState& state, platform::MessageBoxes& messages,
                 platform::FileSystem& files, QString programFolder,
                 EditorModel::SoundPlayer playSound);

    // The screen's Load: the gameset of GameState, or none with the notice to start one.
    void Form_Load();
    // Exit's steps; true when the screen may unload, false when the user chose to stay.
    bool ExitEditor();
    // The screen's Unload, also after the close box: GameState receives the two name boxes.
    void Form_Unload();

    void CheckGameChanged(bool& Changed);
    void AskSaveExisting(bool& Cancelled);
    void LoadGameFile();
    // False when nothing was written: a refused category name or a file that cannot be written.
    bool WriteGameFile();
    // False when a message kept the save from happening; a No answered is no failure.
    bool SaveGame();
    bool CopyMediaFiles();
    void NewGame();
    void ConfirmNewGame();
    void CreateNewGame();
    void LoadGame();
    void ShowGameList();
    void TruncateDirName();

    // The gameset list: the directory list's path, kept inside the program folder.
    const QString& gameListPath() const { return m_gameListPath; }
    void dlbGameList_Change(const QString& path);
    void flbGameList_Click(const QString& fileName);

    const QString& programFolder() const { return m_programFolder; }

private:
    QString gameFilePath() const;
    QString inProgramFolder(const QString& name) const { return m_programFolder + '/' + name; }
    bool isOpenedDir(const QString& name) const;
    bool checkDirName();
    bool checkCategory();
    bool checkPairs();
    bool checkItemRecords();
    bool checkNotLinked(const QString& dir);
    bool isPartialGameFile() const;
    bool mayDropUnshownItems();
    void askSaveItemsBeforeNewGame(bool& cancelled);
    bool saveUnderNewName();
    bool saveOntoExisting();
    void dropBlankPairs();
    bool writeTitleOnly();
    bool writeGameFileBytes(const QByteArray& bytes);
    void closeGameList();
    void putBackOpenedDir() { m_model.dirNameBox = m_model.OpenedDirName; }
    void setGameDir(const QString& dir);
    void error(const QString& text);
    bool ask(const QString& text);

    EditorModel& m_model;
    GameState& m_state;
    platform::MessageBoxes& m_messages;
    platform::FileSystem& m_files;
    QString m_programFolder;
    EditorModel::SoundPlayer m_playSound;
    QString m_gameListPath;
    QByteArray m_titleBytes;   // the category name as the open gameset file holds it
    QString m_partialGameFile; // GameFile when it holds more than the editor could open
};

} // namespace editor
