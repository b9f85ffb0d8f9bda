// The delete-car page's search: a car found by its number or by a part of its name, up or down
// from the selected one and round past the end of the list, and the line that says why none was
// found or that the search went round.

#include "app/delete_car/delete_car_page.h"

#include "app/widgets/widget_helpers.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace velmaro::app {

SearchDirection DeleteCarPage::shownDirection() const
{
    if (m_upButton->isChecked())
        return SearchDirection::Up;
    if (m_downButton->isChecked())
        return SearchDirection::Down;
    return SearchDirection::None;
}

void DeleteCarPage::focusSearchText()
{
    m_searchEdit->setFocus();
    m_searchEdit->end(false);
}

void DeleteCarPage::focusSearchTextIfShown()
{
    // The handlers also run when the window's enabling sets the buttons while another page shows.
    if (isVisible())
        focusSearchText();
}

void DeleteCarPage::onFindClicked()
{
    if (!m_numberSearchButton->isChecked() && !m_nameSearchButton->isChecked())
        return;
    const QString text = m_searchEdit->text();
    if (text.isEmpty()) {
        focusSearchText();
        return;
    }
    if (m_numberSearchButton->isChecked()) {
        if (const auto found = FindCarByNumber(m_cars.size(), text.toStdString())) {
            showSearchNote(Note::None);
            selectCar(*found);
            focusSearchText();
        } else {
            // The selection stays where it was; the line below the search says why.
            showSearchNote(Note::NoNumber, text);
        }
        return;
    }
    const SearchDirection direction = shownDirection();
    const auto found = FindCarByName(m_cars, m_codePage, selectedCar().value_or(0), direction, text);
    if (!found) {
        showSearchNote(Note::NoName, text);
        return;
    }
    if (!found->wrapped)
        showSearchNote(Note::None);
    else
        showSearchNote(direction == SearchDirection::Up ? Note::WrappedToLast : Note::WrappedToFirst);
    selectCar(found->number);
    focusSearchText();
}

QString DeleteCarPage::noteText() const
{
    switch (m_note) {
    case Note::None: return {};
    case Note::NoNumber:
        return tr("No car has the number \"%1\" (the list goes from 1 to %2).").arg(m_noteText).arg(m_cars.size());
    case Note::NoName: return tr("No car's name contains \"%1\".").arg(m_noteText);
    case Note::WrappedToFirst: return tr("Reached the end of the list; the search went on from the first car.");
    case Note::WrappedToLast: return tr("Reached the start of the list; the search went on from the last car.");
    }
    return {};
}

void DeleteCarPage::showSearchNote(Note note, const QString& searchText)
{
    m_note = note;
    m_noteText = searchText;
    showSearchNote();
}

void DeleteCarPage::showSearchNote()
{
    const QString text = noteText();
    m_searchResult->setText(text);
    m_searchResult->setVisible(!text.isEmpty());
}

void DeleteCarPage::onSearchReturnPressed()
{
    onFindClicked();
    focusSearchText();
}

void DeleteCarPage::onNumberSearchChosen()
{
    m_rememberedDirection.numberSearchChosen(m_upButton->isEnabledTo(this) && m_downButton->isEnabledTo(this),
                                             shownDirection());
    UncheckAll(*m_direction);
    SetEnabled({m_upButton, m_downButton}, false);
    focusSearchTextIfShown();
}

void DeleteCarPage::onNameSearchChosen()
{
    SetEnabled({m_upButton, m_downButton}, true);
    switch (m_rememberedDirection.value()) {
    case SearchDirection::Up: m_upButton->setChecked(true); break;
    case SearchDirection::Down: m_downButton->setChecked(true); break;
    case SearchDirection::None: break;
    }
    focusSearchTextIfShown();
}

} // namespace velmaro::app
