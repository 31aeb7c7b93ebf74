// The FX panel factory: the panel class of every FX type of the record (0 to 33) and of types
// beyond it, the generic test panel for types without a panel of their own, and the "Parameters"
// blocker on every panel but the empty rack's; each panel leaves the registry clean. The legends the
// panels print on their plates: one for every control of the loaded program, on free plate. No
// plate carries a word of its own under a control.
#include "fxpanels/anatomy/fxanatomypanel.h"
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/dynamics/deessercontrolunit.h"
#include "fxpanels/dynamics/dynamiceq4controlunit.h"
#include "fxpanels/dynamics/transientdesignercontrolunit.h"
#include "fxpanels/modulation/pitchdoublercontrolunit.h"
#include "fxpanels/multibandcomp/multibcompressorcontrolunitbase.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/page/fxpanelfactory.h"
#include "fxpanels/panels/fxpanelstesthelpers.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "model/fx/fxprogramdefine.h"
#include "net/records/userprofile.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/printedink.h"
#include "support/testregistry.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/fxmousewidgets.h"
#include "ui/controls/usercontrol.h"
#include "ui/controls/valuewidget.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/widgets/imagewidget.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/framework/permissionblockingwidget.h"

#include <QHash>
#include <QPoint>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace tst_fxpanelfactory {

// The panel's class (the memory-test panels carry no meta-object of their own).
QString ClassName(cFXControlUnitBase* panel)
{
    if (dynamic_cast<cSDRAMTestV2FXControlUnit*>(panel))
        return QStringLiteral("cSDRAMTestV2FXControlUnit");
    if (dynamic_cast<cSDRAMTestV3FXControlUnit*>(panel))
        return QStringLiteral("cSDRAMTestV3FXControlUnit");
    if (dynamic_cast<cSDRAMTestV4FXControlUnit*>(panel))
        return QStringLiteral("cSDRAMTestV4FXControlUnit");
    if (dynamic_cast<cSDRAMTestFXControlUnit*>(panel))
        return QStringLiteral("cSDRAMTestFXControlUnit");
    return QString::fromLatin1(panel->metaObject()->className());
}

// The panel the factory makes for the rack's first unit running the program.
std::unique_ptr<cFXControlUnitBase> PanelFor(fxpaneltest::sRackFixture& rack, UWORD program)
{
    rack.LoadProgram(program);
    return std::unique_ptr<cFXControlUnitBase>(CreateFXControlUnit("FXForm", nullptr, rack.Unit(0), &rack.mImages));
}

// What lies on the plate that a legend must not touch, in panel coordinates: every widget over it
// but the see-through ones (shades, press areas that draw nothing), whose own widgets count
// instead, and backdrops covering half the plate or more.
QList<QRect> PlateWidgets(const QWidget* parent, QPoint offset, int plateArea)
{
    QList<QRect> widgets;
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (cFXPanelAnatomy::IsSeeThrough(child))
            widgets << PlateWidgets(child, offset + child->pos(), plateArea);
        else if (child->width() * child->height() < plateArea / 2)
            widgets << child->geometry().translated(offset);
    }
    return widgets;
}

// The views a panel shows in turn, each named: every other state of every switch bound on the
// panel (then back to its state as built), the dynamic EQ's filter page and each band of a
// multiband compressor.
using tViews = QList<std::pair<QString, std::function<void()>>>;
tViews Views(cFXControlUnitBase* panel)
{
    tViews views;
    for (const cFXControlUnitBase::sSlotControl& bound : panel->GetSlotControls()) {
        auto* button = qobject_cast<cUserControlSwitch*>(bound.mControl);
        if (!button)
            continue;
        const UBYTE built = button->GetState();
        for (UBYTE state = 0; state < button->GetNumberOfStates(); ++state)
            if (state != built)
                views.push_back({ QStringLiteral("slot %1 in state %2").arg(bound.mSlot).arg(state),
                                  [button, state] { button->SetState(state); } });
        views.push_back({ QStringLiteral("slot %1 back in state %2").arg(bound.mSlot).arg(built),
                          [button, built] { button->SetState(built); } });
    }
    if (auto* eq = dynamic_cast<cDynamicEQ4ControlUnit*>(panel))
        for (const UBYTE page : { 1, 0 })
            views.push_back({ QStringLiteral("page %1").arg(page), [eq, page] { eq->GetPageSelector()->SetState(page); } });
    if (auto* multiband = dynamic_cast<cMultiBCompressorControlUnitBase*>(panel))
        for (int band = multiband->GetBandCount() - 1; band >= 0; --band)
            views.push_back({ QStringLiteral("band %1").arg(band),
                              [multiband, band] { emit multiband->GetBand(band).mSelectArea->Pressed(); } });
    return views;
}

