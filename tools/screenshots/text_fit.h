#pragma once
// Whether every text of a window shows whole. The window has a fixed size in all three
// languages, so a longer translation can squeeze a control below what its text needs; the layout
// then cuts the text off instead of growing. Used by the screenshot tool and the window tests.

#include <QStringList>

class QWidget;

namespace velmaro::screenshots {

// The texts among the widgets shown in `window` (labels, buttons, check boxes, radio buttons, group
// box titles, the items of drop-down lists) that their widget is too small to show whole, each
// as "ObjectName: text".
QStringList TextsCutShort(const QWidget& window);

} // namespace velmaro::screenshots
