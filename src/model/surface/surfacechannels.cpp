/*
 * Makes, owns and deletes the strip objects and passes look-ups and broadcasts on to them. The
 * per-type tables and single pointers own the strips; mMixStrips and mAllStrips only point at
 * them, so a strip that is made or deleted has to be matched there. CreateMixerStrips fills
 * mMixStrips as it goes, and RebuildAllStrips derives mAllStrips from the tables and mMixStrips.
 * The MIDI strips and the unassigned strip are in neither vector, so a broadcast meant for them
 * has to address them separately. The selected mix is kept here and handed to the mixer strips
 * again after a full rebuild.
 */
#include "model/surface/surfacechannels.h"

#include "model/surface/stripauxchannel.h"
#include "model/surface/stripdcachannel.h"
#include "model/surface/stripfxreturnchannel.h"
#include "model/surface/stripgroupchannel.h"
#include "model/surface/stripinputchannel.h"
#include "model/surface/stripmainchannel.h"
#include "model/surface/stripmatrixchannel.h"
#include "model/surface/stripmidicontroller.h"
#include "net/core/errorreport.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/bustypewords.h"
#include "net/records/surfacestripnames.h"

#include <cstdio>

namespace {

// Returns a reference, so the fallback for a null discovery object is a static that outlives the
// call.
const sMixerConfigurationSettings& MixerOf(const cStageBoxDiscoveryObjectBase* discovery)
{
    static const sMixerConfigurationSettings kNone {};
    return discovery ? discovery->GetMixerConfiguration() : kNone;
}

const sInputConfigurationSettings& InputsOf(const cStageBoxDiscoveryObjectBase* discovery)
{
    static const sInputConfigurationSettings kNone {};
    return discovery ? discovery->GetInputConfiguration() : kNone;
}

// Inputs are counted from 0 in the tables and from 1 in the names: input 0 gets number 1.
std::string InputName(int input)
{
    return sSurfaceStripNames::Numbered(sSurfaceStripNames::kInputFormat, input + 1);
}

// Unlike InputName, this takes a number that already counts from 1; callers pass n + 1.
std::string MixName(const char* kind, int number)
{
    return sSurfaceStripNames::Mix(kind, number);
}

// Takes the table by reference and nulls every slot, so later look-ups find nullptr and a second
// call deletes nothing. Empty slots need no test because deleting a null pointer does nothing.
template <typename tStrip, std::size_t N>
void DeleteAll(std::array<tStrip*, N>& table)
{
    for (tStrip*& strip : table) {
        delete strip;
        strip = nullptr;
    }
}

} // namespace

cSurfaceChannels::cSurfaceChannels(cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery,
                                   cBatteryBackedSRAMManager* sram)
    : mManager(manager)
    , mDiscovery(discovery)
{
    // The reservations only save regrowth. The loop bounds in CreateMixerStrips allow more than
    // kMixStripsCapacity mix strips, and push_back then enlarges the vector.
    mAllStrips.reserve(kAllStripsCapacity);
    mMixStrips.reserve(kMixStripsCapacity);
    mUnused = new cStripUnusedChannel(manager, discovery);
    // The strip number passed on counts from 0 and the one in the name from 1. After this loop no
    // MIDI slot is null, which the other methods rely on when they call through the table
    // unchecked.
    for (int n = 0; n < kMIDIStrips; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, sSurfaceStripNames::kMIDIFormat, n + 1);
        mMIDIStrips[n] = new cStripMIDIController(name, static_cast<UBYTE>(n), manager, discovery, sram);
    }
}

cSurfaceChannels::~cSurfaceChannels()
{
    // Also works when CreateStrips never ran, since the mixer tables and pointers start out null.
    DeleteMixerStrips();
    DeleteAll(mMIDIStrips);
    delete mUnused;
    mUnused = nullptr;
}

