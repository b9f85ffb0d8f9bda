/*
 * Reads tables of fixed-size records framed by a header record and a closing record, maps vehicle
 * model names to display names, and removes or appends car records. ReadCarTable picks the record
 * size from a probe byte, then CarRecordCount works out how many records lie between the header
 * and the closing record. The two writers build and return new buffers and leave their input
 * unchanged.
 */
#include "carindex.h"

#include "records.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace velmaro::formats {

using namespace carindex;

std::int64_t CarRecordCount(std::size_t fileSize, std::size_t recordSize)
{
    // Leaves out the header and the closing record, then rounds half to even. With 168-byte
    // records, a 1008-byte file gives 4, a 1092-byte file gives 4.5 and so 4, and files shorter
    // than two records give a negative count.
    const double records =
        (static_cast<double>(fileSize) - 2.0 * static_cast<double>(recordSize)) / static_cast<double>(recordSize);
    return RoundHalfToEven(records);
}

CarTable ReadCarTable(ByteSpan data, const std::string& fileName, std::size_t probeOffset, std::size_t longRecordSize,
                      std::size_t shortRecordSize)
{
    const ByteReader reader(data, fileName);
    CarTable table;
    // The probe read throws EndsEarly when the file does not reach the probe offset, before any
    // count is taken.
    table.recordSize = reader.u8(probeOffset) == 0 ? longRecordSize : shortRecordSize;
    const std::int64_t count = CarRecordCount(data.size(), table.recordSize);
    if (count < 1)
        reader.fail(-1, 0, FormatFault::NoCarRecord);
    // The count is at most the number of whole records in the file.
    table.displayNames.reserve(static_cast<std::size_t>(count));
    table.modelNames.reserve(static_cast<std::size_t>(count));
    for (std::int64_t k = 1; k <= count; ++k) {
        // Each record is read as a span with `k` as its record number, so a file that ends inside
        // a listed record throws a FormatError naming that record.
        const ByteSpan record = reader.span(static_cast<std::size_t>(k) * table.recordSize, table.recordSize, k);
        const CarRecord car = ReadRecord<CarRecord>(record);
        table.displayNames.push_back(car.displayName.text());
        table.modelNames.push_back(car.modelName.text());
    }
    return table;
}

CarTable ReadCarIndex(ByteSpan data, const std::string& fileName)
{
    return ReadCarTable(data, fileName, kRecordSizeProbeOffset, kLongRecordSize, kShortRecordSize);
}

std::string VehicleDisplayName(ByteSpan carIndex, std::size_t recordSize, std::size_t rowCount,
                               const std::string& vehicleName)
{
    const std::string wanted = AsciiLower(vehicleName);
    std::string result = vehicleName;
    // Later matches overwrite earlier ones, and a name with no match comes back as given. Only the
    // named fields are read, so a last record cut short after them still counts.
    for (std::size_t p = 1; p <= rowCount; ++p) {
        const std::size_t start = p * recordSize;
        if (start + kNamedFieldsSize > carIndex.size())
            break;
        const CarRecord car = ReadRecord<CarRecord>(carIndex.subspan(start, kNamedFieldsSize));
        if (AsciiLower(car.modelName.text()) == wanted)
            result = car.displayName.shown();
    }
    return result;
}

std::vector<std::string> VehicleDisplayNames(ByteSpan carIndex, std::size_t recordSize, std::size_t rowCount,
                                             const std::vector<std::string>& vehicleNames)
{
    // Later records replace earlier ones, so the last matching record wins.
    std::unordered_map<std::string, std::string> displayNameOf;
    // This guards against dividing by zero and caps the reservation at the records the data could
    // hold.
    if (recordSize != 0)
        displayNameOf.reserve(std::min(rowCount, carIndex.size() / recordSize));
    for (std::size_t p = 1; p <= rowCount; ++p) {
        const std::size_t start = p * recordSize;
        if (start + kNamedFieldsSize > carIndex.size())
            break;
        const CarRecord car = ReadRecord<CarRecord>(carIndex.subspan(start, kNamedFieldsSize));
        displayNameOf[AsciiLower(car.modelName.text())] = car.displayName.shown();
    }
    std::vector<std::string> result;
    result.reserve(vehicleNames.size());
    for (const std::string& name : vehicleNames) {
        const auto found = displayNameOf.find(AsciiLower(name));
        result.push_back(found == displayNameOf.end() ? name : found->second);
    }
    return result;
}

Bytes RemoveCarRecord(ByteSpan data, std::size_t recordSize, std::size_t carNumber)
{
    const std::int64_t count = CarRecordCount(data.size(), recordSize);
    if (carNumber < 1 || static_cast<std::int64_t>(carNumber) > count)
        throw WriteRefused(WriteFault::NoSuchCar, {static_cast<std::int64_t>(carNumber)});
    // Copying stops at the end of the closing record (count + 2 records), so any bytes after it
    // are dropped. With 168-byte records and a count of 4, removing car 2 keeps bytes 0-335 and
    // 504-1007, which makes 840 bytes.
    const std::size_t end = std::min(data.size(), static_cast<std::size_t>(count + 2) * recordSize);
    Bytes result;
    result.reserve(end - recordSize);
    result.insert(result.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(carNumber * recordSize));
    result.insert(result.end(), data.begin() + static_cast<std::ptrdiff_t>((carNumber + 1) * recordSize),
                  data.begin() + static_cast<std::ptrdiff_t>(end));
    return result;
}

Bytes AppendCarRecord(ByteSpan data, ByteSpan record)
{
    const std::size_t recordSize = record.size();
    // A table needs at least a header and a closing record of the new record's size.
    if (recordSize == 0 || data.size() < 2 * recordSize)
        throw WriteRefused(WriteFault::CarTableTooShort);
    Bytes result;
    result.reserve(data.size() + recordSize);
    // The last recordSize bytes, the closing record, are replaced: the new record takes their
    // place and recordSize zero bytes follow as the new closing record. A 1008-byte table with a
    // 168-byte record grows to 1176 bytes.
    result.insert(result.end(), data.begin(), data.end() - static_cast<std::ptrdiff_t>(recordSize));
    result.insert(result.end(), record.begin(), record.end());
    result.resize(result.size() + recordSize, 0);
    return result;
}

} // namespace velmaro::formats
