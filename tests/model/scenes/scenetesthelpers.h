// Fixtures of the scene memory tests: an engine stand-in with a configuration, stereo links and a
// recording audio consumer; model objects that answer store requests; a patch manager over a
// fixed object list; and a rig that puts them together in a temporary data tree on the real
// router.
#pragma once

#include "model/scenes/patchmanager.h"
#include "model/scenes/sceneengineinterface.h"
#include "model/scenes/sceneenvironment.h"
#include "model/scenes/scenesafeaudioconsumer.h"
#include "model/scenes/scenesafemanager.h"
#include "model/scenes/scenesafemanagerset.h"
#include "net/services/datafilenames.h"
#include "net/services/datafolders.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vxscenetest {

// Records every push it receives as a line "InputChannelSceneSafe 4 ..." (kind, index).
class cRecordingAudioConsumer : public cSceneSafeAudioConsumer
{
public:
    void InputChannelSceneSafeChanged(UBYTE n, const sInputChannelSafeFlags& f) override { Add("InputSafe", n, f); }
    void InputChannelRecallFilterChanged(UBYTE n, const sInputChannelSafeFlags& f) override { Add("InputFilter", n, f); }
    void MixChannelSceneSafeChanged(UBYTE n, const sMixChannelSafeFlags& f) override { Add("MixSafe", n, f); }
    void MixChannelRecallFilterChanged(UBYTE n, const sMixChannelSafeFlags& f) override { Add("MixFilter", n, f); }
    void FXReturnSceneSafeChanged(UBYTE n, const sFXReturnSafeFlags& f) override { Add("FXReturnSafe", n, f); }
    void FXReturnRecallFilterChanged(UBYTE n, const sFXReturnSafeFlags& f) override { Add("FXReturnFilter", n, f); }
    void FXSendSceneSafeChanged(UBYTE n, const sFXSendSafeFlags& f) override { Add("FXSendSafe", n, f); }
    void FXSendRecallFilterChanged(UBYTE n, const sFXSendSafeFlags& f) override { Add("FXSendFilter", n, f); }
    void FXUnitSceneSafeChanged(UBYTE n, const sFXUnitSafeFlags& f) override { Add("FXUnitSafe", n, f); }
    void FXUnitRecallFilterChanged(UBYTE n, const sFXUnitSafeFlags& f) override { Add("FXUnitFilter", n, f); }
    void DCASceneSafeChanged(UBYTE n, const sDCASafeFlags& f) override { Add("DCASafe", n, f); }
    void DCARecallFilterChanged(UBYTE n, const sDCASafeFlags& f) override { Add("DCAFilter", n, f); }
    void GeneralSceneSafeChanged(const sGeneralSafeFlags& f) override { Add("GeneralSafe", 0, f); }
    void GeneralRecallFilterChanged(const sGeneralSafeFlags& f) override { Add("GeneralFilter", 0, f); }
    void PreampSceneSafeChanged(UBYTE n, bool safe) override { mPushes << QStringLiteral("PreampSafe %1 %2").arg(n).arg(safe); }
    void PreampRecallFilterChanged(UBYTE n, bool f) override { mPushes << QStringLiteral("PreampFilter %1 %2").arg(n).arg(f); }

    QStringList mPushes;

private:
    template <typename tRecord>
    void Add(const char* kind, UBYTE index, const tRecord& flags)
    {
        QString bytes;
        for (std::size_t i = 0; i < flags.Size(); ++i)
            bytes += QString::number(flags.Bytes()[i]);
        mPushes << QStringLiteral("%1 %2 %3").arg(QLatin1String(kind)).arg(index).arg(bytes);
    }
};

// The engine as the scene memory sees it; registered while it lives.
class cFakeSceneEngine : public cSceneEngineInterface
{
public:
    cFakeSceneEngine() { SetSceneEngine(this); }
    ~cFakeSceneEngine() override { SetSceneEngine(nullptr); }
    cFakeSceneEngine(const cFakeSceneEngine&) = delete;
    cFakeSceneEngine& operator=(const cFakeSceneEngine&) = delete;

