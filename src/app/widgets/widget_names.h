#pragma once
// The names the window used before control_names.h gathered every control's name; they stay
// until the window uses the constants of that header.

#include "app/widgets/control_names.h"
#include "app/widgets/widget_helpers.h"

namespace velmaro::app {

inline constexpr const auto& kRemoveUnusedTexturesName = controls::delete_car::kRemoveUnusedTexturesCheckBox;
inline constexpr const auto& kSaveCarPackageName = controls::delete_car::kSaveCarPackageButton;
inline constexpr const auto& kInstallCarPackageName = controls::main_window::kInstallCarPackageAction;
inline constexpr const auto& kUndoLastChangeName = controls::main_window::kUndoLastChangeAction;
inline constexpr const auto& kHistoryName = controls::main_window::kHistoryAction;
inline constexpr const auto& kCarPictureName = controls::delete_car::kCarPicture;
inline constexpr const auto& kCarFileListName = controls::delete_car::kCarFileList;
inline constexpr const auto& kPreviewPictureName = controls::add_car_files::kPreviewPicture;

} // namespace velmaro::app
