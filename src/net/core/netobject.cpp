/*
 * Registers a network object with the router and keeps two kinds of list for it: subscribers per
 * parameter, and objects to notify when it goes away. Requests enter through EntrypointMessage;
 * adding or removing a subscriber also sends it the matching delete list request, so that its own
 * deletion is reported back here. Changes leave through InformEvent, InformValue or RetellValue:
 * events go out each time, while values are compared with mLastTold and an unchanged one is
 * withheld. SendNetMessage and SendNetMessageUDP then pick the local router or the transport by
 * connection id.
 */
#include "net/core/netobject.h"

#include "net/core/errorreport.h"
#include "net/core/networktransport.h"
#include "net/core/registryrouter.h"
#include "net/core/wiretally.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Null while no transport is set; a message for another connection is then tallied but goes
// nowhere.
std::atomic<cNetworkTransport*> gNetworkTransport { nullptr };

// GenericMethodName uses the method number as the index, so the order must follow eGenericMethod:
// entry 4 is "M_REG_FIND_OBJECT" because that method is 4.
constexpr const char* kGenericMethodNames[kNumberOfGenericMethods] = {
    "M_INVALID_MESSAGE",
    "M_REG_TICK",
    "M_REPLY_OK",
    "M_REPLY_FAIL",
    "M_REG_FIND_OBJECT",
    "M_TEST_PRINT_REGISTRY",
    "M_OBJECT_ADD_TO_INFORM_LIST",
    "M_OBJECT_REMOVE_FROM_INFORM_LIST",
    "M_OBJECT_ADD_TO_DELETE_LIST",
    "M_OBJECT_DELETED",
    "M_ALL_SET_CURRENT_STORE",
    "M_ALL_GET_CURRENT_STORE",
    "M_ALL_COPY_DEFAULT_TO_CURRENT_STORE",
    "M_OBJECT_REMOVE_FROM_DELETE_LIST",
    "M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED",
    "M_ALL_UPDATE_CURRENT_STORE",
    "M_REG_TOCK",
    "M_TEST_PRINT_MESS_POOLS",
};

// Size of the subscription payload; remove requests read only the first 8 bytes.
constexpr UWORD kInformRequestLength = 10;
// Four UWORDs: connection, handle, inform method and parameter method. An add request carries two
// more bytes, the UDP flag and the send-current flag.
constexpr UWORD kRemoveRequestLength = 8;
// Subscribers one peer connection may hold on one parameter. Links pair objects one to one, so a
// unit needs a handful; without a bound a peer could make every change fan out without end.
constexpr std::size_t kMaxPeerSubscribersPerParameter = 1024;
// Objects of one peer connection that one object's delete list keeps. A peer names any handle it
// likes, so without a bound it could grow the list (and the deletion notices it causes) at will.
constexpr std::size_t kMaxPeerDeleteListEntries = 1024;
// A delete list this long is looked up through its index instead of scanned.
constexpr std::size_t kIndexedDeleteListLength = 16;

// The connection fills the upper 16 bits and the handle the lower 16, so no two pairs share a key:
// connection 2 with handle 5 gives 0x00020005.
std::uint32_t DeleteListKey(UWORD connectionId, UWORD handle)
{
    return (std::uint32_t(connectionId) << 16) | handle;
}

// The answer an object gives a new subscriber while its UpdateNewObject runs: the messages sent to
// that subscriber under its inform method (one is the present value; none or several: unknown).
struct sSubscriberAnswer
{
    UWORD mConnectionId;
    UWORD mHandle;
    UWORD mMethod;
    int mCount = 0;
    std::vector<UBYTE> mPayload;
};
// Points at a local of the AnswerSubscriber call running on this thread, null otherwise. Being per
// thread, it does not count what other threads send to the same subscriber meanwhile.
thread_local sSubscriberAnswer* tSubscriberAnswer = nullptr;

// Both send functions call this before they choose a route, so an answer is noticed whether it
// goes to the router, over UDP or over the ordinary transport call.
void NoteSubscriberAnswer(const cVXNetMessage& message)
{
    sSubscriberAnswer* answer = tSubscriberAnswer;
    if (!answer || message.GetConnectionId() != answer->mConnectionId || message.GetDestination() != answer->mHandle
        || message.GetMethod() != answer->mMethod)
        return;
    // The first payload is kept; a further match just raises the count, which tells
    // AnswerSubscriber that the present value is unknown.
    if (++answer->mCount == 1)
        answer->mPayload.assign(message.GetPayloadPointer(0), message.GetPayloadPointer(0) + message.GetLength());
}

} // namespace

