/*
 * Serves the mixer configuration and the input stereo links to the network straight from four
 * memory regions, two records framed by two markers. Construction sets the region pointers and
 * fills or accepts the records; the later methods use the pointers without testing them. A set
 * command passes the rights check, then a length check, is stored, goes out to the subscribers and
 * last reaches the audio core device manager together with the settings in force before. The
 * device manager and the patch manager are attached after construction and may be null, so both
 * are tested before use.
 */
#include "model/engine/torvidentification.h"

#include "model/audio/audiocoredminterface.h"
#include "model/engine/torvbox.h"
#include "net/core/connectionrights.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/seekobject.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/records/unittypes.h"
#include "net/records/userprofile.h"
#include "net/services/editorversion.h"

#include <cstring>

cTorvIdentification* gTorvIdentification = nullptr;

namespace {

// Highest main mix mode accepted. It is tested beside IsValid() for the stored configuration and
// for an incoming one, so both places must keep using the same limit.
constexpr UBYTE kTorvIdentificationMaxMainMixMode = MAIN_MIX_LCR;
// Inputs 45-48: the last two pairs are linked on a fresh box.
constexpr int kTorvIdentificationFirstDefaultLinkedPair = 22;

// Copies the bytes instead of reading through a UWORD pointer, because a marker can lie at an odd
// address: in the object's own memory the second one starts at offset 2 + 9 + 24 = 35.
UWORD TorvIdentificationReadMarker(const UBYTE* bytes)
{
    UWORD value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void TorvIdentificationWriteMarker(UBYTE* bytes, UWORD value)
{
    std::memcpy(bytes, &value, sizeof value);
}

} // namespace

cTorvIdentification::cTorvIdentification(QObject* application, cBatteryBackedSRAMManager* sramManager, cTorvBox* owner)
    : cTorvBoxIdentificationBase(kObjectName, kNumberOfParameters, owner)
    , mApplication(application)
    , mVersionText(kEditorVersionText)
{
    // Comes last because it needs the base already built: its error reports print mObjectName.
    AllocateSRAM(sramManager);
}

cTorvIdentification::~cTorvIdentification()
{
    // Called here, while this class's members and overrides still exist; once the base destructor
    // runs, a virtual call no longer reaches them.
    Unregister();
}

// Must itself pass the mode limit and IsValid(), since AllocateSRAM stores it without checking it
// again.
sMixerConfigurationSettings cTorvIdentification::DefaultMixerConfiguration()
{
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = 0;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 8;
    configuration.mNumberOfStereoFXSends = 0;
    configuration.mNumberOfMonoAuxes = 6;
    configuration.mNumberOfStereoAuxes = 3;
    configuration.mMainMixMode = MAIN_MIX_LR;
    configuration.mNumberOfStereoMatrices = 1;
    configuration.mNumberOfMonoMatrices = 0;
    return configuration;
}

sInputConfigurationSettings cTorvIdentification::DefaultInputConfiguration()
{
    sInputConfigurationSettings links;
    // Sets pairs 22 and 23 only; the other entries keep what the struct's own construction gives
    // them.
    for (int pair = kTorvIdentificationFirstDefaultLinkedPair; pair < sInputConfigurationSettings::kNumberOfInputPairs;
         ++pair)
        links.mStereoLinks[pair] = 1;
    return links;
}

void cTorvIdentification::AllocateSRAM(cBatteryBackedSRAMManager* sramManager)
{
    if (sramManager) {
        // The order and sizes of these four requests are the stored layout. Changing either would
        // make the pointers meet bytes that an earlier run saved for another region.
        mFirstMarkerBytes = static_cast<UBYTE*>(sramManager->AllocateBBSRAM(kMarkerSize));
        mMixerConfiguration = static_cast<sMixerConfigurationSettings*>(
            sramManager->AllocateBBSRAM(sizeof(sMixerConfigurationSettings)));
        mInputConfiguration = static_cast<sInputConfigurationSettings*>(
            sramManager->AllocateBBSRAM(sizeof(sInputConfigurationSettings)));
        mSecondMarkerBytes = static_cast<UBYTE*>(sramManager->AllocateBBSRAM(kMarkerSize));
    }
    if (!sramManager) {
        // Without battery-backed memory the state lives in the object for this run only.
        VX_REPORT_ERROR("%s: no battery-backed memory, the configuration is not kept", mObjectName);
        // make_unique zeroes the array, so both markers read 0, the test below fails and the
        // defaults are filled in. The regions start at offsets 0, 2, 11 and 35, 37 bytes in all.
        mOwnState = std::make_unique<UBYTE[]>(kSRAMSize);
        UBYTE* next = mOwnState.get();
        mFirstMarkerBytes = next;
        next += kMarkerSize;
        mMixerConfiguration = reinterpret_cast<sMixerConfigurationSettings*>(next);
        next += sizeof(sMixerConfigurationSettings);
        mInputConfiguration = reinterpret_cast<sInputConfigurationSettings*>(next);
        next += sizeof(sInputConfigurationSettings);
        mSecondMarkerBytes = next;
    }

    // One wrong marker is enough to discard both records, because their content can then not be
    // taken as written by this class.
    if (TorvIdentificationReadMarker(mFirstMarkerBytes) != kFirstMarker
        || TorvIdentificationReadMarker(mSecondMarkerBytes) != kSecondMarker) {
        *mMixerConfiguration = DefaultMixerConfiguration();
        *mInputConfiguration = DefaultInputConfiguration();
        // The markers follow the records, so a start cut short before this point leaves a wrong
        // marker behind and the next start writes the defaults again.
        TorvIdentificationWriteMarker(mFirstMarkerBytes, kFirstMarker);
        TorvIdentificationWriteMarker(mSecondMarkerBytes, kSecondMarker);
        return;
    }

    // A stored configuration that no longer passes the checks would build a mixer beyond its
    // limits: the default takes its place.
    const sMixerConfigurationSettings stored = *mMixerConfiguration;
    // Only the mixer configuration is replaced here; the link table stays as stored. It needs no
    // check, as every byte value has a meaning there: 0 is unlinked, anything else linked.
    if (stored.mMainMixMode > kTorvIdentificationMaxMainMixMode || !stored.IsValid()) {
        VX_REPORT_ERROR("%s: stored mixer configuration is not valid, the default is used", mObjectName);
        *mMixerConfiguration = DefaultMixerConfiguration();
    }
}

void cTorvIdentification::EntrypointMessage(cVXNetMessage& message)
{
    // Both set commands share one rights check. A refused command ends at the break and is not
    // handed to the base class either.
    switch (message.GetMethod()) {
    case M_SET_MIXER_CONFIGURATION:
    case M_SET_STEREO_LINKS:
        // The configuration the show is built on: only the unit's link or a login with the right.
        if (!cConnectionRights::Instance().MayChange(message, mObjectName, PERMISSION_CONFIGURATION))
            break;
        if (message.GetMethod() == M_SET_MIXER_CONFIGURATION)
            MixerConfigurationMessage(message);
        else
            StereoLinkMessage(message);
        break;
    default:
        cTorvBoxIdentificationBase::EntrypointMessage(message);
        break;
    }
}

void cTorvIdentification::SendStatus(const cVXNetMessage& request)
{
    QByteArray text(kStageboxTypeText);
    text += ' ';
    text += mVersionText;
    // The length is size() + 1 because QByteArray keeps a NUL behind its data, and the reply
    // carries that NUL along.
    SendToSubscriber(request.GetConnectionId(), request.GetSource(), M_REPLY_OK,
                     reinterpret_cast<const UBYTE*>(text.constData()), static_cast<UWORD>(text.size() + 1));
}

UBYTE cTorvIdentification::GetBoxType() const
{
    const cTorvBox* owner = GetOwner();
    return owner ? static_cast<UBYTE>(owner->GetBuildStatus()) : 0;
}

// False means either "unchanged" or "invalid", and the caller stops in both cases. The equality
// test comes first, so repeating the current configuration causes no report, no message to
// subscribers and no rebuild.
bool cTorvIdentification::SetMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    if (configuration == *mMixerConfiguration)
        return false;
    if (configuration.mMainMixMode > kTorvIdentificationMaxMainMixMode || !configuration.IsValid()) {
        VX_REPORT_ERROR("Not a valid mixer configuration");
        return false;
    }
    *mMixerConfiguration = configuration;
    VX_REPORT_EVENT("New Mixer Configuration: MG = %d, SG = %d, MFx = %d, SFx = %d, MA = %d, SA = %d, MC = %d, "
                    "MM = %d, SM = %d",
                    configuration.mNumberOfMonoGroups, configuration.mNumberOfStereoGroups,
                    configuration.mNumberOfMonoFXSends, configuration.mNumberOfStereoFXSends,
                    configuration.mNumberOfMonoAuxes, configuration.mNumberOfStereoAuxes, configuration.mMainMixMode,
                    configuration.mNumberOfMonoMatrices, configuration.mNumberOfStereoMatrices);
    return true;
}

