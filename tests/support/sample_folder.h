#pragma once
// A sample game folder in a temporary directory, for tests that work on real files.

#include "formats/bytes.h"
#include "game/game_tables.h"
#include "sample_game.h"

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace velmaro::test_support {

namespace fs = std::filesystem;

inline formats::Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return formats::Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const formats::Bytes& data)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// Every file below `root`, by relative path, with its content.
inline std::map<std::string, formats::Bytes> SnapshotWithHistory(const fs::path& root)
{
    std::map<std::string, formats::Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] = ReadBytes(entry.path());
    }
    return files;
}

// The same without the edit history (tables/velmaro-history), which its own tests look at: what
// an edit, an undo or a refusal did to the game's files.
inline std::map<std::string, formats::Bytes> Snapshot(const fs::path& root)
{
    std::map<std::string, formats::Bytes> files = SnapshotWithHistory(root);
    std::erase_if(files, [](const auto& file) { return file.first.find("velmaro-history/") != std::string::npos; });
    return files;
}

// The names of the files that differ between two snapshots: changed, added or removed.
inline std::vector<std::string> DifferingFiles(const std::map<std::string, formats::Bytes>& a,
                                               const std::map<std::string, formats::Bytes>& b)
{
    std::vector<std::string> names;
    for (const auto& [name, content] : a) {
        const auto other = b.find(name);
        if (other == b.end() || other->second != content)
            names.push_back(name);
    }
    for (const auto& [name, content] : b) {
        if (a.count(name) == 0)
            names.push_back(name);
    }
    return names;
}

class SampleFolder {
public:
    explicit SampleFolder(const sample::SampleGameOptions& options = {})
        : m_options(options)
    {
        sample::WriteSampleGame(root(), options);
    }

    const sample::SampleGameOptions& options() const { return m_options; }
    fs::path root() const { return fs::path(m_dir.path().toStdString()); }
    fs::path table(const std::string& name) const { return root() / "tables" / name; }
    std::string textDbName() const { return "textdb_" + m_options.languageCode + ".def"; }

    game::TablePaths paths() const
    {
        const auto at = [this](const std::string& name) { return QString::fromStdString(table(name).string()); };
        game::TablePaths paths;
        paths.gameDir = QString::fromStdString(root().string()) + QLatin1Char('/');
        paths.carCyclopedia = at("carcyclopedia.def");
        paths.carIndex = at("carindex.def");
        paths.textDb = at(textDbName());
        paths.vehicles = at("vehicles.bin");
        paths.menuDef = at("menu.def");
        if (m_options.manufacturerMenu)
            paths.manufacturerMenu = at("menu/selectcarmanufacturer.mnu");
        return paths;
    }

    game::LoadResult load() const
    {
        return game::LoadGameTables(paths(), m_options.languageCode, m_options.manufacturerMenu);
    }

    game::GameTables loaded() const
    {
        game::LoadResult result = load();
        if (!result.tables)
            throw std::runtime_error("the sample folder did not load: " + result.error->reason.toStdString());
        return std::move(*result.tables);
    }

    // A file outside the game folder, as a car's author would hand it over.
    QString sourceFile(const std::string& name, const std::string& content) const
    {
        const fs::path path = fs::path(m_sources.path().toStdString()) / name;
        WriteBytes(path, formats::ToBytes(content));
        return QString::fromStdString(path.string());
    }

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_sources;
    sample::SampleGameOptions m_options;
};

} // namespace velmaro::test_support