const char* GenericMethodName(UWORD method)
{
    return method < kNumberOfGenericMethods ? kGenericMethodNames[method] : nullptr;
}

void SetNetworkTransport(cNetworkTransport* transport)
{
    gNetworkTransport.store(transport);
}

cNetworkTransport* GetNetworkTransport()
{
    return gNetworkTransport.load();
}

void SendNetMessage(const cVXNetMessage& message)
{
    NoteSubscriberAnswer(message);
    // Local messages are posted to the router and stay out of the wire tally. Without a router
    // they are dropped.
    if (message.GetConnectionId() == kLocalConnection) {
        if (cRegistryRouter* router = GetRegistryRouter())
            router->PostNetMessage(message);
        return;
    }
    vxwiretally::Count(message, false);
    if (cNetworkTransport* transport = gNetworkTransport.load())
        transport->SendMessage(message);
}

// Routes like SendNetMessage and differs only in the transport call and the tally flag, so a local
// subscriber that asked for UDP is still served by the router.
void SendNetMessageUDP(const cVXNetMessage& message)
{
    NoteSubscriberAnswer(message);
    if (message.GetConnectionId() == kLocalConnection) {
        if (cRegistryRouter* router = GetRegistryRouter())
            router->PostNetMessage(message);
        return;
    }
    vxwiretally::Count(message, true);
    if (cNetworkTransport* transport = gNetworkTransport.load())
        transport->SendMessageUDP(message);
}

cNetObject::cNetObject(const char* name, UWORD numberOfParameters, bool inTickList, bool inTockList)
{
    mNumberOfParameters = numberOfParameters;
    if (numberOfParameters > kMaxNumberOfParameters)
        VX_REPORT_ERROR("%s - NumberOfParameters  = 0x%X, exceeds maximum", name ? name : "",
                        numberOfParameters);

    const char* text = name ? name : "";
    const std::size_t length = std::strlen(text);
    if (length > kMaxNameLength) {
        VX_REPORT_ERROR("ObjectName length too long: %d", static_cast<int>(length));
        VX_REPORT_ERROR("Name: \"%s\"", text);
    }
    // A name that is too long keeps its first 63 characters.
    std::memcpy(mObjectName, text, std::min<std::size_t>(length, kMaxNameLength));
    mObjectName[std::min<std::size_t>(length, kMaxNameLength)] = '\0';

    if (cRegistryRouter* router = GetRegistryRouter()) {
        router->RegisterNetworkObject(this);
        if (inTickList)
            router->AddToTickList(this);
        if (inTockList)
            router->AddToTockList(this);
        // Set only when a router took the object. An object made without one skips the router in
        // Unregister and raises no complaint in the destructor.
        mRegistered = true;
    } else {
        VX_REPORT_ERROR("No registry router for \"%s\"", mObjectName);
    }
}

// The derived part is already destroyed when this body runs, so a derived destructor calls
// Unregister itself, as cMeterNet does. That leaves mRegistered false and this branch unused.
cNetObject::~cNetObject()
{
    if (mRegistered) {
        VX_REPORT_ERROR("This object (%s) should have been unregistered by now", mObjectName);
        // The router must never keep a pointer to a destroyed object.
        Unregister();
    }
}

void cNetObject::Unregister()
{
    // Copied before the router is called, so the deletion notices carry the handle the other
    // objects know, whatever unregistering does to mHandle.
    const UWORD oldHandle = mHandle;
    if (mRegistered) {
        if (cRegistryRouter* router = GetRegistryRouter())
            router->UnregisterNetworkObject(this);
        mRegistered = false;
    }

    cVXNetMessage deleted;
    deleted.SetMethod(M_OBJECT_DELETED);
    deleted.SetSource(oldHandle);
    // One notice per entry is enough, whatever its mCount: the receiver's ObjectDeleted drops
    // everything it holds for this source at once.
    for (const sDeleteListEntry& entry : mDeleteList) {
        deleted.SetConnectionId(entry.mConnectionId);
        deleted.SetDestination(entry.mHandle);
        SendNetMessage(deleted);
    }
    mDeleteList.clear();
    DeleteListShrank();
    mInformLists.clear();
    // The places in this array index mInformLists, so the two are emptied together. A second
    // Unregister finds the delete list empty and sends nothing.
    mInformListOf.reset();
}

