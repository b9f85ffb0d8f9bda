#pragma once
// Zip archives written byte by byte, for tests that need what no zip program writes: names that
// climb out, links, two entries of one name, lying sizes, encrypted flags. Each entry's local
// header and central directory record agree, so that only the fault a test puts in shows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmaro::test_support {

inline std::uint32_t Crc32(const std::string& data)
{
    static const auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

struct RawEntry {
    std::string name;
    std::string data;         // the bytes as they lie in the archive
    std::uint16_t method = 0; // 0 stored, 8 deflate
    std::uint32_t size = 0;   // the unpacked size declared
    std::uint32_t crc = 0;
    std::uint16_t flags = 0x0800;              // bit 11: the name is UTF-8; bit 0: encrypted
    std::uint8_t system = 3;                   // the system that made it: 3 is Unix, 0 MS-DOS
    std::uint32_t attributes = 0100644u << 16; // a Unix regular file, rw-r--r--
};

// A file stored as it is.
inline RawEntry StoredEntry(const std::string& name, const std::string& content)
{
    RawEntry entry;
    entry.name = name;
    entry.data = content;
    entry.size = static_cast<std::uint32_t>(content.size());
    entry.crc = Crc32(content);
    return entry;
}

// A folder entry ("name/").
inline RawEntry FolderEntry(const std::string& name)
{
    RawEntry entry = StoredEntry(name, {});
    entry.attributes = 0040755u << 16;
    return entry;
}

// A file deflated into stored blocks: a valid deflate stream that packs nothing.
inline RawEntry DeflatedEntry(const std::string& name, const std::string& content)
{
    RawEntry entry = StoredEntry(name, content);
    entry.method = 8;
    entry.data.clear();
    std::size_t at = 0;
    do {
        const std::size_t length = std::min<std::size_t>(content.size() - at, 0xFFFF);
        const bool last = at + length == content.size();
        entry.data.push_back(static_cast<char>(last ? 1 : 0));
        for (const std::uint16_t word : {static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(~length)}) {
            entry.data.push_back(static_cast<char>(word & 0xFF));
            entry.data.push_back(static_cast<char>(word >> 8));
        }
        entry.data.append(content, at, length);
        at += length;
    } while (at < content.size());
    return entry;
}

inline std::string ZipBytes(const std::vector<RawEntry>& entries)
{
    std::string out;
    const auto put16 = [](std::string& to, std::uint32_t value) {
        to.push_back(static_cast<char>(value & 0xFF));
        to.push_back(static_cast<char>((value >> 8) & 0xFF));
    };
    const auto put32 = [&](std::string& to, std::uint32_t value) {
        put16(to, value & 0xFFFF);
        put16(to, value >> 16);
    };
    constexpr std::uint32_t kTime = 0;
    constexpr std::uint32_t kDate = (1 << 5) | 1; // 1 January 1980
    std::string central;
    for (const RawEntry& entry : entries) {
        const auto offset = static_cast<std::uint32_t>(out.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, entry.flags);
        put16(out, entry.method);
        put16(out, kTime);
        put16(out, kDate);
        put32(out, entry.crc);
        put32(out, static_cast<std::uint32_t>(entry.data.size()));
        put32(out, entry.size);
        put16(out, static_cast<std::uint32_t>(entry.name.size()));
        put16(out, 0);
        out += entry.name;
        out += entry.data;

        put32(central, 0x02014b50);
        put16(central, (std::uint32_t{entry.system} << 8) | 20);
        put16(central, 20);
        put16(central, entry.flags);
        put16(central, entry.method);
        put16(central, kTime);
        put16(central, kDate);
        put32(central, entry.crc);
        put32(central, static_cast<std::uint32_t>(entry.data.size()));
        put32(central, entry.size);
        put16(central, static_cast<std::uint32_t>(entry.name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, entry.attributes);
        put32(central, offset);
        central += entry.name;
    }
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

} // namespace velmaro::test_support
