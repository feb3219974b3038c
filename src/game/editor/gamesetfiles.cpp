// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/gamesetfiles.h"

#include "game/editor/mediacopy.h"
#include "game/gamestate.h"
#include "game/gametexts.h"
#include "platform/filesystem.h"
#include "platform/messageboxes.h"
#include "records/categories.h"
#include "records/gameset.h"
#include "records/gamesetname.h"
#include "records/recordfile.h"
#include "widgets/cardtext.h"

#include <QDir>
#include <QTextBoundaryFinder>

namespace editor
{

namespace
{

constexpr int MaxDirNameLength = 8;

namespace texts = game::texts;

bool isBlank(const QByteArray& value)
{
    return records::trimmedSpaces(value).isEmpty();
}

// Where the first `count` characters as a reader sees them end (an emoji or a letter with its
// accent is one); the whole text when it holds no more.
qsizetype endOfCharacters(const QString& text, int count)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (int n = 0; n < count; ++n) {
        if (characters.toNextBoundary() < 0)
            return text.size();
    }
    return characters.position();
}

// An item's content as the editor holds it: no more than a card shows. nullopt when the
// content fits as it is.
std::optional<QByteArray> cutContent(const QByteArray& content)
{
    constexpr int MaxChars = widgets::MaxCardTextChars;
    if (content.size() <= MaxChars)
        return std::nullopt;
    // No character takes more than four bytes; the head ends between characters.
    qsizetype end = std::min<qsizetype>(content.size(), 4 * MaxChars);
    while (end < content.size() && end > 0 && (uchar(content.at(end)) & 0xC0) == 0x80)
        --end;
    const QString text = records::displayText(content.left(end));
    if (end == content.size() && text.size() <= MaxChars)
        return std::nullopt;
    return records::trimmedSpaces(records::storedText(widgets::cardText(text)));
}

QByteArray contentAsHeld(const QByteArray& content)
{
    return cutContent(content).value_or(content);
}

} // namespace

GamesetFiles::GamesetFiles(EditorModel& model, GameState& state, platform::MessageBoxes& messages,
                           platform::FileSystem& files, QString programFolder,
                           EditorModel::SoundPlayer playSound)
    : m_model(model), m_state(state), m_messages(messages), m_files(files),
      m_programFolder(std::move(programFolder)), m_playSound(std::move(playSound))
{
}

void GamesetFiles::Form_Load()
{
    if (!m_state.CategoryName.isEmpty()) {
        m_model.categoryBox = m_state.CategoryName;
        m_model.OpenedCategory = m_state.CategoryName;
        m_model.dirNameBox = m_state.GameDir;
        m_model.OpenedDirName = m_state.GameDir;
        LoadGameFile();
        m_model.ShowSlots();
    } else {
        m_model.categoryBox = texts::NewGameCategory;
        m_model.saveEnabled = false;
        m_model.dirNameBox = texts::InitialDirName;
        m_model.dirNameYellow = true;
        m_model.noGamesetOpen = true;
        m_messages.information(texts::StartNotice, texts::EditorNoticeTitle);
    }
    m_model.FirstVisibleItem = 1;
    m_model.SelectedSlot = 0;
}

bool GamesetFiles::ExitEditor()
{
    TruncateDirName();
    if (isOpenedDir(m_model.dirNameBox)) {
        bool changed = false;
        CheckGameChanged(changed);
        if (changed) {
            bool cancelled = false;
            AskSaveExisting(cancelled);
            if (cancelled)
                return false;
        }
    } else if (!SaveGame()) {
        return false;
    }
    if (m_model.categoryBox != m_model.OpenedCategory)
        m_model.categoryBox = m_model.OpenedCategory;
    return true;
}

void GamesetFiles::Form_Unload()
{
    m_state.CategoryName = m_model.categoryBox;
    m_state.GameDir = m_model.dirNameBox;
    m_state.CategoryToSelect = m_model.OpenedDirName;
    m_playSound(sound::Sound::Click1);
}