void cNetObject::SetHandle(UWORD handle)
{
    mHandle = handle;
    // PrepareInform and TellEvent read mHandle when they run, but the reply message stores its own
    // source and is kept in step here.
    mReplyMessage.SetSource(handle);
}

// Returns the member mReplyMessage, not a new message: fill and send it before the next
// PrepareReply, which overwrites the address, method and length.
cVXNetMessage& cNetObject::PrepareReply(UWORD connectionId, UWORD handle, UWORD method, UWORD length)
{
    mReplyMessage.SetConnectionId(connectionId);
    mReplyMessage.SetDestination(handle);
    mReplyMessage.SetSource(mHandle);
    mReplyMessage.SetMethod(method);
    mReplyMessage.SetLength(length);
    return mReplyMessage;
}

// Fills the caller's message without an address, since SendInform sets one for each subscriber.
// With kNoConnection as its connection, InformEvent does not mistake a subscriber on a real
// connection for the sender.
cVXNetMessage& cNetObject::PrepareInform(cVXNetMessage& message, cParameterMethod method, UWORD length) const
{
    message.SetConnectionId(kNoConnection);
    message.SetDestination(kNoHandle);
    message.SetSource(mHandle);
    message.SetMethod(method);
    message.SetLength(length);
    return message;
}

// A derived class handles its own methods first and passes the rest on to here, as cMeterNet does.
// A method that nobody handles is reported and otherwise ignored.
void cNetObject::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_OBJECT_ADD_TO_INFORM_LIST:
        AddObjectToInformList(message);
        break;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        RemoveObjectFromInformList(message);
        break;
    case M_OBJECT_ADD_TO_DELETE_LIST:
        AddObjectToDeleteList(message);
        break;
    case M_OBJECT_DELETED:
        ObjectDeleted(message);
        break;
    case M_OBJECT_REMOVE_FROM_DELETE_LIST:
        RemoveObjectFromDeleteList(message);
        break;
    default:
        VX_REPORT_ERROR("Unknown Method: %X  Source: %X, ConnId: %X ObjectName: \"%s\"",
                        message.GetMethod(), message.GetSource(), message.GetConnectionId(), mObjectName);
        break;
    }
}

// Reached when an object is on the tick list but its class does not override this.
void cNetObject::ActionTick()
{
    VX_REPORT_ERROR("Object %s, scanned with no ActionTick?", mObjectName);
}

void cNetObject::ActionTock()
{
    VX_REPORT_ERROR("Object %s, tock scanned with no ActionTock?", mObjectName);
}

// This default reports and sends nothing, so AnswerSubscriber counts no answer and forgets the
// value last told.
void cNetObject::UpdateNewObject(UWORD, UWORD handle, UWORD, cParameterMethod parameterMethod)
{
    VX_REPORT_ERROR("Object Name: \"%s\" SourceMethod: 0x%X, Destination Handle: 0x%X  "
                    "UpdateNewObject needs overloading to enable sync-up",
                    mObjectName, parameterMethod.Value(), handle);
}

