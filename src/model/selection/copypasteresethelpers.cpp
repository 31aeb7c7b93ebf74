/*
 * Answers questions about a channel from its strip key and turns the key into the names of its
 * processing objects. Questions about mixes and linked inputs read the unit's configuration again
 * on each call, and questions about sources go through the look-up held by the instance. Most name
 * functions hand an input format and a mix format to InputOrMixName, which picks one by strip
 * type. GetDataNetObjectName chooses the name function for a data type. Keys count strips from
 * zero, while the formatted names count from one.
 */
#include "model/selection/copypasteresethelpers.h"

#include "model/devices/analogueinputparameters.h"
#include "model/processing/channelprocessingnames.h"
#include "model/selection/copypasteresetmanagerparameters.h"
#include "net/core/errorreport.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/bustypewords.h"
#include "net/records/surfacestripnames.h"

#include <atomic>
#include <cstdio>

namespace {

QMutex gHelpersLock; // guards making and ending the instance
// Atomic so that Instance can read the pointer without taking the lock once the object exists.
std::atomic<cCopyPasteResetHelpers*> gHelpers { nullptr };

// Returns a copy, and a default-constructed configuration while there is no discovery object, so
// callers need no null test of their own.
sMixerConfigurationSettings CurrentMixerConfiguration()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
}

sInputConfigurationSettings CurrentInputConfiguration()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery ? discovery->GetInputConfiguration() : sInputConfigurationSettings {};
}

// Rests on the mix types lying side by side in the strip type enum. Unlike IsSourceMix it also
// takes in the FX sends, which have processing names but no external input.
bool IsMixType(int type)
{
    return type >= STRIP_MONO_GROUP && type <= STRIP_STEREO_MATRIX;
}

bool IsSourceMix(int type)
{
    // The mixes with an external input (the FX sends have none).
    return (type >= STRIP_MONO_GROUP && type <= STRIP_STEREO_AUX) || (type >= STRIP_MAIN_MC && type <= STRIP_STEREO_MATRIX);
}

// Mono types get an empty text instead of an error, so one mix format with a side argument serves
// mono and stereo mixes alike.
const char* SideText(int type, bool right)
{
    switch (type) {
    case STRIP_STEREO_GROUP:
    case STRIP_STEREO_AUX:
    case STRIP_STEREO_FX_SEND:
    case STRIP_MAIN_LR:
    case STRIP_STEREO_MATRIX:
        return right ? "Right" : "Left";
    default:
        return "";
    }
}

// Returns false so that a caller can empty the buffer and leave in one statement. Only the first
// byte is written; what follows it in the buffer stays as it was.
bool Fail(char* name)
{
    name[0] = '\0';
    return false;
}

// Input: `inputFormat` with n + 1; mixes: `mixFormat` with the mix name, n + 1 and the side.
bool InputOrMixName(sChannelStripKey key, bool right, char* name, const char* inputFormat, const char* mixFormat,
                    const char* report)
{
    // Zero-based here, one-based in the name: input strip 0 is written as 1 and strip 47 as 48.
    const int n = key.mStripNumber;
    // A null format says that the block does not exist for this kind of channel. The key then
    // falls through to the error report and the empty name. The side is not used for inputs, so
    // left and right give the same name here.
    if (key.mStripType == STRIP_INPUT && inputFormat) {
        std::snprintf(name, cCopyPasteResetHelpers::kNameSize, inputFormat, n + 1);
        return true;
    }
    if (IsMixType(key.mStripType) && mixFormat) {
        // The arguments must keep the order of the mix formats: type name, number, side. Stereo
        // group strip 2 on the right passes kStereoGroup, 3 and "Right".
        std::snprintf(name, cCopyPasteResetHelpers::kNameSize, mixFormat,
                      cCopyPasteResetHelpers::GetMixTypeName(key.mStripType), n + 1, SideText(key.mStripType, right));
        return true;
    }
    // The caller's report text must hold exactly one %d, which receives the strip type.
    VX_REPORT_ERROR(report, static_cast<int>(key.mStripType));
    return Fail(name);
}

} // namespace

