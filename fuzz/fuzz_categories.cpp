// SPDX-License-Identifier: GPL-3.0-or-later
// Parses arbitrary bytes as a category index and checks what the launcher relies on.
#include "records/categories.h"
#include "records/gameset.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const records::CategoryIndex index = records::parseCategoryIndex(bytes);
    if (index.categories.size() > records::MaxCategories)
        std::abort();
    for (const records::Category& category : index.categories) {
        if (category.name.isEmpty() || category.name.contains('.') ||
            !records::isPlainFileName(category.dirName()))
            std::abort();
    }
    return 0;
}
