// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>

namespace support
{

// While it lives, the program's own categories log ("twindle.*=true") and every message is kept
// here as "category: text" instead of going to the terminal.
class CapturedLog
{
public:
    CapturedLog()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&CapturedLog::keep);
        QLoggingCategory::setFilterRules(QStringLiteral("twindle.*=true"));
    }
    ~CapturedLog()
    {
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(m_previous);
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const QStringList& messages() const { return s_messages; }
    // The messages that hold every one of the parts.
    QStringList holding(const QStringList& parts) const
    {
        QStringList found;
        for (const QString& message : s_messages) {
            if (std::all_of(parts.begin(), parts.end(),
                            [&](const QString& part) { return message.contains(part); }))
                found.append(message);
        }
        return found;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        s_messages.append(QString::fromLatin1(context.category ? context.category : "") +
                          QStringLiteral(": ") + text);
    }

    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace support
