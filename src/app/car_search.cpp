/*
 * Finds a car by part of its name or by its 1-based number, and keeps the name search's direction
 * across a switch to the number search.
 */
#include "car_search.h"

#include "formats/bytes.h"

#include <algorithm>

namespace velmaro::app {

std::optional<std::size_t> FindCarByName(const std::vector<std::string>& names, std::size_t selected,
                                         SearchDirection direction, std::string_view text)
{
    if (text.empty() || direction == SearchDirection::None)
        return std::nullopt;
    const std::string wanted = formats::AsciiLower(text);
    const auto matches = [&](std::size_t car) {
        // Cars are 1-based, so car n's name is at index n - 1.
        return formats::AsciiLower(names[car - 1]).find(wanted) != std::string::npos;
    };
    const std::size_t count = names.size();
    if (direction == SearchDirection::Down) {
        for (std::size_t car = selected + 1; car <= count; ++car) {
            if (matches(car))
                return car;
        }
    } else {
        // Clamping to count + 1 lets a selection past the end start at the last car. Decrementing
        // before the test skips `selected` itself: with selected 3, cars 2 then 1 are tried.
        for (std::size_t car = std::min(selected, count + 1); car > 1;) {
            --car;
            if (matches(car))
                return car;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> FindCarByNumber(std::size_t carCount, std::string_view text)
{
    // Compares against each number's decimal text.
    for (std::size_t car = 1; car <= carCount; ++car) {
        if (text == std::to_string(car))
            return car;
    }
    return std::nullopt;
}

void RememberedSearchDirection::numberSearchChosen(bool directionButtonsEnabled, SearchDirection shown)
{
    // Disabled buttons or None keep the earlier value.
    if (directionButtonsEnabled && shown != SearchDirection::None)
        m_value = shown;
}

} // namespace velmaro::app