// Only strips that already exist have to be told here; mixer strips made later get mManager
// through their constructors.
void cSurfaceChannels::SetBankSwitcherManager(cBankSwitcherManager* manager)
{
    mManager = manager;
    mUnused->SetBankSwitcherManager(manager);
    for (cStripMIDIController* strip : mMIDIStrips)
        strip->SetBankSwitcherManager(manager);
    for (cChannelStripControl* strip : mAllStrips)
        strip->SetBankSwitcherManager(manager);
}

// Reaches the MIDI strips for broadcasts, as they are not in mAllStrips. The template is defined
// in this source file, so it can be used only here.
template <typename tCall>
void cSurfaceChannels::ForEachMIDIStrip(tCall call)
{
    for (cStripMIDIController* strip : mMIDIStrips)
        call(*strip);
}

// The mapper is stored first because CreateMixerStrips passes it to the constructors. A second
// call stores the new mapper but builds nothing, so strips that exist keep the mapper they were
// made with.
void cSurfaceChannels::CreateStrips(cChannelMapperDiscovery* mapper)
{
    mMapper = mapper;
    if (!mMixerStripsExist)
        CreateMixerStrips();
}

void cSurfaceChannels::CreateMixerStrips()
{
    // Deleting first keeps the old strips from leaking when their slots are overwritten, and
    // empties mMixStrips, which would otherwise hold stale pointers ahead of the new ones.
    // Pointers obtained earlier from GetChannel are invalid after this.
    if (mMixerStripsExist)
        DeleteMixerStrips();
    const sMixerConfigurationSettings& c = MixerOf(mDiscovery);
    const sInputConfigurationSettings& inputs = InputsOf(mDiscovery);
    cBankSwitcherManager* m = mManager;
    cStageBoxDiscoveryObjectBase* d = mDiscovery;
    // A linked pair gets one strip, at its even index. With link 1 set, i = 2 makes mInputs[2] and
    // steps to 4, so mInputs[3] stays null; unlinked, i goes to 3 and that strip is made too.
    for (int i = 0; i < kInputs;) {
        // The temporary name lives only until the end of this statement, so a strip constructor
        // must not keep the pointer it is given. The same holds for the MixName calls below, and
        // the shared name buffer is overwritten by the next strip.
        mInputs[i] = new cStripInputChannel(InputName(i).c_str(), static_cast<UBYTE>(i), m, d, mMapper);
        i += inputs.mStereoLinks[i / 2] ? 2 : 1;
    }
    char name[64];
    // Here and in the loops below, the second condition repeats the table's size, so a larger
    // configured count cannot write past the array: a count of 12 would still make 8 strips.
    // Change both together.
    for (int n = 0; n < c.mNumberOfMonoFXSends && n < 8; ++n) {
        std::snprintf(name, sizeof name, sSurfaceStripNames::kFXSendMonoFormat, n + 1);
        mMonoFXSends[n] = new cStripAuxChannel(name, STRIP_MONO_FX_SEND, UBYTE(n), m, d, mMapper, true);
        mMixStrips.push_back(mMonoFXSends[n]);
    }
    for (int n = 0; n < c.mNumberOfStereoFXSends && n < 8; ++n) {
        std::snprintf(name, sizeof name, sSurfaceStripNames::kFXSendStereoFormat, n + 1);
        mStereoFXSends[n] = new cStripAuxChannel(name, STRIP_STEREO_FX_SEND, UBYTE(n), m, d, mMapper, true);
        mMixStrips.push_back(mStereoFXSends[n]);
    }
    // All eight FX returns are made whatever the configuration says, and they stay out of
    // mMixStrips.
    for (int n = 0; n < 8; ++n) {
        std::snprintf(name, sizeof name, sSurfaceStripNames::kFXReturnFormat, n + 1);
        mFXReturns[n] = new cStripFXReturnChannel(name, UBYTE(n), m, d);
    }
    for (int n = 0; n < c.mNumberOfMonoGroups && n < 30; ++n) {
        mMonoGroups[n] = new cStripGroupChannel(MixName(sBusTypeWords::kMonoGroup, n + 1).c_str(), STRIP_MONO_GROUP, UBYTE(n), m, d,
                                                mMapper);
        mMixStrips.push_back(mMonoGroups[n]);
    }
    for (int n = 0; n < c.mNumberOfStereoGroups && n < 15; ++n) {
        mStereoGroups[n] = new cStripGroupChannel(MixName(sBusTypeWords::kStereoGroup, n + 1).c_str(), STRIP_STEREO_GROUP, UBYTE(n),
                                                  m, d, mMapper);
        mMixStrips.push_back(mStereoGroups[n]);
    }
    for (int n = 0; n < c.mNumberOfMonoAuxes && n < 30; ++n) {
        mMonoAuxes[n] = new cStripAuxChannel(MixName(sBusTypeWords::kMonoAux, n + 1).c_str(), STRIP_MONO_AUX, UBYTE(n), m, d,
                                             mMapper, false);
        mMixStrips.push_back(mMonoAuxes[n]);
    }
    for (int n = 0; n < c.mNumberOfStereoAuxes && n < 15; ++n) {
        mStereoAuxes[n] = new cStripAuxChannel(MixName(sBusTypeWords::kStereoAux, n + 1).c_str(), STRIP_STEREO_AUX, UBYTE(n), m, d,
                                               mMapper, false);
        mMixStrips.push_back(mStereoAuxes[n]);
    }
    if (c.mMainMixMode >= MAIN_MIX_LR) {
        mStereoMain = new cStripMainChannel(MixName("Main", 1).c_str(), STRIP_MAIN_LR, 0, m, d, mMapper);
        mMixStrips.push_back(mStereoMain);
    }
    // This is tested independently of the stereo main, so a mode that meets both conditions makes
    // both strips. GetChannel ignores the number for the mains, so the 2 given here plays no part
    // in look-ups.
    if (c.mMainMixMode >= MAIN_MIX_LR_MSUM) {
        mMonoMain = new cStripMainChannel(MixName("Main", 2).c_str(), STRIP_MAIN_MC, 2, m, d, mMapper);
        mMixStrips.push_back(mMonoMain);
    }
    for (int n = 0; n < c.mNumberOfMonoMatrices && n < 20; ++n) {
        mMonoMatrices[n] = new cStripMatrixChannel(MixName(sBusTypeWords::kMonoMatrix, n + 1).c_str(), STRIP_MONO_MATRIX, UBYTE(n),
                                                   m, d, mMapper);
        mMixStrips.push_back(mMonoMatrices[n]);
    }
    for (int n = 0; n < c.mNumberOfStereoMatrices && n < 10; ++n) {
        mStereoMatrices[n] = new cStripMatrixChannel(MixName(sBusTypeWords::kStereoMatrix, n + 1).c_str(), STRIP_STEREO_MATRIX,
                                                     UBYTE(n), m, d, mMapper);
        mMixStrips.push_back(mStereoMatrices[n]);
    }
    for (int n = 0; n < 16; ++n) {
        std::snprintf(name, sizeof name, sSurfaceStripNames::kDCAFormat, n + 1);
        mDCAs[n] = new cStripDCAChannel(name, UBYTE(n), m, d);
    }
    // The monitor strips are not added to mMixStrips, so broadcasts to the mix strips pass them
    // by; UpdateSourceTexts addresses them itself.
    mWedge = new cStripMonitorChannel(MixName(sBusTypeWords::kMonoWedge, 1).c_str(), STRIP_MONO_WEDGE, m, d, mMapper);
    mIEM = new cStripMonitorChannel(MixName(sBusTypeWords::kStereoIEM, 1).c_str(), STRIP_STEREO_IEM, m, d, mMapper);
    mMixerStripsExist = true;
    RebuildAllStrips();
    // The selection outlives the strips, so the new ones are given it here. This has to follow
    // RebuildAllStrips, which fills the vector being walked.
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(mSelectedType, mSelectedNumber, mSelectedBus);
}

