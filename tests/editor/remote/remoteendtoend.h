// The editor's side of the end-to-end tests, in the test process: the registry router with its
// pump, the connection pool with the heartbeat (clients connect to the unit's port), stand-ins for
// the editor's own objects that a connection touches ("Torv Box Identification", "Surface Soft
// Controls", "Quorl Device Status Repeater" and the patch objects the links tie), the real UI manager holder of a run with its show
// services on a temporary data tree (with "Show Manager Net Object"), a connection manager and its
// connect dialog. The unit is
// the headless unit program (dravo-unit) started on loopback.
//
// Every message the editor sends to a unit passes a recording transport, so tests can tell what
// travelled (and what never did, such as a typed password).
//
// cInProcessEditor is the other kind of end-to-end test: the whole editor program in this process,
// pointed at the unit, driven through its own menu and dialogs.
#pragma once

#include "console/show/showmanager.h"
#include "editor/app/editormainwindow.h"
#include "editor/app/editorprogram.h"
#include "editor/app/editorseams.h"
#include "editor/app/kivapplication.h"
#include "editor/app/restartrecord.h"
#include "editor/links/remoteparameterlinkmanager.h"
#include "editor/remote/remoteconnectiondialog.h"
#include "editor/remote/remoteconnectionmanager.h"
#include "editor/remote/remoteconnectionseams.h"
#include "editor/remote/remotetesthelpers.h"
#include "editor/unit/unitprocess.h"
#include "net/core/networktransport.h"
#include "net/core/registryrouter.h"
#include "net/discovery/multiunitfinder.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "net/transport/networkconnection.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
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
    static constexpr UWORD kParameterMethod = MethodOf(cParameterIndex(3));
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
            QMutexLocker locker(&mConfigurationLock);
            ++mSetCount;
            if (configuration == mConfiguration)
                return;
            mConfiguration = configuration;
        }
        Inform(message.GetConnectionId(), message.GetSource());
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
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
            QMutexLocker lock(&mConfigurationLock);
            mConfiguration = configuration;
        }
        Inform(kNoConnection, kNoHandle);
    }

    sMixerConfigurationSettings Configuration() const
    {
        QMutexLocker locker(&mConfigurationLock);
        return mConfiguration;
    }
    int SetCount() const
    {
        QMutexLocker locker(&mConfigurationLock);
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
        InformEvent(inform);
    }

    mutable QMutex mConfigurationLock;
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
    UWORD GetConnectionForHost(const char* host, bool& opening) override
    {
        return mInner->GetConnectionForHost(host, opening);
    }
    bool GetHostNameOfConnection(UWORD connectionId, char* dest, int size) override
    {
        return mInner->GetHostNameOfConnection(connectionId, dest, size);
    }

    std::vector<cVXNetMessage> Sent() const
    {
        QMutexLocker locker(&mSentLock);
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
        QMutexLocker locker(&mSentLock);
        mSent.push_back(message);
    }

    cNetworkTransport* mInner;
    mutable QMutex mSentLock;
    std::vector<cVXNetMessage> mSent;
};

