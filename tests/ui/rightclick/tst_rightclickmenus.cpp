// The right-click menus on a control: left clicks pass, right presses and double clicks open the
// menu built from the functionalities; the title, copy/paste/reset and safe/freeze entries for
// the kinds of channel; the action objects' messages with stub model objects on the real router.
#include "console/managers/uinamecolourmanager.h"
#include "support/mixerconfigurations.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/rightclick/channeltitlerightclick.h"
#include "ui/rightclick/copypasteresetactionobject.h"
#include "ui/rightclick/copypasteresetrightclick.h"
#include "ui/rightclick/mouserightclicklistener.h"
#include "ui/rightclick/safefreezeinlayersrightclick.h"
#include "ui/rightclick/safesfreezeinlayersactionobject.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace tst_rightclickmenus {

struct sEntry
{
    QString mText;
    bool mEnabled;
    bool mChecked;
    bool mItalic;
};

// The menu's entries, separators left out.
QList<sEntry> EntriesOf(const QMenu& menu)
{
    QList<sEntry> entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            entries.append({ action->text(), action->isEnabled(), action->isChecked(), action->font().italic() });
    return entries;
}

QAction* ActionOf(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The UI managers and the channel model of a standard mixer on the real router, with stubs of the
// copy/paste/reset manager and the left bank switcher.
struct sMenuFixture
{
    sMenuFixture()
    {
        mAction = std::make_shared<cCopyPasteResetActionObject>();
        mRun.mRuntime.Drain();
    }
    ~sMenuFixture()
    {
        mAction.reset();
        mSafes.reset();
    }
    void Drain() { mRun.mRuntime.Drain(); }

    // A control with the strip's menu: title, copy/paste/reset (target, item) and, for the Mix
    // button, safe and freeze.
    void Build(eCopyPasteResetTarget target, const QString& item, bool withSafes)
    {
        mListener = new cMouseRightClickListener(&mControl);
        mTitle = new cChannelTitleRightClick(&mControl);
        mCopy = new cCopyPasteResetRightClick(&mControl);
        mCopy->SetClipboard(mAction);
        mCopy->SetItemName(item);
        mCopy->OnChannelTargetChanged(target);
        mListener->AddRightClickFunctionality(mTitle);
        mListener->AddRightClickFunctionality(nullptr);
        mListener->AddRightClickFunctionality(mCopy);
        if (withSafes) {
            mSafes = std::make_shared<cSafesFreezeInLayersActionObject>("Strip 01 SafesFreeze Action Object", 0);
            mSafe = new cSafeFreezeInLayersRightClick(&mControl);
            mSafe->SetActionObject(mSafes);
            mListener->AddRightClickFunctionality(mSafe);
        }
        mControl.installEventFilter(mListener);
        mListener->SetMenuRunner([this](QMenu& menu) {
            ++mOpened;
            mEntries = EntriesOf(menu);
            if (mWhileOpen)
                mWhileOpen(menu);
        });
    }
    void Show(sChannelStripKey key)
    {
        mTitle->ChannelKeyChanged(key);
        mCopy->OnChannelKeyChanged(key);
        if (mSafe != nullptr)
            mSafe->OnChannelKeyChanged(key);
    }
    void RightClick() { QTest::mouseClick(&mControl, Qt::RightButton); }

    vxtest::sUIManagerHolderRun mRun { 3, vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR, 1, 2) };
    vxtest::cFakeModelObject mManager { "Copy Paste Reset Manager", 11 };
    vxtest::cFakeModelObject& mBankSwitcher = mRun.mLeftBankSwitcher;
    vxtest::cFakeModelObject& mBankSwitcherManager = mRun.mBankSwitcherManager;
    std::shared_ptr<cCopyPasteResetActionObject> mAction;
    std::shared_ptr<cSafesFreezeInLayersActionObject> mSafes;
    QPushButton mControl;
    cMouseRightClickListener* mListener = nullptr;
    cChannelTitleRightClick* mTitle = nullptr;
    cCopyPasteResetRightClick* mCopy = nullptr;
    cSafeFreezeInLayersRightClick* mSafe = nullptr;
    int mOpened = 0;
    QList<sEntry> mEntries;
    std::function<void(QMenu&)> mWhileOpen;
};