void cSurfaceChannels::DeleteMixerStrips()
{
    // Every mixer strip is in exactly one table; the vectors only point at them.
    mAllStrips.clear();
    mMixStrips.clear();
    DeleteAll(mInputs);
    DeleteAll(mFXReturns);
    DeleteAll(mMonoFXSends);
    DeleteAll(mStereoFXSends);
    DeleteAll(mDCAs);
    DeleteAll(mMonoGroups);
    DeleteAll(mStereoGroups);
    DeleteAll(mMonoAuxes);
    DeleteAll(mStereoAuxes);
    DeleteAll(mMonoMatrices);
    DeleteAll(mStereoMatrices);
    delete mStereoMain;
    delete mMonoMain;
    delete mWedge;
    delete mIEM;
    // Unlike DeleteAll, plain delete leaves the pointers set. Nulling them makes GetChannel return
    // nullptr and keeps a later call from deleting twice.
    mStereoMain = mMonoMain = nullptr;
    mWedge = mIEM = nullptr;
    // With the flag cleared, CreateStrips can build again and NewInputConfiguration does nothing
    // until it has.
    mMixerStripsExist = false;
}

// Needs mMixStrips to be up to date, because its contents are copied as they stand. The order made
// here is the order in which broadcasts reach the strips: inputs, FX returns, DCAs, mix strips,
// monitors.
void cSurfaceChannels::RebuildAllStrips()
{
    mAllStrips.clear();
    // A generic lambda, because the tables differ in element type and size. Null slots are left
    // out, so code that walks mAllStrips needs no null test.
    auto add = [this](auto& table) {
        for (auto* strip : table) {
            if (strip)
                mAllStrips.push_back(strip);
        }
    };
    add(mInputs);
    add(mFXReturns);
    add(mDCAs);
    mAllStrips.insert(mAllStrips.end(), mMixStrips.begin(), mMixStrips.end());
    if (mWedge)
        mAllStrips.push_back(mWedge);
    if (mIEM)
        mAllStrips.push_back(mIEM);
}

