// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/print/printcardsdialog.h"

#include "game/gametexts.h"
#include "game/print/printtexts.h"
#include "platform/messageboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace print
{
namespace
{

// Lets the user choose card size, paper, cut lines and backs, then writes the cards to a PDF or
// prints them. The widgets themselves hold the choices: options reads them afresh for the summary
// and for each output, and a new CardPrinter is made each time. Changes that can alter the page
// count run refreshSummary, which also disables both output buttons for an empty set. Results and
// failures go to the message boxes.
QString pdfName(const QString& title)
{
    QString name;
    // Replaces spaces, slashes and dots too, so a title cannot add folders to the path: "Animals
    // 1/2" becomes "Animals_1_2.pdf".
    for (const QChar c : title)
        name += c.isLetterOrNumber() ? c : u'_';
    return (name.isEmpty() ? QStringLiteral("cards") : name) + QStringLiteral(".pdf");
}

} // namespace

PrintCardsDialog::PrintCardsDialog(CardSet set, platform::MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), m_set(std::move(set)), m_messages(messages)
{
    setObjectName(QStringLiteral("PrintCardsDialog"));
    setWindowTitle(texts::PrintCardsTitle);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cardSizeBox = new QComboBox;
    cardSizeBox->setObjectName(QStringLiteral("cardSizeBox"));
    // The number is stored as the item's data, so options does not depend on the wording shown.
    for (const int cm : {5, 6, 7})
        cardSizeBox->addItem(QString(texts::CardSizeCm).arg(cm), cm);
    // Index 1 is 6 cm, the same as the default in PrintOptions.
    cardSizeBox->setCurrentIndex(1);
    form->addRow(QString(texts::CardSizeCaption), cardSizeBox);
    paperBox = new QComboBox;
    paperBox->setObjectName(QStringLiteral("paperBox"));
    paperBox->addItem(texts::A4Paper, int(Paper::A4));
    paperBox->addItem(texts::LetterPaper, int(Paper::Letter));
    paperBox->setCurrentIndex(paperBox->findData(int(localePaper())));
    form->addRow(QString(texts::PaperCaption), paperBox);
    cutLinesBox = new QCheckBox(texts::CutLinesCaption);
    cutLinesBox->setObjectName(QStringLiteral("cutLinesBox"));
    cutLinesBox->setChecked(true);
    form->addRow(cutLinesBox);
    backsBox = new QCheckBox(texts::BacksCaption);
    backsBox->setObjectName(QStringLiteral("backsBox"));
    form->addRow(backsBox);
    layout->addLayout(form);
    summary = new QLabel;
    summary->setObjectName(QStringLiteral("summary"));
    layout->addWidget(summary);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Buttons with ActionRole leave the dialog open, so several outputs can be made in a row; only
    // Close rejects it.
    pdfButton = buttons->addButton(QString(texts::SavePdfButton), QDialogButtonBox::ActionRole);
    pdfButton->setObjectName(QStringLiteral("pdfButton"));
    printButton = buttons->addButton(QString(texts::PrintButton), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("printButton"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(pdfButton, &QPushButton::clicked, this, &PrintCardsDialog::savePdf);
    connect(printButton, &QPushButton::clicked, this, &PrintCardsDialog::printOnPrinter);
    // Connected after the starting values are set, so no signal reaches refreshSummary while
    // widgets are still missing. The cut lines box is left out because it does not change the page
    // count.
    for (QComboBox* box : {cardSizeBox, paperBox})
        connect(box, &QComboBox::currentIndexChanged, this, &PrintCardsDialog::refreshSummary);
    connect(backsBox, &QCheckBox::toggled, this, &PrintCardsDialog::refreshSummary);

    // savePdf gets its path only through this function; an empty string means that the user
    // cancelled.
    m_choosePdf = [this](const QString& proposed) {
        QFileDialog dialog(this, texts::PrintCardsTitle, proposed, texts::PdfFileFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(proposed);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    refreshSummary();
}

PrintOptions PrintCardsDialog::options() const
{
    // The values follow the field order of PrintOptions. The two booleans at the end could be
    // swapped without a compile error.
    return {Paper(paperBox->currentData().toInt()), cardSizeBox->currentData().toInt(),
            cutLinesBox->isChecked(), backsBox->isChecked()};
}

void PrintCardsDialog::refreshSummary()
{
    // Made only for its sheet's page count; nothing is painted. An empty set needs its own text,
    // since the sheet counts at least one page even then.
    const CardPrinter printer(m_set, options());
    summary->setText(m_set.cards.isEmpty() ? QString(texts::NothingToPrint)
                                           : QString(texts::CardsAndPages)
                                                 .arg(m_set.cards.size())
                                                 .arg(printer.sheet().pageCount()));
    pdfButton->setEnabled(!m_set.cards.isEmpty());
    printButton->setEnabled(!m_set.cards.isEmpty());
}

void PrintCardsDialog::savePdf()
{
    const QString path = m_choosePdf(QDir::homePath() + u'/' + pdfName(m_set.title));
    if (path.isEmpty())
        return;
    if (!CardPrinter(m_set, options()).writePdf(path))
        return m_messages.error(QString(texts::PdfNotWritten).arg(path), game::texts::ErrorTitle);
    m_messages.information(QString(texts::PdfWritten).arg(path), game::texts::InformationTitle);
}

void PrintCardsDialog::printOnPrinter()
{
    // CardPrinter scales to whatever dpi the printer reports, while pictures stay capped at 300
    // dpi.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_set.title);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // print sets the page size after the print dialog has closed, so the paper from paperBox
    // replaces one picked there.
    if (!CardPrinter(m_set, options()).print(printer))
        m_messages.error(texts::NotPrinted, game::texts::ErrorTitle);
}

} // namespace print
