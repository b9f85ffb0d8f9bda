#pragma once
// The status bar's message whole, for the window tests (a narrow window shows it shortened).

#include "window_fixture.h"

#include <QLabel>

namespace velmaro::test_support {

inline QString StatusText(const WindowFixture& f)
{
    return f.find<QLabel>("StatusBar1Message")->toolTip();
}

} // namespace velmaro::test_support
