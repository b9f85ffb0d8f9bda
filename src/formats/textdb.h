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
#include <string>
#include <vector>

namespace velmaro::formats {

namespace textdb {
inline constexpr std::size_t kHeaderSize = 8;
inline constexpr std::size_t kIndexEntrySize = 8;
// The id of the closing entry that many text databases end with; it stays the last entry.
inline constexpr std::int32_t kClosingTextId = 99999999;
} // namespace textdb

struct TextEntry {
    std::int32_t id = 0;
    std::string text; // 8-bit, without the terminating NUL

    bool operator==(const TextEntry&) const = default;
};

// The text database in memory: entry k of the file is entries[k - 1].
struct TextTable {
    std::vector<TextEntry> entries;

    bool operator==(const TextTable&) const = default;
};

// Reads the whole file. Throws FormatError for a count below 1 and for offsets that are out of
// order or point beyond the end of the file.
TextTable ReadTextDb(ByteSpan data, const std::string& fileName = "text database");

// The file content for `table`: the index, then the texts, each followed by one NUL.
Bytes WriteTextDb(const TextTable& table);

// Adds `text` under a new id, one more than the id of the last entry before the closing entry
// 99999999 (which stays last), and returns that id. Throws std::overflow_error when the id would
// not fit and std::invalid_argument for an empty table.
std::int32_t AppendTextEntry(TextTable& table, std::string text);

} // namespace velmaro::formats
