#include "carcyclopedia.h"

#include <stdexcept>

namespace velmaro::formats {

using namespace carcyclopedia;

CarTable ReadCarCyclopedia(ByteSpan data, const std::string& fileName)
{
    const ByteReader reader(data, fileName);
    CarTable table;
    table.recordSize = reader.u8(kRecordSizeProbeOffset) == 0 ? kLongRecordSize : kShortRecordSize;
    const std::int64_t count = CarRecordCount(data.size(), table.recordSize);
    if (count < 1)
        reader.fail(-1, 0, FormatFault::NoCarRecord);
    for (std::int64_t k = 1; k <= count; ++k) {
        const auto offset = static_cast<std::size_t>(k) * table.recordSize + carindex::kDisplayNameOffset;
        table.displayNames.push_back(StripTrailingNuls(reader.text(offset, carindex::kNameFieldSize, k)));
    }
    return table;
}

std::size_t FindCyclopediaRecordByName(ByteSpan data, std::size_t recordSize, std::size_t carCount,
                                       const std::string& name)
{
    const std::string wanted = AsciiLower(name);
    std::size_t result = 0;
    for (std::size_t a = 1; a <= carCount; ++a) {
        const std::size_t field = a * recordSize + carindex::kDisplayNameOffset;
        if (field + carindex::kNameFieldSize > data.size())
            break;
        if (AsciiLower(StripTrailingNuls(ToString(data.subspan(field, carindex::kNameFieldSize)))) == wanted)
            result = a * recordSize;
    }
    return result == 0 ? recordSize : result;
}

void PutCyclopediaExtension(Bytes& record, std::size_t carIndexRecordSize, const CyclopediaExtension& extension)
{
    if (record.size() < carIndexRecordSize + kExtensionSize)
        throw std::length_error("a car encyclopedia record of " + std::to_string(record.size())
                                + " bytes has no room for its colour fields after a "
                                + std::to_string(carIndexRecordSize) + "-byte car index record");
    record[carIndexRecordSize + kColourCountPlusOneOffset] = static_cast<std::uint8_t>(extension.colourCount + 1);
    for (std::size_t i = 0; i < kMaxColours; ++i)
        PutU32(record, carIndexRecordSize + kColourNameTextIdsOffset + 4 * i, extension.colourNameTextIds[i]);
    PutU32(record, carIndexRecordSize + kCarDataTextIdOffset, extension.carDataTextId);
}

} // namespace velmaro::formats
