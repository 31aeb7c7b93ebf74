// The editor's side of the end-to-end tests, in the test process: the registry router with its
// pump, the connection pool with the heartbeat (clients connect to the unit's port), stand-ins for
// the editor's own objects that a connection touches ("Torv Box Identification", "Show Manager Net
// Object", "Surface Soft Controls", "Quorl Device Status Repeater"), a connection manager and its
// connect dialog. The unit is the headless unit program (dravo-unit) started on loopback.
//
// Every message the editor sends to a unit passes a recording transport, so tests can tell what
// travelled (and what never did, such as a typed password).
#pragma once

#include "../unit/unitprocess.h"
#include "mixerconfigurationsettings.h"
#include "nettesthelpers.h"
#include "networkconnection.h"
#include "networktransport.h"
#include "registryrouter.h"
#include "remoteconnectiondialog.h"
#include "remoteconnectionmanager.h"
#include "remotetesthelpers.h"
#include "restartrecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

namespace vxremotetest {

// The editor's "Torv Box Identification" as far as a connection uses it: parameter 3 carries the
// mixer configuration (nine bytes and a flag), method 0x102 sets it and informs every subscriber
// but the sender, as the engine's box does; methods 0x100 and 0x101 answer the identification text
// and the box type.
class cLocalTorvBoxStandIn : public cNetObject
{
public:
    static constexpr UWORD kParameterMethod = PARAMETER_BASE + 3;
    static constexpr UWORD kStatusMethod = 0x100;
    static constexpr UWORD kBoxTypeMethod = 0x101;
    static constexpr UWORD kSetMethod = 0x102;
    static constexpr UWORD kLength = sMixerConfigurationSettings::kMessageSize + 1;

    explicit cLocalTorvBoxStandIn(const sMixerConfigurationSettings& configuration)
        : cNetObject("Torv Box Identification", 8, false, false)
        , mConfiguration(configuration)
    {
    }
    ~cLocalTorvBoxStandIn() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == kStatusMethod) {
            static constexpr char kText[] = "DravoStagebox V1.0";
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                                sizeof kText);
            reply.SetString(kText, 0);
            SendNetMessage(reply);
            return;
        }
        if (message.GetMethod() == kBoxTypeMethod) {
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 1);
            reply.SetUBYTE(0, 0);
            SendNetMessage(reply);
            return;
        }
        if (message.GetMethod() != kSetMethod) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        if (message.GetLength() < kLength)
            return;
        sMixerConfigurationSettings configuration;
        configuration.UnpackMessage(message);
        {
            QMutexLocker locker(&mLock);
            ++mSetCount;
            if (configuration == mConfiguration)
                return;
            mConfiguration = configuration;
        }
        Inform(message.GetConnectionId(), message.GetSource());
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD parameterMethod) override
    {
        if (parameterMethod != kParameterMethod) {
            cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
            return;
        }
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, kLength);
        Configuration().PackMessage(reply, 0);
        reply.SetUBYTE(0, sMixerConfigurationSettings::kMessageSize);
        SendNetMessage(reply);
    }

    // A change made in the editor itself (informs every subscriber).
    void ChangeLocally(const sMixerConfigurationSettings& configuration)
    {
        cRegistryLocker locker;
        {
            QMutexLocker lock(&mLock);
            mConfiguration = configuration;
        }
        Inform(kNoConnection, kNoHandle);
    }

    sMixerConfigurationSettings Configuration() const
    {
        QMutexLocker locker(&mLock);
        return mConfiguration;
    }
    int SetCount() const
    {
        QMutexLocker locker(&mLock);
        return mSetCount;
    }

private:
    void Inform(UWORD senderConnection, UWORD senderHandle)
    {
        cVXNetMessage inform(kLength);
        Configuration().PackMessage(inform, 0);
        inform.SetUBYTE(0, sMixerConfigurationSettings::kMessageSize);
        inform.SetMethod(kParameterMethod);
        inform.SetConnectionId(senderConnection);
        inform.SetSource(senderHandle);
        InformListMembers(inform);
    }

    mutable QMutex mLock;
    sMixerConfigurationSettings mConfiguration;
    int mSetCount = 0;
};

// Passes everything to the pool and keeps a copy of every message sent to a unit.
class cRecordingTransport : public cNetworkTransport
{
public:
    explicit cRecordingTransport(cNetworkTransport* inner)
        : mInner(inner)
    {
    }
    void SendMessage(const cVXNetMessage& message) override
    {
        Record(message);
        mInner->SendMessage(message);
    }
    void SendMessageUDP(const cVXNetMessage& message) override
    {
        Record(message);
        mInner->SendMessageUDP(message);
    }
    UWORD GetConnectionForHost(const char* host) override { return mInner->GetConnectionForHost(host); }
    bool GetHostNameOfConnection(UWORD connectionId, char* dest, int size) override
    {
        return mInner->GetHostNameOfConnection(connectionId, dest, size);
    }