// Adds the subscriber named in the payload, asks it to list this object for deletion notices, and
// then sends it the present value if it wants one. Every refusal returns before a list is changed
// or a reply is sent.
void cNetObject::AddObjectToInformList(const cVXNetMessage& message)
{
    if (message.GetLength() < kInformRequestLength) {
        VX_REPORT_ERROR("Add to inform list: short payload %u, Object Name: \"%s\"", message.GetLength(),
                        mObjectName);
        return;
    }
    const UWORD connectionId = message.GetUWORD(0);
    const UWORD handle = message.GetUWORD(2);
    const UWORD informMethod = message.GetUWORD(4);
    const UWORD parameterMethod = message.GetUWORD(6);
    const UBYTE udp = message.GetUBYTE(8);
    const UBYTE sendCurrent = message.GetUBYTE(9);

    // Parameter i is addressed as 0x1000 + i, so 0x1003 gives index 3. The subtraction is done in
    // int so that a method below the base turns negative and fails the range check instead of
    // wrapping.
    const int index = static_cast<int>(parameterMethod) - kFirstParameterMethod;
    if (index < 0 || index >= mNumberOfParameters) {
        VX_REPORT_ERROR("Add Parameter out of range Object Name: \"%s\" Parameter: %d, mNumberOfParameters: %d",
                        mObjectName, index, mNumberOfParameters);
        return;
    }

    const std::vector<sInformListEntry>* listed = FindInformList(index);
    std::size_t fromConnection = 0;
    if (listed) {
        for (const sInformListEntry& entry : *listed) {
            if (entry.mConnectionId != connectionId)
                continue;
            // A repeat of the same connection, handle and inform method ends here with no reply
            // and no value, which keeps the subscriber's delete list count paired with one entry.
            // The first request's UDP flag stays in force.
            if (entry.mHandle == handle && entry.mMethod == informMethod)
                return;
            ++fromConnection;
        }
    }
    // The bound counts subscriptions, not objects: one handle with three inform methods uses three
    // places. The local connection has no bound.
    if (connectionId != kLocalConnection && fromConnection >= kMaxPeerSubscribersPerParameter) {
        VX_REPORT_ERROR("Add to inform list refused: connection %u already has %u subscribers, Object Name: \"%s\" "
                        "Parameter: %d",
                        connectionId, static_cast<unsigned>(fromConnection), mObjectName, index);
        return;
    }
    // Worked out before MakeInformList, which may grow mInformLists and so leave `listed`
    // dangling, and before the push makes the list non-empty.
    const bool firstSubscriber = !listed || listed->empty();
    MakeInformList(index).push_back({ connectionId, handle, informMethod, udp });

    // The subscriber enters this object in its delete list. When it is unregistered it sends
    // M_OBJECT_DELETED back, and ObjectDeleted then drops the entry just added.
    cVXNetMessage& reply = PrepareReply(connectionId, handle, M_OBJECT_ADD_TO_DELETE_LIST, 0);
    SendNetMessage(reply);

    // What this subscriber holds is unknown, so the last told value is forgotten. Otherwise the
    // next equal value would be withheld and the newcomer would never hear it.
    if (!sendCurrent) {
        mLastTold.erase(static_cast<UWORD>(index));
        return;
    }
    AnswerSubscriber(index, connectionId, handle, informMethod, firstSubscriber);
}

void cNetObject::AnswerSubscriber(int index, UWORD connectionId, UWORD handle, UWORD informMethod,
                                  bool onlySubscriber)
{
    // What the subscribers were last told stays known when this one is answered with that same
    // payload (or is the only one): an unchanged value is then told nobody, this subscriber
    // included. Any other answer, or none while UpdateNewObject runs, leaves it unknown.
    sSubscriberAnswer answer { connectionId, handle, informMethod };
    // Put back after the call, so an AnswerSubscriber nested inside UpdateNewObject on this thread
    // does not end the outer one's counting.
    sSubscriberAnswer* const outer = tSubscriberAnswer;
    tSubscriberAnswer = &answer;
    UpdateNewObject(connectionId, handle, informMethod, MethodOf(cParameterIndex(static_cast<UWORD>(index))));
    tSubscriberAnswer = outer;
    // Looked up only now, as UpdateNewObject may itself have changed mLastTold. If 5 was last told
    // and a further subscriber is answered 5, the entry stays; if it is answered 6, the entry goes
    // and the next value reaches everyone.
    const auto told = mLastTold.find(static_cast<UWORD>(index));
    if (answer.mCount == 1 && onlySubscriber)
        mLastTold.insert_or_assign(static_cast<UWORD>(index), std::move(answer.mPayload));
    else if (told != mLastTold.end() && (answer.mCount != 1 || told->second != answer.mPayload))
        mLastTold.erase(told);
}

void cNetObject::RemoveObjectFromInformList(const cVXNetMessage& message)
{
    if (message.GetLength() < kRemoveRequestLength) {
        VX_REPORT_ERROR("Remove from inform list: short payload %u, Object Name: \"%s\"",
                        message.GetLength(), mObjectName);
        return;
    }
    const UWORD connectionId = message.GetUWORD(0);
    const UWORD handle = message.GetUWORD(2);
    const UWORD informMethod = message.GetUWORD(4);
    const UWORD parameterMethod = message.GetUWORD(6);

    const int index = static_cast<int>(parameterMethod) - kFirstParameterMethod;
    if (index < 0 || index >= mNumberOfParameters) {
        VX_REPORT_ERROR("Remove Parameter out of range. param: %d,  mNumberOfParameters: %d", index,
                        mNumberOfParameters);
        return;
    }

    const std::vector<sInformListEntry>* listed = FindInformList(index);
    if (!listed)
        return;
    // FindInformList found a list, so the place is valid here; the lookup is repeated because that
    // method returns const access.
    std::vector<sInformListEntry>& list = mInformLists[mInformListOf[static_cast<std::size_t>(index)]];
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->mConnectionId == connectionId && it->mHandle == handle && it->mMethod == informMethod) {
            // A reverse iterator's base() points one past its element, so it is advanced once to
            // make base() name the match itself.
            list.erase(std::next(it).base());
            // Takes back the delete list request sent when the entry was added. A removal that
            // matches nothing gets no such message, so the count at the subscriber stays in
            // balance.
            cVXNetMessage& reply = PrepareReply(connectionId, handle, M_OBJECT_REMOVE_FROM_DELETE_LIST, 0);
            SendNetMessage(reply);
            return;
        }
    }
}

