/*
 * Runs a two-stage exchange, the Torv Box first and the surface second, as a small state machine
 * of four flags. A seek sets a seeking flag, FoundObject turns it into the matching awaiting flag
 * and sends the request, and EntrypointMessage turns the reply into a call on the manager. The
 * second stage does not start by itself: it waits for a call of SeekSurfaceIdentification.
 */
#include "editor/remote/kivsurfaceidentificationdiscovery.h"

#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remotemessagehelpers.h"

cKivSurfaceIdentificationDiscovery::cKivSurfaceIdentificationDiscovery(cRemoteConnectionManager* manager,
                                                                       const std::string& hostAddress)
    : cSeekObject(kObjectName, 0, false, 0)
    , mManager(manager)
    , mHostAddress(hostAddress)
{
    // No parameters: its requests and their replies go by method to the object it found.
    MarkParameterKinds();
    SeekTorvBoxIdentification();
}

cKivSurfaceIdentificationDiscovery::~cKivSurfaceIdentificationDiscovery()
{
    Unregister();
}

void cKivSurfaceIdentificationDiscovery::SeekTorvBoxIdentification()
{
    mSeekingTorvBox = true;
    Seek((mHostAddress + "/" + kTorvBoxIdentificationName).c_str());
}

void cKivSurfaceIdentificationDiscovery::SeekSurfaceIdentification()
{
    mSeekingSurface = true;
    Seek((mHostAddress + "/" + kSurfaceIdentificationName).c_str());
}

void cKivSurfaceIdentificationDiscovery::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mTargetConnectionId = connectionId;
    mTargetHandle = handle;
    // Either sentinel is enough to count as not found. A result that comes with neither seeking
    // flag set is dropped without a report.
    if (connectionId == kNoConnection || handle == kNoHandle) {
        if (mSeekingTorvBox) {
            mSeekingTorvBox = false;
            mManager->IdentificationFailed();
        } else if (mSeekingSurface) {
            mSeekingSurface = false;
            mManager->IdentificationFailed();
        }
        return;
    }
    if (mSeekingTorvBox) {
        mSeekingTorvBox = false;
        mAwaitingTorvBox = true;
    } else if (mSeekingSurface) {
        mSeekingSurface = false;
        mAwaitingSurface = true;
    }
    SendNetMessage(PrepareReply(connectionId, handle, M_GET_IDENTIFICATION, 0));
}

void cKivSurfaceIdentificationDiscovery::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method != M_REPLY_OK && method != M_REPLY_FAIL) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    // While a seek is running, an OK or FAIL may belong to the seek itself, so the base class gets
    // it. FoundObject ends that phase by clearing the seeking flag.
    if (mSeekingTorvBox || mSeekingSurface) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    // Only the asked object's connection answers the request.
    if (message.GetConnectionId() != mTargetConnectionId)
        return;
    if (method == M_REPLY_OK) {
        if (mAwaitingTorvBox) {
            // Cleared before the manager is called, so a repeated OK finds no stage waiting and is
            // ignored.
            mAwaitingTorvBox = false;
            mManager->CheckTorvBoxID(RemoteMessageText(message, 0));
        } else if (mAwaitingSurface) {
            mAwaitingSurface = false;
            mManager->HardwareIDReceived(RemoteMessageText(message, 0));
        }
        return;
    }
    if (mAwaitingTorvBox || mAwaitingSurface)
        mManager->IdentificationFailed();
}
