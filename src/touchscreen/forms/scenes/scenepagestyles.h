// What the scene pages share: the button label looks (12-point white off, black on, grey when
// disabled), the stored cue lists of the patches folder, and letting go of the external
// controller's widget. GUI thread only.
#pragma once

#include "ui/constants/switchstyle.h"

#include <QString>
#include <QStringList>

class cSwitchWidget;

namespace ScenePages {

// The user permissions a page walks at construction.
inline constexpr int kNumberOfPermissions = 40;

// One label for both states in the scene pages' three text looks, and the switch style.
void SetButton(cSwitchWidget* button, const QString& label, eSwitchStyle style);
// The file names of the stored cue lists ("*.cue" plain files of the patches folder), in the
// order the folder listing gives them; a name the play list manager would not load and delete as
// that same file (a control character, a backslash, bytes the local encoding cannot read) is left
// out.
QStringList ListCueListFiles();
// A cue list's shown name: its file name without the final ".cue".
QString CueListName(const QString& fileName);
// Lets go of the widget the external controller drives, if any.
void ReleaseExternalController();

} // namespace ScenePages
