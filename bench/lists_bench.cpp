// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a list of 30000 rows into the editor (to its preview, and on into the grid), and
// printing the cards of the bundled gameset with the most picture data to PDF.
#include "game/editor/itemfields.h"
#include "game/editor/listimport.h"
#include "game/editor/listimportdialog.h"
#include "game/editor/listreader.h"
#include "game/print/cardprinter.h"
#include "platform/messageboxes.h"
#include "platform/qtfilesystem.h"
#include "records/gameset.h"
#include "records/recordfile.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int Rows = 30000;
constexpr int PrintedPairs = 42;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "lists_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// "word 1,Wort eins 1" and so on: a vocabulary list as a spreadsheet exports it.
QByteArray listOf(int rows)
{
    QByteArray list = "English,Deutsch\r\n";
    for (int r = 1; r <= rows; ++r)
        list += "a word " + QByteArray::number(r) + ",\"ein Wort, Nummer " +
                QByteArray::number(r) + "\"\r\n";
    return list;
}

class Lists
{
public:
    Lists()
    {
        ensureApplication();
        m_folder.mkpath(QStringLiteral("bench"));
    }
    editor::ItemFields model()
    {
        return editor::ItemFields(m_messages, m_files, m_programFolder.path(),
                                  [](sound::Sound) {}, [](const QString&) {},
                                  [](const QString&) { return true; });
    }
    editor::ListImport import(const editor::ItemFields& fields)
    {
        return editor::ListImport(
            m_files,
            [&fields](const QString& source, const QString& name) {
                return fields.mediaRefusal(source, name);
            },
            m_programFolder.path(), m_programFolder.filePath(QStringLiteral("bench")));
    }

private:
    class NoBoxes : public platform::MessageBoxes
    {
    public:
        platform::MessageButton show(const platform::MessageRequest&) override
        {
            return platform::MessageButton::Ok;
        }
    };
    QTemporaryDir m_programFolder;
    QDir m_folder{m_programFolder.path()};
    NoBoxes m_messages;
    platform::QtFileSystem m_files;
};

// From the list's bytes to the preview shown: encoding and separator told, every row read and
// mapped, the dialog filled.
void importListToPreview(benchmark::State& state)
{
    Lists lists;
    const QByteArray list = listOf(Rows);
    editor::ItemFields fields = lists.model();
    const editor::ListImport import = lists.import(fields);
    for (auto _ : state) {
        editor::ListReader reader(list);
        editor::ListImportDialog dialog(reader, import, editor::ListImport::pairsRoom(1),
                                        QStringLiteral("words.csv"));
        benchmark::DoNotOptimize(dialog.plan().pairs.size());
    }
    state.counters["rows"] = Rows;
}
BENCHMARK(importListToPreview)->Unit(benchmark::kMillisecond);

// From the list's bytes to the pairs in the grid: the preview's work, then the items written
// into the editor and the grid shown.
void importListToGrid(benchmark::State& state)
{
    Lists lists;
    const QByteArray list = listOf(Rows);
    for (auto _ : state) {
        editor::ItemFields fields = lists.model();
        const editor::ListImport import = lists.import(fields);
        const editor::ListReader reader(list);
        const editor::ListPlan plan = import.plan(reader.rows(), {0, 1, true},
                                                  editor::ListImport::pairsRoom(1));
        import.apply(fields, plan, 1);
        fields.showItem(1);
        benchmark::DoNotOptimize(fields.ItemCount);
    }
}
BENCHMARK(importListToGrid)->Unit(benchmark::kMillisecond);

struct PictureGameset {
    QString folder;
    QList<records::Item> items;
};

// The bundled gameset whose pictures take the most bytes.
PictureGameset largestPictureGameset()
{
    PictureGameset largest;
    qint64 most = -1;
    for (QDirIterator it(QStringLiteral(TWZ_SOURCE_DIR "/gamesets"), {QStringLiteral("*.twd")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        const auto content = records::decodeGameset(*records::readWholeFile(file));
        const QString folder = QFileInfo(file).path();
        qint64 bytes = 0;
        for (const records::Item& item : content->items) {
            if (item.isPicture())
                bytes += QFileInfo(folder + u'/' + QString::fromUtf8(item.content)).size();
        }
        if (bytes > most) {
            most = bytes;
            largest = {folder, content->items};
        }
    }
    return largest;
}

// 42 pairs (the gameset's pairs again from the first where it holds fewer) on 6 cm cards with
// cut lines and backs, to a PDF file.
void printPictureGamesetToPdf(benchmark::State& state)
{
    ensureApplication();
    const PictureGameset gameset = largestPictureGameset();
    QList<records::Item> items;
    for (int i = 0; items.size() < 2 * PrintedPairs; i = (i + 2) % int(gameset.items.size()))
        items << gameset.items[i] << gameset.items[i + 1];
    const platform::QtFileSystem files;
    const print::CardSet set = print::CardSet::fromItems(files, QStringLiteral("Bench"),
                                                         gameset.folder, items);
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("cards.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(print::CardPrinter(set, {print::Paper::A4, 6, true, true})
                                     .writePdf(pdf));
    state.counters["PDF MB"] = double(QFileInfo(pdf).size()) / (1024 * 1024);
    state.counters["cards"] = double(set.cards.size());
    state.SetLabel(QFileInfo(gameset.folder).fileName().toStdString());
}
BENCHMARK(printPictureGamesetToPdf)->Unit(benchmark::kMillisecond);

} // namespace
