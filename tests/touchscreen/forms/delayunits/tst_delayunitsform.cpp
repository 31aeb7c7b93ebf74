// The delay units popup on the real router with the model's "Delay Settings": the three modes'
// combos and bindings, the temperature shown and reported, the temperature's enabling by units,
// and two popups following each other with only the owner's combo reporting.
#include "model/processing/delaysettings.h"
#include "net/files/batterybackedsrammanager.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_delayunitsform.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_delayunitsform {

// "Delay Settings" in a temporary SRAM file, and the popups made over it.
struct sSettings
{
    // The holder singleton is created before the model and the popups. Defaults are loaded and
    // delivered before a test makes its first popup, so popups open over a settled model.
    sSettings()
    {
        cKivUIManagerHolder::Instance();
        mSRAM = std::make_unique<cBatteryBackedSRAMManager>(mFolder.filePath(QStringLiteral("SRAM")), 65536, true);
        // The settings object is given a raw pointer to the SRAM manager, which must therefore
        // outlive it.
        mSettings = std::make_unique<cDelaySettings>(mSRAM.get());
        mSettings->LoadDefaults();
        Deliver();
    }
    ~sSettings()
    {
        // Popups go first, then the model object, then the two singletons. Calling
        // DestroyInstance() earlier would leave live popups without the managers they were built
        // under.
        mPopups.clear();
        mSettings.reset();
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }
    // The popup stays owned by mPopups; the returned pointer holds until this struct is destroyed.
    // A later Make() may regrow the vector, but that moves only the unique_ptrs, so earlier
    // pointers stay valid.
    cDelayUnitsForm* Make(int mode)
    {
        mPopups.push_back(std::make_unique<cDelayUnitsForm>(mode, nullptr));
        Deliver();
        return mPopups.back().get();
    }
    void Deliver()
    {
        // One round runs a tick, the router's queue and then Qt's events. Several rounds let a
        // message produced in one round be handled, and answered, in a following one.
        for (int i = 0; i < 4; ++i) {
            mRuntime.TickPass();
            mRuntime.Drain();
            QCoreApplication::processEvents();
        }
    }
    // The model side changes a parameter (as the unit or another page would).
    void Post(UWORD method, std::vector<UBYTE> payload)
    {
        // The message is addressed to the settings object's own handle, so a change reaches the
        // popups through the model and not by a direct call.
        mRuntime.Post(vxtest::MakeMessage(mSettings->GetHandle(), method, payload));
        Deliver();
    }

    // Members are destroyed in reverse order: the SRAM manager goes before its temporary folder,
    // and the runtime goes last.
    vxtest::cTestRuntime mRuntime;
    QTemporaryDir mFolder;
    std::unique_ptr<cBatteryBackedSRAMManager> mSRAM;
    std::unique_ptr<cDelaySettings> mSettings;
    std::vector<std::unique_ptr<cDelayUnitsForm>> mPopups;
};

QString Shown(const cValueWidget* field)
{
    // The number and its units are two separate displays; joining them gives one string such as
    // "20 °C" to compare.
    auto* widget = const_cast<cValueWidget*>(field);
    return widget->GetTextDisplay()->GetText() + widget->GetUnitsTextDisplay()->GetText();
}

class tst_DelayUnitsForm : public QObject
{
    Q_OBJECT

private slots:
    void ModesShowAndBindTheirCombos_data()
    {
        // The label and geometry columns describe the mix combo in every row, even for mode 0,
        // where the input combo is the one that reports.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("method");
        QTest::newRow("input") << 0 << "Mix Delay Units" << QRect(30, 90, 170, 50) << 0x1000;
        QTest::newRow("mix") << 1 << "Mix Delay Units" << QRect(30, 90, 170, 50) << 0x1002;
        QTest::newRow("PAFL") << 2 << "PAFL Delay Units" << QRect(30, 55, 170, 50) << 0x1004;
    }

