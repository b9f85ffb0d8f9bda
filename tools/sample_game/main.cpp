// velmaro-sample-game DIR: writes a small game folder made by Velmaro for trying it out.
// velmaro-sample-game --toy-car-model FILE: writes the toy car, a model with meshes, for trying the
// 3D preview and velmaro-cli render.

#include "model_writer.h"
#include "sample_game.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Its textures are named as the game's are, in upper case.
int WriteToyCarModel(const std::string& file)
{
    // The whole model is turned into bytes first; the file is opened and truncated only once those
    // bytes exist.
    const std::vector<std::uint8_t> bytes =
        velmaro::sample::WriteModel(velmaro::sample::ToyCarModel("TOY_PAINT.BMP", "TOY_TYRE.TGA"));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The check comes after close, so it catches a file that never opened as well as a failed
    // write or flush, because the stream's failure state stays set through close; each of these
    // gives exit 1.
    if (!out) {
        std::cerr << "velmaro-sample-game: cannot write " << file << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // This form is taken only with exactly two arguments; given together with anything else,
    // --toy-car-model falls through to the loop's last branch and prints the usage.
    if (argc == 3 && std::string_view(argv[1]) == "--toy-car-model")
        return WriteToyCarModel(argv[2]);
    velmaro::sample::SampleGameOptions options;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--long-records") {
            options.longRecords = true;
        } else if (arg == "--no-manufacturer-menu") {
            options.manufacturerMenu = false;
        } else if (arg == "--scale" && i + 1 < argc) {
            // strtoul gives 0 for text that is not a number, and 0 becomes 1, so --scale x writes
            // the scale-1 folder.
            const auto scale = static_cast<std::size_t>(std::strtoul(argv[++i], nullptr, 10));
            const std::string languageCode = options.languageCode;
            // ScaledSampleGame replaces every option and only the language is carried over, so
            // --cars, --long-records or other options given before --scale are lost, while those
            // given after it apply.
            options = velmaro::sample::ScaledSampleGame(scale == 0 ? 1 : scale);
            options.languageCode = languageCode;
        } else if (arg == "--language" && i + 1 < argc) {
            options.languageCode = argv[++i];
        } else if ((arg == "--cars" || arg == "--manufacturers") && i + 1 < argc) {
            // A value that is not a number sets 0 cars or manufacturers rather than failing.
            const auto value = static_cast<std::size_t>(std::strtoul(argv[++i], nullptr, 10));
            (arg == "--cars" ? options.cars : options.manufacturers) = value;
        } else if (!arg.empty() && arg[0] != '-' && dir.empty()) {
            // Only the first plain argument is taken as the folder.
            dir = arg;
        } else {
            // An unknown flag, a flag without its value or a second folder clears dir, which leads
            // to the usage text and exit 2.
            dir.clear();
            break;
        }
    }
    if (dir.empty()) {
        std::cerr << "usage: velmaro-sample-game [--scale N] [--cars N] [--manufacturers N] [--long-records]"
                     " [--no-manufacturer-menu] [--language CODE] DIR\n"
                     "       velmaro-sample-game --toy-car-model FILE\n"
                     "  --scale N         a folder N times the retail game's size (20 N cars, 1,000 N texts)\n"
                     "  --language CODE   the edition (version.txt's code, en when not given); its texts are in\n"
                     "                    its code page: Czech or Polish names for cz, pl, ... (1250), Russian\n"
                     "                    names for ru, ua, ... (1251)\n"
                     "  --toy-car-model FILE   only a toy car model with meshes (textures TOY_PAINT.BMP and\n"
                     "                    TOY_TYRE.TGA)\n";
        return 2;
    }
    try {
        // Failures while writing the folder arrive as exceptions and give exit 1.
        velmaro::sample::WriteSampleGame(dir, options);
    } catch (const std::exception& error) {
        std::cerr << "velmaro-sample-game: " << error.what() << '\n';
        return 1;
    }
    std::cout << "Sample game written to " << dir << '\n';
    return 0;
}
