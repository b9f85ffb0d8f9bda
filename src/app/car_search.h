#pragma once
// The delete-car page's search, apart from its widgets: finding a car by its number or by a part
// of its name, and the direction of the name search that outlives a switch to the number search.
// Car numbers are 1-based, as the list shows them; names and search texts are the game's 8-bit
// texts, in the code page of the tables.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro::app {

enum class SearchDirection { None, Up, Down };

// The first car next to `selected`, going `direction` (Up: towards car 1, Down: towards the last
// car), whose name contains `text`. Only the letters A-Z are compared without case; accented
// letters must match exactly. The search stops at either end instead of wrapping round, so
// pressing Find again steps from one match to the next. Nothing with SearchDirection::None or an
// empty text. `selected` may be 0 (no selection): going down then starts at car 1.
std::optional<std::size_t> FindCarByName(const std::vector<std::string>& names, std::size_t selected,
                                         SearchDirection direction, std::string_view text);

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
