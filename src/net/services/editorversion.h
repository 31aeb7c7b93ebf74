// The editor's version text and the names under which its settings and per-user data are kept.
// The version text is the one place the version is written down: the application name carries
// its digits, so every version keeps settings and data of its own.
#pragma once

#include <QString>

// "V" followed by the version number.
inline constexpr char kEditorVersionText[] = "V1.0";
// The build's revision number.
inline constexpr char kEditorRevisionText[] = "1";
// The version-and-revision text, as the box identification and the firmware versions give it and
// as every start logs it: "V" and the version, " - Rev. " and the revision ("V1.0 - Rev. 1").
inline constexpr char kEditorVersionAndRevisionText[] = "V1.0 - Rev. 1";
static_assert(sizeof(kEditorVersionAndRevisionText)
                  == sizeof(kEditorVersionText) + sizeof(" - Rev. ") - 1 + sizeof(kEditorRevisionText) - 1,
              "the version-and-revision text is made of the version and the revision");

inline constexpr char kEditorOrganisationName[] = "Vessmark";
// The application name is this text, a blank and the version digits.
inline constexpr char kEditorProductName[] = "Dravo Editor";

// The version text with every "V" removed ("1.0").
QString GetEditorVersionDigits();
// "Dravo Editor " followed by the version digits.
QString GetEditorApplicationName();
// Sets the organisation and application names of the running application object.
void ApplyEditorApplicationNames();