class tst_RightClickMenus : public QObject
{
    Q_OBJECT

private slots:
    void leftClicksPassAndRightClicksOpen()
    {
        sMenuFixture f;
        f.Build(COPY_PASTE_RESET_TARGET_CHANNEL, QStringLiteral("Channel"), false);
        QSignalSpy clicked(&f.mControl, &QPushButton::clicked);
        QTest::mouseClick(&f.mControl, Qt::LeftButton);
        QTest::mouseClick(&f.mControl, Qt::MiddleButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(f.mOpened, 0);
        f.RightClick();
        QCOMPARE(f.mOpened, 1);
        QTest::mouseDClick(&f.mControl, Qt::RightButton);
        QVERIFY(f.mOpened >= 2);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(f.mListener->GetNumberOfFunctionalities(), 2);
    }

    // A DCA's Sel button: the italic, disabled title, then the channel's three entries.
    // The program's own runner pops the menu up and returns: the press is handled and the GUI
    // thread goes on while the menu is open; a chosen entry acts from the menu's signal.
    void theMenuOpensWithoutHoldingUpThePress()
    {
        sMenuFixture f;
        f.Build(COPY_PASTE_RESET_TARGET_CHANNEL, QStringLiteral("Channel"), false);
        f.mListener->SetMenuRunner({});
        f.Show({ STRIP_INPUT, 2 });
        f.mControl.show();
        bool pressReturned = false;
        bool ranInsideThePress = false;
        QMenu& menu = f.mListener->GetMenu();
        QTimer::singleShot(0, &menu, [&] {
            if (!pressReturned) {
                ranInsideThePress = true;
                menu.close();
            }
        });
        f.RightClick();
        pressReturned = true;
        QVERIFY(!ranInsideThePress);
        QVERIFY(menu.isVisible());
        QAction* copy = ActionOf(menu, QStringLiteral("Copy Channel"));
        QVERIFY(copy != nullptr);
        copy->trigger();
        menu.close();
        f.Drain();
        QVERIFY(f.mManager.Count(0x1000) > 0);
    }

    void dcaSelButtonMenu()
    {
        sMenuFixture f;
        f.Build(COPY_PASTE_RESET_TARGET_CHANNEL, QStringLiteral("Channel"), false);
        const sChannelStripKey dca { STRIP_DCA, 2 };
        f.mRun.mHolder->GetUINameColourManager()->SetName(dca, QStringLiteral("Drums"));
        f.Drain();
        f.Show(dca);
        f.RightClick();
        QCOMPARE(f.mEntries.size(), 4);
        QCOMPARE(f.mEntries[0].mText, QStringLiteral("DCA 3 - Drums"));
        QVERIFY(!f.mEntries[0].mEnabled);
        QVERIFY(f.mEntries[0].mItalic);
        QCOMPARE(f.mEntries[1].mText, QStringLiteral("Copy Channel"));
        QCOMPARE(f.mEntries[2].mText, QStringLiteral("Paste Channel"));
        QCOMPARE(f.mEntries[3].mText, QStringLiteral("Reset Channel"));
        QVERIFY(f.mEntries[1].mEnabled);
        QVERIFY(!f.mEntries[2].mEnabled); // nothing copied yet
        QVERIFY(f.mEntries[3].mEnabled);

        // A stereo input pair's title; a key without a channel has no title.
        f.Show(sChannelStripKey { STRIP_INPUT, 0 });
        f.RightClick();
        QVERIFY(f.mEntries[0].mText.startsWith(QStringLiteral("Ip 1 - ")));
        f.Show(sChannelStripKey {});
        f.RightClick();
        QVERIFY(f.mEntries.isEmpty());
    }

    // Copy greyed by target and strip type; Paste for monitors; Reset of a monitor's channel.
    void entriesGreyedByTargetAndType_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("reset");
        QTest::newRow("channel on FX send") << 1 << int(STRIP_MONO_FX_SEND) << false << true;
        QTest::newRow("channel on input") << 1 << int(STRIP_INPUT) << true << true;
        QTest::newRow("channel on monitor") << 1 << int(STRIP_STEREO_IEM) << false << false;
        QTest::newRow("mix on main") << 2 << int(STRIP_MAIN_LR) << false << true;
        QTest::newRow("mix on monitor") << 2 << int(STRIP_MONO_WEDGE) << false << true;
        QTest::newRow("mix on aux") << 2 << int(STRIP_MONO_AUX) << true << true;
    }
    void entriesGreyedByTargetAndType()
    {
        QFETCH(int, target);
        QFETCH(int, type);
        QFETCH(bool, copy);
        QFETCH(bool, reset);
        sMenuFixture f;
        const QString item = target == 1 ? QStringLiteral("Channel") : QStringLiteral("Mix Assignments");
        f.Build(eCopyPasteResetTarget(target), item, false);
        f.Show(sChannelStripKey { eChannelStripType(type), 0 });
        f.RightClick();
        const QMenu& menu = f.mListener->GetMenu();
        QVERIFY(ActionOf(menu, QStringLiteral("Copy ") + item));
        QCOMPARE(ActionOf(menu, QStringLiteral("Copy ") + item)->isEnabled(), copy);
        QCOMPARE(ActionOf(menu, QStringLiteral("Reset ") + item)->isEnabled(), reset);
        if (type == STRIP_MONO_WEDGE || type == STRIP_STEREO_IEM)
            QVERIFY(!ActionOf(menu, QStringLiteral("Paste ") + item)->isEnabled());
    }