// The panels that name the controls they show in turn in one place themselves: the tap-tempo
// delays' delay displays and note selectors have no free plate beside them.
const QStringList kNamesItsStackedControls = { QStringLiteral("cBucketBrigadeControlUnit"),
                                               QStringLiteral("cStereoBeatDelayControlUnit") };

// Checks the legends of the panel as it shows now; counts the legends printed.
void CheckLegends(UWORD program, cFXControlUnitBase* anatomy, const QString& what, int* printed)
{
    const QList<cFXControlUnitBase::sPlateLabel> labels = anatomy->GetPlateLabels();
    const QImage plate = anatomy->GetBackgroundPixmap().toImage();
    const QList<QRect> widgets = PlateWidgets(anatomy, QPoint(0, 0), plate.width() * plate.height());
    QStringList missing;
    const auto& bounds = anatomy->GetSlotControls();
    // A control on the plate: the panel's own (one in a component of the panel is named there).
    const auto onPlate = [anatomy](const cUserControl* control) { return control->parentWidget() == anatomy; };
    const auto area = [](const cUserControl* control) { return control->geometry(); };
    for (const cFXControlUnitBase::sSlotControl& bound : bounds) {
        if (!onPlate(bound.mControl) || bound.mControl->isHidden()
            || cFXProgramDefine::GetParameter(program, bound.mSlot).IsEmpty())
            continue;
        // Not on the plate: on a backdrop widget.
        const QRect place = area(bound.mControl);
        if (std::any_of(widgets.begin(), widgets.end(), [&](const QRect& r) { return r != place && r.contains(place); }))
            continue;
        // Stacked with another control shown in turn: the panel prints the legend of the one shown,
        // but where it names them itself.
        if (kNamesItsStackedControls.contains(QString::fromLatin1(anatomy->metaObject()->className()))
            && std::any_of(bounds.begin(), bounds.end(), [&](const auto& other) {
                   return other.mControl != bound.mControl && onPlate(other.mControl)
                          && area(other.mControl).intersects(place);
               }))
            continue;
        // A key whose pictures carry its words ("LINK", "INSERT" / "SEND").
        if (bound.mControl->property(cFXPanelAnatomy::kCaptionInPicture).toBool())
            continue;
        // A switch that reads the parameter's name or names its states.
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, bound.mSlot);
        const auto* button = qobject_cast<const cUserControlSwitch*>(bound.mControl);
        if (button && button->GetLabel()
            && (button->CaptionsStates()
                || button->GetLabel()->GetText().trimmed().compare(
                       cFXGUIIdentity::GetParameterCaption(parameter.mType, parameter.mSubType), Qt::CaseInsensitive)
                       == 0))
            continue;
        const bool labelled = std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.mSlot == bound.mSlot; });
        if (!labelled)
            missing << QString::number(bound.mSlot);
    }
    // Controls packed between others with no free plate beside them (depending on the font
    // size): the stereo tap delay's tempo display and note-picture switch in its tempo view
    // (between the note selectors, the link and the mode switches); the dynamic EQ's band
    // thresholds and above/below switches (between the cut and boost meters and the panel's foot;
    // the switches' pictures read ABOVE and BELOW) and its filter page's frequency, width and
    // listen controls (stacked 7 pixels apart beside the band's meter; the listen switches read
    // "Listen").
    static const QHash<QString, QStringList> kPacked = {
        { QStringLiteral("cStereoBeatDelayControlUnit"), { "0", "14" } },
        { QStringLiteral("cDynamicEQ4ControlUnit"),
          { "0", "1", "2", "3", "4", "5", "6", "7", "12", "13", "14", "15", "16", "17", "18", "19", "28", "29", "30", "31" } },
    };
    // The pitch doubler's LFO knobs sit under a see-through shade, on the plate.
    if (dynamic_cast<cPitchDoublerControlUnit*>(anatomy))
        for (const UWORD slot : { 4, 6, 7 })
            QVERIFY2(std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.mSlot == slot; }),
                     qPrintable(what + QStringLiteral(": LFO slot %1").arg(slot)));
    // Controls the panel names itself with a text over them: the pitch doubler's modulation keys
    // under their "Active" labels.
    static const QHash<QString, QStringList> kNamedByThePanel = {
        { QStringLiteral("cPitchDoublerControlUnit"), { "10", "11" } },
    };
    const QStringList packed = kPacked.value(QString::fromLatin1(anatomy->metaObject()->className()))
                               + kNamedByThePanel.value(QString::fromLatin1(anatomy->metaObject()->className()));
    QVERIFY2(std::all_of(missing.begin(), missing.end(), [&](const QString& slot) { return packed.contains(slot); }),
             qPrintable(what + QStringLiteral(": no legend for slots ") + missing.join(QLatin1Char(','))));
    for (int i = 0; i < labels.size(); ++i) {
        const auto& label = labels[i];
        const QString where = what + QStringLiteral(" slot %1 \"%2\"").arg(label.mSlot).arg(label.mText);
        QVERIFY2(!label.mText.isEmpty() && plate.rect().contains(label.mRect), qPrintable(where));
        // A legend never contradicts its switch's caption: a switch whose caption names its
        // states ("Hard Knee" / "Soft Knee") carries none, nor one repeating its caption.
        for (const auto& bound : bounds)
            if (const auto* button = qobject_cast<const cUserControlSwitch*>(bound.mControl);
                button && bound.mSlot == label.mSlot && button->GetLabel())
                QVERIFY2(!button->CaptionsStates()
                             && button->GetLabel()->GetText().trimmed().compare(label.mText, Qt::CaseInsensitive) != 0,
                         qPrintable(where + QStringLiteral(" under a switch reading \"%1\"").arg(button->GetLabel()->GetText())));
        for (const QRect& widget : widgets)
            QVERIFY2(!widget.intersects(label.mRect), qPrintable(where));
        for (int j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!labels[j].mRect.intersects(label.mRect), qPrintable(where));
        int ink = 0;
        for (int y = label.mRect.top(); y <= label.mRect.bottom(); ++y)
            for (int x = label.mRect.left(); x <= label.mRect.right(); ++x)
                ink += qGray(plate.pixel(x, y)) > 150 ? 1 : 0;
        QVERIFY2(ink > 10, qPrintable(where));
        ++*printed;
    }
}

