// The input and mix delay pages on the real router with the channel model of the UI manager
// holder, the model's delay intermediates and "Delay Settings": tabs and the grid of columns, the
// bindings to the intermediates, the values in every units, the tab and the marked field following
// the selected channel with permissions, the SETUP menu and the page's activity, rebuilds on
// configuration changes keeping units and temperature, and renames.
#include "console/channels/channeltesthelpers.h"
#include "console/managers/uiuserprofilemanager.h"
#include "model/processing/delaydriver.h"
#include "model/processing/delayintermediate.h"
#include "model/processing/delaysettings.h"
#include "net/core/systembuilderwait.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/fakemodelobject.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "touchscreen/forms/processing/inputdelayform.h"
#include "touchscreen/forms/processing/mixdelayform.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/labeledcomponent.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_delaypages {

// A stereo group (mix slots 0-1), ten mono auxes (2-11), the main LR (12-13) and one mono matrix
// (14); inputs 3/4 linked.
sMixerConfigurationSettings PagesMixer()
{
    return vxtest::MakeMixerConfiguration(0, 1, 0, 0, 10, 0, MAIN_MIX_LR, 0, 1);
}

QString Shown(cValueWidget* field)
{
    return field->GetTextDisplay()->GetText() + field->GetUnitsTextDisplay()->GetText();
}

// Where a widget sits in a grid: row and column, or (-1, -1).
QPoint CellOf(QGridLayout* grid, QWidget* widget)
{
    const int index = grid->indexOf(widget);
    if (index < 0)
        return { -1, -1 };
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    return { column, row };
}

// The holder's model with both delay pages, "Delay Settings" and the delay intermediates (over
// stand-ins of their blocks) of the 48 inputs (0 to 47) and the 20 mix slots (48 to 67); the logged-in user holds every permission but `withheld`.
struct sPages
{
    explicit sPages(std::initializer_list<eUserPermissions> withheld = {})
    {
        mSRAM = std::make_unique<cBatteryBackedSRAMManager>(mFolder.filePath(QStringLiteral("SRAM")), 65536, true);
        mSettings = std::make_unique<cDelaySettings>(mSRAM.get());
        mSettings->LoadDefaults();
        for (int i = 1; i <= 68; ++i) {
            const QByteArray name = i <= 48 ? QByteArray("Delay, Input Channel %1 - Intermediate")
                                                  .replace("%1", QByteArray::number(i).rightJustified(2, '0'))
                                            : QByteArray("Delay, Mix Channel %1 - Intermediate")
                                                  .replace("%1", QByteArray::number(i - 48).rightJustified(2, '0'));
            const QByteArray block = "Delay Block " + QByteArray::number(i);
            mBlocks.push_back(std::make_unique<vxtest::cFakeModelObject>(block.constData(), 5));
            mIntermediates.push_back(std::make_unique<cDelayIntermediate>(
                name.constData(), block.constData(), nullptr,
                i <= 48 ? cDelayDriver::kLongestSingleDelay : cDelayDriver::kLongestSeriesDelay));
        }
        processingtest::LogInEngineer(*Users(), withheld);
        mInput = std::make_unique<cInputDelayForm>(nullptr);
        mMix = std::make_unique<cMixDelayForm>(nullptr);
        Deliver();
    }
    ~sPages()
    {
        mRun.mHolder->SetSelectedChannel(nullptr);
        mInput.reset();
        mMix.reset();
        mIntermediates.clear();
        mBlocks.clear();
        mSettings.reset();
    }
    cUIUserProfileManager* Users() const { return mRun.mHolder->GetUIUserProfileManager(); }
    cChannel* Slot(eChannelSlotType kind, int slot) const
    {
        return kind == SLOT_INPUT ? mRun.Channels()->GetInputChannels()[slot] : mRun.Channels()->GetMixChannels()[slot];
    }
    void Select(eChannelSlotType kind, int slot)
    {
        mRun.mHolder->SetSelectedChannel(Slot(kind, slot));
        Deliver();
    }
    void Deliver()
    {
        for (int i = 0; i < 4; ++i) {
            mRun.mRuntime.TickPass();
            mRun.mRuntime.Drain();
            QCoreApplication::processEvents();
        }
    }
    void Post(const cNetObject& object, UWORD method, std::vector<UBYTE> payload)
    {
        mRun.mRuntime.Post(vxtest::MakeMessage(object.GetHandle(), method, payload));
        Deliver();
    }
    // A mixer configuration with two stereo auxes and the main, as the holder and both pages hear of it.
    void ChangeToTwoStereoAuxes()
    {
        vxtest::SetDiscoveredConfiguration(mRun.mRuntime,
                                           vxtest::MakeMixerConfiguration(0, 0, 0, 0, 0, 2, MAIN_MIX_LR, 0, 0),
                                           channeltest::LinkedPairs({ 1 }));
        mInput->InputConfigurationChanged();
        mRun.mHolder->HandleMixerConfigurationChange(true);
    }
    cDelayIntermediate& InputIntermediate(int slot) const { return *mIntermediates[std::size_t(slot)]; }
    cDelayIntermediate& MixIntermediate(int slot) const { return *mIntermediates[std::size_t(48 + slot)]; }
    // The input page's column of an input slot.
    const sDelayColumn* InputColumn(int slot) const
    {
        const int index = int(mRun.Channels()->GetActiveInputChannels().indexOf(Slot(SLOT_INPUT, slot)));
        return index >= 0 && index < mInput->GetColumns().size() ? &mInput->GetColumns()[index] : nullptr;
    }
    int ConnectedFields(const QList<cValueWidget*>& fields) const
    {
        int count = 0;
        for (cValueWidget* field : fields)
            count += field->IsConnectedToExternalControl() ? 1 : 0;
        return count;
    }

