// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/applicationname.h"

#include <QAccessible>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace
{

// Screen readers read the program's accessible name, and the desktop its display name: both
// are the program's name, not its file's.
TEST(ApplicationName, IsWhatScreenReadersAndTheDesktopGive)
{
    const QString before = QCoreApplication::applicationName();
    for (const QString& name :
         {QStringLiteral("Twindle Zodovovavor"),
          QStringLiteral("Twindle Zodovovavor - Card Install - Version 1.1")}) {
        platform::nameApplication(name);
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        ASSERT_NE(application, nullptr);
        EXPECT_EQ(application->text(QAccessible::Name), name);
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), name);
    }
    platform::nameApplication(before);
}

} // namespace