class tst_FXPanelFactory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void panelClassOfEveryType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("panelClass");
        const char* const classes[] = {
            "cNullFXControlUnit",             "cSMR1FXControlUnit",             "cTestFXControlUnit",
            "cModulatorFlangerControlUnit",   "cModulatorChorusControlUnit",    "cModulatorDoublerControlUnit",
            "cTestFXControlUnit",             "cDigitalDelaySubTsControlUnit",  "cModulatorSymphonicControlUnit",
            "cSubHarmonicFXControlUnit",      "cGatedVerbControlUnit",          "cTestFXControlUnit",
            "cModulatorPhaserControlUnit",    "cTestFXControlUnit",             "cTestFXControlUnit",
            "cSDRAMTestFXControlUnit",        "cSDRAMTestV2FXControlUnit",      "cSDRAMTestV3FXControlUnit",
            "cSDRAMTestV4FXControlUnit",      "cVocalShifterControlUnit",       "cPitchDoublerControlUnit",
            "cDeEsserControlUnit",            "cStereoDelayControlUnit",        "cRotarySpeakerControlUnit",
            "cTransientDesignerControlUnit",  "cDynamicEQ4ControlUnit",         "cMultiBCompressorFourControlUnit",
            "cMultiBCompressorThreeControlUnit", "cTestFXControlUnit",          "cTestFXControlUnit",
            "cBucketBrigadeControlUnit",      "cStereoBeatDelayControlUnit",    "cEchoControlUnit",
            "cDimensionControlUnit",          "cTestFXControlUnit",             "cTestFXControlUnit",
        };
        for (int type = 0; type < int(std::size(classes)); ++type)
            QTest::addRow("type %d", type) << type << QString::fromLatin1(classes[type]);
    }

    void panelClassOfEveryType()
    {
        QFETCH(int, type);
        QFETCH(QString, panelClass);
        fxpaneltest::sRackFixture rack;
        std::unique_ptr<cFXControlUnitBase> panel(
            CreateFXControlUnitOfType(type, "FXForm", nullptr, rack.Unit(0), &rack.mImages));
        QCOMPARE(ClassName(panel.get()), panelClass);
        QCOMPARE(panel->size(), QSize(790, 272));
        const auto blockers = panel->findChildren<cPermissionBlockingWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(blockers.size(), type == 0 ? 0 : 1);
        if (type != 0)
            QCOMPARE(int(blockers.first()->GetPermission()), int(PERMISSION_FX_PARAMETERS));
        // A panel's network objects leave the registry before they are destroyed.
        vxtest::cReportCapture reports;
        panel.reset();
        QCOMPARE(reports.CountErrors(QStringLiteral("should have been unregistered")), 0);
    }

    // Every control on a plate with a parameter of the loaded program has its legend beside it,
    // printed, on the plate, touching no other widget and no other legend: in every view the panel
    // shows in turn (each state of each of its switches, the dynamic EQ's pages, the multiband
    // compressors' bands).
    void everyControlCarriesItsLegend()
    {
        int printed = 0;
        for (UWORD program = 0; program < kNumberOfFXProgramTypes; ++program) {
            fxpaneltest::sRackFixture rack;
            const std::unique_ptr<cFXControlUnitBase> panel = PanelFor(rack, program);
            // The panels that print legends: every panel built on the common frame, and the dynamics
            // and multiband panels.
            cFXControlUnitBase* anatomy = panel.get();
            const bool printing = dynamic_cast<cFXAnatomyPanel*>(anatomy) || dynamic_cast<cDeEsserControlUnit*>(anatomy)
                                  || dynamic_cast<cTransientDesignerControlUnit*>(anatomy)
                                  || dynamic_cast<cDynamicEQ4ControlUnit*>(anatomy)
                                  || dynamic_cast<cMultiBCompressorControlUnitBase*>(anatomy);
            if (!printing)
                continue;
            QVERIFY(anatomy->PrintsLegends());
            const QString what = QStringLiteral("program %1 (%2)").arg(program).arg(anatomy->metaObject()->className());
            CheckLegends(program, anatomy, what + QStringLiteral(" as built"), &printed);
            if (QTest::currentTestFailed())
                return;
            for (const auto& [view, show] : Views(anatomy)) {
                show();
                // What the panel does from the event loop: a queued mode change, then its legends.
                for (int round = 0; round < 3; ++round)
                    QCoreApplication::processEvents();
                CheckLegends(program, anatomy, what + QLatin1Char(' ') + view, &printed);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QVERIFY(printed > 50);
    }

    // The plate of every panel carries no word of its own under a control: the panel's name is
    // shown by the rack and the library, and a legend goes beside its control. So does the picture
    // of a component holding controls.
    void noWordOfThePlateUnderAControl()
    {
        for (UWORD program = 0; program < kNumberOfFXProgramTypes; ++program) {
            fxpaneltest::sRackFixture rack;
            const std::unique_ptr<cFXControlUnitBase> panel = PanelFor(rack, program);
            // The plate as drawn, without the legends printed on it (a legend may lie under a press
            // area, which draws nothing).
            const QImage plate = panel->PrintsLegends() ? panel->GetPlainBackground() : panel->GetBackgroundPixmap().toImage();
            if (plate.isNull())
                continue;
            // A display window under a text (one flat colour) carries no word.
            const auto flat = [&plate](const QRect& area) { return vxtest::IsFlat(plate, area); };
            for (const QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!child->property(cFXPanelAnatomy::kSeeThrough).toBool()
                    && child->width() * child->height() < plate.width() * plate.height() / 2
                    && !((qobject_cast<const cTextDisplay*>(child) || qobject_cast<const cFXLibraryScroller*>(child)) && flat(child->geometry().adjusted(12, 12, -12, -12))))
                    QVERIFY2(vxtest::PrintedInk(plate, child->geometry().adjusted(12, 12, -12, -12), 30) == 0,
                             qPrintable(QStringLiteral("program %1 (%2): %3 at %4,%5")
                                            .arg(program)
                                            .arg(panel->metaObject()->className())
                                            .arg(child->metaObject()->className())
                                            .arg(child->x())
                                            .arg(child->y())));
            // Nor the picture of a component under its controls (the multiband band panel shown
            // for the band chosen: its band's name clear of its attack and release).
            for (const cImageWidget* component : panel->findChildren<cImageWidget*>(Qt::FindDirectChildrenOnly)) {
                const QImage picture = component->GetPixmap().toImage();
                const auto controls = component->findChildren<cUserControl*>(Qt::FindDirectChildrenOnly);
                if (picture.isNull() || controls.isEmpty())
                    continue;
                QCOMPARE(picture.size(), component->size());
                for (const cUserControl* control : controls)
                    QVERIFY2(vxtest::PrintedInk(picture, control->geometry().adjusted(4, 4, -4, -4), 30) == 0,
                             qPrintable(QStringLiteral("program %1 (%2): component at %3,%4, %5 at %6,%7")
                                            .arg(program)
                                            .arg(panel->metaObject()->className())
                                            .arg(component->x())
                                            .arg(component->y())
                                            .arg(control->metaObject()->className())
                                            .arg(control->x())
                                            .arg(control->y())));
            }
        }
    }

    // The program's name fits its strip on every panel: no text runs past the strip's edges (a
    // unit with no program shows "NoProgLoaded").
    void programNameFitsItsStrip()
    {
        for (UWORD program = 0; program < kNumberOfFXProgramTypes; ++program) {
            fxpaneltest::sRackFixture rack;
            const std::unique_ptr<cFXControlUnitBase> panel = PanelFor(rack, program);
            const auto* scroller = panel->findChild<cFXLibraryScroller*>();
            if (!scroller)
                continue;
            cTextDisplay* strip = const_cast<cFXLibraryScroller*>(scroller)->GetTextDisplay();
            QCOMPARE(strip->GetText(), rack.Unit(0)->GetProgramName());
            panel->show();
            QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
            QImage text(strip->size(), QImage::Format_ARGB32);
            text.fill(Qt::transparent);
            strip->render(&text, QPoint(), QRegion(), QWidget::DrawChildren);
            const auto inkInColumn = [&](int x) {
                int ink = 0;
                for (int y = 0; y < text.height(); ++y)
                    ink += qAlpha(text.pixel(x, y)) > 60 ? 1 : 0;
                return ink;
            };
            int columns = 0;
            for (int x = 0; x < text.width(); ++x)
                columns += inkInColumn(x) > 0 ? 1 : 0;
            const QString what = QStringLiteral("program %1 (%2): \"%3\" in %4 x %5")
                                     .arg(program)
                                     .arg(panel->metaObject()->className())
                                     .arg(strip->GetText())
                                     .arg(strip->width())
                                     .arg(strip->height());
            QVERIFY2(columns > 30, qPrintable(what));
            QVERIFY2(inkInColumn(0) == 0 && inkInColumn(text.width() - 1) == 0, qPrintable(what));
        }
    }

    // The test panel makes the slots of its first page with itself and the hidden second page's
    // in the next turn; showing that page, or asking for a slot, makes them at once. Every slot
    // stands at its place on its page with the loaded program's parameter name and a driver.
    void testPanelSecondPageFollowsLater_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("next turn") << QStringLiteral("turn");
        QTest::newRow("second page shown") << QStringLiteral("page");
        QTest::newRow("slot asked for") << QStringLiteral("slot");
    }

    void testPanelSecondPageFollowsLater()
    {
        QFETCH(QString, how);
        fxpaneltest::sRackFixture rack;
        rack.LoadProgram(IFX_TREMOLO);
        std::unique_ptr<cFXControlUnitBase> made(CreateFXControlUnit("FXForm", nullptr, rack.Unit(0), &rack.mImages));
        auto* panel = dynamic_cast<cTestFXControlUnit*>(made.get());
        QVERIFY(panel);
        const auto controlsOn = [panel](int page) {
            return panel->GetParamPage(page)->findChildren<cValueWidget*>(Qt::FindDirectChildrenOnly).size();
        };
        QCOMPARE(panel->GetMadeSlots(), cTestFXControlUnit::kSlotsPerPage);
        QCOMPARE(controlsOn(0), cTestFXControlUnit::kSlotsPerPage);
        QCOMPARE(controlsOn(1), 0);
        if (how == QLatin1String("turn")) {
            // Not in the pass that paints the new panel: one pass later.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(panel->GetMadeSlots(), cTestFXControlUnit::kSlotsPerPage);
            QCOMPARE(controlsOn(1), 0);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(panel->GetMadeSlots(), cTestFXControlUnit::kSlots);
        } else if (how == QLatin1String("page")) {
            panel->SetParamPageVisible(1);
            QCOMPARE(panel->GetMadeSlots(), cTestFXControlUnit::kSlots);
            QVERIFY(!panel->GetParamPage(1)->isHidden());
            QVERIFY(panel->GetParamPage(0)->isHidden());
        } else {
            QVERIFY(panel->GetParamControl(30));
            QCOMPARE(panel->GetMadeSlots(), cTestFXControlUnit::kSlots);
        }
        QCOMPARE(controlsOn(1), cTestFXControlUnit::kSlotsPerPage);
        const ULONG program = rack.Unit(0)->GetProgramType();
        for (int slot = 0; slot < cTestFXControlUnit::kSlots; ++slot) {
            const QString what = QStringLiteral("slot %1").arg(slot);
            cValueWidget* control = panel->GetParamControl(slot);
            QVERIFY2(control, qPrintable(what));
            QCOMPARE(control->parentWidget(), panel->GetParamPage(slot / cTestFXControlUnit::kSlotsPerPage));
            const int x = 118 * ((slot % cTestFXControlUnit::kSlotsPerPage) % 6);
            const int y = 56 * ((slot % cTestFXControlUnit::kSlotsPerPage) / 6);
            QCOMPARE(control->geometry(), QRect(x + 50, y + 8, 91, 30));
            QCOMPARE(panel->GetParamNameLabel(slot)->geometry(), QRect(x + 50, y + 38, 91, 18));
            const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, UWORD(slot));
            QCOMPARE(panel->GetParamNameLabel(slot)->GetText(),
                     cFXGUIIdentity::GetParameterName(parameter.mType, parameter.mSubType));
            QVERIFY2(panel->GetParamDriver(slot), qPrintable(what));
        }
        rack.Deliver();
    }

    void unitsRecordChoosesThePanel()
    {
        fxpaneltest::sRackFixture rack;
        rack.LoadProgram(IFX_HALL);
        std::unique_ptr<cFXControlUnitBase> hall(CreateFXControlUnit("FXForm", nullptr, rack.Unit(0), &rack.mImages));
        QCOMPARE(hall->metaObject()->className(), "cSMR1FXControlUnit");
        QCOMPARE(hall->GetFXType(), int(FX_UNIT_SMR));
        rack.LoadProgram(IFX_CLASSIC);
        std::unique_ptr<cFXControlUnitBase> classic(
            CreateFXControlUnit("FXForm", nullptr, rack.Unit(0), &rack.mImages));
        QCOMPARE(classic->metaObject()->className(), "cSMR1FXControlUnit");
        rack.Deliver();
    }
};

VX_TEST_CLASS(tst_FXPanelFactory)
} // namespace tst_fxpanelfactory
#include "tst_fxpanelfactory.moc"
