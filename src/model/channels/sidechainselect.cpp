/*
 * Keeps the key source and switch of one gate or compressor and turns them into two select words.
 * Messages, recalls and defaults go through Apply, which validates and stores; RefreshSource then
 * resolves the channel and its stereo link, and the driver writes the words. The stored source
 * stays in its own form (255 or an index within the DSP) and is resolved anew at each routing.
 * Informing is a separate step taken by the callers.
 */
#include "model/channels/sidechainselect.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

namespace {

// Limits for an index counted from the first channel of the DSP, not for a channel number of the
// whole mixer.
constexpr UBYTE kSideChainInputChannels = 8;
constexpr UBYTE kSideChainMixChannels = 4;

} // namespace

// --- Select ----------------------------------------------------------------------------------

cSideChainSelect::cSideChainSelect(const char* name, cSideChainSelectDriver* driver, UBYTE ownIndex,
                                   UBYTE firstChannel, UBYTE kind, cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(name, 1)
    , mDriver(driver)
    , mOwnIndex(ownIndex)
    , mFirstChannel(firstChannel)
    , mKind(kind)
    , mRecord(sramManager, name)
{
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mSource);
    mRecord.Bind(mSceneSafe);
    mRecord.Bind(mSwitch);
    mMarkers.AllocateSecond(mRecord);
    SetRecallFilter(false);
    // Both branches route the source, so the DSP words are written at every start; only newly set
    // defaults are also informed.
    if (!mMarkers.Check()) {
        mSource = kOwnChannel;
        mSwitch = 1;
        mSceneSafe = 0;
        mMarkers.Write();
        RefreshSource();
        InformSource();
    } else {
        RefreshSource();
    }
}

cSideChainSelect::~cSideChainSelect()
{
    Unregister();
}

void cSideChainSelect::SetSceneSafe(bool safe)
{
    mSceneSafe = safe ? 1 : 0;
}

bool cSideChainSelect::IsSceneSafe() const
{
    return mSceneSafe != 0;
}

bool cSideChainSelect::IsValidSource(UBYTE source) const
{
    if (source == kOwnChannel)
        return true;
    // Any kind other than SIDE_CHAIN_MIX gets the limit of the input channels.
    return source < (mKind == SIDE_CHAIN_MIX ? kSideChainMixChannels : kSideChainInputChannels);
}

void cSideChainSelect::RefreshSource()
{
    // With first channel 8, own index 3 and stored source 255, the source resolves to 3 and the
    // channel to 11. If that channel is linked, the source drops to 2 and the words of channel 3
    // select 2 and 3.
    UBYTE source = mSource == kOwnChannel ? mOwnIndex : mSource.Get();
    // Tests the stored value, not the resolved one, because 255 is itself valid. The check is
    // needed although Apply makes it too: at a start the value comes straight from memory.
    if (!IsValidSource(mSource)) {
        VX_REPORT_ERROR("cSideChainSelect::RefreshSource: Out of range source index %u", static_cast<unsigned>(source));
        return;
    }
    const UBYTE channel = static_cast<UBYTE>(mFirstChannel + source);
    bool stereo = false;
    if (mKind == SIDE_CHAIN_INPUT || mKind == SIDE_CHAIN_MIX) {
        stereo = mDriver->IsStereo(mKind, channel);
    } else {
        // An unknown kind is reported but still routed, as mono.
        VX_REPORT_ERROR("cSideChainSelect::RefreshSource: Bad channel type");
    }
    // Finding the left channel by the parity of the local index relies on mFirstChannel being
    // even, since IsStereo pairs input channels by their mixer-wide number.
    if (stereo && source % 2 != 0)
        --source;
    mDriver->SetSource(mOwnIndex, source, stereo, mSwitch != 0);
}

void cSideChainSelect::InformSource(const cVXNetMessage* cause)
{
    const UBYTE bytes[2] = { mSource, mSwitch };
    InformAll(kFirstParameterMethod, bytes, 2, cause);
}

bool cSideChainSelect::Apply(UBYTE source, bool selectSwitch)
{
    // Checked before anything is stored, so a refused source leaves the switch unchanged too.
    if (!IsValidSource(source)) {
        VX_REPORT_ERROR("cSideChainSelect::RefreshSource: Out of range source index %u", static_cast<unsigned>(source));
        return false;
    }
    mSource = source;
    mSwitch = BoolToUBYTE(selectSwitch);
    // Routes even when source and switch are unchanged, so writing the same value again picks up a
    // changed stereo link.
    RefreshSource();
    return true;
}

void cSideChainSelect::LoadDefaults()
{
    Apply(kOwnChannel, true);
    InformSource();
}