void cSurfaceChannels::NewInputConfiguration(const sInputConfigurationSettings& previous)
{
    // Nothing to adjust before the strips exist: CreateMixerStrips reads the stereo links itself.
    if (!mMixerStripsExist)
        return;
    const sInputConfigurationSettings& now = InputsOf(mDiscovery);
    for (int p = 0; p < kInputs / 2; ++p) {
        const bool linked = now.mStereoLinks[p] != 0;
        // Both sides are reduced to on or off first, so two different non-zero values do not count
        // as a change.
        if (linked == (previous.mStereoLinks[p] != 0))
            continue;
        // The pair's first strip is kept across the change and only told of it. For pair 3 that is
        // input 6; input 7 is the one made or deleted below.
        if (mInputs[2 * p])
            mInputs[2 * p]->InputConfigurationChanged();
        // A reference to the table slot, so the assignments below change mInputs itself.
        cStripInputChannel*& second = mInputs[2 * p + 1];
        if (linked) {
            // mAllStrips still holds the deleted pointer until RebuildAllStrips runs at the end,
            // so nothing in this loop may walk that vector.
            delete second;
            second = nullptr;
        } else if (second) {
            // Reached when a newly unlinked pair already has its second strip, for example if the
            // strips were built after the discovery object took the new configuration. The
            // existing strip is kept; a new one would overwrite its only owner.
            VX_REPORT_ERROR("Error Input Channel should be NULL");
        } else {
            second = new cStripInputChannel(InputName(2 * p + 1).c_str(), static_cast<UBYTE>(2 * p + 1), mManager,
                                            mDiscovery, mMapper);
        }
    }
    RebuildAllStrips();
}