// The first load avoids the lock in the common case; the lock matters only while the instance is
// being made.
cCopyPasteResetHelpers* cCopyPasteResetHelpers::Instance()
{
    cCopyPasteResetHelpers* helpers = gHelpers.load();
    if (helpers)
        return helpers;
    QMutexLocker locker(&gHelpersLock);
    // Looks again under the lock, because another thread may have made the instance between the
    // first load and the lock. Without this, two could be created and one lost.
    helpers = gHelpers.load();
    if (!helpers) {
        helpers = new cCopyPasteResetHelpers();
        // Published only after the constructor has finished, so a thread that reads the pointer
        // without the lock finds a complete object.
        gHelpers.store(helpers);
    }
    return helpers;
}

// Takes the pointer out under the lock and deletes after releasing it. A second call finds null,
// and deleting null does nothing. Pointers obtained from Instance earlier are invalid afterwards,
// and a later Instance call makes a new object whose channel mapper has to be set again.
void cCopyPasteResetHelpers::DestroyInstance()
{
    cCopyPasteResetHelpers* helpers = nullptr;
    {
        QMutexLocker locker(&gHelpersLock);
        helpers = gHelpers.exchange(nullptr);
    }
    delete helpers;
}

// Mixes depend on the current mixer configuration; the other types have fixed counts. Input 47
// exists and input 48 does not.
bool cCopyPasteResetHelpers::ChannelExists(sChannelStripKey key) const
{
    const int type = key.mStripType;
    const int n = key.mStripNumber;
    if (type == STRIP_INPUT)
        return n < 48;
    if (IsMixType(type))
        return CurrentMixerConfiguration().DoesMixChannelExist(key);
    if (type == STRIP_FX_RETURN || type == STRIP_DCA)
        return n < 16;
    if (type == STRIP_MONO_WEDGE || type == STRIP_STEREO_IEM)
        return n == 0;
    if (type == STRIP_MIDI)
        return n < 32;
    VX_REPORT_ERROR("Unhandled ChannelStripType:%d", type);
    return false;
}

