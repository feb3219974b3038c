// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform
{
class FileSystem;
}

namespace editor
{

class EditorModel;

// One side of a pair taken from a list: a text, or a picture or sound whose file is copied
// into the gameset folder.
struct ListCell {
    QString type;    // "T", "P" or "S"
    QString content; // the text (line breaks CR LF) or the file's name
    QString source;  // the file to copy; empty for a text

    bool operator==(const ListCell&) const = default;
};

struct ListPair {
    int row = 0; // counted from 1 in the list
    ListCell first;
    ListCell second;
};

// Why rows of a list do not become pairs.
enum class SkipReason {
    Empty,            // the row holds nothing in either chosen column
    EmptyCell,        // one chosen column is empty
    TooLong,          // a text longer than an item holds
    ControlCharacter, // a text holding a control character (a NUL byte, ...)
    DoubleQuote,      // a text holding a double quote, which a game file cannot keep
    FileMissing,      // a picture or sound named that is nowhere to be found
    FileRefused,      // a file that cannot become an item; `detail` says why
    NameTaken,        // another file of the same name is already in the list
    NameInGameset,    // the gameset folder holds a different file of that name
    NoRoom,           // past the items the editor holds
    UnclosedQuote,    // a quote that never closes: the row runs to the end of the list
};

// Rows firstRow to lastRow, skipped for one reason. `column` is 0 for column A, 1 for B, ...;
// -1 for a reason of the whole row.
struct SkippedRows {
    int firstRow = 0;
    int lastRow = 0;
    SkipReason reason = SkipReason::Empty;
    int column = -1;
    QString detail; // the file's name, or the refusal's message

    bool operator==(const SkippedRows&) const = default;
};

// Which two columns are the pair's sides, and whether the first row only names them.
struct ListChoice {
    int firstColumn = 0;
    int secondColumn = 1;
    bool headerRow = false;
};

// What importing rows into the editor gives: the pairs, and every row left out with its reason.
struct ListPlan {
    QList<ListPair> pairs;
    QList<SkippedRows> skipped;

    bool skipsFor(SkipReason reason) const;
};

// The items a paste or an import overwrites, kept to undo it.
struct ItemsSnapshot {
    int firstItem = 0;
    int itemCount = 0;
    QList<QByteArray> types;
    QList<QByteArray> contents;

    void restore(EditorModel& model) const;
};

// Maps a list's rows to items. A cell naming a picture or sound file (by its ending, relative
// to the list's folder or absolute; failing that, a file of that name already in the gameset
// folder) becomes a picture or sound item, checked as Load Picture and Load Sound check it;
// any other cell a text item.
class ListImport
{
public:
    // Why a file cannot become an item (empty when it can): the editor's own check.
    using MediaCheck = std::function<QString(const QString& source, const QString& name)>;

    ListImport(platform::FileSystem& files, MediaCheck mediaRefusal, QString listFolder,
               QString gamesetFolder);

    // `pairsRoom` is how many pairs still fit; `unclosedQuote` that the last row runs to the
    // end of the list.
    ListPlan plan(const QList<QStringList>& rows, const ListChoice& choice, int pairsRoom,
                  bool unclosedQuote = false) const;

    struct Applied {
        int pairs = 0;               // pairs written
        QList<int> copyFailedRows;   // rows whose file could not be copied: left out
        ItemsSnapshot before;        // the items as they were, to undo
    };
    // Writes the pairs into the model from `firstItem` (odd) on, copying their files into the
    // gameset folder; raises ItemCount to cover them.
    Applied apply(EditorModel& model, const ListPlan& plan, int firstItem) const;

    // How many pairs fit from `firstItem` on.
    static int pairsRoom(int firstItem);

private:
    struct CellResult {
        ListCell cell;
        SkipReason reason = SkipReason::Empty;
        QString detail;
        bool ok = false;
    };
    CellResult mapCell(const QString& text) const;
    CellResult mapMedia(const QString& text) const;
    QString findSource(const QString& text) const;
    bool copyCell(const ListCell& cell) const;

    platform::FileSystem& m_files;
    MediaCheck m_mediaRefusal;
    QString m_listFolder;
    QString m_gamesetFolder;
};

} // namespace editor