    // A monitor's Mix button: mix assignments greyed but Reset, no Safe, both freeze entries; a
    // freeze change from the bank switcher re-checks the open menu.
    void monitorMixButtonMenuFollowsFreeze()
    {
        sMenuFixture f;
        f.Build(COPY_PASTE_RESET_TARGET_MIX_ASSIGNMENTS, QStringLiteral("Mix Assignments"), true);
        f.mSafes->LinkToBankSwitcher("Channel Left Bank Switcher");
        f.Drain();
        f.Show(sChannelStripKey { STRIP_MONO_WEDGE, 0 });
        bool checkedAfter = false;
        f.mWhileOpen = [&](QMenu& menu) {
            QAction* freeze = ActionOf(menu, QStringLiteral("Freeze Strip"));
            QVERIFY(freeze && freeze->isCheckable() && !freeze->isChecked());
            f.mBankSwitcher.Send(0x12C4, { 1 });
            f.Drain();
            QCoreApplication::processEvents();
            checkedAfter = freeze->isChecked();
        };
        f.RightClick();
        QVERIFY(checkedAfter);
        QVERIFY(f.mSafes->IsFrozen());
        QStringList texts;
        for (const sEntry& entry : f.mEntries)
            texts << entry.mText;
        QVERIFY(!f.mEntries[0].mEnabled && f.mEntries[0].mItalic);
        texts.removeFirst();
        QCOMPARE(texts, QStringList({ QStringLiteral("Copy Mix Assignments"), QStringLiteral("Paste Mix Assignments"),
                                      QStringLiteral("Reset Mix Assignments"), QStringLiteral("Freeze Strip"),
                                      QStringLiteral("Reset Frozen Strips") }));
        QVERIFY(!f.mEntries[1].mEnabled);
        QVERIFY(!f.mEntries[2].mEnabled);
        QVERIFY(f.mEntries[3].mEnabled);

        // An input strip has Safe as well; the entries drive the action object.
        f.mWhileOpen = [&](QMenu& menu) {
            ActionOf(menu, QStringLiteral("Safe"))->trigger();
            ActionOf(menu, QStringLiteral("Reset Frozen Strips"))->trigger();
        };
        f.Show(sChannelStripKey { STRIP_INPUT, 4 });
        f.RightClick();
        f.Drain();
        QVERIFY(f.mSafes->IsSafe());
        QCOMPARE(vxtest::PayloadOf(f.mBankSwitcher.Received(0x12A8).back()), std::vector<UBYTE>({ 1 }));
        QCOMPARE(f.mBankSwitcherManager.Count(0x1008), 1);
        QCOMPARE(int(f.mBankSwitcherManager.Received(0x1008).back().GetLength()), 0);
    }

