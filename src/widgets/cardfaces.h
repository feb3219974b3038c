// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QWaitCondition>

namespace widgets
{

// The faces of picture cards, painted on worker threads while the deal runs, so that turning a
// card only hands a finished face to the screen, whatever the size of the picture's file.
class CardFaces
{
public:
    explicit CardFaces(QSize cardSize);
    ~CardFaces();
    CardFaces(const CardFaces&) = delete;
    CardFaces& operator=(const CardFaces&) = delete;

    // Starts painting the faces of `paths` that are not painted or being painted yet.
    void prepare(const QStringList& paths);
    // The face of `path` (cardPicture()); waits for it when it is still being painted and paints
    // it here when it was never prepared. A null pixmap for a file that is no picture.
    QPixmap face(const QString& path);
    // Waits until every face asked for so far is painted, as a deal of several seconds does.
    void waitUntilPainted();

private:
    enum class State { Queued, Painting, Ready };
    struct Face {
        State state = State::Queued;
        QImage image;
    };
    // Paints the face of `path` unless another thread has taken it; called with m_mutex locked.
    void paintIfQueued(const QString& path, QMutexLocker<QMutex>& lock);

    const QSize m_cardSize;
    QMutex m_mutex;
    QWaitCondition m_painted;
    QHash<QString, Face> m_faces;
    QThreadPool m_workers; // last, so that its threads end before the faces go
};

} // namespace widgets
