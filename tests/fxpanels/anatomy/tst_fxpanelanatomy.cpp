#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/anatomy/fxvalueplate.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/modulation/flangercontrolunit.h"
#include "fxpanels/modulation/modulatorpanels.h"
#include "fxpanels/modulation/pitchdoublercontrolunit.h"
#include "fxpanels/modulation/rotaryspeakercontrolunit.h"
#include "fxpanels/reverb/gatedverbcontrolunit.h"
#include "fxpanels/reverb/smr1fxcontrolunit.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"

#include <QTest>
#include <functional>

namespace tst_fxpanelanatomy {

using namespace vxpaneltest;

using tMakePanel = std::function<cFXControlUnitBase*(const char*, cFXUnit*)>;

// One panel class: how to make it, the program it shows, its FX type and help link, and a slot it
// binds a control to.
struct sPanelClass
{
    tMakePanel mMake;
    UWORD mProgram;
    int mFXType;
    QString mHelpLink;
    UWORD mSlot = 3;
};

template <typename T>
tMakePanel Maker()
{
    return [](const char* form, cFXUnit* unit) -> cFXControlUnitBase* { return new T(form, nullptr, unit); };
}

QMap<QString, sPanelClass> Classes()
{
    QMap<QString, sPanelClass> classes;
    classes.insert("GatedVerb", { Maker<cGatedVerbControlUnit>(), IFX_GATED_VERB, 10, "FXGatedVerb" });
    classes.insert("Symphonic", { Maker<cModulatorSymphonicControlUnit>(), IFX_SYMPHONIC_CHORUS, 8, "FXSymphonic" });
    classes.insert("Chorus", { Maker<cModulatorChorusControlUnit>(), IFX_CHORUS, 4, "FXChorus" });
    classes.insert("Doubler", { Maker<cModulatorDoublerControlUnit>(), IFX_DOUBLER, 5, "FXDoubler" });
    classes.insert("RotarySpeaker", { Maker<cRotarySpeakerControlUnit>(), IFX_ROTATOR, 23, "FXRotarySpeaker" });
    classes.insert("Reverb", { Maker<cSMR1FXControlUnit>(), IFX_CLASSIC, 1, "FXSMR1" });
    classes.insert("Flanger", { Maker<cModulatorFlangerControlUnit>(), IFX_FLANGER, 3, "FXFlanger" });
    // Slot 4 (LFO speed): its level slots have no range link.
    classes.insert("PitchDoubler",
                   { Maker<cPitchDoublerControlUnit>(), IFX_PITCH_DOUBLER, 20, "FXPitchDoubler", 4 });
    classes.insert("Phaser", { Maker<cModulatorPhaserControlUnit>(), IFX_PHASER, 12, "FXModulatorPhaser", 2 });
    return classes;
}

class tst_FXPanelAnatomy : public QObject
{
    Q_OBJECT
private slots:
    void namesLinksAndScroller_data()
    {
        QTest::addColumn<QString>("panelClass");
        QTest::addColumn<int>("unitIndex");
        for (const QString& name : Classes().keys())
            for (const int index : { 0, 7 })
                QTest::addRow("%s unit %d", qPrintable(name), index) << name << index;
    }
    void namesLinksAndScroller()
    {
        QFETCH(QString, panelClass);
        QFETCH(int, unitIndex);
        const sPanelClass info = Classes().value(panelClass);
        cPanelFixture f(UBYTE(unitIndex), info.mProgram);
        const int number = unitIndex + 1;
        std::unique_ptr<cFXControlUnitBase> panel(info.mMake("FXForm", f.Unit()));

        QCOMPARE(panel->size(), QSize(790, 272));
        QCOMPARE(panel->objectName(), QStringLiteral("FXControlUnitBase: FXForm:  %1").arg(number));
        QCOMPARE(panel->GetFirstHelpLink(), info.mHelpLink);
        QCOMPARE(panel->GetFXType(), info.mFXType);
        QVERIFY(!panel->GetBackgroundPixmap().isNull());

        // The slot's driver links the range of its FX manager slot before the value.
        const UWORD slot = info.mSlot;
        const QByteArray driver =
            QStringLiteral("FXForm FXUnit %1 ParamControl %2").arg(number).arg(slot + 1).toLatin1();
        const QByteArray manager = QStringLiteral("FX Manager %1").arg(number, 2, 10, QLatin1Char('0')).toLatin1();
        const auto links = QueuedLinksOf(driver);
        QCOMPARE(links.size(), std::size_t(2));
        QCOMPARE(links[0], std::make_pair(manager, UWORD(0x1032 + slot)));
        QCOMPARE(links[1], std::make_pair(manager, UWORD(0x1002 + slot)));
        // The library scroller's driver is not linked.
        const QByteArray scrollerDriver =
            QStringLiteral("FXForm FX Unit Library Scroller Driver %1").arg(number).toLatin1();
        QVERIFY(QueuedLinksOf(scrollerDriver).empty());

        f.Settle();
        auto* anatomy = qobject_cast<cFXAnatomyPanel*>(panel.get());
        QVERIFY(anatomy);
        cUserControlDriverWrapper* wrapper = anatomy->GetDriver(slot);
        QVERIFY(wrapper);
        QCOMPARE(wrapper->parent(), anatomy->GetControl(slot));
        QCOMPARE(QByteArray(wrapper->GetNetObject()->GetObjectName()), driver);
        const sIFXDSPParameterType type = cFXProgramDefine::GetSlotParameterType(info.mProgram, slot);
        QCOMPARE(wrapper->GetMinimumValue(), type.mMinimum);
        QCOMPARE(wrapper->GetMaximumValue(), type.mMaximum);
        QCOMPARE(DriverValue(wrapper), f.Slot(slot));

        auto* scroller = panel->findChild<cFXLibraryScroller*>();
        QVERIFY(scroller);
        auto* scrollerWrapper = scroller->findChild<cUserControlDriverWrapper*>();
        QCOMPARE(QByteArray(scrollerWrapper->GetNetObject()->GetObjectName()), scrollerDriver);
        QCOMPARE(scrollerWrapper->GetMinimumValue(), UWORD(0));
        QCOMPARE(scrollerWrapper->GetMaximumValue(), UWORD(256));
        QCOMPARE(scrollerWrapper->GetRepresentation(), eControlRepresentation::DELTA);

        // The input's name follows the routing.
        emit f.Unit()->FirstRecievePointNameChanged(QStringLiteral("Vocal 3"));
        QCoreApplication::processEvents();
        bool shown = false;
        for (const cTextDisplay* display : panel->findChildren<cTextDisplay*>(Qt::FindDirectChildrenOnly))
            shown = shown || display->GetText() == QStringLiteral("Vocal 3");
        QVERIFY(shown);
    }

