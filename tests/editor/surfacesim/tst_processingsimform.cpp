// The simulated processing section, its visibility actuator and its graphic-EQ view, on the real
// router with stubs of the surface model's objects, the "Channel Selector" and the "Metering
// Repeater": the tree and the controls' set-up, the link pass after the enquiries, the channel
// changes and the GEQ key, the mono main meter under the main mix mode, going offline, the
// visibility decisions arriving from the pump, and the GEQ view's links and fader style.
#include "console/channels/channel.h"
#include "editor/surfacecontrols/surfacecontrolstesthelpers.h"
#include "editor/surfacesim/processingsimform.h"
#include "editor/surfacesim/processingsimgeqform.h"
#include "editor/surfacesim/processingsimsurfacevisibilityactuator.h"
#include "editor/surfacesim/surfacesimtesthelpers.h"
#include "net/core/continuouscontrollerdriver.h"
#include "net/core/systembuilder.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/identity/discovery.h"
#include "net/records/channelmapperparameters.h"
#include "support/artworkfonts.h"
#include "support/printedink.h"
#include "support/testregistry.h"
#include "ui/constants/fonts.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontrolccdriver.h"
#include "ui/controls/visibilitymanagers.h"
#include "ui/eqgraphs/graphiceqfreqresponsegraph.h"
#include "ui/eqgraphs/graphiceqwidget.h"
#include "ui/eqgraphs/graphstyle.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/ledwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_processingsimform.h"
#include "ui_processingsimgeqform.h"

#include <QFontInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <map>

namespace tst_processingsimform {

using surfacecontrolstest::sSurfaceRun;
using surfacesimtest::Subscribed;

// The default configuration of the fixture. The literal channel indexes in the visibility table,
// such as 14 for stereo matrix 1 and 4 for FX send 1, are written for it, so a change of its
// counts can move those rows. monoMainMeter builds the same counts with another main mix mode and
// then returns to this one.
const sMixerConfigurationSettings kMixer = vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR, 1, 2);

// The objects the link pass addresses, as the surface model and the engine have them.
struct sModelStubs
{
    // Builds one fake per surface object. The links are made by name, so each string must be
    // spelled exactly as the section's link commands spell it; linkOrder compares the same names
    // as text.
    sModelStubs()
    {
        // A dual rotary appears as two child objects. For the PEQ bands, Child 01 is linked to the
        // simulated frequency rotary and Child 02 to the width rotary; for the compressor, Child
        // 01 is linked to the ratio and Child 02 to the gain.
        for (const char* name :
             { "Control Surface Pad Switch", "Control Surface HPF In Switch", "Control Surface Gate In Switch",
               "Control Surface PEQ In Switch", "Control Surface Compressor In Switch", "Control Surface 48V LED",
               "Control Surface DeAtten Peak LED", "Control Surface Trim LED", "Control Surface PEQ Peak LED",
               "Control Surface Compressor Peak LED", "Control Surface PAFL LED", "Control Surface Preamp Gain Rotary",
               "Control Surface HPF Rotary", "Control Surface Gate Threshold Rotary",
               "Control Surface PEQ LF Freq Width Rotary - Child 01", "Control Surface PEQ LF Freq Width Rotary - Child 02",
               "Control Surface PEQ LF Gain Rotary", "Control Surface PEQ LM Freq Width Rotary - Child 01",
               "Control Surface PEQ LM Freq Width Rotary - Child 02", "Control Surface PEQ LM Gain Rotary",
               "Control Surface PEQ HM Freq Width Rotary - Child 01", "Control Surface PEQ HM Freq Width Rotary - Child 02",
               "Control Surface PEQ HM Gain Rotary", "Control Surface PEQ HF Freq Width Rotary - Child 01",
               "Control Surface PEQ HF Freq Width Rotary - Child 02", "Control Surface PEQ HF Gain Rotary",
               "Control Surface Comp Ratio Gain Rotary - Child 01", "Control Surface Comp Ratio Gain Rotary - Child 02",
               "Control Surface Comp Threshold Rotary", "Control Surface PAFL Left Peak LED",
               "Control Surface PAFL Right Peak LED", "Control Surface PAFL Mono Peak LED",
               "Control Surface Channel Selector Lite" })
            mObjects.push_back(std::make_unique<vxtest::cFakeModelObject>(name, 16));
    }
    // Looks through the list for an equal name, comparing the text and not the pointers. A name
    // that is not there ends the whole test program through qFatal, which does not return, so a
    // misspelt name cannot pass for a missing link and no value is needed after it.
    const vxtest::cFakeModelObject& Get(const char* name) const
    {
        for (const auto& object : mObjects)
            if (object->GetObjectName() == QByteArray(name))
                return *object;
        qFatal("no stub %s", name);
    }
    // The selector is a member of its own because the tests send selections, GEQ types and values
    // from it directly, without a lookup by name.
    vxtest::cFakeModelObject mSelector { "Channel Selector", 0x1060 };
    vxtest::cFakeModelObject mMetering { "Metering Repeater", 0x1400 };
    // Held by pointer, so each fake keeps its address while the vector grows during construction.
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mObjects;
};

// A decision that shows or hides every group as the test says, counting its calls (on the pump).
struct sScriptedDecision
{
    // The members are atomic because the logic runs on the pump while the test's own thread sets
    // the flags and reads the count. A changed flag takes effect at the next decision, not at
    // once.
    std::atomic<int> mCalls { 0 };
    std::atomic<bool> mShowPEQ { true };
    std::atomic<bool> mShowPreamp { true };
};

// Stands in for the surface model's logic: it ignores the selection it is given and passes the
// test's two flags to the actuator. That lets visibilityDecisions check how a decision reaches the
// widgets apart from how a decision is made.
class cScriptedLogic : public cProcessingSurfaceVisibilityLogic
{
public:
    cScriptedLogic(cProcessingSurfaceVisibilityActuatorInterface* actuator, sScriptedDecision* decision)
        : mActuator(actuator)
        , mDecision(decision)
    {
    }
    // The six arguments stay unnamed because the answer comes from the script alone. Each call
    // reports all ten groups, so a decision leaves no group in the state of the one before.
    void UpdateSurfaceControls(UBYTE, UBYTE, UBYTE, UBYTE, UBYTE, UBYTE) override
    {
        // Counted before the actuator is called, so a count above zero proves that a decision was
        // begun, not that the widgets have followed. The tests wait for the widgets separately.
        ++mDecision->mCalls;
        const bool peq = mDecision->mShowPEQ;
        const bool preamp = mDecision->mShowPreamp;
        mActuator->ShowPEQRotaries(peq);
        // The band groups are shown even when the PEQ flag is false, and the 48V group even when
        // the preamp flag is false. When visibilityDecisions then finds those groups gone, hiding
        // the block itself must have done it.
        mActuator->ShowPEQLFWidth(true);
        mActuator->ShowPEQLFGain(true);
        mActuator->ShowPEQHFWidth(true);
        mActuator->ShowPEQHFGain(true);
        mActuator->ShowPreAmpRotary(preamp);
        mActuator->Show48VControls(true);
        mActuator->ShowHPFRotary(true);
        mActuator->ShowGateRotary(true);
        mActuator->ShowCompressorRotaries(true);
    }

private:
    // Neither pointer is owned. The actuator is the one handed to the factory, and the decision
    // lives in the fixture, which destroys the section before its own members go.
    cProcessingSurfaceVisibilityActuatorInterface* mActuator;
    sScriptedDecision* mDecision;
};