    // Copy sends (target, type, number) to the manager; its answer (1, t) stores t and lets the
    // paste through; short or other answers change nothing; the status timer runs a second.
    void copyReachesTheManagerAndItsAnswerIsKept()
    {
        sMenuFixture f;
        f.Build(COPY_PASTE_RESET_TARGET_CHANNEL, QStringLiteral("Channel"), false);
        f.Drain();
        f.Show(sChannelStripKey { STRIP_INPUT, 3 });
        f.mWhileOpen = [](QMenu& menu) { ActionOf(menu, QStringLiteral("Copy Channel"))->trigger(); };
        f.RightClick();
        f.Drain();
        QCOMPARE(f.mManager.Count(0x1000), 1);
        QCOMPARE(vxtest::PayloadOf(f.mManager.Received(0x1000).back()), std::vector<UBYTE>({ 1, 1, 3 }));
        QVERIFY(f.mCopy->GetStatusTimer().isActive());
        QCOMPARE(f.mCopy->GetStatusTimer().interval(), 1000);
        QCOMPARE(f.mAction->GetLastKey(), (sChannelStripKey { STRIP_INPUT, 3 }));

        QCOMPARE(f.mAction->GetCopiedTarget(), 0);
        f.mManager.Send(0x1003, { 1 });
        f.mManager.Send(0x1003, { 2, 1 });
        f.Drain();
        QCOMPARE(f.mAction->GetCopiedTarget(), 0);
        f.mManager.Send(0x1003, { 1, 1 });
        f.Drain();
        QCOMPARE(f.mAction->GetCopiedTarget(), 1);

        f.mWhileOpen = {};
        f.Show(sChannelStripKey { STRIP_INPUT, 8 });
        f.RightClick();
        QVERIFY(ActionOf(f.mListener->GetMenu(), QStringLiteral("Paste Channel"))->isEnabled());

        QSignalSpy cleared(f.mCopy, &cCopyPasteResetRightClick::ResetStatusString);
        QVERIFY(cleared.wait(3000));
        QCOMPARE(cleared.takeFirst().at(0).toString(), QString());
        QVERIFY(!f.mCopy->GetStatusTimer().isActive());
    }

    // Paste and reset go to their methods; without an action object nothing is sent and the menu
    // reports the missing object.
    void pasteResetAndNoActionObject()
    {
        sMenuFixture f;
        f.Build(COPY_PASTE_RESET_TARGET_GATE, QStringLiteral("Gate"), false);
        f.Show(sChannelStripKey { STRIP_INPUT, 2 });
        f.mCopy->OnPasteTriggered();
        f.mCopy->OnResetTriggered();
        f.Drain();
        QCOMPARE(vxtest::PayloadOf(f.mManager.Received(0x1001).back()), std::vector<UBYTE>({ 7, 1, 2 }));
        QCOMPARE(vxtest::PayloadOf(f.mManager.Received(0x1002).back()), std::vector<UBYTE>({ 7, 1, 2 }));

        f.mCopy->SetClipboard(nullptr);
        vxtest::cReportCapture reports;
        f.RightClick();
        QVERIFY(reports.HasError(QStringLiteral("No CopyPasteReset NetObject assigned")));
        QCOMPARE(f.mEntries.size(), 1); // the title only
        f.mCopy->OnCopyTriggered();
        f.Drain();
        QCOMPARE(f.mManager.Count(0x1000), 0);
    }

