#include "console/show/mirrorarchiverrestorer.h"

#include "console/show/showdiscovery.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QString>

namespace {

constexpr UBYTE kSendCurrentValue = 0xFF;

} // namespace

cMirrorArchiverRestorer::cMirrorArchiverRestorer(QObject* parent, const char* objectName, UWORD numberOfParameters)
    : cArchiverRestorerBase(parent)
    , cNetObject(objectName, numberOfParameters, false, false)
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

bool cMirrorArchiverRestorer::IsTrue(const QString& text)
{
    return text == QLatin1String("true");
}