// Read as the editor opens it: past the items it can hold, and past the characters of an item
// it holds, the file is not compared, so that leaving what it shows unchanged proposes no save
// that would drop the rest.
void GamesetFiles::CheckGameChanged(bool& Changed)
{
    if (m_state.GameFile.isEmpty())
        return;
    const auto bytes = records::readWholeFile(gameFilePath());
    const auto content = bytes ? records::decodeGameset(*bytes) : std::nullopt;
    if (!content || content->titleRecord.size() < 6) {
        error(QString(texts::CheckError).arg(m_state.GameFile));
        return;
    }
    if (records::displayText(records::trimmedSpaces(content->titleRecord.mid(6))) !=
        trimmedSpaces(m_model.categoryBox))
        Changed = true;
    if (content->items.size() != m_model.ItemCount || content->languages != m_model.sideLanguages)
        Changed = true;
    for (int i = 1; !Changed && i <= content->items.size(); ++i) {
        const records::Item& item = content->items.at(i - 1);
        if (records::trimmedSpaces(item.type) !=
                records::trimmedSpaces(m_model.ItemTypes.valueAt(i)) ||
            contentAsHeld(item.content) != records::trimmedSpaces(m_model.ItemContents.valueAt(i)))
            Changed = true;
    }
}

void GamesetFiles::AskSaveExisting(bool& Cancelled)
{
    if (m_model.ItemCount <= 0)
        return;
    bool changed = false;
    CheckGameChanged(changed);
    if (!changed)
        return;
    const platform::MessageButton answer = m_messages.show(
        {QString(texts::SaveExisting).arg(m_state.GameDir), platform::MessageIcon::None,
         platform::MessageButtons::YesNoCancel, platform::MessageButton::No, QString()});
    // A save that did not happen keeps the changes: the step that asked goes no further.
    if (answer == platform::MessageButton::Yes && !WriteGameFile())
        Cancelled = true;
    if (answer == platform::MessageButton::Cancel)
        Cancelled = true;
}

void GamesetFiles::LoadGameFile()
{
    m_partialGameFile.clear();
    m_model.clearItems(MaxItems);
    m_model.ItemCount = 0;
    m_titleBytes.clear();
    m_model.sideLanguages = {};
    const auto bytes = records::readWholeFile(gameFilePath());
    if (!bytes) {
        error(QString(texts::GameFileNotRead).arg(m_state.GameFile));
    } else if (const auto content = records::decodeGameset(*bytes)) {
        m_titleBytes = content->titleRecord.mid(6);
        m_model.sideLanguages = content->languages;
        bool cut = false;
        for (const records::Item& item : content->items) {
            ++m_model.ItemCount;
            m_model.ItemTypes[m_model.ItemCount] = item.type;
            const std::optional<QByteArray> held = cutContent(item.content);
            m_model.ItemContents[m_model.ItemCount] = held.value_or(item.content);
            cut = cut || held.has_value();
        }
        if (!content->complete || cut)
            m_partialGameFile = m_state.GameFile;
        if (!content->complete)
            m_messages.information(
                QString(texts::ItemsLeftOut).arg(m_model.ItemCount).arg(m_state.GameFile),
                texts::InformationTitle);
        if (cut)
            m_messages.information(
                QString(texts::ItemsCut).arg(m_state.GameFile).arg(widgets::MaxCardTextChars),
                texts::InformationTitle);
    }
    if (m_model.ItemCount % 2 == 1)
        ++m_model.ItemCount;
    m_model.FirstVisibleItem = 1;
}

