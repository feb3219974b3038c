// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/editor/listimport.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace platform
{
class FileSystem;
class MessageBoxes;
} // namespace platform

namespace editor
{

class GamesetFiles;
class ItemFields;
class ListReader;

// The editor's list steps: importing a list file, exporting the pairs as a list, and pasting
// rows copied from a spreadsheet into the grid, with the undo of one paste. Each runs as a step
// of the screen, after the box that had the focus has written its value back.
class ListActions
{
public:
    // Asks for a file, starting from `proposed`; an empty answer stops the step.
    using PathChooser = std::function<QString(const QString& proposed)>;
    // Shows the import's preview; nullopt when the user cancels.
    using PlanChooser = std::function<std::optional<ListPlan>(
        ListReader& reader, const ListImport& import, int pairsRoom, const QString& path)>;

    ListActions(ItemFields& model, GamesetFiles& files, platform::MessageBoxes& messages,
                platform::FileSystem& fileSystem, QWidget* dialogParent);

    void setImportChooser(PathChooser chooser) { m_chooseImport = std::move(chooser); }
    void setExportChooser(PathChooser chooser) { m_chooseExport = std::move(chooser); }
    void setPlanChooser(PlanChooser chooser) { m_choosePlan = std::move(chooser); }

    // File > Import List...: the list's pairs join the open gameset (a new one is created first
    // when none is open) after its last item, as unsaved changes.
    void importList();
    // File > Export List...: the pairs as they stand, saved or not.
    void exportList();

    // Whether the clipboard's `text` is rows of cells (a tab or a line break in it) rather than
    // one value a box takes itself.
    static bool isRows(const QString& text);
    // Fills the rows of the grid from the pair of slot `slot` on; the items it overwrote are
    // kept for undoPaste().
    void paste(int slot, const QString& text);
    bool canUndoPaste() const { return m_undo.has_value(); }
    // The items the last paste overwrote, to put back; no paste to undo afterwards.
    std::optional<ItemsSnapshot> takePaste() { return std::exchange(m_undo, std::nullopt); }
    void forgetPaste() { m_undo.reset(); }

private:
    bool gamesetReady();
    ListImport::MediaCheck mediaCheck() const;
    void reportApplied(const ListPlan& plan, const ListImport::Applied& applied);
    void error(const QString& text);

    ItemFields& m_model;
    GamesetFiles& m_files;
    platform::MessageBoxes& m_messages;
    platform::FileSystem& m_fileSystem;
    PathChooser m_chooseImport;
    PathChooser m_chooseExport;
    PlanChooser m_choosePlan;
    QString m_lastFolder;
    std::optional<ItemsSnapshot> m_undo;
};

} // namespace editor