// A complete section for one test: the running router with its channels, the stubs, the choice of
// visibility logic and the form. It is built unlinked, so a test can check the state before the
// links and then call Link.
struct sSectionFixture
{
    // The factory is set before the form is made, so that the form never falls back on the default
    // logic.
    explicit sSectionFixture(const sMixerConfigurationSettings& mixer = kMixer)
        : mRun(3, mixer)
    {
        cProcessingSimForm::SetVisibilityLogicFactory(
            [this](cProcessingSurfaceVisibilityActuatorInterface* actuator) -> std::unique_ptr<cProcessingSurfaceVisibilityLogic> {
                // Read when the section asks for its logic, not when the factory is set. A test
                // can therefore build the fixture first, prepare a mapper that needs the running
                // router, store it in mRealLogicMapper and only then call Link.
                if (mRealLogicMapper)
                    return std::make_unique<cSurfaceProcessingVisibilityLogic>(actuator, mRealLogicMapper, nullptr,
                                                                                nullptr);
                return std::make_unique<cScriptedLogic>(actuator, &mDecision);
            });
        mForm = std::make_unique<cProcessingSimForm>(nullptr);
    }
    // The factory is static and its lambda holds this fixture's address. Left in place, it would
    // be called by the next section built without a fixture, as in selectedChannelAtConstruction,
    // after the fixture had gone.
    ~sSectionFixture()
    {
        // The form goes first, while the router, the stubs and the decision it works with still
        // exist.
        mForm.reset();
        cProcessingSimForm::SetVisibilityLogicFactory({});
    }
    // Completing the enquiries queues the link commands, and draining the run carries them out.
    // linkOrder makes the first call itself and leaves out the drain, because it wants to read the
    // commands while they are still queued.
    void Link()
    {
        mForm->AllEnquiriesComplete();
        mRun.Drain();
    }
    Ui::cProcessingSimForm& Ui() { return *mForm->GetUi(); }
    // Strip numbers count from 0, so the default is the first strip of the type.
    cChannel* Channel(eChannelStripType type, UBYTE number = 0) { return mRun.Channels()->GetChannel(type, number); }

    // The order of the members matters: they are built from the top and destroyed from the bottom.
    // The stubs and the form need the run, and the form's logic points to mDecision, so the run
    // comes first and the form last.
    sSurfaceRun mRun;
    sModelStubs mStubs;
    sScriptedDecision mDecision;
    // When set before Link, the section gets the surface model's own logic on this mapper (every
    // permission granted) instead of the scripted one.
    const cChannelMapperDiscovery* mRealLogicMapper = nullptr;
    // A pointer, so that the form can be built after the factory is set and destroyed before the
    // fixture ends, as the test with the real mapper needs.
    std::unique_ptr<cProcessingSimForm> mForm;
};

// isVisible would be false for all widgets of a form that is not on screen, and most of these
// tests never show theirs. isVisibleTo tells whether the widget would appear if the form were
// shown, so a hidden parent between the two also counts as hidden.
bool VisibleIn(const QWidget* widget, const QWidget* form)
{
    return widget->isVisibleTo(form);
}

class tst_ProcessingSimForm : public QObject
{
    Q_OBJECT

private slots:
    // The labels are measured in the program's own fonts.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // The tree, the panels, the labels and the keys as built, before any link.
    void sectionTree()
    {
        // Link is not called here: everything checked below has to come from construction alone.
        sSectionFixture f;
        cProcessingSimForm& form = *f.mForm;
        Ui::cProcessingSimForm& ui = f.Ui();
        QCOMPARE(form.objectName(), QStringLiteral("cProcessingSimForm"));
        QCOMPARE(form.size(), QSize(795, 386));
        QCOMPARE(ui.mPEQOutputMeter->geometry(), QRect(249, 31, 11, 148));
        // The GEQ panel lies exactly on the routing panel, so the two must never be shown
        // together. The section starts with routing, and the GEQ key exchanges them.
        QCOMPARE(ui.mGEQInPanel->geometry(), ui.mRoutingPanel->geometry());
        QVERIFY(!VisibleIn(ui.mGEQInPanel, &form));
        QVERIFY(VisibleIn(ui.mRoutingPanel, &form));

        const struct
        {
            // The selected-channel panel is the exception in this table: it has no title text, yet
            // its title bar is 40 high where the others have 16.
            cStyledPanel* panel;
            const char* title;
            int height;
        } titled[] = { { ui.mPreampPanel, "Preamp", 16 }, { ui.mHPFPanel, "HPF", 16 },
                       { ui.mGatePanel, "Gate", 16 },     { ui.mPEQPanel, "Parametric EQ", 16 },
                       { ui.mCompressorPanel, "Compressor", 16 }, { ui.mRoutingPanel, "Routing", 16 },
                       { ui.mGEQPanel, "GEQ", 16 },        { ui.mSelectedChannelPanel, "", 40 } };
        for (const auto& entry : titled) {
            QCOMPARE(entry.panel->GetTitle(), QString::fromLatin1(entry.title));
            QCOMPARE(entry.panel->GetTitleHeight(), entry.height);
        }
        // rgb() leaves the alpha out, so this compares the black alone.
        QCOMPARE(ui.mPAFLPanel->GetBackgroundColour().rgb(), QColor(0, 0, 0).rgb());
        QCOMPARE(int(ui.mPAFLPanel->GetBorderWidth()), 2);

        const std::pair<cTextDisplay*, const char*> texts[] = {
            { ui.mGainLabel, "Gain" },   { ui.mPadLabel, "Pad" },        { ui.mPolarityLabel, "Polarity" },
            { ui.m48VLabel, "48V" },     { ui.mPeakLabel, "Pk" },        { ui.mTrimLabel, "Trim" },
            { ui.mHPFFreqLabel, "Freq" }, { ui.mGateGainReductionLabel, "GR" }, { ui.mGateThresholdLabel, "Thresh" },
            { ui.mLFWidthLabel, "Width" }, { ui.mHMLabel, "HM" },        { ui.mCompressorRatioLabel, "Ratio" },
            { ui.mPAFLMeterLabel, "PAFL" }, { ui.mMainMeterMLabel, "M" }, { ui.mGEQInLabel, "In" },
            { ui.mGEQSelLabel, "Sel" },
        };
        for (const auto& [label, text] : texts)
            QCOMPARE(label->GetText(), QString::fromLatin1(text));

        // Style, momentary, showing the next state.
        const struct
        {
            // The select keys are momentary with style 57; the pad, polarity and in keys hold
            // their state. Among the in keys, HPF, PEQ and GEQ show the state a press would give,
            // while gate and compressor show the present one, so the in keys cannot be treated as
            // one kind.
            cSwitchWidget* key;
            int style;
            bool momentary;
            bool nextState;
        } keys[] = {
            { ui.mPadButton, 44, false, false },         { ui.mPolButton, 48, false, false },
            { ui.mPreAmpSelButton, 57, true, false },    { ui.mHPFInButton, 51, false, true },
            { ui.mHPFSelButton, 57, true, false },       { ui.mGateInButton, 51, false, false },
            { ui.mGateSelButton, 57, true, false },      { ui.mPEQInButton, 51, false, true },
            { ui.mPEQSelButton, 57, true, false },       { ui.mCompressorInButton, 51, false, false },
            { ui.mCompressorSelButton, 57, true, false }, { ui.mRoutingSelButton, 57, true, false },
            { ui.mGEQInSwitch, 51, false, true },        { ui.mGEQSelButton, 57, true, false },
        };
        for (const auto& key : keys) {
            QCOMPARE(int(key.key->GetStyle()), key.style);
            QCOMPARE(key.key->IsMomentary(), key.momentary);
            QCOMPARE(key.key->IsDisplayingNextState(), key.nextState);
        }

        // Matched with the drivers by index, so the order of the rows is part of the check. The
        // pair 0 to 0x1880 and 0x7100 to 0x8F00 comes back at 4, 7, 10 and 13, once for each PEQ
        // band, and the row before each pair, at 3, 6, 9 and 12, has limits of that band's own.
        const std::pair<UWORD, UWORD> ranges[18] = {
            { 0x8500, 0xBC00 }, { 0x29CB, 0xA162 }, { 0x3800, 0x8C00 }, { 0x29CB, 0x6597 }, { 0, 0x1880 },
            { 0x7100, 0x8F00 }, { 0x3854, 0x8F63 }, { 0, 0x1880 },      { 0x7100, 0x8F00 }, { 0x7D62, 0xD5B5 },
            { 0, 0x1880 },      { 0x7100, 0x8F00 }, { 0xA162, 0xDD2E }, { 0, 0x1880 },      { 0x7100, 0x8F00 },
            { 0, 0x2880 },      { 0x6E00, 0x9200 }, { 0x5200, 0x9200 },
        };
        for (int i = 0; i < 18; ++i) {
            const cUserControlCCDriver* driver = form.GetRotaryDrivers()[std::size_t(i)];
            QCOMPARE(driver->GetLower(), ranges[i].first);
            QCOMPARE(driver->GetUpper(), ranges[i].second);
        }
        for (const char* meter : { "Control Surface Sim Main Meter Mono", "Control Surface Sim Gate GR LED",
                                   "Control Surface Sim Processing Sim Form PEQ Out MeterL-M Ch",
                                   "Control Surface Sim Processing Sim Form Comp GR Meter",
                                   "Control Surface Sim Main Peak M LED", "Control Surface Sim Comp Threshold Rotary" }) {
            // The registry is held locked while it is searched. The locker belongs to one round of
            // the loop, so it is released before the next name, and also when a failed check
            // returns early.
            cRegistryLocker lock;
            QVERIFY2(GetRegistryRouter()->FindObject(meter), meter);
        }
        QCOMPARE(form.GetRightClicks().size(), 15);
    }

