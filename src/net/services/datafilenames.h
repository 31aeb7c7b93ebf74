// Names of the data files and folders that the console code keeps, as the folder functions, the
// show members and the code behind them share them. Stored files and shows rely on these names:
// they never change.
#pragma once

#include "net/services/editorversion.h"

#include <QString>
#include <string_view>

namespace DataFileNames {

// Files.
inline constexpr char kUserProfileName[] = "User %1";
inline constexpr char kUserProfileExtension[] = "prof";
inline constexpr char kEventLog[] = "EventLog.log";
inline constexpr char kLibrary[] = "Library.dat";
inline constexpr char kHelpTags[] = "tags.xml";
inline constexpr char kHelpMap[] = "map.xml";
inline constexpr char kVersion[] = "Version.txt";
inline constexpr char kHelpManual[] = "Dravo Editor Help.pdf";
static_assert(std::string_view(kHelpManual).starts_with(kEditorProductName)
                  && std::string_view(kHelpManual).substr(sizeof kEditorProductName - 1) == " Help.pdf",
              "the help manual is named after the product");
inline constexpr char kCustom[] = "Custom%1.dat";
inline constexpr char kPatch[] = "Patch%1.dat";
inline constexpr char kPatchFilterPrefix[] = "Filter";
inline constexpr char kPatchZero[] = "PatchZero.dat";
inline constexpr char kCuelist[] = "Cuelist.dat";
inline constexpr char kDefaultSceneFilter[] = "DefaultSceneFilter.def";
inline constexpr char kChannelQuickName[] = "ChannelQuickName.dat";
inline constexpr char kPreferences[] = "Preferences.dat";

// Folders: in the data folder, and the same name for the show's section of its contents.
inline constexpr char kPreferencesFolder[] = "Preferences";
inline constexpr char kQuickNameFolder[] = "QuickName";
inline constexpr char kMeteringViewsFolder[] = "MeteringViews";
inline constexpr char kLibrariesFolder[] = "Libraries";
inline constexpr char kPatchesFolder[] = "Patches";
// Beside the program, and in the folder the factory data are made in.
inline constexpr char kFactoryLibrariesFolder[] = "Factory Libraries";
// In the documents folder and on a USB drive.
inline constexpr char kShowsFolder[] = "Shows";
// In the persistent data folder and on a USB drive.
inline constexpr char kEventLogsFolder[] = "EventLogs";

// A user's profile name (`user` counts from 1).
inline QString UserProfileName(int user)
{
    return QString::fromLatin1(kUserProfileName).arg(user);
}

// A custom metering view's file (`view` counts from 1).
inline QString CustomMeteringFile(int view)
{
    return QString::fromLatin1(kCustom).arg(view);
}

// The file of stored scene `patch` in the patches folder, and that of its recall filter.
inline QByteArray PatchFile(int patch)
{
    return QString::fromLatin1(kPatch).arg(patch).toLatin1();
}

inline QByteArray PatchFilterFile(const QByteArray& patchFile)
{
    return kPatchFilterPrefix + patchFile;
}

} // namespace DataFileNames