bool GamesetFiles::WriteGameFile()
{
    if (!checkCategory() || !checkPairs() || !checkItemRecords() ||
        !checkNotLinked(m_state.GameDir) || !mayDropUnshownItems())
        return false;
    int& count = m_model.ItemCount;
    while (count != 0 && isBlank(m_model.ItemTypes[count]) && isBlank(m_model.ItemContents[count]))
        --count;
    if (count % 2 == 1)
        ++count;
    dropBlankPairs();
    if (count <= 0) {
        count = 2;
        for (int i : {1, 2}) {
            m_model.ItemTypes[i] = "T";
            m_model.ItemContents[i] = "New Game";
        }
    }
    EditorModel::store(m_titleBytes, m_model.categoryBox);
    records::RecordWriter file;
    file.WriteRecord(records::titleRecord(m_titleBytes));
    // Without languages the file is what it always was.
    if (const QByteArray line = records::sideLanguagesLine(m_model.sideLanguages); !line.isEmpty())
        file.writeUnquoted(line);
    for (int i = 1; i <= count; ++i) {
        QByteArray& type = m_model.ItemTypes[i];
        QByteArray& content = m_model.ItemContents[i];
        if (type.isEmpty())
            type = "T";
        if (!records::writeItem(file, {type, content}))
            return false;
    }
    if (!writeGameFileBytes(file.bytes()))
        return false;
    if (isPartialGameFile())
        m_partialGameFile.clear();
    m_model.noGamesetOpen = false;
    m_model.ShowSlots();
    if (!records::RecordCategory(m_files.pathIn(m_programFolder, records::CategoryIndexName),
                                 m_model.categoryBox, m_state.GameDir))
        error(texts::IndexAccessError);
    return true;
}

// A pair with no content on either side holds nothing to play, and a game that dealt it would
// end: rows filled past the end leave such pairs between the last item and the new ones, and a
// save writes their empty types as "T".
void GamesetFiles::dropBlankPairs()
{
    int kept = 0;
    for (int first = 1; first < m_model.ItemCount; first += 2) {
        if (isBlank(m_model.ItemContents[first]) && isBlank(m_model.ItemContents[first + 1]))
            continue;
        for (int i : {first, first + 1}) {
            ++kept;
            if (kept != i) {
                m_model.ItemTypes[kept] = m_model.ItemTypes[i];
                m_model.ItemContents[kept] = m_model.ItemContents[i];
            }
        }
    }
    for (int i = kept + 1; i <= m_model.ItemCount; ++i) {
        m_model.ItemTypes[i].clear();
        m_model.ItemContents[i].clear();
    }
    m_model.ItemCount = kept;
}

bool GamesetFiles::SaveGame()
{
    TruncateDirName();
    if (m_model.dirNameBox.isEmpty()) {
        m_model.dirNameYellow = true;
        m_messages.information(texts::NoDirName, texts::DirNameNoticeTitle);
        return false;
    }
    if (!checkDirName() || !checkNotLinked(m_model.dirNameBox) || !checkCategory() ||
        !checkPairs() || !checkItemRecords())
        return false;
    if (isOpenedDir(m_model.dirNameBox)) {
        if (ask(QString(texts::SaveQuestion).arg(m_state.GameDir)))
            return WriteGameFile();
        return true;
    }
    if (!ask(texts::DirNameChanged)) {
        putBackOpenedDir();
        return true;
    }
    const QString box = m_model.dirNameBox;
    if (!m_files.exists(inProgramFolder(box + '/' + box + QStringLiteral(".twd"))))
        return saveUnderNewName();
    if (ask(texts::ReplaceExisting))
        return saveOntoExisting();
    putBackOpenedDir();
    return true;
}

// The media copy makes the new directory before the gameset file is written into it.
bool GamesetFiles::saveUnderNewName()
{
    const QString previousDir = m_model.OpenedDirName;
    const QString previousGameDir = m_state.GameDir;
    const QString previousFile = m_state.GameFile;
    if (!CopyMediaFiles())
        return false;
    m_model.OpenedDirName = m_model.dirNameBox;
    setGameDir(m_model.dirNameBox);
    if (WriteGameFile())
        return true;
    m_model.OpenedDirName = previousDir;
    m_state.GameDir = previousGameDir;
    m_state.GameFile = previousFile;
    return false;
}

