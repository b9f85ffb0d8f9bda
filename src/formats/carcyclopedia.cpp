#include "carcyclopedia.h"

#include "records.h"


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
        const ByteSpan record = reader.span(static_cast<std::size_t>(k) * table.recordSize, table.recordSize, k);
        table.displayNames.push_back(ReadRecord<CarRecord>(record).displayName.text());
    }
    return table;
}

std::size_t FindCyclopediaRecordByName(ByteSpan data, std::size_t recordSize, std::size_t carCount,
                                       const std::string& name)
{
    const std::string wanted = AsciiLower(name);
    std::size_t result = 0;
    for (std::size_t a = 1; a <= carCount; ++a) {
        if (a * recordSize + carindex::kNamedFieldsSize > data.size())
            break;
        const CarRecord car = ReadRecord<CarRecord>(data.subspan(a * recordSize, carindex::kNamedFieldsSize));
        if (AsciiLower(car.displayName.text()) == wanted)
            result = a * recordSize;
    }
    return result == 0 ? recordSize : result;
}

} // namespace velmaro::formats
