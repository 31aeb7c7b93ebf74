// What the home screens share (the touch screen's and the surface window's small one): the looks of
// their system information lines (titles in light grey, values in white, both 10-point, left and
// vertically centred) and the texts those lines show: the program's version, the logged-in user's
// name and the name of the last recalled scene.
#pragma once

#include "net/core/vxtypes.h"

#include <QString>

class cPatchIntermediate;
class cTextDisplay;
class cUIUserProfileManager;

namespace systeminfolines {

void StyleTitle(cTextDisplay* title, const QString& text);
void StyleValue(cTextDisplay* value);
// The program's own version and build revision.
QString VersionText();
// The logged-in user's profile name (the logged-out profile's when nobody is); empty without a manager.
QString CurrentUserName(const cUIUserProfileManager* users);
// Whether `id` is the logged-in user's profile, whose change the user line shows.
bool IsCurrentUser(const cUIUserProfileManager* users, UWORD id);
// The stored name of the current scene (empty when it is no stored scene or there is no intermediate).
QString CurrentSceneName(const cPatchIntermediate* patches);

} // namespace systeminfolines
