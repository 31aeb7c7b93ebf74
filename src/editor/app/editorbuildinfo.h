// The editor's version-and-revision text: the version text ("V" and the version number) followed
// by " - Rev. " and the build's revision number (net/services/editorversion.h). Logged at every
// start and shown in the about box.
#pragma once

#include <QString>

// For example "V1.0 - Rev. 1".
QString GetEditorVersionAndRevisionText();
