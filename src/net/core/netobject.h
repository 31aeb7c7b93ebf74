// Base of every network-addressable object: a unique name (at most 63 characters), a handle
// given by the registry router, parameters with one inform list each, and a delete list of the
// objects that hold references to this one. A parameter's inform list is made when it gets its
// first subscriber (and then kept, for the links made again): most parameters of a large object
// never have one.
//
// Every derived destructor calls Unregister() first, so that no message or tick reaches a
// half-destroyed object. Objects are created, linked and destroyed on the pump or under the
// registry lock (LockRegistryRouter).
#pragma once

#include "net/core/netmethods.h"
#include "net/core/vxnetmessage.h"
#include "net/core/vxtypes.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct sInformListEntry
{
    UWORD mConnectionId;
    UWORD mHandle;
    UWORD mMethod;
    UBYTE mUDP;
};

struct sDeleteListEntry
{
    UWORD mConnectionId;
    UWORD mHandle;
    UWORD mCount;
};

class cNetObject
{
public:
    static constexpr int kMaxNameLength = 63;

    cNetObject(const char* name, UWORD numberOfParameters, bool inTickList, bool inTockList);
    virtual ~cNetObject();
    cNetObject(const cNetObject&) = delete;
    cNetObject& operator=(const cNetObject&) = delete;

    virtual void EntrypointMessage(cVXNetMessage& message);
    virtual void ActionTick();
    virtual void ActionTock();
    virtual void RemoveConnection(UWORD connectionId);
    virtual void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                 cParameterMethod parameterMethod);

    // First step of every derived destructor.
    void Unregister();

    // Passes an event, a request or a reply on to the subscribers of the parameter named by the
    // message's method, except the one that sent it (its connection id and source): a key press, a
    // rotary step, a command, a stream of meter frames, where the same payload twice means twice.
    // A value (a parameter that holds state and answers a new subscriber with it) is told through
    // InformValue instead.
    void InformEvent(const cVXNetMessage& message);
    // The one way to tell the subscribers of a value parameter the value this object now holds.
    // `value` carries the parameter's method and the value as stored; `cause` is the write that
    // led to it (from a peer, a page or a linked object), or null for a change of the object's
    // own. The rule of the bus: the writer is never told back what it wrote; nobody is told a
    // value that is the one last told on that parameter; a writer whose value was not taken as
    // written (clamped, refused, a read-only parameter) is told the stored value, alone. A write
    // of another parameter (a derived value) counts as a change of the object's own.
    void InformValue(const cVXNetMessage& value, const cVXNetMessage* cause = nullptr);
    // The same for a value given as its bytes: tells parameter `method` holding `bytes` (nothing
    // to do while the parameter has no subscriber).
    void InformValue(cParameterMethod method, const UBYTE* bytes, UWORD length, const cVXNetMessage* cause = nullptr);

    // Forgets the value last told on a value parameter (its subscribers may no longer all hold
    // it), so that the next value told there goes out even when it is that one.
    void ForgetToldValue(cParameterMethod method);

    // Tells every subscriber of a value parameter the value it holds, unchanged too, none left
    // out: the answer to a request to tell it again (a control taken over posts what it shows, to
    // bring the others back to it). Kept as the value last told.
    void RetellValue(const cVXNetMessage& value);

    // Which of this object's parameters are values and which are events. A class whose table says
    // so (MarkParameterKinds, from its constructor) has the bus choose the rule for it: whichever of
    // InformEvent and InformValue a caller uses, a value parameter is told by the value rule and an
    // event parameter is passed on as an event. An object of a class that has not said so keeps
    // the caller's choice.
    bool HasParameterKinds() const { return mParameterKindsMarked; }
    bool IsEventParameter(cParameterIndex index) const;
    UWORD GetNumberOfInformListItems(cParameterMethod parameterMethod) const;

    void AddObjectToInformList(const cVXNetMessage& message);
    void RemoveObjectFromInformList(const cVXNetMessage& message);
    void AddObjectToDeleteList(const cVXNetMessage& message);
    void RemoveObjectFromDeleteList(const cVXNetMessage& message);
    void ObjectDeleted(const cVXNetMessage& message);
    // Called by the router after this object refused `write` (a check marked it refused): the
    // writer, when it subscribes to the parameter written and the parameter answers a new
    // subscriber with its value (it has a value last told), is answered as a new subscriber is
    // (UpdateNewObject), and so told the value kept, alone. A writer that does not subscribe is
    // told nothing. An object whose parameter is a record of many (a field per scene) tells the
    // writer that record's stored field instead.
    virtual void AnswerRefusedWrite(const cVXNetMessage& write);
    // The subscriptions of the sender of `write` to the parameter it writes (none when it does not
    // subscribe or the method is no parameter): where a refused writer is told the value kept.
    std::vector<sInformListEntry> WriterSubscriptions(const cVXNetMessage& write) const;

    void SetHandle(UWORD handle);
    UWORD GetHandle() const { return mHandle; }
    const char* GetObjectName() const { return mObjectName; }
    UWORD GetNumberOfParameters() const { return mNumberOfParameters; }
    bool IsRegistered() const { return mRegistered; }
    // The registry's count of registrations just after this object took its name (0 when it holds
    // no name): links queued from then on are links to this object, see GetRegistrationCount.
    std::uint64_t GetRegistrationStamp() const { return mRegistrationStamp; }
    void SetRegistrationStamp(std::uint64_t stamp) { mRegistrationStamp = stamp; }

    // Read-only views for diagnostics and tests: the inform list of a parameter (empty when it has
    // no subscriber), null for an index outside the parameters. Read it at once: it holds only
    // until another parameter of the object gets its first subscriber.
    const std::vector<sInformListEntry>* InformList(cParameterIndex parameterIndex) const;
    const std::vector<sDeleteListEntry>& DeleteList() const { return mDeleteList; }

