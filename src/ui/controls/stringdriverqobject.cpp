/*
 * Receives one text parameter as a network message and passes each changed text on as a Qt signal.
 * EntrypointMessage compares and stores under mStringLock, which GetString shares, and emits
 * afterwards. Link queues a command with the system builder that connects a source parameter to
 * this text.
 */
#include "ui/controls/stringdriverqobject.h"

#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kLinkNameLength = 63;
}

cStringDriverQObject::cStringDriverQObject(const char* objectName)
    : QObject(nullptr)
    , cNetObject(objectName, 1, false, false)
{
    MarkParameterKinds();
}

cStringDriverQObject::~cStringDriverQObject()
{
    // Done here, while the members that EntrypointMessage uses still exist.
    Unregister();
}

std::string cStringDriverQObject::GetString() const
{
    QMutexLocker locker(&mStringLock);
    return mString;
}

void cStringDriverQObject::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kTextMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const char* bytes = reinterpret_cast<const char*>(message.GetPayloadPointer(0));
    // Stops at the first null or at the message's length; a null payload gives an empty text.
    const std::size_t length = bytes ? strnlen(bytes, message.GetLength()) : 0;
    std::string text(bytes ? bytes : "", length);
    {
        QMutexLocker locker(&mStringLock);
        if (text == mString)
            return;
        mString = text;
    }
    // The lock is released by now, so a directly connected receiver can call GetString without
    // deadlocking.
    emit StringChanged(text);
}

void cStringDriverQObject::Link(const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink,
                                UBYTE sendCurrentValue)
{
    sParameterLinkingCommand command;
    command.mSourceMethod = sourceMethod;
    command.mDestinationMethod = kTextMethod;
    std::strncpy(command.mSourcePath, sourceObject, kLinkNameLength);
    std::strncpy(command.mDestinationPath, GetObjectName(), kLinkNameLength);
    command.mUnlink = unlink;
    command.mSendCurrentValue = sendCurrentValue;
    // Without a system builder the request is dropped.
    if (cSystemBuilder* builder = GetSystemBuilder())
        builder->AddLinkCommandToList(command, false);
}
