// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/nameonlyiconprovider.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

// False when the file cannot be opened or not all bytes are taken, so a broken fixture stops the
// test early.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Qt's own provider tells a PNG picture from a text by their bytes when their names say
// nothing; this one never opens a file, so a file that never ends cannot freeze a dialog.
TEST(NameOnlyIconProvider, NamesTypesWithoutReadingTheFiles)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("picture");
    const QString text = dir.filePath("notes");
    // The name has no ending, so only the opening bytes say that this is a PNG.
    ASSERT_TRUE(writeFile(picture, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0')));
    ASSERT_TRUE(writeFile(text, "just some words\n"));
    // The reverse case: the name says GIF and the content is text. The name has to win.
    ASSERT_TRUE(writeFile(dir.filePath("card.gif"), "no picture at all"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));

    // Qt's own provider must tell the two files apart. If it did not, their equal types below
    // would prove nothing.
    const QFileIconProvider qts;
    ASSERT_NE(qts.type(QFileInfo(picture)), qts.type(QFileInfo(text))) << "the fixture tells";
    const widgets::NameOnlyIconProvider provider;
    EXPECT_EQ(provider.type(QFileInfo(picture)), provider.type(QFileInfo(text)));
    EXPECT_EQ(provider.type(QFileInfo(dir.filePath("card.gif"))),
              QMimeDatabase().mimeTypeForName("image/gif").comment());
    // Folders and pipes are compared with Qt's answer rather than a fixed text, because type names
    // can differ with the language.
    EXPECT_EQ(provider.type(QFileInfo(dir.filePath("sub"))),
              qts.type(QFileInfo(dir.filePath("sub"))));
    EXPECT_EQ(provider.type(QFileInfo(dir.filePath("pipe"))),
              qts.type(QFileInfo(dir.filePath("pipe"))));
    // Includes the pipe: opening it to read would wait for a writer that never comes, and the test
    // would hang.
    for (const char* name : {"picture", "notes", "card.gif", "pipe", "sub"})
        EXPECT_FALSE(provider.icon(QFileInfo(dir.filePath(name))).isNull()) << name;

    QFileDialog dialog;
    widgets::NameOnlyIconProvider::setOn(dialog);
    // The dialog hands back a pointer to the base class, so the cast is needed to see which
    // provider is set.
    EXPECT_NE(dynamic_cast<widgets::NameOnlyIconProvider*>(dialog.iconProvider()), nullptr);
}

} // namespace
