// SPDX-License-Identifier: GPL-3.0-or-later
// Opens arbitrary bytes as a gameset archive and reads every entry it accepts; whatever is
// accepted must hold only names that are safe to write into the program folder.
#include "records/gamesetarchive.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    records::ArchiveProblem problem;
    const auto archive = records::GamesetArchive::fromBytes(bytes, problem);
    if (!archive) {
        if (problem.refusal == records::ArchiveRefusal::None)
            std::abort();
        return 0;
    }
    if (!records::isPlainFileName(archive->name()))
        std::abort();
    for (const QString& name : archive->entryNames()) {
        if (!records::isArchiveEntryName(name))
            std::abort();
    }
    (void)archive->readAll(problem);
    return 0;
}
