// The FX page's assignment sections: the widgets of every unit's send, return, current mix and
// insert sections, their fixed links, the per-unit lists of routing-dependent links and the
// layout that follows the selected unit's routing.
#include "fxpanels/page/fxform.h"

#include "console/channels/channel.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/discoveredunit.h"
#include "fxpanels/page/fxpeqobject.h"
#include "model/channels/insertparameters.h"
#include "model/fx/fxmanagername.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/directoutputglobalparameters.h"
#include "model/processing/directoutputparameters.h"
#include "model/processing/parametriceqparameters.h"
#include "model/surface/valuelookuptable.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/mixerparameters.h"
#include "net/records/userprofile.h"
#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextlayout.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/switches/switchablecolouredpanel.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui/widgets/widgetwithvalue.h"

#include <QCoreApplication>
#include <QSignalMapper>
#include <cstdio>
#include <string>

namespace {

constexpr cParameterMethod kDirectOutputLevel = sDirectOutputParameters::Method(sDirectOutputParameters::P_LEVEL);
constexpr cParameterMethod kInsertBypass = sInsertParameters::Method(sInsertParameters::P_BYPASS);
// The value of a section's fader, rotary or level driver.
constexpr cParameterMethod kFaderValue = cUserControlDriverWrapper::kValueMethod;

// A free function has no tr() of its own, so the context "cFXForm" is passed by hand. It must stay
// the page's class name, because the lookup is by context and text together.
QString SectionTr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("cFXForm", text, disambiguation);
}

