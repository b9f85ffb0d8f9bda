/*
 * Turns the failures of the format readers, the table writers and the atomic file replacement into
 * sentences in the player's language. Each function switches on the failure's kind and fills the
 * translated sentence's placeholders from the failure's numbered values. For a kind that has no
 * sentence here, FaultWords and the write-refusal Words fall back to a text the failure itself
 * supplies. Words for a format error puts where the fault lies in front of FaultWords' sentence.
 */
#include "reasons.h"

#include "formats/bytes.h"
#include "formats/code_page.h"
#include "platform/files.h"

namespace velmaro::game {

QString FaultWords(const formats::FormatError& error)
{
    using formats::FormatFault;
    // `number` yields the text for a %1 or %2 placeholder; `count` yields the int that tr takes as
    // `n`, which both fills %n and picks the catalogue's singular or plural form, so a count of 1
    // reads "1 byte" and a count of 4 reads "4 bytes".
    const auto number = [&](std::size_t index) { return QString::number(error.number(index)); };
    const auto count = [&](std::size_t index) { return static_cast<int>(error.number(index)); };
    switch (error.fault()) {
    case FormatFault::EndsEarly:
        return Reasons::tr("the file ends after %n bytes, before the end of the value read here", nullptr, count(0));
    case FormatFault::NoCarRecord: return Reasons::tr("the file holds no car record");
    case FormatFault::TooFewMenuMarkers:
        // tr replaces %n with the marker count in value 0 first; arg then fills the lowest
        // remaining placeholder, %1, with the needed count in value 1.
        return Reasons::tr("the file holds %n menu section markers; the manufacturer menu needs %1", nullptr, count(0))
            .arg(number(1));
    case FormatFault::MenuSectionTooShort:
        return Reasons::tr("the manufacturer menu section is too short to hold its frame blocks");
    case FormatFault::MenuBlockArea:
        return Reasons::tr("the manufacturer menu's block area of %n bytes is not a whole number of 36-byte blocks",
                           nullptr, count(0));
    case FormatFault::MnuBlockCount:
        // Here the values are in the other order: value 0 is the block count for %1, and value 1
        // is the file size, which drives the plural form.
        return Reasons::tr("the block count %1 does not match a file of %n bytes with at least one manufacturer item",
                           nullptr, count(1))
            .arg(number(0));
    case FormatFault::RecordPastEnd:
        return Reasons::tr("the record length %1 runs past the end of the file").arg(number(0));
    case FormatFault::NoTextEntry:
        return Reasons::tr("the entry count is %1; a text database needs at least one entry").arg(number(0));
    case FormatFault::TextEntriesPastEnd:
        return Reasons::tr("the entry count %1 does not fit a file of %n bytes", nullptr, count(1)).arg(number(0));
    case FormatFault::TextsCutShort:
        return Reasons::tr("the file does not end with the NUL byte of its last text; it is cut short");
    case FormatFault::TextOffsets:
        return Reasons::tr("the text offsets %1 to %2 are out of order or beyond the end of the file")
            .arg(number(0), number(1));
    case FormatFault::ModelMark:
        return Reasons::tr("the file does not start with the mark of a model, \"4DS\" and a NUL byte");
    case FormatFault::ModelVersion:
        return Reasons::tr("the model's version is %1; only version 29 can be read").arg(number(0));
    case FormatFault::MaterialCount:
        return Reasons::tr("the material count %1 does not fit a file of %n bytes", nullptr, count(1)).arg(number(0));
    case FormatFault::TextureNameByte:
        // The byte is shown as two upper-case hex digits: the value 10 gives "a", is padded to
        // "0a" and upper-cased to "0A", which reads "0x0A".
        return Reasons::tr("a texture name holds the byte %1, which no file name of the game may hold")
            .arg(QStringLiteral("0x")
                 + QString::number(error.number(0), 16).rightJustified(2, QLatin1Char('0')).toUpper());
    case FormatFault::TextureNameFolder:
        return Reasons::tr("a texture name is \".\" or \"..\", which names a folder, not a file");
    case FormatFault::AnimationFrames:
        return Reasons::tr("an animated texture has %n frames; two-digit frame numbers allow at most 100", nullptr,
                           count(0));
    case FormatFault::FrameType:
        return Reasons::tr("the first frame after the materials has the type %1, not one of 1 to 17; the materials "
                           "were misread or the file is damaged")
            .arg(number(0));
    case FormatFault::UnknownFrame:
        return Reasons::tr("frame %1 has the type %2, whose layout cannot be read").arg(number(0), number(1));
    case FormatFault::VisualType:
        return Reasons::tr("frame %1 has the visual type %2, whose layout cannot be read").arg(number(0), number(1));
    case FormatFault::FrameReference:
        return Reasons::tr("frame %1 points at frame %2, which does not come before it or does not exist")
            .arg(number(0), number(1));
    case FormatFault::MeshInstance:
        return Reasons::tr("frame %1 repeats the mesh of frame %2, which has no mesh of its own")
            .arg(number(0), number(1));
    case FormatFault::SharedVertices:
        return Reasons::tr("the most detailed level of frame %1's mesh has no vertices of its own").arg(number(0));
    case FormatFault::FaceIndex:
        return Reasons::tr("a triangle of frame %1 uses vertex %2 of a mesh of %n vertices", nullptr, count(2))
            .arg(number(0), number(1));
    case FormatFault::MaterialNumber:
        return Reasons::tr("frame %1 uses material %2 of a model of %n materials", nullptr, count(2))
            .arg(number(0), number(1));
    case FormatFault::MorphRegion:
        return Reasons::tr("a morph region of frame %1 has the flag %2; only 1 can be read").arg(number(0), number(1));
    case FormatFault::SkinCounts:
        return Reasons::tr("the skin of frame %1 moves %2 vertices of a mesh of %n vertices", nullptr, count(2))
            .arg(number(0), number(1));
    case FormatFault::NotFinite:
        return Reasons::tr("frame %1 holds a position, size or turn that is not a number").arg(number(0));
    case FormatFault::ModelTooLarge:
        // Value 2 chooses which limit was passed, value 0 is the model's amount and value 1 the
        // limit. A kind that matches no case breaks out to the English fallback below.
        switch (static_cast<formats::ModelSize>(error.number(2))) {
        case formats::ModelSize::Frames:
            return Reasons::tr("the model has %1 frames; at most %2 can be shown").arg(number(0), number(1));
        case formats::ModelSize::Lods:
            return Reasons::tr("a mesh has %1 levels of detail; at most %2 can be read").arg(number(0), number(1));
        case formats::ModelSize::Vertices:
            return Reasons::tr("a mesh has %1 vertices; at most %2 can be read").arg(number(0), number(1));
        case formats::ModelSize::ModelVertices:
            return Reasons::tr("the model has %1 vertices; at most %2 can be shown").arg(number(0), number(1));
        case formats::ModelSize::ModelTriangles:
            return Reasons::tr("the model has %1 triangles; at most %2 can be shown").arg(number(0), number(1));
        }
        break;
    // The window shows its own placeholder for a picture it cannot read and never these words.
    case FormatFault::PictureType:
    // These faults have no sentence of their own and reach the fallback below.
    case FormatFault::PictureEmpty:
    case FormatFault::PictureTooLarge:
    case FormatFault::PixelsPastEnd:
    case FormatFault::PictureColourIndex: break;
    }
    // The formats layer's English text, for every fault that leaves the switch without a sentence.
    return QString::fromStdString(formats::EnglishFaultText(error));
}

// A negative record number means the fault lies outside any record, and the location then names
// only the table and the offset, as in "vehicles.bin, offset 12: ...".
QString Words(const formats::FormatError& error)
{
    const QString table = QString::fromStdString(error.table());
    const QString offset = QString::number(error.offset());
    const QString where = error.record() >= 0
        ? Reasons::tr("%1, record %2, offset %3").arg(table, QString::number(error.record()), offset)
        : Reasons::tr("%1, offset %2").arg(table, offset);
    // The colon goes through tr as well, so a catalogue can change the punctuation between the
    // location and the fault.
    return Reasons::tr("%1: %2").arg(where, FaultWords(error));
}

// `codePage` is used only to turn a refused vehicle record's name from the tables' bytes into
// displayable text.
QString Words(const formats::WriteRefused& refusal, formats::CodePage codePage)
{
    using formats::WriteFault;
    const auto number = [&](std::size_t index) { return QString::number(refusal.number(index)); };
    switch (refusal.fault()) {
    case WriteFault::NoSuchCar: return Reasons::tr("there is no car number %1").arg(number(0));
    case WriteFault::CarTableTooShort: return Reasons::tr("the car table is too short to append a record to");
    case WriteFault::MenuWithoutRoom:
        return Reasons::tr("a manufacturer can be added to a menu of 1 to 31 entries, not %1").arg(number(0));
    case WriteFault::MenuFileFull:
        return Reasons::tr("the manufacturer menu file holds %1 items; it has room for 32").arg(number(0));
    case WriteFault::NoSuchVehicle: return Reasons::tr("there is no vehicle at position %1").arg(number(0));
    case WriteFault::BytesAfterVehicles:
        return Reasons::tr("%n bytes follow the last vehicle record; a record appended after them would not be "
                           "where the game looks for it",
                           nullptr, static_cast<int>(refusal.number(0)));
    case WriteFault::VehicleTemplateTooShort:
        // The name is the table's raw 8-bit text. It is converted to UTF-8 in `codePage` so that
        // it shows the same characters the game stores.
        return Reasons::tr("the vehicle record \"%1\" is only %2 bytes long; a template needs at least %3")
            .arg(QString::fromStdString(formats::ToUtf8(refusal.name(), codePage)), number(0), number(1));
    case WriteFault::TextDbTooLarge: return Reasons::tr("the text database would grow beyond 2 GiB");
    case WriteFault::NoTextToNumberFrom:
        return Reasons::tr("the text database holds no entry to number a new text from");
    case WriteFault::TextIdOverflow: return Reasons::tr("the text id after %1 does not fit 32 bits").arg(number(0));
    }
    // For a fault outside the switch, the refusal's own message is decoded as local 8-bit text.
    return QString::fromLocal8Bit(refusal.what());
}

QString Words(const platform::FileFailure& failure)
{
    using Step = platform::FileFailure::Step;
    // When the step matches no case, `what` stays empty and the result starts with ": " followed
    // by the system's words.
    QString what;
    switch (failure.step) {
    case Step::CreateNew: what = Reasons::tr("cannot create the new file"); break;
    case Step::KeepPermissions: what = Reasons::tr("cannot give the new file the permissions of the old one"); break;
    case Step::WriteNew: what = Reasons::tr("cannot write the new file"); break;
    case Step::FlushNew: what = Reasons::tr("cannot flush the new file to the disk"); break;
    case Step::CloseNew: what = Reasons::tr("cannot close the new file"); break;
    case Step::PutInPlace: what = Reasons::tr("cannot put the new file in place"); break;
    case Step::Rename: what = Reasons::tr("cannot rename the file"); break;
    case Step::FlushFolder: what = Reasons::tr("cannot flush the folder to the disk"); break;
    }
    // The system's message is decoded as local 8-bit text, since that is how the operating system
    // reports its errors.
    return Reasons::tr("%1: %2").arg(what, QString::fromLocal8Bit(failure.system.c_str()));
}

} // namespace velmaro::game
