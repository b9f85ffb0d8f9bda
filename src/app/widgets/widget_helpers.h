#pragma once
// Small helpers for the widgets of several pages: making a widget with its fixed name, and groups
// of widgets.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace velmaro::app {

// A new widget whose objectName is `name`, one of the constants of control_names.h.
template <typename Widget>
Widget* Named(const char* name, QWidget* parent = nullptr)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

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
