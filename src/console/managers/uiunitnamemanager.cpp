#include "console/managers/uiunitnamemanager.h"

#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/torvidentificationparameters.h"
#include "net/records/userprofile.h"

#include <QByteArray>
#include <QMutexLocker>
#include <cstring>

namespace {

// A name of the unit's box: up to 16 bytes, ended by the first zero byte.
QString UIUnitNameFromBytes(const UBYTE* bytes, UWORD length)
{
    const UWORD count = length < cUIUnitNameManager::kMaxUnitNameLength ? length : cUIUnitNameManager::kMaxUnitNameLength;
    UWORD used = 0;
    while (used < count && bytes[used] != 0)
        ++used;
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes), used);
}

} // namespace

cUIUnitNameManager::cUIUnitNameManager(QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, 2, false, false)
{
    // Events: the unit-name-changed notice. The connected unit's name is a value.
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

QString cUIUnitNameManager::GetConnectedUnitName() const
{
    QMutexLocker locker(&mConnectedNameLock);
    return mConnectedUnitName;
}

void cUIUnitNameManager::SetConnectedUnit(const QString& name, const std::string& hostPath)
{
    const QString before = GetUnitName();
    bool link = false;
    {
        QMutexLocker locker(&mConnectedNameLock);
        mConnectedUnitName = hostPath.empty() ? QString() : name.left(kMaxUnitNameLength);
        mConnectedHostPath = hostPath;
        // One link per connection; the unit's side of it goes with the connection.
        link = !hostPath.empty() && hostPath != mLinkedHostPath;
        mLinkedHostPath = hostPath;
    }
    if (link) {
        // The unit's name is the source: its present name arrives once the link is made.
        const std::string box = hostPath + sTorvIdentificationParameters::kObjectName;
        AddParameterLinkingCommand(box.c_str(), kUnitBoxNameMethod, mObjectName,
                                   kConnectedUnitNameMethod, true, 0, 1);
    }
    const QString shown = GetUnitName();
    if (shown != before)
        emit UnitNameChanged(shown);
}

void cUIUnitNameManager::SetUnitName(const QString& name)
{
    const QByteArray text = name.toLatin1().left(kMaxUnitNameLength);
    bool connected = false;
    {
        QMutexLocker locker(&mConnectedNameLock);
        connected = !mConnectedHostPath.empty();
        if (connected)
            mConnectedUnitName = QString::fromLatin1(text);
    }
    if (!connected) {
        cRegistryLocker locker;
        if (cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject())
            unit->SetUnitName(text.constData());
        return;
    }
    UBYTE bytes[kMaxUnitNameLength] {};
    std::memcpy(bytes, text.constData(), static_cast<std::size_t>(text.size()));
    {
        cRegistryLocker locker;
        InformValue(kConnectedUnitNameMethod, bytes, kMaxUnitNameLength);
    }
    emit UnitNameChanged(QString::fromLatin1(text));
}

void cUIUnitNameManager::ConnectedNameMessage(cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty unit name message dropped", mObjectName);
        return;
    }
    // Passed on to the unit: only the unit's own name or a writer that may set up the unit.
    if (!cConnectionRights::Instance().MayChange(message, mObjectName, PERMISSION_CONFIGURATION)) {
        message.SetRefused();
        return;
    }
    const QString name = UIUnitNameFromBytes(message.GetPayloadPointer(0), message.GetLength());
    bool changed = false;
    {
        QMutexLocker locker(&mConnectedNameLock);
        // A name of a connection that has ended shows nothing.
        if (mConnectedHostPath.empty() || name.isEmpty())
            return;
        changed = name != mConnectedUnitName;
        mConnectedUnitName = name;
    }
    if (changed)
        emit UnitNameChanged(name);
    // Told as kept to the others by the bus rule.
    UBYTE bytes[kMaxUnitNameLength] {};
    const QByteArray text = name.toLatin1();
    std::memcpy(bytes, text.constData(), static_cast<std::size_t>(text.size()));
    InformValue(kConnectedUnitNameMethod, bytes, kMaxUnitNameLength, &message);
}

void cUIUnitNameManager::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() == kUnitNameChangedMethod) {
        emit UnitNameChanged(GetUnitName());
        return;
    }
    if (message.GetMethod() == kConnectedUnitNameMethod) {
        ConnectedNameMessage(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
