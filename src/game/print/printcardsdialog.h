// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/print/cardprinter.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace platform
{
class MessageBoxes;
}

namespace print
{

// Print Cards: the card size, the paper, cut lines and a page of backs after each page of
// faces; then the cards saved as a PDF file or sent to a printer.
class PrintCardsDialog : public QDialog
{
    Q_OBJECT
public:
    // Asks where to save the PDF, starting from `proposed`; empty stops.
    using PathChooser = std::function<QString(const QString& proposed)>;

    PrintCardsDialog(CardSet set, platform::MessageBoxes& messages, QWidget* parent = nullptr);

    PrintOptions options() const;
    void setPdfChooser(PathChooser chooser) { m_choosePdf = std::move(chooser); }

    void savePdf();
    void printOnPrinter();

    QComboBox* cardSizeBox = nullptr;
    QComboBox* paperBox = nullptr;
    QCheckBox* cutLinesBox = nullptr;
    QCheckBox* backsBox = nullptr;
    QLabel* summary = nullptr;
    QPushButton* pdfButton = nullptr;
    QPushButton* printButton = nullptr;

private:
    void refreshSummary();

    CardSet m_set;
    platform::MessageBoxes& m_messages;
    PathChooser m_choosePdf;
};

} // namespace print
