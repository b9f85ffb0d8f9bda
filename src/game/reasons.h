#pragma once
// The reasons Velmaro gives when something goes wrong, in the player's language. The texts live
// in the translators' catalogues under the context "Reasons"; the layers below the window and
// the command line build their reasons with Reasons::tr, so both front ends show the same words.

#include "formats/code_page.h"

#include <QCoreApplication>
#include <QString>

namespace velmaro::formats {
class FormatError;
class WriteRefused;
} // namespace velmaro::formats
namespace velmaro::platform {
struct FileFailure;
}

namespace velmaro::game {

class Reasons {
    Q_DECLARE_TR_FUNCTIONS(Reasons)
};

// "carindex.def, record 3, offset 40: the file ends after 1 byte, but 4 bytes are needed here".
QString Words(const formats::FormatError& error);
// What is wrong, without where: "the file ends after 1 byte, but 4 bytes are needed here".
QString FaultWords(const formats::FormatError& error);
// "there is no vehicle at position 40"; a vehicle's name is read in the tables' `codePage`.
QString Words(const formats::WriteRefused& refusal, formats::CodePage codePage);
// "cannot write the new file: No space left on device" (the system's words as it gives them).
QString Words(const platform::FileFailure& failure);

} // namespace velmaro::game