    void fixedSlotClosesOnlyFixedAwareControls()
    {
        // The first program with a fixed slot.
        UWORD program = 0;
        UWORD slot = 0;
        for (UWORD p = 2; p <= 37 && program == 0; ++p)
            for (UWORD s = 0; s < 48; ++s)
                if (cFXProgramDefine::GetParameter(p, s).IsFixed()) {
                    program = p;
                    slot = s;
                    break;
                }
        QVERIFY(program != 0);
        cPanelFixture f(2, program);
        // A panel of another program: its own controls' maps do not fit this one.
        vxtest::cReportCapture reports;
        cGatedVerbControlUnit panel("FXForm", nullptr, f.Unit());
        cRotaryWidget aware(&panel);
        cRotaryWidget unaware(&panel);
        cFXPanelAnatomy::BindControl(&panel, &aware, slot, true);
        cFXPanelAnatomy::BindControl(&panel, &unaware, slot, false, eControlRepresentation::LINEAR, "Unaware");
        QVERIFY(aware.IsExternalControlDisabled());
        QVERIFY(!unaware.IsExternalControlDisabled());
        QVERIFY(aware.isVisible() == unaware.isVisible());
        // A slot that is not fixed leaves a fixed-aware control open.
        UWORD open = 0;
        while (cFXProgramDefine::GetParameter(program, open).IsFixed())
            ++open;
        cRotaryWidget other(&panel);
        cFXPanelAnatomy::BindControl(&panel, &other, open, true, eControlRepresentation::LINEAR, "Open");
        QVERIFY(!other.IsExternalControlDisabled());
    }

    // A knob's value stands under its legend and follows the engine, in the program's own unit: the
    // chorus's speed through its rate table, its pan depth through its level format; a value shown
    // elsewhere on the panel (the pitch doubler's readouts) is not shown twice.
    void valuesUnderTheLegendsFollowTheEngine()
    {
        cPanelFixture f(0, IFX_CHORUS);
        cModulatorChorusControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        const auto plateOf = [&panel](UWORD slot) -> cFXValuePlate* {
            for (cFXValuePlate* plate : panel.findChildren<cFXValuePlate*>())
                if (plate->GetSlot() == slot)
                    return plate;
            return nullptr;
        };
        cFXValuePlate* speed = plateOf(2);
        QVERIFY(speed);
        f.SetSlot(2, Step(10));
        QTRY_COMPARE(speed->GetText(), QStringLiteral("0.50 Hz"));
        f.SetSlot(2, Step(20));
        QTRY_COMPARE(speed->GetText(), QStringLiteral("2.00 Hz"));
        cFXValuePlate* panDepth = plateOf(9);
        QVERIFY(panDepth);
        // The pan depth's format: the level negated, less 20 dB; the deepest reads "Off".
        f.SetSlot(9, 0x8000 + 6 * 256);
        QTRY_COMPARE(panDepth->GetText(), QStringLiteral("-26.0 dB"));
        f.SetSlot(9, 0x9400);
        QTRY_COMPARE(panDepth->GetText(), QStringLiteral("Off"));
        // Under its legend, inside it.
        bool under = false;
        for (const cFXControlUnitBase::sPlateLabel& label : panel.GetPlateLabels())
            if (label.mSlot == 2)
                under = label.mValueRect == speed->geometry() && label.mRect.contains(speed->geometry());
        QVERIFY(under);

        cPanelFixture pitch(1, IFX_PITCH_DOUBLER);
        cPitchDoublerControlUnit doubler("FXForm", nullptr, pitch.Unit());
        pitch.Settle();
        for (const cFXValuePlate* plate : doubler.findChildren<cFXValuePlate*>())
            QVERIFY2(plate->GetSlot() != 2 && plate->GetSlot() != 0 && plate->GetSlot() != 12,
                     qPrintable(QString::number(plate->GetSlot())));
    }
};

VX_TEST_CLASS(tst_FXPanelAnatomy)
} // namespace tst_fxpanelanatomy
#include "tst_fxpanelanatomy.moc"
