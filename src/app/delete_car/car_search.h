#pragma once
// The delete-car page's search, apart from its widgets: finding a car by its number or by a part
// of its name, and the direction of the name search that outlives a switch to the number search.
// Car numbers are 1-based, as the list shows them; names are the game's 8-bit texts, in the code
// page of the tables.

#include "formats/code_page.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro::app {

enum class SearchDirection { None, Up, Down };

// A car the name search found, and whether the search went past the last car and on from the
// first (past the first car and on from the last, going up) to find it.
struct FoundCar {
    std::size_t number = 0;
    bool wrapped = false;
};

// The first car next to `selected`, going `direction` (Up: towards car 1, Down: towards the last
// car), whose name, read in `codePage`, contains `text` regardless of letter case: every letter
// the code page holds is compared by its case-folded form (Ё as ё, Ł as ł, Ÿ as ÿ); accents are
// kept (e does not find é). Past either end the search goes on from the other end, the selected
// car being the last one it looks at, so pressing Find again steps through the matches round and
// round. Nothing with SearchDirection::None or an empty text, or when no car's name holds the
// text. `selected` may be 0 (no selection): the search then starts at car 1 going down and at the
// last car going up, and wraps round to nothing.
std::optional<FoundCar> FindCarByName(const std::vector<std::string>& names, formats::CodePage codePage,
                                      std::size_t selected, SearchDirection direction, const QString& text);

// The car whose number, written as the list writes it (1, 2, ... without leading zeros), is
// exactly `text`: "07" or " 7" find nothing.
std::optional<std::size_t> FindCarByNumber(std::size_t carCount, std::string_view text);

// The number search clears and disables the Up/Down buttons; this keeps the direction they showed
// so that going back to the name search brings it back.
class RememberedSearchDirection {
public:
    // The number search was chosen while the direction buttons showed `shown`. Buttons that are
    // already disabled (the number search was already on) show nothing worth keeping.
    void numberSearchChosen(bool directionButtonsEnabled, SearchDirection shown);
    // The direction to show again when the name search is chosen; None leaves the buttons alone.
    SearchDirection value() const { return m_value; }

private:
    SearchDirection m_value = SearchDirection::None;
};

} // namespace velmaro::app