// Returns copies, because the caller goes on to run UpdateNewObject, which may change the lists.
// One writer can appear several times, once for each inform method it subscribed with.
std::vector<sInformListEntry> cNetObject::WriterSubscriptions(const cVXNetMessage& write) const
{
    std::vector<sInformListEntry> writers;
    const int index = static_cast<int>(write.GetMethod()) - kFirstParameterMethod;
    if (index < 0 || index >= mNumberOfParameters)
        return writers;
    if (const std::vector<sInformListEntry>* list = FindInformList(index)) {
        for (const sInformListEntry& entry : *list)
            if (entry.mConnectionId == write.GetConnectionId() && entry.mHandle == write.GetSource())
                writers.push_back(entry);
    }
    return writers;
}

// Sends the writer the present value again, since it may still show the one that was refused. If
// no told value is recorded for the parameter, nothing is answered.
void cNetObject::AnswerRefusedWrite(const cVXNetMessage& write)
{
    const int index = static_cast<int>(write.GetMethod()) - kFirstParameterMethod;
    if (index < 0 || index >= mNumberOfParameters || mLastTold.count(static_cast<UWORD>(index)) == 0)
        return;
    const std::vector<sInformListEntry> writers = WriterSubscriptions(write);
    // The others hold what they were last told; when the writer is answered another value, that
    // is no longer what every subscriber holds.
    for (const sInformListEntry& entry : writers)
        AnswerSubscriber(index, entry.mConnectionId, entry.mHandle, entry.mMethod, false);
}

// The pointer returned holds only until the delete list next grows or shrinks. A pair occurs once
// at most, because AddObjectToDeleteList appends only what this lookup did not find.
sDeleteListEntry* cNetObject::FindDeleteListEntry(UWORD connectionId, UWORD handle)
{
    if (!mDeleteIndexBuilt) {
        // Short lists are scanned every time. A longer one is scanned until the lookups reach a
        // quarter of its length: with 40 entries the first 9 scan and the 10th builds the index,
        // so a few lookups do not pay for building it.
        if (mDeleteList.size() < kIndexedDeleteListLength || ++mDeleteScansWithoutIndex < mDeleteList.size() / 4) {
            for (sDeleteListEntry& entry : mDeleteList)
                if (entry.mConnectionId == connectionId && entry.mHandle == handle)
                    return &entry;
            return nullptr;
        }
        mDeleteScansWithoutIndex = 0;
        mDeleteIndex.reserve(mDeleteList.size() * 2);
        for (std::size_t i = 0; i < mDeleteList.size(); ++i)
            mDeleteIndex.emplace(DeleteListKey(mDeleteList[i].mConnectionId, mDeleteList[i].mHandle),
                                 static_cast<std::uint32_t>(i));
        mDeleteIndexBuilt = true;
    }
    const auto found = mDeleteIndex.find(DeleteListKey(connectionId, handle));
    return found == mDeleteIndex.end() ? nullptr : &mDeleteList[found->second];
}

// The index stores positions, and an erase shifts the entries behind it, so this must follow every
// removal. The index is rebuilt only after enough new scans.
void cNetObject::DeleteListShrank()
{
    mDeleteIndex.clear();
    mDeleteIndexBuilt = false;
    mDeleteScansWithoutIndex = 0;
}

