// Stand-ins for what the routing model talks to: the UI name and colour manager (channel names
// with listeners per key), the UI utility's channel type names (the English texts), the mixer's
// "Channel Mapper" (routing tables, unpatched = 16, 0), a fixture with the point manager on a test
// runtime, and the discovered configurations.
#pragma once

#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/channelnamesource.h"
#include "console/routing/channeltypenamesource.h"
#include "net/core/registryrouter.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "support/discoveredconfiguration.h"
#include "support/nettesthelpers.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <map>
#include <vector>

namespace routingtest {

// Lets a test drive the routing model from memory: names, type texts and routing tables are held
// here and the model reads or subscribes to them. A name change runs its listeners directly inside
// SetName, while a table change travels as a net message to the mapper's subscribers. What the
// model writes back to the mapper is only recorded and leaves the tables as built. Names and
// listeners share one integer key, type times 256 plus number, so type 2 with number 5 gives 517;
// keys stay distinct while numbers are below 256.
inline int KeyIndex(sChannelStripKey key)
{
    return int(key.mStripType) * 256 + key.mStripNumber;
}

// The name and colour manager's part that the points use: names per key ("NoName" until set,
// "Unused" for the empty key) and listeners told of every SetName, after the lock is released.
class cFakeChannelNames : public cChannelNameSource
{
public:
    QString GetName(sChannelStripKey key) const override
    {
        // The empty key is answered before the lock and the map, so a name set for it does not
        // show here.
        if (key.mStripType == STRIP_NONE)
            return QStringLiteral("Unused");
        QMutexLocker lock(&mLock);
        return mNames.value(KeyIndex(key), QStringLiteral("NoName"));
    }
    void AddNameChangeListener(cNameChangeListener* listener, sChannelStripKey key) override
    {
        QMutexLocker lock(&mLock);
        QList<cNameChangeListener*>& listeners = mListeners[KeyIndex(key)];
        // A listener added twice for one key is held once, so it hears each change once and counts
        // once.
        if (!listeners.contains(listener))
            listeners.append(listener);
    }
    void RemoveNameChangeListener(cNameChangeListener* listener, sChannelStripKey key) override
    {
        QMutexLocker lock(&mLock);
        // Removing a listener that was not added is harmless: the lookup may create an empty list,
        // which adds nothing to the counts.
        mListeners[KeyIndex(key)].removeAll(listener);
    }

