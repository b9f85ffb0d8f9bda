#pragma once
// Writes a small, well-formed game folder made entirely by Velmaro: invented cars and
// manufacturers, tables of the formats the game reads, a few model and picture files.
// The tests, `make run` and the benchmarks use it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmaro::sample {

struct SampleGameOptions {
    std::size_t cars = 12;
    std::size_t manufacturers = 12;       // entries of the manufacturer menu, 0 to 32 (0: no car has one)
    std::size_t extraVehicles = 2;        // vehicles that belong to no car
    std::size_t extraTexts = 0;           // filler texts in the text database
    std::size_t vehicleRecordSize = 1600; // bytes per vehicle record, length field included
    bool longRecords = false;             // 168/204-byte car records instead of the retail 164/200
    bool manufacturerMenu = true;         // write tables/menu/selectcarmanufacturer.mnu
    bool pictureForEveryCar = false;      // otherwise every fourth car has none, as in the game
    // The edition: version.txt's language code; the texts are in its code page, with Polish names
    // for pl, Czech for the other Central European editions, Russian for the Cyrillic ones and
    // English for the rest.
    std::string languageCode = "en";
};

// A folder `scale` times larger than the retail game: 20 cars, 1,000 texts and one vehicle
// record of 4,425 bytes per unit of scale, 31 manufacturers and a picture for every car.
SampleGameOptions ScaledSampleGame(std::size_t scale);

// The model name and display name of sample car `number` (1-based); names are the edition's
// 8-bit bytes.
std::string SampleModelName(std::size_t number);
std::string SampleDisplayName(std::size_t number, const std::string& languageCode = "en");
std::string SampleManufacturerName(std::size_t position, const std::string& languageCode = "en");

// A small picture of 8-bit red, green and blue values, row by row from the top.
struct SamplePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3
};

// Sample car `number`'s picture for the car-selection menu: a car in a colour of its own with its
// number, 64 x 40 pixels.
SamplePixels SampleCarPicture(std::size_t number);
// A texture of sample car `number`: a panel in the car's paint with chrome below, 64 x 64 pixels.
SamplePixels SampleCarTexture(std::size_t number);
// The picture as a file: an uncompressed 24-bit BMP (bottom-up rows), or an uncompressed 24-bit
// TGA 2.0 (type 2, top-down rows, with the footer).
std::vector<std::uint8_t> EncodeBmp(const SamplePixels& pixels);
std::vector<std::uint8_t> EncodeTga(const SamplePixels& pixels);
// The picture as most of the game's textures are stored: a run-length coded 24-bit TGA 1.0 (type
// 10, bottom-up rows, no footer), whose packets run on from one row to the next.
std::vector<std::uint8_t> EncodeRleTga(const SamplePixels& pixels);

// Writes the folder; existing files of the same names are overwritten. Throws
// std::filesystem::filesystem_error or std::runtime_error on failure.
void WriteSampleGame(const std::filesystem::path& dir, const SampleGameOptions& options = {});

// A plain car mod as players download one, without a package's JSON file: `dir`/models holds
// MODEL00.4ds ... for `colours` colours (1 to 5) and the explosion model MODELD.4ds, `dir`/maps the
// textures they name (a BMP of its own for each colour, a run-length coded TGA all share) and the
// picture car42.bmp. The models name their textures as the game's do, and hold nothing else.
void WriteSampleCarMod(const std::filesystem::path& dir, const std::string& model, std::size_t colours = 2);

} // namespace velmaro::sample