bool GamesetFiles::saveOntoExisting()
{
    const QString previousGameDir = m_state.GameDir;
    const QString previousFile = m_state.GameFile;
    setGameDir(m_model.dirNameBox);
    if (!WriteGameFile()) {
        m_state.GameDir = previousGameDir;
        m_state.GameFile = previousFile;
        return false;
    }
    CopyMediaFiles();
    m_model.OpenedDirName = m_model.dirNameBox;
    return true;
}

bool GamesetFiles::CopyMediaFiles()
{
    const QString box = m_model.dirNameBox;
    QString target = m_files.resolvedPath(inProgramFolder(box));
    if (target.isEmpty()) {
        target = inProgramFolder(box);
        if (!m_files.createFolder(target)) {
            error(QString(texts::DirectoryNotCreated).arg(box));
            return false;
        }
    }
    // With no gameset opened or created, there is no directory to copy from.
    const QString from = m_model.OpenedDirName;
    if (from.isEmpty())
        return true;
    const QString source = m_files.resolvedPath(inProgramFolder(from));
    QStringList names =
        source.isEmpty() ? QStringList() : m_files.findEntries(source, QStringLiteral("*"));
    names.removeIf([](const QString& name) { return name.endsWith(u".twd", Qt::CaseInsensitive); });
    if (names.size() > records::MaxRecords)
        names.resize(records::MaxRecords);
    bool copied = true;
    for (const QString& name : names) {
        const QString to = target + '/' + name;
        if (!m_files.exists(to) && !m_files.copyFile(source + '/' + name, to))
            copied = false;
    }
    if (copied)
        m_messages.information(QString(texts::MediaCopied).arg(from, box),
                               texts::EditorNoticeTitle);
    else
        error(QString(texts::MediaNotCopied).arg(from, box));
    return true;
}

void GamesetFiles::NewGame()
{
    TruncateDirName();
    if (m_model.dirNameBox.isEmpty() || isOpenedDir(m_model.dirNameBox)) {
        m_model.dirNameYellow = true;
        error(texts::NeedNewName);
        m_model.focusDirNameBox();
        return;
    }
    if (!checkDirName())
        return;
    ConfirmNewGame();
}

void GamesetFiles::ConfirmNewGame()
{
    if (!ask(QString(texts::CreateQuestion).arg(m_model.dirNameBox))) {
        putBackOpenedDir();
        return;
    }
    if (m_model.ItemCount > 0) {
        bool cancelled = false;
        askSaveItemsBeforeNewGame(cancelled);
        if (cancelled)
            return;
    }
    CreateNewGame();
}

// The game name box holds the new gameset's name by now: the open gameset is asked about, and
// saved, under its own name, so that only changes of its items count.
void GamesetFiles::askSaveItemsBeforeNewGame(bool& cancelled)
{
    const QString newName = m_model.categoryBox;
    m_model.categoryBox = records::displayText(m_titleBytes);
    AskSaveExisting(cancelled);
    m_model.categoryBox = newName;
}

void GamesetFiles::CreateNewGame()
{
    const QString box = m_model.dirNameBox;
    if (m_files.exists(inProgramFolder(box))) {
        error(texts::DirectoryExists);
        putBackOpenedDir();
        return;
    }
    if (!m_files.createFolder(inProgramFolder(box))) {
        error(QString(texts::DirectoryNotCreated).arg(box));
        return;
    }
    // Slots filled past the end belong to the old gameset too: a new one starts empty.
    m_model.clearItems(MaxItems);
    m_model.ItemCount = 0;
    m_model.sideLanguages = {};
    m_model.noGamesetOpen = false;
    m_model.OpenedDirName = box;
    setGameDir(box);
    m_titleBytes.clear();
    m_model.FirstVisibleItem = 1;
    m_model.ShowSlots();
    m_model.HideSample();
    m_model.focusTypeBox(1);
    if (!writeTitleOnly())
        return;
    m_model.saveEnabled = true;
    m_messages.information(texts::GameCreated, texts::EditorNoticeTitle);
}