void cTorvIdentification::MixerConfigurationMessage(const cVXNetMessage& message)
{
    // Shorter messages are dropped before anything is read, as the flag is taken from index 9.
    // Longer ones are accepted and the extra bytes ignored.
    if (message.GetLength() < kMixerConfigurationMessageLength) {
        VX_REPORT_ERROR("%s: mixer configuration message of %u bytes dropped (%u expected)", mObjectName,
                        message.GetLength(), kMixerConfigurationMessageLength);
        return;
    }
    // A copy, not a reference: SetMixerConfiguration overwrites the record in place, and the
    // device manager needs the former values afterwards.
    const sMixerConfigurationSettings old = *mMixerConfiguration;
    sMixerConfigurationSettings configuration;
    configuration.UnpackMessage(message);
    // The flag goes through bool, so subscribers get a normalised value whatever byte the sender
    // used. It is only passed on, not stored.
    const UBYTE flag = BoolToUBYTE(UBYTEToBool(message.GetUBYTE(sMixerConfigurationSettings::kMessageSize)));
    if (!SetMixerConfiguration(configuration))
        return;

    UBYTE bytes[kMixerConfigurationMessageLength];
    PackMixerConfiguration(bytes, flag);
    // A change of the object's own (the command is no write of this parameter): every subscriber
    // hears of it, the sender too, which learns from it that the configuration is in force (the
    // mixer configuration page and the connection's watcher wait for it).
    InformParameter(M_MIXER_CONFIGURATION, bytes, kMixerConfigurationMessageLength);
    // Runs after the store, so the device manager receives the old settings as argument while
    // GetMixerConfiguration() already returns the new ones.
    if (mAudioCoreDM)
        mAudioCoreDM->ApplyMixerConfigurationChange(old);
    // Cleared after the device manager has applied the change, so names cached up to that moment
    // are dropped too.
    if (mPatchManager)
        mPatchManager->ClearNameCache();
}