// Here the other object is identified by the message's own connection and source, not by the
// payload.
void cNetObject::AddObjectToDeleteList(const cVXNetMessage& message)
{
    const UWORD connectionId = message.GetConnectionId();
    const UWORD handle = message.GetSource();
    if (sDeleteListEntry* entry = FindDeleteListEntry(connectionId, handle)) {
        // One object may subscribe to several parameters, and each subscription adds one to the
        // count. At 0xFFFF it stays put rather than wrapping to 0.
        if (entry->mCount < 0xFFFF)
            ++entry->mCount;
        return;
    }
    if (connectionId != kLocalConnection) {
        const auto fromConnection = static_cast<std::size_t>(std::count_if(
            mDeleteList.begin(), mDeleteList.end(), [&](const auto& entry) { return entry.mConnectionId == connectionId; }));
        if (fromConnection >= kMaxPeerDeleteListEntries) {
            VX_REPORT_ERROR("Add to delete list refused: connection %u already has %u entries, Object Name: \"%s\"",
                            connectionId, static_cast<unsigned>(fromConnection), mObjectName);
            return;
        }
    }
    mDeleteList.push_back({ connectionId, handle, 1 });
    // Appending moves no earlier position, so a built index is extended instead of dropped.
    if (mDeleteIndexBuilt)
        mDeleteIndex.emplace(DeleteListKey(connectionId, handle), static_cast<std::uint32_t>(mDeleteList.size() - 1));
}

void cNetObject::RemoveObjectFromDeleteList(const cVXNetMessage& message)
{
    sDeleteListEntry* entry = FindDeleteListEntry(message.GetConnectionId(), message.GetSource());
    // A request from an unlisted object is ignored. A count of 2 drops to 1 and the entry stays; a
    // count of 1 drops to 0 and the entry is erased.
    if (!entry || --entry->mCount > 0)
        return;
    mDeleteList.erase(mDeleteList.begin() + (entry - mDeleteList.data()));
    DeleteListShrank();
}

// Removes every trace of the sender whatever its count, and sends nothing back, since that object
// is gone.
void cNetObject::ObjectDeleted(const cVXNetMessage& message)
{
    const UWORD connectionId = message.GetConnectionId();
    const UWORD handle = message.GetSource();
    auto matches = [&](const auto& entry) { return entry.mConnectionId == connectionId && entry.mHandle == handle; };
    // A list that becomes empty keeps its slot in mInformLists; taking it out would shift the
    // places stored in mInformListOf.
    for (auto& list : mInformLists)
        std::erase_if(list, matches);
    if (std::erase_if(mDeleteList, matches) > 0)
        DeleteListShrank();
}

// Does for all objects of one connection what ObjectDeleted does for one, again without sending
// anything.
void cNetObject::RemoveConnection(UWORD connectionId)
{
    auto matches = [&](const auto& entry) { return entry.mConnectionId == connectionId; };
    for (auto& list : mInformLists)
        std::erase_if(list, matches);
    if (std::erase_if(mDeleteList, matches) > 0)
        DeleteListShrank();
}

// The caller must have checked the index against mNumberOfParameters. Null means that nobody has
// subscribed since the lists were last cleared; a list found may still be empty. The pointer is
// void once MakeInformList adds another list.
const std::vector<sInformListEntry>* cNetObject::FindInformList(int index) const
{
    if (!mInformListOf)
        return nullptr;
    const UWORD place = mInformListOf[static_cast<std::size_t>(index)];
    return place == kNoInformList ? nullptr : &mInformLists[place];
}

std::vector<sInformListEntry>& cNetObject::MakeInformList(int index)
{
    // The array is made at the first subscription, so an object without subscribers carries none.
    // If parameter 7 is subscribed to first and then parameter 2, slot 7 holds place 0 and slot 2
    // holds place 1.
    if (!mInformListOf) {
        mInformListOf = std::make_unique<UWORD[]>(mNumberOfParameters);
        std::fill_n(mInformListOf.get(), mNumberOfParameters, kNoInformList);
    }
    UWORD& place = mInformListOf[static_cast<std::size_t>(index)];
    if (place == kNoInformList) {
        place = static_cast<UWORD>(mInformLists.size());
        mInformLists.emplace_back();
    }
    return mInformLists[place];
}

void cNetObject::InformEvent(const cVXNetMessage& message)
{
    const int index = static_cast<int>(message.GetMethod()) - kFirstParameterMethod;
    if (index < 0 || index >= mNumberOfParameters)
        return;
    // An object that never called MarkParameterKinds has all its parameters treated as events. For
    // a marked object's value parameter the message is passed as its own cause, so its sender
    // counts as the writer.
    if (mParameterKindsMarked && !IsEventParameter(cParameterIndex(static_cast<UWORD>(index))))
        TellValue(index, message, &message);
    else
        TellEvent(index, message, message.GetConnectionId(), message.GetSource());
}