bool GamesetFiles::writeTitleOnly()
{
    EditorModel::store(m_titleBytes, m_model.categoryBox);
    records::RecordWriter file;
    file.WriteRecord(records::titleRecord(m_titleBytes));
    return writeGameFileBytes(file.bytes());
}

// A write-protected gameset file is kept as it is, as the file system keeps it from deletion.
bool GamesetFiles::writeGameFileBytes(const QByteArray& bytes)
{
    const QString path = gameFilePath();
    if (!m_files.entryInfo(path).isWriteProtected && records::writeFileAtomically(path, bytes))
        return true;
    error(QString(texts::GameFileNotWritten).arg(m_state.GameFile));
    return false;
}

void GamesetFiles::LoadGame()
{
    if (m_model.gameListVisible) {
        closeGameList();
        m_playSound(sound::Sound::ClickD);
        return;
    }
    m_model.HideMediaLists();
    m_model.HideMediaButtons();
    m_model.saveVisible = false;
    m_model.newVisible = false;
    bool cancelled = false;
    AskSaveExisting(cancelled);
    if (cancelled) {
        m_model.saveVisible = true;
        m_model.newVisible = true;
        m_model.ShowMediaButtons();
        return;
    }
    ShowGameList();
}

void GamesetFiles::ShowGameList()
{
    m_gameListPath = m_programFolder;
    m_model.gameListVisible = true;
    m_playSound(sound::Sound::ClickU);
}

void GamesetFiles::dlbGameList_Change(const QString& path)
{
    const QString cleaned = QDir::cleanPath(path);
    if (cleaned != m_programFolder && !cleaned.startsWith(m_programFolder + '/')) {
        error(QString(texts::HigherLevel).arg(m_programFolder));
        m_gameListPath = m_programFolder;
        return;
    }
    m_gameListPath = cleaned;
}

void GamesetFiles::flbGameList_Click(const QString& fileName)
{
    closeGameList();
    const auto bytes = records::readWholeFile(m_gameListPath + '/' + fileName);
    records::RecordReader file(bytes.value_or(QByteArray()));
    const QByteArray title = file.AtEndOfFile() ? QByteArray() : file.ReadRecord();
    if (title.left(6).toLower() != "title:") {
        error(texts::NotTwdFile);
        m_model.focusTypeBox(1);
        return;
    }
    const QString dir = m_gameListPath.mid(m_programFolder.size() + 1);
    if (!records::isPlainFileName(dir)) {
        error(texts::NotInGamesetDir);
        m_model.focusTypeBox(1);
        return;
    }
    m_state.GameDir = dir;
    m_state.GameFile = dir + '/' + fileName;
    m_model.dirNameBox = dir;
    m_model.dirNameYellow = false;
    m_model.categoryBox = records::displayText(title.mid(6));
    m_model.OpenedCategory = m_model.categoryBox;
    m_model.OpenedDirName = dir;
    m_model.noGamesetOpen = false;
    m_playSound(sound::Sound::ClickD);
    LoadGameFile();
    m_model.ShowSlots();
    m_model.saveEnabled = true;
    m_model.focusTypeBox(1);
}

void GamesetFiles::closeGameList()
{
    m_model.gameListVisible = false;
    m_model.ShowMediaButtons();
    m_model.saveVisible = true;
    m_model.newVisible = true;
}

void GamesetFiles::TruncateDirName()
{
    const qsizetype end = endOfCharacters(m_model.dirNameBox, MaxDirNameLength);
    if (end >= m_model.dirNameBox.size())
        return;
    m_model.dirNameBox.truncate(end);
    m_messages.information(QString(texts::NameTooLong).arg(m_model.dirNameBox.toUpper()),
                           texts::DirNameNoticeTitle);
}

