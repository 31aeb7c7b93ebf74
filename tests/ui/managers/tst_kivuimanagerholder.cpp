// The UI manager holder on the real router with fake surface and mixer objects: one instance with
// its first phase, the F10 filter, the second phase with every member and its listeners, channel
// selection (stereo pairs, from the surface and from a page), talkback, configuration changes in
// order, the user-profile enquiry reaching the application hook, and teardown.
#include "console/channels/channelmanager.h"
#include "console/channels/routingmanager.h"
#include "console/managers/uibankswitchermanager.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/managers/uioptioncardmanager.h"
#include "console/managers/uisoftcontrolmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/show/showmanager.h"
#include "console/show/showmanagernetobject.h"
#include "console/sockets/socketmanager.h"
#include "net/core/systembuilder.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/userprofile.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuichannelselectlistener.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "console/routing/audiosendpoint.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/compskinimages.h"
#include "ui/utility/kivuiutility.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace tst_kivuimanagerholder {

using Holder = cKivUIManagerHolder;

class cKeyCountingEdit : public QLineEdit
{
public:
    int mPresses = 0;
    int mReleases = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++mPresses;
        QLineEdit::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        ++mReleases;
        QLineEdit::keyReleaseEvent(event);
    }
};

std::vector<UBYTE> ProfileMessage(const cUserProfile& profile)
{
    cVXNetMessage message;
    profile.ToMessage(message);
    return vxtest::PayloadOf(message);
}

// A run's router with the discovery object (input pair 0 linked; two stereo auxes, the LR+M main
// mode), the surface's and the mixer's objects the holder's members link to, and the application
// hooks; the holder goes first.
struct sHolderFixture
{
    sHolderFixture()
    {
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[0] = 1;
        vxtest::SetDiscoveredConfiguration(mRuntime, kMixer, inputs);
        mHardware.SetConsoleID(2);
        mIdentification.SetValue(0x1000, { 0xFF, 0xFF });
        for (UWORD id = 0; id < 10; ++id) {
            cUserProfile profile;
            if (id == 0)
                profile.MakeAdminProfile();
            mProfiles.SetValue(UWORD(0x1000 + id), ProfileMessage(profile));
        }
        Holder::SetApplicationHooks({ [this] { return &mHardware; }, [this] { ++mEnquiriesComplete; } });
    }
    ~sHolderFixture()
    {
        Holder::DestroyInstance();
        Holder::SetApplicationHooks({});
        cDiscovery::DestroyInstance();
    }
    // Phase 2 in the editor's mode (or `mode`), its links made.
    Holder* Complete(eApplicationMode mode = APPLICATION_MODE_AUTOMATIC_CONNECTION)
    {
        Holder* holder = Holder::Instance();
        holder->InitialEnquiryComplete(mode);
        mRuntime.Drain();
        return holder;
    }

    const sMixerConfigurationSettings kMixer = vxtest::MakeMixerConfiguration(2, 0, 0, 0, 2, 2, MAIN_MIX_LR_M, 0, 0);
    vxtest::cTestRuntime mRuntime;
    cKivSurfaceHardwareDiscoveryBase mHardware;
    vxtest::cFakeModelObject mBankSwitcherManager { "Bank Switcher Manager", 0x12 };
    vxtest::cFakeModelObject mChannelMapper { "Channel Mapper", 0x65 };
    vxtest::cFakeModelObject mIdentification { "Kiv Surface User Identification", 2 };
    vxtest::cFakeModelObject mProfiles { "User Profile Manager", 10 };
    int mEnquiriesComplete = 0;
};

// An external controller manager with nothing attachable.
class cTestControllerManager : public cExternalControllerManagerBase
{
public:
    bool IsExternalControlAvailable() const override { return false; }
    const char* GetControllerObjectName() const override { return "Test Rotary"; }
};

