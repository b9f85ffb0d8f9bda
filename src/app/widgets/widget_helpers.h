#pragma once
// Small helpers for groups of widgets that several pages share.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>

#include <initializer_list>

namespace velmaro::app {

inline void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

// Radio buttons of one exclusive group can only be unchecked all together with the group's
// exclusivity lifted for a moment.
inline void UncheckAll(QButtonGroup& group)
{
    const bool exclusive = group.exclusive();
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons())
        button->setChecked(false);
    group.setExclusive(exclusive);
}

} // namespace velmaro::app