// The gameset file's path, its directory and name found ignoring case; as given when absent.
QString GamesetFiles::gameFilePath() const
{
    const QString path = inProgramFolder(m_state.GameFile);
    const QString existing = m_files.resolvedPath(path);
    if (!existing.isEmpty())
        return existing;
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString given = path.left(slash);
    const QString folder = m_files.resolvedPath(given);
    return (folder.isEmpty() ? given : folder) + path.mid(slash);
}

bool GamesetFiles::isOpenedDir(const QString& name) const
{
    return name.compare(m_model.OpenedDirName, Qt::CaseInsensitive) == 0;
}

// The box names a directory of the program folder: one plain path component that the category
// statement carries whole, and none of the program folder's own files.
bool GamesetFiles::checkDirName()
{
    const auto problem = records::gamesetNameProblem(m_model.dirNameBox);
    if (problem == records::GamesetNameProblem::None)
        return true;
    m_model.dirNameYellow = true;
    if (problem == records::GamesetNameProblem::ProgramFile)
        error(QString(texts::OwnFileDirName).arg(m_model.dirNameBox));
    else
        error(texts::UnsafeDirName);
    return false;
}

// The title record and the category statement cut a name at a double quote or a full stop.
bool GamesetFiles::checkCategory()
{
    const QString name = m_model.categoryBox;
    if (!trimmedSpaces(name).isEmpty() && !name.contains(u'.') && !name.contains(u'"'))
        return true;
    error(texts::UnsafeCategory);
    return false;
}

bool GamesetFiles::checkNotLinked(const QString& dir)
{
    if (!isLinkedFolder(m_files, inProgramFolder(dir)))
        return true;
    error(QString(texts::LinkedDirectory).arg(dir));
    return false;
}

bool GamesetFiles::isPartialGameFile() const
{
    return !m_partialGameFile.isEmpty() &&
           m_partialGameFile.compare(m_state.GameFile, Qt::CaseInsensitive) == 0;
}

// Saving over a file that holds more than the editor shows drops the rest: asked first.
bool GamesetFiles::mayDropUnshownItems()
{
    return !isPartialGameFile() || ask(QString(texts::DropUnshownItems).arg(m_state.GameFile));
}

// A game that dealt a pair with one empty side would end; a pair empty on both sides is left
// out at the save. The empty side is shown, its content box given the focus.
bool GamesetFiles::checkPairs()
{
    for (int first = 1; first < m_model.ItemCount && first < MaxItems; first += 2) {
        const bool firstBlank = isBlank(m_model.ItemContents[first]);
        if (firstBlank == isBlank(m_model.ItemContents[first + 1]))
            continue;
        error(QString(texts::OneSidedPair).arg((first + 1) / 2).arg(first).arg(first + 1));
        m_model.showItem(firstBlank ? first : first + 1);
        return false;
    }
    return true;
}

// A content holding a double quote is written as an unquoted line, which a comma or a line
// break would cut: such an item is shown instead of being saved as something else.
bool GamesetFiles::checkItemRecords()
{
    for (int i = 1; i <= m_model.ItemCount; ++i) {
        const QByteArray& type = m_model.ItemTypes[i];
        if (records::isWritableItem({type.isEmpty() ? "T" : type, m_model.ItemContents[i]}))
            continue;
        error(QString(texts::UnwritableItem).arg(i));
        m_model.showItem(i);
        return false;
    }
    return true;
}

void GamesetFiles::setGameDir(const QString& dir)
{
    m_state.GameDir = dir;
    m_state.GameFile = dir + '/' + dir + QStringLiteral(".twd");
}

void GamesetFiles::error(const QString& text)
{
    m_messages.error(text, texts::ErrorTitle);
}

bool GamesetFiles::ask(const QString& text)
{
    return m_messages.askYesNo(text);
}

} // namespace editor