    // After the enquiries: every command's direction, which ones send the current value, the
    // meter points; before them nothing is linked.
    void linkPass()
    {
        // The two values below are set before the links exist. A link that sends the current value
        // must then deliver a 1 that no later message could have brought.
        sSectionFixture f;
        // The cast is needed because Get gives a const reference; the stub itself is not const.
        const_cast<vxtest::cFakeModelObject&>(f.mStubs.Get("Control Surface Pad Switch")).SetValue(0x1000, { 1 });
        // The preamp select key's source also holds 1, but its link does not send the current
        // value. The pair of keys thus shows both cases with the same starting value.
        f.mStubs.mSelector.SetValue(0x1FFF, { 1 });
        f.mRun.Drain();
        // The run has just been drained, so a missing subscription means that none was asked for,
        // not that one is still waiting.
        QVERIFY(!Subscribed("Control Surface Pad Switch", 0x1000, "Control Surface Sim Pad Switch"));
        f.Link();

        const struct
        {
            // A row reads as source and method, then destination and method, then whether the
            // destination also reports back. The rotary rows use 0x1002 for the range and 0x1000
            // for the value.
            const char* source;
            UWORD method;
            const char* destination;
            UWORD destinationMethod;
            bool both;
        } links[] = {
            { "Control Surface Pad Switch", 0x1000, "Control Surface Sim Pad Switch", 0x1000, true },
            { "Channel Selector", 0x1FFC, "Control Surface Sim Processing Sim Form Preamp Polarity Switch", 0x1000, true },
            { "Channel Selector", 0x1FFF, "Control Surface Sim Gain Select Switch", 0x1000, true },
            { "Control Surface HPF In Switch", 0x1000, "Control Surface Sim HPF In Switch", 0x1000, true },
            { "Channel Selector", 0x1FF6, "Control Surface Sim HPF Select Switch", 0x1000, true },
            { "Channel Selector", 0x200D, "Control Surface Sim Gate Select Switch", 0x1000, true },
            { "Control Surface PEQ In Switch", 0x1000, "Control Surface Sim PEQ In Switch", 0x1000, true },
            { "Channel Selector", 0x2032, "Control Surface Sim Compressor Select Switch", 0x1000, true },
            { "Channel Selector", 0x2036, "Control Surface Sim Routing Select Switch", 0x1000, true },
            { "Control Surface Trim LED", 0x1000, "Control Surface Sim Trim LED", 0x1000, true },
            { "Control Surface Preamp Gain Rotary", 0x1002, "Control Surface Sim Preamp Gain Rotary", 0x1002, true },
            { "Control Surface Preamp Gain Rotary", 0x1000, "Control Surface Sim Preamp Gain Rotary", 0x1000, true },
            { "Control Surface PEQ HM Freq Width Rotary - Child 01", 0x1002, "Control Surface Sim PEQ HM Freq Rotary",
              0x1002, true },
            { "Control Surface PEQ HF Freq Width Rotary - Child 02", 0x1000, "Control Surface Sim PEQ HF Width Rotary",
              0x1000, true },
            { "Control Surface Comp Ratio Gain Rotary - Child 01", 0x1000, "Control Surface Sim Comp Ratio Rotary",
              0x1000, true },
            { "Control Surface Comp Ratio Gain Rotary - Child 02", 0x1002, "Control Surface Sim Comp Gain Rotary",
              0x1002, true },
            { "Channel Selector", 0x2030, "Control Surface Sim Processing Sim Form Comp GR Meter", 0x101, false },
            { "Control Surface PAFL Mono Peak LED", 0x1000, "Control Surface Sim Main Peak M LED", 0x1000, false },
            { "Channel Selector", 0x2023, cProcessingSimForm::kVisibilityManagerName, 0x1001, false },
            { "Channel Selector", 0x2058, cProcessingSimForm::kVisibilityManagerName, 0x1000, false },
            { "Control Surface Channel Selector Lite", 0x1008, cProcessingSimForm::kVisibilityManagerName, 0x1003,
              false },
            { "Channel Selector", 0x2053, "Control Surface Sim GEQ In Switch", 0x1000, true },
        };
        for (const auto& link : links) {
            // The forward check names no destination method; that detail is fixed by the text
            // comparison in linkOrder.
            QVERIFY2(Subscribed(link.source, link.method, link.destination), link.destination);
            // The reverse direction is compared with the flag and not just required, so a one-way
            // row fails if the link was made both ways. The reduction meter, for example, must not
            // feed its 0x101 back to the selector.
            QCOMPARE(Subscribed(link.destination, link.destinationMethod, link.source), link.both);
        }
        // Current value sent on the in-key links, not on the select keys.
        QTRY_COMPARE(int(f.Ui().mPadButton->GetState()), 1);
        // Checked after the wait for the pad key, which shows that values sent by the link pass
        // have had time to arrive. The select key staying at 0, though its source holds 1, is then
        // a real result.
        QCOMPARE(int(f.Ui().mPreAmpSelButton->GetState()), 0);

        // Each stereo meter takes two neighbouring points, the left one first: 5109 and 5110 for
        // the PEQ, 5107 and 5108 for the compressor, 4877 and 4878 for the main meters.
        const std::pair<cMeterWidget*, UWORD> points[] = {
            { f.Ui().mGateGainReductionLED, 5102 }, { f.Ui().mGateSideChainOutputMeter, 5103 },
            { f.Ui().mPEQOutputMeter->GetLeftMeter(), 5109 }, { f.Ui().mPEQOutputMeter->GetRightMeter(), 5110 },
            { f.Ui().mCompressorGainReductionMeter, 5104 }, { f.Ui().mCompressorOutputMeter->GetLeftMeter(), 5107 },
            { f.Ui().mCompressorOutputMeter->GetRightMeter(), 5108 }, { f.Ui().mMainMeterLeft, 4877 },
            { f.Ui().mMainMeterRight, 4878 }, { f.Ui().mMainMeterM, 5208 },
        };
        for (const auto& [meter, point] : points)
            QCOMPARE(meter->GetLinkedParameter(), point);
    }

