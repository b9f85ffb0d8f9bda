#pragma once
// Every widget carries its fixed control name (Button26, ComboBox3, ...) as its objectName, which
// is how tests find it.

#include <QString>
#include <QWidget>

namespace velmaro::app {

// Controls the old window did not have, named after what they do.
inline constexpr char kRemoveUnusedTexturesName[] = "RemoveUnusedTextures"; // on the delete-car page
inline constexpr char kSaveCarPackageName[] = "SaveCarPackage";             // on the delete-car page
inline constexpr char kInstallCarPackageName[] = "InstallCarPackage";       // File menu
inline constexpr char kUndoLastChangeName[] = "UndoLastChange";             // Edit menu
inline constexpr char kHistoryName[] = "History";                           // Edit menu
inline constexpr char kCarPictureName[] = "CarPicture";                     // on the delete-car page
inline constexpr char kCarFileListName[] = "CarFileList";                   // on the delete-car page
inline constexpr char kPreviewPictureName[] = "PreviewPicture";             // on page 3 of the add-car wizard

template <typename Widget>
Widget* Named(const char* name, QWidget* parent = nullptr)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace velmaro::app
