# The tests of the Windows build, run under Wine by CTest (included by CMakeLists.txt).
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
enable_testing()
include(GoogleTest)

# GoogleTest, built from source with this compiler. Its own threading code uses the Windows API.
set(VELMARO_GOOGLETEST_SOURCES /usr/src/googletest
    CACHE PATH "GoogleTest's sources, built here with the cross compiler")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${VELMARO_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL SYSTEM)

# The formats, the renderer, the platform functions and the file steps that only Windows has, in one
# program.
file(GLOB test_sources CONFIGURE_DEPENDS
     ${velmaro_root}/tests/formats/*.cpp
     ${velmaro_root}/tests/platform/*.cpp
     ${velmaro_root}/tests/render/*.cpp
     ${velmaro_root}/tests/windows/*.cpp)
add_executable(velmaro_windows_tests ${test_sources})
target_link_libraries(velmaro_windows_tests PRIVATE
  velmaro_operations velmaro_render velmaro_sample GTest::gtest GTest::gtest_main GTest::gmock)
target_include_directories(velmaro_windows_tests PRIVATE ${velmaro_root}/tests)
target_compile_definitions(velmaro_windows_tests PRIVATE VELMARO_HOLD_FILE_EXE="$<TARGET_FILE:velmaro-hold-file>")
velmaro_warnings(velmaro_windows_tests)
# The tests are listed when CTest starts rather than after the link, so that building needs no Wine.
gtest_discover_tests(velmaro_windows_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300)

# The system language under two more locales: Wine derives it from the Unix locale of the run.
foreach(locale it_IT.UTF-8 de_AT.UTF-8)
  add_test(NAME WindowsLanguage.IsTheSystemDefault/${locale}
           COMMAND velmaro_windows_tests --gtest_filter=WindowsLanguage.*)
  set_tests_properties(WindowsLanguage.IsTheSystemDefault/${locale} PROPERTIES
    ENVIRONMENT VELMARO_WINE_LOCALE=${locale}
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()

# The window: the same Qt Test classes as on Linux, on Qt's offscreen platform.
add_subdirectory(${velmaro_root}/tools/screenshots screenshots)
include(${velmaro_root}/tests/app/app_tests.cmake)
# Offscreen only: the tests need no screen.
qt_import_plugins(velmaro_app_tests INCLUDE_BY_TYPE platforms Qt6::QOffscreenIntegrationPlugin
                  INCLUDE Qt6::QTgaPlugin)
# The offscreen platform's fonts: the ones the Linux build's tests see (Debian's fonts-dejavu-core).
set(VELMARO_TEST_FONTDIR /usr/share/fonts/truetype/dejavu CACHE PATH "The fonts of the window's tests")
string(REPLACE "/" "\\" test_font_dir "Z:${VELMARO_TEST_FONTDIR}")
foreach(test_class IN LISTS app_test_classes)
  set_tests_properties(app.${test_class} PROPERTIES TIMEOUT 900 ENVIRONMENT "VELMARO_TEST_FONTDIR=${test_font_dir}")
endforeach()

# velmaro-cli.exe end to end: its folders against the Linux velmaro-cli's on the same input, and
# what only Windows does (a table another program holds open, read-only files, a folder the user
# may not write to). A helper holds a file open without sharing, as the running game does.
add_executable(velmaro-hold-file ${velmaro_root}/tests/windows/helpers/hold_file.cpp)
target_compile_options(velmaro-hold-file PRIVATE -municode)
target_link_options(velmaro-hold-file PRIVATE -municode)
velmaro_warnings(velmaro-hold-file)
set(VELMARO_LINUX_BUILD "" CACHE PATH "A Linux build of the main project (its velmaro-cli and velmaro-sample-game)")
if(VELMARO_LINUX_BUILD)
  foreach(cli_case same-results-as-linux table-in-use read-only-files folder-denied render-same-as-linux)
    add_test(NAME cli.${cli_case} COMMAND bash ${velmaro_root}/tests/windows/cli_windows.sh ${cli_case})
    set_tests_properties(cli.${cli_case} PROPERTIES TIMEOUT 600 ENVIRONMENT
      "WINE_RUN=${velmaro_root}/windows/wine-run.sh;WINE_PREFIX=${CMAKE_BINARY_DIR}/wineprefix;\
CLI_EXE=$<TARGET_FILE:velmaro-cli>;HOLD_EXE=$<TARGET_FILE:velmaro-hold-file>;\
LINUX_CLI=${VELMARO_LINUX_BUILD}/src/cli/velmaro-cli;\
LINUX_SAMPLE=${VELMARO_LINUX_BUILD}/tools/sample_game/velmaro-sample-game"
      SKIP_RETURN_CODE 77)
  endforeach()
endif()
