#pragma once
// The window tests are Qt Test classes in one program; each registers itself here, and ctest runs
// each class on its own (`velmaro_app_tests ClassName`).

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace velmaro::test_support {

using GuiTestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::map<std::string, GuiTestFactory>& GuiTests()
{
    static std::map<std::string, GuiTestFactory> tests;
    return tests;
}

struct RegisterGuiTest {
    RegisterGuiTest(const char* name, GuiTestFactory factory) { GuiTests().emplace(name, std::move(factory)); }
};

} // namespace velmaro::test_support

#define VELMARO_GUI_TEST(Class)                                                                                        \
    static const velmaro::test_support::RegisterGuiTest kRegister##Class(#Class,                                       \
                                                                         [] { return std::make_unique<Class>(); })

// Passes when `findings` (a QStringList) is empty; otherwise fails naming every finding.
#define VERIFY_NONE(findings)                                                                                          \
    do {                                                                                                               \
        const QStringList& found = (findings);                                                                         \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));                                          \
    } while (false)