    void ModesShowAndBindTheirCombos()
    {
        QFETCH(int, mode);
        QFETCH(QString, label);
        QFETCH(QRect, geometry);
        QFETCH(int, method);
        sSettings settings;
        cDelayUnitsForm* popup = settings.Make(mode);
        const Ui_cDelayUnitsForm& ui = *popup->GetLayout();
        QCOMPARE(popup->size(), QSize(230, 250));
        QCOMPARE(ui.mMixUnitsCombo->geometry(), geometry);
        const auto* caption = ui.mMixUnitsCombo->findChild<cTextDisplay*>(QStringLiteral("mMixUnitsCombo Label"));
        QVERIFY(caption != nullptr);
        QCOMPARE(caption->GetText(), label);
        // isHidden() asks about the combo's own state, so the check does not need the popup to be
        // on screen.
        QCOMPARE(ui.mInputUnitsCombo->isHidden(), mode == 2);
        QCOMPARE(popup->GetInputUnitsCombo() == nullptr, mode == 2);
        QCOMPARE(ui.mTemperatureTextField->geometry(), QRect(70, 160, 90, 65));
        // The owner's combo is the one enabled and reporting.
        cListSelectionWidget* own = mode == 0 ? popup->GetInputUnitsCombo() : popup->GetMixUnitsCombo();
        QVERIFY(own->isEnabled());
        // In mode 2 GetInputUnitsCombo() returns null, so there is no second combo to look at.
        if (mode != 2) {
            cListSelectionWidget* other = mode == 0 ? popup->GetMixUnitsCombo() : popup->GetInputUnitsCombo();
            QVERIFY(!other->isEnabled());
        }
        QSignalSpy units(popup, &cDelayUnitsForm::DelayUnitsChanged);
        own->SetSelectedIndex(3);
        settings.Deliver();
        // Parameter index is the method less 0x1000: 0x1002 reads value 2, the mix units.
        QCOMPARE(settings.mSettings->GetValue(UWORD(method - 0x1000)), UWORD(3));
        QVERIFY(!units.isEmpty());
        QCOMPARE(units.last().at(0).value<UBYTE>(), UBYTE(3));
        // The model's value selects the row.
        settings.Post(UWORD(method), { 1 });
        QCOMPARE(own->GetSelectedIndex(), 1);
        // A value coming from the model is reported by the signal too, not just a selection made
        // in the popup.
        QCOMPARE(units.last().at(0).value<UBYTE>(), UBYTE(1));
    }

    void TemperatureShownAndReported_data()
    {
        // The stored word is offset by 0x8000 with 256 steps to a degree: 0x9480 - 0x8000 = 0x1480
        // = 5248, and 5248 / 256 = 20.5.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("reported");
        QTest::newRow("20") << 0x9400 << QStringLiteral("20 \u00B0C") << 20.0f;
        QTest::newRow("20.5") << 0x9480 << QStringLiteral("20 \u00B0C") << 20.5f;
        QTest::newRow("-20") << 0x6C00 << QStringLiteral("-20 \u00B0C") << -20.0f;
        QTest::newRow("40") << 0xA800 << QStringLiteral("40 \u00B0C") << 40.0f;
        // Whole degrees are cut towards zero, below zero as well.
        QTest::newRow("-19.5") << 0x6C80 << QStringLiteral("-19 \u00B0C") << -19.5f;
        // The display drops the sign along with the fraction, while the signal still carries -0.5.
        QTest::newRow("-0.5") << 0x7F80 << QStringLiteral("0 \u00B0C") << -0.5f;
    }

    void TemperatureShownAndReported()
    {
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(float, reported);
        sSettings settings;
        cDelayUnitsForm* popup = settings.Make(2);
        QSignalSpy temperatures(popup, &cDelayUnitsForm::TemperatureChanged);
        // The word travels high byte first: 0x9480 is sent as 0x94, 0x80.
        settings.Post(0x1006, { UBYTE(stored >> 8), UBYTE(stored & 0xFF) });
        // Posting 0x9400 may bring no signal, so that row checks the reported value only if one
        // arrived.
        if (stored != 0x9400)
            QVERIFY(!temperatures.isEmpty());
        QCOMPARE(Shown(popup->GetTemperatureField()), shown);
        if (!temperatures.isEmpty())
            QCOMPARE(temperatures.last().at(0).toFloat(), reported);
    }

    void TemperatureOnlyForDistances()
    {
        sSettings settings;
        cDelayUnitsForm* popup = settings.Make(1);
        const bool enabled[] = { false, true, true, false };
        // In this order each step after the first flips the expected state (on, off, on, off), so
        // a field that failed to update would be caught.
        for (int units : { 1, 0, 2, 3 }) {
            popup->GetMixUnitsCombo()->SetSelectedIndex(units);
            settings.Deliver();
            QCOMPARE(popup->GetTemperatureField()->isEnabled(), enabled[units]);
        }
    }

    void PopupsFollowEachOther()
    {
        sSettings settings;
        cDelayUnitsForm* input = settings.Make(0);
        cDelayUnitsForm* mix = settings.Make(1);
        // The spies start once both popups exist and have settled, so signals from their creation
        // cannot upset the zero count below.
        QSignalSpy inputUnits(input, &cDelayUnitsForm::DelayUnitsChanged);
        QSignalSpy mixUnits(mix, &cDelayUnitsForm::DelayUnitsChanged);
        mix->GetMixUnitsCombo()->SetSelectedIndex(2);
        settings.Deliver();
        QCOMPARE(settings.mSettings->GetValue(2), UWORD(2));
        // The input popup's disabled mix combo still follows the model, yet that popup emits
        // nothing, because the mix units are not its own.
        QCOMPARE(input->GetMixUnitsCombo()->GetSelectedIndex(), 2);
        QVERIFY(!input->GetMixUnitsCombo()->isEnabled());
        QCOMPARE(inputUnits.count(), 0);
        QVERIFY(!mixUnits.isEmpty());
        QCOMPARE(mixUnits.last().at(0).value<UBYTE>(), UBYTE(2));
    }
};

VX_TEST_CLASS(tst_DelayUnitsForm)

} // namespace tst_delayunitsform

#include "tst_delayunitsform.moc"