    std::vector<cVXNetMessage> Sent() const
    {
        QMutexLocker locker(&mLock);
        return mSent;
    }
    int CountMethod(UWORD method) const
    {
        int count = 0;
        for (const cVXNetMessage& message : Sent())
            count += message.GetMethod() == method ? 1 : 0;
        return count;
    }
    // Whether any payload sent holds the bytes.
    bool AnyPayloadContains(const QByteArray& bytes) const
    {
        for (const cVXNetMessage& message : Sent()) {
            const UBYTE* payload = message.GetPayloadPointer(0);
            const QByteArray data(reinterpret_cast<const char*>(payload), payload ? message.GetLength() : 0);
            if (data.contains(bytes))
                return true;
        }
        return false;
    }

private:
    void Record(const cVXNetMessage& message)
    {
        QMutexLocker locker(&mLock);
        mSent.push_back(message);
    }

    cNetworkTransport* mInner;
    mutable QMutex mLock;
    std::vector<cVXNetMessage> mSent;
};

inline sMixerConfigurationSettings MakeMixerConfiguration(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFX,
                                                          UBYTE stereoFX, UBYTE monoAuxes, UBYTE stereoAuxes,
                                                          UBYTE mainMode, UBYTE stereoMatrices, UBYTE monoMatrices)
{
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = monoGroups;
    configuration.mNumberOfStereoGroups = stereoGroups;
    configuration.mNumberOfMonoFXSends = monoFX;
    configuration.mNumberOfStereoFXSends = stereoFX;
    configuration.mNumberOfMonoAuxes = monoAuxes;
    configuration.mNumberOfStereoAuxes = stereoAuxes;
    configuration.mMainMixMode = mainMode;
    configuration.mNumberOfStereoMatrices = stereoMatrices;
    configuration.mNumberOfMonoMatrices = monoMatrices;
    return configuration;
}

// The unit program's option text of a configuration (record order).
inline QString MixerConfigurationOption(const sMixerConfigurationSettings& c)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9")
        .arg(c.mNumberOfMonoGroups)
        .arg(c.mNumberOfStereoGroups)
        .arg(c.mNumberOfMonoFXSends)
        .arg(c.mNumberOfStereoFXSends)
        .arg(c.mNumberOfMonoAuxes)
        .arg(c.mNumberOfStereoAuxes)
        .arg(c.mMainMixMode)
        .arg(c.mNumberOfStereoMatrices)
        .arg(c.mNumberOfMonoMatrices);
}

// The unit's "New Mixer Configuration" event text for a configuration.
inline QString MixerConfigurationEvent(const sMixerConfigurationSettings& c)
{
    return QStringLiteral("New Mixer Configuration: MG = %1, SG = %2, MFx = %3, SFx = %4, MA = %5, SA = %6, "
                          "MC = %7, MM = %8, SM = %9")
        .arg(c.mNumberOfMonoGroups)
        .arg(c.mNumberOfStereoGroups)
        .arg(c.mNumberOfMonoFXSends)
        .arg(c.mNumberOfStereoFXSends)
        .arg(c.mNumberOfMonoAuxes)
        .arg(c.mNumberOfStereoAuxes)
        .arg(c.mMainMixMode)
        .arg(c.mNumberOfMonoMatrices)
        .arg(c.mNumberOfStereoMatrices);
}

// The editor world of one test.
class cEditorSide
{
public:
    static constexpr char kUnitAddress[] = "127.0.0.1";
    // Stand-ins to leave out (a connection then waits for the missing object).
    enum eMissing : unsigned { NOTHING_MISSING = 0, NO_TORV_BOX = 1, NO_QUORL_REPEATER = 2 };

