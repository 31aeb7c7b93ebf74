// The names of a channel's processing objects, rebuilt from its strip key exactly as the mixing
// model creates them: both sides of a stereo mix carry the mix's number and differ in the side
// word only.
#include "console/channels/channel.h"

#include "console/routing/discoveredunit.h"
#include "model/processing/channelprocessingnames.h"
#include "net/core/errorreport.h"

#include <QMutexLocker>
#include <cstdio>
#include <string>

// The prefix is read from the discovered unit on each call, so a name reflects the unit known at
// that moment.
QString cChannel::PrefixedName(const char* name) const
{
    return QString::fromLatin1(DiscoveredNamePrefix().c_str()) + QString::fromLatin1(name);
}

// A mono channel gives an empty text, so the mix formats can take the side word in every case.
const char* cChannel::SideText() const
{
    if (!IsStereo())
        return "";
    return IsFirstOfPair() ? "Left" : "Right";
}

// The three kinds of format: an input's (the input number), a mix's (type text, number, side) and
// an FX return's (number, side). A null format means the strip type has no such object.
QString cChannel::FormatObjectName(const char* input, const char* mix, const char* fxReturn, const char* report) const
{
    // The key is read once, so the type that picks the branch and the number that is printed
    // belong together.
    const sChannelStripKey key = GetChannelStripKey();
    char name[kMixerNameSize];
    if (key.mStripType == STRIP_INPUT && input) {
        // Inputs are numbered by slot, so the two sides of a stereo input have different numbers:
        // slot 6 prints 7.
        std::snprintf(name, sizeof name, input, mSlotIndex + 1);
    } else if (IsMixStripType(key.mStripType) && mix) {
        // Mixes are numbered by strip, not by bus: the right side of a stereo mix with strip
        // number 2 prints 3 and "Right".
        std::snprintf(name, sizeof name, mix, GetChannelTypeName(), key.mStripNumber + 1, SideText());
    } else if (key.mStripType == STRIP_FX_RETURN && fxReturn) {
        // The side word is chosen without SideText, so an FX return gets one even when IsStereo is
        // false.
        std::snprintf(name, sizeof name, fxReturn, key.mStripNumber + 1, IsFirstOfPair() ? "Left" : "Right");
    } else {
        // `report` is itself the format string, so a caller's text must hold exactly one %d for
        // the strip type. The null string returned tells the caller that there is no such object.
        VX_REPORT_ERROR(report, static_cast<int>(key.mStripType));
        return QString();
    }
    return PrefixedName(name);
}

QString cChannel::GetGateAudioObjectName() const
{
    return FormatObjectName(sChannelProcessingNames::kInputGate, nullptr, nullptr,
                            "No GetGateAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetHPFAudioObjectName() const
{
    return FormatObjectName(sChannelProcessingNames::kInputHighpassFilter, nullptr, nullptr,
                            "No GetHPFAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetGateSCFAudioObjectName() const
{
    return FormatObjectName(sChannelProcessingNames::kInputGateFilter, nullptr, nullptr,
                            "No GetGateSCFAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetPEQAudioObjectName() const
{
    return FormatObjectName(sChannelProcessingNames::kInputPEQ, sChannelProcessingNames::kMixPEQ,
                            sChannelProcessingNames::kFXReturnPEQ, "No GetPEQAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetGEQAudioObjectName() const
{
    return FormatObjectName(nullptr, sChannelProcessingNames::kMixGEQ, nullptr,
                            "No GetGEQAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetCompSCFAudioObjectName() const
{
    return FormatObjectName(sChannelProcessingNames::kInputCompressorFilter, sChannelProcessingNames::kMixCompressorFilter, nullptr,
                            "No GetCompSCFAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetCompAudioObjectName() const
{
    return FormatObjectName(sChannelProcessingNames::kInputCompressor, sChannelProcessingNames::kMixCompressor, nullptr,
                            "No GetCompAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetDigitalAttenuatorName() const
{
    return FormatObjectName(sChannelProcessingNames::kInputAttenuator, sChannelProcessingNames::kMixAttenuator, nullptr,
                            "No GetDigitalAttenuatorName for ChannelStripType: %d");
}

// The delay objects also exist for FX sends, which carry their delay in the mix delay object.
QString cChannel::GetDelayAudioObjectName() const
{
    const sChannelStripKey key = GetChannelStripKey();
    char name[kMixerNameSize];
    if (key.mStripType == STRIP_INPUT) {
        std::snprintf(name, sizeof name, sChannelProcessingNames::kInputDelay, mSlotIndex + 1);
    } else if (key.mStripType >= STRIP_MONO_GROUP && key.mStripType <= STRIP_STEREO_MATRIX) {
        // The range test above depends on the order of the strip type values: a type placed
        // between the two ends would get a mix delay name as well.
        std::snprintf(name, sizeof name, sChannelProcessingNames::kMixDelay, GetChannelTypeName(), key.mStripNumber + 1,
                      SideText());
    } else {
        VX_REPORT_ERROR("No Delay for channel type %d", static_cast<int>(key.mStripType));
        return QString();
    }
    return PrefixedName(name);
}

const char* cChannel::GetGateIntermediateName()
{
    // The lock covers both the test and the write, so two threads asking for the first time cannot
    // fill the buffer together. The pointer is used after the lock is released, which works
    // because this method does not write a filled buffer again.
    QMutexLocker lock(&mIntermediateNameLock);
    if (mGateIntermediateNameSet)
        return mGateIntermediateName;
    // A wrong slot type leaves the flag unset, so each such call reports again and gets null.
    if (mSlotType != SLOT_INPUT) {
        VX_REPORT_ERROR("Asking to GetGateIntermediateName() on an invalid channel!");
        return nullptr;
    }
    const std::string name = sChannelProcessingNames::InputIntermediateName(sChannelProcessingNames::kInputGate,
                                                                            mSlotIndex + 1);
    // The string is local, so its text is copied into the member buffer whose address is returned.
    // A name that is too long is cut and still ends with a zero.
    std::snprintf(mGateIntermediateName, sizeof mGateIntermediateName, "%s", name.c_str());
    mGateIntermediateNameSet = true;
    return mGateIntermediateName;
}

// Shares the lock with the gate name but has its own buffer and flag, so either name can be built
// first.
const char* cChannel::GetCompIntermediateName()
{
    QMutexLocker lock(&mIntermediateNameLock);
    if (mCompIntermediateNameSet)
        return mCompIntermediateName;
    using names = sChannelProcessingNames;
    if (mSlotType != SLOT_INPUT && mSlotType != SLOT_MIX) {
        VX_REPORT_ERROR("Asking to GetCompIntermediateName() on an invalid channel!");
        return nullptr;
    }
    // A mix is numbered by slot here, unlike in FormatObjectName: the sides of a stereo mix on
    // slots 4 and 5 get 5 and 6, not one number with a side word.
    const std::string name = mSlotType == SLOT_INPUT
                               ? names::InputIntermediateName(names::kInputCompressor, mSlotIndex + 1)
                               : names::MixIntermediateName(names::kCompressorKind, mSlotIndex + 1);
    std::snprintf(mCompIntermediateName, sizeof mCompIntermediateName, "%s", name.c_str());
    mCompIntermediateNameSet = true;
    return mCompIntermediateName;
}
