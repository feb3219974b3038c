// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/capturedlog.h"
#include "widgets/cardpicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(WidgetsLog, SaysWhyAPictureIsNotShown)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("dog.bmp");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This file can be opened and read, so the failure comes from its content. The second case
    // names a file that is never made.
    file.write("no picture here");
    file.close();

    const std::pair<QString, QString> cases[] = {
        {text, "not a picture"},
        {dir.filePath("cat.gif"), "no picture at"},
    };
    for (const auto& [path, why] : cases) {
        // A new capture for each case keeps the messages of one call out of the count of the next.
        const support::CapturedLog log;
        EXPECT_TRUE(widgets::pictureFile(path).isNull());
        EXPECT_EQ(log.messages().size(), 1) << log.messages().join('\n').toStdString();
        // Together with the count above, this shows that the single message carries the category,
        // the path and the reason.
        EXPECT_EQ(log.holding({"twindle.widgets", path, why}).size(), 1) << why.toStdString();
    }
}