bool cCopyPasteResetHelpers::IsStereoChannel(sChannelStripKey key) const
{
    switch (key.mStripType) {
    case STRIP_INPUT: {
        // Both strips of a pair share one link flag: strips 6 and 7 both give pair 3, so either
        // one reports the link.
        const int pair = key.mStripNumber / 2;
        // The range test comes first and guards the array index, since the strip number is taken
        // from the key unchecked.
        return pair < sInputConfigurationSettings::kNumberOfInputPairs && CurrentInputConfiguration().mStereoLinks[pair] != 0;
    }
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

sAudioSource cCopyPasteResetHelpers::GetChannelAudioSource(sChannelStripKey key) const
{
    if (key.mStripType == STRIP_INPUT)
        return mChannelMapper ? mChannelMapper->GetInputChannelSource(key.mStripNumber) : sAudioSource {};
    if (IsSourceMix(key.mStripType)) {
        // The look-up is indexed by output bus, so the mix type and its number are first turned
        // into one bus number under the current configuration.
        const UBYTE bus = CurrentMixerConfiguration().GetNumberOfMixChannel(key);
        return mChannelMapper ? mChannelMapper->GetExternalAudioSourceFromMixNumber(bus) : sAudioSource {};
    }
    // Asking for a type without a source counts as an error, so callers that only want to test a
    // channel check the type first, as HasPreamp does.
    VX_REPORT_ERROR("Channel type %d cannot have an audio source", static_cast<int>(key.mStripType));
    return sAudioSource {};
}

bool cCopyPasteResetHelpers::HasPreamp(sChannelStripKey key) const
{
    if (key.mStripType != STRIP_INPUT && !IsSourceMix(key.mStripType))
        return false;
    const sAudioSource source = GetChannelAudioSource(key);
    // Source numbers are zero-based: local sources 0 to 3 and remote sources 0 to 47 have a
    // preamp.
    return (source.mSourceType == SOURCE_LOCAL_INPUTS && source.mSourceNumber < 4)
        || (source.mSourceType == SOURCE_REMOTE_INPUTS && source.mSourceNumber < 48);
}

const char* cCopyPasteResetHelpers::GetMixTypeName(eChannelStripType type)
{
    switch (type) {
    case STRIP_MONO_GROUP: return sBusTypeWords::kMonoGroup;
    case STRIP_STEREO_GROUP: return sBusTypeWords::kStereoGroup;
    case STRIP_MONO_AUX: return sBusTypeWords::kMonoAux;
    case STRIP_STEREO_AUX: return sBusTypeWords::kStereoAux;
    case STRIP_MONO_FX_SEND: return sBusTypeWords::kMonoFX;
    case STRIP_STEREO_FX_SEND: return sBusTypeWords::kStereoFX;
    // Both main types share one word. In a mix name the side tells them apart: it is empty for
    // STRIP_MAIN_MC and Left or Right for STRIP_MAIN_LR.
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR: return "Main";
    case STRIP_MONO_MATRIX: return sBusTypeWords::kMonoMatrix;
    case STRIP_STEREO_MATRIX: return sBusTypeWords::kStereoMatrix;
    case STRIP_MONO_WEDGE: return sBusTypeWords::kMonoWedge;
    case STRIP_STEREO_IEM: return sBusTypeWords::kStereoIEM;
    default:
        VX_REPORT_ERROR("Fool, this ain't no mix channel type %d", static_cast<int>(type));
        return "";
    }
}

// The name follows the source patched to the channel, not the channel's own number, so it changes
// when the patch changes.
bool cCopyPasteResetHelpers::GetPreampNetObjectName(sChannelStripKey key, bool right, char* name) const
{
    name[0] = '\0';
    if (key.mStripType != STRIP_INPUT && !IsSourceMix(key.mStripType)) {
        VX_REPORT_ERROR("Channel type %d cannot have an audio source", static_cast<int>(key.mStripType));
        return false;
    }
    const sAudioSource source = GetChannelAudioSource(key);
    // The right side uses the source after the left one. Remote source 5 gives 5 and 6; local
    // source 3 gives 4 on the right, which fails the range test below and ends in the error.
    const int number = source.mSourceNumber + (right ? 1 : 0);
    if (source.mSourceType == SOURCE_LOCAL_INPUTS && number < 4) {
        sAnalogueInputParameters::SurfaceName(name, kNameSize, number);
        return true;
    }
    if (source.mSourceType == SOURCE_REMOTE_INPUTS && number < 48) {
        sAnalogueInputParameters::RemoteName(name, kNameSize, number);
        return true;
    }
    VX_REPORT_ERROR("Channel type %d number %d does not have a preamp", static_cast<int>(key.mStripType),
                    static_cast<int>(key.mStripNumber));
    return false;
}

bool cCopyPasteResetHelpers::GetDigitalAttenuatorNetObjectName(sChannelStripKey key, bool right, char* name)
{
    if (key.mStripType == STRIP_INPUT) {
        // Inputs are named here because InputOrMixName ignores the side for them. The right side
        // is the next strip: key number 4 gives 5 for left and 6 for right.
        std::snprintf(name, kNameSize, sChannelProcessingNames::kInputAttenuator, key.mStripNumber + (right ? 2 : 1));
        return true;
    }
    return InputOrMixName(key, right, name, nullptr, sChannelProcessingNames::kMixAttenuator,
                          "No Digital Attenuator for channel type %d");
}

bool cCopyPasteResetHelpers::GetHPFNetObjectName(sChannelStripKey key, char* name)
{
    // With a null mix format, every type except an input is reported and refused.
    return InputOrMixName(key, false, name, sChannelProcessingNames::kInputHighpassFilter, nullptr, "No HPF for channel type %d");
}

bool cCopyPasteResetHelpers::GetGateNetObjectName(sChannelStripKey key, char* name)
{
    return InputOrMixName(key, false, name, sChannelProcessingNames::kInputGate, nullptr, "No Gate for channel type %d");
}

bool cCopyPasteResetHelpers::GetGateSCNetObjectName(sChannelStripKey key, char* name)
{
    return InputOrMixName(key, false, name, sChannelProcessingNames::kInputGateFilter, nullptr, "No Gate SC for channel type %d");
}

bool cCopyPasteResetHelpers::GetPEQNetObjectName(sChannelStripKey key, bool right, char* name)
{
    if (key.mStripType == STRIP_FX_RETURN) {
        // FX returns are handled apart, as InputOrMixName knows only inputs and mixes. Their names
        // carry a side word in every case.
        std::snprintf(name, kNameSize, sChannelProcessingNames::kFXReturnPEQ, key.mStripNumber + 1, right ? "Right" : "Left");
        return true;
    }
    return InputOrMixName(key, right, name, sChannelProcessingNames::kInputPEQ, sChannelProcessingNames::kMixPEQ,
                          "No PEQ for channel type %d");
}

bool cCopyPasteResetHelpers::GetGEQNetObjectName(sChannelStripKey key, bool right, char* name)
{
    // The null input format makes this a block of mixes only.
    return InputOrMixName(key, right, name, nullptr, sChannelProcessingNames::kMixGEQ, "No GEQ for channel type %d");
}

bool cCopyPasteResetHelpers::GetCompressorNetObjectName(sChannelStripKey key, bool right, char* name)
{
    return InputOrMixName(key, right, name, sChannelProcessingNames::kInputCompressor, sChannelProcessingNames::kMixCompressor,
                          "No Compressor for channel type %d");
}

bool cCopyPasteResetHelpers::GetCompressorSCNetObjectName(sChannelStripKey key, bool right, char* name)
{
    return InputOrMixName(key, right, name, sChannelProcessingNames::kInputCompressorFilter, sChannelProcessingNames::kMixCompressorFilter,
                          "No Compressor SC for channel type %d");
}

bool cCopyPasteResetHelpers::GetDelayNetObjectName(sChannelStripKey key, bool right, char* name)
{
    return InputOrMixName(key, right, name, sChannelProcessingNames::kInputDelay, sChannelProcessingNames::kMixDelay,
                          "No Delay for channel type %d");
}

bool cCopyPasteResetHelpers::GetDirectOutNetObjectName(sChannelStripKey key, bool right, char* name)
{
    return InputOrMixName(key, right, name, sChannelProcessingNames::kInputDirectOutput, nullptr,
                          "No Direct Out for channel type %d");
}

bool cCopyPasteResetHelpers::GetMixAssignmentsNetObjectName(char* name)
{
    // One object serves the assignments of all channels, so the name holds no strip number. The
    // manager puts the strip type and number into the message instead.
    std::snprintf(name, kNameSize, "%s", sMixAssignmentsCopyPasteResetParameters::kObjectName);
    return true;
}

bool cCopyPasteResetHelpers::GetMIDIStripNetObjectName(sChannelStripKey key, char* name)
{
    if (key.mStripType == STRIP_MIDI) {
        std::snprintf(name, kNameSize, sSurfaceStripNames::kMIDIFormat, key.mStripNumber + 1);
        return true;
    }
    VX_REPORT_ERROR("No MIDI strip for channel type %d", static_cast<int>(key.mStripType));
    return Fail(name);
}

// Not static, because the preamp name needs the instance's channel mapper; the other name
// functions work from the key alone. CPR_DATA_NONE lands in the default branch with unknown
// values.
bool cCopyPasteResetHelpers::GetDataNetObjectName(eCopyPasteResetDataType dataType, sChannelStripKey key, bool right,
                                                  char* name) const
{
    switch (dataType) {
    case CPR_DATA_PREAMP: return GetPreampNetObjectName(key, right, name);
    case CPR_DATA_DIGITAL_ATTENUATOR: return GetDigitalAttenuatorNetObjectName(key, right, name);
    case CPR_DATA_HPF: return GetHPFNetObjectName(key, name);
    case CPR_DATA_GATE: return GetGateNetObjectName(key, name);
    case CPR_DATA_GATE_SCF: return GetGateSCNetObjectName(key, name);
    case CPR_DATA_PEQ: return GetPEQNetObjectName(key, right, name);
    case CPR_DATA_GEQ: return GetGEQNetObjectName(key, right, name);
    case CPR_DATA_COMPRESSOR: return GetCompressorNetObjectName(key, right, name);
    case CPR_DATA_COMPRESSOR_SCF: return GetCompressorSCNetObjectName(key, right, name);
    case CPR_DATA_DELAY: return GetDelayNetObjectName(key, right, name);
    case CPR_DATA_DIRECT_OUT: return GetDirectOutNetObjectName(key, right, name);
    case CPR_DATA_MIX_ASSIGNMENTS: return GetMixAssignmentsNetObjectName(name);
    case CPR_DATA_MIDI_STRIP: return GetMIDIStripNetObjectName(key, name);
    default:
        VX_REPORT_ERROR("Unknown target data type %d", static_cast<int>(dataType));
        return Fail(name);
    }
}
