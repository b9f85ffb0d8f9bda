#pragma once
// The fixed name of every control of the window, which each widget, menu action and timer carries
// as its objectName: tests find controls by it, so a value never changes. The values are the
// names the controls have always had (Button26, ComboBox3, ...); controls added since are named
// after what they do. The C++ names say what each control is.

#include <array>

namespace velmaro::app::controls {

// The main window (its class is the window itself; its layout and menus are built there).
namespace main_window {

inline constexpr char kWindow[] = "TForm1";
inline constexpr char kClientArea[] = "ClientArea";

// The File menu.
inline constexpr char kFileMenu[] = "MM10";
inline constexpr char kInstallCarPackageAction[] = "InstallCarPackage";
inline constexpr char kInstallCarModFolderAction[] = "InstallCarModFolder";
// File > Import cars, a menu of where the cars come from.
inline constexpr char kImportCarsMenu[] = "ImportCarsMenu";
inline constexpr char kImportCarsFromFolderAction[] = "ImportCarsFromFolder";
inline constexpr char kImportCarsFromArchiveAction[] = "ImportCarsFromArchive";
inline constexpr char kCodePageMenu[] = "CodePageMenu";
inline constexpr char kCodePageAutomaticAction[] = "CodePageAutomatic";
inline constexpr char kCodePage1250Action[] = "CodePage1250";
inline constexpr char kCodePage1251Action[] = "CodePage1251";
inline constexpr char kCodePage1252Action[] = "CodePage1252";
inline constexpr char kExitAction[] = "MM11";

// The Edit menu.
inline constexpr char kEditMenu[] = "EditMenu";
inline constexpr char kUndoLastChangeAction[] = "UndoLastChange";
inline constexpr char kHistoryAction[] = "History";

// The Help menu.
inline constexpr char kHelpMenu[] = "MM20";
inline constexpr char kInstructionsAction[] = "MM22";
inline constexpr char kAboutAction[] = "MM21";

// The language choice, its items in the order German, English, French.
inline constexpr char kLanguageGroup[] = "RadioGroup1";
inline constexpr char kGermanButton[] = "RadioGroup1Item0";
inline constexpr char kEnglishButton[] = "RadioGroup1Item1";
inline constexpr char kFrenchButton[] = "RadioGroup1Item2";

// The game directory and the button that loads its tables.
inline constexpr char kLoadBox[] = "GroupBox3";
inline constexpr char kDirectoryLabel[] = "Label32";
inline constexpr char kDirectoryEdit[] = "AdvDirectoryEdit1";
inline constexpr char kBrowseDirectoryAction[] = "AdvDirectoryEdit1Browse";
inline constexpr char kBrowseDirectoryButton[] = "AdvDirectoryEdit1Button";
inline constexpr char kLoadButton[] = "Button26";
inline constexpr char kDirectoryProblem[] = "DirectoryProblem";

// The buttons that show the add-car, the delete-car and the add-manufacturer page.
inline constexpr char kAddCarPageButton[] = "SpeedButton1";
inline constexpr char kDeleteCarPageButton[] = "SpeedButton2";
inline constexpr char kAddManufacturerPageButton[] = "SpeedButton3";

// The status bar: the message, the clock, and their timers.
inline constexpr char kStatusBar[] = "StatusBar1";
inline constexpr char kStatusMessage[] = "StatusBar1Message";
inline constexpr char kClock[] = "StatusBar1Text";
inline constexpr char kStatusNoteTimer[] = "StatusNoteTimer";
inline constexpr char kClockStartTimer[] = "Timer1"; // shows the time just after the start
inline constexpr char kClockTimer[] = "Timer2";      // then every second

} // namespace main_window

// The add-car page: the wizard's three pages with the Back and Next buttons of each.
namespace add_car {

inline constexpr char kPage[] = "GroupBox1";
// Page 1 has no page to go back to: its Back button is never shown.
inline constexpr char kBasicsBackButton[] = "Button23";
inline constexpr char kBasicsNextButton[] = "Button22";
inline constexpr char kColoursBackButton[] = "Button20";
inline constexpr char kColoursNextButton[] = "Button19";
inline constexpr char kFilesBackButton[] = "Button21";
inline constexpr char kAddCarButton[] = "Button17";
// The line beside the buttons that says what the wizard waits for.
inline constexpr char kWaitingFor[] = "AddCarProblem";

} // namespace add_car

// Page 1 of the add-car wizard: the car's names, its car data and the lists of its choices.
namespace add_car_basics {

inline constexpr char kPage[] = "Panel1";
inline constexpr char kCarNameLabel[] = "Label8";
inline constexpr char kCarNameEdit[] = "Edit16";
inline constexpr char kModelNameLabel[] = "Label13";
inline constexpr char kModelNameEdit[] = "Edit18";
inline constexpr char kCarDataLabel[] = "Label35";
// The six fields of the car data, the first one first.
inline constexpr std::array<const char*, 6> kCarDataEdits = {"Edit25", "Edit26", "Edit27",
                                                             "Edit28", "Edit29", "Edit30"};
inline constexpr char kManufacturerLabel[] = "Label1";
inline constexpr char kManufacturerList[] = "ComboBox1";
// The vehicle whose properties the car takes ("Use properties of").
inline constexpr char kPropertiesOfLabel[] = "Label7";
inline constexpr char kPropertiesOfList[] = "ComboBox3";
inline constexpr char kColourCountLabel[] = "Label2";
inline constexpr char kColourCountList[] = "ComboBox2";
inline constexpr char kDriveLabel[] = "Label33";
inline constexpr char kDriveList[] = "ComboBox9";
inline constexpr char kSteeringLabel[] = "Label36";
inline constexpr char kSteeringList[] = "ComboBox10";
inline constexpr char kHandbrakeLabel[] = "Label37";
inline constexpr char kHandbrakeList[] = "ComboBox11";
inline constexpr char kConvertibleLabel[] = "Label26";
inline constexpr char kConvertibleList[] = "ComboBox6";
inline constexpr char kExhaustLabel[] = "Label28";
inline constexpr char kExhaustList[] = "ComboBox7";
inline constexpr char kOptionalNote[] = "Label29"; // "* = optional"

} // namespace add_car_basics

// Page 2 of the add-car wizard: a row for each colour, and the common textures.
namespace add_car_colours {

inline constexpr char kPage[] = "Panel2";
// The headings over the rows' columns.
inline constexpr char kColourNameHeading[] = "Label16";
inline constexpr char kModelFilesHeading[] = "Label27";
inline constexpr char kTextureFilesHeading[] = "Label15";

// One colour's row.
struct ColourRow {
    const char* label;
    const char* nameEdit;
    const char* modelBox;    // one .4ds file
    const char* texturesBox; // several .bmp or .tga files
    const char* textureStrip;
};
// Colour 1 first.
inline constexpr std::array<ColourRow, 5> kColourRows = {{
    {"Label17", "Edit20", "Edit4", "Edit9", "TextureStrip1"},
    {"Label18", "Edit21", "Edit5", "Edit10", "TextureStrip2"},
    {"Label19", "Edit22", "Edit6", "Edit11", "TextureStrip3"},
    {"Label20", "Edit23", "Edit7", "Edit12", "TextureStrip4"},
    {"Label21", "Edit24", "Edit8", "Edit13", "TextureStrip5"},
}};

inline constexpr char kCommonTexturesLabel[] = "Label6";
// Its button that empties it is named after it with "Clear" appended (Edit15Clear).
inline constexpr char kCommonTexturesBox[] = "Edit15";
inline constexpr char kCommonTextureStrip[] = "CommonTextureStrip";
inline constexpr char kOptionalNote[] = "Label30"; // "* = optional"
// The 3D preview of the colour whose field was used last.
inline constexpr char kModelPreview[] = "ColourModelPreview";

} // namespace add_car_colours

// Page 3 of the add-car wizard: the explosion model, the preview picture, the shadow model and
// the backups.
namespace add_car_files {

inline constexpr char kPage[] = "Panel3";
inline constexpr char kExplosionModelHeading[] = "Label5";
inline constexpr char kOwnExplosionModelButton[] = "RadioButton1";
inline constexpr char kExplosionModelBox[] = "Edit14";
inline constexpr char kExistingExplosionModelButton[] = "RadioButton2";
inline constexpr char kExplosionModelOfList[] = "ComboBox4";
inline constexpr char kPreviewHeading[] = "Label14";
inline constexpr char kOwnPreviewButton[] = "RadioButton3";
inline constexpr char kPreviewBox[] = "Edit19";
inline constexpr char kExistingPreviewButton[] = "RadioButton4";
inline constexpr char kPreviewOfList[] = "ComboBox5";
// The picture the car will have, beside the preview choice.
inline constexpr char kPreviewPicture[] = "PreviewPicture";
inline constexpr char kShadowModelOfLabel[] = "Label31";
inline constexpr char kShadowModelOfList[] = "ComboBox8";
inline constexpr char kBackupsCheckBox[] = "CheckBox1";
inline constexpr char kOptionalNote[] = "Label34"; // "* = optional"
// The 3D preview of the explosion model chosen.
inline constexpr char kExplosionModelPreview[] = "ExplosionModelPreview";

} // namespace add_car_files

// A strip of texture thumbnails of page 2.
namespace texture_strip {

inline constexpr std::array<const char*, 3> kThumbnails = {"Thumbnail1", "Thumbnail2", "Thumbnail3"};
// "+N" for the files beyond the thumbnails.
inline constexpr char kMoreTextures[] = "MoreTextures";

} // namespace texture_strip

// The parts of every 3D preview of a model (widgets/model_view.h); the preview itself is named by
// the page that shows it.
namespace model_view {

// The picture, which the mouse turns and zooms.
inline constexpr char kPicture[] = "ModelPicture";
// The line below it: the triangles and the size, the textures not found.
inline constexpr char kSummary[] = "ModelSummary";

} // namespace model_view

// The delete-car page: the list of installed cars, the search, and the selected car's picture
// and files.
namespace delete_car {

inline constexpr char kPage[] = "GroupBox5";
inline constexpr char kCarList[] = "StringGrid1";
inline constexpr char kSearchEdit[] = "Edit32";
inline constexpr char kFindButton[] = "Button28";
inline constexpr char kNumberSearchButton[] = "RadioButton5";
inline constexpr char kNameSearchButton[] = "RadioButton6";
// The panel of the name search's direction, Up and Down.
inline constexpr char kDirectionPanel[] = "Panel6";
inline constexpr char kUpButton[] = "RadioButton7";
inline constexpr char kDownButton[] = "RadioButton8";
inline constexpr char kSearchResult[] = "SearchResult";
inline constexpr char kBackupsCheckBox[] = "CheckBox2";
inline constexpr char kRemoveUnusedTexturesCheckBox[] = "RemoveUnusedTextures";
inline constexpr char kSaveCarPackageButton[] = "SaveCarPackage";
inline constexpr char kOptionalNote[] = "Label38"; // "* = optional", never shown
inline constexpr char kBackButton[] = "Button24";  // never shown
inline constexpr char kDeleteCarButton[] = "Button25";
inline constexpr char kCarPicture[] = "CarPicture";
inline constexpr char kCarFileList[] = "CarFileList";
// The 3D preview of the selected car's first colour model.
inline constexpr char kCarModelPreview[] = "CarModelPreview";

} // namespace delete_car

// The add-manufacturer page.
namespace add_manufacturer {

inline constexpr char kPage[] = "GroupBox2";
inline constexpr char kNameLabel[] = "Label39";
inline constexpr char kNameEdit[] = "Edit1";
inline constexpr char kNameProblem[] = "ManufacturerNameProblem";
inline constexpr char kBackupsCheckBox[] = "CheckBox3";
inline constexpr char kOptionalNote[] = "Label9"; // "* = optional", never shown
inline constexpr char kBackButton[] = "Button4";  // never shown
inline constexpr char kAddManufacturerButton[] = "Button1";

} // namespace add_manufacturer

// The dialog of File > Import cars: another game's cars, the ones to import ticked.
namespace import_cars {

inline constexpr char kDialog[] = "ImportCarsDialog";
inline constexpr char kSourceLabel[] = "ImportCarsSource";
inline constexpr char kCarList[] = "ImportCarsList";
// The line below the list that says what "Import" waits for.
inline constexpr char kWaitingFor[] = "ImportCarsWaitingFor";
inline constexpr char kManufacturerLabel[] = "ImportCarsManufacturerLabel";
inline constexpr char kManufacturerList[] = "ImportCarsManufacturer";
inline constexpr char kBackupsCheckBox[] = "ImportCarsBackups";
inline constexpr char kImportButton[] = "ImportCarsImport";
inline constexpr char kCancelButton[] = "ImportCarsCancel";
// The 3D preview of the selected car's first colour model.
inline constexpr char kModelPreview[] = "ImportCarsModelPreview";

} // namespace import_cars

// The About box, a window of its own.
namespace about_box {

inline constexpr char kBox[] = "TForm5";
inline constexpr char kText[] = "HTMLabel1";
inline constexpr char kCloseButton[] = "Button1";

} // namespace about_box

} // namespace velmaro::app::controls
