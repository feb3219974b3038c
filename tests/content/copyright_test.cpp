// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture and sound that ships falls under a stanza of debian/copyright of its own, one
// that says where it comes from, never only under the code's "Files: *".

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{

struct Stanza {
    QList<QRegularExpression> patterns;
    QString comment;
};

// A Files pattern of the copyright format: "*" any characters, "/" included, "?" one.
QRegularExpression patternOf(const QString& glob)
{
    QString expression;
    for (const QChar c : glob) {
        if (c == u'*')
            expression += QStringLiteral(".*");
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

// The stanzas with a Files field, in file order, with their Files patterns and Comment.
QList<Stanza> filesStanzas(const QString& copyright)
{
    QList<Stanza> stanzas;
    for (const QString& paragraph : copyright.split(QRegularExpression("\n[ \t]*\n"))) {
        QMap<QString, QString> fields;
        QString field;
        for (const QString& line : paragraph.split(u'\n')) {
            if (line.startsWith(u' ') || line.startsWith(u'\t')) {
                fields[field] += u' ' + line.trimmed();
            } else if (const qsizetype colon = line.indexOf(u':'); colon > 0) {
                field = line.left(colon);
                fields[field] = line.mid(colon + 1).trimmed();
            }
        }
        if (!fields.contains("Files"))
            continue;
        Stanza stanza{{}, fields.value("Comment")};
        for (const QString& glob : fields["Files"].split(u' ', Qt::SkipEmptyParts))
            stanza.patterns.append(patternOf(glob));
        stanzas.append(stanza);
    }
    return stanzas;
}

// The files that fall under the first stanza (the code's) or under one that names no source.
// The last stanza that matches a file is the one that holds for it.
QStringList unsourcedFiles(const QString& copyright, const QStringList& files)
{
    const QList<Stanza> stanzas = filesStanzas(copyright);
    QStringList unsourced;
    for (const QString& file : files) {
        qsizetype holding = -1;
        for (qsizetype i = 0; i < stanzas.size(); ++i) {
            for (const QRegularExpression& pattern : stanzas[i].patterns) {
                if (pattern.match(file).hasMatch())
                    holding = i;
            }
        }
        if (holding <= 0 || stanzas[holding].comment.isEmpty())
            unsourced.append(file);
    }
    return unsourced;
}

QString sourceDir()
{
    return QStringLiteral(TWZ_CONTENT_DIR);
}

// The shipped media, relative to the source folder.
QStringList shippedMedia()
{
    const QStringList media{"*.bmp", "*.gif", "*.jpg", "*.jpeg", "*.wav", "*.svg", "*.png"};
    QStringList found;
    for (const char* folder : {"gamesets", "cd", "assets"}) {
        QDirIterator entries(sourceDir() + '/' + folder, media, QDir::Files,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            found.append(entries.next().mid(sourceDir().size() + 1));
    }
    return found;
}

TEST(Copyright, FindsMediaWithoutAStanzaThatNamesTheirSource)
{
    const QString copyright = "Format: x\n\n"
                              "Files: *\nCopyright: us\nLicense: GPL-3+\n\n"
                              "Files: pics/*.gif\n disc/a?b/*.wav\nLicense: OFL-1.1\n"
                              "Comment: Drawn from a font\n (Debian package fonts-x).\n\n"
                              "Files: pics/own.gif\nLicense: GPL-3+\n\n"
                              "Files: sounds/*.wav\nLicense: GPL-3+\nComment: made by tools/x\n\n"
                              "License: GPL-3+\n text\n";
    struct Case {
        const char* file;
        bool sourced;
    };
    const Case cases[] = {
        {"pics/cat.gif", true},
        {"pics/deep/dog.gif", true}, // "*" takes in sub-folders
        {"disc/a b/word.wav", true}, // "?" stands for a blank
        {"disc/ab/word.wav", false},
        {"pics/own.gif", false},      // the last stanza holds, and it names no source
        {"pics/cat.jpg", false},      // only the code's stanza
        {"sounds/note.wav", true},
        {"other/sounds/note.wav", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(unsourcedFiles(copyright, {c.file}).isEmpty(), c.sourced);
    }
}

TEST(Copyright, NamesTheSourceOfEveryShippedPictureAndSound)
{
    QFile file(sourceDir() + "/debian/copyright");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString copyright = QString::fromUtf8(file.readAll());
    const QStringList media = shippedMedia();
    ASSERT_GT(media.size(), 300) << "the gamesets' media are not where they were";
    EXPECT_EQ(unsourcedFiles(copyright, media), QStringList());

    // A tool that a comment names as the source is there.
    static const QRegularExpression tool("\\btools/[\\w/]+\\.py\\b");
    for (const Stanza& stanza : filesStanzas(copyright)) {
        for (auto match = tool.globalMatch(stanza.comment); match.hasNext();) {
            const QString named = match.next().captured();
            EXPECT_TRUE(QFileInfo::exists(sourceDir() + '/' + named)) << named.toStdString();
        }
    }
}

} // namespace
