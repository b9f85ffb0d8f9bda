// Runs one registered test class (`velmaro_app_tests ClassName [Qt Test options]`) or all of them.

#include "gui_test.h"

#include <QApplication>
#include <QFont>
#include <QTest>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
#ifdef Q_OS_WIN
    // On Windows the offscreen platform reads its fonts from one folder. Wine hides QT_* variables
    // from Windows programs, so the test run names it under a name of its own.
    if (qEnvironmentVariableIsSet("VELMARO_TEST_FONTDIR") && !qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", qgetenv("VELMARO_TEST_FONTDIR"));
#endif
    QApplication application(argc, argv);
#ifdef Q_OS_WIN
    // What fontconfig does on Linux: the offscreen platform's "Sans Serif" is DejaVu Sans there too.
    QFont::insertSubstitution(QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
#endif
    const auto& tests = velmaro::test_support::GuiTests();
    if (argc >= 2 && argv[1][0] != '-') {
        const auto test = tests.find(argv[1]);
        if (test == tests.end()) {
            std::fprintf(stderr, "no test class %s\n", argv[1]);
            return 2;
        }
        const std::unique_ptr<QObject> object = test->second();
        // The class name stands in for the program name, so Qt Test's options follow it.
        return QTest::qExec(object.get(), argc - 1, argv + 1);
    }
    int failed = 0;
    for (const auto& [name, factory] : tests) {
        const std::unique_ptr<QObject> object = factory();
        failed += QTest::qExec(object.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