// nullptr means either a number beyond the table or a slot with no strip, such as the second input
// of a linked pair or a group that is not configured, so callers must test the result. Types with
// a single strip ignore the number.
cChannelStripControl* cSurfaceChannels::GetChannel(eChannelStripType type, UBYTE number)
{
    switch (type) {
    case STRIP_NONE: return mUnused;
    case STRIP_INPUT: return number < kInputs ? mInputs[number] : nullptr;
    case STRIP_MONO_GROUP: return number < 30 ? mMonoGroups[number] : nullptr;
    case STRIP_STEREO_GROUP: return number < 15 ? mStereoGroups[number] : nullptr;
    case STRIP_MONO_AUX: return number < 30 ? mMonoAuxes[number] : nullptr;
    case STRIP_STEREO_AUX: return number < 15 ? mStereoAuxes[number] : nullptr;
    case STRIP_MONO_FX_SEND: return number < 8 ? mMonoFXSends[number] : nullptr;
    case STRIP_STEREO_FX_SEND: return number < 8 ? mStereoFXSends[number] : nullptr;
    case STRIP_MAIN_MC: return mMonoMain;
    case STRIP_MAIN_LR: return mStereoMain;
    case STRIP_MONO_MATRIX: return number < 20 ? mMonoMatrices[number] : nullptr;
    case STRIP_STEREO_MATRIX: return number < 10 ? mStereoMatrices[number] : nullptr;
    case STRIP_FX_RETURN: return number < 8 ? mFXReturns[number] : nullptr;
    case STRIP_DCA: return number < 16 ? mDCAs[number] : nullptr;
    case STRIP_MONO_WEDGE: return mWedge;
    case STRIP_STEREO_IEM: return mIEM;
    case STRIP_MIDI: return number < kMIDIStrips ? mMIDIStrips[number] : nullptr;
    default:
        VX_REPORT_ERROR("Unknown eChannelStripType 0x%X", unsigned(type));
        return nullptr;
    }
}

cChannelStripControl* cSurfaceChannels::GetUnusedChannel()
{
    return mUnused;
}

// The selection is stored as well as sent, so that CreateMixerStrips can repeat it to strips made
// later. The MIDI strips and the unassigned strip are not told.
void cSurfaceChannels::SetCurrentMix(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    mSelectedType = type;
    mSelectedNumber = number;
    mSelectedBus = mixIndex;
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(type, number, mixIndex);
}

void cSurfaceChannels::RotaryFunctionChanged()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->RotaryFunctionChanged();
    ForEachMIDIStrip([](cStripMIDIController& strip) { strip.RotaryFunctionChanged(); });
}

void cSurfaceChannels::CustomRotaryModeChanged(eCustomRotaryId id)
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->CustomRotaryModeChanged(id);
}

void cSurfaceChannels::RefreshMixIndications()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->RefreshMixKeyLED();
    ForEachMIDIStrip([](cStripMIDIController& strip) { strip.RefreshMixKeyLED(); });
    // The unassigned strip is in neither vector nor the MIDI table, so it needs its own call.
    mUnused->RefreshMixKeyLED();
}

void cSurfaceChannels::RefreshStripTexts()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->RefreshDisplayName();
    ForEachMIDIStrip([](cStripMIDIController& strip) { strip.RefreshDisplayName(); });
}

