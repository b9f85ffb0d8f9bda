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
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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
    // 8-bit, without the terminating NUL. It points into the bytes of the file the table was
    // read from, or into the table's own store of added texts (TextTable::keep): a game's text
    // database holds a hundred thousand texts, and copying them was most of the work of a load.
    std::string_view text;

    TextEntry() = default;
    TextEntry(std::int32_t entryId, std::string_view entryText)
        : id(entryId)
        , text(entryText)
    {}
    // A temporary string would leave the entry pointing at freed memory: keep it in the table.
    template <typename String, std::enable_if_t<std::is_same_v<String, std::string>, int> = 0>
    TextEntry(std::int32_t, String&&) = delete;

    bool operator==(const TextEntry& other) const { return id == other.id && text == other.text; }
};

// What the texts of a table point into: the file they were read from, and the texts added since.
class TextStorage {
public:
    TextStorage() = default;
    explicit TextStorage(std::shared_ptr<const void> file)
        : m_file(std::move(file))
    {}

    // A copy of `text` that lives as long as this storage.
    std::string_view keep(std::string_view text) { return m_added.emplace_back(text); }

private:
    std::shared_ptr<const void> m_file;
    std::deque<std::string> m_added; // a deque never moves what it holds
};

// The text database in memory: entry k of the file is entries[k - 1].
struct TextTable {
    // Shared by copies of the table, so that their texts stay valid however long each lives.
    std::shared_ptr<TextStorage> storage;
    std::vector<TextEntry> entries;

    // A copy of `text` that lives as long as this table and its copies.
    std::string_view keep(std::string_view text);
    // Appends an entry with a copy of `text` (not numbered: see AppendTextEntry for that).
    void add(std::int32_t id, std::string_view text) { entries.emplace_back(id, keep(text)); }

    bool operator==(const TextTable& other) const { return entries == other.entries; }
};

// Reads the whole file. Throws FormatError for a count below 1 and for offsets that are out of
// order or point beyond the end of the file.
TextTable ReadTextDb(ByteSpan data, const std::string& fileName = "text database");
// The same without copying the file: the texts point into `data`, which `owner` keeps alive.
TextTable ReadTextDb(ByteSpan data, std::shared_ptr<const void> owner, const std::string& fileName);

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
    TextStorage m_texts;
    std::vector<TextEntry> m_added;
};

} // namespace velmaro::formats
