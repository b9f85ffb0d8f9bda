// The delete-car page's search: a car found by its number or by a part of its name, up or down
// from the selected one, and the line that says why none was found.

#include "delete_car_page.h"

#include "widget_helpers.h"

#include "game/table_text.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace velmaro::app {

SearchDirection DeleteCarPage::shownDirection() const
{
    if (m_radioButton7->isChecked())
        return SearchDirection::Up;
    if (m_radioButton8->isChecked())
        return SearchDirection::Down;
    return SearchDirection::None;
}

void DeleteCarPage::focusSearchText()
{
    m_edit32->setFocus();
    m_edit32->end(false);
}

void DeleteCarPage::focusSearchTextIfShown()
{
    // The handlers also run when the window's enabling sets the buttons while another page shows.
    if (isVisible())
        focusSearchText();
}

void DeleteCarPage::Button28Click()
{
    if (!m_radioButton5->isChecked() && !m_radioButton6->isChecked())
        return;
    const QString text = m_edit32->text();
    if (text.isEmpty()) {
        focusSearchText();
        return;
    }
    std::optional<std::size_t> found;
    if (m_radioButton6->isChecked()) {
        // A character the game's code page cannot hold is in no car's name.
        if (const auto wanted = game::ToTableText(text, m_codePage)) {
            const SearchDirection direction = shownDirection();
            const std::size_t from = selectedCar().value_or(direction == SearchDirection::Up ? m_cars.size() + 1 : 0);
            found = FindCarByName(m_cars, from, direction, *wanted);
        }
    } else {
        found = FindCarByNumber(m_cars.size(), text.toStdString());
    }
    if (found) {
        showSearchResult({});
        selectCar(*found);
        focusSearchText();
        return;
    }
    // The selection stays where it was; the line below the search says why: no car at all, or
    // none further in the direction chosen.
    const auto wanted = game::ToTableText(text, m_codePage);
    const bool anyCar = wanted && FindCarByName(m_cars, 0, SearchDirection::Down, *wanted);
    if (m_radioButton5->isChecked())
        m_lastMiss = Miss::Number;
    else if (!anyCar)
        m_lastMiss = Miss::Name;
    else
        m_lastMiss = shownDirection() == SearchDirection::Up ? Miss::NameAbove : Miss::NameBelow;
    m_lastMissText = text;
    showSearchResult(missText());
}

QString DeleteCarPage::missText() const
{
    switch (m_lastMiss) {
    case Miss::None: return {};
    case Miss::Number:
        return tr("No car has the number \"%1\" (the list goes from 1 to %2).").arg(m_lastMissText).arg(m_cars.size());
    case Miss::Name: return tr("No car's name contains \"%1\".").arg(m_lastMissText);
    case Miss::NameAbove:
        return tr("No further car above the selected one has \"%1\" in its name. Choose Down to search the "
                  "other way.")
            .arg(m_lastMissText);
    case Miss::NameBelow:
        return tr("No further car below the selected one has \"%1\" in its name. Choose Up to search the "
                  "other way.")
            .arg(m_lastMissText);
    }
    return {};
}

void DeleteCarPage::showSearchResult(const QString& text)
{
    if (text.isEmpty())
        m_lastMiss = Miss::None;
    m_searchResult->setText(text);
    m_searchResult->setVisible(!text.isEmpty());
}

void DeleteCarPage::Edit32KeyDown()
{
    Button28Click();
    focusSearchText();
}

void DeleteCarPage::RadioButton5Click()
{
    m_rememberedDirection.numberSearchChosen(m_radioButton7->isEnabledTo(this) && m_radioButton8->isEnabledTo(this),
                                             shownDirection());
    UncheckAll(*m_direction);
    SetEnabled({m_radioButton7, m_radioButton8}, false);
    focusSearchTextIfShown();
}

void DeleteCarPage::RadioButton6Click()
{
    SetEnabled({m_radioButton7, m_radioButton8}, true);
    switch (m_rememberedDirection.value()) {
    case SearchDirection::Up: m_radioButton7->setChecked(true); break;
    case SearchDirection::Down: m_radioButton8->setChecked(true); break;
    case SearchDirection::None: break;
    }
    focusSearchTextIfShown();
}

void DeleteCarPage::RadioButton7Click()
{
    focusSearchTextIfShown();
}

void DeleteCarPage::RadioButton8Click()
{
    focusSearchTextIfShown();
}

} // namespace velmaro::app