void cNetObject::TellEvent(int index, const cVXNetMessage& message, UWORD senderConnection, UWORD senderHandle)
{
    mInformMessage.CopyFrom(message);
    mInformMessage.SetSource(mHandle);

    // Brings a recorded value up to date but does not start a record: if the value was unknown
    // before, it stays unknown.
    if (!mLastTold.empty()) {
        if (auto told = mLastTold.find(static_cast<UWORD>(index)); told != mLastTold.end())
            told->second.assign(message.GetPayloadPointer(0), message.GetPayloadPointer(0) + message.GetLength());
    }

    const std::vector<sInformListEntry>* list = FindInformList(index);
    if (!list)
        return;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        // The sender already has what it sent. Only the subscription with both its handle and its
        // connection is skipped, as handles alone may repeat across connections.
        if (it->mHandle == senderHandle && it->mConnectionId == senderConnection)
            continue;
        SendInform(*it);
    }
}

// With the record gone, the next value counts as changed even if it equals the old one, so it is
// told to all but a writer whose write was taken as written.
void cNetObject::ForgetToldValue(cParameterMethod method)
{
    const int index = static_cast<int>(UWORD(method)) - kFirstParameterMethod;
    if (index >= 0 && index < mNumberOfParameters)
        mLastTold.erase(static_cast<UWORD>(index));
}

// Tells the value to all subscribers, changed or not. Passing no connection and no handle as the
// sender means that a writer is not left out either.
void cNetObject::RetellValue(const cVXNetMessage& value)
{
    const int index = static_cast<int>(value.GetMethod()) - kFirstParameterMethod;
    if (index < 0 || index >= mNumberOfParameters)
        return;
    mLastTold[static_cast<UWORD>(index)].assign(value.GetPayloadPointer(0), value.GetPayloadPointer(0) + value.GetLength());
    TellEvent(index, value, kNoConnection, kNoHandle);
}

bool cNetObject::IsEventParameter(cParameterIndex index) const
{
    // The ranges are half-open: a block of 2 starting at 4 is stored as 4 and 6 and covers
    // parameters 4 and 5.
    for (const auto& [first, end] : mEventParameters) {
        if (index.Value() >= first && index.Value() < end)
            return true;
    }
    return false;
}

void cNetObject::MarkParameterKinds(std::initializer_list<sEventParameters> events)
{
    // Set even when the list is empty, which makes every parameter a value. A block rejected below
    // leaves its parameters as values too.
    mParameterKindsMarked = true;
    for (const sEventParameters& block : events) {
        const UWORD first = block.mFirst.Value();
        // Testing first on its own keeps the subtraction from going negative. With 10 parameters,
        // a block from 8 may hold 2, while 3 is refused.
        if (first >= mNumberOfParameters || block.mCount > mNumberOfParameters - first) {
            VX_REPORT_ERROR("\"%s\": event parameters %u to %u are outside its %u parameters", mObjectName,
                            unsigned(first), unsigned(first + block.mCount - 1), unsigned(mNumberOfParameters));
            continue;
        }
        mEventParameters.emplace_back(first, static_cast<UWORD>(first + block.mCount));
    }
}

// Changes just the address and method of mInformMessage; the payload and source set by TellEvent
// or TellValue serve every subscriber. The method is the one the subscriber asked to be informed
// under.
void cNetObject::SendInform(const sInformListEntry& entry)
{
    mInformMessage.SetConnectionId(entry.mConnectionId);
    mInformMessage.SetDestination(entry.mHandle);
    mInformMessage.SetMethod(entry.mMethod);
    if (entry.mUDP)
        SendNetMessageUDP(mInformMessage);
    else
        SendNetMessage(mInformMessage);
}

namespace {

// Two empty payloads are equal without touching either pointer.
bool SamePayload(const cVXNetMessage& a, const UBYTE* bytes, std::size_t length)
{
    return a.GetLength() == length && (length == 0 || std::memcmp(a.GetPayloadPointer(0), bytes, length) == 0);
}

} // namespace