    vxtest::cReportCapture mReports; // the intermediates' blocks are missing
    vxtest::sUIManagerHolderRun mRun { 3, PagesMixer(), channeltest::LinkedPairs({ 1 }) };
    QTemporaryDir mFolder;
    std::unique_ptr<cBatteryBackedSRAMManager> mSRAM;
    std::unique_ptr<cDelaySettings> mSettings;
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mBlocks;
    std::vector<std::unique_ptr<cDelayIntermediate>> mIntermediates;
    std::unique_ptr<cInputDelayForm> mInput;
    std::unique_ptr<cMixDelayForm> mMix;
};

class tst_DelayPages : public QObject
{
    Q_OBJECT

private slots:
    void InputColumnsOnTwoTabs()
    {
        sPages pages;
        cInputDelayForm& page = *pages.mInput;
        QCOMPARE(page.size(), QSize(790, 510));
        QCOMPARE(page.GetFirstHelpLink(), QStringLiteral("Delay"));
        QCOMPARE(page.GetTab(0)->GetLabel(), QStringLiteral("Inputs 1-24"));
        QCOMPARE(page.GetTab(1)->GetLabel(), QStringLiteral("Inputs 25-48"));
        QCOMPARE(page.GetTab(1)->objectName(), QStringLiteral("Inputs 25-48 Tab"));
        QCOMPARE(page.GetChannelCount(), 47);
        const sDelayColumn& pair = *pages.InputColumn(2);
        QCOMPARE(pair.mHeaderDisplay->GetText(), QStringLiteral("Ip 3/4"));
        QCOMPARE(pair.mField->size(), QSize(90, 60));
        QCOMPARE(pair.mBypass->size(), QSize(90, 40));
        QCOMPARE(int(pair.mBypass->GetStyle()), 35);
        QCOMPARE(pair.mBypass->GetLabel()->GetText(), QStringLiteral("Bypass"));
        QCOMPARE(pair.mDelayWrapper->GetMaximumValue(), UWORD(4094));
        // Eight columns a band, rows 3b and 3b + 1; the pair takes one slot.
        QCOMPARE(CellOf(page.GetGrid(0), pair.mCell), QPoint(2, 0));
        QCOMPARE(CellOf(page.GetGrid(0), pair.mBypass), QPoint(2, 1));
        QCOMPARE(CellOf(page.GetGrid(0), pages.InputColumn(9)->mCell), QPoint(0, 3));
        QCOMPARE(page.GetGrid(0)->rowMinimumHeight(2), 15);
        // The second tab counts its own slots: input 25 is its first column even after the pair.
        QCOMPARE(CellOf(page.GetGrid(1), pages.InputColumn(24)->mCell), QPoint(0, 0));
        QCOMPARE(CellOf(page.GetGrid(1), pages.InputColumn(47)->mBypass), QPoint(7, 7));
        // Renames show at once.
        pages.Slot(SLOT_INPUT, 0)->SetName(QStringLiteral("Kick"));
        pages.Deliver();
        QCOMPARE(pages.InputColumn(0)->mNameDisplay->GetText(), QStringLiteral("Kick"));
    }

