/*
 * Checks the effect panels against a running FX unit: how each panel class is named and linked,
 * how binding treats a fixed slot, and what a new value redraws. The panel table supplies a maker
 * and the expected values, a fixture loads the matching program into one unit, and the panel is
 * then built on that unit. Links stay queued until the fixture settles, so link checks come before
 * the settle and value checks after it. The fixture is declared before the panel in each test, so
 * the panel is destroyed first, while its unit still exists.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "fxpanels/modulation/flangercontrolunit.h"
#include "fxpanels/modulation/modulatorpanels.h"
#include "fxpanels/modulation/pitchdoublercontrolunit.h"
#include "fxpanels/modulation/rotaryspeakercontrolunit.h"
#include "fxpanels/reverb/gatedverbcontrolunit.h"
#include "fxpanels/reverb/smr1fxcontrolunit.h"
#include "support/nettesthelpers.h"
#include "support/printedink.h"
#include "support/testregistry.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace tst_fxpanelanatomy {

using namespace vxpaneltest;

using tMakePanel = std::function<cFXControlUnitBase*(const char*, cFXUnit*)>;

// One panel class: how to make it, the program it shows, its FX type and help link, and a slot it
// binds a control to.
struct sPanelClass
{
    // Returns a new panel without a parent, so the caller owns it; the tests put it straight into
    // a unique_ptr.
    tMakePanel mMake;
    // Loaded into the unit before the panel is made, and used again to look up the expected range
    // of the slot.
    UWORD mProgram;
    int mFXType;
    QString mHelpLink;
    // Entries that list only four values keep slot 3; PitchDoubler and Phaser give their own.
    UWORD mSlot = 3;
};

template <typename T>
tMakePanel Maker()
{
    // Captures nothing, so the stored maker can be copied out of the table and called at any time.
    return [](const char* form, cFXUnit* unit) -> cFXControlUnitBase* { return new T(form, nullptr, unit); };
}

// Builds the table anew on each call. The map sorts by key, so test rows come in alphabetical
// order and not in the order of the inserts.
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
    // Qt Test runs this first to fill the rows for the slot of the same name without the suffix.
    // Nine classes on the first and last of the eight units give 18 rows, beginning with "Chorus
    // unit 0".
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
        // The fixture settles in its constructor, so the links found in the queue further down
        // come from the panel and not from the unit's own setup.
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
        // The manager's number is padded to two digits while the driver's is not: unit index 7
        // gives "FX Manager 08" but "FXForm FXUnit 8 ParamControl 4" for slot 3.
        const QByteArray manager = QStringLiteral("FX Manager %1").arg(number, 2, 10, QLatin1Char('0')).toLatin1();
        // Has to be read before the settle below, which empties the queue.
        const auto links = QueuedLinksOf(driver);
        QCOMPARE(links.size(), std::size_t(2));
        // For slot 3 the range comes from method 0x1035 and the value from 0x1005. The list keeps
        // queue order, so this also proves that the range is asked for first.
        QCOMPARE(links[0], std::make_pair(manager, UWORD(0x1032 + slot)));
        QCOMPARE(links[1], std::make_pair(manager, UWORD(0x1002 + slot)));
        // The library scroller's driver is not linked.
        const QByteArray scrollerDriver =
            QStringLiteral("FXForm FX Unit Library Scroller Driver %1").arg(number).toLatin1();
        // A wrong name would give an empty list as well; the comparison of the scroller's object
        // name below shows that this one is right.
        QVERIFY(QueuedLinksOf(scrollerDriver).empty());

        // Delivers the range and the value, which the comparisons of minimum, maximum and current
        // value depend on.
        f.Settle();
        auto* anatomy = qobject_cast<cFXAnatomyPanel*>(panel.get());
        QVERIFY(anatomy);
        cUserControlDriverWrapper* wrapper = anatomy->GetDriver(slot);
        QVERIFY(wrapper);
        // As a child of its control the wrapper goes away with it, and the knob test below finds
        // it by searching the knob's direct children.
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
        // Any text display directly on the panel may carry the name, so the test does not depend
        // on which one it is.
        for (const cTextDisplay* display : panel->findChildren<cTextDisplay*>(Qt::FindDirectChildrenOnly))
            shown = shown || display->GetText() == QStringLiteral("Vocal 3");
        QVERIFY(shown);
    }

    void fixedSlotClosesOnlyFixedAwareControls()
    {
        // The first program with a fixed slot.
        UWORD program = 0;
        UWORD slot = 0;
        // Program 0 stands for "not found yet". The break leaves only the slot loop; the condition
        // on the program then ends the outer one.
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
        // Both knobs are bound to the same fixed slot, one with the fixed-aware flag and one
        // without, so a slot's being fixed is not enough to close a control.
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

    // A knob shows its value by its own picture alone: no value text stands under its legend, so
    // a new value from the engine changes nothing on the panel outside the knob (the chorus's speed
    // and pan depth, the pitch doubler's LFO speed).
    void knobsPrintNoValueText_data()
    {
        QTest::addColumn<QString>("panelClass");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("chorus speed") << "Chorus" << 2 << int(Step(10)) << int(Step(20));
        // The first value works out as 0x8600, against 0x9400 for the second. The two values of a
        // row must differ enough to turn the knob visibly, since the test compares its pictures.
        QTest::newRow("chorus pan depth") << "Chorus" << 9 << 0x8000 + 6 * 256 << 0x9400;
        QTest::newRow("pitch doubler LFO speed") << "PitchDoubler" << 4 << int(Step(2)) << int(Step(12));
    }
    void knobsPrintNoValueText()
    {
        QFETCH(QString, panelClass);
        QFETCH(int, slot);
        QFETCH(int, first);
        QFETCH(int, second);
        const sPanelClass info = Classes().value(panelClass);
        cPanelFixture f(0, info.mProgram);
        std::unique_ptr<cFXControlUnitBase> panel(info.mMake("FXForm", f.Unit()));
        f.Settle();
        const cUserControl* knob = nullptr;
        const cVXCCValueInterpreterQObject* interpreter = nullptr;
        // Other kinds of control may share the slot, so only a rotary widget counts.
        for (const cFXControlUnitBase::sSlotControl& bound : panel->GetSlotControls())
            if (bound.mSlot == UWORD(slot) && qobject_cast<const cRotaryWidget*>(bound.mControl)) {
                knob = bound.mControl;
                if (const auto* driver =
                        knob->findChild<cUserControlDriverWrapper*>(QString(), Qt::FindDirectChildrenOnly))
                    interpreter = driver->GetValueInterpreter();
            }
        QVERIFY(knob && interpreter);
        // QTRY_COMPARE leaves its function with a plain return, which a lambda returning an image
        // cannot contain, hence the inner lambda. A failed wait leaves only that inner one and the
        // picture is still taken.
        const auto pictureAt = [&](int value) {
            f.SetSlot(UWORD(slot), UWORD(value));
            [&] { QTRY_COMPARE(int(interpreter->GetInterpretedValue()), value); }();
            return panel->grab().toImage();
        };
        const QImage before = pictureAt(first);
        const QImage after = pictureAt(second);
        // Stops here if either wait above failed, because the pictures would then not show the two
        // values.
        QVERIFY(!QTest::currentTestFailed());
        // The knob itself turned.
        QVERIFY(before.copy(knob->geometry()) != after.copy(knob->geometry()));
        // Geometry is in the coordinates of the knob's parent, so it matches the grabbed picture
        // for a knob placed directly on the panel.
        const QList<QPoint> changed = vxtest::ChangedOutside(before, after, { knob->geometry() });
        // value(0) gives a null point for an empty list, so the message can be built even when
        // nothing changed.
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1 pixels changed, the first at %2,%3")
                                                   .arg(changed.size())
                                                   .arg(changed.value(0).x())
                                                   .arg(changed.value(0).y())));
        // The legend names the knob and nothing more.
        for (const cFXControlUnitBase::sPlateLabel& label : panel->GetPlateLabels())
            if (label.mSlot == UWORD(slot))
                QVERIFY2(!label.mText.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(label.mText));
    }
};

VX_TEST_CLASS(tst_FXPanelAnatomy)
} // namespace tst_fxpanelanatomy
#include "tst_fxpanelanatomy.moc"
