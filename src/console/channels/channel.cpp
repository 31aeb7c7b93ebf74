/*
 * Turns a fixed mixer slot into the channel strip it currently carries, and answers questions
 * about that strip. UpdateConfiguration derives the strip key, bus number, stereo flag and side
 * from the discovered configurations and stores them as atomics; the getters read those back on
 * each call. Names and colours are held by the name and colour manager under the key, so the
 * channel must move its listener registrations whenever the key changes. Mixer names, mute
 * parameters and most meter numbers follow the slot index instead, which never changes. Signals go
 * out last, after the new state is stored and the routing points are claimed.
 */
#include "console/channels/channel.h"

#include "console/managers/uinamecolourmanager.h"
#include "console/routing/channeltypenamesource.h"
#include "console/routing/discoveredunit.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/records/bustypewords.h"
#include "net/records/mixerparameters.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <cstdio>

namespace {

constexpr UBYTE kNoMixNumber = 255;

// Long and short texts of the strip types (index = type); the stereo input has its own.
constexpr const char* kChannelTypeNames[] = {
    nullptr,
    "Input",
    sBusTypeWords::kMonoGroup,
    sBusTypeWords::kStereoGroup,
    sBusTypeWords::kMonoAux,
    sBusTypeWords::kStereoAux,
    sBusTypeWords::kMonoFX,
    sBusTypeWords::kStereoFX,
    "Main",
    "Main",
    sBusTypeWords::kMonoMatrix,
    sBusTypeWords::kStereoMatrix,
    "FX Return",
    "DCA",
    sBusTypeWords::kMonoWedge,
    sBusTypeWords::kStereoIEM,
    "MIDI",
};
// Entry 0 is an empty text rather than null, because the short lookup accepts STRIP_NONE while the
// long one rejects it. Both tables are indexed directly by strip type, so a new type needs an
// entry at the same position in each.
constexpr const char* kChannelTypeShortNames[] = {
    "",      "Ip",  "Grp", "St Grp", "Aux",  "St Aux", "FX",   "St FX", "Main",
    "Main",  "Mtx", "St Mtx", "FXRet", "DCA", "PAFL",  "PAFL", "MIDI",
};
// Bounds the index checks in the two type name lookups, so the tables above must reach up to
// STRIP_MIDI.
constexpr int kNumberOfStripTypes = STRIP_MIDI + 1;

// Covers the types that are stereo by definition. STRIP_INPUT is left out because its stereo state
// depends on the link setting of its pair, which UpdateConfiguration looks up separately.
bool IsStereoStripType(eChannelStripType type)
{
    switch (type) {
    case STRIP_STEREO_GROUP:
    case STRIP_STEREO_AUX:
    case STRIP_STEREO_FX_SEND:
    case STRIP_MAIN_LR:
    case STRIP_STEREO_MATRIX:
    case STRIP_FX_RETURN:
    case STRIP_STEREO_IEM:
        return true;
    default:
        return false;
    }
}

sMeterPoint ChannelMeterPoint(eMeterType type, int number)
{
    return { type, static_cast<UBYTE>(number) };
}

} // namespace

cChannel::cChannel(eChannelSlotType slotType, UBYTE slotIndex, cAudioSendRecievePointManager* manager,
                   cUINameColourManager* names)
    : QObject(nullptr)
    , cAudioRecievePointParent(PARENT_CHANNEL)
    , cAudioSendPointParent(PARENT_CHANNEL)
    , mSlotType(slotType)
    , mSlotIndex(slotIndex)
    , mPointManager(manager)
    , mNames(names)
    , mMixNumber(slotType == SLOT_MIX ? slotIndex : kNoMixNumber)
{
    CreateMixerName();
    // The key starts out empty, so this first run registers the listeners if the slot carries a
    // strip. Passing true holds back the name and colour signals.
    UpdateConfiguration(true);
}

cChannel::~cChannel()
{
    // The name and colour manager outlives the channels; it must not call a channel that went.
    const sChannelStripKey key = GetChannelStripKey();
    // The registrations were made under the key stored last, so the same key has to be used to
    // remove them.
    if (mNames) {
        mNames->RemoveNameChangeListener(this, key);
        mNames->RemoveColourChangeListener(this, key);
    }
    // The point-parent bases release the points.
}