    void InputColumnsBindTheIntermediates()
    {
        sPages pages;
        const sDelayColumn& pair = *pages.InputColumn(2);
        QCOMPARE(pair.mDelayWrapper->GetNetObject()->GetObjectName(), "Input Channel 3 Delay TextField");
        QCOMPARE(pair.mBypassWrapper->GetNetObject()->GetObjectName(), "Input Channel 3 Delay Bypass Switch");
        pages.Post(pages.InputIntermediate(2), 0x1000, { 0, 48 });
        QCOMPARE(Shown(pair.mField), QStringLiteral("1.00 ms"));
        pages.Post(pages.InputIntermediate(2), 0x1001, { 1 });
        QCOMPARE(int(pair.mBypass->GetState()), 1);
        pair.mBypass->SetState(0);
        pages.Deliver();
        QCOMPARE(pages.InputIntermediate(2).GetValue(1), UWORD(0));
        pair.mDelayWrapper->PostContinuousControllerValue(100);
        pages.Deliver();
        QCOMPARE(pages.InputIntermediate(2).GetValue(0), UWORD(100));
    }

    // A new page comes with the first tab's columns; the second tab's follow in a later turn, or at
    // once when that tab is about to show, an input on it is selected, or the columns are asked for.
    // Late columns take the page's units, their place in the grid and their intermediates.
    void SecondTabColumnsFollowLater_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("madeAtOnce");
        QTest::newRow("next turn") << 0 << 0;
        QTest::newRow("second tab shown") << 1 << 1;
        QTest::newRow("input 31 selected") << 2 << 1;
        QTest::newRow("columns asked for") << 3 << 1;
        QTest::newRow("input 31 selected before") << 4 << 2;
    }

    void SecondTabColumnsFollowLater()
    {
        QFETCH(int, how);
        QFETCH(int, madeAtOnce);
        sPages pages;
        if (how == 4)
            pages.Select(SLOT_INPUT, 30);
        // A new page in place of the fixture's (the fields' drivers go by name).
        pages.mInput.reset();
        pages.mInput = std::make_unique<cInputDelayForm>(nullptr);
        cInputDelayForm& page = *pages.mInput;
        // Inputs 1 to 24 with the pair 3/4: 23 columns of a field cell and a switch each.
        QCOMPARE(page.GetGrid(0)->count(), 2 * 23);
        QCOMPARE(page.GetGrid(1)->count(), madeAtOnce == 2 ? 2 * 24 : 0);
        QCOMPARE(page.HasAllColumns(), madeAtOnce == 2);
        page.DelayUnitsChanged(3);
        switch (how) {
        case 1:
            page.GetTabWidget()->RequestTabChangeToTab(page.GetTab(1));
            break;
        case 2:
            pages.mRun.mHolder->SetSelectedChannel(pages.Slot(SLOT_INPUT, 30));
            break;
        case 3:
            QCOMPARE(page.GetColumns().size(), 47);
            break;
        default:
            break;
        }
        if (madeAtOnce != 0) {
            QVERIFY(page.HasAllColumns());
            QCOMPARE(page.GetTabWidget()->GetCurrentTab(), page.GetTab(how == 3 ? 0 : 1));
        } else {
            // After the page's first paint, not with it.
            QCoreApplication::sendPostedEvents();
            QVERIFY(!page.HasAllColumns());
            QCoreApplication::sendPostedEvents();
            QVERIFY(page.HasAllColumns());
        }
        QCOMPARE(page.GetGrid(1)->count(), 2 * 24);
        QCOMPARE(page.GetChannelCount(), 47);
        const QList<sDelayColumn>& columns = page.GetColumns();
        QCOMPARE(columns.size(), 47);
        const sDelayColumn& first = columns[23];
        QCOMPARE(first.mHeaderDisplay->GetText(), QStringLiteral("Ip 25"));
        QCOMPARE(CellOf(page.GetGrid(1), first.mCell), QPoint(0, 0));
        QCOMPARE(CellOf(page.GetGrid(1), columns[46].mBypass), QPoint(7, 7));
        QCOMPARE(page.GetGrid(1)->rowMinimumHeight(2), 15);
        QCOMPARE(page.GetGrid(1)->rowMinimumHeight(page.GetGrid(1)->rowCount() - 1), 0);
        const sDelayColumn& input31 = columns[29];
        QCOMPARE(input31.mDelayWrapper->GetNetObject()->GetObjectName(), "Input Channel 31 Delay TextField");
        pages.Post(pages.InputIntermediate(30), 0x1000, { 0, 48 });
        QCOMPARE(Shown(input31.mField), QStringLiteral("48 S"));
        pages.Post(pages.InputIntermediate(30), 0x1001, { 1 });
        QCOMPARE(int(input31.mBypass->GetState()), 1);
        // A rebuild makes every column at once.
        page.InputConfigurationChanged();
        QVERIFY(page.HasAllColumns());
        QCOMPARE(page.GetGrid(1)->count(), 2 * 24);
    }

    void ValuesInEveryUnits_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1 sample, ms") << 0 << 1 << "0.02 ms";
        QTest::newRow("48 samples, ms") << 0 << 48 << "1.00 ms";
        QTest::newRow("4094 samples, ms") << 0 << 4094 << "85.29 ms";
        QTest::newRow("4094 samples, m") << 1 << 4094 << "29.29 m";
        QTest::newRow("48 samples, m") << 1 << 48 << "0.34 m";
        QTest::newRow("4094 samples, ft") << 2 << 4094 << "96.07 ft";
        QTest::newRow("48 samples, ft") << 2 << 48 << "1.12 ft";
        QTest::newRow("4094 samples, S") << 3 << 4094 << "4094 S";
    }

    void ValuesInEveryUnits()
    {
        QFETCH(int, units);
        QFETCH(int, samples);
        QFETCH(QString, shown);
        sPages pages;
        // Through the model: the popup reports the stored units and 20 degrees.
        pages.Post(*pages.mSettings, cDelaySettings::M_INPUT_UNITS, { UBYTE(units) });
        pages.Post(pages.InputIntermediate(0), 0x1000, { UBYTE(samples >> 8), UBYTE(samples & 0xFF) });
        QCOMPARE(pages.mInput->GetFieldFormat().GetUnits(), units);
        QCOMPARE(Shown(pages.InputColumn(0)->mField), shown);
        // A rebuild keeps the units and the temperature.
        pages.mInput->InputConfigurationChanged();
        pages.Deliver();
        QCOMPARE(Shown(pages.InputColumn(0)->mField), shown);
    }

    void SpeedOfSoundFollowsTheTemperature()
    {
        sPages pages;
        // The popup reports the stored 20 degrees when it is made.
        QCOMPARE(pages.mInput->GetFieldFormat().GetSpeedOfSound(), double(SpeedOfSound(20.0f)));
        pages.Post(*pages.mSettings, cDelaySettings::M_TEMPERATURE, { 0x80, 0x00 });
        QCOMPARE(float(pages.mInput->GetFieldFormat().GetSpeedOfSound()), 331.3f);
        pages.mInput->SetTemperature(-20.0f);
        pages.Deliver();
        QVERIFY(qAbs(pages.InputColumn(0)->mDelayWrapper->GetValueInterpreter()->GetExponent() - 319.18) < 0.01);
        pages.mInput->SetTemperature(40.0f);
        pages.Deliver();
        QVERIFY(qAbs(pages.InputColumn(0)->mDelayWrapper->GetValueInterpreter()->GetExponent() - 355.54) < 0.01);
    }

    void UnitsOutsideTheTableAreRefused()
    {
        sPages pages;
        pages.mMix->DelayUnitsChanged(2);
        pages.mReports.Clear();
        pages.mMix->DelayUnitsChanged(4);
        pages.mInput->DelayUnitsChanged(255);
        QCOMPARE(pages.mReports.CountErrors(QStringLiteral("Delay units index out of range: 4")), 1);
        QCOMPARE(pages.mReports.CountErrors(QStringLiteral("Delay units index out of range: 255")), 1);
        QCOMPARE(pages.mMix->GetFieldFormat().GetUnits(), 2);
        QCOMPARE(pages.mInput->GetFieldFormat().GetUnits(), 0);
    }

    void InputTabFollowsTheSelection_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("tab");
        QTest::newRow("input 24") << int(SLOT_INPUT) << 23 << 0;
        QTest::newRow("input 25") << int(SLOT_INPUT) << 24 << 1;
        QTest::newRow("input 30") << int(SLOT_INPUT) << 29 << 1;
        QTest::newRow("a mix changes nothing") << int(SLOT_MIX) << 0 << 1;
    }

    void InputTabFollowsTheSelection()
    {
        QFETCH(int, kind);
        QFETCH(int, slot);
        QFETCH(int, tab);
        sPages pages;
        pages.Select(SLOT_INPUT, 40);
        pages.Select(eChannelSlotType(kind), slot);
        QCOMPARE(pages.mInput->GetTabWidget()->GetCurrentTab(), pages.mInput->GetTab(tab));
    }

    void ExactlyOneFieldMarked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("withheld");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<int>("marked");
        QTest::newRow("input") << int(SLOT_INPUT) << 4 << -1 << true << false << 1;
        QTest::newRow("input without 14") << int(SLOT_INPUT) << 4 << 14 << true << false << 0;
        QTest::newRow("input, page inactive") << int(SLOT_INPUT) << 4 << -1 << false << false << 0;
        QTest::newRow("input, SETUP open") << int(SLOT_INPUT) << 4 << -1 << true << true << 0;
        QTest::newRow("group") << int(SLOT_MIX) << 0 << -1 << true << false << 1;
        QTest::newRow("group without 14") << int(SLOT_MIX) << 0 << 14 << true << false << 0;
        QTest::newRow("group without 21") << int(SLOT_MIX) << 0 << 21 << true << false << 1;
        QTest::newRow("aux without 21") << int(SLOT_MIX) << 3 << 21 << true << false << 0;
        QTest::newRow("aux, SETUP open") << int(SLOT_MIX) << 3 << -1 << true << true << 0;
    }

    void ExactlyOneFieldMarked()
    {
        QFETCH(int, kind);
        QFETCH(int, slot);
        QFETCH(int, withheld);
        QFETCH(bool, active);
        QFETCH(bool, menuOpen);
        QFETCH(int, marked);
        sPages pages(withheld < 0 ? std::initializer_list<eUserPermissions> {}
                                  : std::initializer_list<eUserPermissions> { eUserPermissions(withheld) });
        cFormBase* page = kind == SLOT_INPUT ? static_cast<cFormBase*>(pages.mInput.get()) : pages.mMix.get();
        cSouthToolbarContextMenu* menu =
            kind == SLOT_INPUT ? pages.mInput->GetContextMenu() : pages.mMix->GetContextMenu();
        const QList<cValueWidget*> fields =
            kind == SLOT_INPUT ? pages.mInput->GetDelayFields() : pages.mMix->GetDelayFields();
        if (menuOpen) {
            page->show();
            menu->Open();
            QTRY_VERIFY(menu->IsOpening() || menu->IsOpen());
        }
        if (active)
            page->ActivateForm();
        // The previous channel's field loses its mark.
        if (withheld < 0)
            pages.Select(eChannelSlotType(kind), 2);
        pages.Select(eChannelSlotType(kind), slot);
        QCOMPARE(pages.ConnectedFields(fields), marked);
        if (marked == 1) {
            cValueWidget* expected = kind == SLOT_INPUT
                                         ? pages.InputColumn(slot)->mField
                                         : pages.mMix->GetField(pages.Slot(SLOT_MIX, slot)->GetChannelStripKey());
            QVERIFY(expected->IsConnectedToExternalControl());
        }
    }

    void MixTabsAndGrid()
    {
        sPages pages;
        cMixDelayForm& page = *pages.mMix;
        const QStringList labels { "Group Delays", "Aux Delays", "Main Delays", "Matrix Delays" };
        for (int tab = 0; tab < cMixDelayForm::NUMBER_OF_TABS; ++tab)
            QCOMPARE(page.GetTab(tab)->GetLabel(), labels[tab]);
        QCOMPARE(page.GetNumberOfFields(), 13);
        // Aux 9 is the ninth field of its tab: row block 1.
        const sDelayColumn& aux9 = page.GetColumn(9);
        QCOMPARE(aux9.mHeaderDisplay->GetText(), QStringLiteral("Aux 9"));
        QCOMPARE(CellOf(page.GetGrid(cMixDelayForm::TAB_AUX), aux9.mCell), QPoint(0, 4));
        QCOMPARE(CellOf(page.GetGrid(cMixDelayForm::TAB_AUX), aux9.mBypass), QPoint(0, 6));
        QCOMPARE(aux9.mDelayWrapper->GetMaximumValue(), UWORD(8188));
        // The stereo group is one field named with the short stereo type and linked by its mix slot.
        const sDelayColumn& group = page.GetColumn(0);
        QCOMPARE(group.mHeaderDisplay->GetText(), QStringLiteral("StGrp 1"));
        QCOMPARE(group.mDelayWrapper->GetNetObject()->GetObjectName(), "StGrp Channel 01 Delay TextField");
        pages.Post(pages.MixIntermediate(0), 0x1000, { 0x1F, 0xFC });
        QCOMPARE(Shown(group.mField), QStringLiteral("170.58 ms"));
        const sDelayColumn& main = page.GetColumn(11);
        QCOMPARE(main.mDelayWrapper->GetNetObject()->GetObjectName(), "Main Channel 01 Delay TextField");
        QCOMPARE(main.mBypassWrapper->GetNetObject()->GetObjectName(), "Main Channel 1 Delay Bypass Switch");
        pages.Post(pages.MixIntermediate(12), 0x1001, { 1 });
        QCOMPARE(int(main.mBypass->GetState()), 1);
        // Aux 1 is named after its number and linked by its mix slot, 3.
        QCOMPARE(page.GetColumn(1).mHeaderDisplay->GetText(), QStringLiteral("Aux 1"));
        pages.Post(pages.MixIntermediate(2), 0x1000, { 0, 48 });
        QCOMPARE(Shown(page.GetColumn(1).mField), QStringLiteral("1.00 ms"));
        // The selection picks the tab.
        pages.Select(SLOT_MIX, 14);
        QCOMPARE(page.GetTabWidget()->GetCurrentTab(), page.GetTab(cMixDelayForm::TAB_MATRIX));
        pages.Select(SLOT_INPUT, 0);
        QCOMPARE(page.GetTabWidget()->GetCurrentTab(), page.GetTab(cMixDelayForm::TAB_MATRIX));
    }

    void MixRebuildWaitsForTheBuilder()
    {
        sPages pages;
        pages.mMix->DelayUnitsChanged(3);
        pages.mRun.mRuntime.Drain();
        // Links still queued with the builder hold the rebuild back until they are made.
        pages.ChangeToTwoStereoAuxes();
        QVERIFY(pages.mMix->IsRebuildPending());
        QCOMPARE(pages.mMix->GetNumberOfFields(), 13);
        pages.Deliver();
        QTRY_VERIFY(!pages.mMix->IsRebuildPending());
        pages.Deliver();
        QCOMPARE(pages.mMix->GetNumberOfFields(), 3);
        QCOMPARE(pages.mMix->GetColumn(0).mHeaderDisplay->GetText(), QStringLiteral("StAux 1"));
        QCOMPARE(pages.mMix->GetColumn(0).mDelayWrapper->GetValueInterpreter()->GetFormat(),
                 kDelayUnitsTable[3].mFormat);
        QCOMPARE(pages.mMix->GetTabWidget()->GetCurrentTab(), pages.mMix->GetTab(cMixDelayForm::TAB_GROUP));
    }

    void MixRebuildGoesAheadAtTheWaitLimit()
    {
        sPages pages;
        pages.mMix->SetBuilderWaitLimit(50);
        pages.ChangeToTwoStereoAuxes();
        QVERIFY(pages.mMix->IsRebuildPending());
        // A second change while the page waits joins the wait.
        pages.mMix->MixerConfigurationChanged();
        // Nothing is delivered: the builder keeps its links queued past the limit. The page stops
        // waiting, says so once and shows the new configuration.
        pages.mReports.Clear();
        QTRY_VERIFY(!pages.mMix->IsRebuildPending());
        QCOMPARE(pages.mReports.CountErrors("System builder still busy after 50 ms: mix delay page rebuilt regardless"),
                 1);
        QCOMPARE(pages.mMix->GetNumberOfFields(), 3);
        QCOMPARE(pages.mMix->GetColumn(0).mHeaderDisplay->GetText(), QStringLiteral("StAux 1"));
        // The builder working off its queue later brings no second rebuild or report.
        cValueWidget* field = pages.mMix->GetColumn(0).mField;
        pages.Deliver();
        QVERIFY(SystemBuilderIsIdle());
        QVERIFY(!pages.mMix->IsRebuildPending());
        QCOMPARE(pages.mMix->GetColumn(0).mField, field);
        QCOMPARE(pages.mReports.CountErrors("System builder still busy"), 1);
    }

    void MixUnitsReachOnlyTheMixPage()
    {
        sPages pages;
        pages.mMix->GetDelayUnitsForm()->GetMixUnitsCombo()->SetSelectedIndex(1);
        pages.Deliver();
        QCOMPARE(pages.mMix->GetFieldFormat().GetUnits(), 1);
        QCOMPARE(pages.mInput->GetFieldFormat().GetUnits(), 0);
        QCOMPARE(pages.mInput->GetDelayUnitsForm()->GetMixUnitsCombo()->GetSelectedIndex(), 1);
        QCOMPARE(pages.mMix->GetColumn(0).mDelayWrapper->GetValueInterpreter()->GetFormat(), CC_FORMAT_11_2);
    }
};

VX_TEST_CLASS(tst_DelayPages)

} // namespace tst_delaypages

#include "tst_delaypages.moc"
