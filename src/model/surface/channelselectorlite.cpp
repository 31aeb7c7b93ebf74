/*
 * Lets one rotary work either the preamp gain or the trim of the selected channel, and sets the
 * surface's controls to suit that channel. Writes arrive in EntrypointMessage, which updates the
 * held selection, band types, gain and trim; LinkToSelector sets up the links to the selector, the
 * rotary and the trim LED. UsesPreampGain decides which value the rotary works, and the range, the
 * LED and the rotary value all follow its answer, so a change of selection or source goes through
 * Refresh to keep them in step. New subscribers get the same state through UpdateNewObject.
 */
#include "model/surface/channelselectorlite.h"

#include "model/selection/channelselectorparameters.h"
#include "model/surface/surfacecontrolnames.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/systembuilder.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/identity/discovery.h"
#include "net/identity/preampoptiondiscovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

#include <cstdio>

namespace {

// The two ranges the rotary switches between; FillRange picks one pair.
constexpr UWORD kPreampLower = cChannelSelectorLite::kGainRotaryLower;
constexpr UWORD kPreampUpper = cChannelSelectorLite::kGainRotaryUpper;
constexpr UWORD kTrimLower = cChannelSelectorLite::kTrimRotaryLower;
constexpr UWORD kTrimUpper = cChannelSelectorLite::kTrimRotaryUpper;
constexpr auto& kRotaryName = sSurfaceControlNames::kPreampGainRotary;
constexpr auto& kTrimLEDName = sSurfaceControlNames::kTrimLED;

} // namespace

// Builds the actuator that drives the given switches and rotaries, then delegates, so both
// constructors share one setup. The other takes any actuator behind the interface.
cChannelSelectorLite::cChannelSelectorLite(const char* name, cSwitchLEDUSBDriver* switches,
                                           cProcessingRotaryEnables* rotaries, const cChannelMapperDiscovery* mapper,
                                           const cPreAmpOptionDiscovery* options)
    : cChannelSelectorLite(name, std::make_unique<cProcessingSurfaceVisibilityActuator>(switches, rotaries), mapper,
                           options)
{
}

// This object owns the actuator, and mManager works through a plain pointer to it, so mActuator
// has to be initialised before mManager and destroyed after it. The mapper and options are not
// owned and may be null.
cChannelSelectorLite::cChannelSelectorLite(const char* name,
                                           std::unique_ptr<cProcessingSurfaceVisibilityActuatorInterface> actuator,
                                           const cChannelMapperDiscovery* mapper, const cPreAmpOptionDiscovery* options)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mMapper(mapper)
    , mOptions(options)
    , mActuator(std::move(actuator))
    , mManager(mActuator.get(), mapper, options)
{
    // Events: the notice that the surface's controls were set again.
    MarkParameterKinds({ { P_UPDATED } });
    LinkToSelector();
}

cChannelSelectorLite::~cChannelSelectorLite()
{
    // Done here in the body, while mManager and mActuator still exist.
    Unregister();
}

void cChannelSelectorLite::LinkToSelector()
{
    const cStageBoxDiscoveryObjectBase* discovery =
        cDiscovery::Instance() ? cDiscovery::Instance()->GetDiscoveryObject() : nullptr;
    // The selector's name starts with the discovery object's prefix, or stands bare when there is
    // no discovery object. It is built once, at construction, so a later prefix would not reach
    // these links.
    char selector[sParameterLinkingCommand::kPathSize];
    std::snprintf(selector, sizeof selector, "%s%s", discovery ? discovery->GetNamePrefix() : "",
                  sChannelSelectorParameters::kObjectName);
    auto own = [](UWORD index) { return MethodOf(cParameterIndex(index)); };
    using cs = sChannelSelectorParameters;
    AddOptionalParameterLinkingCommand(selector, cParameterMethod(cs::kChannelSelect), mObjectName, own(P_CHANNEL),
                                       false, 0, 1);
    AddOptionalParameterLinkingCommand(selector, cs::kPreAmpGain, mObjectName, own(P_GAIN), true, 0, 1);
    AddOptionalParameterLinkingCommand(selector, cs::kTrim, mObjectName, own(P_TRIM), true, 0, 1);
    // In the next three links the index in the last own() belongs to the rotary or the LED, not to
    // this object's parameters.
    AddOptionalParameterLinkingCommand(mObjectName, own(P_RANGE), kRotaryName, own(2), true, 0, 1);
    AddOptionalParameterLinkingCommand(mObjectName, own(P_ROTARY), kRotaryName, own(0), true, 0, 1);
    AddOptionalParameterLinkingCommand(mObjectName, own(P_TRIM_LED), kTrimLEDName, own(0), false, 0, 1);
    AddOptionalParameterLinkingCommand(selector, cParameterMethod(cs::kPEQLowBandType), mObjectName, own(P_LF_TYPE),
                                       false, 0, 0);
    AddOptionalParameterLinkingCommand(selector, cParameterMethod(cs::kPEQHighBandType), mObjectName, own(P_HF_TYPE),
                                       false, 0, 0);
}

