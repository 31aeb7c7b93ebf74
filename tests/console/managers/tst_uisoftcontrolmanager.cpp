// The UI soft control manager against a fake "Surface Soft Controls" on the real router (the
// 14-key console model): links, settings from either side, listeners, the tick and bad indices.
#include "console/managers/managertesthelpers.h"
#include "console/managers/uisoftcontrolmanager.h"
#include "net/core/systembuilder.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_uisoftcontrolmanager {

using Manager = cUISoftControlManager;

constexpr UWORD kSwitches = 14;
constexpr UWORD kLEDs = 14;

class cRecordingListener : public cUISoftControlSettingsChangeListener
{
public:
    void SoftSwitchSettingChanged(UWORD index, const cSoftSetting*) override { mSwitches.append(index); }
    void SoftLEDSettingChanged(UWORD index, const cSoftSetting*) override { mLEDs.append(index); }
    QList<UWORD> mSwitches;
    QList<UWORD> mLEDs;
};

// The setting of a message form.
std::unique_ptr<cSoftSetting> Setting(const std::vector<UBYTE>& bytes)
{
    cVXNetMessage message(static_cast<UWORD>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        message.SetUBYTE(bytes[i], static_cast<UWORD>(i));
    return std::unique_ptr<cSoftSetting>(CreateSoftSettingFromMessage(message));
}

struct sSoftFixture
{
    sSoftFixture()
    {
        mSurface.SetValue(0x1001 + kSwitches + kLEDs + 2, { SOFT_MUTE, 1, 7 });
        mRuntime.mRuntime.Drain();
    }
    managertest::sManagerRuntime mRuntime;
    vxtest::cFakeModelObject mSurface { Manager::kSurfaceSoftControlsName, 0x60 };
    Manager mManager { Manager::kObjectName, Manager::kSurfaceSoftControlsName, kSwitches, kLEDs };
};

class tst_UISoftControlManager : public QObject
{
    Q_OBJECT

private slots:
    // Soft LED 13 is parameter 0x1000 + 14 + 13, linked with the surface's 0x1001 + 28 + 14 + 13.
    // The surface's settings arrive when linked; a page's changes go out on the tick, each index
    // once with its latest setting, in the order changed.
    void settingsBothWays()
    {
        sSoftFixture fixture;
        Manager& manager = fixture.mManager;
        QCOMPARE(fixture.mSurface.GetNumberOfInformListItems(MethodOf(cParameterIndex(1 + 28 + 14 + 13))), UWORD(1));
        QCOMPARE(manager.GetNumberOfInformListItems(MethodOf(cParameterIndex(14 + 13))), UWORD(1));
        QCOMPARE(*manager.GetSoftSwitchSetting(2), *Setting({ SOFT_MUTE, 1, 7 }));
        QCOMPARE(manager.GetSoftSwitchSetting(3)->GetFunction(), SOFT_UNUSED);

        cRecordingListener page;
        cRecordingListener other;
        manager.AddListener(&page);
        manager.AddListener(&other);
        QSignalSpy switches(&manager, &Manager::SwitchSettingChanged);
        const auto first = Setting({ SOFT_SEL, 1, 2 });
        const auto later = Setting({ SOFT_SEL, 1, 3 });
        manager.SetSoftSwitchSetting(5, first.get(), &page);
        manager.SetSoftSwitchSetting(3, first.get(), &page);
        manager.SetSoftSwitchSetting(5, later.get(), &page);
        manager.SetSoftSwitchSetting(5, later.get(), &page);
        QVERIFY(page.mSwitches.isEmpty());
        QCOMPARE(other.mSwitches, (QList<UWORD> { 5, 3, 5 }));
        QCOMPARE(switches.count(), 3);
        const auto led = Setting({ SOFT_PAFL, 1, 4 });
        manager.SetSoftLEDSetting(13, led.get(), nullptr);
        QCOMPARE(page.mLEDs, QList<UWORD> { 13 });

        fixture.mSurface.Clear();
        fixture.mRuntime.mRuntime.TickPass();
        const std::vector<cVXNetMessage> sent = fixture.mSurface.Received();
        QCOMPARE(int(sent.size()), 3);
        QCOMPARE(sent[0].GetMethod(), UWORD(0x1001 + 28 + 5));
        QCOMPARE(vxtest::PayloadOf(sent[0]), (std::vector<UBYTE> { SOFT_SEL, 1, 3 }));
        QCOMPARE(sent[1].GetMethod(), UWORD(0x1001 + 28 + 3));
        QCOMPARE(sent[2].GetMethod(), UWORD(0x1001 + 28 + 14 + 13));

        // From the surface: stored, told to everyone, signalled, never sent back.
        fixture.mSurface.Send(0x1001 + 28 + 7, { SOFT_UNUSED });
        fixture.mSurface.Send(0x1001 + 28 + 8, { SOFT_ON, 1, 9 });
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(page.mSwitches, QList<UWORD> { 8 });
        QCOMPARE(*manager.GetSoftSwitchSetting(8), *Setting({ SOFT_ON, 1, 9 }));
        fixture.mRuntime.mRuntime.TickPass();
        QCOMPARE(int(fixture.mSurface.Received().size()), 3);
    }

    // A setting a page holds stays valid when the surface replaces it.
    void heldSettingOutlivesItsReplacement()
    {
        sSoftFixture fixture;
        const std::shared_ptr<const cSoftSetting> held = fixture.mManager.GetSoftSwitchSetting(2);
        fixture.mSurface.Send(0x1001 + 28 + 2, { SOFT_MIX, 1, 3 });
        fixture.mRuntime.mRuntime.Drain();
        QCOMPARE(*held, *Setting({ SOFT_MUTE, 1, 7 }));
        QCOMPARE(*fixture.mManager.GetSoftSwitchSetting(2), *Setting({ SOFT_MIX, 1, 3 }));
    }

    void badIndicesAndMessages()
    {
        managertest::sManagerRuntime runtime;
        vxtest::cReportCapture capture;
        Manager none(Manager::kObjectName, Manager::kSurfaceSoftControlsName, 0, 0);
        runtime.mRuntime.Drain();
        QVERIFY(!GetSystemBuilder()->IsBusy());
        QCOMPARE(none.GetNumberOfParameters(), UWORD(0));
        QVERIFY(!none.GetSoftSwitchSetting(0));
        QVERIFY(capture.HasError("Soft switch index 0 greater than total number of soft switches 0"));
        const auto setting = Setting({ SOFT_ON, 1, 1 });
        none.SetSoftLEDSetting(0, setting.get(), nullptr);
        QVERIFY(capture.HasError("Soft LED index 0 greater than total number of soft switches 0"));

        Manager ten("Ten Keys", Manager::kSurfaceSoftControlsName, 10, 10);
        runtime.mRuntime.Drain();
        runtime.Deliver(ten, 0x1000, {});
        QVERIFY(capture.HasError("Soft setting message without a function id, method 0x1000"));
        QCOMPARE(ten.GetSoftSwitchSetting(0)->GetFunction(), SOFT_UNUSED);
    }
};

VX_TEST_CLASS(tst_UISoftControlManager)
} // namespace tst_uisoftcontrolmanager
#include "tst_uisoftcontrolmanager.moc"
