// The editor's version-and-revision text: the version text ("V" and the version number) followed
// by " - Rev. " and the build's revision number. Logged at every start and shown in the about box.
#pragma once

#include <QString>

inline constexpr char kEditorRevisionText[] = "1";

// For example "V1.0 - Rev. 1".
QString GetEditorVersionAndRevisionText();