// Sorts strip types into the source classes that the mapper and the visibility manager are asked
// with. A type with no case, such as STRIP_DCA, gives kNoSource.
int cChannelSelectorLite::SourceClassOf(eChannelStripType type)
{
    switch (type) {
    case STRIP_INPUT:
        return cProcessingSurfaceVisibilityManager::kSourceClassInput;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        return cProcessingSurfaceVisibilityManager::kSourceClassMix;
    case STRIP_FX_RETURN:
        return 1;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        return 4;
    default:
        return kNoSource;
    }
}

// Worked out afresh on each call, since the answer depends on the mapper and options as well as
// the selection. False means the rotary works the trim.
bool cChannelSelectorLite::UsesPreampGain() const
{
    if (!mMapper || !mMapper->IsSourceValid(mSourceClass, mChannel))
        return false;
    // Only an input can fall to the trim here, and only when its preamp option is set: a valid
    // input with the option gives false, while the same input without it, or a valid mix, gives
    // true.
    return mSourceClass != cProcessingSurfaceVisibilityManager::kSourceClassInput || !mOptions
        || !mOptions->GetPreAmpOption(mChannel);
}

void cChannelSelectorLite::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // The tests by order in this method need the parameters to stay in sequence: the channel, the
    // two band types, then the word values from P_GAIN to P_ROTARY.
    if (method < MethodOf(P_CHANNEL) || method > MethodOf(P_ROTARY)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const cParameterIndex index = IndexOf(cParameterMethod(method));
    if (index >= P_GAIN && message.HasBytes(0, 2) && message.GetUWORD(0) == HeldWord(index)) {
        // The value held (the gain or trim of the start, before any selection, included) written
        // back changes nothing and tells nobody.
        return;
    }
    // The rotary's write as it came (one cut to its word is told back to the rotary); its value is
    // taken as it comes.
    const cVXNetMessage written(message);
    if (index == P_ROTARY && !CheckParameterPayload(mObjectName, message, sParameterRange::Raw(2)))
        return;
    // A selection needs 3 bytes because its index is read from byte 2; a band type needs 1, and
    // the gain, trim and rotary are words of 2.
    const UWORD needed = index == P_CHANNEL ? 3 : index <= P_HF_TYPE ? 1 : 2;
    if (!message.HasBytes(0, needed)) {
        VX_REPORT_ERROR("%s: parameter %u too short (%u bytes)", mObjectName, index.Value(), message.GetLength());
        return;
    }
    switch (index) {
    case P_CHANNEL:
        ChannelSelected(message);
        break;
    case P_LF_TYPE:
    case P_HF_TYPE: {
        // The reference lets one branch serve both bands. The rotary's range, LED and value do not
        // depend on the band types, so UpdateSurface is enough and Refresh is not needed.
        UBYTE& type = index == P_LF_TYPE ? mLFType : mHFType;
        if (type == message.GetUBYTE(0))
            break; // the surface shows it already
        type = message.GetUBYTE(0);
        UpdateSurface();
        break;
    }
    case P_GAIN:
        // Kept even while the rotary works the trim, so the right gain is at hand when a later
        // selection switches back. The rotary is told only if the gain is what it shows; P_TRIM
        // mirrors this.
        mGain = message.GetUWORD(0);
        if (UsesPreampGain())
            InformRotary();
        break;
    case P_TRIM:
        mTrim = message.GetUWORD(0);
        if (!UsesPreampGain())
            InformRotary();
        break;
    default: { // the rotary moved
        const UWORD value = message.GetUWORD(0);
        if (UsesPreampGain()) {
            // Stored before the tell, so if the selector sends the same value back, the HeldWord
            // test at the top ends the exchange.
            mGain = value;
            InformWord(P_GAIN, value);
        } else {
            mTrim = value;
            InformWord(P_TRIM, value);
        }
        InformRotary(&written);
        break;
    }
    }
}

// The rotary has no value of its own: its held word is the gain or the trim, whichever it works
// now. With the trim in use at 0x8000, a rotary write of 0x8000 counts as no change.
UWORD cChannelSelectorLite::HeldWord(cParameterIndex index) const
{
    if (index == P_GAIN)
        return mGain;
    if (index == P_TRIM)
        return mTrim;
    return UsesPreampGain() ? mGain : mTrim;
}

