#include "touchscreen/forms/processing/processingpagehelpers.h"

#include "model/selection/channelselectorparameters.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/widgets/labeledcomponent.h"

namespace processingpage {

QByteArray ChannelSelectorName()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return QByteArray(discovery != nullptr ? discovery->GetNamePrefix() : "") + sChannelSelectorParameters::kObjectName;
}

cLabeledComponent* Caption(QWidget* control, const QString& caption, QSize size)
{
    QWidget* parent = control->parentWidget();
    const QRect place = control->geometry();
    auto* component = new cLabeledComponent(parent);
    component->setObjectName(control->objectName() + QStringLiteral(" Component"));
    control->setFixedSize(size);
    component->Setup(caption, &FC_SWIS_BLKCN_12_255_255_255, control, 2, 0);
    component->setGeometry(place);
    component->show();
    return component;
}

bool IsAuxMainOrMatrix(eChannelStripType type)
{
    switch (type) {
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        return true;
    default:
        return false;
    }
}

void GuardPanels(std::initializer_list<cPermissionBlockingWidget*> blockers,
                 std::optional<eUserPermissions> permission)
{
    for (cPermissionBlockingWidget* blocker : blockers) {
        if (permission)
            blocker->SetPermission(*permission);
        blocker->SetPermissionCheckEnabled(permission.has_value());
    }
}

void DisconnectBlockedControl(QWidget* page, const cPermissionBlockingWidget* blocker)
{
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    QWidget* connected = external != nullptr ? external->GetConnectedWidget() : nullptr;
    if (connected != nullptr && page->isAncestorOf(connected) && blocker->IsBlockingInput())
        external->DisconnectCurrentWidget();
}

} // namespace processingpage
