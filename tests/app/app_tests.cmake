# The window's test program, shared by the Linux build (tests/CMakeLists.txt) and the Windows
# build (windows/tests.cmake): the Qt Test classes in one program, and one CTest test per class,
# offscreen. `app_tests_dir` is this folder.
set(app_tests_dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB app_test_sources CONFIGURE_DEPENDS ${app_tests_dir}/*.cpp)
add_executable(velmaro_app_tests ${app_test_sources})
target_link_libraries(velmaro_app_tests PRIVATE velmaro_app velmaro_sample velmaro_text_fit Qt6::Test)
# The folder of the window's program, where the build puts the help files, and the icon files.
# The project's version, which the window's title and the About box show.
target_compile_definitions(velmaro_app_tests PRIVATE VELMARO_PROGRAM_DIR="$<TARGET_FILE_DIR:velmaro>"
  VELMARO_ICONS="${VELMARO_ROOT}/resources/icons" VELMARO_VERSION="${PROJECT_VERSION}")
target_include_directories(velmaro_app_tests PRIVATE ${app_tests_dir}/..)
velmaro_warnings(velmaro_app_tests)
set(app_test_classes CarSearchTest MainWindowTest DeleteCarPageTest DeleteCarSearchTest AddManufacturerPageTest AddCarPageTest
                     LanguagesTest AboutAndHelpTest AppIconTest WindowAnswersTest EditionsTest
                     CarPackagesTest CarModsTest ImportCarsTest PictureThumbnailTest WizardPicturesTest GameFolderTest
                     StatusLineTest UserSettingsTest EditReportsTest DeleteCarFilesTest SafetyCopiesTest ModelViewTest)
foreach(test_class IN LISTS app_test_classes)
  # The platform as an argument, not only through QT_QPA_PLATFORM: Wine hides QT_* variables
  # from Windows programs.
  add_test(NAME app.${test_class} COMMAND velmaro_app_tests ${test_class} -platform offscreen)
  set_tests_properties(app.${test_class} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endforeach()