class tst_KivUIManagerHolder : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { cImageManager::DestroyInstance(); }

    // One holder, made with its first phase; the second phase's getters are null until it runs;
    // a holder whose second phase never ran goes with its final clean-ups.
    void oneHolderWithItsFirstPhase()
    {
        sHolderFixture fixture;
        QVERIFY(!Holder::ExistingInstance());
        Holder* holder = Holder::Instance();
        QCOMPARE(Holder::Instance(), holder);
        QVERIFY(cKivUIUtility::GetFXUnitNumberList());
        QVERIFY(!holder->GetUINameColourManager());
        QVERIFY(!holder->GetChannelManager());
        QVERIFY(!holder->GetShowManager());
        QVERIFY(!holder->GetSocketManager());
        QVERIFY(!holder->GetSelectedChannel());
        QVERIFY(holder->GetRoutingManager());
        // The compressor skin images come with the first phase and read nothing until asked.
        cCompSkinImages* skins = holder->GetCompSkinImages();
        QVERIFY(skins);
        QCOMPARE(skins->Get16TRedLEDImages(), skins->Get16TRedLEDImages());
        QVERIFY(holder->GetFXImages());
        QVERIFY(cFXGUIIdentity::GetMBCRatioTable());
        QVERIFY(!holder->GetFXRack());
        Holder::DestroyInstance();
        QVERIFY(!Holder::ExistingInstance());
        QVERIFY(!cKivUIUtility::GetFXUnitNumberList());
        QVERIFY(!cFXGUIIdentity::GetMBCRatioTable());
    }

    // The program's external controller manager is made and installed with each holder's first
    // phase and goes with the holder.
    void externalControllerManagerLivesWithTheHolder()
    {
        sHolderFixture fixture;
        QPointer<cExternalControllerManagerBase> made;
        Holder::SetExternalControllerManagerMaker([&made]() -> QWidget* {
            made = new cTestControllerManager;
            cExternalControllerManagerBase::Install(made);
            return made;
        });
        Holder::Instance();
        QVERIFY(made);
        QCOMPARE(cExternalControllerManagerBase::GetInstalled(), made.data());
        Holder::DestroyInstance();
        QVERIFY(made.isNull());
        QVERIFY(!cExternalControllerManagerBase::GetInstalled());
        Holder::SetExternalControllerManagerMaker({});
    }

    // The F10 release is swallowed for the whole application; its press and other keys pass.
    void f10ReleaseIsSwallowed()
    {
        sHolderFixture fixture;
        Holder::Instance();
        cKeyCountingEdit edit;
        edit.show();
        edit.setFocus();
        QTest::keyPress(&edit, Qt::Key_F10);
        QTest::keyRelease(&edit, Qt::Key_F10);
        QCOMPARE(edit.mPresses, 1);
        QCOMPARE(edit.mReleases, 0);
        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(edit.mReleases, 1);
        QCOMPARE(edit.text(), QStringLiteral("a"));
        Holder::DestroyInstance();
        QTest::keyRelease(&edit, Qt::Key_F10);
        QCOMPARE(edit.mReleases, 2);
    }

    // The second phase makes every member there is, the bank and soft-control managers from the
    // console model (ten user keys), and links them.
    void secondPhaseMakesTheMembers()
    {
        sHolderFixture fixture;
        Holder* holder = fixture.Complete();
        QVERIFY(holder->IsPhaseTwoDone());
        QVERIFY(holder->GetUINameColourManager());
        QVERIFY(holder->GetUIBankSwitcherManager());
        QVERIFY(holder->GetUICustomRotaryManager());
        QCOMPARE(holder->GetUISoftControlManager()->GetNumberOfSoftSwitches(), UWORD(10));
        QVERIFY(holder->GetUICopyPasteResetManager());
        QVERIFY(holder->GetUIUserProfileManager());
        QVERIFY(holder->GetUIOptionCardManager());
        QVERIFY(holder->GetUIUnitNameManager());
        QCOMPARE(holder->GetAudioSendRecievePointManager()->GetChannelNameSource(),
                 static_cast<cChannelNameSource*>(holder->GetUINameColourManager()));
        QVERIFY(holder->GetChannelManager());
        // The rack's units claim their points and are linked (the local prefix is empty).
        QCOMPARE(QByteArray(holder->GetFXRack()->GetFXUnit(3)->GetObjectName()), QByteArray("FX Unit 04"));
        QCOMPARE(holder->GetFXRack()->GetFXUnit(3)->GetAudioSendPoint(0)->GetSourceNumber(), UBYTE(24));
        QVERIFY(!holder->GetFXRack()->GetFXUnit(0)->UsesIntermediates());
        QVERIFY(holder->GetShowManager());
        // A show recall starting is passed on at once.
        QSignalSpy recalling(holder, &Holder::RecallingShow);
        emit holder->GetShowManager()->RecallingShow();
        QCOMPARE(recalling.count(), 1);
        QVERIFY(holder->GetPreferencesManager());
        QVERIFY(holder->GetScenePlaylistManager());
        QVERIFY(holder->GetChannelSelectListener());
        QVERIFY(holder->GetChannelMapperListener());
        QCOMPARE(holder->GetSocketManager()->mSockets.size(), 264);
        QCOMPARE(holder->GetSocketManager()->mSockets.first()->GetManager(), holder->GetAudioSendRecievePointManager());
        QCOMPARE(holder->GetRoutingManager()->GetMainMixMode(), UBYTE(MAIN_MIX_LR_M));
        QCOMPARE(fixture.mBankSwitcherManager.GetNumberOfInformListItems(MethodOf(cParameterIndex(5))), UWORD(1));
        QCOMPARE(fixture.mChannelMapper.GetNumberOfInformListItems(MethodOf(cParameterIndex(0x4D))), UWORD(1));
        QVERIFY(!GetSystemBuilder()->IsBusy());

        // The user-profile enquiry reaches the application's hook once.
        QCOMPARE(fixture.mEnquiriesComplete, 1);
        QVERIFY(holder->GetUIUserProfileManager()->IsUserProfileEnquiryComplete());
    }

    // Only in mode 0 does the show manager link its recall state to the editor connection manager:
    // one way, the current state sent at once. Mode 1 (the editor's) leaves it unlinked.
    void showManagerLinksToTheEditorConnectionManager_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("linked");
        QTest::newRow("mode 0") << int(APPLICATION_MODE_LOCAL) << true;
        QTest::newRow("mode 1") << int(APPLICATION_MODE_AUTOMATIC_CONNECTION) << false;
    }
    void showManagerLinksToTheEditorConnectionManager()
    {
        QFETCH(int, mode);
        QFETCH(bool, linked);
        sHolderFixture fixture;
        vxtest::cRecordingProbe connectionManager("Editor Connection Manager", 1);
        Holder* holder = fixture.Complete(static_cast<eApplicationMode>(mode));
        QVERIFY(holder->GetShowManager());
        QVERIFY(!GetSystemBuilder()->IsBusy());
        QCOMPARE(connectionManager.Count(0x1000), linked ? 1 : 0);
        QCOMPARE(connectionManager.GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(0));
        const cShowManagerNetObject* showNetObject = holder->GetShowManager()->GetNetObject();
        QVERIFY(showNetObject);
        QCOMPARE(QByteArray(showNetObject->GetObjectName()), QByteArray("Show Manager Net Object"));
        QCOMPARE(showNetObject->GetNumberOfInformListItems(MethodOf(cParameterIndex(0))), UWORD(linked ? 1 : 0));
    }

    // The first channel of a stereo pair stands for the pair; selecting it again, from either
    // side, announces nothing. A page's selection reaches the surface and is announced at once.
    void channelSelection()
    {
        sHolderFixture fixture;
        Holder* holder = fixture.Complete();
        cChannelManager* channels = holder->GetChannelManager();
        cChannel* first = channels->GetChannel(STRIP_INPUT, 0);
        cChannel* second = channels->GetChannel(STRIP_INPUT, 1);
        QSignalSpy changed(holder, &Holder::ChannelChanged);
        holder->SetSelectedChannel(second);
        holder->SetSelectedChannel(first);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<cChannel*>(), first);
        QCOMPARE(holder->GetSelectedChannel(), first);

        fixture.mBankSwitcherManager.Send(0x1005, { STRIP_INPUT, 5, 5 });
        fixture.mRuntime.Drain();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(holder->GetSelectedChannel(), channels->GetChannel(STRIP_INPUT, 5));

        holder->GetChannelSelectListener()->SelectChannel({ STRIP_DCA, 2 });
        QCOMPARE(changed.count(), 3);
        QCOMPARE(holder->GetSelectedChannel(), channels->GetChannel(STRIP_DCA, 2));
        fixture.mRuntime.Drain();
        QCOMPARE(fixture.mBankSwitcherManager.Count(0x1005), 1);
        QCOMPARE(vxtest::PayloadOf(fixture.mBankSwitcherManager.Received(0x1005)[0]),
                 (std::vector<UBYTE> { STRIP_DCA, 2, 0 }));
        fixture.mBankSwitcherManager.Send(0x1005, { STRIP_DCA, 2, 0 });
        fixture.mRuntime.Drain();
        QCOMPARE(changed.count(), 3);

        QSignalSpy mixChanged(holder, &Holder::MixChannelChanged);
        fixture.mBankSwitcherManager.Send(0x1006, { STRIP_STEREO_AUX, 1, 1 });
        fixture.mRuntime.Drain();
        QCOMPARE(mixChanged.count(), 1);
        QVERIFY(channels->GetChannel(STRIP_STEREO_AUX, 1));
        QCOMPARE(holder->GetSelectedMixChannel(), channels->GetChannel(STRIP_STEREO_AUX, 1));

        holder->SetSelectedChannel(nullptr);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(changed.last().at(0).value<cChannel*>(), nullptr);
    }

    void talkback()
    {
        sHolderFixture fixture;
        Holder* holder = fixture.Complete();
        QSignalSpy talkback(holder, &Holder::TalkbackStateChanged);
        fixture.mChannelMapper.Send(0x104D, { 1 });
        fixture.mChannelMapper.Send(0x104D, { 0 });
        fixture.mRuntime.Drain();
        QCOMPARE(talkback.count(), 2);
        QCOMPARE(talkback.at(0).at(0).toBool(), true);
        QCOMPARE(talkback.at(1).at(0).toBool(), false);
    }

    // A mixer-configuration change is announced before the members change and after, with the
    // routing manager's main mode and the mix channels brought up to date in between; an input
    // change pairs the inputs again before it is announced.
    void configurationChanges()
    {
        sHolderFixture fixture;
        Holder* holder = fixture.Complete();
        QStringList order;
        connect(holder, &Holder::ChannelManagerAboutToChange, holder, [&] { order << QStringLiteral("about to change"); });
        connect(holder, &Holder::MixerConfigurationChanged, holder, [&](bool flag) {
            order << QStringLiteral("changed %1, main mode %2, stereo aux 1 %3")
                         .arg(flag)
                         .arg(holder->GetRoutingManager()->GetMainMixMode())
                         .arg(holder->GetChannelManager()->GetChannel(STRIP_STEREO_AUX, 1) ? "kept" : "gone");
        });
        const sMixerConfigurationSettings mixer = vxtest::MakeMixerConfiguration(2, 0, 0, 0, 2, 1, MAIN_MIX_LR, 0, 0);
        vxtest::SetDiscoveredConfiguration(fixture.mRuntime, mixer, {});
        holder->HandleMixerConfigurationChange(false);
        QCOMPARE(order, (QStringList { QStringLiteral("about to change"),
                                       QStringLiteral("changed 0, main mode 1, stereo aux 1 gone") }));

        cChannel* third = holder->GetChannelManager()->GetChannel(STRIP_INPUT, 3);
        QVERIFY(!third->IsStereo());
        sInputConfigurationSettings inputs;
        inputs.mStereoLinks[1] = 1;
        vxtest::SetDiscoveredConfiguration(fixture.mRuntime, mixer, inputs);
        bool pairedWhenAnnounced = false;
        connect(holder, &Holder::InputConfigurationChanged, holder, [&] { pairedWhenAnnounced = third->IsStereo(); });
        holder->HandleInputConfigurationChange();
        QVERIFY(pairedWhenAnnounced);
        QVERIFY(!holder->GetChannelManager()->GetChannel(STRIP_INPUT, 1)->IsStereo());
    }

    // Without the console model's hardware the bank and soft-control managers are left out, with a
    // report; a second InitialEnquiryComplete is refused.
    void withoutHardware()
    {
        sHolderFixture fixture;
        vxtest::cReportCapture capture;
        Holder::SetApplicationHooks({});
        Holder* holder = fixture.Complete();
        QVERIFY(capture.HasError("No surface hardware discovery"));
        QVERIFY(!holder->GetUIBankSwitcherManager());
        QVERIFY(!holder->GetUISoftControlManager());
        QVERIFY(holder->GetUINameColourManager());
        cUINameColourManager* names = holder->GetUINameColourManager();
        holder->InitialEnquiryComplete();
        QCOMPARE(holder->GetUINameColourManager(), names);
        QVERIFY(capture.HasError("UI managers made twice"));
    }
};

VX_TEST_CLASS(tst_KivUIManagerHolder)
} // namespace tst_kivuimanagerholder
#include "tst_kivuimanagerholder.moc"
