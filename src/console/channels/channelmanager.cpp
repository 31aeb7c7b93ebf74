/*
 * Builds the channels once, links them into stereo pairs and turns strip keys into channel
 * pointers. Callers get plain pointers that stay owned by the manager, and a look-up works out the
 * slot from the strip type, the strip number and the discovered mixer configuration at the moment
 * of the call. A mixer configuration change runs in a fixed order: routing points are released,
 * mix pairs set, channels configured, then the mixes re-patched. The re-patch comes last because
 * the stereo link reaches the right side through the partner pointer.
 */
#include "console/channels/channelmanager.h"

#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/discoveredunit.h"
#include "net/core/errorreport.h"

#include <cstring>

namespace {

// Counts returns, not slots: a return takes two slots, so number 7 leads to slot 14, the last left
// side of the 16.
constexpr UBYTE kFXReturnChannels = 8;

} // namespace

cChannelManager::cChannelManager(cAudioSendRecievePointManager* pointManager, cUINameColourManager* names)
    : cAudioRecievePointParent(PARENT_CHANNEL_MANAGER)
    , mPointManager(pointManager)
{
    // Every channel configures itself when it is made; the pairs are only needed from the
    // re-patch on.
    mInputChannels = CreateChannels(SLOT_INPUT, kNumberOfInputChannels, names);
    PairChannels(mInputChannels);
    mMixChannels = CreateChannels(SLOT_MIX, kNumberOfMixChannels, names);
    // Runs after the mix list is filled, since partners are looked up in mMixChannels.
    PairMixChannels();
    mFXSendChannels = CreateChannels(SLOT_FX_SEND, kNumberOfFXSendChannels, names);
    PairChannels(mFXSendChannels);
    mFXReturnChannels = CreateChannels(SLOT_FX_RETURN, kNumberOfFXReturnChannels, names);
    PairChannels(mFXReturnChannels);
    mDCAChannels = CreateChannels(SLOT_DCA, kNumberOfDCAChannels, names);
    mWedgeChannel = new cChannel(SLOT_MONITOR, 0, pointManager, names);
    mIEMChannel = new cChannel(SLOT_MONITOR, 1, pointManager, names);
    mMIDIChannels = CreateChannels(SLOT_MIDI, kNumberOfMIDIChannels, names);

    // Without a point manager the channels still exist and can be looked up, but no PAFL point is
    // claimed and nothing is patched.
    if (!pointManager)
        return;
    // Both PAFL points are claimed before the re-patch of this object, because RepatchPoints reads
    // them both.
    ClaimRecievePoint(TARGET_PAFL, 0, pointManager, true);
    ClaimRecievePoint(TARGET_PAFL, 1, pointManager, true);
    RepatchMixChannels();
    pointManager->RunRepatch(static_cast<cAudioRecievePointParent*>(this));
}

cChannelManager::~cChannelManager()
{
    // The lists hold bare pointers, so the channels have to be deleted here; the wedge and the IEM
    // stand outside the lists and are deleted singly.
    for (QList<cChannel*>* channels : { &mInputChannels, &mMixChannels, &mFXSendChannels, &mDCAChannels })
        qDeleteAll(*channels);
    delete mWedgeChannel;
    delete mIEMChannel;
    qDeleteAll(mFXReturnChannels);
    qDeleteAll(mMIDIChannels);
    // The base releases the PAFL points.
}

QList<cChannel*> cChannelManager::CreateChannels(eChannelSlotType type, int count, cUINameColourManager* names)
{
    QList<cChannel*> channels;
    channels.reserve(count);
    // The position in the list equals the slot number, which GetChannel relies on when it indexes
    // by slot. The largest count is 48, so the cast to UBYTE loses nothing.
    for (int slot = 0; slot < count; ++slot)
        channels.append(new cChannel(type, static_cast<UBYTE>(slot), mPointManager, names));
    return channels;
}

void cChannelManager::PairChannels(const QList<cChannel*>& channels)
{
    // The k + 1 test leaves the last channel of an odd-sized list unlinked instead of reading past
    // the end.
    for (int k = 0; k + 1 < channels.size(); k += 2) {
        channels[k]->SetStereoPartner(channels[k + 1]);
        channels[k + 1]->SetStereoPartner(channels[k]);
    }
}

void cChannelManager::PairMixChannels()
{
    // A stereo mix's two buses are partners wherever they start; other slots keep the slot pairs.
    const sMixerConfigurationSettings configuration = DiscoveredMixerConfiguration();
    for (int slot = 0; slot < mMixChannels.size(); ++slot) {
        // Flipping the lowest bit gives the other slot of the pair: 4 gives 5 and 5 gives 4.
        int partner = slot ^ 1;
        // With a stereo mix on slots 3 and 4, slot 3 is Left and takes 4, and slot 4 takes 3. The
        // flipped bit alone would have linked slot 3 to slot 2.
        if (configuration.IsBusStereo(static_cast<UBYTE>(slot))) {
            const char* side = configuration.GetBusSideName(static_cast<UBYTE>(slot));
            partner = side && std::strcmp(side, "Left") == 0 ? slot + 1 : slot - 1;
        }
        if (partner >= 0 && partner < mMixChannels.size())
            mMixChannels[slot]->SetStereoPartner(mMixChannels[partner]);
    }
}

// Needs a point manager, which both callers test for before the call.
void cChannelManager::RepatchMixChannels()
{
    for (cChannel* channel : mMixChannels)
        mPointManager->RunRepatch(static_cast<cAudioRecievePointParent*>(channel));
}