    sMixerConfigurationSettings GetSceneMixerConfiguration() const override { return mConfiguration; }
    bool IsSceneInputPairLinked(UBYTE pair) const override { return pair < 24 && mLinks[pair]; }
    cSceneSafeAudioConsumer* GetSceneSafeAudioConsumer() const override { return mWithAudio ? &mAudio : nullptr; }
    std::string GetOptionCardObjectName() const override { return mOptionCard; }
    void SetSceneCrossfadeTicks(UWORD ticks) override { mCrossfadeTicks = ticks; }

    sMixerConfigurationSettings mConfiguration;
    bool mLinks[24] = {};
    mutable cRecordingAudioConsumer mAudio;
    bool mWithAudio = true;
    std::string mOptionCard;
    UWORD mCrossfadeTicks = 0xFFFF;
};

// A model object with a stored status: answers M_ALL_GET_CURRENT_STORE with it (or with
// M_REPLY_FAIL when told to) and records what it is handed back.
class cStatusObject : public vxtest::cRecordingProbe
{
public:
    cStatusObject(const char* name, QByteArray status)
        : cRecordingProbe(name)
        , mStatus(std::move(status))
    {
    }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        cRecordingProbe::EntrypointMessage(message);
        if (message.GetMethod() != M_ALL_GET_CURRENT_STORE)
            return;
        ++mStoreRequests;
        if (mSilent)
            return;
        const UWORD method = mRefuse ? M_REPLY_FAIL : M_REPLY_OK;
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), method,
                                            mRefuse ? 0 : static_cast<UWORD>(mStatus.size()));
        if (!mRefuse && !mStatus.isEmpty())
            std::memcpy(reply.GetPayloadPointer(0), mStatus.constData(), static_cast<std::size_t>(mStatus.size()));
        SendNetMessage(reply);
    }

    // The payloads handed back with `method` (10 or 14).
    QList<QByteArray> Applied(UWORD method) const
    {
        QList<QByteArray> list;
        for (const cVXNetMessage& m : ReceivedWithMethod(method))
            list << QByteArray(reinterpret_cast<const char*>(m.GetPayloadPointer(0)), m.GetLength());
        return list;
    }

    QByteArray mStatus;
    bool mRefuse = false;
    // Never answers a status request.
    bool mSilent = false;
    int mStoreRequests = 0;
};

// A patch manager over a fixed list of object names.
class cListPatchManager : public cPatchManager
{
public:
    explicit cListPatchManager(std::vector<std::string> objects)
        : cPatchManager(kObjectName)
        , mObjects(std::move(objects))
    {
    }
    ~cListPatchManager() override = default;

    bool GetNextObject(bool restart, char* name, UBYTE*, UBYTE& keyCount) override
    {
        if (restart)
            mNext = 0;
        if (mNext >= mObjects.size())
            return false;
        std::strncpy(name, mObjects[mNext++].c_str(), kObjectNameSize - 1);
        keyCount = 0;
        return true;
    }

    std::vector<std::string> mObjects;
    std::size_t mNext = 0;
};

// The patch manager over "Object A", "Object B" and "Object C", counting the read requests of a
// patch intermediate (names, descriptions, crossfade times) and the recalls it is asked for.
class cCountingPatchManager : public cListPatchManager
{
public:
    cCountingPatchManager()
        : cListPatchManager({ "Object A", "Object B", "Object C" })
    {
    }
    ~cCountingPatchManager() override = default;

    void EntrypointMessage(cVXNetMessage& message) override
    {
        const UWORD method = message.GetMethod();
        if (method == M_PATCH_GET_NAME || method == M_PATCH_GET_DESCRIPTION || method == M_PATCH_GET_CROSSFADE_TIME)
            ++mReadRequests;
        if (method == P_RECALL || method == P_RECALL_2) {
            QMutexLocker locker(&mRecallsLock);
            mRecalls << (message.GetLength() >= 2 ? message.GetUWORD(0) : 0xFFFF);
        }
        cListPatchManager::EntrypointMessage(message);
    }

    QList<UWORD> Recalls() const
    {
        QMutexLocker locker(&mRecallsLock);
        return mRecalls;
    }