// Looks up texts kept under the shared context "cUICommonTr". The disambiguation has no default
// here because it is part of the lookup: "IN" and "PEQ" are found as "Processing control", "ON"
// and "OFF" as "Button label".
QString SectionCommonTr(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

// The format must hold exactly one %d (or another int conversion), since one int is passed. The
// result is cut at 159 characters by the buffer, so a longer object name would lose its end and no
// longer match the object it is meant to name.
std::string Format(const char* format, int value)
{
    char text[160];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "<base with N> <suffix>", the name of a section driver of unit n.
std::string DriverName(const char* base, int n, const char* suffix)
{
    // Units count from 0 in the code and from 1 in names: unit 0 with kSendBase and "Fader" gives
    // "FXSend 1 Control Fader".
    return Format(base, n + 1) + " " + suffix;
}

// The send, return and current-mix levels are gain codes (1/256 dB around 0x8000, 0 for off): shown
// in dB with one decimal, "-Inf" at the bottom.
constexpr const sVXCCFormat& kLevelFormat = kCCFormatDbMinusInfOneDecimal;

// These bases are used twice: when the section drivers are made and when links to them are built.
// The two sides meet by name alone, so a base or a suffix changed on one side only leaves the
// control unlinked.
constexpr const char* kSendBase = "FXSend %d Control";
constexpr const char* kReturnBase = "FXReturn %d Control";
constexpr const char* kCurrentMixBase = "FXCurrent Mix %d Control";
constexpr const char* kInsertBase = "FXInsert %d Control";

// Names of model objects (mixers, processing blocks, FX managers) get the discovered prefix before
// they are linked. The page's own section drivers are named without it, so DriverName results are
// not passed through here.
std::string Prefixed(const std::string& name)
{
    return DiscoveredNamePrefix() + name;
}

// By default the link runs both ways and sends the current value when it is made. The 0 between
// those two settings is the unlink field: commands are built as links, and RemoveAssignments turns
// a copy into an unlink by setting that field to 255.
sParameterLinkingCommand Command(const std::string& source, UWORD sourceMethod, const std::string& destination,
                                 UWORD destinationMethod, bool bothWays = true, UBYTE sendCurrent = 1)
{
    return CreateParameterLinkingCommand(source.c_str(), cParameterMethod(sourceMethod), destination.c_str(),
                                         cParameterMethod(destinationMethod), bothWays, 0, sendCurrent);
}

// Returns a copy, taken afresh by each caller, so record numbers are not carried over from an
// earlier configuration. Without a discovery object the result is a default-constructed
// configuration, and callers go on to ask it whether a mix exists.
sMixerConfigurationSettings MixerConfiguration()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
}

// A section's fader, PAFL and mute drivers.
struct sStripDrivers {
    std::string mFader;
    std::string mPafl;
    std::string mMute;
};

// The suffixes must match the ones BuildSendSection and BuildReturnSection give to their driver
// wrappers, since these strings are how the links find them.
sStripDrivers StripDrivers(const char* base, int n)
{
    return { DriverName(base, n, "Fader"), DriverName(base, n, "PAFL"), DriverName(base, n, "Mute") };
}

// Links one strip's fader, PAFL and mute on a mixer to a section's drivers.
void AppendStrip(QList<sParameterLinkingCommand>& list, const std::string& mixer, UWORD fader, UWORD pafl, UWORD mute,
                 const sStripDrivers& drivers)
{
    // The mixer parameter is the source end and the section's driver the destination. The order of
    // the three method arguments is fader, PAFL, mute, all plain UWORDs, so swapped arguments
    // would still compile.
    list << Command(mixer, fader, drivers.mFader, kFaderValue) << Command(mixer, pafl, drivers.mPafl, M_SWITCH_STATE)
         << Command(mixer, mute, drivers.mMute, M_SWITCH_STATE);
}

// A mix channel's strip on the mix mixer; a mix the configuration lacks links nothing.
void AppendMixStrip(QList<sParameterLinkingCommand>& list, const sChannelStripKey& key, const sStripDrivers& drivers)
{
    const sMixerConfigurationSettings mixer = MixerConfiguration();
    // The existence check comes first because the record number is used directly as an offset: mix
    // record 3 takes kFaderBase + 3, kListenBase + 3 and kMuteBase + 3. A number for a mix without
    // a record would address some other parameter.
    if (!mixer.DoesMixChannelExist(key))
        return;
    const int m = mixer.GetNumberOfMixChannel(key);
    using mixMixer = sMixMixerParameters;
    AppendStrip(list, Prefixed(mixMixer::kObjectName), UWORD(mixMixer::kFaderBase + m), UWORD(mixMixer::kListenBase + m),
                UWORD(mixMixer::kMuteBase + m), drivers);
}

// A unit's list of routing links; one still holding links that were never removed is reported.
template <typename tLists>
auto& FreshList(tLists& lists, int n, const char* caller)
{
    // The list is returned even when it was not empty, and nothing is cleared. New commands would
    // then follow the old ones and LinkAssignments would queue them all again, so callers run
    // RemoveAssignments first, except where the unit's lists have not been filled yet.
    auto& list = lists[std::size_t(n)];
    if (!list.isEmpty())
        VX_REPORT_ERROR("%s called for FXUnit:%d but the QList was not empty", caller, n);
    return list;
}

// The links are stored once per pair, so both sides read the same entry: inputs 6 and 7 both look
// at mStereoLinks[3]. Inputs outside 0 to 47 and a missing discovery object count as not linked,
// which also keeps the index inside the array.
bool IsInputPairLinked(int input)
{
    if (input < 0 || input >= 48)
        return false;
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery && discovery->GetInputConfiguration().mStereoLinks[input / 2] != 0;
}

// Works for send and receive points alike. The parent type is checked before the cast, so a point
// owned by an FX unit or a socket gives null, as does a null point; callers use the result as the
// condition for linking a channel meter.
template <typename tPoint>
cChannel* OwningChannel(const tPoint* point)
{
    if (!point || point->GetParentType() != PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel*>(point->GetParent());
}

// The second half is a range test, so it relies on the mix insert sends staying contiguous in the
// enum, from the mono group sends to the stereo matrix sends.
bool IsInsertSend(int type)
{
    return type == SOURCE_INPUT_INSERT_SENDS || (type >= SOURCE_MONO_GROUP_INSERT_SENDS && type <= SOURCE_STEREO_MATRIX_INSERT_SENDS);
}

// The same test as IsInsertSend without the input insert sends. CreateInsertInAssignments needs
// the two apart because an input's insert is named by its input number and a mix's by its mix
// record.
bool IsMixInsertSend(int type)
{
    return type >= SOURCE_MONO_GROUP_INSERT_SENDS && type <= SOURCE_STEREO_MATRIX_INSERT_SENDS;
}

// The range includes both ends, so 13 still counts as an insert return while 14 is left to
// IsMixDestination. No type answers true to both, apart from what the value of
// TARGET_INPUT_INSERT_RETURNS itself adds.
bool IsInsertReturn(int type)
{
    return type == TARGET_INPUT_INSERT_RETURNS || (type >= 4 && type <= 13);
}

// Decides two things that must agree: whether CreateDynamicReturnAssignments links a mix strip,
// and whether UpdateSections shows the return fader, PAFL, mute and meter. The set has gaps, as 16
// and 19 are not in it, so it can't be turned into a range.
bool IsMixDestination(int type)
{
    switch (type) {
    case 14: case 15: case 17: case 18: case 20: case 21: case 22: return true;
    default: return false;
    }
}

// A source that exists but belongs to no channel, FX unit or socket is treated by UpdateSections
// as no source at all.
bool HasOwner(const cAudioSendPoint* point)
{
    if (!point)
        return false;
    const eAudioPointParentType parent = point->GetParentType();
    return parent == PARENT_CHANNEL || parent == PARENT_FX_UNIT || parent == PARENT_SOCKET;
}

// Meter points take the unit number as it is, counted from 0, unlike the object names, which add
// 1.
sMeterPoint UnitMeter(eMeterType type, int n)
{
    return { type, UBYTE(n) };
}

// The section meters share one scale so that they can be compared side by side. The name given
// here is the meter's own; which signal it shows is set later by LinkInputMeters and
// LinkOutputMeters.
void SetUpMeter(cStereoReadyMeterContainer* meter, const std::string& name)
{
    meter->Setup(name.c_str(), -12288, 0, 32767, -768);
    meter->SetHideScaleLabels(true);
}

// Hands back two widgets: the labelled component, which the caller positions and shows or hides,
// and through the last argument the bare switch, which the caller needs to attach a control
// driver.
cLabeledComponent* LabeledSwitch(cFormBase* page, QWidget* panel, const QString& label, eSwitchStyle style,
                                 cSwitchWidget** created)
{
    auto* button = new cSwitchWidget(page);
    button->SetStyle(style);
    button->setFixedSize(40, 22);
    auto* component = new cLabeledComponent(panel);
    component->Setup(label, &FC_SWIS_BLKCN_10_255_255_255, button, 2, 0);
    *created = button;
    return component;
}

cTextDisplay* Text(const QString& text, const sFontAndColour* style, QWidget* parent, QRect geometry,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* display = new cTextDisplay(text, style, parent);
    display->SetAlignment(alignment);
    display->setGeometry(geometry);
    return display;
}

// The width of the send and return faders' columns, which their levels share.
constexpr int kFaderColumnWidth = 60;

// A fader's level under it, drawn smaller where it is wider than the fader's column: the free font
// the value font is drawn in (the named face is not available) is wider than that face ("-127.0 dB"). The pair may not widen the
// column, or it would run past it and be cut.
void FitLevelToColumn(cWidgetWithValue* fader)
{
    cTwinTextWidget* texts = fader->GetValueText();
    texts->SetShrinkToWidth(true);
    texts->setMaximumWidth(kFaderColumnWidth);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Building

void cFXForm::BuildSectionPanels(int n)
{
    // Both sets of panels fill the same strip, x 155 to 795 with gaps of 5: send, return and mix
    // end at 398, 646 and 795, the four insert panels at 305, 470, 630 and 795. They overlap, so
    // at most one set may show. All start hidden, and UpdateSections picks the set.
    sSections& s = mSections[std::size_t(n)];
    const auto panel = [this](int x, int width) {
        auto* p = new cStyledPanel(this);
        p->setGeometry(x, 400, width, 155);
        p->SetStyle(3, true);
        p->hide();
        return p;
    };
    s.mSendPanel = panel(155, 243);
    s.mReturnPanel = panel(403, 243);
    s.mCurrentMixPanel = panel(651, 144);
    s.mInsertInPanel = panel(155, 150);
    s.mInsertSendPanel = panel(310, 160);
    s.mInsertWetDryPanel = panel(475, 155);
    s.mInsertReturnPanel = panel(635, 160);
}

// The panels of BuildSectionPanels must exist first, since they become the parents of what is
// built here. The return section also needs the PEQ popup panel and the PEQ button mapper, and the
// insert sections need the insert mapper.
void cFXForm::BuildSectionWidgets(int n)
{
    BuildSendSection(n);
    BuildReturnSection(n);
    BuildCurrentMixSection(n);
    BuildInsertSections(n);
}

void cFXForm::BuildSendSection(int n)
{
    sSections& s = mSections[std::size_t(n)];
    cFXUnit* unit = Unit(n);
    cExternalControllerManagerBase* controllers = mServices.mBack.mControllers;
    s.mSendName = Text(unit ? unit->GetFirstRecievePointName() : QString(), &FC_SWIS_BLKCN_12_255_255_255,
                       s.mSendPanel, { 5, 3, 233, 18 });
    // The signal reports later changes only, so the present name is given to the display when it
    // is made. Without a unit the name stays empty and nothing is connected.
    if (unit)
        connect(unit, &cFXUnit::FirstRecievePointNameChanged, s.mSendName, &cTextDisplay::TextChanged);
    cSwitchWidget* pafl = nullptr;
    s.mSendPAFLComponent = LabeledSwitch(this, s.mSendPanel, SectionTr("PAFL"), YELLOW_BUTTON_STYLE, &pafl);
    s.mSendPAFLComponent->setGeometry(13, 107, 40, 41);
    // The wrapper's pointer is not kept, because the routing links reach it by name. For unit 0 it
    // is "FXSend 1 Control PAFL", the same string StripDrivers builds.
    new cSwitchControlDriverWrapper(pafl, DriverName(kSendBase, n, "PAFL").c_str());
    s.mSendMeter = new cStereoReadyMeterContainer(s.mSendPanel);
    s.mSendMeter->setFixedSize(11, 125);
    s.mSendMeter->move(75, 22);
    SetUpMeter(s.mSendMeter, DriverName(kSendBase, n, "Meter"));
    cSwitchWidget* mute = nullptr;
    s.mSendMuteComponent = LabeledSwitch(this, s.mSendPanel, SectionTr("Mute"), RED_BUTTON_STYLE, &mute);
    s.mSendMuteComponent->setGeometry(108, 107, 40, 41);
    new cSwitchControlDriverWrapper(mute, DriverName(kSendBase, n, "Mute").c_str());

    // The fader is made before its driver, and the driver before the holder below, because the
    // holder takes the driver's value interpreter to write the level under the fader. With that
    // order the text uses the driver's own format and not a second one.
    s.mSendFader = new cFaderWidget(this);
    s.mSendFader->setMinimumSize(30, 63);
    s.mSendFader->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    s.mSendFader->SetTravelGeometry(15, 0, 0, 0);
    auto* faderDriver = new cUserControlDriverWrapper(kLevelFormat, s.mSendFader,
                                                      DriverName(kSendBase, n, "Fader").c_str(), &VALUE_LOOKUP_255,
                                                      controllers);
    auto* faderWithValue = new cWidgetWithValue(s.mSendFader, faderDriver->GetValueInterpreter(),
                                                &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_255_255_255, 4, 1,
                                                nullptr);
    FitLevelToColumn(faderWithValue);
    // Left empty here. UpdateSections writes "Trim" above the fader when a direct output feeds the
    // unit and a blank otherwise.
    s.mSendFaderLabel = new cTextDisplay(QString(), &FC_SWIS_BLKCN_12_255_255_255, nullptr);
    s.mSendFaderLabel->SetAlignment(Qt::AlignCenter);
    s.mSendFaderComponent = new cLabeledComponent(s.mSendPanel);
    s.mSendFaderComponent->LayOut(s.mSendFaderLabel, faderWithValue, 2, 0);
    s.mSendFaderComponent->setGeometry(170, 22, kFaderColumnWidth, 125);

    const sFontAndColour* info = &FC_SWIS_BLKCN_10_180_180_180;
    // The three direct-output lines end at x 138 and would run across the meter at its usual x of
    // 75, so UpdateSections moves the meter to 140 while they show. They are made empty, and
    // FinishSections fills in the texts last set for the page.
    s.mSendSourceText = Text(QString(), info, s.mSendPanel, { 10, 25, 128, 16 });
    s.mSendFollowFaderText = Text(QString(), info, s.mSendPanel, { 10, 45, 128, 16 });
    s.mSendFollowMuteText = Text(QString(), info, s.mSendPanel, { 10, 65, 128, 16 });
}

void cFXForm::BuildReturnSection(int n)
{
    sSections& s = mSections[std::size_t(n)];
    cFXUnit* unit = Unit(n);
    // The return's name and the red " (Multiple)" mark share this strip through a twin layout
    // aligned left, so the mark is placed by the layout after a name of varying length.
    auto* strip = new QWidget(s.mReturnPanel);
    strip->setAttribute(Qt::WA_TranslucentBackground);
    strip->setGeometry(5, 3, 233, 18);
    s.mReturnName = new cTextDisplay(unit ? unit->GetFirstSendPointName() : QString(), &FC_SWIS_BLKCN_12_255_255_255,
                                     strip);
    s.mReturnMultipleText = new cTextDisplay(QString(), &FC_SWIS_BLKCN_12_200_50_50, strip);
    auto* twin = new cTwinTextLayout(strip);
    twin->SetDisplays(s.mReturnName, s.mReturnMultipleText, cKivUIUtility::ALIGN_LEFT);
    if (unit)
        connect(unit, &cFXUnit::FirstSendPointNameChanged, s.mReturnName, &cTextDisplay::TextChanged);

    // The panel is 50 by 30 and the button inside it 46 by 26 at (2, 2), which leaves a border of
    // 2 all round. The border shows the "PEQ In" state through its own driver; pressing the button
    // only asks for the popup and switches nothing.
    s.mReturnPEQInPanel = new cSwitchableColouredPanel(s.mReturnPanel, QColor(255, 255, 0), QColor(180, 180, 180));
    s.mReturnPEQInPanel->setFixedSize(50, 30);
    s.mReturnPEQInPanel->move(13, 45);
    new cSwitchControlDriverWrapper(s.mReturnPEQInPanel, DriverName(kReturnBase, n, "PEQ In").c_str());
    cSwitchWidget* peq = new cSwitchWidget(s.mReturnPEQInPanel);
    peq->SetStyle(GREEN_BUTTON_STYLE);
    peq->setFixedSize(46, 26);
    peq->move(2, 2);
    peq->SetLabel(SectionCommonTr("PEQ", "Processing control"), &FC_SWIS_BLKCN_10_255_255_255, &FC_SWIS_BLKCN_10_0_0_0,
                  &FC_SWIS_BLKCN_12_128_128_128);
    mPEQButtons[std::size_t(n)] = peq;
    // The mapper turns a press of this button into the unit's number, so one slot can serve all
    // units. The parameterless map() looks up the sender, and a button without a mapping would
    // emit nothing.
    mPEQButtonMapper->setMapping(peq, n);
    connect(peq, &cSwitchWidget::Pressed, mPEQButtonMapper, qOverload<>(&QSignalMapper::map));
    // The PEQ object is built inside the popup's panel, not in the return section, although it is
    // made together with the unit's sections.
    mPEQObjects[std::size_t(n)] = new cFXPEQObject(mPEQPopupPanel, UBYTE(n), mServices.mChannels);

    cSwitchWidget* pafl = nullptr;
    s.mReturnPAFLComponent = LabeledSwitch(this, s.mReturnPanel, SectionTr("PAFL"), YELLOW_BUTTON_STYLE, &pafl);
    s.mReturnPAFLComponent->setGeometry(13, 107, 40, 41);
    new cSwitchControlDriverWrapper(pafl, DriverName(kReturnBase, n, "PAFL").c_str());
    s.mReturnMeter = new cStereoReadyMeterContainer(s.mReturnPanel);
    s.mReturnMeter->setGeometry(75, 22, 11, 125);
    SetUpMeter(s.mReturnMeter, DriverName(kReturnBase, n, "Meter"));
    cSwitchWidget* mute = nullptr;
    s.mReturnMuteComponent = LabeledSwitch(this, s.mReturnPanel, SectionTr("Mute"), RED_BUTTON_STYLE, &mute);
    s.mReturnMuteComponent->setGeometry(108, 107, 40, 41);
    new cSwitchControlDriverWrapper(mute, DriverName(kReturnBase, n, "Mute").c_str());
    s.mReturnFader = new cFaderWidget(this);
    s.mReturnFader->setMinimumSize(30, 63);
    s.mReturnFader->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    s.mReturnFader->SetTravelGeometry(15, 0, 0, 0);
    auto* faderDriver = new cUserControlDriverWrapper(kLevelFormat, s.mReturnFader,
                                                      DriverName(kReturnBase, n, "Fader").c_str(), &VALUE_LOOKUP_255,
                                                      mServices.mBack.mControllers);
    // Unlike the send fader, this one has no label above it, so the holder sits directly in the
    // panel and starts lower, at 43. Both columns still end at the same height: 22 + 125 and 43 +
    // 104 are both 147.
    s.mReturnFaderHolder = new cWidgetWithValue(s.mReturnFader, faderDriver->GetValueInterpreter(),
                                                &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_255_255_255, 4, 1,
                                                s.mReturnPanel);
    FitLevelToColumn(s.mReturnFaderHolder);
    s.mReturnFaderHolder->setGeometry(170, 43, kFaderColumnWidth, 104);
}

void cFXForm::BuildCurrentMixSection(int n)
{
    sSections& s = mSections[std::size_t(n)];
    s.mCurrentMixTitle = Text(SectionTr("Current Mix"), &FC_SWIS_BLKCN_12_255_255_255, s.mCurrentMixPanel, { 5, 3, 134, 18 });
    s.mCurrentMixName = Text(QString(), &FC_SWIS_BLKCN_10_255_255_255, s.mCurrentMixPanel, { 5, 21, 134, 18 });
    auto* rotary = new cRotaryWidget(this);
    rotary->setFixedSize(50, 40);
    rotary->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // In the gain code described above, the two limits are -40 dB and +10 dB: 0x5800 lies 10240
    // steps below 0x8000 and 0x8A00 lies 2560 steps above it, at 256 steps to the dB. The rotary
    // therefore doesn't reach the code for off.
    new cUserControlDriverWrapper(kLevelFormat, rotary, DriverName(kCurrentMixBase, n, "Current Mix Send Level").c_str(),
                                  0x5800, 0x8A00, 1, mServices.mBack.mControllers, eControlRepresentation::LINEAR);
    s.mCurrentMixSendComponent = new cLabeledComponent(s.mCurrentMixPanel);
    s.mCurrentMixSendComponent->Setup(SectionTr("Send level"), &FC_SWIS_BLKCN_12_255_255_255, rotary, 2, 0);
    s.mCurrentMixSendComponent->setGeometry(5, 60, 134, 70);
}

void cFXForm::BuildInsertSections(int n)
{
    sSections& s = mSections[std::size_t(n)];
    cFXUnit* unit = Unit(n);
    const sFontAndColour* title = &FC_SWIS_BLKCN_12_255_255_255;
    s.mInsertInTitle = Text(SectionTr("Insert"), title, s.mInsertInPanel, { 5, 3, 140, 18 });
    s.mInsertFirstName = Text(unit ? unit->GetFirstRecievePointName() : QString(), title, s.mInsertInPanel,
                              { 5, 21, 140, 18 });
    s.mInsertSecondName = Text(SectionTr("Second Name"), title, s.mInsertInPanel, { 5, 84, 140, 18 });
    // The second name belongs to the unit's other input and is seen only in the two-input layout.
    // It is kept up to date even while hidden, so the layout can change without reading the names
    // again.
    if (unit) {
        s.mInsertSecondName->SetText(unit->GetSecondRecievePointName());
        connect(unit, &cFXUnit::FirstRecievePointNameChanged, s.mInsertFirstName, &cTextDisplay::TextChanged);
        connect(unit, &cFXUnit::SecondRecievePointNameChanged, s.mInsertSecondName, &cTextDisplay::TextChanged);
    }
    // Makes one "IN" button and its driver. The first is driven as "In", the second as "Second
    // In"; CreateInsertInAssignments uses the same two suffixes for the unit's first and second
    // source.
    const auto inButton = [&](int y, const char* suffix) {
        auto* button = new cSwitchWidget(s.mInsertInPanel);
        button->SetStyle(GREEN_BUTTON_STYLE);
        button->SetDisplayNextState(true);
        button->setFixedSize(60, 35);
        button->move(45, y);
        button->SetLabel(SectionCommonTr("IN", "Processing control"), &FC_SWIS_BLKCN_10_255_255_255,
                         &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
        new cSwitchControlDriverWrapper(button, DriverName(kInsertBase, n, suffix).c_str());
        return button;
    };
    s.mInsertInButton = inButton(45, "In");
    s.mInsertSecondInButton = inButton(112, "Second In");
    // This text takes the place of the second button (y 110 against 112), so UpdateSections shows
    // one or the other, never both.
    s.mInsertBypassText = Text(QStringLiteral(" "), &FC_SWIS_BLKCN_12_200_50_50, s.mInsertInPanel, { 5, 110, 140, 18 },
                               Qt::AlignCenter);
    // Only the first button is mapped, so the bypass text follows the first input alone. That is
    // enough, as the text is hidden when the unit has two inputs.
    mInsertInButtonMapper->setMapping(s.mInsertInButton, n);
    connect(s.mInsertInButton, &cSwitchWidget::StateChangedSignal, mInsertInButtonMapper,
            qOverload<>(&QSignalMapper::map));
    new cPermissionBlockingWidget(s.mInsertInPanel, this, PERMISSION_OUTPUT_AND_FX_PATCHBAY, mServices.mUsers);

    // Builds the same content for the insert send and insert return panels: a two-line title and
    // two meters, at x 95 and x 120. The meters go back through pointers so that the caller can
    // store them in the unit's sections. The title displays are not stored, as their texts don't
    // change.
    const auto meterPanel = [&](cStyledPanel* panel, const char* second, const char* firstSuffix,
                                const char* secondSuffix, cStereoReadyMeterContainer** first,
                                cStereoReadyMeterContainer** other) {
        Text(SectionTr("Insert"), title, panel, { 5, 59, 110, 18 }, Qt::AlignCenter);
        Text(SectionTr(second), title, panel, { 5, 77, 110, 18 }, Qt::AlignCenter);
        *first = new cStereoReadyMeterContainer(panel);
        (*first)->setGeometry(95, 15, 11, 125);
        SetUpMeter(*first, DriverName(kInsertBase, n, firstSuffix));
        *other = new cStereoReadyMeterContainer(panel);
        (*other)->setGeometry(120, 15, 11, 125);
        SetUpMeter(*other, DriverName(kInsertBase, n, secondSuffix));
    };
    meterPanel(s.mInsertSendPanel, "Send", "Send Meter", "Send Second Meter", &s.mInsertSendMeter,
               &s.mInsertSendSecondMeter);

    auto* wetDry = new cRotaryWidget(this);
    wetDry->setFixedSize(40, 40);
    // This control is not in the per-unit lists: the mix parameter belongs to the unit's own FX
    // manager whatever the routing, so LinkUnitFixedControls binds it once.
    new cUserControlDriverWrapper(GetCCFormat(0), wetDry, DriverName(kInsertBase, n, "Wet Dry").c_str(), 0, 44, 1,
                                  mServices.mBack.mControllers, eControlRepresentation::LINEAR);
    s.mInsertWetDryComponent = new cLabeledComponent(s.mInsertWetDryPanel);
    s.mInsertWetDryComponent->Setup(SectionTr("Dry / Wet"), title, wetDry, 2, 0);
    s.mInsertWetDryComponent->setGeometry(5, 42, 145, 70);

    meterPanel(s.mInsertReturnPanel, "Return", "Return Meter", "Return Second Meter", &s.mInsertReturnMeter,
               &s.mInsertReturnSecondMeter);
}

void cFXForm::CreateDirectOutDrivers()
{
    // The lock is held to the end of the scope, so all three drivers are made under one hold. They
    // have no widget behind them: a null control is passed, with a cast that selects the
    // constructor taking a cSwitchControl. Their values reach the page as texts, shared by all
    // units.
    cRegistryLocker lock;
    mDirectOutSourceDriver = new cSwitchWidgetDriver(static_cast<cSwitchControl*>(nullptr), "FX Direct Out Source");
    mDirectOutFollowFaderDriver =
        new cSwitchWidgetDriver(static_cast<cSwitchControl*>(nullptr), "FX Direct Out Follow Fader");
    mDirectOutFollowMuteDriver =
        new cSwitchWidgetDriver(static_cast<cSwitchControl*>(nullptr), "FX Direct Out Follow Mute");
}

// ---------------------------------------------------------------------------------------------
// Links

void cFXForm::LinkUnitFixedControls(int n)
{
    // These two links depend only on the unit's number, not on its routing. They are therefore not
    // recorded in a list and are not touched when RemoveAssignments clears the routing links.
    AddOptionalParameterLinkingCommand(Prefixed(Format(sChannelProcessingNames::kFXReturnPEQIntermediate, n + 1)).c_str(),
                                       sParametricEqIntermediateParameters::M_BYPASS, DriverName(kReturnBase, n, "PEQ In").c_str(), M_SWITCH_STATE, true, 0, 1);
    AddOptionalParameterLinkingCommand(
        Prefixed(sFXManagerName::ObjectName(n + 1)).c_str(), cFXManagerNetObject::kMixParameter,
        DriverName(kInsertBase, n, "Wet Dry").c_str(), cParameterMethod(kFaderValue), true, 0, 1);
}

// Expects the unit's widgets to be built already, as every display below is used without a check.
// A position without a unit still gets the shared texts and the fixed links, but no meters and no
// routing links.
void cFXForm::FinishSections(int n)
{
    const sSections& s = mSections[std::size_t(n)];
    // The slots that set these texts may have run before this unit had widgets; they then only
    // stored the text in the page. Without this copy the unit would show blanks until the next
    // change.
    s.mSendSourceText->SetText(mSendSourceText);
    s.mSendFollowFaderText->SetText(mSendFollowFaderText);
    s.mSendFollowMuteText->SetText(mSendFollowMuteText);
    s.mCurrentMixName->SetText(mCurrentMixText);
    LinkUnitFixedControls(n);
    cFXUnit* unit = Unit(n);
    if (!unit)
        return;
    // From here on the unit's present routing is read, so changes that came in before the sections
    // existed need no replay. The lists are still empty at this point, which is why nothing is
    // removed first.
    LinkInputMeters(unit);
    LinkOutputMeters(unit);
    CreateDynamicSendAssignments(unit);
    CreateDynamicReturnAssignments(unit);
    CreateInsertInAssignments(unit);
    if (IsCurrentMixValid())
        CreateCurrentMixSendAssignments(unit);
}

void cFXForm::LinkFixedControls()
{
    // Runs after CreateDirectOutDrivers, since it asks each driver for its switch object. The
    // destination name is read back from that object and not spelled out a second time.
    const std::string globals = Prefixed(sDirectOutputGlobalParameters::kObjectName);
    const auto linkFrom = [&globals](cSwitchWidgetDriver* driver, UWORD method) {
        AddOptionalParameterLinkingCommand(globals.c_str(), cParameterMethod(method),
                                           driver->GetSwitchObject()->GetObjectName(), M_SWITCH_STATE, true, 0, 1);
    };
    linkFrom(mDirectOutSourceDriver, MethodOf(sDirectOutputGlobalParameters::P_SOURCE));
    linkFrom(mDirectOutFollowFaderDriver, MethodOf(sDirectOutputGlobalParameters::P_FOLLOW_FADER));
    linkFrom(mDirectOutFollowMuteDriver, MethodOf(sDirectOutputGlobalParameters::P_FOLLOW_MUTE));
}

// The model objects of a unit's routing may be missing from a build (or a test): such a link is
// given up and reported once instead of holding up the builder's queue.
static void QueueAssignment(const sParameterLinkingCommand& command)
{
    // The unlink field is passed on as it stands, so this one function queues both links and
    // unlinks.
    AddOptionalParameterLinkingCommand(command.mSourcePath, cParameterMethod(command.mSourceMethod),
                                       command.mDestinationPath, cParameterMethod(command.mDestinationMethod),
                                       command.mBothDirections != 0, command.mUnlink, command.mSendCurrentValue);
}

void cFXForm::LinkAssignments(const tAssignments& list)
{
    for (const sParameterLinkingCommand& command : list)
        QueueAssignment(command);
}

void cFXForm::RemoveAssignments(tAssignments& list)
{
    // The unlink repeats the recorded command with only the unlink field changed. It can't be
    // rebuilt from the unit, because by the time this runs the routing has usually changed and
    // would name other objects. The list ends up empty, as FreshList expects.
    while (!list.isEmpty()) {
        sParameterLinkingCommand command = list.takeFirst();
        command.mUnlink = 255;
        QueueAssignment(command);
    }
}

void cFXForm::CreateDynamicSendAssignments(cFXUnit* unit)
{
    const int n = unit->GetUnitNumber();
    tAssignments& list = FreshList(mSendAssignments, n, "CreateDynamicSendAssignments");
    // A unit without a source keeps an empty list, so its send controls are linked to nothing and
    // a later RemoveAssignments has nothing to undo.
    const cAudioSendPoint* source = unit->GetInputSource();
    if (!source)
        return;
    const sStripDrivers drivers = StripDrivers(kSendBase, n);
    const int type = int(source->GetSourceType());
    if (type == SOURCE_DIRECT_OUTPUTS) {
        const int k = source->GetSourceNumber();
        // A direct output links the fader only; PAFL and mute are hidden for it. Source number 6
        // gives direct output 7, and if its pair is linked the partner is (6 ^ 1) + 1 = 8. The
        // partner's link runs one way, out of the fader driver, and sends no current value when it
        // is made.
        list << Command(Prefixed(Format(sChannelProcessingNames::kInputDirectOutput, k + 1)), kDirectOutputLevel, drivers.mFader, kFaderValue);
        // The pair's other input follows the fader (k xor 1 names the partner of either side).
        if (IsInputPairLinked(k))
            list << Command(drivers.mFader, kFaderValue, Prefixed(Format(sChannelProcessingNames::kInputDirectOutput, (k ^ 1) + 1)),
                            kDirectOutputLevel, false, 0);
    } else if (type >= SOURCE_MONO_GROUP_OUTPUTS && type <= SOURCE_STEREO_MATRIX_OUTPUTS) {
        AppendMixStrip(list, source->GetChannelStripKey(), drivers);
    } else if (type == SOURCE_FX_SENDS) {
        // Two neighbouring units share one FX send mixer, and the unit's own number picks both the
        // mixer and the side: unit 5 uses mixer 5 / 2 + 1 = 3 with offset 1, unit 4 the same mixer
        // with offset 0.
        const int s = n % 2;
        using fxSendMixer = sFXSendMixerParameters;
        AppendStrip(list, Prefixed(Format(fxSendMixer::kObjectNameFormat, n / 2 + 1)), UWORD(fxSendMixer::kLevelParam + s),
                    UWORD(fxSendMixer::kListenParam + s), UWORD(fxSendMixer::kMuteParam + s), drivers);
    }
    LinkAssignments(list);
}

void cFXForm::CreateDynamicReturnAssignments(cFXUnit* unit)
{
    const int n = unit->GetUnitNumber();
    tAssignments& list = FreshList(mReturnAssignments, n, "CreateDynamicReturnAssignments");
    const cAudioRecievePoint* destination = unit->GetOutputDestination();
    if (!destination)
        return;
    const sStripDrivers drivers = StripDrivers(kReturnBase, n);
    const int type = int(destination->GetTargetType());
    if (type == TARGET_CHANNEL_INPUTS) {
        // The target number counts input channels from 0 and is added straight to the three bases
        // of the input mixer.
        const int k = destination->GetTargetNumber();
        using inputMixer = sInputMixerParameters;
        AppendStrip(list, Prefixed(inputMixer::kObjectName), UWORD(inputMixer::kFaderBase + k),
                    UWORD(inputMixer::kListenBase + k), UWORD(inputMixer::kMuteBase + k), drivers);
    } else if (type == TARGET_FX_RETURN_INPUTS) {
        // As with the sends, two units share a mixer, but here each unit takes two places: unit 4
        // starts at offset 0 of return mixer 3 and unit 5 at offset 2. Only the first of the two
        // places is linked.
        const int r = 2 * (n % 2);
        using fxReturnMixer = sFXReturnMixerParameters;
        AppendStrip(list, Prefixed(Format(fxReturnMixer::kObjectNameFormat, n / 2 + 1)), UWORD(fxReturnMixer::kFaderBase + r),
                    UWORD(fxReturnMixer::kListenBase + r), UWORD(fxReturnMixer::kMuteBase + r), drivers);
    } else if (IsMixDestination(type)) {
        AppendMixStrip(list, destination->GetChannelStripKey(), drivers);
    }
    LinkAssignments(list);
}

bool cFXForm::IsCurrentMixValid() const
{
    // This null check protects the callers too: they read the current mix's strip key only after
    // this function has returned true.
    if (!mCurrentMixChannel)
        return false;
    const eChannelStripType type = mCurrentMixChannel->GetChannelStripType();
    // For a stereo mix only the first channel of the pair counts as the current mix; its second
    // channel is turned down, whatever its type.
    if (type == 0 || (mCurrentMixChannel->IsStereo() && !mCurrentMixChannel->IsFirstOfPair()))
        return false;
    return type == 4 || type == 5 || type == 6 || type == 7;
}

void cFXForm::CreateCurrentMixSendAssignments(cFXUnit* unit)
{
    const int n = unit->GetUnitNumber();
    tAssignments& list = FreshList(mCurrentMixSendAssignments, n, "CreateCurrentMixSendAssignments");
    if (!IsCurrentMixValid())
        return;
    const cAudioRecievePoint* destination = unit->GetOutputDestination();
    if (!destination)
        return;
    const sMixerConfigurationSettings mixer = MixerConfiguration();
    const sChannelStripKey mix = mCurrentMixChannel->GetChannelStripKey();
    // The bus number is the column of the mix in the input and FX return mixers. The group branch
    // below doesn't use it and looks up the mix's record number instead.
    const int b = mixer.GetBusNumberForMix(mix);
    const std::string level = DriverName(kCurrentMixBase, n, "Current Mix Send Level");
    const int type = int(destination->GetTargetType());
    if (type == TARGET_CHANNEL_INPUTS) {
        const int k = destination->GetTargetNumber();
        // Send levels lie in rows of 30 buses per channel: channel 2 and bus 5 give kSendLevelBase
        // + 30 * 2 + 5, an offset of 65.
        list << Command(Prefixed(sInputMixerParameters::kObjectName), UWORD(sInputMixerParameters::kSendLevelBase + 30 * k + b),
                        level, kFaderValue);
    } else if (type == TARGET_FX_RETURN_INPUTS) {
        // The same rows of 30, with two rows per unit as in the return strip: unit 5 and bus 5
        // address mixer 3 at offset 30 * 2 * 1 + 5 = 65, and unit 4 the same mixer at offset 5.
        list << Command(Prefixed(Format(sFXReturnMixerParameters::kObjectNameFormat, n / 2 + 1)),
                        UWORD(sFXReturnMixerParameters::kSendLevelBase + 30 * 2 * (n % 2) + b), level, kFaderValue);
    } else if (type == 14 || type == 15) {
        // The group's send to the current mix: the mix mixer numbers the group and its
        // destinations by their mix records (an FX send is none and takes no group send).
        const sChannelStripKey key = destination->GetChannelStripKey();
        const UBYTE c = mixer.GetNumberOfMixChannel(mix);
        // Both ends need a mix record, as both numbers go into the offset: with rows of 20, group
        // record 3 and mix record 4 give 20 * 3 + 4 = 64. If either is missing, nothing is linked.
        if (mixer.DoesMixChannelExist(key) && c != sMixerConfigurationSettings::kInvalidNumber) {
            const int m = mixer.GetNumberOfMixChannel(key);
            list << Command(Prefixed(sMixMixerParameters::kObjectName),
                            UWORD(sMixMixerParameters::kGroupSendLevelBase + 20 * m + c), level, kFaderValue);
        }
    }
    LinkAssignments(list);
}

void cFXForm::CreateInsertInAssignments(cFXUnit* unit)
{
    const int n = unit->GetUnitNumber();
    tAssignments& list = FreshList(mInsertInAssignments, n, "CreateInsertInAssignments");
    const sMixerConfigurationSettings mixer = MixerConfiguration();
    // Adds the link between one source's insert bypass and one "IN" button. Sources that are not
    // insert sends add nothing, so the list is empty for a unit in the send and return layout.
    const auto add = [&](const cAudioSendPoint* source, const char* suffix, bool skipLinkedRight) {
        if (!source)
            return;
        const int type = int(source->GetSourceType());
        const std::string driver = DriverName(kInsertBase, n, suffix);
        if (type == SOURCE_INPUT_INSERT_SENDS) {
            const int k = source->GetSourceNumber();
            // Inputs count from 0, so odd numbers are the right-hand side. Input 7 as the unit's
            // first source gets no link when 6 and 7 are linked; as the second source it does,
            // because the flag is then false.
            if (skipLinkedRight && (k % 2) == 1 && IsInputPairLinked(k))
                return;
            list << Command(Prefixed(sChannelProcessingNames::InputIntermediateName(sChannelProcessingNames::kInputInsert, k + 1)), kInsertBypass, driver,
                            M_SWITCH_STATE);
        } else if (IsMixInsertSend(type)) {
            const sChannelStripKey key = source->GetChannelStripKey();
            if (mixer.DoesMixChannelExist(key))
                list << Command(Prefixed(sChannelProcessingNames::MixIntermediateName(sChannelProcessingNames::kInsertKind,
                                                                                mixer.GetNumberOfMixChannel(key) + 1)),
                                kInsertBypass, driver, M_SWITCH_STATE);
        }
    };
    add(unit->GetInputSource(), "In", true);
    // The second button is linked under the same condition under which UpdateSections shows it.
    // Receive point 1 is the unit's second input; it may be missing or have no source, and add()
    // accepts null.
    if (unit->IsStereoInput()) {
        const cAudioRecievePoint* second = unit->GetAudioRecievePoint(1);
        add(second ? second->GetSendPoint() : nullptr, "Second In", false);
    }
    LinkAssignments(list);
}

void cFXForm::LinkInputMeters(cFXUnit* unit)
{
    const int n = unit->GetUnitNumber();
    sSections& s = mSections[std::size_t(n)];
    const cAudioSendPoint* source = unit->GetInputSource();
    // The width of the meters follows the source, not the unit: two separate mono sources leave
    // this false although the unit has a stereo input.
    const bool stereo = source && cFXUnit::IsStereoSource(source->GetSourceType(), source->GetSourceNumber());
    s.mSendMeter->SetStereo(stereo);
    s.mInsertSendMeter->SetStereo(stereo);
    // All three are unlinked before the source is looked at, so a meter can't go on showing the
    // old source when the unit loses its source or changes between the send and insert layouts.
    s.mSendMeter->Unlink();
    s.mInsertSendMeter->Unlink();
    s.mInsertSendSecondMeter->Unlink();
    if (!source)
        return;
    const int type = int(source->GetSourceType());
    if (IsInsertSend(type)) {
        // Three cases: a stereo source shows on the first meter, which was set to stereo above;
        // two mono sources show on two meters, left and right; a single mono source shows on the
        // first meter from the mono point.
        if (stereo) {
            s.mInsertSendMeter->LinkToMeterPoint(UnitMeter(METER_TYPE_FX_SEND_LEFT, n), 0, false);
        } else if (unit->IsStereoInput()) {
            s.mInsertSendMeter->LinkToMeterPoint(UnitMeter(METER_TYPE_FX_SEND_LEFT, n), 0, false);
            s.mInsertSendSecondMeter->LinkToMeterPoint(UnitMeter(METER_TYPE_FX_SEND_RIGHT, n), 0, false);
        } else {
            s.mInsertSendMeter->LinkToMeterPoint(UnitMeter(METER_TYPE_MONO_FX_SEND, n), 0, false);
        }
        return;
    }
    // Reads back the stereo setting made above, so the setting must come before this line.
    const eMeterType unitInput = s.mSendMeter->IsStereo() ? METER_TYPE_FX_SEND_LEFT : METER_TYPE_MONO_FX_SEND;
    switch (source->GetParentType()) {
    case PARENT_CHANNEL:
        // A direct output is metered at the unit's own input, not at the channel's main meter,
        // which belongs to the channel as a whole. Other sources owned by a channel, such as a mix
        // output, use that main meter.
        if (type == SOURCE_DIRECT_OUTPUTS)
            s.mSendMeter->LinkToMeterPoint(UnitMeter(unitInput, n), 0, false);
        else if (cChannel* channel = OwningChannel(source))
            s.mSendMeter->LinkToMeterPoint(channel->GetMainMeterPoint(), 0, false);
        break;
    case PARENT_FX_UNIT:
        s.mSendMeter->LinkToMeterPoint(UnitMeter(unitInput, n), 0, false);
        break;
    // Sources with any other parent, such as a socket, leave the send meter unlinked.
    // UpdateSections hides the meter for physical inputs.
    default:
        break;
    }
}

void cFXForm::LinkOutputMeters(cFXUnit* unit)
{
    const int n = unit->GetUnitNumber();
    sSections& s = mSections[std::size_t(n)];
    const cAudioRecievePoint* destination = unit->GetOutputDestination();
    // Here the width follows the destination, so an insert return into two mono inserts keeps both
    // meters mono and needs the second one below.
    const bool stereo =
        destination && cFXUnit::IsStereoTarget(destination->GetTargetType(), destination->GetTargetNumber());
    s.mReturnMeter->SetStereo(stereo);
    s.mInsertReturnMeter->SetStereo(stereo);
    s.mReturnMeter->Unlink();
    s.mInsertReturnMeter->Unlink();
    s.mInsertReturnSecondMeter->Unlink();
    if (!destination)
        return;
    // An insert return is metered at the unit's own output ahead of its EQ. The right-hand point
    // is used only for a unit with two inputs and a mono destination; with a stereo destination
    // the first meter covers both sides. A destination owned by a channel shows that channel's
    // main meter.
    if (IsInsertReturn(int(destination->GetTargetType()))) {
        s.mInsertReturnMeter->LinkToMeterPoint(UnitMeter(METER_TYPE_FX_RETURN_PRE_EQ_LEFT, n), 0, false);
        if (!stereo && unit->IsStereoInput())
            s.mInsertReturnSecondMeter->LinkToMeterPoint(UnitMeter(METER_TYPE_FX_RETURN_PRE_EQ_RIGHT, n), 0, false);
    } else if (cChannel* channel = OwningChannel(destination)) {
        s.mReturnMeter->LinkToMeterPoint(channel->GetMainMeterPoint(), 0, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Layout

void cFXForm::UpdateSections()
{
    const int n = mSelectedFXUnit;
    cFXUnit* unit = Unit(n);
    if (!unit)
        return;
    // The widgets below are used without a check, so the selected unit must have its sections made
    // before this runs.
    sSections& s = mSections[std::size_t(n)];
    const auto hideAll = [&s] {
        for (cStyledPanel* panel : s.Panels())
            panel->hide();
    };
    const auto insertLayout = [&] {
        s.mSendPanel->hide();
        s.mReturnPanel->hide();
        s.mCurrentMixPanel->hide();
        s.mInsertInPanel->show();
        s.mInsertSendPanel->show();
        s.mInsertWetDryPanel->show();
        s.mInsertReturnPanel->show();
        // With one input the button moves from 45 to 60 and the bypass text appears under it; with
        // two inputs the second name, button and meters take that space. The button has to be
        // moved back as well, because the same widgets serve both cases.
        const bool two = unit->IsStereoInput();
        s.mInsertInButton->move(45, two ? 45 : 60);
        s.mInsertBypassText->setVisible(!two);
        s.mInsertSecondName->setVisible(two);
        s.mInsertSecondInButton->setVisible(two);
        s.mInsertSendSecondMeter->setVisible(two);
        s.mInsertReturnSecondMeter->setVisible(two);
    };
    const cAudioSendPoint* source = unit->GetInputSource();
    // The order of the tests matters: expanded IO hides the sections whatever the sources are, and
    // a missing source is dealt with before its type is read below.
    if (unit->HasExpandedIO()) {
        hideAll();
    } else if (!source || source->GetSourceType() == SOURCE_MUTED_CHANNEL || !HasOwner(source)) {
        // The first input may be empty while the second is fed from an insert send. The insert
        // sections then stay on screen, since the second input still has a working "IN" button and
        // meters.
        const cAudioRecievePoint* second = unit->GetAudioRecievePoint(1);
        const cAudioSendPoint* secondSource = second ? second->GetSendPoint() : nullptr;
        if (secondSource && IsInsertSend(int(secondSource->GetSourceType())) && HasOwner(secondSource))
            insertLayout();
        else
            hideAll();
    } else {
        const int type = int(source->GetSourceType());
        const bool system = type <= SOURCE_DIRECT_OUTPUTS || (type >= 8 && type <= 14) || type == SOURCE_FX_UNIT_OUTPUTS
                            || type == SOURCE_FX_SENDS;
        if (system) {
            s.mInsertInPanel->hide();
            s.mInsertSendPanel->hide();
            s.mInsertWetDryPanel->hide();
            s.mInsertReturnPanel->hide();
            const bool direct = type == SOURCE_DIRECT_OUTPUTS;
            const bool physical = type <= SOURCE_IO_PORT_INPUTS;
            const bool fxOutput = type == SOURCE_FX_UNIT_OUTPUTS;
            // What remains after physical inputs, direct outputs and FX unit outputs are the
            // sources with a full strip (mix outputs and FX sends). Only these show PAFL and mute;
            // the fader also shows for a direct output, as its trim.
            const bool mixed = !physical && !direct && !fxOutput;
            s.mSendPAFLComponent->setVisible(mixed);
            if (mixed)
                s.mSendPAFLComponent->move(13, 107);
            s.mSendMuteComponent->setVisible(mixed);
            // Moved on each update, not only for direct outputs, because the same meter must
            // return to 75 when the unit is fed from something else.
            s.mSendMeter->move(direct ? 140 : 75, 22);
            s.mSendMeter->setVisible(!physical);
            s.mSendSourceText->setVisible(direct);
            s.mSendFollowFaderText->setVisible(direct);
            s.mSendFollowMuteText->setVisible(direct);
            s.mSendFaderLabel->SetText(direct ? SectionCommonTr("Trim", "Processing control") : QStringLiteral(" "));
            s.mSendFaderComponent->setVisible(direct || mixed);
            UpdateCurrentMixSection();
            s.mSendPanel->show();
            s.mReturnPanel->show();
            s.mCurrentMixPanel->show();
        } else if (IsInsertSend(type)) {
            insertLayout();
        }
    }
    // Either of the unit's two outputs is enough: the mark appears as soon as one of them feeds
    // more than one receive point, since the section can show only one destination.
    bool multiple = false;
    for (UBYTE output = 0; output < 2; ++output) {
        const cAudioSendPoint* point = unit->GetAudioSendPoint(output);
        if (point && point->GetRecievePoints().size() > 1)
            multiple = true;
    }
    s.mReturnMultipleText->SetText(multiple ? SectionTr(" (Multiple)") : QString());
    const cAudioRecievePoint* destination = unit->GetOutputDestination();
    const int target = destination ? int(destination->GetTargetType()) : int(INVALID_TARGET);
    const bool fxReturn = target == TARGET_FX_RETURN_INPUTS;
    // This part runs in both layouts. In the insert layout the return panel is hidden, so setting
    // its children changes nothing on screen but leaves them right for later. The PEQ is narrower
    // than the rest, as only an FX return has one here.
    const bool channel = fxReturn || target == TARGET_CHANNEL_INPUTS || IsMixDestination(target);
    s.mReturnPAFLComponent->setVisible(channel);
    s.mReturnMeter->setVisible(channel);
    s.mReturnMuteComponent->setVisible(channel);
    s.mReturnFaderHolder->setVisible(channel);
    s.mReturnPEQInPanel->setVisible(fxReturn);
}

void cFXForm::UpdateCurrentMixSection()
{
    // Changes visibility only; texts and links are set elsewhere. It is kept apart from
    // UpdateSections so that a new current mix can refresh this section without laying out the
    // others.
    cFXUnit* unit = Unit(mSelectedFXUnit);
    if (!unit)
        return;
    const sSections& s = mSections[mSelectedFXUnit];
    const cAudioRecievePoint* destination = unit->GetOutputDestination();
    const int target = destination ? int(destination->GetTargetType()) : int(INVALID_TARGET);
    // The layout follows the destination's type alone: a send the mix mixer has no record for
    // (a group returning into an FX send) leaves the control shown and unbound.
    const bool shown = IsCurrentMixValid() && (target == 1 || target == 3 || target == 14 || target == 15);
    s.mCurrentMixTitle->setVisible(shown);
    s.mCurrentMixName->setVisible(shown);
    s.mCurrentMixSendComponent->setVisible(shown);
}

// ---------------------------------------------------------------------------------------------
// Slots

void cFXForm::RecievePointUpdated(cFXUnit* unit)
{
    // Sections still to come link the unit's routing as it is when they are made.
    if (!unit || unit->GetUnitNumber() >= kUnits || !mSectionsMade[unit->GetUnitNumber()])
        return;
    // An input change touches the send and insert-in links only; the return and current mix links
    // depend on the output and are handled by SendPointUpdated. In each pair the old links are
    // removed before the new ones are made.
    const int n = unit->GetUnitNumber();
    LinkInputMeters(unit);
    RemoveAssignments(mSendAssignments[std::size_t(n)]);
    CreateDynamicSendAssignments(unit);
    RemoveAssignments(mInsertInAssignments[std::size_t(n)]);
    CreateInsertInAssignments(unit);
    if (n == mSelectedFXUnit)
        UpdateSections();
}

void cFXForm::SendPointUpdated(cFXUnit* unit)
{
    // The range test must stand before the array lookup, which uses the unit number as its index.
    if (!unit || unit->GetUnitNumber() >= kUnits || !mSectionsMade[unit->GetUnitNumber()])
        return;
    const int n = unit->GetUnitNumber();
    LinkOutputMeters(unit);
    RemoveAssignments(mReturnAssignments[std::size_t(n)]);
    CreateDynamicReturnAssignments(unit);
    // Removed whether or not there is a valid current mix, so links to an earlier destination
    // don't remain when no new ones can be made.
    RemoveAssignments(mCurrentMixSendAssignments[std::size_t(n)]);
    if (IsCurrentMixValid())
        CreateCurrentMixSendAssignments(unit);
    if (n == mSelectedFXUnit)
        UpdateSections();
}

void cFXForm::ExpandedIOTypeChanged(cFXUnit* unit)
{
    if (unit && unit->GetUnitNumber() == mSelectedFXUnit)
        UpdateSections();
}

void cFXForm::RebuildAllAssignments(bool mixerChange)
{
    // Units whose sections are still to come are passed over; FinishSections reads the
    // configuration when it makes them.
    for (int n = 0; n < kUnits; ++n) {
        cFXUnit* unit = Unit(n);
        if (!unit || !mSectionsMade[std::size_t(n)])
            continue;
        LinkInputMeters(unit);
        LinkOutputMeters(unit);
        RemoveAssignments(mSendAssignments[std::size_t(n)]);
        CreateDynamicSendAssignments(unit);
        // Input stereo links affect the direct output's partner and the skipped right-hand insert,
        // so the send and insert-in lists are rebuilt in either case. The return and current mix
        // lists hold mix record and bus numbers, which only a mixer change can move.
        if (mixerChange) {
            RemoveAssignments(mReturnAssignments[std::size_t(n)]);
            CreateDynamicReturnAssignments(unit);
            RemoveAssignments(mCurrentMixSendAssignments[std::size_t(n)]);
            if (IsCurrentMixValid())
                CreateCurrentMixSendAssignments(unit);
        }
        // Unlinked before it is emptied, as every other list.
        RemoveAssignments(mInsertInAssignments[std::size_t(n)]);
        CreateInsertInAssignments(unit);
    }
    UpdateSections();
}

void cFXForm::InputConfigurationChanged()
{
    RebuildAllAssignments(false);
}

void cFXForm::MixerConfigurationChanged(bool)
{
    RebuildAllAssignments(true);
}

void cFXForm::MixChannelChanged(cChannel* mix)
{
    if (mix == mCurrentMixChannel)
        return;
    // Must happen while the member still points to the old mix; otherwise the old mix's renames
    // would keep calling the slot.
    if (mCurrentMixChannel)
        disconnect(mCurrentMixChannel, &cChannel::ChannelNameChanged, this, &cFXForm::CurrentMixChannelNameChanged);
    // All units are cleared before the new mix is stored. For units without sections the lists are
    // empty and the call does nothing.
    for (tAssignments& list : mCurrentMixSendAssignments)
        RemoveAssignments(list);
    mCurrentMixChannel = mix;
    // With no valid mix the previous name stays in the displays, but UpdateCurrentMixSection below
    // hides them. A valid one is connected and its name fetched at once, as the signal reports
    // later changes only.
    if (IsCurrentMixValid()) {
        connect(mCurrentMixChannel, &cChannel::ChannelNameChanged, this, &cFXForm::CurrentMixChannelNameChanged);
        CurrentMixChannelNameChanged();
        for (int n = 0; n < kUnits; ++n)
            if (cFXUnit* unit = Unit(n); unit && mSectionsMade[std::size_t(n)])
                CreateCurrentMixSendAssignments(unit);
    }
    UpdateCurrentMixSection();
}

void cFXForm::CurrentMixChannelNameChanged()
{
    if (!mCurrentMixChannel)
        return;
    const sChannelStripKey key = mCurrentMixChannel->GetChannelStripKey();
    // The name manager is preferred when the page has one; the channel's own name is the fallback.
    const QString name = mServices.mBack.mNames ? mServices.mBack.mNames->GetName(key) : mCurrentMixChannel->GetName();
    // Both values are passed in one arg() call, so they are put in together. With two chained
    // calls, a channel named "A %2" would have part of its name replaced by the channel type.
    mCurrentMixText = SectionTr("%1 - %2", "%1:Channel name, %2:Channel type")
                          .arg(name, QString(cKivUIUtility::GetShortChannelTypeName(key.mStripType, true)));
    // The text is stored first and then given to the units that have widgets. The null check skips
    // units whose sections are still to come; FinishSections hands them the stored text.
    for (const sSections& s : mSections)
        if (s.mCurrentMixName)
            s.mCurrentMixName->SetText(mCurrentMixText);
}

void cFXForm::DirectOutSource(UBYTE source)
{
    static const char* const kNames[] = { "Post PreAmp", "Post HPF",     "Post Gate",    "Post Ins Ret",
                                          "Post PEQ",    "Post Comp",    "Post Limiter", "Post Delay" };
    // The order of the names is the order of the source values: 0 gives "Post PreAmp", 7 gives
    // "Post Delay". The bound keeps larger values out of the table, and the line then reads
    // "Source: " with no name.
    const QString name =
        source < 8 ? QCoreApplication::translate("Audio Source Points", kNames[source]) : QString();
    mSendSourceText = SectionTr("Source: %1", "%1:Direct out source").arg(name);
    for (const sSections& s : mSections)
        if (s.mSendSourceText)
            s.mSendSourceText->SetText(mSendSourceText);
}

void cFXForm::DirectOutFollowFader(UBYTE on)
{
    // Any value but 0 counts as on. The whole line, not only the word, is stored for sections made
    // later.
    mSendFollowFaderText = SectionTr("Follow Fader: %1", "%1:'OFF'/'ON'")
                               .arg(on ? SectionCommonTr("ON", "Button label") : SectionCommonTr("OFF", "Button label"));
    for (const sSections& s : mSections)
        if (s.mSendFollowFaderText)
            s.mSendFollowFaderText->SetText(mSendFollowFaderText);
}

void cFXForm::DirectOutFollowMute(UBYTE on)
{
    // Handled like the fader line: stored in the page, then shown by the units that already have
    // their widgets.
    mSendFollowMuteText = SectionTr("Follow Mute: %1", "%1:'OFF'/'ON'")
                              .arg(on ? SectionCommonTr("ON", "Button label") : SectionCommonTr("OFF", "Button label"));
    for (const sSections& s : mSections)
        if (s.mSendFollowMuteText)
            s.mSendFollowMuteText->SetText(mSendFollowMuteText);
}

void cFXForm::InsertStateChanged(int n)
{
    // The number comes from the mapper on the first "IN" button, so the unit it names has its
    // sections, and the two widgets below can be used without a check.
    if (n < 0 || n >= kUnits)
        return;
    const sSections& s = mSections[std::size_t(n)];
    // The button is linked to the insert's bypass, so a set state means out of circuit: 1 shows
    // "Insert Bypassed", 0 a single blank.
    s.mInsertBypassText->SetText(s.mInsertInButton->GetState() != 0 ? SectionTr("Insert Bypassed") : QStringLiteral(" "));
}