using vxtest::MakeMixerConfiguration;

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
// A patch object of the editor's side: recorded like any probe, and it answers a store request
// with a failure, as an object with nothing to store would, so a show save never waits on it.
class cStoreRefusingProbe : public vxtest::cRecordingProbe
{
public:
    using vxtest::cRecordingProbe::cRecordingProbe;
    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == M_ALL_GET_CURRENT_STORE) {
            SendNetMessage(PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_FAIL, 0));
            return;
        }
        vxtest::cRecordingProbe::EntrypointMessage(message);
    }
};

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
            mSoftControls = std::make_unique<vxtest::cRecordingProbe>("Surface Soft Controls", 1);
            if (!(missing & NO_QUORL_REPEATER))
                mQuorlRepeater = std::make_unique<vxtest::cRecordingProbe>("Quorl Device Status Repeater", 4);
            // The patch objects the link step ties.
            for (const auto& [name, parameters] : { std::pair<const char*, UWORD> { "Channel Mapper", 101 },
                                                    { "Output Socket Polarity", 152 },
                                                    { "Signal Generator Manager", 4 },
                                                    { "Global Direct Outputs", 4 } })
                mPatchObjects.push_back(std::make_unique<cStoreRefusingProbe>(name, parameters));
        }
        // The UI managers of a run in the editor's mode, with the show services the connection uses.
        cKivUIManagerHolder::Instance()->InitialEnquiryComplete(APPLICATION_MODE_AUTOMATIC_CONNECTION);
        mRuntime->StartPump();

        mManager = std::make_unique<cRemoteConnectionManager>();
        // The link kinds whose editor objects the stand-ins above give (the whole model's kinds are
        // tied by the in-process editor below).
        std::vector<std::unique_ptr<cRemoteParameterLink>> links;
        for (eRemoteParameterLinkKind kind : { LINK_CHANNEL_MAPPER, LINK_OUTPUT_POLARITY, LINK_DIRECT_OUTPUT,
                                               LINK_SIGNAL_GEN, LINK_QUORL_DEVICE })
            links.push_back(cRemoteParameterLinkManager::CreateLinkKind(kind));
        mManager->SetParameterLinkManager(std::make_unique<cRemoteParameterLinkManager>(std::move(links), nullptr));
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
        SetNetworkTransport(mPool);
        cNetworkConnection::DestroyInstance();
        mDialog.reset();
        mManager.reset();
        cKivUIManagerHolder::DestroyInstance();
        {
            cRegistryLocker locker;
            mTorvBox.reset();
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
    // Waits until the manager has handled everything queued to it so far and what that queued in
    // turn (a closed connection the pool has let go of reaches the manager queued).
    bool WaitForManagerQueue(int timeoutMs = 20000) { return vxremotetest::WaitForQueue(mManager.get(), timeoutMs); }
    bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000) { return vxremotetest::WaitFor(done, timeoutMs); }

    cRemoteConnectionManager& Manager() { return *mManager; }
    cRemoteConnectionDialog& Dialog() { return *mDialog; }
    cModalWatcher& Watcher() { return mWatcher; }
    cLocalTorvBoxStandIn& TorvBox() { return *mTorvBox; }
    cShowManager& ShowManager() { return *cKivUIManagerHolder::ExistingInstance()->GetShowManager(); }
    vxtest::cRecordingProbe& SoftControls() { return *mSoftControls; }
    cRecordingTransport& Transport() { return *mTransport; }
    cNetworkConnection& Pool() { return *mPool; }

    QList<cRemoteConnectionManager::eState> mStates;
    QStringList mStatusTexts;
    QList<cRemoteConnectionManager::eError> mErrors;
    int mRestartRequests = 0;

private:
    // Made first and gone last: the show files and data files of the run.
    vxtest::cTemporaryDataTree mDataTree;
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
    cNetworkConnection* mPool = nullptr;
    std::unique_ptr<cRecordingTransport> mTransport;
    std::unique_ptr<cLocalTorvBoxStandIn> mTorvBox;
    std::unique_ptr<vxtest::cRecordingProbe> mSoftControls;
    std::unique_ptr<vxtest::cRecordingProbe> mQuorlRepeater;
    std::vector<std::unique_ptr<vxtest::cRecordingProbe>> mPatchObjects;
    std::unique_ptr<cRemoteConnectionManager> mManager;
    std::unique_ptr<cRemoteConnectionDialog> mDialog;
    QLabel* mStatusLabel = nullptr;
    cModalWatcher mWatcher;
};

// The whole editor program (cEditorProgram) in this process, pointed at a unit program on loopback
// (its TCP port, discovery sent to its answerer; the editor's own server on `serverPort` when one
// is given, else on a free port), with fresh settings, the remote connection seams
// registered and `seams` installed (none: the program's own). The Login dialog is answered with
// the password. Run polls the program every 20 ms through phases: phase 1 (the first run) waits
// until the unit is listed in the connect dialog and opens the dialog from the menu, phase 2
// presses "connect as slave" (or as master, answering the warning) and goes to phase 3; from phase 3, and from phase 10 where every later
// run starts, the test's step decides. A run that lasts more than mRunLimitMs (3 minutes) ends the
// program with a failure: every phase waits on its condition, and the limit only has to end a run
// that is stuck, so it leaves room for a sanitizer build on a loaded two-core machine.
class cInProcessEditor
{
public:
    using tManager = cRemoteConnectionManager;
    // Called on every poll from phase 3 on; it changes the phase and calls Finish at the end.
    using tStep = std::function<void(int& phase)>;

    cInProcessEditor(const vxunittest::cUnitProcess& unit, const QString& password, cEditorSeams* seams = nullptr,
                     quint16 serverPort = 0)
        : mUnit(unit)
    {
        QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName()).clear();
        SetAskConsoleIDOnStart(false);
        GetRestartRecord().Reset();
        qputenv("VX_TCP_PORT", QByteArray::number(unit.Port()));
        // The editor's own server: on the port the test gives, else on a free one (the unit's port
        // is taken on this machine).
        qputenv("VX_TCP_SERVER_PORT", QByteArray::number(serverPort ? serverPort : FreeLoopbackPort()));
        qputenv("VX_DISCOVERY_DESTINATION", "127.0.0.1");
        qputenv("VX_DISCOVERY_PORT", QByteArray::number(unit.DiscoveryPort()));
        RegisterRemoteConnectionSeams();
        cEditorSeams::Install(seams);

