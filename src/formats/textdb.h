#pragma once
// The text database, tables\textdb_<language>.def: every text the game shows, by text id.
//
//   0       int32  entry count N (at least 1)
//   4       int32  reserved, written as 0
//   8k      int32  text id of entry k        (k = 1..N)
//   8k + 4  int32  offset of entry k's text
//   ...     the texts in entry order, each followed by one NUL; the file ends after the last NUL.

#include "bytes.h"

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro::formats {

namespace textdb {
inline constexpr std::size_t kHeaderSize = 8;
inline constexpr std::size_t kIndexEntrySize = 8;
// The id of the closing entry that many text databases end with; it stays the last entry.
inline constexpr std::int32_t kClosingTextId = 99999999;
} // namespace textdb

struct TextEntry {
    TextEntry() = default;
    TextEntry(std::int32_t entryId, std::string_view entryText, std::pmr::polymorphic_allocator<char> allocator = {})
        : id(entryId)
        , text(entryText, allocator)
    {}

    std::int32_t id = 0;
    // 8-bit, without the terminating NUL. The texts of a table read from a file share one block
    // of memory that the table owns: a game's text database holds a hundred thousand texts.
    std::pmr::string text;

    bool operator==(const TextEntry& other) const { return id == other.id && text == other.text; }
};

// The text database in memory: entry k of the file is entries[k - 1].
struct TextTable {
    // Where the texts read from the file live; a copy of the table gets texts of its own and
    // shares this block only to keep it alive. Declared first, so that it outlives the texts.
    std::shared_ptr<std::pmr::monotonic_buffer_resource> storage;
    std::vector<TextEntry> entries;

    bool operator==(const TextTable& other) const { return entries == other.entries; }
};

// Reads the whole file. Throws FormatError for a count below 1 and for offsets that are out of
// order or point beyond the end of the file.
TextTable ReadTextDb(ByteSpan data, const std::string& fileName = "text database");

// The file content for `table`: the index, then the texts, each followed by one NUL.
Bytes WriteTextDb(const TextTable& table);

// Adds `text` under a new id, one more than the id of the last entry before the closing entry
// 99999999 (which stays last), and returns that id. Throws std::overflow_error when the id would
// not fit and std::invalid_argument for an empty table.
std::int32_t AppendTextEntry(TextTable& table, std::string_view text);

// Texts added to a table without copying it (a game's table holds a hundred thousand texts):
// each is numbered and placed as AppendTextEntry would number and place it on the table with the
// texts added before it, and write() gives what WriteTextDb would give for that table. The table
// must outlive this and stay unchanged meanwhile.
class TextAdditions {
public:
    explicit TextAdditions(const TextTable& table)
        : m_table(table)
    {}

    // Throws as AppendTextEntry does.
    std::int32_t append(std::string_view text);
    Bytes write() const;

private:
    const TextTable& m_table;
    std::vector<TextEntry> m_added;
};

} // namespace velmaro::formats
