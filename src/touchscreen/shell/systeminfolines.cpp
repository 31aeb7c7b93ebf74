/*
 * Gives the home screens' information lines their looks and reads their texts on demand, without
 * keeping any state. The managers are passed in and may be null: the texts are then empty and no
 * id counts as current.
 */
#include "touchscreen/shell/systeminfolines.h"

#include "console/managers/uiuserprofilemanager.h"
#include "model/scenes/patchintermediate.h"
#include "net/services/editorversion.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"

namespace systeminfolines {

void StyleTitle(cTextDisplay* title, const QString& text)
{
    title->SetFontAndColour(&FC_SWIS_BLKCN_10_180_180_180);
    title->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->SetText(text);
}

void StyleValue(cTextDisplay* value)
{
    // Unlike StyleTitle() this sets no text; the caller fills the value in separately.
    value->SetFontAndColour(&FC_SWIS_BLKCN_10_255_255_255);
    value->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString VersionText()
{
    return QString::fromLatin1(kEditorVersionAndRevisionText);
}

QString CurrentUserName(const cUIUserProfileManager* users)
{
    return users != nullptr ? QString::fromLatin1(users->GetCurrentUserProfile().GetName()) : QString();
}

bool IsCurrentUser(const cUIUserProfileManager* users, UWORD id)
{
    // Without a manager every id gives false, 0 included.
    return users != nullptr && id == users->GetCurrentUserId();
}

QString CurrentSceneName(const cPatchIntermediate* patches)
{
    return patches != nullptr ? patches->GetPatchName(patches->GetCurrentPatch()) : QString();
}

} // namespace systeminfolines