void cNetObject::InformValue(const cVXNetMessage& value, const cVXNetMessage* cause)
{
    const int index = static_cast<int>(value.GetMethod()) - kFirstParameterMethod;
    if (index < 0 || index >= mNumberOfParameters)
        return;
    // A cause with another method is not a write of this parameter, so its sender is not taken as
    // the writer.
    if (mParameterKindsMarked && IsEventParameter(cParameterIndex(static_cast<UWORD>(index)))) {
        // Passed on as it came, to all but its writer (the write it answers, else its own sender).
        const cVXNetMessage& sender = cause && cause->GetMethod() == value.GetMethod() ? *cause : value;
        TellEvent(index, value, sender.GetConnectionId(), sender.GetSource());
        return;
    }
    TellValue(index, value, cause);
}

void cNetObject::TellValue(int index, const cVXNetMessage& value, const cVXNetMessage* cause)
{
    const UBYTE* bytes = value.GetPayloadPointer(0);
    const std::size_t length = value.GetLength();

    // A newly made record has nothing to compare with, so it never counts as unchanged, not even
    // for an empty payload.
    const auto [told, first] = mLastTold.try_emplace(static_cast<UWORD>(index));
    const bool unchanged = !first && told->second.size() == length
        && (length == 0 || std::memcmp(told->second.data(), bytes, length) == 0);
    // Recorded before anything is sent and even without a list, so the next call compares with
    // this value.
    told->second.assign(bytes, bytes + length);

    // A write of this parameter has a writer, who knows what it wrote; a write its check clamped
    // in place was not taken as written, though it now carries the stored value.
    const bool written = cause && cause->GetMethod() == value.GetMethod();
    const bool takenAsWritten = written && !cause->WasClamped() && SamePayload(*cause, bytes, length);

    mInformMessage.CopyFrom(value);
    mInformMessage.SetSource(mHandle);
    const std::vector<sInformListEntry>* list = FindInformList(index);
    if (!list)
        return;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        const bool writer = written && it->mHandle == cause->GetSource() && it->mConnectionId == cause->GetConnectionId();
        // The writer is judged by its write, the others by the last told value. Say 5 was told and
        // A writes 7. If 7 is taken, A is skipped and the others get 7; if it is clamped to 5, A
        // gets 5 and the others nothing.
        if (writer ? takenAsWritten : unchanged)
            continue;
        SendInform(*it);
    }
}

void cNetObject::InformValue(cParameterMethod method, const UBYTE* bytes, UWORD length, const cVXNetMessage* cause)
{
    const int index = static_cast<int>(IndexOf(method));
    if (index >= mNumberOfParameters)
        return;
    // Without a subscriber there is nobody to tell, and the first one is answered what the object
    // holds then (AddObjectToInformList keeps that as the value last told).
    const std::vector<sInformListEntry>* list = FindInformList(index);
    if (!list || list->empty())
        return;
    // InformValue copies the message before it sends, so a value told meanwhile (a subscriber of
    // this thread answering at once) may build in the same scratch.
    thread_local cVXNetMessage scratch;
    // The scratch still has the previous value's length, method and payload, so all three are set
    // anew; the length comes before the copy.
    scratch.SetLength(length);
    scratch.SetMethod(method);
    if (length)
        std::memcpy(scratch.GetPayloadPointer(0), bytes, length);
    InformValue(scratch, cause);
}

// Counts subscriptions, so an object with two inform methods counts twice. An index out of range
// is reported and also gives 0.
UWORD cNetObject::GetNumberOfInformListItems(cParameterMethod parameterMethod) const
{
    const int index = static_cast<int>(parameterMethod) - kFirstParameterMethod;
    if (index < 0 || index >= mNumberOfParameters) {
        VX_REPORT_ERROR("Parameter out of range Object Name: \"%s\" Parameter: %d", mObjectName, index);
        return 0;
    }
    const std::vector<sInformListEntry>* list = FindInformList(index);
    return list ? static_cast<UWORD>(list->size()) : UWORD(0);
}

// Null means the index is out of range. A parameter without a list gets the shared empty one,
// which is static so that the pointer stays valid after the return.
const std::vector<sInformListEntry>* cNetObject::InformList(cParameterIndex parameterIndex) const
{
    static const std::vector<sInformListEntry> kNoSubscribers;
    if (parameterIndex.Value() >= mNumberOfParameters)
        return nullptr;
    const std::vector<sInformListEntry>* list = FindInformList(parameterIndex);
    return list ? list : &kNoSubscribers;
}
