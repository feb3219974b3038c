// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/cardfaces.h"

#include "widgets/cardpicture.h"

#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace widgets
{

CardFaces::CardFaces(QSize cardSize) : m_cardSize(cardSize)
{
    // A few threads: the deal lasts seconds, and other programs share the machine.
    m_workers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
}

CardFaces::~CardFaces()
{
    m_workers.clear();
    m_workers.waitForDone();
}

void CardFaces::prepare(const QStringList& paths)
{
    QMutexLocker lock(&m_mutex);
    for (const QString& path : paths) {
        if (m_faces.contains(path))
            continue;
        m_faces.insert(path, {});
        m_workers.start([this, path] {
            QMutexLocker lock(&m_mutex);
            paintIfQueued(path, lock);
        });
    }
}

void CardFaces::paintIfQueued(const QString& path, QMutexLocker<QMutex>& lock)
{
    if (m_faces[path].state != State::Queued)
        return;
    m_faces[path].state = State::Painting;
    lock.unlock();
    QImage image = cardFace(path, m_cardSize);
    lock.relock();
    Face& face = m_faces[path];
    face.image = std::move(image);
    face.state = State::Ready;
    m_painted.wakeAll();
}

// A face still queued is painted here at once rather than after the ones before it.
QPixmap CardFaces::face(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    paintIfQueued(path, lock);
    while (m_faces[path].state != State::Ready)
        m_painted.wait(&m_mutex);
    return QPixmap::fromImage(m_faces[path].image);
}

void CardFaces::waitUntilPainted()
{
    m_workers.waitForDone();
}

} // namespace widgets
