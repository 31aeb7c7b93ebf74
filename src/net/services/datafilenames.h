// Names of the data files that the console code keeps in its data folders, as the folder
// functions and the code behind them share them.
#pragma once

namespace DataFileNames {

inline constexpr char kUserProfileName[] = "User %1";
inline constexpr char kUserProfileExtension[] = "prof";
inline constexpr char kEventLog[] = "EventLog.log";
inline constexpr char kLibrary[] = "Library.dat";
inline constexpr char kHelpTags[] = "tags.xml";
inline constexpr char kHelpMap[] = "map.xml";
inline constexpr char kVersion[] = "Version.txt";
inline constexpr char kCustom[] = "Custom%1.dat";
inline constexpr char kPatchZero[] = "PatchZero.dat";
inline constexpr char kCuelist[] = "Cuelist.dat";
inline constexpr char kDefaultSceneFilter[] = "DefaultSceneFilter.def";
inline constexpr char kChannelQuickName[] = "ChannelQuickName.dat";
inline constexpr char kPreferences[] = "Preferences.dat";

} // namespace DataFileNames