        mWatcher.SetIgnored(QStringLiteral("cRemoteConnectionDialog"));
        mWatcher.SetHandler([password](QDialog* dialog) {
            // Scenes an earlier run left in the editor's data make the slave connect ask first.
            if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->windowTitle() == QStringLiteral("Warning")
                && box->text().startsWith(QStringLiteral("All of the current settings in the Editor"))) {
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                return true;
            }
            if (dialog->windowTitle() != QStringLiteral("Login"))
                return false;
            dialog->findChild<QLineEdit*>(QStringLiteral("mPasswordEdit"))->setText(password);
            dialog->accept();
            return true;
        });
        mProgram = std::make_unique<cEditorProgram>();
        mPoll.setInterval(20);
    }
    ~cInProcessEditor() { Restore(); }
    cInProcessEditor(const cInProcessEditor&) = delete;
    cInProcessEditor& operator=(const cInProcessEditor&) = delete;

    // Runs the program until the step calls Finish (or a phase times out); the program's result.
    int Run(const tStep& step)
    {
        QObject::connect(mProgram.get(), &cEditorProgram::RunStarted, mProgram.get(), [this](int run) {
            if (mOnRunStarted)
                mOnRunStarted(run);
            mClock.restart();
            mPhase = run == 1 ? 1 : 10;
            mPoll.start();
        });
        QObject::connect(mProgram.get(), &cEditorProgram::RunEnded, mProgram.get(), [this](int run) {
            if (run == 1)
                mFirstRunRestartReason = GetRestartRecord().GetRestartReason();
        });
        QObject::connect(&mPoll, &QTimer::timeout, mProgram.get(), [this, step] { Poll(step); });
        const int result = mProgram->Run();
        Restore();
        return result;
    }
    // Stops polling and ends the program with 0.
    void Finish()
    {
        mPoll.stop();
        QCoreApplication::exit(0);
    }

    // Connected, and the connect dialog (if any) shut.
    static bool IsConnectedWithDialogShut()
    {
        const cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
        const tManager* manager = tManager::ExistingInstance();
        return manager && manager->GetState() == tManager::CONNECTED_STATE && !(dialog && dialog->isVisible());
    }

    // Opens the connect dialog as the user does: the "Connection" key of the surface window's mini
    // home screen. A run without the surface window has no such key; the dialog is opened as the
    // key opens it.
    void PressConnectionKey()
    {
        QWidget* home = mProgram->GetMainWindow()->findChild<QWidget*>(QStringLiteral("mMiniHomeScreen"));
        if (QWidget* key = home ? home->findChild<QWidget*>(QStringLiteral("mConnectSwitch")) : nullptr) {
            QTest::mouseClick(key, Qt::LeftButton);
            return;
        }
        if (cRemoteConnectionDialog* dialog = MakeRemoteConnectionDialog())
            dialog->open();
    }

    // Opens the connect dialog again and presses "connect as slave" (a connect after a disconnect).
    static void ConnectAgainAsSlave()
    {
        cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
        dialog->show();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton")), Qt::LeftButton);
    }

    cEditorProgram& Program() { return *mProgram; }
    cModalWatcher& Watcher() { return mWatcher; }
    QStringList Failures() const { return mFailures; }
    // The failures, the boxes the program showed, how the unit stands and, after that, its lines.
    QString FailureReport() const
    {
        QStringList boxes;
        for (const cModalWatcher::sSeen& seen : mWatcher.Seen())
            boxes << QStringLiteral("box \"%1\": %2").arg(seen.mTitle, seen.mText.left(80));
        return mFailures.join(QLatin1Char('\n')) + QLatin1Char('\n') + boxes.join(QLatin1Char('\n'))
            + QStringLiteral("\nunit ") + mUnit.EndDescription() + QLatin1Char('\n')
            + mUnit.Lines().join(QLatin1Char('\n'));
    }
    // The entry the connect dialog listed for the unit.
    QString FoundUnit() const { return mFoundUnit; }
    // The restart reason recorded as the first run ended.
    int FirstRunRestartReason() const { return mFirstRunRestartReason; }

    // Called as a run starts (before its first poll).
    std::function<void(int run)> mOnRunStarted;
    // Called in phase 1 as the unit is listed, before the connect dialog opens.
    std::function<void()> mOnUnitFound;
    // Called in phase 2 once the connect dialog is shown, before a connect button is pressed.
    std::function<void()> mOnDialogShown;
    // When set, phase 1 waits (polling it) until it holds before it connects.
    std::function<bool()> mConnectWhen;
    // Phase 2 connects as master (answering the warning with Yes) instead of as slave.
    bool mConnectAsMaster = false;
    // A run that lasts longer ends the program with a failure.
    qint64 mRunLimitMs = 180000;

