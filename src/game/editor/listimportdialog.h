// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/editor/listimport.h"
#include "game/editor/listreader.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace editor
{

// The import's preview: the first rows of the list, the two columns that become a pair's items,
// whether the first row only names the columns, the separator and, for a list that is not
// UTF-8, its encoding; below, how many pairs the import adds and every row it leaves out, why.
class ListImportDialog : public QDialog
{
    Q_OBJECT
public:
    ListImportDialog(ListReader& reader, const ListImport& import, int pairsRoom,
                     const QString& listPath, QWidget* parent = nullptr);

    // The pairs and skipped rows for the choices as they stand.
    const ListPlan& plan() const { return m_plan; }

    // "row 7: column B is empty", as the dialog lists it.
    static QString describe(const SkippedRows& skip);
    // "column A", "column B", ... "column AA".
    static QString columnName(int column);

    QComboBox* encodingBox = nullptr;
    QLabel* encodingNote = nullptr;
    QComboBox* separatorBox = nullptr;
    QComboBox* firstColumnBox = nullptr;
    QComboBox* secondColumnBox = nullptr;
    QCheckBox* headerRowBox = nullptr;
    QTableWidget* preview = nullptr;
    QLabel* pairsLabel = nullptr;
    QLabel* skippedLabel = nullptr;
    QPlainTextEdit* skippedList = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    void buildControls(const QString& listPath);
    void readAgain();
    void fillColumns();
    void fillPreview();
    void planAgain();

    ListReader& m_reader;
    const ListImport& m_import;
    int m_pairsRoom;
    ListPlan m_plan;
};

} // namespace editor
