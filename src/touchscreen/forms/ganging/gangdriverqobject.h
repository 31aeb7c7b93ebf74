// One gang's connection to "Channel Ganging" (parameter 0x1000 + gang, linked both ways with send
// current value): the driver keeps the gang's record (strip type, 8 member slots, 13 attribute
// flags), replaces it when the model sends the gang (ReceivedNewGangSettings, on the pump) and
// sends it, 22 bytes, on the action tick after the page changed it; several changes between two
// ticks make one send of the latest record. The link is made by the system builder some time after
// the driver is made, and the model answers it with the gang it holds: a change the page makes
// before that answer waits for it and is sent after it (the answer does not replace the change),
// so an Apply made early is neither lost nor undone by the model's older record.
//
// Threads: setters and reads on the GUI thread, EntrypointMessage and ActionTick on the pump.
// Lock order: the record lock before the send lock; the tick never waits for either.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/channelstripkey.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <array>

class cGangDriverQObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int kNumberOfMembers = 8;
    static constexpr int kNumberOfAttributes = 13;
    static constexpr UWORD kPayloadLength = 1 + kNumberOfMembers + kNumberOfAttributes;
    static constexpr cParameterMethod kGangMethod = MethodOf(cParameterIndex(0));
    static constexpr UBYTE kEmptySlot = 0xFF;
    using tAttributes = std::array<UBYTE, kNumberOfAttributes>;

    // Construct under the registry lock.
    explicit cGangDriverQObject(UBYTE gangIndex, QObject* parent = nullptr);
    ~cGangDriverQObject() override;

    UBYTE GetGangIndex() const { return mGangIndex; }
    QList<sChannelStripKey> GetMembers() const;
    tAttributes GetAttributes() const;
    bool IsChannelInGang(const sChannelStripKey& key) const;
    void SetMembers(const QList<sChannelStripKey>& keys);
    void SetAttributes(const tAttributes& attributes);
    void SetMembersAndAttributes(const QList<sChannelStripKey>& keys, const tAttributes& attributes);
    bool IsSendPending() const;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

signals:
    void ReceivedNewGangSettings();

private:
    struct sGangRecord
    {
        UBYTE mType = 0;
        std::array<UBYTE, kNumberOfMembers> mMembers {};
        tAttributes mAttributes {};
    };
    static sGangRecord ResetRecord();
    void StoreMembers(const QList<sChannelStripKey>& keys);
    void MarkForSending();

    const UBYTE mGangIndex;
    // guards mGang
    mutable QMutex mRecordLock;
    sGangRecord mGang;
    // guards mSendPending
    mutable QMutex mSendLock;
    bool mSendPending = false;
    // guarded by mRecordLock: the model's answer to the link has come in
    bool mModelAnswered = false;
    cVXNetMessage mOutMessage;
};