protected:
    // Builds mReplyMessage as a message of `length` bytes from this object to (connection, handle)
    // with `method`; the caller fills the payload and sends it.
    cVXNetMessage& PrepareReply(UWORD connectionId, UWORD handle, UWORD method, UWORD length);
    // Addresses `message` as a change of this object's parameter `method` for all its subscribers
    // (connection id and destination 0xFFFF) with a payload of `length` bytes, for
    // InformEvent; the caller fills the payload.
    // A parameter's index is not its method (MethodOf converts).
    cVXNetMessage& PrepareInform(cVXNetMessage& message, cParameterMethod method, UWORD length) const;

    // A block of parameters that are events, requests or replies: `count` parameters from `first`.
    struct sEventParameters
    {
        cParameterIndex mFirst;
        UWORD mCount = 1;
    };
    // Marks every parameter of this object a value except `events`. A derived class that adds
    // events of its own calls it again: the events add up.
    void MarkParameterKinds(std::initializer_list<sEventParameters> events = {});

    char mObjectName[kMaxNameLength + 1] {};
    cVXNetMessage mInformMessage;
    cVXNetMessage mReplyMessage;

private:
    // Inform lists keep the newest subscriber first: entries are stored oldest first and walked
    // from the back.
    std::vector<sDeleteListEntry> mDeleteList;
    // Where each (connection, handle) of a long delete list stands in it: an object that many
    // objects link to (a selector, a manager) is told of each link, so the list was scanned for
    // every one of them. Dropped by a removal (which moves the entries after it); built again once
    // the scans made since would have paid for it, so a list that keeps shrinking and growing
    // costs no more than a scan per look-up.
    std::unordered_map<std::uint32_t, std::uint32_t> mDeleteIndex;
    bool mDeleteIndexBuilt = false;
    std::uint32_t mDeleteScansWithoutIndex = 0;
    bool mRegistered = false;
    UWORD mNumberOfParameters = 0;
    // The inform lists of the parameters that have had subscribers, in the order they got their
    // first, and for each parameter the place of its list there (kNoInformList: none); the places
    // are made with the first subscription.
    static constexpr UWORD kNoInformList = 0xFFFF;
    std::vector<std::vector<sInformListEntry>> mInformLists;
    std::unique_ptr<UWORD[]> mInformListOf;
    // The payload the subscribers of a parameter were last told, by parameter index: kept by
    // InformValue, and from the answer to a parameter's first subscriber; InformEvent keeps an
    // entry current. A later subscriber answered with another payload (or not answered at once)
    // drops the entry, since the others may hold what they were told before.
    std::unordered_map<UWORD, std::vector<UBYTE>> mLastTold;
    // The event parameters as [first, first + count) index ranges, when the class marked its kinds.
    std::vector<std::pair<UWORD, UWORD>> mEventParameters;
    bool mParameterKindsMarked = false;
    UWORD mHandle = kNoHandle;
    std::uint64_t mRegistrationStamp = 0;

    void SendInform(const sInformListEntry& entry);
    // Passes `message` (parameter `index`, in range) on to every subscriber but the one on
    // (senderConnection, senderHandle).
    void TellEvent(int index, const cVXNetMessage& message, UWORD senderConnection, UWORD senderHandle);
    // Answers subscriber (connection, handle, its inform method) of parameter `index` (in range)
    // what the object holds, through UpdateNewObject, and keeps the value last told in line with
    // the answer: taken as it when `onlySubscriber`, else kept only while the answer matches it.
    void AnswerSubscriber(int index, UWORD connectionId, UWORD handle, UWORD informMethod, bool onlySubscriber);
    // Tells parameter `index` (in range) by the value rule.
    void TellValue(int index, const cVXNetMessage& value, const cVXNetMessage* cause);
    // The subscribers of parameter `index` (in range), or null when it has never had one.
    const std::vector<sInformListEntry>* FindInformList(int index) const;
    // The inform list of parameter `index` (in range), made when it has none.
    std::vector<sInformListEntry>& MakeInformList(int index);
    // The delete list's entry for (connection, handle), or null.
    sDeleteListEntry* FindDeleteListEntry(UWORD connectionId, UWORD handle);
    // After entries left the delete list.
    void DeleteListShrank();
};

// A message with connection id 0 is posted into the router's ring; any other goes to the network
// transport. The message is copied; the caller keeps it.
void SendNetMessage(const cVXNetMessage& message);
void SendNetMessageUDP(const cVXNetMessage& message);
