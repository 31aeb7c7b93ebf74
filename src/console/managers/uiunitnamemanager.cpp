#include "console/managers/uiunitnamemanager.h"

#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

#include <QByteArray>
#include <QMutexLocker>

cUIUnitNameManager::cUIUnitNameManager(QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 1, false, false)
{
    // Events: its one parameter, the unit-name-changed notice.
    MarkParameterKinds({ { IndexOf(kUnitNameChangedMethod) } });
    AddOptionalParameterLinkingCommand(cDiscovery::kDiscoveryObjectName, cDiscoveryObjectBase::kUnitNameMethod, mObjectName,
                                       kUnitNameChangedMethod, false, 0, 0);
}

cUIUnitNameManager::~cUIUnitNameManager()
{
    Unregister();
}

QString cUIUnitNameManager::GetUnitName() const
{
    {
        QMutexLocker locker(&mConnectedNameLock);
        if (!mConnectedUnitName.isEmpty())
            return mConnectedUnitName;
    }
    // The pump writes the name under the registry lock.
    cRegistryLocker locker;
    const cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
    return unit ? QString::fromLatin1(unit->GetUnitName()) : QString();
}

void cUIUnitNameManager::SetConnectedUnitName(const QString& name)
{
    const QString before = GetUnitName();
    {
        QMutexLocker locker(&mConnectedNameLock);
        mConnectedUnitName = name.left(kMaxUnitNameLength);
    }
    const QString shown = GetUnitName();
    if (shown != before)
        emit UnitNameChanged(shown);
}

void cUIUnitNameManager::SetUnitName(const QString& name)
{
    const QByteArray text = name.toLatin1().left(kMaxUnitNameLength);
    cRegistryLocker locker;
    if (cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject())
        unit->SetUnitName(text.constData());
}

void cUIUnitNameManager::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() == kUnitNameChangedMethod) {
        emit UnitNameChanged(GetUnitName());
        return;
    }
    cNetObject::EntrypointMessage(message);
}