    std::atomic<int> mReadRequests { 0 };

private:
    mutable QMutex mRecallsLock; // guards mRecalls
    QList<UWORD> mRecalls;
};

// A mixer configuration from its counts, in record order.
using vxtest::MakeMixerConfiguration;
inline constexpr auto MixerConfiguration = [](auto... counts) { return MakeMixerConfiguration(counts...); };

inline QByteArray Word(UWORD value)
{
    QByteArray bytes;
    bytes.append(char(value >> 8)).append(char(value));
    return bytes;
}

inline QByteArray Long(ULONG value)
{
    return Word(UWORD(value >> 16)) + Word(UWORD(value));
}

inline std::vector<UBYTE> Bytes(const QByteArray& bytes)
{
    return std::vector<UBYTE>(bytes.begin(), bytes.end());
}

inline QByteArray Payload(const cVXNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

inline QString PatchesPath(const QString& name)
{
    return GetPatchesFolder() + name;
}

inline QString DefaultFilterPath()
{
    return GetDataFolder() + QLatin1String(DataFileNames::kDefaultSceneFilter);
}

// Everything a patch manager test needs: a data tree, the router, the engine stand-in, the safe
// managers, the patch manager over `objects`, a client subscribed to every announcement, and
// three status objects "Object A", "Object B", "Object C" (when asked).
class cSceneRig
{
public:
    explicit cSceneRig(bool withObjects = true)
    {
        Build();
        if (withObjects) {
            mObjects.push_back(std::make_unique<cStatusObject>("Object A", QByteArray("\x01" "aa", 3)));
            mObjects.push_back(std::make_unique<cStatusObject>("Object B", QByteArray("\x01" "bbbb", 5)));
            mObjects.push_back(std::make_unique<cStatusObject>("Object C", QByteArray("\x02" "c", 2)));
        }
    }
    ~cSceneRig()
    {
        mObjects.clear();
        mManager.reset();
        mSafes.reset();
        mClient.reset();
    }

    // A new patch manager (and safe managers) over the same data folder, as after a restart.
    void Restart()
    {
        mManager.reset();
        mSafes.reset();
        mClient.reset();
        Build();
    }

    void Send(UWORD method, const QByteArray& payload = {}, UWORD connectionId = 0)
    {
        mRuntime.Post(vxtest::MakeMessage(mManager->GetHandle(), method, Bytes(payload), mClient->GetHandle(),
                                          connectionId));
        mRuntime.Drain();
    }

    // Payloads the client received with `method`, oldest first.
    QList<QByteArray> Received(UWORD method) const
    {
        QList<QByteArray> list;
        for (const cVXNetMessage& m : mClient->ReceivedWithMethod(method))
            list << Payload(m);
        return list;
    }
    // The methods of the announcements the client received, in order.
    QList<UWORD> Announcements() const
    {
        QList<UWORD> list;
        for (const cVXNetMessage& m : mClient->Received()) {
            if (m.GetMethod() >= kFirstParameterMethod)
                list << m.GetMethod();
        }
        return list;
    }

    cStatusObject& Object(int i) { return *mObjects[static_cast<std::size_t>(i)]; }

    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    cFakeSceneEngine mEngine;
    std::unique_ptr<cSceneSafeManagerSet> mSafes;
    std::unique_ptr<cListPatchManager> mManager;
    std::unique_ptr<vxtest::cRecordingProbe> mClient;
    std::vector<std::unique_ptr<cStatusObject>> mObjects;

private:
    void Build()
    {
        mSafes = std::make_unique<cSceneSafeManagerSet>(nullptr);
        mManager = std::make_unique<cListPatchManager>(std::vector<std::string> { "Object A", "Object B", "Object C" });
        mSafes->ConnectPatchManager(mManager.get());
        mClient = std::make_unique<vxtest::cRecordingProbe>("Scene Client");
        for (UWORD p = cPatchManager::P_RECALL; p <= cPatchManager::P_RECALL_FILTER_CHANGED; ++p)
            mRuntime.Subscribe(*mManager, p, *mClient, p);
        mClient->Clear();
    }
};

} // namespace vxscenetest