    // Safe and freeze bytes from the bank switcher: stored and announced; short ones ignored.
    void safeAndFreezeFromTheBankSwitcher()
    {
        sMenuFixture f;
        f.mSafes = std::make_shared<cSafesFreezeInLayersActionObject>("Strip 03 SafesFreeze Action Object", 2);
        f.mBankSwitcher.SetValue(0x12AA, { 1 });
        f.mSafes->LinkToBankSwitcher("Channel Left Bank Switcher");
        f.Drain();
        QVERIFY(f.mSafes->IsSafe());
        QSignalSpy frozen(f.mSafes.get(), &cSafesFreezeInLayersActionObject::FreezeInLayerChanged);
        f.mRun.mRuntime.Post(vxtest::MakeMessage(f.mSafes->GetHandle(), 0x1001, {}));
        f.mRun.mRuntime.Post(vxtest::MakeMessage(f.mSafes->GetHandle(), 0x1000, {}));
        f.Drain();
        QCOMPARE(frozen.size(), 0);
        QVERIFY(f.mSafes->IsSafe());
        f.mBankSwitcher.Send(0x12C6, { 1 });
        f.Drain();
        QCOMPARE(frozen.size(), 1);
        f.mSafes->SetFreezeInLayer(false);
        f.Drain();
        QCOMPARE(vxtest::PayloadOf(f.mBankSwitcher.Received(0x12C6).back()), std::vector<UBYTE>({ 0 }));
        QCOMPARE(frozen.size(), 2);
    }

    // A command is passed on each time it is given, the same one twice too; a safe or freeze flag
    // set twice is told once, and told again once the bank switcher has moved it in between.
    void commandsRepeatAndFlagsAreToldOnChange_data()
    {
        QTest::addColumn<int>("step");     // what is done twice, see the case
        QTest::addColumn<int>("receiver"); // 0 copy/paste/reset manager, 1 bank switcher manager, 2 bank switcher
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("told");
        QTest::newRow("copy") << 0 << 0 << 0x1000 << 2;
        QTest::newRow("paste") << 1 << 0 << 0x1001 << 2;
        QTest::newRow("reset") << 2 << 0 << 0x1002 << 2;
        QTest::newRow("reset frozen strips") << 3 << 1 << 0x1008 << 2;
        QTest::newRow("safe") << 4 << 2 << 0x12AA << 1;
        QTest::newRow("safe, moved back between") << 5 << 2 << 0x12AA << 2;
        QTest::newRow("freeze") << 6 << 2 << 0x12C6 << 1;
    }
    void commandsRepeatAndFlagsAreToldOnChange()
    {
        QFETCH(int, step);
        QFETCH(int, receiver);
        QFETCH(int, method);
        QFETCH(int, told);
        sMenuFixture f;
        f.mSafes = std::make_shared<cSafesFreezeInLayersActionObject>("Strip 03 SafesFreeze Action Object", 2);
        f.mBankSwitcher.SetValue(0x12AA, { 0 });
        f.mBankSwitcher.SetValue(0x12C6, { 0 });
        f.mSafes->LinkToBankSwitcher("Channel Left Bank Switcher");
        f.Drain();
        vxtest::cFakeModelObject& to = receiver == 0   ? f.mManager
                                       : receiver == 1 ? f.mBankSwitcherManager
                                                       : f.mBankSwitcher;
        to.Clear();
        const sChannelStripKey key { STRIP_INPUT, 2 };
        for (int time = 0; time < 2; ++time) {
            switch (step) {
            case 0: f.mAction->Copy(COPY_PASTE_RESET_TARGET_CHANNEL, key); break;
            case 1: f.mAction->Paste(COPY_PASTE_RESET_TARGET_CHANNEL, key); break;
            case 2: f.mAction->Reset(COPY_PASTE_RESET_TARGET_CHANNEL, key); break;
            case 3: f.mSafes->ResetFrozenStrips(); break;
            case 6: f.mSafes->SetFreezeInLayer(true); break;
            default: f.mSafes->SetSafe(true); break;
            }
            f.Drain();
            if (step == 5 && time == 0) {
                f.mBankSwitcher.Send(0x12AA, { 0 });
                f.Drain();
                QVERIFY(!f.mSafes->IsSafe());
            }
        }
        QCOMPARE(to.Count(UWORD(method)), told);
    }
};

VX_TEST_CLASS(tst_RightClickMenus)

} // namespace tst_rightclickmenus

#include "tst_rightclickmenus.moc"
