#include "console/show/mirrorarchiverrestorer.h"

#include "console/show/showdiscovery.h"
#include "net/core/connectionrights.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/userprofile.h"

#include <QString>
#include <cstring>

namespace {

constexpr UBYTE kSendCurrentValue = 0xFF;

} // namespace

cMirrorArchiverRestorer::cMirrorArchiverRestorer(QObject* parent, const char* objectName, UWORD numberOfParameters)
    : cArchiverRestorerBase(parent)
    , cNetObject(objectName, numberOfParameters, false, false)
    , mModelOf(numberOfParameters)
{
    // Every parameter of a copy is a value (a model parameter's mirror).
    MarkParameterKinds();
}

cMirrorArchiverRestorer::~cMirrorArchiverRestorer()
{
    cRegistryLocker locker;
    Unregister();
}

QByteArray cMirrorArchiverRestorer::PrefixedName(const char* name)
{
    return ShowDiscoveryNamePrefix() + name;
}

void cMirrorArchiverRestorer::LinkToModel(const QByteArray& modelObject, cParameterMethod modelMethod,
                                          cParameterMethod ownMethod)
{
    if (IndexOf(ownMethod) < mModelOf.size())
        mModelOf[IndexOf(ownMethod)] = modelObject;
    AddOptionalParameterLinkingCommand(modelObject.constData(), cParameterMethod(modelMethod), GetObjectName(),
                                       cParameterMethod(ownMethod), true, 0, kSendCurrentValue);
}

void cMirrorArchiverRestorer::LinkOwnToModel(cParameterMethod ownMethod, const QByteArray& modelObject,
                                             cParameterMethod modelMethod)
{
    AddOptionalParameterLinkingCommand(GetObjectName(), cParameterMethod(ownMethod), modelObject.constData(),
                                       cParameterMethod(modelMethod), false, 0, 0);
}

void cMirrorArchiverRestorer::AnnounceFlag(cParameterMethod method, bool flag)
{
    cRegistryLocker locker;
    PrepareInform(mInformMessage, method, 1).SetUBYTE(BoolToUBYTE(flag), 0);
    RetellValue(mInformMessage);
}

void cMirrorArchiverRestorer::AnnounceWord(cParameterMethod method, UWORD value)
{
    cRegistryLocker locker;
    PrepareInform(mInformMessage, method, 2).SetUWORD(value, 0);
    RetellValue(mInformMessage);
}

bool cMirrorArchiverRestorer::HasPayload(const cVXNetMessage& message, UWORD length) const
{
    if (message.GetLength() >= length)
        return true;
    VX_REPORT_ERROR("%s: method %X with %d payload bytes ignored (needs %d)", GetObjectName(), message.GetMethod(),
                    message.GetLength(), length);
    return false;
}

bool cMirrorArchiverRestorer::IsFromLinkedModel(const cVXNetMessage& message) const
{
    const UWORD connectionId = message.GetConnectionId();
    if (connectionId != kLocalConnection && connectionId != kNoConnection)
        return false;
    const cParameterMethod method(message.GetMethod());
    if (method < kFirstParameterMethod || IndexOf(method) >= mModelOf.size() || mModelOf[IndexOf(method)].isEmpty())
        return false;
    cRegistryLocker locker;
    const cRegistryRouter* router = GetRegistryRouter();
    const cNetObject* model = router ? router->FindObject(mModelOf[IndexOf(method)].constData()) : nullptr;
    return model && model->GetHandle() == message.GetSource();
}

bool cMirrorArchiverRestorer::MayTake(cVXNetMessage& message) const
{
    // The model's own value is taken whoever changed the model (the copy follows the model);
    // a value written here by anyone else would be stored in the next show without the model
    // holding it, so it needs the show manager's right.
    if (IsFromLinkedModel(message)
        || cConnectionRights::Instance().MayChange(message, GetObjectName(), PERMISSION_SHOW_MANAGER))
        return true;
    message.SetRefused();
    return false;
}

void cMirrorArchiverRestorer::AnswerRefusedWrite(const cVXNetMessage& write)
{
    // The copy takes the model's values without telling them, so the value told last on a
    // parameter is seldom what it keeps: the writer is told the copy itself.
    const QByteArray kept = KeptPayload(cParameterMethod(write.GetMethod()));
    if (kept.isEmpty())
        return;
    for (const sInformListEntry& entry : WriterSubscriptions(write)) {
        cVXNetMessage& told =
            PrepareReply(entry.mConnectionId, entry.mHandle, entry.mMethod, static_cast<UWORD>(kept.size()));
        std::memcpy(told.GetPayloadPointer(0), kept.constData(), static_cast<std::size_t>(kept.size()));
        SendNetMessage(told);
    }
}

bool cMirrorArchiverRestorer::IsTrue(const QString& text)
{
    return text == QLatin1String("true");
}