// Unlike the mixer configuration, the table is not compared with the old one: an identical table
// is still announced and applied.
void cTorvIdentification::StereoLinkMessage(const cVXNetMessage& message)
{
    constexpr UWORD kLength = sInputConfigurationSettings::kNumberOfInputPairs;
    if (message.GetLength() < kLength) {
        VX_REPORT_ERROR("%s: stereo-link message of %u bytes dropped (%u expected)", mObjectName, message.GetLength(),
                        kLength);
        return;
    }
    // Copied before the loop overwrites the table in place; the device manager is given this
    // former state.
    const sInputConfigurationSettings old = *mInputConfiguration;
    // Bytes are kept as received, not reduced to 0 or 1: a 5 is stored and sent on as 5 and counts
    // as linked.
    for (UWORD pair = 0; pair < kLength; ++pair)
        mInputConfiguration->mStereoLinks[pair] = message.GetUBYTE(pair);
    // The command writes the table: its sender is the table's writer, not told back what it wrote.
    cVXNetMessage written(message);
    // The copy is turned into a write of the table parameter. A command of 30 bytes would be
    // accepted above, so the length is cut to the 24 bytes actually stored.
    written.SetMethod(M_STEREO_LINKS);
    written.SetLength(kLength);
    InformParameter(M_STEREO_LINKS, mInputConfiguration->mStereoLinks, kLength, &written);
    if (mAudioCoreDM)
        mAudioCoreDM->ApplyStereoLinkChange(old);
}

// Packs through a scratch message because PackMessage writes only into a message and yields
// message order, which a plain copy of the record would not. The caller's buffer needs room for 10
// bytes, the flag going to index 9.
void cTorvIdentification::PackMixerConfiguration(UBYTE* bytes, UBYTE flag) const
{
    cVXNetMessage packed(sMixerConfigurationSettings::kMessageSize);
    mMixerConfiguration->PackMessage(packed, 0);
    for (UWORD i = 0; i < sMixerConfigurationSettings::kMessageSize; ++i)
        bytes[i] = packed.GetUBYTE(i);
    bytes[sMixerConfigurationSettings::kMessageSize] = flag;
}

// Keeps the pointer without owning it. It is stored before subscribers are told, so a subscription
// arriving later is answered with the same value. Null is allowed and announces 0.
void cTorvIdentification::SetAudioCoreDM(cAudioCoreDMInterface* audioCore)
{
    mAudioCoreDM = audioCore;
    const UBYTE present = audioCore ? 1 : 0;
    InformParameter(M_AUDIO_CORE_PRESENT, &present, 1);
}

bool cTorvIdentification::IsInputPairLinked(UBYTE pair) const
{
    // The range test must stay first: it keeps pair 24 and above from reading past the table.
    return pair < sInputConfigurationSettings::kNumberOfInputPairs && mInputConfiguration->mStereoLinks[pair] != 0;
}

// Answers one new subscriber from the current state, in the same byte layout that later changes
// use, so a subscriber needs one decoder only.
void cTorvIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case M_MIXER_CONFIGURATION: {
        UBYTE bytes[kMixerConfigurationMessageLength];
        // The flag belongs to a single change and is not kept, so a new subscriber gets 0 and sees
        // no restart request.
        PackMixerConfiguration(bytes, 0);
        SendToSubscriber(connectionId, handle, informMethod, bytes, kMixerConfigurationMessageLength);
        break;
    }
    case M_STEREO_LINKS:
        SendToSubscriber(connectionId, handle, informMethod, mInputConfiguration->mStereoLinks,
                         sInputConfigurationSettings::kNumberOfInputPairs);
        break;
    case M_AUDIO_CORE_PRESENT: {
        const UBYTE present = mAudioCoreDM ? 1 : 0;
        SendToSubscriber(connectionId, handle, informMethod, &present, 1);
        break;
    }
    default:
        cTorvBoxIdentificationBase::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        break;
    }
}
