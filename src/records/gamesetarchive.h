// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/gameset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

typedef struct zip zip_t;

namespace records
{

// The ending of a gameset shared as one file: a zip archive holding the gameset file and the
// media files it names, side by side, nothing else.
inline constexpr char ArchiveEnding[] = ".twdz";

// Why an archive is refused, with the names of the entries concerned; the views turn it into
// a message.
enum class ArchiveRefusal {
    None,
    NotArchive,     // not a zip file at all (an empty file included)
    Damaged,        // truncated, inconsistent, a checksum or decompression failure
    Encrypted,      // an entry needs a password
    Split,          // one part of an archive split over several files
    TooManyEntries, // more than a gameset file and MaxItems media files
    UnsafeEntry,    // a name that is not one plain media or gameset file name, a link, a device
    DuplicateName,  // two names equal but for case
    NoGamesetFile,  // no .twd entry
    TwoGamesetFiles,
    NoTitle,      // the gameset file holds no title record
    MissingMedia, // the gameset names a file the archive does not hold
    TooLarge,     // an entry or the whole unpacks to more than the bounds allow
    WriteFailed,  // unpacking or writing failed on the disk
};

struct ArchiveProblem {
    ArchiveRefusal refusal = ArchiveRefusal::None;
    QString name;  // the entry or file concerned, when there is one
    QString other; // the entry it clashes with (DuplicateName)
};

// Bounds that hold for what an archive really unpacks to, counted while reading; the sizes the
// archive states are checked first only to refuse early.
struct ArchiveLimits {
    int maxEntries = MaxItems + 1;
    qint64 maxEntryBytes = 256 * 1024 * 1024;
    qint64 maxTotalBytes = qint64(1024) * 1024 * 1024;
    // Unpacked bytes to compressed bytes, beyond the first ratioFreeBytes of an entry (a WAV of
    // silence compresses well, but a gameset never holds gigabytes of it). The same holds for
    // all entries together against the archive's own size: entries that share their data
    // each state the shared bytes as their own.
    qint64 maxRatio = 100;
    qint64 ratioFreeBytes = 16 * 1024 * 1024;
};

// A gameset archive opened for reading. Opening checks every name and attribute of the central
// directory and reads the gameset file; nothing is written until unpackInto().
class GamesetArchive
{
public:
    static std::unique_ptr<GamesetArchive> open(const QString& path, ArchiveProblem& problem,
                                                const ArchiveLimits& limits = {});
    // The same for an archive held in memory (the fuzz target's way in).
    static std::unique_ptr<GamesetArchive> fromBytes(const QByteArray& bytes,
                                                     ArchiveProblem& problem,
                                                     const ArchiveLimits& limits = {});
    ~GamesetArchive();
    GamesetArchive(const GamesetArchive&) = delete;
    GamesetArchive& operator=(const GamesetArchive&) = delete;

    // The gameset's directory name: the gameset file's name without its ".twd".
    QString name() const { return m_gamesetFile.left(m_gamesetFile.size() - 4); }
    QString gamesetFileName() const { return m_gamesetFile; }
    // The title as the installer's scan reads it from a gameset file.
    QByteArray title() const { return m_title; }
    QStringList entryNames() const { return m_names; }

    // Unpacks every entry into a new unfinished folder of `parent` and returns its path; on
    // any failure the folder is removed again and the result is empty.
    QString unpackInto(const QString& parent, ArchiveProblem& problem);
    // Reads every entry as unpacking does, keeping nothing.
    bool readAll(ArchiveProblem& problem);

private:
    GamesetArchive(zip_t* archive, const ArchiveLimits& limits, qint64 archiveBytes);
    // True when `unpacked` bytes of an entry packed into `packed` bytes, or of all entries
    // together, unpack beyond the ratio the limits allow.
    bool isBomb(qint64 unpacked, qint64 packed) const;
    bool isWholeBomb(qint64 unpacked) const;
    bool checkEntries(ArchiveProblem& problem);
    bool checkEntry(qint64 index, const QString& name, ArchiveProblem& problem);
    bool checkGamesetFile(ArchiveProblem& problem);
    bool readEntry(qint64 index, const std::function<bool(const char*, qint64)>& sink,
                   qint64& total, ArchiveProblem& problem);

    zip_t* m_archive;
    ArchiveLimits m_limits;
    qint64 m_archiveBytes;
    QStringList m_names; // in archive order
    qint64 m_gamesetIndex = -1;
    QString m_gamesetFile;
    QByteArray m_title;
};

// True for a name an archive may hold: one plain file name without a leading dot, ending in
// ".twd" or a picture's or sound's ending.
bool isArchiveEntryName(const QString& name);

// One file to put into an archive: its name there and the file it is read from.
struct ArchiveMember {
    QString name;
    QString path;
};

// Writes `members` into a new archive that replaces `destination` only when whole: written
// beside it under an unfinished name, synced, then renamed. Media files are stored as they
// are (pictures are compressed already), the gameset file is compressed. False on any
// failure, with nothing left behind. The unfinished files that writes cut off earlier left in
// the destination's folder are removed first.
bool writeGamesetArchive(const QString& destination, const QList<ArchiveMember>& members);

} // namespace records