    // The link pass queues its commands in one fixed order: the keys, LEDs and rotaries of the
    // blocks from preamp to compressor (a rotary's range before its value), the meters between
    // them, the compressor's reduction meter, the main peak LEDs, the visibility manager's four
    // feeds and the GEQ in-key last; each with its direction and current-value flag.
    void linkOrder()
    {
        sSectionFixture f;
        // Building the fixture can queue commands of its own. Remembering the length lets the test
        // look just at what AllEnquiriesComplete adds.
        const std::size_t before = GetSystemBuilder()->GetQueuedCommands().size();
        f.mForm->AllEnquiriesComplete();
        // Copied before any drain: the commands have to be read while they still wait in the
        // queue.
        const std::vector<sParameterLinkingCommand> queued = GetSystemBuilder()->GetQueuedCommands();
        // Without this, a link pass that queued nothing would show up only as a difference in
        // length at the end.
        QVERIFY(queued.size() > before);
        QStringList order;
        for (std::size_t i = before; i < queued.size(); ++i) {
            // Each command becomes one line of text, so a mismatch can be read directly. The pad
            // key gives "Control Surface Pad Switch 1000 > Control Surface Sim Pad Switch 1000
            // both current"; a select key ends in "both" without "current". Methods are in
            // hexadecimal without a prefix, while meter points stay decimal, as in "meter 5102".
            const sParameterLinkingCommand& c = queued[i];
            // A meter's own object is named after the widget: the point is what matters here.
            if (QByteArray(c.mSourcePath) == "Metering Repeater" && !c.mBothDirections)
                order << QStringLiteral("meter %1").arg(c.mSourceMethod);
            else
                order << QStringLiteral("%1 %2 > %3 %4 %5%6")
                             .arg(QLatin1String(c.mSourcePath), QString::number(c.mSourceMethod, 16),
                                  QLatin1String(c.mDestinationPath), QString::number(c.mDestinationMethod, 16))
                             .arg(c.mBothDirections ? QStringLiteral("both") : QStringLiteral("one"))
                             .arg(c.mSendCurrentValue ? QStringLiteral(" current") : QString());
        }

        QStringList expected;
        // Must write exactly the same text as the loop above, spaces included, because the two
        // lists are compared as strings.
        const auto link = [&](const QString& source, UWORD method, const QString& destination, UWORD destinationMethod,
                              bool both, bool current) {
            expected << QStringLiteral("%1 %2 > %3 %4 %5%6")
                            .arg(source, QString::number(method, 16), destination, QString::number(destinationMethod, 16))
                            .arg(both ? QStringLiteral("both") : QStringLiteral("one"))
                            .arg(current ? QStringLiteral(" current") : QString());
        };
        // The usual link between a surface control and its simulated twin: the same method at both
        // ends, both directions, current value sent.
        const auto same = [&](const QString& surface, const QString& sim, UWORD method = 0x1000) {
            link(surface, method, sim, method, true, true);
        };
        // Two commands, the range on 0x1002 and then the value on 0x1000. The preamp gain, the
        // four band frequencies and the compressor gain are linked this way; the other rotaries
        // have the value link alone.
        const auto rotary = [&](const QString& surface, const QString& sim) {
            same(surface, sim, 0x1002);
            same(surface, sim);
        };
        const auto meter = [&](int point) { expected << QStringLiteral("meter %1").arg(point); };
        const QString cs = QStringLiteral("Channel Selector");
        const QString sim = QStringLiteral("Control Surface Sim ");
        const QString surface = QStringLiteral("Control Surface ");
        same(surface + "Pad Switch", sim + "Pad Switch");
        link(cs, 0x1FFC, sim + "Processing Sim Form Preamp Polarity Switch", 0x1000, true, true);
        link(cs, 0x1FFF, sim + "Gain Select Switch", 0x1000, true, false);
        // The number is the selector's method for the block's select key. The in key comes from
        // the surface object of that name instead, so one block draws on two sources.
        const std::pair<const char*, UWORD> blocks[] = { { "HPF", 0x1FF6 }, { "Gate", 0x200D }, { "PEQ", 0x2022 },
                                                         { "Compressor", 0x2032 } };
        // For HPF this expects the in key with its current value, then "Channel Selector 1ff6 >
        // Control Surface Sim HPF Select Switch 1000 both". The in key comes before the select key
        // in each block.
        for (const auto& [block, select] : blocks) {
            same(surface + block + " In Switch", sim + block + " In Switch");
            link(cs, select, sim + block + " Select Switch", 0x1000, true, false);
        }
        link(cs, 0x2036, sim + "Routing Select Switch", 0x1000, true, false);
        // These LEDs are linked both ways, unlike the main peak LEDs further down, which only
        // listen.
        for (const char* led : { "48V", "DeAtten Peak", "Trim", "PEQ Peak", "Compressor Peak", "PAFL" })
            same(surface + led + " LED", sim + led + " LED");
        rotary(surface + "Preamp Gain Rotary", sim + "Preamp Gain Rotary");
        same(surface + "HPF Rotary", sim + "HPF Rotary");
        same(surface + "Gate Threshold Rotary", sim + "Gate Threshold Rotary");
        meter(5102);
        meter(5103);
        // The base name stops after "Child 0", so adding "1" or "2" completes it. Each band queues
        // four commands: frequency range, frequency value, width and gain.
        for (const char* band : { "LF", "LM", "HM", "HF" }) {
            const QString base = surface + "PEQ " + band + " Freq Width Rotary - Child 0";
            rotary(base + "1", sim + "PEQ " + band + " Freq Rotary");
            same(base + "2", sim + "PEQ " + band + " Width Rotary");
            same(surface + "PEQ " + band + " Gain Rotary", sim + "PEQ " + band + " Gain Rotary");
        }
        meter(5109);
        meter(5110);
        same(surface + "Comp Ratio Gain Rotary - Child 01", sim + "Comp Ratio Rotary");
        rotary(surface + "Comp Ratio Gain Rotary - Child 02", sim + "Comp Gain Rotary");
        same(surface + "Comp Threshold Rotary", sim + "Comp Threshold Rotary");
        meter(5104);
        // The compressor's reduction meter has two feeds: the metering point 5104 just before, and
        // this one from the selector, which arrives on 0x101 and brings the current value.
        link(cs, 0x2030, sim + "Processing Sim Form Comp GR Meter", 0x101, false, true);
        for (int point : { 5107, 5108, 4877, 4878, 5208 })
            meter(point);
        for (const char* side : { "Left", "Right" })
            link(surface + "PAFL " + side + " Peak LED", 0x1000, sim + "Main Peak " + side + " LED", 0x1000, false, true);
        link(surface + "PAFL Mono Peak LED", 0x1000, sim + "Main Peak M LED", 0x1000, false, true);
        const QString manager = QLatin1String(cProcessingSimForm::kVisibilityManagerName);
        // The manager's methods are not fed in ascending order: 0x1001 and 0x1002 come before
        // 0x1000. The first three feeds send their current value and the fourth, from the Lite
        // selector, does not.
        link(cs, 0x2023, manager, 0x1001, false, true);
        link(cs, 0x2024, manager, 0x1002, false, true);
        link(cs, 0x2058, manager, 0x1000, false, true);
        link(surface + "Channel Selector Lite", 0x1008, manager, 0x1003, false, false);
        link(cs, 0x2053, sim + "GEQ In Switch", 0x1000, true, true);

        // The lines are compared before the lengths, so a missing or misplaced command is reported
        // as the first line that differs. The length check then catches commands missing or added
        // at the end, which the shorter loop does not reach.
        for (qsizetype i = 0; i < std::min(order.size(), expected.size()); ++i)
            QCOMPARE(order[i], expected[i]);
        QCOMPARE(order.size(), expected.size());
    }

