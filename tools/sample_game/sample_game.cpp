/*
 * Writes an invented game folder: from the options it builds the text database, the car index and
 * encyclopedia, the vehicle table, the menu definition and the manufacturer menu, then each car's
 * models and pictures. Text ids tie these together: the menu blocks point at the manufacturer
 * names' ids, and each car's encyclopedia record points at its data and colour texts. Names and
 * texts come from one of four editions chosen by language code, re-encoded from UTF-8 into that
 * edition's code page. Bytes the game keeps for itself get a non-zero filler pattern, and a small
 * Canvas paints pictures that the BMP and TGA encoders turn into files.
 */
#include "sample_game.h"

#include "model_writer.h"

#include "formats/bytes.h"
#include "formats/carcyclopedia.h"
#include "formats/carindex.h"
#include "formats/code_page.h"
#include "formats/menu.h"
#include "formats/model.h"
#include "formats/records.h"
#include "formats/textdb.h"
#include "formats/vehicles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace velmaro::sample {

using namespace velmaro::formats;

namespace {

// The invented names and texts of one language edition, in UTF-8.
struct Edition {
    // The 16 names cover positions 1 to 16; SampleManufacturerName gives "Marque N" past them,
    // which the menu's 32 entries can reach.
    std::array<const char*, 16> manufacturers;
    std::array<const char*, 12> cars; // car k belongs to manufacturer k
    std::array<const char*, 5> colours;
    std::array<const char*, 3> menuTexts;
    // speedUnit and cylinders end the two lines of each car's data text.
    const char* speedUnit;
    const char* cylinders;
};

constexpr Edition kEnglish = {
    {"Harrow", "Bellmont", "Castellane", "Dunmore", "Everly", "Falkner", "Garrick", "Holloway", "Ingram", "Jessop",
     "Kestrel", "Lindell", "Marlow", "Norcross", "Orwell", "Pembury"},
    {"Harrow Special", "Bellmont Aster", "Castellane Roadster", "Dunmore Six", "Everly Coupe", "Falkner Tourer",
     "Garrick Sedan", "Holloway Phaeton", "Ingram Speedster", "Jessop Deluxe", "Kestrel Sport", "Lindell Town Car"},
    {"Black", "Dark red", "Bottle green", "Cream", "Navy blue"},
    {"New game", "Free ride", "Choose a manufacturer"},
    "km/h",
    "cylinders",
};

// Code page 1250.
constexpr Edition kCzech = {
    {"Šťastný", "Žlutý Kůň", "Řehoř", "Čermák", "Dvořák", "Bílek", "Kočár", "Jeřáb", "Hrdlička", "Ševčík", "Ňouma",
     "Ďáblík", "Zámeček", "Kříž", "Mráček", "Úžlabina"},
    {"Šťastný Rychlík", "Žlutý Kůň Ďas", "Řehoř Šestka", "Čermák Kupé", "Dvořák Tourer", "Bílek Sedan",
     "Kočár Landaulet", "Jeřáb Sport", "Hrdlička Městský", "Ševčík Luxus", "Ňouma Spider", "Ďáblík Roadster"},
    {"Černá", "Tmavě červená", "Lahvově zelená", "Krémová", "Námořnická modř"},
    {"Nová hra", "Volná jízda", "Vyberte výrobce"},
    "km/h",
    "válců",
};

// Code page 1250.
constexpr Edition kPolish = {
    {"Łoś", "Żuraw", "Ślązak", "Gęś", "Źrebię", "Jeż", "Ćma", "Wróbel", "Dąb", "Sęk", "Łódka", "Pszczółka", "Świerk",
     "Żubrowy", "Młyn", "Bór"},
    {"Łoś Specjalny", "Żuraw Gwiazda", "Ślązak Roadster", "Gęś Szóstka", "Źrebię Coupé", "Jeż Turysta", "Ćma Sedan",
     "Wróbel Faeton", "Dąb Śmigły", "Sęk Deluxe", "Łódka Sport", "Pszczółka Miejska"},
    {"Czarny", "Ciemna czerwień", "Butelkowa zieleń", "Kremowy", "Granatowy"},
    {"Nowa gra", "Swobodna jazda", "Wybierz producenta"},
    "km/h",
    "cylindrów",
};

// Code page 1251.
constexpr Edition kRussian = {
    {"Жук", "Ласточка", "Сокол", "Ёлка", "Берёза", "Медведь", "Журавль", "Щука", "Филин", "Выдра", "Ястреб", "Барсук",
     "Ёж", "Лось", "Бобр", "Кречет"},
    {"Жук Особый", "Ласточка Астра", "Сокол Родстер", "Ёлка Шестёрка", "Берёза Купе", "Медведь Турер", "Журавль Седан",
     "Щука Фаэтон", "Филин Спидстер", "Выдра Люкс", "Ястреб Спорт", "Барсук Городской"},
    {"Чёрный", "Тёмно-красный", "Бутылочно-зелёный", "Кремовый", "Тёмно-синий"},
    {"Новая игра", "Свободная езда", "Выберите производителя"},
    "км/ч",
    "цилиндров",
};

// Polish names for Polish, Czech for the other Central European editions, Russian for the
// Cyrillic ones, English for the rest.
const Edition& EditionOf(const std::string& languageCode)
{
    // Checked before the code page, so pl gets the Polish names whatever the switch would pick for
    // its code page.
    if (EqualsIgnoringAsciiCase(languageCode, "pl"))
        return kPolish;
    // No default: a code page other than these three leaves the switch and gets the English names.
    switch (EditionCodePage(languageCode)) {
    case CodePage::Windows1250: return kCzech;
    case CodePage::Windows1251: return kRussian;
    case CodePage::Windows1252: break;
    }
    return kEnglish;
}

// `text` in the code page of the edition.
std::string Encoded(const std::string& text, const std::string& languageCode)
{
    // FromUtf8 gives no value when a character has no byte in the code page; that can only come
    // from the sample texts here, hence a logic_error.
    const auto bytes = FromUtf8(text, EditionCodePage(languageCode));
    if (!bytes)
        throw std::logic_error("the sample text \"" + text + "\" does not fit its edition's code page");
    return *bytes;
}

// Text id bases: manufacturer p is 100 + p (101 to 132 for 32), car k's data 100000 + k, colour c
// of car k 200000 + 10k + c, filler text i 1000000 + i; the menu texts take 1 to 3.
constexpr std::int32_t kManufacturerTextIds = 100;
constexpr std::int32_t kCarDataTextIds = 100000;
constexpr std::int32_t kColourTextIds = 200000;
constexpr std::int32_t kFillerTextIds = 1000000;

// Bytes the game would keep in fields Velmaro never interprets: varied, never 0, never "pots".
std::uint8_t Filler(std::size_t seed)
{
    // Worked: seed 0 gives (0 + 11) % 15 = 11, so 12; seed 1 gives 48 % 15 = 3, so 4. The result
    // is always 1 to 15.
    return static_cast<std::uint8_t>(1 + (seed * 37 + 11) % 15);
}

void FillPattern(Bytes& data, std::size_t from, std::size_t to, std::size_t seed)
{
    // The seed is added to the absolute index, so neighbouring bytes differ even under one seed;
    // `to` is exclusive.
    for (std::size_t i = from; i < to; ++i)
        data[i] = Filler(seed + i);
}

void WriteFile(const std::filesystem::path& path, const Bytes& data)
{
    // Missing parent folders are made first, so nested paths such as tables/menu can be written.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Closed before the check, so a failure while flushing the last bytes also sets the error
    // state and throws.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::size_t ColourCount(std::size_t car)
{
    // Cars get 2, 3, 1, 2, ... colours: car 1 has 2, car 3 has 1, car 5 has 3. No car has more
    // than 3, so its colour ids 10k + c never reach the next car's.
    return 1 + (car % 3);
}

std::size_t ManufacturerOf(std::size_t car, std::size_t manufacturers)
{
    // The caller checks that manufacturers is non-zero, as the modulo needs it. Car 1 is
    // manufacturer index 0; with 12 manufacturers car 13 wraps back to 0.
    return (car - 1) % manufacturers;
}

TextTable SampleTexts(const SampleGameOptions& options)
{
    const std::string& code = options.languageCode;
    const Edition& edition = EditionOf(code);
    TextTable texts;
    // The menu texts get ids 1, 2 and 3 in their order in the edition.
    for (std::size_t i = 0; i < edition.menuTexts.size(); ++i)
        texts.add(static_cast<std::int32_t>(i + 1), Encoded(edition.menuTexts[i], code));
    for (std::size_t p = 1; p <= options.manufacturers; ++p)
        texts.add(kManufacturerTextIds + static_cast<std::int32_t>(p), SampleManufacturerName(p, code));
    // Worked for car 3: 90 + 15 = 105 and 4 + 2 · 0 = 4 give "105 km/h\n4 cylinders" in English.
    for (std::size_t car = 1; car <= options.cars; ++car) {
        const auto id = static_cast<std::int32_t>(car);
        texts.add(kCarDataTextIds + id,
                  Encoded(std::to_string(90 + 5 * car) + ' ' + edition.speedUnit + '\n'
                              + std::to_string(4 + 2 * (car % 3)) + ' ' + edition.cylinders,
                          code));
    }
    for (std::size_t car = 1; car <= options.cars; ++car) {
        // The colour name cycles through the edition's five: car 5's colour 1 takes index (5 + 1)
        // % 5 = 1, "Dark red" in English.
        for (std::size_t c = 1; c <= ColourCount(car); ++c)
            texts.add(kColourTextIds + static_cast<std::int32_t>(10 * car + c),
                      Encoded(edition.colours[(car + c) % edition.colours.size()], code));
    }
    // Filler texts are plain ASCII and are not re-encoded.
    for (std::size_t i = 1; i <= options.extraTexts; ++i)
        texts.add(kFillerTextIds + static_cast<std::int32_t>(i), "Mission text " + std::to_string(i));
    // The closing id, with an empty text, is the last entry added.
    texts.add(textdb::kClosingTextId, "");
    return texts;
}

// The car index and the car encyclopedia; record k of both is car k.
std::pair<Bytes, Bytes> SampleCarTables(const SampleGameOptions& options)
{
    // ri and rc are the record sizes of the index and of the encyclopedia in the chosen variant.
    const std::size_t ri = options.longRecords ? carindex::kLongRecordSize : carindex::kShortRecordSize;
    const std::size_t rc = options.longRecords ? carcyclopedia::kLongRecordSize : carcyclopedia::kShortRecordSize;
    // Record 0 is the header, records 1 to cars are the cars, and the one after them is left all
    // zero.
    const std::size_t records = options.cars + 2;
    Bytes index(records * ri, 0);
    Bytes cyclopedia(records * rc, 0);

    // The header records carry bytes of their own; in the long variants the byte that tells the
    // record size apart must stay 0.
    FillPattern(index, 0, 64, 1);
    FillPattern(cyclopedia, 0, 64, 2);

    for (std::size_t car = 1; car <= options.cars; ++car) {
        // One encyclopedia-sized record is built per car; its first ri bytes are that car's index
        // record, so index record k is the head of encyclopedia record k.
        Bytes record(rc, 0);
        const std::string model = SampleModelName(car);
        CarRecord fields;
        fields.modelName = NameField::Of(model);
        // Every third car brings its own explosion model; the others borrow car 1's.
        fields.explosionModelName = NameField::Of(car % 3 == 0 ? model + ".i3d" : SampleModelName(1) + ".i3d");
        // Shadow models alternate: odd cars get shadow_2, even cars shadow_1.
        fields.shadowModelName = NameField::Of("shadow_" + std::to_string(1 + car % 2));
        fields.displayName = NameField::Of(SampleDisplayName(car, options.languageCode));
        // With 0 manufacturers the mask keeps its default, so no car belongs to one.
        if (options.manufacturers > 0)
            fields.manufacturerMask = 1U << ManufacturerOf(car, options.manufacturers);
        WriteRecord(record, fields);
        // The bytes from the end of the named fields up to the end of the index part get filler,
        // seeded per car.
        FillPattern(record, carindex::kNamedFieldsSize, ri, car * 101);

        CyclopediaFields colours;
        colours.colourCount = static_cast<std::uint8_t>(ColourCount(car));
        for (std::size_t c = 1; c <= ColourCount(car); ++c)
            colours.colourNameTextIds[c - 1] = static_cast<std::uint32_t>(kColourTextIds + 10 * car + c);
        colours.carDataTextId = static_cast<std::uint32_t>(kCarDataTextIds + car);
        // Filled before the colour fields go in at offset ri, so those fields overwrite any filler
        // they share and the other bytes from ri + 1 to ri + 11 keep it.
        FillPattern(record, ri + 1, ri + 12, car * 7);
        WriteRecord(record, colours, ri);

        // The whole record goes to the encyclopedia and its first ri bytes to the index, both at
        // slot `car`.
        std::copy(record.begin(), record.end(), cyclopedia.begin() + static_cast<std::ptrdiff_t>(car * rc));
        std::copy(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(ri),
                  index.begin() + static_cast<std::ptrdiff_t>(car * ri));
    }
    return {index, cyclopedia};
}

Bytes SampleVehicles(const SampleGameOptions& options)
{
    // Four leading bytes, then the vehicle count as a 32-bit integer.
    Bytes data{0x56, 0x4C, 0x01, 0x00};
    const std::size_t count = options.cars + options.extraVehicles;
    AppendI32(data, static_cast<std::int32_t>(count));
    for (std::size_t i = 1; i <= count; ++i) {
        // Records of slightly different lengths, as in the game.
        const std::size_t size = options.vehicleRecordSize + 4 * (i % 3);
        const std::size_t start = data.size();
        data.resize(start + size, 0);
        // Filler starts 4 bytes in, leaving the bytes the length is written to next.
        FillPattern(data, start + 4, start + size, i * 13);
        // The length field counts the record's bytes after itself.
        PutU32(data, start, static_cast<std::uint32_t>(size - vehicles::kLengthFieldSize));
        const std::string name =
            i <= options.cars ? SampleModelName(i) : "service_truck_" + std::to_string(i - options.cars);
        PutNameField(data, start + vehicles::kNameOffset, name);
    }
    return data;
}

struct Slot {
    float x;
    float y;
};

Slot SlotOf(std::size_t position)
{
    // Worked: position 1 is (0, 30) and position 2 is (0, 55); the first position past
    // kFirstColumnRows starts the second column at (210, 30).
    if (position <= menu::kFirstColumnRows)
        return {0.0F, 30.0F + 25.0F * static_cast<float>(position - 1)};
    return {210.0F, 30.0F + 25.0F * static_cast<float>(position - menu::kFirstColumnRows - 1)};
}

void PutMenuBlock(Bytes& data, std::size_t at, std::int32_t item, Slot slot, std::int32_t textId)
{
    // The 28-byte block is read, changed and written back, so its other fields keep the bytes
    // already there.
    const std::span<std::uint8_t> block = std::span(data).subspan(at, 28);
    MenuBlock fields = ReadRecord<MenuBlock>(block);
    fields.itemNumber = static_cast<std::uint32_t>(item);
    fields.x = slot.x;
    fields.y = slot.y;
    fields.textId = textId;
    WriteRecord(block, fields);
}

void PutFrame(Bytes& data, std::size_t at, float frame)
{
    const std::span<std::uint8_t> block = std::span(data).subspan(at, 28);
    MenuBlock fields = ReadRecord<MenuBlock>(block);
    fields.frame = frame;
    WriteRecord(block, fields);
}

void PutFrames(Bytes& data, std::size_t lead, std::size_t blockSize, std::size_t trail, std::size_t n)
{
    // The frame values widen once the manufacturers spill into the second column: 210 and 190 for
    // one column, 420 and 400 for two.
    const bool secondColumn = n > static_cast<std::size_t>(menu::kFirstColumnRows);
    const float a = secondColumn ? 420.0F : 210.0F;
    const float b = secondColumn ? 400.0F : 190.0F;
    // The two blocks before the manufacturer entries and the two after them get frame values; only
    // the first trailing one gets the smaller b.
    PutFrame(data, lead, a);
    PutFrame(data, lead + blockSize, a);
    PutFrame(data, trail, b);
    PutFrame(data, trail + blockSize, a);
}

Bytes SampleMenuDef(const SampleGameOptions& options)
{
    Bytes data;
    // Appends one section and returns its start: the marker, zeros up to the block area plus
    // `blocks` blocks plus the tail, then filler over everything past the section's first four
    // bytes. It captures `data` by reference, so it appends after the assignment below.
    const auto marker = [&data](std::size_t blocks, std::size_t seed) {
        const std::size_t start = data.size();
        data.insert(data.end(), std::begin(menu::kSectionMarker), std::end(menu::kSectionMarker));
        data.resize(start + menu::kBlockAreaOffset + blocks * menu::kMenuBlockSize + menu::kSectionTailSize, 0);
        FillPattern(data, start + 4, data.size(), seed);
        return start;
    };
    data = {0x4D, 0x44, 0x45, 0x46}; // leading bytes before the first section
    // Sections 1 to 29 get 1 + section % 4 blocks each, so the manufacturer section is the 30th.
    for (std::size_t section = 1; section < 30; ++section)
        marker(1 + section % 4, section);
    const std::size_t n = options.manufacturers;
    // n + 4 blocks: two leading frame blocks, the n entries, two trailing frame blocks.
    const std::size_t start = marker(n + 4, 30);
    const std::size_t s = start + menu::kBlockAreaOffset;
    // Manufacturer r fills block r + 1 with item number 40 + r and its name's text id 100 + r, the
    // same id SampleTexts gives it.
    for (std::size_t r = 1; r <= n; ++r)
        PutMenuBlock(data, s + (r + 1) * menu::kMenuBlockSize, static_cast<std::int32_t>(40 + r), SlotOf(r),
                     kManufacturerTextIds + static_cast<std::int32_t>(r));
    PutFrames(data, s, menu::kMenuBlockSize, s + (n + 2) * menu::kMenuBlockSize, n);
    // Four two-block sections follow the manufacturer section.
    for (std::size_t section = 31; section <= 34; ++section)
        marker(2, section);
    return data;
}

Bytes SampleMnu(const SampleGameOptions& options)
{
    const std::size_t n = options.manufacturers;
    const std::size_t blocks = n + 4;
    // Sized for the header and n + 4 blocks and filled with filler first; the count and the blocks
    // are then written over it.
    Bytes data(menu::kMnuHeaderSize + blocks * menu::kMnuBlockSize, 0);
    FillPattern(data, 0, data.size(), 77);
    // The count includes the four frame blocks.
    PutI32(data, menu::kMnuBlockCountOffset, static_cast<std::int32_t>(blocks));
    const std::size_t first = menu::kMnuHeaderSize;
    for (std::size_t r = 1; r <= n; ++r)
        PutMenuBlock(data, first + (r + 1) * menu::kMnuBlockSize, static_cast<std::int32_t>(40 + r), SlotOf(r),
                     kManufacturerTextIds + static_cast<std::int32_t>(r));
    PutFrames(data, first, menu::kMnuBlockSize, first + (n + 2) * menu::kMnuBlockSize, n);
    return data;
}

std::string Upper(std::string text)
{
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF; bytes above 127 follow the current C locale.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string PictureName(std::size_t car)
{
    char name[32];
    // Car 7 gives car07.bmp; numbers of three digits print in full.
    std::snprintf(name, sizeof name, "car%02zu.bmp", car);
    return name;
}

// Digits of 3 x 5 dots, a row of three bits each, top row first.
constexpr std::array<std::array<std::uint8_t, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

struct Rgb {
    std::uint8_t r, g, b;
};

class Canvas {
public:
    Canvas(int width, int height)
    {
        // The pixels start black.
        m_pixels = {width, height, std::vector<std::uint8_t>(std::size_t(width * height * 3))};
    }

    void fill(int left, int top, int width, int height, Rgb colour)
    {
        // Clipped to the canvas, so a rectangle may lie partly or wholly outside it.
        for (int y = std::max(top, 0); y < std::min(top + height, m_pixels.height); ++y)
            for (int x = std::max(left, 0); x < std::min(left + width, m_pixels.width); ++x) {
                const std::size_t at = std::size_t(y * m_pixels.width + x) * 3;
                m_pixels.rgb[at] = colour.r;
                m_pixels.rgb[at + 1] = colour.g;
                m_pixels.rgb[at + 2] = colour.b;
            }
    }

    void text(int left, int top, const std::string& digits, Rgb colour)
    {
        for (const char digit : digits) {
            // Each character must be 0 to 9; at() throws std::out_of_range for anything else.
            const auto& rows = kDigits.at(std::size_t(digit - '0'));
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 3; ++column)
                    if (rows[std::size_t(row)] & (4 >> column))
                        fill(left + column * 2, top + row * 2, 2, 2, colour);
            // Six pixels of digit and two of gap.
            left += 8;
        }
    }

    SamplePixels pixels() const { return m_pixels; }

private:
    SamplePixels m_pixels;
};

} // namespace

// Paints of the period, one per car in turn.
constexpr std::array<Rgb, 6> kPaints = {{
    {150, 24, 28},
    {28, 52, 110},
    {30, 90, 48},
    {200, 160, 40},
    {40, 40, 44},
    {120, 70, 130},
}};

SamplePixels SampleCarPicture(std::size_t number)
{
    // The paints repeat every six cars: car 7 has car 1's.
    const Rgb paint = kPaints.at((number - 1) % kPaints.size());
    const Rgb glass = {170, 200, 215};
    const Rgb tyre = {24, 24, 24};
    const Rgb hub = {190, 190, 190};
    Canvas canvas(64, 40);
    canvas.fill(0, 0, 64, 30, {222, 214, 190}); // the wall of the showroom
    canvas.fill(0, 30, 64, 10, {120, 110, 96}); // its floor
    canvas.fill(6, 20, 52, 9, paint);           // the body
    canvas.fill(4, 23, 2, 5, paint);
    canvas.fill(58, 22, 3, 6, paint);
    canvas.fill(18, 12, 24, 9, paint); // the cabin
    canvas.fill(20, 14, 9, 6, glass);
    canvas.fill(31, 14, 9, 6, glass);
    canvas.fill(59, 23, 2, 2, {250, 230, 150}); // a headlamp
    // Two wheels centred at x 16 and 47, each a 10 × 8 tyre with a 4 × 4 hub.
    for (const int axle : {16, 47}) {
        canvas.fill(axle - 5, 26, 10, 8, tyre);
        canvas.fill(axle - 2, 28, 4, 4, hub);
    }
    // The number goes at the top left; "42" is 16 pixels wide.
    canvas.text(2, 2, std::to_string(number), {60, 50, 40});
    return canvas.pixels();
}

SamplePixels SampleCarTexture(std::size_t number)
{
    const Rgb paint = kPaints.at((number - 1) % kPaints.size());
    const auto shade = [](Rgb colour, int by) {
        const auto channel = [by](std::uint8_t value) {
            // Clamped, so light paints stop at 255 and dark ones at 0 instead of wrapping round.
            return static_cast<std::uint8_t>(std::clamp(int(value) + by, 0, 255));
        };
        return Rgb{channel(colour.r), channel(colour.g), channel(colour.b)};
    };
    Canvas canvas(64, 64);
    // A body panel lit from above, its seams and rivets, and a strip of chrome at the bottom.
    for (int band = 0; band < 8; ++band)
        canvas.fill(0, band * 6, 64, 6, shade(paint, 40 - band * 10));
    // Rows 48 to 63 are the chrome strip, with a brighter line over rows 52 and 53.
    canvas.fill(0, 48, 64, 16, {196, 200, 204});
    canvas.fill(0, 52, 64, 2, {240, 240, 244});
    for (const int seam : {20, 42})
        canvas.fill(seam, 0, 1, 48, shade(paint, -60));
    // Rivets at x 4, 14, 24, 34, 44 and 54, on rows 44 and 45.
    for (int rivet = 4; rivet < 64; rivet += 10)
        canvas.fill(rivet, 44, 2, 2, {90, 90, 90});
    return canvas.pixels();
}

namespace {

// The chrome every sample car's paint reflects: bright bands of a sky over a dark ground.
SamplePixels SampleChrome()
{
    Canvas canvas(32, 32);
    // Sky over rows 0 to 13, a bright band over 14 to 17, ground over 18 to 31.
    canvas.fill(0, 0, 32, 14, {200, 214, 230});
    canvas.fill(0, 14, 32, 4, {250, 250, 252});
    canvas.fill(0, 18, 32, 14, {70, 66, 60});
    return canvas.pixels();
}

// The glass of every sample car: a cool tint with a highlight across it.
SamplePixels SampleGlass()
{
    Canvas canvas(32, 32);
    canvas.fill(0, 0, 32, 32, {120, 150, 170});
    canvas.fill(0, 8, 32, 5, {210, 225, 235});
    return canvas.pixels();
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const SamplePixels& pixels)
{
    // Each row is padded to a multiple of 4 bytes: width 64 gives 192, width 30 gives 90 rounded
    // up to 92; the padding stays 0.
    const std::size_t rowSize = (std::size_t(pixels.width) * 3 + 3) / 4 * 4;
    const std::size_t dataSize = rowSize * std::size_t(pixels.height);
    // A 14-byte file header and a 40-byte info header, so the pixels start at offset 54.
    constexpr std::size_t kHeaders = 14 + 40;
    Bytes bmp(kHeaders + dataSize, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    // Offset 2 holds the whole file's size.
    PutU32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
    PutU32(bmp, 10, kHeaders);
    PutU32(bmp, 14, 40); // BITMAPINFOHEADER
    PutU32(bmp, 18, static_cast<std::uint32_t>(pixels.width));
    PutU32(bmp, 22, static_cast<std::uint32_t>(pixels.height));
    bmp[26] = 1;  // planes
    bmp[28] = 24; // bits per pixel; compression 0
    PutU32(bmp, 34, static_cast<std::uint32_t>(dataSize));
    for (int y = 0; y < pixels.height; ++y) {
        // Canvas row y goes to stored row height − 1 − y, since a positive height means bottom-up
        // rows.
        const std::size_t row = kHeaders + std::size_t(pixels.height - 1 - y) * rowSize;
        for (int x = 0; x < pixels.width; ++x) {
            const std::size_t from = std::size_t(y * pixels.width + x) * 3;
            // The channels are stored blue, green, red.
            bmp[row + std::size_t(x) * 3] = pixels.rgb[from + 2];
            bmp[row + std::size_t(x) * 3 + 1] = pixels.rgb[from + 1];
            bmp[row + std::size_t(x) * 3 + 2] = pixels.rgb[from];
        }
    }
    return bmp;
}

std::vector<std::uint8_t> EncodeTga(const SamplePixels& pixels)
{
    constexpr std::size_t kHeader = 18;
    Bytes tga(kHeader, 0);
    tga[2] = 2; // uncompressed true colour
    // Width and height as little-endian 16-bit values; sizes above 65535 do not fit.
    tga[12] = static_cast<std::uint8_t>(pixels.width & 0xff);
    tga[13] = static_cast<std::uint8_t>(pixels.width >> 8);
    tga[14] = static_cast<std::uint8_t>(pixels.height & 0xff);
    tga[15] = static_cast<std::uint8_t>(pixels.height >> 8);
    tga[16] = 24;
    // 0x20 puts the origin at the top left, so rows are written in canvas order, unlike the
    // run-length coded variant.
    tga[17] = 0x20; // rows from the top
    // Each pixel is swapped to blue, green, red.
    for (std::size_t at = 0; at + 2 < pixels.rgb.size(); at += 3)
        tga.insert(tga.end(), {pixels.rgb[at + 2], pixels.rgb[at + 1], pixels.rgb[at]});
    // The footer of TGA 2.0: no extension or developer area, then the signature.
    tga.resize(tga.size() + 8, 0);
    // The explicit length of 18 takes in the terminating NUL, which belongs to the signature.
    for (const char c : std::string_view("TRUEVISION-XFILE.\0", 18))
        tga.push_back(static_cast<std::uint8_t>(c));
    return tga;
}

std::vector<std::uint8_t> EncodeRleTga(const SamplePixels& pixels)
{
    Bytes tga(18, 0);
    // Byte 17 stays 0, a bottom-left origin, which is why the rows below are stored bottom first.
    tga[2] = 10; // run-length coded true colour
    tga[12] = static_cast<std::uint8_t>(pixels.width & 0xff);
    tga[13] = static_cast<std::uint8_t>(pixels.width >> 8);
    tga[14] = static_cast<std::uint8_t>(pixels.height & 0xff);
    tga[15] = static_cast<std::uint8_t>(pixels.height >> 8);
    tga[16] = 24;
    // The pixels as stored, bottom row first, blue, green, red.
    std::vector<std::array<std::uint8_t, 3>> stored;
    for (int y = pixels.height - 1; y >= 0; --y) {
        for (int x = 0; x < pixels.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * pixels.width + x) * 3;
            stored.push_back({pixels.rgb[at + 2], pixels.rgb[at + 1], pixels.rgb[at]});
        }
    }
    // A packet holds at most 128 pixels, as its header keeps the count minus one in seven bits.
    constexpr std::size_t kMaxPacket = 128;
    // The number of equal pixels starting at i, capped at 128 and at the end of the data.
    const auto runFrom = [&](std::size_t i) {
        std::size_t length = 1;
        while (i + length < stored.size() && length < kMaxPacket && stored[i + length] == stored[i])
            ++length;
        return length;
    };
    for (std::size_t i = 0; i < stored.size();) {
        // Two or more equal pixels become a run packet: header 0x80 | (length − 1), then the pixel
        // once.
        if (const std::size_t run = runFrom(i); run > 1) {
            tga.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
            tga.insert(tga.end(), stored[i].begin(), stored[i].end());
            i += run;
            continue;
        }
        std::size_t raw = 1;
        // A raw packet grows while the next pixel does not start a run. Worked: A A A B C D D
        // gives 0x82 A, then 0x01 B C, then 0x81 D.
        while (i + raw < stored.size() && raw < kMaxPacket && runFrom(i + raw) == 1)
            ++raw;
        tga.push_back(static_cast<std::uint8_t>(raw - 1));
        for (std::size_t k = 0; k < raw; ++k)
            tga.insert(tga.end(), stored[i + k].begin(), stored[i + k].end());
        i += raw;
    }
    return tga;
}

SampleGameOptions ScaledSampleGame(std::size_t scale)
{
    SampleGameOptions options;
    // Scale 2 gives 40 cars and 2000 filler texts; with no extra vehicles there is one vehicle per
    // car. Scale 0 gives 0 cars, which WriteSampleGame rejects.
    options.cars = 20 * scale;
    options.extraTexts = 1000 * scale;
    options.vehicleRecordSize = 4425;
    options.extraVehicles = 0;
    options.manufacturers = 31;
    options.pictureForEveryCar = true;
    return options;
}

std::string SampleModelName(std::size_t number)
{
    char name[32];
    // Number 3 gives vlx_car03.
    std::snprintf(name, sizeof name, "vlx_car%02zu", number);
    return name;
}

std::string SampleDisplayName(std::size_t number, const std::string& languageCode)
{
    const auto& cars = EditionOf(languageCode).cars;
    // Numbers outside 1 to 12 get an ASCII name, which is not re-encoded.
    if (number >= 1 && number <= cars.size())
        return Encoded(cars[number - 1], languageCode);
    return "Sample Car " + std::to_string(number);
}

std::string SampleManufacturerName(std::size_t position, const std::string& languageCode)
{
    const auto& manufacturers = EditionOf(languageCode).manufacturers;
    if (position >= 1 && position <= manufacturers.size())
        return Encoded(manufacturers[position - 1], languageCode);
    return "Marque " + std::to_string(position);
}

void WriteSampleGame(const std::filesystem::path& dir, const SampleGameOptions& options)
{
    if (options.cars < 1)
        throw std::invalid_argument("a sample game needs at least one car");
    if (options.manufacturers > static_cast<std::size_t>(menu::kMaxManufacturers))
        throw std::invalid_argument("a sample game has 0 to 32 manufacturers");
    if (options.vehicleRecordSize < vehicles::kMinimumTemplateRecordSize)
        throw std::invalid_argument("sample vehicle records are at least 1572 bytes long");

    const auto tables = dir / "tables";
    // version.txt holds the language code on its first line, with CRLF line ends.
    WriteFile(tables / "version.txt", ToBytes(options.languageCode + "\r\nsample game written by Velmaro\r\n"));
    WriteFile(tables / ("textdb_" + options.languageCode + ".def"), WriteTextDb(SampleTexts(options)));
    // Built from the same options as the texts, so the records' text ids match the entries just
    // written.
    const auto [index, cyclopedia] = SampleCarTables(options);
    WriteFile(tables / "carindex.def", index);
    WriteFile(tables / "carcyclopedia.def", cyclopedia);
    WriteFile(tables / "vehicles.bin", SampleVehicles(options));
    WriteFile(tables / "menu.def", SampleMenuDef(options));
    if (options.manufacturerMenu)
        WriteFile(tables / "menu" / "selectcarmanufacturer.mnu", SampleMnu(options));

    for (std::size_t car = 1; car <= options.cars; ++car) {
        const std::string model = SampleModelName(car);
        // The models name their textures in upper case, as the game's own do; every car's body
        // reflects the chrome map they share. The explosion models' fire is in the game's
        // archives, not in maps/.
        for (const char* suffix : {"00.4ds", "10.4ds"})
            WriteFile(
                dir / "models" / (model + suffix),
                WriteModel(ToyCarModel(ToyCarTextures{Upper(model + "a.bmp"), "VLX_CHROME.BMP", "VLX_GLASS.TGA", {}})));
        // Every third car, the same cars whose records name an explosion model of their own, gets
        // a wreck model named after the car with no suffix.
        if (car % 3 == 0)
            WriteFile(dir / "models" / (model + ".4ds"), WriteModel(WreckModel("VLX_FIRE.BMP")));
        WriteFile(dir / "maps" / (model + "a.bmp"), EncodeBmp(SampleCarTexture(car)));
        // Not every car has a picture of its own in the maps folder, as in the game.
        if (options.pictureForEveryCar || car % 4 != 0)
            WriteFile(dir / "maps" / PictureName(car), EncodeBmp(SampleCarPicture(car)));
    }
    // The chrome and the glass are written once, after the loop, for all cars.
    WriteFile(dir / "maps" / "vlx_chrome.bmp", EncodeBmp(SampleChrome()));
    WriteFile(dir / "maps" / "vlx_glass.tga", EncodeRleTga(SampleGlass()));
}

void WriteSampleCarMod(const std::filesystem::path& dir, const std::string& model, std::size_t colours)
{
    if (colours < 1 || colours > 5)
        throw std::invalid_argument("a car mod has 1 to 5 colours");
    const std::string shared = model + "_glass.tga";
    for (std::size_t c = 0; c < colours; ++c) {
        const std::string paint = model + "_paint" + std::to_string(c + 1) + ".bmp";
        // Colour c (0-based) gives MODEL0c.4ds, so 3 colours give MODEL00 to MODEL02; each names
        // its own paint and the shared glass.
        WriteFile(dir / "models" / (model + "0" + std::to_string(c) + ".4ds"),
                  WriteModel(ToyCarModel(ToyCarTextures{Upper(paint), {}, Upper(shared), {}})));
        // Colour c + 1's paint is sample car c + 3's texture, so each colour looks different.
        WriteFile(dir / "maps" / paint, EncodeBmp(SampleCarTexture(c + 3)));
    }
    // The shared glass is car 1's panel texture, run-length coded.
    WriteFile(dir / "maps" / shared, EncodeRleTga(SampleCarTexture(1)));
    // The wreck names the burnt texture upper-cased; its file, written next, is car 2's panel.
    WriteFile(dir / "models" / (model + "D.4ds"), WriteModel(WreckModel(Upper(model + "_burnt.bmp"))));
    WriteFile(dir / "maps" / (model + "_burnt.bmp"), EncodeBmp(SampleCarTexture(2)));
    WriteFile(dir / "maps" / "car42.bmp", EncodeBmp(SampleCarPicture(42)));
}

} // namespace velmaro::sample
