/*
 * Stateless helpers for the control pages; the two that deal with the external controller look up
 * the installed manager on each call and accept that there is none.
 */
#include "touchscreen/forms/control/controlformhelpers.h"

#include "net/core/netobject.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontrol.h"
#include "ui/switches/switchwidget.h"

namespace controlforms {

// A prefix of 60 characters with a suffix of 10 is cut from 70 to 63, so the end of the suffix is
// lost. Long prefixes must differ within the first 63 characters to give distinct names.
QByteArray DriverName(const QString& prefix, const char* suffix)
{
    QByteArray name = (prefix + QString::fromLatin1(suffix)).toLatin1();
    name.truncate(cNetObject::kMaxNameLength);
    return name;
}

bool IsUserChange(const cUserControl* field)
{
    const cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    if (manager != nullptr && manager->IsExternalControlAvailable())
        return manager->GetConnectedWidget() == field;
    return field->IsAdjusting() || field->IsMovedByUser();
}

void DisconnectIfConnected(QWidget* field)
{
    cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    if (manager != nullptr && manager->GetConnectedWidget() == field)
        manager->DisconnectCurrentWidget();
}

void SetButtonLabel(cSwitchWidget* button, const QString& text)
{
    button->SetLabel(text, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

} // namespace controlforms
