// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>
#include <mutex>

namespace support
{

// While it lives, the program's own categories log ("twindle.*=true") and every message is kept
// here as "category: text" instead of going to the terminal. Messages may come from any thread
// (the speech renderer logs from its workers), so the list is kept under a lock.
class CapturedLog
{
public:
    CapturedLog()
    {
        {
            const std::lock_guard lock(s_mutex);
            s_messages.clear();
        }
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

    QStringList messages() const
    {
        const std::lock_guard lock(s_mutex);
        return s_messages;
    }
    // The messages that hold every one of the parts.
    QStringList holding(const QStringList& parts) const
    {
        QStringList found;
        for (const QString& message : messages()) {
            if (std::all_of(parts.begin(), parts.end(),
                            [&](const QString& part) { return message.contains(part); }))
                found.append(message);
        }
        return found;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        const QString message = QString::fromLatin1(context.category ? context.category : "") +
                                QStringLiteral(": ") + text;
        const std::lock_guard lock(s_mutex);
        s_messages.append(message);
    }

    static inline std::mutex s_mutex;
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace support
