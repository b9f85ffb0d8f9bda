/*
 * Reads the car encyclopedia through the shared car table reader, using its own probe offset and
 * record sizes, and finds a car's record by its display name.
 */
#include "carcyclopedia.h"

#include "records.h"

namespace velmaro::formats {

using namespace carcyclopedia;

CarTable ReadCarCyclopedia(ByteSpan data, const std::string& fileName)
{
    return ReadCarTable(data, fileName, kRecordSizeProbeOffset, kLongRecordSize, kShortRecordSize);
}

std::size_t FindCyclopediaRecordByName(ByteSpan data, std::size_t recordSize, std::size_t carCount,
                                       const std::string& name)
{
    const std::string wanted = AsciiLower(name);
    std::size_t result = 0;
    // Each match overwrites `result`, so the last one wins. Only the named fields of a record are
    // read, and the loop stops at the first record that runs past the data. Offsets start at
    // recordSize, so 0 can only mean that nothing matched.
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