// ---------------------------------------------------------------------------------------------
// Look-ups

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number) const
{
    const sMixerConfigurationSettings configuration = DiscoveredMixerConfiguration();
    // Turns a slot outside the list into null, so the cases below can pass a computed slot without
    // checking it against the list.
    const auto at = [](const QList<cChannel*>& channels, int slot) -> cChannel* {
        return slot >= 0 && slot < channels.size() ? channels[slot] : nullptr;
    };
    switch (type) {
    case STRIP_NONE:
        return nullptr;
    case STRIP_INPUT:
        return at(mInputChannels, number);
    case STRIP_MAIN_MC:
        // The number is fixed at 2 whatever the caller passed, so GetChannels can ask for number 0
        // and still reach this main.
        number = 2;
        [[fallthrough]];
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_LR:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        // A mix number is not a slot: the configuration translates it, and only after confirming
        // that the mix exists.
        if (!configuration.DoesMixChannelExist(type, number))
            return nullptr;
        return at(mMixChannels, configuration.GetNumberOfMixChannel(type, number));
    case STRIP_MONO_FX_SEND:
        if (number >= configuration.mNumberOfMonoFXSends)
            return nullptr;
        return at(mFXSendChannels, 2 * number);
    case STRIP_STEREO_FX_SEND:
        if (number >= configuration.mNumberOfStereoFXSends)
            return nullptr;
        // Stereo sends sit behind the mono ones, and a send of either kind takes two slots. With 4
        // mono sends, stereo send 1 is at 2 * (4 + 1) = 10.
        return at(mFXSendChannels, 2 * (configuration.mNumberOfMonoFXSends + number));
    case STRIP_FX_RETURN:
        return number < kFXReturnChannels ? at(mFXReturnChannels, 2 * number) : nullptr;
    case STRIP_DCA:
        return at(mDCAChannels, number);
    case STRIP_MONO_WEDGE:
        return mWedgeChannel;
    case STRIP_STEREO_IEM:
        return mIEMChannel;
    case STRIP_MIDI:
        return at(mMIDIChannels, number);
    default:
        VX_REPORT_ERROR("Asking for unknown channel type - %d", static_cast<int>(type));
        return nullptr;
    }
}

QList<cChannel*> cChannelManager::GetChannels(eChannelStripType type) const
{
    switch (type) {
    case STRIP_INPUT:
        return GetActiveInputChannels();
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX: {
        QList<cChannel*> channels;
        const UBYTE count = DiscoveredMixerConfiguration().GetNumberOfChannels(type);
        // Zero and the invalid marker both give an empty list; without the second test the marker
        // would be taken as a real count.
        if (count != 0 && count != sMixerConfigurationSettings::kInvalidNumber) {
            for (int number = 0; number < count; ++number)
                channels.append(GetChannel(type, static_cast<UBYTE>(number)));
        }
        return channels;
    }
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        return GetActiveFXSendChannels();
    case STRIP_FX_RETURN:
        return GetActiveFXReturnChannels();
    case STRIP_DCA:
        return GetDCAChannels();
    case STRIP_MONO_WEDGE:
        return { mWedgeChannel };
    case STRIP_STEREO_IEM:
        return { mIEMChannel };
    case STRIP_MIDI:
        return GetMIDIChannels();
    default:
        VX_REPORT_ERROR("Asking for unknown channel type - %d", static_cast<int>(type));
        return {};
    }
}

QList<cChannel*> cChannelManager::GetChannels(const QList<sChannelStripKey>& keys) const
{
    QList<cChannel*> channels;
    channels.reserve(keys.size());
    // A key without a channel adds a null, so entry i of the result belongs to key i and callers
    // must test the entries.
    for (const sChannelStripKey& key : keys)
        channels.append(GetChannel(key));
    return channels;
}

QList<cChannel*> cChannelManager::ActiveChannels(const QList<cChannel*>& channels)
{
    QList<cChannel*> active;
    // A slot without a strip and the right side of a pair are both dropped, so a stereo pair is
    // listed once.
    for (cChannel* channel : channels) {
        if (channel->GetChannelStripType() != STRIP_NONE && channel->IsFirstOfPair())
            active.append(channel);
    }
    return active;
}

// ---------------------------------------------------------------------------------------------
// Configuration changes

void cChannelManager::UpdateInputChannels()
{
    // All inputs let go of their points before the first is configured. In a single loop, a
    // channel could be configured while a later one still held points under the old configuration.
    for (cChannel* channel : mInputChannels)
        channel->ReleaseAudioParentage();
    for (cChannel* channel : mInputChannels)
        channel->UpdateConfiguration(false);
}

void cChannelManager::UpdateMixChannels()
{
    for (cChannel* channel : mMixChannels)
        channel->ReleaseAudioParentage();
    for (cChannel* channel : mFXSendChannels)
        channel->ReleaseAudioParentage();
    // FX sends are not paired again: their pairs depend on slot numbers alone and stay as the
    // constructor set them.
    PairMixChannels();
    for (cChannel* channel : mMixChannels)
        channel->UpdateConfiguration(false);
    for (cChannel* channel : mFXSendChannels)
        channel->UpdateConfiguration(false);
    if (mPointManager)
        RepatchMixChannels();
}

void cChannelManager::RepatchPoints()
{
    cAudioRecievePoint* left = mPointManager->GetRecievePoint(TARGET_PAFL, 0);
    cAudioRecievePoint* right = mPointManager->GetRecievePoint(TARGET_PAFL, 1);
    // The list stays empty when the left has no source, so the right then keeps its own, and also
    // when both already share one.
    QList<cAudioSendRecievePointManager::sASRPMTask> tasks;
    // The right PAFL target takes the same source as the left, not the next one.
    if (left->GetSendPoint() && right->GetSendPoint() != left->GetSendPoint())
        tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, right, left->GetSendPoint() });
    mPointManager->ActionTasks(tasks);
}
