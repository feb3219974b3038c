// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/recordedgame.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace learning
{

namespace
{

// Clears the top bit, so that the unsigned results of gameId() and pairId() stay non-negative when
// cast to a signed 64-bit integer.
constexpr std::uint64_t Positive63 = 0x7fffffffffffffffULL;

// Each text with its length before it, so that no two lists of sides encode alike.
void addSide(QCryptographicHash& hash, const CardSide& side)
{
    // The lengths keep the sides ("ab", "c") and ("a", "bc") apart, whose joined bytes are the
    // same: 2 and 1 against 1 and 2. They are counted in UTF-8 bytes and written big-endian, so
    // the hash doesn't depend on the machine's byte order.
    for (const QString& text : {side.type, side.content}) {
        const QByteArray bytes = text.toUtf8();
        const auto length = qToBigEndian<quint32>(static_cast<quint32>(bytes.size()));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&length), sizeof length));
        hash.addData(bytes);
    }
}

} // namespace

std::int64_t gameId(std::int64_t startedMs, std::uint32_t salt)
{
    constexpr int SaltBits = 20;
    // The time sits above the salt, so ids sort by start: a start of 1 with salt 5 gives 1048576 +
    // 5 = 1048581. Salt bits above the lowest 20 are dropped.
    const auto id = ((static_cast<std::uint64_t>(startedMs) << SaltBits) |
                     (salt & ((1U << SaltBits) - 1))) &
                    Positive63;
    return static_cast<std::int64_t>(id);
}

std::int64_t pairId(const PairSides& pair)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addSide(hash, pair.first);
    addSide(hash, pair.second);
    const QByteArray digest = hash.result();
    // Keeps the first 8 of the digest's 32 bytes. The order of the sides counts: a pair with its
    // sides swapped gets another key.
    return static_cast<std::int64_t>(qFromBigEndian<quint64>(digest.constData()) & Positive63);
}

QString itemsHash(const std::vector<CardSide>& items)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const CardSide& item : items)
        addSide(hash, item);
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace learning