void cChannelSelectorLite::ChannelSelected(const cVXNetMessage& message)
{
    const auto type = static_cast<eChannelStripType>(message.GetUBYTE(0));
    const UBYTE index = message.GetUBYTE(2);
    // A mix is asked about by its mix channel (an aux's channel index is its send bus).
    const UBYTE channel = index == 255 || !mMapper
        ? index
        : cProcessingSurfaceVisibilityManager::SelectedSourceChannel(mMapper->GetMixerConfiguration(), type,
                                                                      message.GetUBYTE(1), index);
    // Index 255 selects no source whatever the type, and above it skips the lookup of the source
    // channel.
    const int sourceClass = index == 255 ? kNoSource : SourceClassOf(type);
    // mSelected lets the first selection through even if it equals the values the members start
    // with.
    if (mSelected && type == mStripType && channel == mChannel && sourceClass == mSourceClass)
        return; // the selection shown already
    // All four are set before Refresh, because UsesPreampGain reads the class and channel and the
    // manager takes the type as well.
    mSelected = true;
    mStripType = type;
    mChannel = channel;
    mSourceClass = sourceClass;
    Refresh();
}

void cChannelSelectorLite::UpdateSurface()
{
    // Tells that the surface's controls are set again, each time they are: an event, with no value.
    InformEvent(PrepareInform(mInformMessage, MethodOf(P_UPDATED), 0));
    // The manager gets the whole held state each time, so a changed band type is applied together
    // with the current source.
    mManager.UpdateSurfaceControls(mSourceClass, mStripType, mChannel, mLFType, mHFType);
}

void cChannelSelectorLite::Refresh()
{
    // The range goes out before the value, so that the rotary has the limits of the gain or trim
    // before the value that belongs to them.
    UpdateSurface();
    InformRange();
    InformTrimLED();
    InformRotary();
}

void cChannelSelectorLite::InputSourceChanged(UBYTE inputChannel)
{
    // Other inputs do not matter to the surface. For the one shown, a new source can change the
    // answer of UsesPreampGain, so everything is told again.
    if (mSourceClass == cProcessingSurfaceVisibilityManager::kSourceClassInput && inputChannel == mChannel)
        Refresh();
}

void cChannelSelectorLite::MixSourceChanged(UBYTE)
{
    // The mix number is not looked at: while any mix is selected, a change to any mix source
    // refreshes.
    if (mSourceClass == cProcessingSurfaceVisibilityManager::kSourceClassMix)
        Refresh();
}

// Fills 5 bytes: the lower limit at 0, the upper at 2 and a zero at 4. InformRange and
// UpdateNewObject share it, so subscribers old and new get the same layout.
void cChannelSelectorLite::FillRange(cVXNetMessage& message) const
{
    const bool gain = UsesPreampGain();
    message.SetUWORD(gain ? kPreampLower : kTrimLower, 0);
    message.SetUWORD(gain ? kPreampUpper : kTrimUpper, 2);
    message.SetUBYTE(0, 4);
}

void cChannelSelectorLite::InformRange()
{
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(P_RANGE), 5);
    FillRange(message);
    InformValue(message);
}

void cChannelSelectorLite::InformTrimLED()
{
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(P_TRIM_LED), 1);
    // The LED is the reverse of UsesPreampGain: 1 while the rotary works the trim, 0 while it
    // works the gain.
    message.SetUBYTE(UsesPreampGain() ? 0 : 1, 0);
    InformValue(message);
}

// The cause is the rotary's own write when the tell answers one; tells that follow a selection,
// gain or trim change have none.
void cChannelSelectorLite::InformRotary(const cVXNetMessage* cause)
{
    InformWord(P_ROTARY, UsesPreampGain() ? mGain : mTrim, cause);
}

void cChannelSelectorLite::InformWord(cParameterIndex index, UWORD value, const cVXNetMessage* cause)
{
    // The tells share mInformMessage, so each has to be filled and sent before the next is
    // prepared.
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(index), 2);
    message.SetUWORD(value, 0);
    InformValue(message, cause);
}

void cChannelSelectorLite::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // These three are worked out at the time of asking, with the same rules as the tells, and go
    // only to the subscriber named by connection and handle. Other parameters are left to the base
    // class.
    switch (parameterMethod) {
    case MethodOf(P_RANGE): {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 5);
        FillRange(reply);
        SendNetMessage(reply);
        break;
    }
    case MethodOf(P_TRIM_LED): {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
        reply.SetUBYTE(UsesPreampGain() ? 0 : 1, 0);
        SendNetMessage(reply);
        break;
    }
    case MethodOf(P_ROTARY): {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
        reply.SetUWORD(UsesPreampGain() ? mGain : mTrim, 0);
        SendNetMessage(reply);
        break;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        break;
    }
}