void cChannel::CreateMixerName()
{
    const std::string prefix = DiscoveredNamePrefix();
    // Four slots share one FX mixer object and the objects count from 1: slots 0 to 3 give 1, slot
    // 6 gives 6 / 4 + 1 = 2.
    const int fxMixer = mSlotIndex / 4 + 1;
    switch (mSlotType) {
    case SLOT_INPUT:
        std::snprintf(mMixerName, sizeof mMixerName, "%s%s", prefix.c_str(), sInputMixerParameters::kObjectName);
        break;
    case SLOT_MIX:
        std::snprintf(mMixerName, sizeof mMixerName, "%s%s", prefix.c_str(), sMixMixerParameters::kObjectName);
        break;
    case SLOT_FX_SEND:
        std::snprintf(mMixerName, sizeof mMixerName, "%s%s", prefix.c_str(),
                      sFXSendMixerParameters::ObjectName(fxMixer).c_str());
        break;
    case SLOT_FX_RETURN:
        std::snprintf(mMixerName, sizeof mMixerName, "%s%s", prefix.c_str(),
                      sFXReturnMixerParameters::ObjectName(fxMixer).c_str());
        break;
    case SLOT_DCA:
        std::snprintf(mMixerName, sizeof mMixerName, "%s%s", prefix.c_str(), sDCALevelsAndMutesParameters::kObjectName);
        break;
    case SLOT_MONITOR:
        std::snprintf(mMixerName, sizeof mMixerName, "%s%s", prefix.c_str(), sMonitorMixerParameters::kObjectName);
        break;
    default:
        // MIDI slots have no mixer object and get an empty name.
        mMixerName[0] = '\0';
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Configuration

void cChannel::UpdateConfiguration(bool initial)
{
    // One copy serves the whole run, so the key, bus number and side all come from the same
    // configuration.
    const sMixerConfigurationSettings mixer = DiscoveredMixerConfiguration();
    sChannelStripKey key;
    UBYTE bus = 0;
    switch (mSlotType) {
    case SLOT_INPUT:
        key = { STRIP_INPUT, mSlotIndex };
        break;
    case SLOT_MIX: {
        const eChannelStripType type = mixer.GetChannelStripTypeForBus(mSlotIndex);
        const UBYTE number = mixer.GetMixNumberForBus(mSlotIndex);
        // A bus that the current configuration leaves without a mix keeps the empty key and bus 0.
        if (mixer.DoesMixChannelExist(type, number)) {
            key = { type, number };
            // Matrices lie above this range and keep bus number 0.
            if (type >= STRIP_MONO_GROUP && type <= STRIP_MAIN_LR)
                bus = mixer.GetBusNumberForMix(key);
        }
        break;
    }
    case SLOT_FX_SEND: {
        // Two slots make one send, with the mono sends placed before the stereo ones. With two
        // mono sends, slot 2 is pair 1 and becomes mono send 1, slot 3 stays empty, and slots 4
        // and 5 are pair 2 and both become stereo send 2 - 2 = 0. Pairs past the last stereo send
        // stay empty.
        const int pair = mSlotIndex / 2;
        const int mono = mixer.mNumberOfMonoFXSends;
        if (pair < mono) {
            if (mSlotIndex % 2 == 0)
                key = { STRIP_MONO_FX_SEND, static_cast<UBYTE>(pair) };
        } else if (pair < mono + mixer.mNumberOfStereoFXSends) {
            key = { STRIP_STEREO_FX_SEND, static_cast<UBYTE>(pair - mono) };
        }
        // Unused slots have no mix to look up, so they keep bus 0.
        if (!key.IsEmpty())
            bus = mixer.GetBusNumberForMix(key);
        break;
    }
    case SLOT_FX_RETURN:
        // Both sides of a return share one key: slots 6 and 7 are both return 3.
        key = { STRIP_FX_RETURN, static_cast<UBYTE>(mSlotIndex / 2) };
        break;
    case SLOT_DCA:
        key = { STRIP_DCA, mSlotIndex };
        break;
    case SLOT_MONITOR:
        if (mSlotIndex == 0)
            key = { STRIP_MONO_WEDGE, 0 };
        else if (mSlotIndex == 1)
            key = { STRIP_STEREO_IEM, 0 };
        break;
    case SLOT_MIDI:
        key = { STRIP_MIDI, mSlotIndex };
        break;
    }

    bool numberChanged = false;
    bool nameChanged = false;
    bool colourChanged = false;
    const sChannelStripKey oldKey = GetChannelStripKey();
    // With an unchanged key the listener registrations and the cached object names remain valid
    // and are left alone.
    if (!(key == oldKey)) {
        // Compares the number alone: going from mono group 2 to mono aux 2 changes the key but not
        // the number text.
        numberChanged = key.mStripNumber != oldKey.mStripNumber;
        {
            // Clearing the flags marks the cached names as stale. The buffers themselves stay in
            // place, since callers may hold pointers to them for the life of the channel.
            QMutexLocker lock(&mIntermediateNameLock);
            mGateIntermediateNameSet = false;
            mCompIntermediateNameSet = false;
        }
        // GetName and GetLCDBacklightColour look up the stored key, so the old values must be read
        // before the new key is stored below.
        const QString oldName = GetName();
        const eLCDBacklightColours oldColour = GetLCDBacklightColour();
        if (mNames) {
            // Leaving the old key before joining the new one keeps reports about the former strip
            // from reaching this channel as its own.
            mNames->RemoveNameChangeListener(this, oldKey);
            mNames->RemoveColourChangeListener(this, oldKey);
        }
        mChannelStripKey.store(key);
        if (mNames) {
            mNames->AddNameChangeListener(this, key);
            mNames->AddColourChangeListener(this, key);
        }
        // The getters now answer for the new key. A slot that moves to a strip with the same name
        // or colour raises no signal for it.
        if (!initial) {
            nameChanged = GetName() != oldName;
            colourChanged = GetLCDBacklightColour() != oldColour;
        }
    }
    // Stored outside the key check, so a bus number that moved under an unchanged key is still
    // picked up.
    mBusNumber.store(bus);

    bool stereo = IsStereoStripType(key.mStripType);
    // Inputs take their stereo state from the link flag of their pair: slots 6 and 7 both read
    // flag 3. The range check comes first to keep the index inside the array.
    if (key.mStripType == STRIP_INPUT) {
        const int pair = mSlotIndex / 2;
        stereo = pair < sInputConfigurationSettings::kNumberOfInputPairs
              && DiscoveredInputConfiguration().mStereoLinks[pair] != 0;
    }
    const bool stereoChanged = stereo != mStereo.load();
    // A stereo mix keeps its side while it stays stereo, unless its buses moved: mix slots take
    // their side from the bus numbering, which also places a stereo mix that starts on an odd bus.
    if (stereoChanged || (mSlotType == SLOT_MIX && stereo)) {
        // A mono channel counts as the first of its pair, so a channel that loses its stereo state
        // goes back to true here.
        bool first = true;
        if (stereo) {
            // The IEM sits on slot 1, whose parity would make it a right side, so its strip number
            // decides instead: number 0 gives the left side. A mix slot is left when it is the
            // first slot of its mix, so a stereo mix on slots 3 and 4 has slot 3 as left, where
            // parity would say right.
            if (key.mStripType == STRIP_STEREO_IEM)
                first = key.mStripNumber % 2 == 0;
            else if (mSlotType == SLOT_MIX)
                first = mixer.GetNumberOfMixChannel(key) == mSlotIndex;
            else
                first = mSlotIndex % 2 == 0;
        }
        // The side is stored before the stereo flag, so a thread that sees the channel turn stereo
        // also reads the side that belongs to it.
        mFirstOfPair.store(first);
        mStereo.store(stereo);
    }

    // Runs on every update, even with an unchanged key. It comes after the key and stereo state
    // are stored and before the signals, so a receiver that queries the channel finds everything
    // in place.
    ClaimAudioParentage();

    if (nameChanged)
        emit ChannelNameChanged(GetName(), this);
    if (colourChanged) {
        const eLCDBacklightColours colour = GetLCDBacklightColour();
        emit ChannelColourChanged(colour, LCDBacklightQColor(colour), this);
    }
    // Linking or unlinking an input changes its text between forms such as "5" and "5/6" while its
    // strip number stays the same, hence the second condition. Unlike the name and colour signals,
    // this one does not depend on `initial`.
    if (numberChanged || (stereoChanged && key.mStripType == STRIP_INPUT))
        emit ChannelNumberStringChanged(GetNumberString());
}

// ---------------------------------------------------------------------------------------------
// Names and colour

QString cChannel::GetName() const
{
    return mNames ? mNames->GetName(GetChannelStripKey()) : QString();
}

void cChannel::SetName(const QString& name)
{
    // Emits nothing itself; ChannelNameChanged is raised when the manager reports back through
    // NameChanged.
    if (mNames)
        mNames->SetName(GetChannelStripKey(), name);
}

void cChannel::ResetName()
{
    if (mNames)
        mNames->ResetName(GetChannelStripKey());
}

eLCDBacklightColours cChannel::GetLCDBacklightColour() const
{
    return mNames ? mNames->GetLCDBacklightColour(GetChannelStripKey()) : LCD_BACKLIGHT_OFF;
}

QColor cChannel::GetColour() const
{
    return LCDBacklightQColor(GetLCDBacklightColour());
}

void cChannel::SetLCDBacklightColour(eLCDBacklightColours colour)
{
    if (mNames)
        mNames->SetColour(GetChannelStripKey(), colour);
}

QString cChannel::GetNumberString() const
{
    const sChannelStripKey key = GetChannelStripKey();
    // Only inputs show two numbers, because the two inputs of a linked pair keep separate strip
    // numbers, whereas both sides of any other stereo strip share one.
    if (key.mStripType == STRIP_INPUT && IsStereo()) {
        // Clearing the lowest bit finds the left input from either side: strip numbers 6 and 7
        // both give 6, shown as "7/8".
        const int left = key.mStripNumber & ~1;
        return QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                           "Stereo channel separator - %1:Left channel number, %2:Right channel number")
            .arg(left + 1)
            .arg(left + 2);
    }
    return QString::number(key.mStripNumber + 1);
}

// The listener is registered under the channel's own key, so the key argument is not needed. The
// signal is emitted on the thread that made the call.
void cChannel::NameChanged(sChannelStripKey, QString name)
{
    emit ChannelNameChanged(name, this);
}

void cChannel::ColourChanged(sChannelStripKey, eLCDBacklightColours colour)
{
    emit ChannelColourChanged(colour, LCDBacklightQColor(colour), this);
}

// ---------------------------------------------------------------------------------------------
// Type texts and mixer parameters

const char* cChannel::GetChannelTypeName(eChannelStripType type, bool stereo)
{
    // STRIP_NONE is refused here because its table entry is null.
    if (type <= STRIP_NONE || type >= kNumberOfStripTypes) {
        VX_REPORT_ERROR("Unhandled Channel Type in GetChannelTypeName %d", static_cast<int>(type));
        return nullptr;
    }
    // The stereo flag matters for inputs alone; other strips have separate mono and stereo types
    // or a single fixed form.
    if (type == STRIP_INPUT && stereo)
        return "St Input";
    return kChannelTypeNames[type];
}

const char* cChannel::GetChannelTypeShortName(eChannelStripType type, bool stereo)
{
    // STRIP_NONE passes this check and yields the empty text, so an empty slot can be labelled
    // without a report.
    if (type < STRIP_NONE || type >= kNumberOfStripTypes) {
        VX_REPORT_ERROR("Unhandled Channel Type in GetChannelTypeName %d", static_cast<int>(type));
        return nullptr;
    }
    if (type == STRIP_INPUT && stereo)
        return "St Ip";
    return kChannelTypeShortNames[type];
}

const char* cChannel::GetChannelTypeName() const
{
    return GetChannelTypeName(GetChannelStripType(), IsStereo());
}

const char* cChannel::GetChannelTypeShortName() const
{
    return GetChannelTypeShortName(GetChannelStripType(), IsStereo());
}

// The result belongs together with GetMixerName: for FX slots the object name selects the group of
// four slots and the parameter selects the place within it.
UWORD cChannel::GetMuteParam() const
{
    const int i = mSlotIndex;
    switch (mSlotType) {
    case SLOT_INPUT:
        return static_cast<UWORD>(sInputMixerParameters::kMuteBase + i);
    case SLOT_MIX:
        return static_cast<UWORD>(sMixMixerParameters::kMuteBase + i);
    case SLOT_FX_SEND:
        // Both slots of a send share one mute, and each mixer holds two sends: slots 0 and 1 give
        // offset 0, slots 2 and 3 give 1, and slot 4 starts again at 0 on the next mixer.
        return static_cast<UWORD>(sFXSendMixerParameters::kMuteParam + (i / 2) % 2);
    case SLOT_FX_RETURN:
        // Each side of a return has a mute of its own, four to a mixer: slot 6 is offset 2 on
        // mixer 2.
        return static_cast<UWORD>(sFXReturnMixerParameters::kMuteBase + i % 4);
    case SLOT_DCA:
        // The constant is a whole parameter index, so its method part is taken out before the slot
        // is added.
        return static_cast<UWORD>(MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kMuteParam)) + i);
    case SLOT_MONITOR:
        if (i == 0)
            return MethodOf(sMonitorMixerParameters::MONITOR_1_MUTE);
        if (i == 1)
            return MethodOf(sMonitorMixerParameters::MONITOR_2_MUTE);
        VX_REPORT_ERROR("Unhandled Monitor Number %d", i);
        return 0;
    // MIDI slots end up here, as they have no mixer object to mute on.
    default:
        VX_REPORT_ERROR("Unhandled Type %d, Number %d", static_cast<int>(mSlotType), i);
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Meter points

sMeterPoint cChannel::ReportNoMeter(const char* kind) const
{
    VX_REPORT_ERROR("No %s Meter for ChannelStripType: %d", kind, static_cast<int>(GetChannelStripType()));
    return {};
}

// Shared by the meter getters for processing stages. METER_TYPE_NONE for either type says that
// this kind of strip lacks the stage, which leads to the report. The meter number is the slot
// index and not the strip number, because strip numbers restart for each mix type: mono group 0
// and mono aux 0 sit on different slots.
sMeterPoint cChannel::MeterOfInputOrMix(const char* kind, eMeterType inputType, eMeterType mixType) const
{
    const eChannelStripType type = GetChannelStripType();
    if (type == STRIP_INPUT && inputType != METER_TYPE_NONE)
        return ChannelMeterPoint(inputType, mSlotIndex);
    if (IsMixStripType(type) && mixType != METER_TYPE_NONE)
        return ChannelMeterPoint(mixType, mSlotIndex);
    return ReportNoMeter(kind);
}

sMeterPoint cChannel::GetPostDigitalAttenMeterPoint() const
{
    return MeterOfInputOrMix("PostDigitalAtten", METER_TYPE_INPUT_POST_DIGITAL_ATTENUATOR, METER_TYPE_MIX_POST_DIGITAL_ATTENUATOR);
}

sMeterPoint cChannel::GetPostPEQMeterPoint() const
{
    // FX returns are neither inputs nor mixes, so the shared helper would report them as having no
    // meter; their point after the EQ is fetched separately.
    if (GetChannelStripType() == STRIP_FX_RETURN)
        return GetFXReturnPreFadePostEQMeterPoint();
    return MeterOfInputOrMix("PostPEQ", METER_TYPE_INPUT_POST_PEQ, METER_TYPE_MIX_POST_PEQ);
}

sMeterPoint cChannel::GetPostCompMeterPoint() const
{
    return MeterOfInputOrMix("PostComp", METER_TYPE_INPUT_POST_COMPRESSOR, METER_TYPE_MIX_POST_COMPRESSOR);
}

sMeterPoint cChannel::GetPostDelayMeterPoint() const
{
    return MeterOfInputOrMix("PostDelay", METER_TYPE_INPUT_POST_DELAY, METER_TYPE_NONE);
}

sMeterPoint cChannel::GetPostGateSCMeterPoint() const
{
    return MeterOfInputOrMix("PostGateSC", METER_TYPE_INPUT_POST_GATE_SIDECHAIN, METER_TYPE_NONE);
}

sMeterPoint cChannel::GetPostCompSCMeterPoint() const
{
    return MeterOfInputOrMix("PostCompSC", METER_TYPE_INPUT_POST_COMPRESSOR_SIDECHAIN,
                             METER_TYPE_MIX_POST_COMPRESSOR_SIDECHAIN);
}

sMeterPoint cChannel::GetGateGRMeterPoint() const
{
    return MeterOfInputOrMix("GateGR", METER_TYPE_INPUT_GATE_GAIN_REDUCTION, METER_TYPE_NONE);
}

sMeterPoint cChannel::GetCompGRMeterPoint() const
{
    return MeterOfInputOrMix("CompGR", METER_TYPE_INPUT_COMPRESSOR_GAIN_REDUCTION, METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION);
}

sMeterPoint cChannel::GetPostMixMatrixMeterPoint() const
{
    return MeterOfInputOrMix("PostMixMatrix", METER_TYPE_NONE, METER_TYPE_MIX_POST_MIX_MATRIX);
}

sMeterPoint cChannel::GetPostGEQMeterPoint() const
{
    return MeterOfInputOrMix("PostGEQ", METER_TYPE_NONE, METER_TYPE_MIX_POST_GEQ);
}

sMeterPoint cChannel::GetMixPostFaderMuteMeterPoint() const
{
    return MeterOfInputOrMix("MixPostFaderMute", METER_TYPE_NONE, METER_TYPE_MIX_POST_FADER);
}

sMeterPoint cChannel::GetMixPostInsertMeterPoint() const
{
    return MeterOfInputOrMix("MixPostInsert", METER_TYPE_NONE, METER_TYPE_MIX_POST_INSERT);
}

sMeterPoint cChannel::GetPAFLMeterPoint() const
{
    switch (GetChannelStripType()) {
    case STRIP_MONO_WEDGE:
        return ChannelMeterPoint(METER_TYPE_MONO_MONITOR_PAFL, 0);
    case STRIP_STEREO_IEM:
        // Left and right are separate meter types with the same number 0, so the side is chosen
        // through the type.
        return ChannelMeterPoint(IsFirstOfPair() ? METER_TYPE_STEREO_MONITOR_PAFL_LEFT : METER_TYPE_STEREO_MONITOR_PAFL_RIGHT, 0);
    default:
        return ReportNoMeter("PAFL");
    }
}

sMeterPoint cChannel::GetFXSendMeterPoint() const
{
    switch (GetChannelStripType()) {
    case STRIP_MONO_FX_SEND:
        // The pages show a mono send on its unit's mono point; the surface strip meters the unit's
        // left point (the one that lights the send's signal indicator).
        return ChannelMeterPoint(METER_TYPE_MONO_FX_SEND, mSlotIndex / 2);
    case STRIP_STEREO_FX_SEND:
        // Uses the pair of slots as the unit number, not the strip number, which counts stereo
        // sends from 0. With two mono sends, stereo send 0 on slots 4 and 5 is metered at number
        // 2.
        return ChannelMeterPoint(IsFirstOfPair() ? METER_TYPE_FX_SEND_LEFT : METER_TYPE_FX_SEND_RIGHT,
                                 mSlotIndex / 2);
    default:
        return ReportNoMeter("FXSend");
    }
}

sMeterPoint cChannel::GetFXReturnPreFadePreEQMeterPoint() const
{
    // The two slots of a return share a number and differ in type: slot 7 reads the right point of
    // number 3.
    if (GetChannelStripType() == STRIP_FX_RETURN)
        return ChannelMeterPoint(IsFirstOfPair() ? METER_TYPE_FX_RETURN_PRE_EQ_LEFT : METER_TYPE_FX_RETURN_PRE_EQ_RIGHT,
                                 mSlotIndex / 2);
    return ReportNoMeter("FXReturnPreFadePreEQ");
}

sMeterPoint cChannel::GetFXReturnPreFadePostEQMeterPoint() const
{
    if (GetChannelStripType() == STRIP_FX_RETURN)
        return ChannelMeterPoint(IsFirstOfPair() ? METER_TYPE_FX_RETURN_POST_EQ_LEFT : METER_TYPE_FX_RETURN_POST_EQ_RIGHT,
                                 mSlotIndex / 2);
    return ReportNoMeter("FXReturnPreFadePostEQ");
}

// Picks the one meter that stands for the strip as a whole: after the delay for inputs, after the
// fader for mixes. DCA, MIDI and empty slots have none and are reported.
sMeterPoint cChannel::GetMainMeterPoint() const
{
    const eChannelStripType type = GetChannelStripType();
    if (type == STRIP_INPUT)
        return GetPostDelayMeterPoint();
    // Tested before the switch because the mix types form two ranges with the FX sends between
    // them; IsMixStripType leaves those out, so they reach their own case below.
    if (IsMixStripType(type))
        return GetMixPostFaderMuteMeterPoint();
    switch (type) {
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        return GetFXSendMeterPoint();
    case STRIP_FX_RETURN:
        return GetFXReturnPreFadePostEQMeterPoint();
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        return GetPAFLMeterPoint();
    default:
        return ReportNoMeter("Main");
    }
}

// ---------------------------------------------------------------------------------------------
// Diagnostics

void cChannel::PrintSendRecievePoints() const
{
    const sChannelStripKey key = GetChannelStripKey();
    // Without a point manager or a name source the type text is left empty and the rest is still
    // printed.
    const cChannelTypeNameSource* types = mPointManager ? mPointManager->GetChannelTypeNameSource() : nullptr;
    const QString shortType = types ? types->GetShortChannelTypeName(key.mStripType, true) : QString();
    // Prints the strip number as stored, counting from 0, so it is one lower than the number
    // GetNumberString shows for an unlinked channel.
    VX_REPORT_ERROR("%s,  Num: %d,  \"%s\"", shortType.toLocal8Bit().constData(), key.mStripNumber,
                    GetName().toLocal8Bit().constData());
    PrintRecievePoints();
    PrintSendPoints();
    VX_REPORT_ERROR("----");
}
