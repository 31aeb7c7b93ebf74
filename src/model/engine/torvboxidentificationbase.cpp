#include "model/engine/torvboxidentificationbase.h"

#include "model/engine/torvbox.h"
#include "net/core/connectionrights.h"
#include "net/core/errorreport.h"
#include "net/core/stringutil.h"
#include "net/files/filemanager.h"
#include "net/records/charsetvalidator.h"
#include "net/records/keycharsets.h"
#include "net/records/userprofile.h"
#include "net/services/datafolders.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <cstring>

std::atomic<cTorvBoxIdentificationBase::tConnectionCounter> cTorvBoxIdentificationBase::sConnectionCounter { nullptr };

void cTorvBoxIdentificationBase::SetNetworkConnectionCounter(tConnectionCounter counter)
{
    sConnectionCounter.store(counter);
}

UBYTE cTorvBoxIdentificationBase::GetNumberOfNetworkConnections()
{
    const tConnectionCounter counter = sConnectionCounter.load();
    return counter ? counter() : 0;
}

cTorvBoxIdentificationBase::cTorvBoxIdentificationBase(const char* name, UWORD numberOfParameters, cTorvBox* owner)
    : cNetObject(name, numberOfParameters, true, false)
    , mOwner(owner)
{
    // The peer byte, the connection count, the name and what the derived boxes hold are values:
    // no events (the status and box type requests are methods of their own).
    MarkParameterKinds();
    mValidator = new cCharSetValidator(CHARSET_BRACKETS, kNameLength);
    mConnections = GetNumberOfNetworkConnections();
    LoadName();
}

cTorvBoxIdentificationBase::~cTorvBoxIdentificationBase()
{
    Unregister();
    delete mValidator;
    mValidator = nullptr;
}

void cTorvBoxIdentificationBase::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_SEND_STATUS:
        SendStatus(message);
        break;
    case M_GET_BOX_TYPE: {
        const UBYTE type = GetBoxType();
        SendToSubscriber(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, &type, 1);
        break;
    }
    case M_PEER_BYTE:
        PeerByteMessage(message);
        break;
    case M_NAME:
        NameMessage(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cTorvBoxIdentificationBase::PeerByteMessage(const cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("%s: empty parameter 0 message dropped", mObjectName);
        return;
    }
    mPeerByte = message.GetUBYTE(0);
    InformParameter(M_PEER_BYTE, &mPeerByte, 1, &message);
}

void cTorvBoxIdentificationBase::NameMessage(cVXNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (length < 1) {
        VX_REPORT_ERROR("%s: empty name message dropped", mObjectName);
        return;
    }
    // The name is kept in the unit name file and answers discovery: only this program's own
    // objects, its link to its unit or a login that may set up the unit may change it, also when
    // another object passes the change on. A refused writer is told the name kept.
    if (!cConnectionRights::Instance().MayChange(message, mObjectName, PERMISSION_CONFIGURATION)) {
        message.SetRefused();
        return;
    }
    const int count = length < kNameLength ? length : kNameLength;
    if (!SetName(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), count)) {
        // A name the box does not take leaves its writer (a rename page) showing it: it is told
        // the name kept.
        message.SetRefused();
        return;
    }
    // The name is taken as written when only blanks follow it up to the text's end (a NUL or the
    // payload's end); the written field then reads as the stored one. A longer name was cut, and
    // its writer is told the stored name.
    bool cut = false;
    for (UWORD i = static_cast<UWORD>(std::strlen(mName)); i < length && message.GetUBYTE(i) != 0; ++i)
        cut = cut || message.GetUBYTE(i) != ' ';
    if (!cut) {
        message.SetLength(kNameLength);
        std::memcpy(message.GetPayloadPointer(0), mName, kNameLength);
    }
    InformParameter(M_NAME, reinterpret_cast<const UBYTE*>(mName), kNameLength, &message);
}

void cTorvBoxIdentificationBase::ActionTick()
{
    const UBYTE connections = GetNumberOfNetworkConnections();
    if (connections == mConnections)
        return;
    mConnections = connections;
    InformParameter(M_CONNECTIONS, &mConnections, 1);
}

void cTorvBoxIdentificationBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                                 cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case M_PEER_BYTE:
        SendToSubscriber(connectionId, handle, informMethod, &mPeerByte, 1);
        break;
    case M_CONNECTIONS:
        SendToSubscriber(connectionId, handle, informMethod, &mConnections, 1);
        break;
    case M_NAME: {
        UBYTE bytes[kNameLength];
        std::memcpy(bytes, mName, kNameLength);
        SendToSubscriber(connectionId, handle, informMethod, bytes, kNameLength);
        break;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        break;
    }
}

bool cTorvBoxIdentificationBase::SetName(const char* name, int length)
{
    if (!name)
        return false;
    if (length > kNameLength)
        length = kNameLength;

    char candidate[kNameLength + 1] {};
    int used = 0;
    while (used < length && name[used] != '\0') {
        candidate[used] = name[used];
        ++used;
    }
    while (used > 0 && candidate[used - 1] == ' ')
        candidate[--used] = '\0';

    if (!mValidator->IsAcceptable(QString::fromLatin1(candidate, used))) {
        VX_REPORT_ERROR("%s: unit name \"%s\" not accepted", mObjectName, candidate);
        return false;
    }

    std::memset(mName, 0, sizeof mName);
    std::memcpy(mName, candidate, static_cast<std::size_t>(used));
    SaveName();
    if (mOwner)
        mOwner->UpdateFindMeName();
    return true;
}

void cTorvBoxIdentificationBase::LoadName()
{
    vx::strlcpy(mName, kDefaultName, sizeof mName);

    const QString path = GetUnitNameFile();
    if (QFile::exists(path)) {
        cFileManager* manager = cFileManager::Instance();
        cFile* file = manager->GetFile(sFileDef { path, false }, this);
        if (!file) {
            VX_REPORT_ERROR("%s: unit name file is in use, the default name is used", mObjectName);
        } else {
            const QString line = file->GetTextStream().readLine();
            if (mValidator->IsAcceptable(line)) {
                const QByteArray bytes = line.left(kNameLength).toLatin1();
                std::memset(mName, 0, sizeof mName);
                std::memcpy(mName, bytes.constData(), static_cast<std::size_t>(bytes.size()));
            }
            manager->ReleaseFile(file, this);
        }
    }
    SaveName();
}

void cTorvBoxIdentificationBase::SaveName()
{
    cFileManager* manager = cFileManager::Instance();
    cFile* file = manager->GetFile(sFileDef { GetUnitNameFile(), false }, this);
    if (!file) {
        VX_REPORT_ERROR("%s: unit name file is in use, the name is not saved", mObjectName);
        return;
    }
    file->ReplaceContent(QByteArray(mName));
    manager->ReleaseFile(file, this);
}

void cTorvBoxIdentificationBase::InformParameter(cParameterMethod method, const UBYTE* bytes, UWORD length,
                                                 const cVXNetMessage* cause)
{
    PrepareInform(mParameterMessage, method, length);
    for (UWORD i = 0; i < length; ++i)
        mParameterMessage.SetUBYTE(bytes[i], i);
    InformValue(mParameterMessage, cause);
}

void cTorvBoxIdentificationBase::SendToSubscriber(UWORD connectionId, UWORD handle, UWORD method,
                                                  const UBYTE* bytes, UWORD length)
{
    cVXNetMessage& reply = PrepareReply(connectionId, handle, method, length);
    for (UWORD i = 0; i < length; ++i)
        reply.SetUBYTE(bytes[i], i);
    SendNetMessage(reply);
}