private:
    void Poll(const tStep& step)
    {
        if (mClock.elapsed() > mRunLimitMs) {
            mFailures << QStringLiteral("phase %1 did not end").arg(mPhase) + PhaseState();
            mPoll.stop();
            QCoreApplication::exit(1);
            return;
        }
        cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
        switch (mPhase) {
        case 1: { // the unit has been found; open the connect dialog (made when first opened) from the menu
            const cKivApplication* application = cKivApplication::ExistingInstance();
            cMultiUnitFinder* finder = application ? application->GetMultiUnitFinder() : nullptr;
            if (!finder
                || finder->GetFoundUnitsByFindText(QString::fromLatin1(cRemoteConnectionDialog::kFindText)).isEmpty())
                return;
            if (mConnectWhen && !mConnectWhen())
                return;
            if (dialog) {
                mFailures << QStringLiteral("the connect dialog was made before it was opened");
                mPoll.stop();
                QCoreApplication::exit(1);
                return;
            }
            if (mOnUnitFound)
                mOnUnitFound();
            mPhase = 2;
            QTimer::singleShot(0, mProgram->GetMainWindow(), [this] { PressConnectionKey(); });
            return;
        }
        case 2:
            if (!dialog || !dialog->isVisible())
                return;
            mFoundUnit = dialog->findChild<QComboBox*>()->currentText();
            if (mOnDialogShown)
                mOnDialogShown();
            mPhase = 3;
            if (mConnectAsMaster) {
                mWatcher.SetOneShot(QStringLiteral("Warning"), [](QDialog* warning) {
                    auto* box = qobject_cast<QMessageBox*>(warning);
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                });
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("mConnectAsMasterButton")),
                                  Qt::LeftButton);
                return;
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("mConnectAsSlaveButton")), Qt::LeftButton);
            return;
        default:
            step(mPhase);
            return;
        }
    }

    // What phase 1 waits for, or where the connection stands in a later phase, for the failure
    // report (it comes before the unit's lines, which QtTest's message may cut).
    QString PhaseState() const
    {
        if (mPhase != 1) {
            const tManager* manager = tManager::ExistingInstance();
            const cRemoteConnectionDialog* dialog = GetRemoteConnectionDialog();
            const QLabel* status = dialog ? dialog->findChild<QLabel*>(QStringLiteral("mConnectionStatus")) : nullptr;
            return QStringLiteral(" (connection state %1, connect dialog %2%3)")
                .arg(manager ? int(manager->GetState()) : -1)
                .arg(dialog && dialog->isVisible() ? QStringLiteral("shown") : QStringLiteral("not shown"))
                .arg(status ? QStringLiteral(": \"") + status->text() + QLatin1Char('"') : QString());
        }
        const cKivApplication* application = cKivApplication::ExistingInstance();
        const cMultiUnitFinder* finder = application ? application->GetMultiUnitFinder() : nullptr;
        const bool listed = finder
            && !finder->GetFoundUnitsByFindText(QString::fromLatin1(cRemoteConnectionDialog::kFindText)).isEmpty();
        return listed ? QStringLiteral(" (the unit is listed; the test's connect condition does not hold)")
                      : QStringLiteral(" (the unit is not listed)");
    }

    void Restore()
    {
        cEditorSeams::Install(nullptr);
        qunsetenv("VX_TCP_PORT");
        qunsetenv("VX_TCP_SERVER_PORT");
        qunsetenv("VX_DISCOVERY_DESTINATION");
        qunsetenv("VX_DISCOVERY_PORT");
    }

    const vxunittest::cUnitProcess& mUnit;
    cModalWatcher mWatcher;
    std::unique_ptr<cEditorProgram> mProgram;
    QTimer mPoll;
    QElapsedTimer mClock;
    int mPhase = 0;
    QStringList mFailures;
    QString mFoundUnit;
    int mFirstRunRestartReason = 0;
};

} // namespace vxremotetest
