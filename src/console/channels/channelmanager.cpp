#include "console/channels/channelmanager.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/inputconfigurationsettings.h"

#include <array>

namespace {

// Strips per type: 48 inputs, then the channels of the name and colour managers (the mono and the
// stereo main are one table of three).
constexpr std::array<UBYTE, STRIP_MIDI + 1> kChannelsPerType = { 0, 48, 30, 15, 30, 15, 8, 8, 3, 3, 20, 10, 8, 16, 1, 1, 32 };

bool IsStereoType(int type)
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

sInputConfigurationSettings CurrentInputConfiguration()
{
    const cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
    return unit ? unit->GetInputConfiguration() : sInputConfigurationSettings {};
}

} // namespace

cChannelManager::cChannelManager(cAudioSendRecievePointManager* pointManager)
    : mPointManager(pointManager)
{
    for (int type = STRIP_INPUT; type <= STRIP_MIDI; ++type) {
        for (int number = 0; number < kChannelsPerType[type]; ++number) {
            const sChannelStripKey key { static_cast<eChannelStripType>(type), static_cast<UBYTE>(number) };
            mChannels[type].push_back(std::make_unique<cChannel>(key, IsStereoType(type)));
        }
    }
    UpdateInputChannels();
}

cChannelManager::~cChannelManager() = default;

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number) const
{
    if (type <= STRIP_NONE || type > STRIP_MIDI || number >= mChannels[type].size())
        return nullptr;
    return mChannels[type][number].get();
}

UBYTE cChannelManager::GetNumberOfChannels(eChannelStripType type) const
{
    if (type <= STRIP_NONE || type > STRIP_MIDI)
        return 0;
    return static_cast<UBYTE>(mChannels[type].size());
}

void cChannelManager::UpdateInputChannels()
{
    const sInputConfigurationSettings configuration = CurrentInputConfiguration();
    std::vector<std::unique_ptr<cChannel>>& inputs = mChannels[STRIP_INPUT];
    for (int pair = 0; pair < sInputConfigurationSettings::kNumberOfInputPairs; ++pair) {
        cChannel* left = inputs[static_cast<std::size_t>(2 * pair)].get();
        cChannel* right = inputs[static_cast<std::size_t>(2 * pair + 1)].get();
        const bool linked = configuration.mStereoLinks[pair] != 0;
        left->SetStereoPartner(linked ? right : nullptr, true);
        right->SetStereoPartner(linked ? left : nullptr, false);
    }
}

void cChannelManager::UpdateMixChannels(bool) {}
