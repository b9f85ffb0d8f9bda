#pragma once
// A car mod that ships whole tables, as many do: a game folder of 15 sample cars, whose cars 13
// to 15 the default sample folder (12 cars) lacks. Car 13 has two colours, car 14 three, car 15
// one and an explosion model of its own; cars 13 and 14 borrow car 1's explosion model. Colour 3
// of car 14 has no model, so that car is not whole; the others are.

#include "formats/records.h"
#include "support/sample_folder.h"
#include "support/zip_bytes.h"

#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmaro::test_support {

struct TableModOptions {
    std::string languageCode = "en";
    std::size_t cars = 15;
    std::size_t manufacturers = 12;
    bool longRecords = false;
};

class TableMod {
public:
    explicit TableMod(const TableModOptions& options = {})
        : m_options(options)
    {
        sample::SampleGameOptions game;
        game.cars = options.cars;
        game.manufacturers = options.manufacturers;
        game.languageCode = options.languageCode;
        game.longRecords = options.longRecords;
        sample::WriteSampleGame(root(), game);
        // The sample writes colour 1's models alone; car 13 gets its second colour, car 14 only
        // its second of three.
        const auto models = root() / "models";
        for (const char* model : {"vlx_car1301.4ds", "vlx_car1401.4ds"})
            fs::copy_file(models / "vlx_car1300.4ds", models / model);
    }

    fs::path root() const { return fs::path(m_dir.path().toStdString()) / "mod"; }
    QString path() const { return QString::fromStdString(root().string()); }
    fs::path file(const std::string& relative) const { return root() / relative; }
    std::string textDbName() const { return "textdb_" + m_options.languageCode + ".def"; }

    // Changes the named fields of car `number`'s records in carindex.def and carcyclopedia.def.
    void changeCar(std::size_t number,
                   const std::function<void(formats::CarRecord&, formats::CyclopediaFields&)>& change) const
    {
        const std::size_t ri = m_options.longRecords ? 168 : 164;
        const std::size_t rc = m_options.longRecords ? 204 : 200;
        formats::Bytes index = ReadBytes(file("tables/carindex.def"));
        formats::Bytes cyclopedia = ReadBytes(file("tables/carcyclopedia.def"));
        const std::span<std::uint8_t> record = std::span(cyclopedia).subspan(number * rc, rc);
        auto car = formats::ReadRecord<formats::CarRecord>(record);
        auto fields = formats::ReadRecord<formats::CyclopediaFields>(record, ri);
        change(car, fields);
        formats::WriteRecord(record, car);
        formats::WriteRecord(record, fields, ri);
        std::copy(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(ri),
                  index.begin() + static_cast<std::ptrdiff_t>(number * ri));
        WriteBytes(file("tables/carindex.def"), index);
        WriteBytes(file("tables/carcyclopedia.def"), cyclopedia);
    }

    // The mod zipped into mod.zip beside its folder, its files below `top` ("" or "Mod/").
    QString zip(const std::string& top = "") const
    {
        std::vector<RawEntry> entries;
        for (const auto& [name, content] : Snapshot(root()))
            entries.push_back(DeflatedEntry(top + name, std::string(content.begin(), content.end())));
        const fs::path archive = fs::path(m_dir.path().toStdString()) / "mod.zip";
        WriteBytes(archive, formats::ToBytes(ZipBytes(entries)));
        return QString::fromStdString(archive.string());
    }

private:
    QTemporaryDir m_dir;
    TableModOptions m_options;
};

} // namespace velmaro::test_support
