// The UI custom rotary manager against a fake "Bank Switcher Manager" on the real router.
#include "console/managers/managertesthelpers.h"
#include "console/managers/uicustomrotarymanager.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_uicustomrotarymanager {

using Manager = cUICustomRotaryManager;

class tst_UICustomRotaryManager : public QObject
{
    Q_OBJECT

private slots:
    void settingsBothWays()
    {
        managertest::sManagerRuntime runtime;
        vxtest::cFakeModelObject surface("Bank Switcher Manager", 0x10);
        surface.SetValue(0x100E, { 3 });
        // In mode 2 a key follows the mode byte, here input 5; the mode 3 setting above is the
        // mode byte alone.
        surface.SetValue(0x100F, { 2, 1, 5 });
        Manager manager;
        QSignalSpy changed(&manager, &Manager::CustomRotarySetingChanged);
        // The spy is already attached, so the two changes counted next are the first settings
        // arriving from the surface.
        runtime.mRuntime.Drain();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(manager.GetCustomRotarySetting(CUSTOM_ROTARY_1).mMode, CUSTOM_ROTARY_MODE_3);
        QCOMPARE(manager.GetCustomRotarySetting(CUSTOM_ROTARY_2).mKey, (sChannelStripKey { STRIP_INPUT, 5 }));

        // Keys count only in mode 2; the same channel setting from the surface changes nothing.
        manager.SetCustomRotarySetting(CUSTOM_ROTARY_1, { CUSTOM_ROTARY_MODE_3, { STRIP_INPUT, 5 } });
        surface.Send(0x100F, { 2, 1, 5 });
        runtime.mRuntime.Drain();
        QCOMPARE(changed.count(), 2);

        manager.SetCustomRotarySetting(CUSTOM_ROTARY_1, { CUSTOM_ROTARY_MODE_CHANNEL, { STRIP_DCA, 1 } });
        manager.SetCustomRotarySetting(CUSTOM_ROTARY_1, { CUSTOM_ROTARY_MODE_CHANNEL, { STRIP_DCA, 2 } });
        // Both calls change the key, so both are signalled: 2 + 2 = 4.
        QCOMPARE(changed.count(), 4);
        surface.Clear();
        runtime.mRuntime.TickPass();
        QCOMPARE(surface.Count(0x100E), 1);
        // Mode 2, then type 13 and number 2 for the second DCA. The first was replaced before the
        // tick and does not go out.
        QCOMPARE(vxtest::PayloadOf(surface.Received(0x100E)[0]), (std::vector<UBYTE> { 2, 13, 2 }));
        manager.SetCustomRotarySetting(CUSTOM_ROTARY_2, { CUSTOM_ROTARY_MODE_4, {} });
        runtime.mRuntime.TickPass();
        QCOMPARE(vxtest::PayloadOf(surface.Received(0x100F)[0]), (std::vector<UBYTE> { 4 }));
        // Rotary 1 has not changed since the last tick, so sending rotary 2 must not send it
        // again.
        QCOMPARE(surface.Count(0x100E), 1);
    }

    void badIdsAndMessages()
    {
        managertest::sManagerRuntime runtime;
        vxtest::cReportCapture capture;
        // No fake surface is built here: the manager runs on its defaults and messages are handed
        // straight to it.
        Manager manager;
        runtime.mRuntime.Drain();
        // Attached after Drain, so start-up cannot add to the count.
        QSignalSpy changed(&manager, &Manager::CustomRotarySetingChanged);
        // The valid ids are 0 and 1. Reading id 2 falls back to mode 1, and the read and the write
        // both report it, hence two errors.
        QCOMPARE(manager.GetCustomRotarySetting(eCustomRotaryId(2)).mMode, CUSTOM_ROTARY_MODE_1);
        manager.SetCustomRotarySetting(eCustomRotaryId(2), { CUSTOM_ROTARY_MODE_4, {} });
        QCOMPARE(capture.CountErrors("Unknown Custom Rotary ID 2"), 2);
        // Mode 2 needs three bytes, so two are too few, and the empty payload lacks even the mode.
        runtime.Deliver(manager, 0x1000, { 2, 1 });
        runtime.Deliver(manager, 0x1000, {});
        QCOMPARE(capture.CountErrors("Custom rotary 0 setting of"), 2);
        runtime.Deliver(manager, 0x1001, { 9, 1, 1 });
        QVERIFY(capture.HasError("Unknown Custom Rotary Mode 9"));
        QCOMPARE(changed.count(), 1);
        // Read as a key, the bytes 1, 1 after mode 9 would give input 1; the key must stay at its
        // default.
        QCOMPARE(manager.GetCustomRotarySetting(CUSTOM_ROTARY_2).mKey, sChannelStripKey {});
    }
};

VX_TEST_CLASS(tst_UICustomRotaryManager)
} // namespace tst_uicustomrotarymanager
#include "tst_uicustomrotarymanager.moc"
