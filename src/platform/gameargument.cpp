// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gameargument.h"

namespace platform
{

namespace
{

const QString CategoryOption = QStringLiteral("--category=");

} // namespace

QStringList categoryArguments(const QString& gamesetDir)
{
    if (gamesetDir.isEmpty())
        return {};
    return {CategoryOption + gamesetDir};
}

QString categoryFromArguments(const QStringList& arguments)
{
    // The first argument is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).startsWith(CategoryOption))
            return arguments.at(i).mid(CategoryOption.size());
    }
    return {};
}

} // namespace platform