    void SetName(sChannelStripKey key, const QString& name)
    {
        // The list is copied under the lock and called after it. The mutex is not recursive, so a
        // listener that calls GetName or removes itself from NameChanged would deadlock if the
        // lock were still held. Because the copy holds plain pointers, every listener in it must
        // stay alive until the loop ends. Listeners are told even when the name is unchanged.
        QList<cNameChangeListener*> listeners;
        {
            QMutexLocker lock(&mLock);
            mNames[KeyIndex(key)] = name;
            listeners = mListeners.value(KeyIndex(key));
        }
        for (cNameChangeListener* listener : listeners)
            listener->NameChanged(key, name);
    }
    // Counts registrations, not distinct listeners: one listener on three keys counts as 3.
    int ListenerCount() const
    {
        QMutexLocker lock(&mLock);
        int count = 0;
        for (const QList<cNameChangeListener*>& listeners : mListeners)
            count += int(listeners.size());
        return count;
    }
    int ListenerCount(sChannelStripKey key) const
    {
        QMutexLocker lock(&mLock);
        return int(mListeners.value(KeyIndex(key)).size());
    }

private:
    mutable QMutex mLock;
    QHash<int, QString> mNames;
    QHash<int, QList<cNameChangeListener*>> mListeners;
};

// The UI utility's type names and side words, untranslated.
class cFakeChannelTypeNames : public cChannelTypeNameSource
{
public:
    // The unnamed flag has no effect, and mono and stereo variants share one text. The suffix flag
    // matters for the two main types alone.
    QString GetChannelTypeName(eChannelStripType type, bool, bool withMainModeSuffix) const override
    {
        switch (type) {
        case STRIP_INPUT: return QStringLiteral("Input");
        case STRIP_MONO_GROUP: case STRIP_STEREO_GROUP: return QStringLiteral("Group");
        case STRIP_MONO_AUX: case STRIP_STEREO_AUX: return QStringLiteral("Aux");
        case STRIP_MONO_FX_SEND: case STRIP_STEREO_FX_SEND: return QStringLiteral("FX Send");
        case STRIP_MAIN_MC: return withMainModeSuffix ? QStringLiteral("Main(M/C)") : QStringLiteral("Main");
        case STRIP_MAIN_LR: return withMainModeSuffix ? QStringLiteral("Main(LR)") : QStringLiteral("Main");
        case STRIP_MONO_MATRIX: case STRIP_STEREO_MATRIX: return QStringLiteral("Matrix");
        case STRIP_FX_RETURN: return QStringLiteral("FX Return");
        case STRIP_DCA: return QStringLiteral("DCA");
        case STRIP_MONO_WEDGE: return QStringLiteral("Wedge");
        case STRIP_STEREO_IEM: return QStringLiteral("IEM");
        case STRIP_MIDI: return QStringLiteral("MIDI");
        default: return QStringLiteral("Unused");
        }
    }
    QString GetShortChannelTypeName(eChannelStripType type, bool stereo) const override
    {
        QString name;
        switch (type) {
        case STRIP_INPUT: name = QStringLiteral("Ip"); break;
        case STRIP_MONO_GROUP: case STRIP_STEREO_GROUP: name = QStringLiteral("Grp"); break;
        case STRIP_MONO_AUX: case STRIP_STEREO_AUX: name = QStringLiteral("Aux"); break;
        case STRIP_MONO_FX_SEND: case STRIP_STEREO_FX_SEND: name = QStringLiteral("FX"); break;
        case STRIP_MAIN_MC: case STRIP_MAIN_LR: name = QStringLiteral("Main"); break;
        case STRIP_MONO_MATRIX: case STRIP_STEREO_MATRIX: name = QStringLiteral("Mtx"); break;
        case STRIP_FX_RETURN: name = QStringLiteral("FXRet"); break;
        case STRIP_DCA: name = QStringLiteral("DCA"); break;
        case STRIP_MONO_WEDGE: case STRIP_STEREO_IEM: name = QStringLiteral("PAFL"); break;
        case STRIP_MIDI: name = QStringLiteral("MIDI"); break;
        default: break;
        }
        // The prefix needs both the flag and one of these four types: a stereo aux gives "StAux"
        // with the flag and "Aux" without it, while STRIP_MAIN_LR stays "Main" and
        // STRIP_STEREO_IEM stays "PAFL" either way. An unlisted type gives an empty name.
        const bool stereoType = type == STRIP_STEREO_GROUP || type == STRIP_STEREO_AUX
                             || type == STRIP_STEREO_FX_SEND || type == STRIP_STEREO_MATRIX;
        return stereo && stereoType ? QStringLiteral("St") + name : name;
    }
    QString GetChannelNameSuffix(bool stereo, bool left) const override
    {
        // Without stereo the side is ignored and the suffix is a null string.
        return !stereo ? QString() : left ? QStringLiteral("Left") : QStringLiteral("Right");
    }
    QString GetShortChannelNameSuffix(bool stereo, bool left) const override
    {
        return !stereo ? QString() : left ? QStringLiteral("L") : QStringLiteral("R");
    }
    QString GetStereoShortPrefix() const override { return QStringLiteral("St"); }
    QString GetStereoText() const override { return QStringLiteral("Stereo"); }
    QString GetMonoText() const override { return QStringLiteral("Mono"); }
};

// The mixer's "Channel Mapper": one routing table per parameter the point manager links (two
// bytes a target, unpatched = 16, 0), sent to new subscribers; records what it receives.
class cStubChannelMapper : public cNetObject
{
public:
    cStubChannelMapper()
        : cNetObject("Channel Mapper", 0x65, false, false)
    {
        for (int type = 0; type < kNumberOfAudioTargetTypes; ++type) {
            const auto target = static_cast<eAudioTargetType>(type);
            // A parameter of 0 means the target type has no table here and is skipped.
            if (const UWORD parameter = cAudioSendRecievePointManager::GetChannelMapperParameter(target)) {
                // Target types that return the same parameter extend one table in enum order. With
                // 4 targets and then 2, the table has 12 bytes and the second type starts at byte
                // 8.
                std::vector<UBYTE>& table = mTables[parameter];
                for (int n = 0; n < AudioTargetCount(target); ++n)
                    table.insert(table.end(), { UBYTE(SOURCE_MUTED_CHANNEL), 0 });
            }
        }
    }
    // Unregisters in the destructor body, while the tables, the lock and the recorded messages
    // still exist.
    ~cStubChannelMapper() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        // Parameter writes stop here and do not reach the base class; lower methods go on to it,
        // so the base object's own handling keeps working.
        if (message.GetMethod() >= kFirstParameterMethod) {
            QMutexLocker lock(&mLock);
            mReceived.push_back(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
    {
        // The reply goes to the one new subscriber, under the method it asked to be informed with.
        // It carries the table as built, even after a Send or a recorded write.
        cVXNetMessage value = Table(parameterMethod);
        value.SetConnectionId(connectionId);
        value.SetDestination(handle);
        value.SetSource(GetHandle());
        value.SetMethod(informMethod);
        SendNetMessage(value);
    }

    // A routing change on the mixer side: the table (or any payload) goes to the subscribers.
    void Send(UWORD parameter, const std::vector<UBYTE>& payload)
    {
        // The payload goes out as given, without a check against the table's size, so a test can
        // send a short or odd one. Its length must fit a UWORD. The stored table is not updated.
        cVXNetMessage message(UWORD(payload.size()));
        for (std::size_t i = 0; i < payload.size(); ++i)
            message.SetUBYTE(payload[i], UWORD(i));
        message.SetConnectionId(kLocalConnection);
        message.SetSource(GetHandle());
        message.SetMethod(parameter);
        InformEvent(message);
    }
    // Returns a copy that a test can patch and hand to Send. A parameter without a table throws
    // std::out_of_range.
    std::vector<UBYTE> UnpatchedTable(UWORD parameter) const { return mTables.at(parameter); }

    std::vector<cVXNetMessage> Received() const
    {
        QMutexLocker lock(&mLock);
        return mReceived;
    }
    void Clear()
    {
        QMutexLocker lock(&mLock);
        mReceived.clear();
    }

private:
    cVXNetMessage Table(UWORD parameter) const
    {
        const auto it = mTables.find(parameter);
        // An unknown parameter gives an empty message instead of an exception, unlike
        // UnpatchedTable.
        const std::vector<UBYTE> bytes = it != mTables.end() ? it->second : std::vector<UBYTE> {};
        cVXNetMessage message(UWORD(bytes.size()));
        for (std::size_t i = 0; i < bytes.size(); ++i)
            message.SetUBYTE(bytes[i], UWORD(i));
        return message;
    }

    // Filled in the constructor and only read afterwards, which is why it is used without the
    // lock; mLock guards mReceived.
    std::map<UWORD, std::vector<UBYTE>> mTables;
    mutable QMutex mLock;
    std::vector<cVXNetMessage> mReceived;
};

// The point manager with its doubles on a test runtime, linked with the stub Channel Mapper.
struct sRoutingFixture
{
    // The body runs once all members exist, so messages queued while they were built are handled
    // before the test starts.
    sRoutingFixture() { mRuntime.Drain(); }

    vxtest::cTestRuntime mRuntime;
    cFakeChannelNames mNames;
    cFakeChannelTypeNames mTypeNames;
    cStubChannelMapper mMapper;
    // Declared last because it is given pointers to the two name sources: they are built before it
    // and destroyed after it, and the runtime outlives them all. Keep this order when adding
    // members.
    cAudioSendRecievePointManager mManager { cAudioSendRecievePointManager::kObjectName, &mNames, &mTypeNames };
};

using vxtest::SetDiscoveredConfiguration;

} // namespace routingtest
