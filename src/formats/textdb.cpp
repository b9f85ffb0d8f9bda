#include "textdb.h"

#include <limits>
#include <optional>
#include <span>
#include <stdexcept>

namespace velmaro::formats {

using namespace textdb;

std::string_view TextTable::keep(std::string_view text)
{
    if (!storage)
        storage = std::make_shared<TextStorage>();
    return storage->keep(text);
}

TextTable ReadTextDb(ByteSpan data, const std::string& fileName)
{
    auto copy = std::make_shared<const Bytes>(data.begin(), data.end());
    const ByteSpan copied(*copy);
    return ReadTextDb(copied, std::move(copy), fileName);
}

TextTable ReadTextDb(ByteSpan data, std::shared_ptr<const void> owner, const std::string& fileName)
{
    const ByteReader reader(data, fileName);
    const std::int32_t count = reader.i32(0);
    if (count < 1)
        reader.fail(-1, 0, FormatFault::NoTextEntry, {count});
    const auto n = static_cast<std::size_t>(count);
    if (data.size() < kHeaderSize || n > (data.size() - kHeaderSize) / kIndexEntrySize)
        reader.fail(-1, 0, FormatFault::TextEntriesPastEnd, {count, static_cast<std::int64_t>(data.size())});

    // Every text ends in a NUL, the last one with the file's final byte; a file that does not
    // has lost its end.
    if (data.back() != 0)
        reader.fail(-1, data.size() - 1, FormatFault::TextsCutShort);

    TextTable table;
    table.entries.reserve(n);
    table.storage = std::make_shared<TextStorage>(std::move(owner));
    // The text of entry k runs up to one byte before the text of entry k + 1; the last text
    // runs up to the file's final byte. The offset of a single entry is never read: it is 16.
    std::int64_t start = 16;
    for (std::size_t k = 1; k <= n; ++k) {
        const auto record = static_cast<std::int64_t>(k);
        // The index lies inside the file: the entry count was checked against its size.
        const std::uint8_t* index = data.data() + kIndexEntrySize * k;
        const std::int32_t id = LoadLe32(index);
        std::int64_t end = 0;
        if (k < n) {
            start = LoadLe32(index + 4);
            end = std::int64_t{LoadLe32(index + 12)} - 1;
        } else {
            end = static_cast<std::int64_t>(data.size()) - 1;
        }
        if (start < 0 || start > end || end > static_cast<std::int64_t>(data.size()))
            reader.fail(record, kIndexEntrySize * k + 4, FormatFault::TextOffsets, {start, end + 1});
        const ByteSpan text =
            reader.span(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), record);
        table.entries.emplace_back(id, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        start = end + 1;
    }
    return table;
}

namespace {

// The file content for the entries of `parts`, one after the other.
Bytes WriteEntries(std::initializer_list<std::span<const TextEntry>> parts)
{
    std::size_t n = 0;
    std::size_t size = kHeaderSize;
    for (const std::span<const TextEntry> part : parts) {
        n += part.size();
        for (const TextEntry& entry : part)
            size += kIndexEntrySize + entry.text.size() + 1;
    }
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw WriteRefused(WriteFault::TextDbTooLarge);

    Bytes data(size, 0);
    PutI32(data, 0, static_cast<std::int32_t>(n));
    std::size_t position = kHeaderSize + kIndexEntrySize * n;
    std::size_t i = 1;
    for (const std::span<const TextEntry> part : parts) {
        for (const TextEntry& entry : part) {
            PutI32(data, kIndexEntrySize * i, entry.id);
            PutI32(data, kIndexEntrySize * i + 4, static_cast<std::int32_t>(position));
            std::copy(entry.text.begin(), entry.text.end(), data.begin() + static_cast<std::ptrdiff_t>(position));
            position += entry.text.size() + 1; // the NUL is already there
            ++i;
        }
    }
    return data;
}

bool Closed(const std::vector<TextEntry>& entries)
{
    return !entries.empty() && entries.back().id == kClosingTextId;
}

// The id AppendTextEntry gives the next text when `previous` is the id before it (none: the
// table holds only its closing entry).
std::int32_t NextTextId(std::optional<std::int32_t> previous)
{
    if (!previous)
        return 1;
    if (*previous == std::numeric_limits<std::int32_t>::max())
        throw WriteRefused(WriteFault::TextIdOverflow, {*previous});
    return *previous + 1;
}

} // namespace

Bytes WriteTextDb(const TextTable& table)
{
    return WriteEntries({table.entries});
}

std::int32_t AppendTextEntry(TextTable& table, std::string_view text)
{
    auto& entries = table.entries;
    if (entries.empty())
        throw WriteRefused(WriteFault::NoTextToNumberFrom);

    const bool closed = Closed(entries);
    const std::int32_t id = NextTextId(
        closed && entries.size() == 1 ? std::nullopt : std::optional(entries[entries.size() - (closed ? 2 : 1)].id));
    const auto position = closed ? entries.end() - 1 : entries.end();
    entries.insert(position, TextEntry{id, table.keep(text)});
    return id;
}

std::int32_t TextAdditions::append(std::string_view text)
{
    const auto& entries = m_table.entries;
    if (entries.empty())
        throw WriteRefused(WriteFault::NoTextToNumberFrom);
    std::optional<std::int32_t> previous;
    if (!m_added.empty())
        previous = m_added.back().id;
    else if (!Closed(entries) || entries.size() > 1)
        previous = entries[entries.size() - (Closed(entries) ? 2 : 1)].id;
    const std::int32_t id = NextTextId(previous);
    m_added.emplace_back(id, m_texts.keep(text));
    return id;
}

Bytes TextAdditions::write() const
{
    const std::span<const TextEntry> entries(m_table.entries);
    if (!Closed(m_table.entries))
        return WriteEntries({entries, m_added});
    return WriteEntries({entries.first(entries.size() - 1), m_added, entries.last(1)});
}

} // namespace velmaro::formats