void cSideChainSelect::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kFirstParameterMethod) {
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    // The source (checked by Apply) and the select switch: a shorter payload is refused, a longer
    // one cut.
    if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(2)))
        return;
    // Told as kept: a refused source, or a switch byte other than 0 and 1, sends the writer's
    // control the kept value.
    Apply(message.GetUBYTE(0), UBYTEToBool(message.GetUBYTE(1)));
    InformSource(&message);
}

void cSideChainSelect::SetStatus(const cVXNetMessage& message)
{
    if (!HasPayload(message, 1))
        return;
    // The version is judged before the full length, so a status of another version is reported as
    // such whatever its length.
    if (message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Side chain select version mismatch");
        return;
    }
    if (!HasPayload(message, kStatusLength))
        return;
    const UBYTE source = message.GetUBYTE(1);
    const bool selectSwitch = UBYTEToBool(message.GetUBYTE(2));
    // An identical recall stops here, without routing: unlike a parameter write, it does not look
    // up the stereo link again. The switch is brought to 0 or 1 first so that it compares with the
    // stored form.
    if (source == mSource && BoolToUBYTE(selectSwitch) == mSwitch)
        return;
    if (Apply(source, selectSwitch))
        InformSource();
}

void cSideChainSelect::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareStatusReply(request, kStatusLength);
    reply.SetUBYTE(kStatusVersion, 0);
    reply.SetUBYTE(mSource, 1);
    reply.SetUBYTE(mSwitch, 2);
    SendPrepared();
}

void cSideChainSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod != kFirstParameterMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    // Same two bytes in the same order as InformSource, so a new subscriber reads the value as it
    // reads later changes.
    const UBYTE bytes[2] = { mSource, mSwitch };
    SendValue(connectionId, handle, informMethod, bytes, 2);
}

// --- Driver ----------------------------------------------------------------------------------

cSideChainSelectDriver::cSideChainSelectDriver(const char* name, cDSPM5637x* dsp, UBYTE ownIndex, UBYTE firstChannel,
                                               UBYTE kind, ULONG selectBase, ULONG tapSwitch0, ULONG tapSwitch1,
                                               cBatteryBackedSRAMManager* sramManager,
                                               const sInputConfigurationSettings* stereoLinks,
                                               const sMixerConfigurationSettings* configuration)
    : cProcessingDriver(dsp)
    , mSelectBase(selectBase)
    , mTaps { tapSwitch0, tapSwitch1 }
    , mStereoLinks(stereoLinks)
    , mConfiguration(configuration)
{
    // The select object's constructor calls IsStereo and SetSource on this driver, so the bases,
    // taps and configuration pointers must be set by the initialisers. GetSelect cannot be used
    // until the constructor has returned.
    mAudioObject = new cSideChainSelect(name, this, ownIndex, firstChannel, kind, sramManager);
}

cSideChainSelectDriver::~cSideChainSelectDriver()
{
    DestroyAudioObject();
}

cSideChainSelect* cSideChainSelectDriver::GetSelect() const
{
    return static_cast<cSideChainSelect*>(mAudioObject);
}

bool cSideChainSelectDriver::IsStereo(UBYTE kind, UBYTE channel) const
{
    // Channels 10 and 11 both look at pair 5. A missing table or a pair beyond its end counts as
    // mono, and the bound must be tested before the entry is read.
    if (kind == SIDE_CHAIN_INPUT)
        return mStereoLinks && channel / 2 < sInputConfigurationSettings::kNumberOfInputPairs
               && mStereoLinks->mStereoLinks[channel / 2] != 0;
    return mConfiguration && mConfiguration->IsBusStereo(channel);
}

void cSideChainSelectDriver::SetSource(UBYTE ownIndex, UBYTE source, bool stereo, bool selectSwitch)
{
    // Taps of neighbouring channels are consecutive. Own index 3 with source 2 writes base + 6 and
    // base + 7: tap + 2 and tap + 3 for a stereo pair, tap + 2 twice for mono. For stereo, the
    // source must already be the left channel.
    const ULONG tap = mTaps[selectSwitch ? 1 : 0] + source;
    const ULONG address = mSelectBase + 2u * ownIndex;
    WriteX(address, static_cast<SLONG>(tap));
    WriteX(address + 1, static_cast<SLONG>(stereo ? tap + 1 : tap));
}

void cSideChainSelectDriver::SetSceneSafe(UBYTE safe)
{
    GetSelect()->SetSceneSafe(safe != 0);
}

void cSideChainSelectDriver::SetRecallFilter(UBYTE filtered)
{
    GetSelect()->SetRecallFilter(filtered != 0);
}

void cSideChainSelectDriver::ResetProcessing()
{
    cSideChainSelect* select = GetSelect();
    // LoadDefaults does not look at the flags, so a scene-safe channel is reset as well.
    select->ClearFlags();
    select->LoadDefaults();
}
