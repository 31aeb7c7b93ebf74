/*
 * Follows a remote output back through the channel mapper to its source and on to the channel
 * strip that supplies the name.
 */
#include "model/engine/audiocorechannelnames.h"

#include "model/audio/audiocoredm.h"
#include "model/channels/channelmapper.h"
#include "net/records/audiostripkeys.h"

#include <cstring>

cAudioCoreChannelNames::cAudioCoreChannelNames(const cAudioCoreDM* audioCore)
    : mAudioCore(audioCore)
{
}

void cAudioCoreChannelNames::GetChannelNameRecord(UBYTE index, UBYTE* name, UBYTE& sourceType,
                                                  UBYTE& sourceNumber) const
{
    // The defaults come first, so an early return leaves a blank name.
    std::memset(name, 0, 8);
    sourceType = SOURCE_MUTED_CHANNEL;
    sourceNumber = 0;
    const cChannelMapper* mapper = mAudioCore ? mAudioCore->GetChannelMapper() : nullptr;
    if (!mapper || index >= cQuorlDeviceManager::kNumberOfChannelNames)
        return;
    // Index 3, for example, reads output 23.
    const sAudioSource source = mapper->GetTable(MAPPER_REMOTE_OUTPUTS).Get(static_cast<UBYTE>(kFirstOutput + index));
    sourceType = static_cast<UBYTE>(source.mSourceType);
    sourceNumber = source.mSourceNumber;
    const sChannelStripKey key =
        AudioSourceToChannelStripKey(source.mSourceType, source.mSourceNumber, mAudioCore->GetMixerConfiguration());
    if (key.IsEmpty())
        return;
    // The name is a fixed field of eight bytes: shorter text keeps the zero padding, longer text
    // is cut and has no terminator.
    if (const char* text = mAudioCore->GetChannelName(key.mStripType, key.mStripNumber))
        std::memcpy(name, text, strnlen(text, 8));
}
