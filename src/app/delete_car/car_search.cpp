#include "app/delete_car/car_search.h"

#include "game/table_text.h"

namespace velmaro::app {

std::optional<FoundCar> FindCarByName(const std::vector<std::string>& names, formats::CodePage codePage,
                                      std::size_t selected, SearchDirection direction, const QString& text)
{
    if (text.isEmpty() || direction == SearchDirection::None)
        return std::nullopt;
    // Case folding is Unicode's form for comparing without case: one form for every case of a
    // letter, whatever code page the letter came from.
    const QString wanted = text.toCaseFolded();
    const auto matches = [&](std::size_t car) {
        return game::FromTableText(names[car - 1], codePage).toCaseFolded().contains(wanted);
    };
    const std::size_t count = names.size();
    // Without a selection (or beyond the list) going down starts at car 1, going up at the last car.
    const bool down = direction == SearchDirection::Down;
    const std::size_t from = selected >= 1 && selected <= count ? selected : (down ? 0 : count + 1);
    // The cars in the order the search looks at them: from next to the selected one to the end
    // of the list, then from the other end up to the selected one itself.
    for (std::size_t step = 1; step <= count; ++step) {
        const bool wrapped = down ? from + step > count : step >= from;
        std::size_t car = 0;
        if (down)
            car = wrapped ? from + step - count : from + step;
        else
            car = wrapped ? from + count - step : from - step;
        if (matches(car))
            return FoundCar{car, wrapped};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindCarByNumber(std::size_t carCount, std::string_view text)
{
    for (std::size_t car = 1; car <= carCount; ++car) {
        if (text == std::to_string(car))
            return car;
    }
    return std::nullopt;
}

void RememberedSearchDirection::numberSearchChosen(bool directionButtonsEnabled, SearchDirection shown)
{
    if (directionButtonsEnabled && shown != SearchDirection::None)
        m_value = shown;
}

} // namespace velmaro::app