    explicit cEditorSide(quint16 unitPort, const sMixerConfigurationSettings& configuration = DefaultConfiguration(),
                         unsigned missing = NOTHING_MISSING)
    {
        cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
        cNetworkConnection::SetTCPPort(unitPort);
        cNetworkConnection::SetConnectTimeout(cNetworkConnection::kDefaultConnectTimeoutMs);
        mRuntime = std::make_unique<vxtest::cTestRuntime>();
        mPool = cNetworkConnection::Instance();
        mPool->CreateLostCommsControllers();
        mTransport = std::make_unique<cRecordingTransport>(mPool);
        SetNetworkTransport(mTransport.get());
        {
            cRegistryLocker locker;
            if (!(missing & NO_TORV_BOX))
                mTorvBox = std::make_unique<cLocalTorvBoxStandIn>(configuration);
            mShowManager = std::make_unique<vxtest::cRecordingProbe>("Show Manager Net Object", 2, true);
            mSoftControls = std::make_unique<vxtest::cRecordingProbe>("Surface Soft Controls", 1);
            if (!(missing & NO_QUORL_REPEATER))
                mQuorlRepeater = std::make_unique<vxtest::cRecordingProbe>("Quorl Device Status Repeater", 4);
        }
        mRuntime->StartPump();

        mManager = std::make_unique<cRemoteConnectionManager>();
        mManager->SetEventLoopQuitter([this] { ++mRestartRequests; });
        mDialog = std::make_unique<cRemoteConnectionDialog>(mManager.get(), nullptr);
        mStatusLabel = mDialog->findChild<QLabel*>(QStringLiteral("mConnectionStatus"));
        // Connected after the dialog: the dialog has shown the state when this runs.
        QObject::connect(mManager.get(), &cRemoteConnectionManager::ConnectionStateChanged, mManager.get(),
                         [this](cRemoteConnectionManager::eState state) {
                             mStates << state;
                             mStatusTexts << mStatusLabel->text();
                         });
        QObject::connect(mManager.get(), &cRemoteConnectionManager::ConnectionError, mManager.get(),
                         [this](cRemoteConnectionManager::eError error) { mErrors << error; });
        mWatcher.SetIgnored(QStringLiteral("cRemoteConnectionDialog"));
    }

    ~cEditorSide()
    {
        mRuntime->StopPump();
        if (mPool)
            mPool->DestroyLostCommsControllers();
        SetNetworkTransport(mPool);
        cNetworkConnection::DestroyInstance();
        mDialog.reset();
        mManager.reset();
        {
            cRegistryLocker locker;
            mTorvBox.reset();
            mShowManager.reset();
            mSoftControls.reset();
            mQuorlRepeater.reset();
        }
        mRuntime.reset();
    }

    static sMixerConfigurationSettings DefaultConfiguration() { return MakeMixerConfiguration(0, 1, 8, 0, 6, 3, 1, 1, 0); }

    // Types the address into the dialog's field (the Custom entry) and presses a connect button.
    void Connect(bool master, const QString& address = QString::fromLatin1(kUnitAddress))
    {
        auto* edit = mDialog->findChild<QLineEdit*>(QStringLiteral("mIPAddressEdit"));
        edit->selectAll();
        edit->setText(address);
        emit edit->textEdited(edit->text());
        mDialog->show();
        if (master) {
            mWatcher.SetOneShot(QStringLiteral("Warning"), [](QDialog* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            });
            QTest::mouseClick(mDialog->findChild<QPushButton*>(QStringLiteral("mConnectAsMasterButton")), Qt::LeftButton);
        } else {
            QTest::mouseClick(mDialog->findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton")), Qt::LeftButton);
        }
    }

    cRemoteConnectionManager::eState State() const { return mManager->GetState(); }
    bool WaitForState(cRemoteConnectionManager::eState state, int timeoutMs = 20000)
    {
        return vxremotetest::WaitFor([&] { return mManager->GetState() == state; }, timeoutMs);
    }
    // Waits until the machine went back to idle after a connection attempt and every box is shut.
    bool WaitForIdleAfterAttempt(int timeoutMs = 20000)
    {
        return vxremotetest::WaitFor(
            [&] { return mStates.size() > 1 && mManager->GetState() == cRemoteConnectionManager::IDLE_STATE; }, timeoutMs);
    }
    void Spin(int milliseconds) { vxremotetest::WaitFor([] { return false; }, milliseconds); }
    bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000) { return vxremotetest::WaitFor(done, timeoutMs); }

    cRemoteConnectionManager& Manager() { return *mManager; }
    cRemoteConnectionDialog& Dialog() { return *mDialog; }
    cModalWatcher& Watcher() { return mWatcher; }
    cLocalTorvBoxStandIn& TorvBox() { return *mTorvBox; }
    vxtest::cRecordingProbe& ShowManager() { return *mShowManager; }
    vxtest::cRecordingProbe& SoftControls() { return *mSoftControls; }
    cRecordingTransport& Transport() { return *mTransport; }
    cNetworkConnection& Pool() { return *mPool; }

    QList<cRemoteConnectionManager::eState> mStates;
    QStringList mStatusTexts;
    QList<cRemoteConnectionManager::eError> mErrors;
    int mRestartRequests = 0;

private:
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
    cNetworkConnection* mPool = nullptr;
    std::unique_ptr<cRecordingTransport> mTransport;
    std::unique_ptr<cLocalTorvBoxStandIn> mTorvBox;
    std::unique_ptr<vxtest::cRecordingProbe> mShowManager;
    std::unique_ptr<vxtest::cRecordingProbe> mSoftControls;
    std::unique_ptr<vxtest::cRecordingProbe> mQuorlRepeater;
    std::unique_ptr<cRemoteConnectionManager> mManager;
    std::unique_ptr<cRemoteConnectionDialog> mDialog;
    QLabel* mStatusLabel = nullptr;
    cModalWatcher mWatcher;
};

} // namespace vxremotetest