void cSurfaceChannels::SendOnRotariesChanged(eChannelStripType type, UBYTE number)
{
    // The range test relies on the aux and FX send types being contiguous in eChannelStripType; a
    // type inserted between them would be taken for a send target.
    if (type >= STRIP_MONO_AUX && type <= STRIP_STEREO_FX_SEND) {
        for (cStripInputChannel* strip : mInputs) {
            if (strip)
                strip->SendOnRotariesChanged(type, number);
        }
        // The groups and auxes have sends into an aux or FX send; the FX returns are told last.
        for (cChannelStripControl* strip : mMixStrips) {
            const eChannelStripType own = strip->GetStripType();
            // The type test guards the unchecked cast and also leaves out the FX sends, which
            // share the aux strips' class but not their type. It relies on the group and aux types
            // being contiguous.
            if (own >= STRIP_MONO_GROUP && own <= STRIP_STEREO_AUX)
                static_cast<cMixStrip*>(strip)->SendOnRotariesChanged(type, number);
        }
        for (cStripFXReturnChannel* strip : mFXReturns) {
            if (strip)
                strip->SendOnRotariesChanged(type, number);
        }
    } else if (type == STRIP_MONO_MATRIX || type == STRIP_STEREO_MATRIX) {
        // The FX sends and the matrices send into no matrix: their faders keep their own level.
        for (cChannelStripControl* strip : mMixStrips) {
            // After the exclusions, the groups, auxes and mains are left.
            const eChannelStripType own = strip->GetStripType();
            if (own != STRIP_MONO_FX_SEND && own != STRIP_STEREO_FX_SEND && own != STRIP_MONO_MATRIX
                && own != STRIP_STEREO_MATRIX)
                static_cast<cMixStrip*>(strip)->SendOnRotariesChanged(type, number);
        }
    } else {
        VX_REPORT_ERROR("Send on rotaries changed for invalid channel type");
    }
}

// The bus is not used to pick a strip: every mix strip except the FX sends receives it. The cast
// is unchecked, so any other strip class added to mMixStrips must derive from cMixStrip.
void cSurfaceChannels::MixSourceChanged(UBYTE bus, bool aboutToChange)
{
    for (cChannelStripControl* strip : mMixStrips) {
        if (strip->GetStripType() != STRIP_MONO_FX_SEND && strip->GetStripType() != STRIP_STEREO_FX_SEND)
            static_cast<cMixStrip*>(strip)->SourcePatchChanged(bus, aboutToChange);
    }
}

void cSurfaceChannels::InputSourceChanged(UBYTE input, bool aboutToChange)
{
    // An input without a strip of its own, such as the second of a linked pair, is passed over, as
    // is every input before the strips are built.
    if (input < kInputs && mInputs[input])
        mInputs[input]->SourceChanged(aboutToChange);
}

void cSurfaceChannels::UpdateSourceTexts()
{
    for (cChannelStripControl* strip : mMixStrips) {
        if (strip->GetStripType() != STRIP_MONO_FX_SEND && strip->GetStripType() != STRIP_STEREO_FX_SEND)
            strip->UpdateSourceLabel();
    }
    // The monitor pointers are null until the mixer strips are built.
    if (mWedge)
        mWedge->UpdateSourceLabel();
    if (mIEM)
        mIEM->UpdateSourceLabel();
}

void cSurfaceChannels::UpdateInputSourceTexts()
{
    for (cStripInputChannel* strip : mInputs) {
        if (strip)
            strip->UpdateSourceLabel();
    }
}

// Only the first byte of the record counts, and any non-zero value means on. A strip number of 32
// or more, a null record or an empty one leaves the setting as it was.
void cSurfaceChannels::SetMIDIStripSceneSafe(UBYTE strip, const UBYTE* record, std::size_t length)
{
    if (strip >= kMIDIStrips || !record || length < 1)
        return;
    mMIDIStrips[strip]->SetSceneSafe(record[0] != 0);
}

// Follows the same rules for its arguments as SetMIDIStripSceneSafe, but sets the recall filter.
void cSurfaceChannels::SetMIDIStripRecallFilter(UBYTE strip, const UBYTE* record, std::size_t length)
{
    if (strip >= kMIDIStrips || !record || length < 1)
        return;
    mMIDIStrips[strip]->SetRecallFilter(record[0] != 0);
}

void cSurfaceChannels::ReassignInputPreAmp(UBYTE input)
{
    if (input < kInputs && mInputs[input])
        mInputs[input]->ReassignPreAmp();
}

void cSurfaceChannels::ReassignInputPreAmps()
{
    // Goes through the single-input method for its null test, since linked pairs leave gaps in the
    // table.
    for (int i = 0; i < kInputs; ++i)
        ReassignInputPreAmp(static_cast<UBYTE>(i));
}