    // A channel already selected when the section is built reaches it once its meters and menus
    // exist: the PEQ meter follows the channel's post-PEQ point.
    void selectedChannelAtConstruction()
    {
        // Built without the fixture, because the fixture makes its form in its constructor and the
        // channel has to be selected before that.
        sSurfaceRun run(3, kMixer);
        cChannel* input = run.Channels()->GetChannel(STRIP_INPUT, 2);
        run.mHolder->SetSelectedChannel(input);
        cProcessingSimForm form(nullptr);
        // No channel change is sent, so the form must have asked for the selection itself.
        QCOMPARE(form.GetChannel(), input);
        // Any point will do here: a value other than 0 shows that the channel arrived after the
        // meter existed and could be linked.
        QVERIFY(form.GetUi()->mPEQOutputMeter->GetLeftMeter()->GetLinkedParameter() != 0);
        QVERIFY(form.GetUi()->mRoutingComponentsLayer->isVisibleTo(&form));
    }

    // Main mix mode 3: the mono meter follows the third main's mix; back to LR: point 5208.
    void monoMainMeter()
    {
        sSectionFixture f;
        f.Link();
        QCOMPARE(f.Ui().mMainMeterM->GetLinkedParameter(), UWORD(5208));
        // The same counts as the default configuration, so the main mix mode is the one thing that
        // differs.
        const sMixerConfigurationSettings lrm = vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR_M, 1, 2);
        vxtest::SetDiscoveredConfiguration(f.mRun.mRuntime, lrm, {});
        // The slot is called directly, so the meter has been linked anew by the time the next
        // lines read it.
        f.mForm->MixerConfigChangedSlot();
        // The point is 4757 plus the mix channel number of the third main, which is index 2
        // counting from 0. The number is taken from the new configuration because it depends on
        // how many mixes come before it.
        const UWORD expected = UWORD(4757 + lrm.GetNumberOfMixChannel(STRIP_MAIN_MC, 2));
        QCOMPARE(f.mForm->MonoMainMeterPoint(), expected);
        QCOMPARE(f.Ui().mMainMeterM->GetLinkedParameter(), expected);
        // Going back shows that the fixed point 5208 is restored and the meter is not left on the
        // mix of the earlier mode.
        vxtest::SetDiscoveredConfiguration(f.mRun.mRuntime, kMixer, {});
        f.mForm->MixerConfigChangedSlot();
        QCOMPARE(f.Ui().mMainMeterM->GetLinkedParameter(), UWORD(5208));
    }

    // MIDI and no channel hide the routing key, none emits nothing; an input closes the GEQ view,
    // another mix keeps it and re-targets it; the GEQ key twice returns to routing, one GEQ form.
    void channelChangesAndGEQKey()
    {
        sSectionFixture f;
        cProcessingSimForm& form = *f.mForm;
        Ui::cProcessingSimForm& ui = f.Ui();
        QSignalSpy emitted(&form, &cProcessingSimForm::StripChannelChanged);
        // With no channel there is no strip key to report, so both key layers go but the signal
        // stays silent. The MIDI strip below also loses the routing key, yet it is a channel and
        // is reported.
        form.ChangeChannel(nullptr);
        QVERIFY(!VisibleIn(ui.mRoutingComponentsLayer, &form));
        QVERIFY(!VisibleIn(ui.mGEQComponentsLayer, &form));
        QCOMPARE(emitted.size(), 0);
        form.ChangeChannel(f.Channel(STRIP_MIDI));
        QVERIFY(!VisibleIn(ui.mRoutingComponentsLayer, &form));
        QCOMPARE(emitted.size(), 1);

        // A mono aux has both routing and a graphic EQ, so both layers appear.
        form.ChangeChannel(f.Channel(STRIP_MONO_AUX));
        QVERIFY(VisibleIn(ui.mRoutingComponentsLayer, &form));
        QVERIFY(VisibleIn(ui.mGEQComponentsLayer, &form));
        // The signal carries the strip's key and not a channel pointer, so the key's type is what
        // can be compared.
        QCOMPARE(emitted.last().at(0).value<sChannelStripKey>().mStripType, STRIP_MONO_AUX);
        // A MIDI strip after a channel with routing takes the routing key away; the aux brings it back.
        form.ChangeChannel(f.Channel(STRIP_MIDI));
        QVERIFY(!VisibleIn(ui.mRoutingComponentsLayer, &form));
        form.ChangeChannel(f.Channel(STRIP_MONO_AUX));
        QVERIFY(VisibleIn(ui.mRoutingComponentsLayer, &form));
        QTest::mouseClick(ui.mGEQSelButton, Qt::LeftButton);
        // The view is fetched after the first press of the key. The pointer is kept to show at the
        // end that later presses reuse this same view.
        cProcessingSimGEQForm* geq = form.GetGEQForm();
        QVERIFY(geq);
        QCOMPARE(geq->geometry(), QRect(4, 5, 511, 213));
        QVERIFY(VisibleIn(geq, &form));
        QVERIFY(VisibleIn(ui.mGEQInPanel, &form));
        QVERIFY(!VisibleIn(ui.mRoutingPanel, &form));

        // Moving between two mixes leaves the view open, and its meter changes to stereo with the
        // new channel.
        form.ChangeChannel(f.Channel(STRIP_STEREO_AUX));
        QVERIFY(VisibleIn(geq, &form));
        QVERIFY(geq->GetUi()->mOutputMeter->IsStereo());
        form.ChangeChannel(f.Channel(STRIP_INPUT));
        QVERIFY(!VisibleIn(geq, &form));
        QVERIFY(!VisibleIn(ui.mGEQInPanel, &form));
        QVERIFY(VisibleIn(ui.mRoutingPanel, &form));
        QVERIFY(!VisibleIn(ui.mGEQComponentsLayer, &form));
        // The view is hidden by now and an input has no graphic EQ, so its meter keeps the last
        // mix's stereo layout.
        QVERIFY(geq->GetUi()->mOutputMeter->IsStereo());

        form.ChangeChannel(f.Channel(STRIP_MONO_AUX));
        // The key toggles. This press opens the view, so coming back to a mix had not reopened it
        // by itself; the next press closes it again.
        form.GEQButtonPressed();
        QVERIFY(VisibleIn(geq, &form));
        form.GEQButtonPressed();
        QVERIFY(!VisibleIn(geq, &form));
        QVERIFY(VisibleIn(ui.mRoutingPanel, &form));
        QCOMPARE(form.GetGEQForm(), geq);
        // Counted among the form's children, so a second view made and forgotten would be found as
        // well.
        QCOMPARE(form.findChildren<cProcessingSimGEQForm*>().size(), 1);
    }

    // Offline: peak LEDs off, meters at rest; rotaries and keys keep their state.
    void offlineResetsIndicators()
    {
        sSectionFixture f;
        Ui::cProcessingSimForm& ui = f.Ui();
        f.Link();
        // The trim LED is lit with the peak LEDs, although it is not one of them, to show below
        // that the reset leaves it alone.
        for (cLEDWidget* led : { ui.mPreAmpPKLED, ui.mPEQPKLED, ui.mCompressorPeakLED, ui.mMainMeterPeakLEDM, ui.mTrimLED })
            led->SetLED(true);
        // Lifts the meter well above its resting level, so that the later check can see it fall.
        ui.mMainMeterLeft->NewMeterValue(0);
        ui.mGateInButton->SetState(1);
        ui.mHPFRotary->SetPositionFromUser(0.5f);
        // Read back and kept, so the last comparison is with what the rotary really holds,
        // whatever it made of 0.5.
        const float rotary = ui.mHPFRotary->GetPosition();
        // Another state than idle must not reset anything: the lit PEQ peak LED is the witness.
        // The reset belongs to the idle state alone.
        f.mForm->ConnectionStateChanged(cRemoteConnectionManager::eState(1));
        QVERIFY(ui.mPEQPKLED->GetState());
        f.mForm->ConnectionStateChanged(cRemoteConnectionManager::IDLE_STATE);
        for (cLEDWidget* led : { ui.mPreAmpPKLED, ui.mPEQPKLED, ui.mCompressorPeakLED, ui.mMainMeterPeakLEDM })
            QVERIFY(!led->GetState());
        // The trim LED tells a setting and not a level, so it stays lit along with the keys and
        // the rotary.
        QVERIFY(ui.mTrimLED->GetState());
        QVERIFY(ui.mMainMeterLeft->GetLevel() <= -12288);
        QCOMPARE(int(ui.mGateInButton->GetState()), 1);
        QCOMPARE(ui.mHPFRotary->GetPosition(), rotary);
    }

    // Until the first decision the five block layers are hidden; decisions from the pump reach the
    // widgets on the GUI thread; hiding PEQ hides its band groups, hiding the preamp its 48V group.
    void visibilityDecisions()
    {
        sSectionFixture f;
        cProcessingSimForm& form = *f.mForm;
        Ui::cProcessingSimForm& ui = f.Ui();
        // The layers hold the contents of the blocks. The panels behind them are not hidden, which
        // is why the preamp panel is visible below while its layer is not.
        QWidget* const layers[] = { ui.mPreampComponentsLayer, ui.mHPFComponentsLayer, ui.mGateComponentsLayer,
                                    ui.mPEQComponentsLayer, ui.mCompressorComponentsLayer };
        for (QWidget* layer : layers)
            QVERIFY(!VisibleIn(layer, &form));
        QVERIFY(VisibleIn(ui.mPreampPanel, &form));
        f.Link();
        // The three bytes are the strip type, the strip number and the channel index. The scripted
        // logic ignores them, but their arrival is what makes it decide.
        f.mStubs.mSelector.Send(0x2058, { UBYTE(STRIP_INPUT), 0, 3 });
        f.mRun.Drain();
        QVERIFY(f.mDecision.mCalls > 0);
        // The decision is taken on the pump and the widgets change later in this thread's event
        // loop, so the first check has to wait. The checks that follow concern the same decision
        // and need no wait.
        QTRY_VERIFY(VisibleIn(ui.mPEQComponentsLayer, &form));
        for (QWidget* layer : layers)
            QVERIFY(VisibleIn(layer, &form));
        QVERIFY(VisibleIn(ui.mLFWidthWidget, &form));
        QVERIFY(VisibleIn(ui.m48VPanel, &form));

        // Setting the flags changes nothing yet: a decision is made when a fed value arrives. The
        // message on 0x2023, one of the visibility manager's feeds, triggers it.
        f.mDecision.mShowPEQ = false;
        f.mDecision.mShowPreamp = false;
        f.mStubs.mSelector.Send(0x2023, { 1 });
        f.mRun.Drain();
        QTRY_VERIFY(!VisibleIn(ui.mPEQComponentsLayer, &form));
        // The script still asks for these five groups to be shown, so their absence here comes
        // from the hidden PEQ and preamp blocks.
        for (QWidget* group : { ui.mLFWidthWidget, ui.mLFGainWidget, ui.mHFWidthWidget, ui.mHFGainWidget, ui.m48VPanel })
            QVERIFY(!VisibleIn(group, &form));
        QVERIFY(!VisibleIn(ui.mPreampComponentsLayer, &form));

        // The key-and-LED operations change nothing.
        cProcessingSimSurfaceVisibilityActuator* actuator = form.GetVisibilityActuator();
        // Each call asks for the opposite of the present state: true for the hidden PEQ and
        // preamp, false for the visible blocks. An operation that did act would therefore be
        // noticed.
        actuator->ShowPEQSwitches(true);
        actuator->ShowPreAmpSwitches(true);
        actuator->ShowHPFSwitches(false);
        actuator->ShowGateSwitches(false);
        actuator->ShowCompressorSwitches(false);
        // Lets a change that was posted to the widgets arrive, so that the two checks below do not
        // pass merely by being early.
        QCoreApplication::processEvents();
        QVERIFY(!VisibleIn(ui.mPEQComponentsLayer, &form));
        QVERIFY(VisibleIn(ui.mHPFComponentsLayer, &form));
    }

    // The section with the surface model's own visibility logic: the selection the channel selector
    // tells (strip type, number, index) gives the channel's family (0 input, 1 FX return, 2 mix,
    // 4 monitor, 5 none), whose source the channel mapper's tables give, and the groups the strip
    // type has. The unit's mapper has input 1 on a local preamp, input 2 on an option card input and
    // mono group 2's external input on a local preamp; nothing else is patched.
    void visibilityOfEachSelectionWithTheSurfaceLogic_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        // The index travels in the selection message beside the strip number. A value of -1 is
        // replaced in the test body before anything is sent.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("blocks"); // preamp, HPF, gate, PEQ, compressor
        QTest::addColumn<bool>("phantom");
        // A patched source keeps the preamp block even when it is not a local preamp, but takes
        // the 48V group away. With nothing patched, as in the next row, the preamp block goes too,
        // while an input keeps its other four.
        QTest::newRow("input 2, a source without a preamp") << int(STRIP_INPUT) << 1 << 1 << "11111" << false;
        QTest::newRow("input 3, nothing patched") << int(STRIP_INPUT) << 2 << 2 << "01111" << false;
        QTest::newRow("mono group 1, nothing patched") << int(STRIP_MONO_GROUP) << 0 << 0 << "00011" << false;
        // The row traced: entry 1 of the external input table holds a local input, so the preamp
        // block and its 48V group appear. A group has PEQ and compressor but neither HPF nor gate,
        // which gives 10011.
        QTest::newRow("mono group 2, a local preamp") << int(STRIP_MONO_GROUP) << 1 << 1 << "10011" << true;
        QTest::newRow("stereo matrix 1") << int(STRIP_STEREO_MATRIX) << 0 << 14 << "00011" << false;
        // An aux's channel index is its send bus (-1: from the configuration), which counts the FX
        // sends; its preamp block follows its own mix's source (mono aux 1 and stereo aux 1 on local
        // preamps, mono aux 2 on nothing).
        QTest::newRow("mono aux 1, a local preamp") << int(STRIP_MONO_AUX) << 0 << -1 << "10011" << true;
        QTest::newRow("mono aux 2, nothing patched") << int(STRIP_MONO_AUX) << 1 << -1 << "00011" << false;
        QTest::newRow("stereo aux 1, a local preamp") << int(STRIP_STEREO_AUX) << 0 << -1 << "10011" << true;
        QTest::newRow("FX return 1") << int(STRIP_FX_RETURN) << 0 << 0 << "00010" << false;
        QTest::newRow("FX send 1") << int(STRIP_MONO_FX_SEND) << 0 << 4 << "00000" << false;
        QTest::newRow("DCA 1") << int(STRIP_DCA) << 0 << 0 << "00000" << false;
        QTest::newRow("mono wedge") << int(STRIP_MONO_WEDGE) << 0 << 0 << "00000" << false;
        // No channel is sent as index 0xFF and must empty the whole section, even though input 1
        // filled it just before.
        QTest::newRow("no channel") << int(STRIP_NONE) << 0 << 0xFF << "00000" << false;
    }
    void visibilityOfEachSelectionWithTheSurfaceLogic()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, index);
        QFETCH(QString, blocks);
        QFETCH(bool, phantom);
        sSectionFixture f;
        // The run's stand-in of the unit's "Channel Mapper".
        vxtest::cFakeModelObject& unitMapper = f.mRun.mChannelMapper;
        // A mapper discovery for this test alone, under its own name. It is declared after the
        // fixture and so destroyed before it, which is why the section is taken down by hand at
        // the end.
        cChannelMapperDiscovery mapper("Visibility Mapper Discovery", cDiscovery::Instance()->GetDiscoveryObject());
        // Whatever the new discovery object has queued is carried out before the tables are sent
        // to it.
        f.mRun.Drain();
        // Builds a table as the mapper sends it: two bytes an entry, the source type and then its
        // number, with unpatched entries muted and 0. The input table below has 48 entries and so
        // 96 bytes: local 0, option card 0, then 46 muted pairs.
        const auto table = [](int entries, const std::map<int, std::pair<eAudioSourceType, UBYTE>>& patched) {
            std::vector<UBYTE> bytes;
            for (int i = 0; i < entries; ++i) {
                const auto it = patched.find(i);
                bytes.push_back(UBYTE(it == patched.end() ? SOURCE_MUTED_CHANNEL : it->second.first));
                bytes.push_back(it == patched.end() ? 0 : it->second.second);
            }
            return bytes;
        };
        unitMapper.Send(MethodOf(cParameterIndex(sChannelMapperParameters::P_INPUT_CHANNELS)),
                        table(48, { { 0, { SOURCE_LOCAL_INPUTS, 0 } }, { 1, { SOURCE_IO_PORT_INPUTS, 0 } } }));
        // Entry 1 is mono group 2's external input. Entry 0 stays muted, which the row for mono
        // group 1 relies on.
        unitMapper.Send(MethodOf(cParameterIndex(sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS)),
                        table(20, { { 1, { SOURCE_LOCAL_INPUTS, 1 } } }));
        // This table and the next patch their entry 0 alone. The rows for mono aux 1 and stereo
        // aux 1 rely on that, and the one for mono aux 2 on its entry being muted.
        unitMapper.Send(MethodOf(cParameterIndex(UWORD(sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 2))),
                        table(20, { { 0, { SOURCE_LOCAL_INPUTS, 2 } } }));
        unitMapper.Send(MethodOf(cParameterIndex(UWORD(sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 3))),
                        table(10, { { 0, { SOURCE_LOCAL_INPUTS, 3 } } }));
        f.mRun.Drain();
        // Done after the drain, from the configuration the mapper has received, so the index
        // follows the mixer and is not written down twice.
        if (index < 0)
            index = mapper.GetMixerConfiguration().GetBusNumberForMix(eChannelStripType(type), UBYTE(number));
        // The rows need FX sends, so that an aux's send bus is not its mix channel.
        if (type == STRIP_MONO_AUX || type == STRIP_STEREO_AUX)
            QVERIFY(index != mapper.GetMixerConfiguration().GetNumberOfMixChannel(eChannelStripType(type), UBYTE(number)));
        // Makes sure the tables have arrived. Otherwise a late table would look like a wrong
        // decision in the rows below.
        QCOMPARE(mapper.GetInputChannelSource(0).mSourceType, SOURCE_LOCAL_INPUTS);
        // Has to come before Link, since the factory looks at this pointer when the section asks
        // for its logic.
        f.mRealLogicMapper = &mapper;
        f.Link();
        cProcessingSimForm& form = *f.mForm;
        // Gives the five blocks as one string in the order of the data column, 1 for shown. The
        // waiting events are handled first, because decisions reach the widgets through the event
        // loop.
        const auto shown = [&] {
            QCoreApplication::processEvents();
            QString shown;
            for (QWidget* layer : { f.Ui().mPreampComponentsLayer, f.Ui().mHPFComponentsLayer,
                                    f.Ui().mGateComponentsLayer, f.Ui().mPEQComponentsLayer,
                                    f.Ui().mCompressorComponentsLayer })
                shown += VisibleIn(layer, &form) ? QLatin1Char('1') : QLatin1Char('0');
            return shown;
        };
        // Input 1 first: every block, its 48V too.
        f.mStubs.mSelector.Send(0x2058, { UBYTE(STRIP_INPUT), 0, 0 });
        f.mRun.Drain();
        // Starting with everything shown matters: the layers are hidden until the first decision,
        // so a row of zeros would otherwise pass without any decision at all.
        QCOMPARE(shown(), QStringLiteral("11111"));
        QVERIFY(VisibleIn(f.Ui().m48VPanel, &form));
        f.mStubs.mSelector.Send(0x2058, { UBYTE(type), UBYTE(number), UBYTE(index) });
        f.mRun.Drain();
        QCOMPARE(shown(), blocks);
        QCOMPARE(VisibleIn(f.Ui().m48VPanel, &form), phantom);
        // The section's logic points to the local mapper, which goes out of scope before the
        // fixture. The form is therefore destroyed here, while the mapper still exists.
        f.mForm.reset();
    }

    // A group whose manager is missing: "NULL pointer", nothing attached.
    void missingGroupManager()
    {
        // Derived from the real actuator so that one group's manager can be taken away while the
        // rest works as usual.
        struct cBrokenActuator : cProcessingSimSurfaceVisibilityActuator
        {
            cBrokenActuator() { DropGroupManager(GROUP_COMPRESSOR); }
        } actuator;
        // Capturing starts before the control is handed over, because that is the call that
        // reports.
        vxtest::cReportCapture reports;
        QWidget widget;
        widget.show();
        actuator.SetRotaryCompressorControls(&widget);
        QCOMPARE(reports.CountErrors(QStringLiteral("NULL pointer")), 1);
        // The widget was never attached, so hiding the group must pass it by. The events are
        // handled before the check, so a late hide would be seen.
        actuator.ShowCompressorRotaries(false);
        QCoreApplication::processEvents();
        QVERIFY(!widget.isHidden());
    }

    // The GEQ view: bands both ways on 0x2037 to 0x2052, type 2 gives fader style 10, an unknown
    // type is reported and gives 4; an input channel leaves its meter alone. The small graph
    // labels its bands in the small font.
    void geqView()
    {
        sSectionFixture f;
        f.mForm->ChangeChannel(f.Channel(STRIP_STEREO_AUX));
        f.mForm->GEQButtonPressed();
        // Opening the view queues its own links; the subscriptions below exist once these have
        // been carried out.
        f.mRun.Drain();
        cProcessingSimGEQForm* geq = f.mForm->GetGEQForm();
        cGraphicEQWidget* faders = geq->GetUi()->mGEQWidget;
        // The first, a middle and the last of the 28 bands. Band 13 is on 0x2044 and band 27 on
        // 0x2052, just below the GEQ in key's 0x2053, so a slip by one at the end would reach the
        // wrong control.
        for (UBYTE band : { UBYTE(0), UBYTE(13), UBYTE(27) }) {
            const char* fader = faders->GetBandFaderNetObjectName(band);
            QVERIFY(Subscribed("Channel Selector", UWORD(0x2037 + band), fader));
            QVERIFY(Subscribed(fader, 0x1000, "Channel Selector"));
        }
        QVERIFY(Subscribed("Channel Selector", 0x2054, cProcessingSimGEQForm::kTypeDriverName));
        QVERIFY(Subscribed("Metering Repeater", 0x136D, "ProcessingSim GEQ Form RTA Widget Driver"));
        QCOMPARE(geq->GetUi()->mOutputMeter->GetLeftMeter()->GetLinkedParameter(), UWORD(5111));
        QVERIFY(geq->GetUi()->mGEQPlot->HasSmallLabelFont());

        // The known type comes first, so the faders stand at style 10 and the fallback to 4 below
        // is a visible change and not the initial state.
        f.mStubs.mSelector.Send(0x2054, { 2 });
        f.mRun.Drain();
        QTRY_COMPARE(int(faders->GetStyle()), 10);
        // Created after the known type has been handled, so what it captures belongs to the
        // unknown one.
        vxtest::cReportCapture reports;
        f.mStubs.mSelector.Send(0x2054, { 5 });
        f.mRun.Drain();
        QTRY_COMPARE(int(faders->GetStyle()), 4);
        QVERIFY(reports.HasError(QStringLiteral("UnhandledGEQType")));

        QVERIFY(geq->GetUi()->mOutputMeter->IsStereo());
        // SetChannel is called directly here, without the section, which closes the view for an
        // input. The meter staying stereo is thus the view's own doing, and the mono aux after it
        // shows that the meter can still change.
        geq->SetChannel(f.Channel(STRIP_INPUT));
        QVERIFY(geq->GetUi()->mOutputMeter->IsStereo());
        geq->SetChannel(f.Channel(STRIP_MONO_AUX));
        QVERIFY(!geq->GetUi()->mOutputMeter->IsStereo());
    }

    // Every fader style the view takes: each band's frequency is readable, clear of its neighbours'.
    void geqBandLabelsApart_data()
    {
        // The type is sent to the view as the unit would send it, so each row measures the labels
        // in the fader style that type selects.
        QTest::addColumn<int>("type");
        QTest::newRow("type 0") << 0;
        QTest::newRow("type 1") << 1;
        QTest::newRow("type 2") << 2;
    }
    void geqBandLabelsApart()
    {
        QFETCH(int, type);
        sSectionFixture f;
        f.mForm->ChangeChannel(f.Channel(STRIP_STEREO_AUX));
        f.mForm->GEQButtonPressed();
        f.mRun.Drain();
        cProcessingSimGEQForm* geq = f.mForm->GetGEQForm();
        // The labels get their places when the view is laid out on screen, so here the window
        // really has to be shown.
        geq->window()->show();
        f.mStubs.mSelector.Send(0x2054, { UBYTE(type) });
        f.mRun.Drain();
        cGraphicEQWidget* faders = geq->GetUi()->mGEQWidget;
        // The first label may rightly stand at 0, so the second one having moved away from 0 is
        // the sign that the layout is done.
        QTRY_VERIFY(faders->isVisible() && faders->GetBandLabel(1) && faders->GetBandLabel(1)->x() > 0);
        QRect previous;
        for (int band = 0; band < faders->GetNumberOfBands(); ++band) {
            const cTextDisplay* label = faders->GetBandLabel(band);
            const QFontMetrics metrics(label->GetFontAndColour()->GetFont());
            // The width of the text itself, not of its label: labels may touch each other while
            // their texts are still apart.
            const int width = metrics.horizontalAdvance(label->GetText());
            QVERIFY2(width <= label->width(), qPrintable(label->GetText()));
            // The text is centred, so it begins half the spare width into the label: a text 11
            // wide in a label 17 wide starts at 3. The place is mapped to the fader widget to make
            // neighbours comparable.
            const QRect text(label->mapTo(faders, QPoint((label->width() - width) / 2, 0)), QSize(width, label->height()));
            // QRect's right edge is the last column inside it. If the previous text ends at column
            // 21, this one must start at 23 or later, which leaves at least one blank column.
            QVERIFY2(band == 0 || text.left() > previous.right() + 1, qPrintable(label->GetText()));
            previous = text;
        }
        // The response graph above prints every band's frequency, centred in its 25 x 10
        // rectangle under its line; drawn in the font the graph prints them in (the free face that
        // stands in for the small label font, narrowed to fit), the inks of neighbours keep a gap.
        const cGraphicEQFreqResponseGraph* plot = geq->GetUi()->mGEQPlot;
        // The view's own size in the surface window, and the free face that stands in for Arial.
        QCOMPARE(plot->size(), QSize(486, 61));
        // Each place is a band number with its rectangle. The loop requires the numbers to run
        // from 0 without gaps, since they also choose the label's text.
        const QList<QPair<int, QRect>> places = plot->BandLabelPlaces();
        QCOMPARE(int(places.size()), faders->GetNumberOfBands());
        const QFont font = plot->BandLabelFont();
        // QFontInfo tells which face is really used, where the font alone would just repeat the
        // one asked for. With another face the measured gaps would mean nothing.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        // Not used for the first label, whose check is passed by its index.
        int previousRight = -1;
        for (int i = 0; i < places.size(); ++i) {
            QCOMPARE(places[i].first, i);
            QCOMPARE(places[i].second.size(), QSize(25, 10));
            QVERIFY(plot->rect().contains(places[i].second));
            // The columns this label alone inks, drawn as the graph draws it.
            QImage ink(plot->size(), QImage::Format_ARGB32);
            // A new QImage has undefined contents. Without the fill, leftover pixels could count
            // as ink.
            ink.fill(Qt::transparent);
            QPainter painter(&ink);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(places[i].second, Qt::AlignCenter, QString::fromLatin1(kGraphicEQBandLabels[i]));
            // Painting is ended before the image is read, so that the drawing is complete.
            painter.end();
            // Each label has an image of its own, so its first and last inked columns can be told
            // even if it would run into its neighbour on a shared one.
            const auto [left, right] = vxtest::InkedColumns(ink);
            // Two blank columns at least between neighbours' inks.
            QVERIFY2(i == 0 || left > previousRight + 2,
                     qPrintable(QStringLiteral("%1 %2 columns from its neighbour")
                                    .arg(QLatin1String(kGraphicEQBandLabels[i]))
                                    .arg(left - previousRight - 1)));
            // If this label's ink ends at column 40, the next must start at 43 or later: columns
            // 41 and 42 stay blank, and the message would count them as 43 - 40 - 1 = 2.
            previousRight = right;
        }
    }
};

VX_TEST_CLASS(tst_ProcessingSimForm)

} // namespace tst_processingsimform

#include "tst_processingsimform.moc"
