/*
 * Runs one bank of surface strips: it keeps the channel assigned to every strip on every layer,
 * binds those keys to channel controls and attaches one listener per strip to the control it
 * shows. Writes arrive in EntrypointMessage, which sorts them into whole status, assignments,
 * layer, section keys, GEQ bands, FX flags and per-strip parameters; the results go out through
 * the Inform methods. Initialise has to run before strips are used, because it fills the bindings
 * that attaching reads. While mFlipPage is not 0, the faders stand for GEQ bands of the selected
 * channel, and layer or binding changes are only remembered until ExitGEQFlip attaches the strips
 * again.
 */
#include "model/surface/bankswitcher.h"

#include "model/fx/fxchannelstypes.h"
#include "model/scenes/scenesafeparameters.h"
#include "model/selection/channelselectorparameters.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/channellistener.h"
#include "model/surface/channelstripcontrol.h"
#include "model/surface/faderlaw.h"
#include "model/surface/stripdisplayinterface.h"
#include "model/surface/surfacechannelsinterface.h"
#include "model/surface/surfacecontrolnames.h"
#include "model/surface/surfacestate.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/systembuilder.h"
#include "net/records/meteringrepeaterparameters.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// Bytes per stored assignment: four for the strip type, one for the strip number and three zero
// bytes. The size is part of the layout of the kept state, so StoreAssignment and GetAssignment
// have to change with it.
constexpr int kEntrySize = 8;
// A per-strip parameter has this many slots whatever the bank's own number of strips, so the
// parameter numbers are the same for small and large banks.
constexpr int kStripBlock = cBankSwitcher::kMaxStrips;
constexpr float kFlipStep = 24.094118f; // about 6144 / 255: +-12 dB over the fader
// A band counts as at 0 dB anywhere in this window. It is 62 wide and one flip step is about 24,
// so a fader does not have to meet one exact gain to light the select key.
constexpr UWORD kBandZeroLow = 32737;
constexpr UWORD kBandZeroHigh = 32799;
constexpr cParameterMethod kChannelSelectorGEQMethod = sChannelSelectorParameters::kGEQFirstBand;
constexpr cParameterMethod kMeteringRepeaterRTAMethod = sMeteringRepeaterParameters::kBandedSummaryMethod;
constexpr cParameterMethod kSceneSafeClearAllMethod
    = MethodOf(cParameterIndex(sSceneSafeManagerParameters::kClearParameter));

// In band order. The names are padded to five characters, which with the terminator fills the six
// bytes; a longer name would not compile.
constexpr char kBandNames[cBankSwitcher::kNumberOfGEQBands][6] = {
    " 31  ", " 40  ", " 50  ", " 63  ", " 80  ", " 100 ", " 125 ", " 160 ", " 200 ", " 250 ",
    " 315 ", " 400 ", " 500 ", " 630 ", " 800 ", " 1k  ", "1.25k", "1.6k ", " 2k  ", "2.5k ",
    "3.15k", " 4k  ", " 5k  ", "6.3k ", " 8k  ", " 10k ", "12.5k", " 16k ",
};

// Factory assignments of the middle and right banks, by layer and strip.
constexpr sChannelStripKey kMixBankDefaults[cBankSwitcher::kNumberOfLayers][8] = {
    { { STRIP_DCA, 0 }, { STRIP_DCA, 1 }, { STRIP_DCA, 2 }, { STRIP_DCA, 3 }, { STRIP_DCA, 4 }, { STRIP_DCA, 5 },
      { STRIP_MAIN_LR, 0 }, { STRIP_MAIN_MC, 2 } },
    { { STRIP_MONO_AUX, 0 }, { STRIP_MONO_AUX, 1 }, { STRIP_MONO_AUX, 2 }, { STRIP_MONO_AUX, 3 },
      { STRIP_STEREO_AUX, 0 }, { STRIP_STEREO_AUX, 1 }, { STRIP_STEREO_AUX, 2 }, { STRIP_STEREO_GROUP, 0 } },
    { { STRIP_MONO_FX_SEND, 0 }, { STRIP_MONO_FX_SEND, 1 }, { STRIP_MONO_FX_SEND, 2 }, { STRIP_MONO_FX_SEND, 3 },
      { STRIP_FX_RETURN, 0 }, { STRIP_FX_RETURN, 1 }, { STRIP_FX_RETURN, 2 }, { STRIP_FX_RETURN, 3 } },
    { { STRIP_INPUT, 46 }, {}, {}, {}, { STRIP_STEREO_MATRIX, 0 }, {}, { STRIP_MONO_WEDGE, 0 },
      { STRIP_STEREO_IEM, 0 } },
};

// Takes parameter indexes and turns them into the methods the linking command wants. A true value
// of both links the two parameters in both directions; current is handed on as 1 or 0.
void Link(const char* source, UWORD sourceIndex, const char* destination, UWORD destinationIndex, bool both,
          bool current)
{
    AddOptionalParameterLinkingCommand(source, MethodOf(cParameterIndex(sourceIndex)), destination,
                                       MethodOf(cParameterIndex(destinationIndex)), both, 0, current ? 1 : 0);
}

bool IsInputPairLinked(const sInputConfigurationSettings& inputs, int input)
{
    // Neighbouring inputs share a pair: inputs 6 and 7 are both pair 3. A pair past the
    // configuration's list counts as not linked, so the array is not read beyond its end.
    const int pair = (input % 48) / 2;
    return pair < sInputConfigurationSettings::kNumberOfInputPairs && inputs.mStereoLinks[pair] != 0;
}

} // namespace

cBankSwitcher::cBankSwitcher(const char* name, cBankSwitcherManager& manager, cStripLEDInterface* leds, eBank bank,
                             const std::vector<cStripDisplayInterface*>& displays, cBatteryBackedSRAMManager* sram,
                             UBYTE strips, UBYTE stripOffset, UBYTE layers, cSurfaceChannelsInterface& channels,
                             ULONG consoleID)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mManager(manager)
    , mLEDs(leds)
    , mBank(bank)
    , mNumberOfStrips(std::min<UBYTE>(strips, kMaxStrips))
    , mStripOffset(stripOffset)
    , mNumberOfLayers(std::min<UBYTE>(layers, kNumberOfLayers))
    , mChannels(channels)
    , mConsoleID(consoleID)
{
    // The two guard words are allocated around the assignments and the freezes, so GuardsValid
    // takes the data between them as good only when both ends read right.
    const std::size_t entries = static_cast<std::size_t>(mNumberOfLayers) * mNumberOfStrips;
    mFirstGuard = AllocateSurfaceState(sram, 2, mOwnState);
    mAssignments = AllocateSurfaceState(sram, entries * kEntrySize, mOwnState);
    mFrozenLayers = AllocateSurfaceState(sram, mNumberOfStrips, mOwnState);
    mSecondGuard = AllocateSurfaceState(sram, 2, mOwnState);
    // Without valid guards the bytes mean nothing, so they are cleared to unfrozen, empty strips.
    // The guards are left as they are: Initialise has to find them invalid still, or it would not
    // load the default assignments.
    if (!GuardsValid()) {
        std::memset(mFrozenLayers, kFollowsLayer, mNumberOfStrips);
        std::memset(mAssignments, 0, entries * kEntrySize);
    }
    mBound.assign(entries, nullptr);
    mVisible.assign(mNumberOfStrips, nullptr);
    // A start value that differs from the positions in use, so that the first position set, 0
    // included, counts as a change in SetFaderPosition and is told.
    mFaderPositions.assign(mNumberOfStrips, 0xFFFF);
    mSelectIndications.assign(mNumberOfStrips, 0);
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const UBYTE surfaceStrip = static_cast<UBYTE>(mStripOffset + s);
        // One display driver serves four strips counted over the whole surface: surface strip 13
        // is position 1 on driver 3. A strip whose driver is not in the list gets a null display.
        const std::size_t driver = surfaceStrip / 4;
        cStripDisplayInterface* display = driver < displays.size() ? displays[driver] : nullptr;
        mListeners.push_back(
            std::make_unique<cChannelListener>(*this, s, surfaceStrip, display, surfaceStrip % 4, mLEDs));
    }
    SetFlipRanges(consoleID);
    // Events: the assignment of a key pressed in copy, paste or reset, the strips' meters and their
    // pre/post and on key presses, the clear-all-safes request and the RTA frames.
    MarkParameterKinds({ { P_ASSIGNMENT_OF_SELECT },
                         { P_ASSIGNMENT_OF_MIX },
                         { P_METER, kMaxStrips },
                         { P_PRE_POST_KEY, kMaxStrips },
                         { P_ON_KEY, kMaxStrips },
                         { P_CLEAR_ALL_SAFES },
                         { P_RTA } });
}

cBankSwitcher::~cBankSwitcher()
{
    // Unregistered before the listeners go, because the message handlers index mListeners without
    // testing whether it is empty.
    Unregister();
    mListeners.clear();
}

// Persistent state -------------------------------------------------------------------------------

bool cBankSwitcher::GuardsValid() const
{
    return ReadStateWord(mFirstGuard) == kFirstGuard && ReadStateWord(mSecondGuard) == kSecondGuard;
}

UBYTE* cBankSwitcher::Entry(UBYTE layer, UBYTE strip) const
{
    // Entries run layer by layer: on a bank of 12 strips, layer 2, strip 3 is entry 27 and starts
    // at byte 216. Nothing is checked here, so callers have to keep both numbers in range.
    return mAssignments + (static_cast<std::size_t>(layer) * mNumberOfStrips + strip) * kEntrySize;
}

sChannelStripKey cBankSwitcher::GetAssignment(UBYTE layer, UBYTE strip) const
{
    if (layer >= mNumberOfLayers || strip >= mNumberOfStrips)
        return {};
    // The type is put together from single bytes, lowest first, so the kept state depends neither
    // on the processor's byte order nor on alignment. A place outside the bank gives an empty key.
    const UBYTE* e = Entry(layer, strip);
    const ULONG type = e[0] | (ULONG(e[1]) << 8) | (ULONG(e[2]) << 16) | (ULONG(e[3]) << 24);
    return { static_cast<eChannelStripType>(type), e[4] };
}

void cBankSwitcher::StoreAssignment(UBYTE layer, UBYTE strip, sChannelStripKey key)
{
    // Stores only. The caller has to bind the controls afterwards and tell the subscribers, and it
    // has to keep layer and strip in range, which GetAssignment checks but this does not.
    UBYTE* e = Entry(layer, strip);
    const ULONG type = static_cast<ULONG>(key.mStripType);
    e[0] = UBYTE(type);
    e[1] = UBYTE(type >> 8);
    e[2] = UBYTE(type >> 16);
    e[3] = UBYTE(type >> 24);
    e[4] = key.mStripNumber;
    e[5] = e[6] = e[7] = 0;
}

void cBankSwitcher::SetDefaultAssignments()
{
    std::memset(mFrozenLayers, kFollowsLayer, mNumberOfStrips);
    if (mBank == BANK_LEFT) {
        const sInputConfigurationSettings& inputs = mManager.GetInputConfiguration();
        // The count runs on from layer to layer, so the inputs fill the bank without a gap: with
        // 12 strips and no linked pairs, layer 1 starts at input 12.
        int c = 0;
        for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
            for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
                StoreAssignment(l, s, c <= 47 ? sChannelStripKey { STRIP_INPUT, UBYTE(c) } : sChannelStripKey {});
                // A linked pair takes one strip: with inputs 0 and 1 linked, strip 0 gets input 0
                // and strip 1 gets input 2. Past input 47 the count only moves on and the strips
                // stay empty.
                c += c <= 47 && IsInputPairLinked(inputs, c) ? 2 : 1;
            }
        }
        return;
    }
    // A bank of another kind keeps the assignments it holds; only its freezes have been cleared by
    // now.
    if (mBank != BANK_MIDDLE && mBank != BANK_RIGHT)
        return;
    for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
        // The table has eight strips per layer, so the loop stops there even on a wider bank,
        // whose further strips keep what they hold.
        for (UBYTE s = 0; s < mNumberOfStrips && s < 8; ++s)
            StoreAssignment(l, s, kMixBankDefaults[l][s]);
    }
}

bool cBankSwitcher::IsStripFrozen(UBYTE strip) const
{
    return strip < mNumberOfStrips && mFrozenLayers[strip] != kFollowsLayer;
}

UBYTE cBankSwitcher::GetFrozenLayer(UBYTE strip) const
{
    return strip < mNumberOfStrips ? mFrozenLayers[strip] : kFollowsLayer;
}

UBYTE cBankSwitcher::EffectiveLayer(UBYTE strip) const
{
    // A stored value that is no layer of this bank gives the current layer, so a bad byte in the
    // kept state cannot lead BoundControl past the end of mBound. The strip itself has to be
    // valid.
    const UBYTE frozen = mFrozenLayers[strip];
    return frozen < mNumberOfLayers ? frozen : mCurrentLayer;
}

cChannelStripControl* cBankSwitcher::BoundControl(UBYTE layer, UBYTE strip) const
{
    // No range check. The result is null until BindStripControls has run and again after
    // ClearBoundControls, so callers have to allow for that.
    return mBound[static_cast<std::size_t>(layer) * mNumberOfStrips + strip];
}

cChannelStripControl* cBankSwitcher::GetVisibleControl(UBYTE strip) const
{
    return strip < mNumberOfStrips ? mVisible[strip] : nullptr;
}

cChannelListener* cBankSwitcher::GetListener(UBYTE strip) const
{
    return strip < mNumberOfStrips ? mListeners[strip].get() : nullptr;
}

UWORD cBankSwitcher::GetStoredFaderPosition(UBYTE strip) const
{
    return strip < mNumberOfStrips ? mFaderPositions[strip] : 0;
}

UBYTE cBankSwitcher::GetSelectIndication(UBYTE strip) const
{
    return strip < mNumberOfStrips ? mSelectIndications[strip] : 0;
}

UWORD cBankSwitcher::GetBandGain(int band) const
{
    return band >= 0 && band < kNumberOfGEQBands ? mBandGains[band] : 0;
}

// Initialisation and binding ---------------------------------------------------------------------

void cBankSwitcher::Initialise()
{
    if (!GuardsValid()) {
        SetDefaultAssignments();
        // Written after the defaults are complete: if the start breaks off before this, the next
        // one finds the guards still invalid and stores the defaults again.
        WriteStateWord(mFirstGuard, kFirstGuard);
        WriteStateWord(mSecondGuard, kSecondGuard);
    }
    LinkSectionControls();
    // Binding turns the stored keys into controls, so it has to come after the defaults have been
    // stored.
    BindStripControls();
    InformAssignments();
    LinkChannelSelectorGEQ();
}

void cBankSwitcher::BindStripControls(eReattach reattach)
{
    const sInputConfigurationSettings& inputs = mManager.GetInputConfiguration();
    for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
        for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
            // Works on a copy of the key. The stored assignment keeps the odd input of a linked
            // pair, so the strip gets that input back at the next binding after the pair is
            // unlinked. While 6 and 7 are linked, a strip assigned to 7 is bound to the control of
            // 6.
            sChannelStripKey key = GetAssignment(l, s);
            if (key.mStripType == STRIP_INPUT && (key.mStripNumber & 1) && IsInputPairLinked(inputs, key.mStripNumber))
                --key.mStripNumber;
            cChannelStripControl* control = mChannels.GetChannel(key.mStripType, key.mStripNumber);
            // A key for which there is no channel is bound to the unused channel, so that after
            // binding a strip has something to attach to.
            mBound[static_cast<std::size_t>(l) * mNumberOfStrips + s] = control ? control : mChannels.GetUnusedChannel();
        }
    }
    if (!mSelectedChannel)
        mSelectedChannel = mChannels.GetUnusedChannel();
    // During a flip the faders belong to the GEQ bands, so only the bindings are renewed;
    // ExitGEQFlip attaches the strips from them later.
    if (mFlipPage == 0)
        ApplyStripAssignments(reattach);
}

void cBankSwitcher::ClearBoundControls()
{
    // Leaves no pointer to a channel control in the bank: bindings, listeners, visible strips and
    // selection are all emptied. BindStripControls has to follow before the strips show channels
    // again; it also replaces the null selection by the unused channel.
    std::fill(mBound.begin(), mBound.end(), nullptr);
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        mListeners[s]->DetachStripControl();
        mVisible[s] = nullptr;
    }
    mSelectedChannel = nullptr;
}

void cBankSwitcher::Rebind()
{
    // Bound first, because leaving the flip attaches the strips from mBound. In a flip this call
    // attaches nothing itself, so the strips are attached once either way.
    BindStripControls();
    if (mFlipPage != 0)
        ExitGEQFlip();
}

void cBankSwitcher::ApplyStripAssignments(eReattach reattach)
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        // The effective layer is taken strip by strip, so a frozen strip stays on its own layer
        // while its neighbours follow the current one.
        AttachStrip(BoundControl(EffectiveLayer(s), s), s, reattach);
        if (mFreezeMode)
            ShowMixKey(s);
    }
}

bool cBankSwitcher::IsHidden(const cChannelStripControl* control) const
{
    if (!control)
        return false;
    // Only FX returns and sends can be hidden, by their in-use flags. A number past the end of a
    // flag array counts as not in use.
    const UBYTE number = control->GetStripNumber();
    switch (control->GetStripType()) {
    case STRIP_FX_RETURN:
        return number >= mFXReturnInUse.size() || !mFXReturnInUse[number];
    case STRIP_MONO_FX_SEND:
        return number >= mFXSendInUse.size() || !mFXSendInUse[number];
    case STRIP_STEREO_FX_SEND: {
        // The send flags hold the mono sends first and the stereo sends behind them: with two mono
        // sends, stereo send 1 is entry 3. FXUseChanged does the same sum backwards, so the two
        // have to stay in step.
        const std::size_t entry = number + std::size_t(mManager.GetMixerConfiguration().mNumberOfMonoFXSends);
        return entry >= mFXSendInUse.size() || !mFXSendInUse[entry];
    }
    default:
        return false;
    }
}

bool cBankSwitcher::IsSelectedChannel(const cChannelStripControl* control) const
{
    // A control of type STRIP_NONE does not count as selected even when the pointers match, so an
    // empty strip does not light its select key.
    return control && control == mSelectedChannel && control->GetStripType() != STRIP_NONE;
}

UBYTE cBankSwitcher::SelectIndicationOf(UBYTE strip) const
{
    return IsSelectedChannel(mVisible[strip]) ? 1 : 0;
}

void cBankSwitcher::AttachStrip(cChannelStripControl* control, UBYTE strip, eReattach reattach)
{
    cChannelListener& listener = *mListeners[strip];
    cChannelStripControl* unused = mChannels.GetUnusedChannel();
    cChannelStripControl* shown = control ? control : unused;
    if (IsHidden(shown)) {
        // Noted before shown is replaced. A hidden FX channel may not stay selected, so the
        // selection moves to the unused channel along with the strip.
        const bool wasSelected = shown == mSelectedChannel;
        shown = unused;
        if (wasSelected)
            mManager.SelectChannel(unused);
    }
    // A strip that goes on showing the control it shows is left attached: the control keeps it
    // current, and connecting it again steps every value of the strip through the control's
    // defaults and back, each step told (an assignment or a freeze written back unchanged).
    const bool kept =
        reattach == eReattach::kChangedOnly && shown && mVisible[strip] == shown && listener.GetStripControl() == shown;
    if (!kept) {
        // The listener leaves its old control before it is connected to the new one, and mVisible
        // is already right when Connect runs, so that whatever Connect causes the bank to look up
        // finds the new control.
        listener.DetachStripControl();
        mVisible[strip] = shown;
        if (shown)
            shown->Connect(&listener);
    }
    // In pre/post mode the select keys do not show the selection, so they are left alone here;
    // RecomputeSelectIndications brings them up to date when the mode ends.
    if (!mPrePostMode) {
        const UBYTE indication = SelectIndicationOf(strip);
        if (indication != mSelectIndications[strip]) {
            mSelectIndications[strip] = indication;
            InformByte(static_cast<UWORD>(P_SELECT + strip), indication);
        }
    }
    if (mFreezeMode)
        ShowMixKey(strip);
}

void cBankSwitcher::RecomputeSelectIndications()
{
    // In a flip the select keys show which bands are at 0 dB, and the selection must not overwrite
    // that.
    if (mFlipPage != 0)
        return;
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        // Pre/post mode darkens every select key. Only keys whose state differs are stored and
        // told.
        const UBYTE indication = mPrePostMode ? 0 : SelectIndicationOf(s);
        if (indication != mSelectIndications[s]) {
            mSelectIndications[s] = indication;
            InformByte(static_cast<UWORD>(P_SELECT + s), indication);
        }
    }
}

void cBankSwitcher::SelectedChannelChanged(cChannelStripControl* control)
{
    mSelectedChannel = control;
    // A flip follows the selection: a new channel with a GEQ restarts it on page 1, any other
    // channel ends it. Both ways set the select keys themselves, hence the return.
    if (mFlipPage != 0) {
        if (HasGEQ(control))
            RestartGEQFlip(control);
        else
            ExitGEQFlip();
        return;
    }
    if (!mPrePostMode)
        RecomputeSelectIndications();
}

// Layers and freezes -----------------------------------------------------------------------------

void cBankSwitcher::SetLayer(UBYTE layer)
{
    // The layer is not checked here; the callers compare it with mNumberOfLayers. It has to be
    // stored before the strips are attached, because EffectiveLayer reads it. A strip frozen on
    // layer 0 still shows layer 0 after a change to layer 2.
    mCurrentLayer = layer;
    ApplyStripAssignments();
    InformByte(P_LAYER, layer);
}

void cBankSwitcher::FollowLayer(UBYTE layer)
{
    // A layer this bank does not have is ignored, so the bank stays where it is when the asked
    // layer is beyond its own.
    if (layer >= mNumberOfLayers)
        return;
    if (mFlipPage != 0) {
        // Only remembered, since the strips show GEQ bands now; ExitGEQFlip attaches the strips of
        // this layer.
        mCurrentLayer = layer;
        return;
    }
    if (layer != mCurrentLayer)
        SetLayer(layer);
}

void cBankSwitcher::SetStripFrozen(UBYTE strip, bool on)
{
    // Frozen again as it is: a strip frozen on another layer stays frozen there.
    if (on == IsStripFrozen(strip)) {
        InformByte(static_cast<UWORD>(P_FROZEN + strip), on ? 1 : 0);
        return;
    }
    if (on) {
        // Nothing has to be attached: an unfrozen strip already shows the current layer, and from
        // now on it just stays there.
        mFrozenLayers[strip] = mCurrentLayer;
        InformByte(static_cast<UWORD>(P_FROZEN + strip), 1);
    } else {
        UnfreezeStrip(strip);
        InformByte(static_cast<UWORD>(P_FROZEN + strip), 0);
    }
    // In freeze mode the strip's mix key shows the flag.
    if (mFreezeMode)
        ShowMixKey(strip);
    InformVisible();
}

void cBankSwitcher::UnfreezeStrip(UBYTE strip)
{
    // The flag is cleared first so that IsStripFrozen is right for the mix key AttachStrip shows
    // in freeze mode. If the current layer holds the same control as the frozen one did, the strip
    // stays attached.
    mFrozenLayers[strip] = kFollowsLayer;
    AttachStrip(BoundControl(mCurrentLayer, strip), strip, eReattach::kChangedOnly);
}

void cBankSwitcher::UnfreezeAllStrips()
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        mFrozenLayers[s] = kFollowsLayer;
        AttachStrip(BoundControl(mCurrentLayer, s), s);
    }
    if (mFreezeMode) {
        for (UBYTE s = 0; s < mNumberOfStrips; ++s)
            ShowMixKey(s);
    }
    InformVisible();
}

void cBankSwitcher::ClearAllFreezes()
{
    // All flags are cleared before binding, because attaching asks EffectiveLayer for every strip
    // and would otherwise leave the frozen ones on their old layers.
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        mFrozenLayers[s] = kFollowsLayer;
        InformByte(static_cast<UWORD>(P_FROZEN + s), 0);
    }
    BindStripControls();
    InformVisible();
}

void cBankSwitcher::InformFrozenAsMix()
{
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        ShowMixKey(s);
}

UBYTE cBankSwitcher::MixKeyOf(UBYTE strip) const
{
    // In freeze mode the mix key shows the freeze flag instead of the mix. Both ShowMixKey and the
    // answer to a new subscriber go through here, so they agree.
    if (mFreezeMode)
        return IsStripFrozen(strip) ? 1 : 0;
    return mListeners[strip]->GetMixIndication();
}

void cBankSwitcher::ShowMixKey(UBYTE strip)
{
    if (strip < mNumberOfStrips)
        InformByte(static_cast<UWORD>(P_MIX + strip), MixKeyOf(strip));
}

// Assignments and status -------------------------------------------------------------------------

bool cBankSwitcher::PackVisibleChannelStripSettingsMessage(cVXNetMessage& message) const
{
    if (!mAssignments) {
        VX_REPORT_ERROR("Cannot get channel strip settings yet!");
        return false;
    }
    // Two bytes per strip and layer, the type and the number: 4 layers of 12 strips make 96 bytes.
    message.SetLength(static_cast<UWORD>(mNumberOfLayers * mNumberOfStrips * 2));
    UWORD offset = 0;
    for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
        for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
            // A frozen strip is reported with the channel of its frozen layer on all layers,
            // because it shows that channel whichever layer is chosen.
            const UBYTE e = IsStripFrozen(s) && mFrozenLayers[s] < mNumberOfLayers ? mFrozenLayers[s] : l;
            sChannelStripKey key = GetAssignment(e, s);
            const cChannelStripControl* bound = BoundControl(e, s);
            // Hiding is decided on the bound control, but the key sent is the stored one. A hidden
            // FX channel goes out as an empty strip.
            if (bound && IsHidden(bound))
                key = {};
            message.SetUBYTE(static_cast<UBYTE>(key.mStripType), offset++);
            message.SetUBYTE(key.mStripNumber, offset++);
        }
    }
    return true;
}

void cBankSwitcher::InformVisible()
{
    // Follows from the assignments and the layer: told by the bus's rule, so strips that did not
    // change (an assignment written again, a layer key pressed on the layer shown) are not told again.
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(P_VISIBLE), 0);
    if (PackVisibleChannelStripSettingsMessage(message))
        InformValue(message, nullptr);
}

void cBankSwitcher::InformAssignments()
{
    const UWORD length = static_cast<UWORD>(mNumberOfLayers * mNumberOfStrips * 2);
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(P_ASSIGNMENTS), length);
    UWORD offset = 0;
    for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
        for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
            // Told as stored: freezes and hidden FX channels make no difference here, unlike in
            // the list of visible strips.
            const sChannelStripKey key = GetAssignment(l, s);
            message.SetUBYTE(static_cast<UBYTE>(key.mStripType), offset++);
            message.SetUBYTE(key.mStripNumber, offset++);
        }
    }
    InformValue(message);
}

void cBankSwitcher::SetStripAssignments(cVXNetMessage& message)
{
    // Every pair is stored as it comes; a short message is refused, a long one cut before the
    // pairs are stored and passed on.
    const std::size_t entries = std::size_t(mNumberOfLayers) * mNumberOfStrips;
    // The length follows from the bank's size: 4 layers of 8 strips need 64 bytes, type and number
    // by turns, layer after layer.
    if (!CheckParameterPayload(mObjectName, message, sParameterRange::Raw(static_cast<UWORD>(entries * 2))))
        return;
    UWORD offset = 0;
    for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
        for (UBYTE s = 0; s < mNumberOfStrips; ++s, offset = static_cast<UWORD>(offset + 2))
            StoreAssignment(l, s, { static_cast<eChannelStripType>(message.GetUBYTE(offset)),
                                    message.GetUBYTE(static_cast<UWORD>(offset + 1)) });
    }
    BindStripControls(eReattach::kChangedOnly);
    InformVisible();
    InformValue(message, &message);
}

void cBankSwitcher::GetStatus(cVXNetMessage& message) const
{
    // The layout is a version byte, the strip count and the pairs layer by layer, so 12 strips on
    // 4 layers give 98 bytes. SetStatus reads the same layout; a change to it needs a new
    // kStatusVersion. Freezes are not included.
    const std::size_t entries = std::size_t(mNumberOfLayers) * mNumberOfStrips;
    message.SetLength(static_cast<UWORD>(2 + entries * 2));
    message.SetUBYTE(kStatusVersion, 0);
    message.SetUBYTE(mNumberOfStrips, 1);
    UWORD offset = 2;
    for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
        for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
            const sChannelStripKey key = GetAssignment(l, s);
            message.SetUBYTE(static_cast<UBYTE>(key.mStripType), offset++);
            message.SetUBYTE(key.mStripNumber, offset++);
        }
    }
}

void cBankSwitcher::SetStatus(const cVXNetMessage& message)
{
    if (!message.HasBytes(0, 2) || message.GetUBYTE(0) != kStatusVersion) {
        VX_REPORT_ERROR("Bank switcher versions mismatch");
        return;
    }
    const UBYTE h = message.GetUBYTE(1);
    const std::size_t pairsInMessage = std::size_t(h) * mNumberOfLayers;
    // The strip count comes from the message, so the length it implies is checked before any pair
    // is read. Nothing has been stored at this point, and a status that is too short leaves the
    // bank as it was.
    if (!message.HasBytes(2, pairsInMessage * 2)) {
        VX_REPORT_ERROR("Bank switcher versions mismatch: %s status of %u bytes for %u strips", mObjectName,
                        message.GetLength(), h);
        return;
    }
    const std::size_t entries = std::size_t(mNumberOfStrips) * mNumberOfLayers;
    const std::size_t copied = std::min(pairsInMessage, entries);
    bool changed = h < mNumberOfStrips;
    for (std::size_t i = 0; i < entries; ++i) {
        sChannelStripKey key;
        if (i < copied)
            key = { static_cast<eChannelStripType>(message.GetUBYTE(static_cast<UWORD>(2 + 2 * i))),
                    message.GetUBYTE(static_cast<UWORD>(3 + 2 * i)) };
        const UBYTE layer = static_cast<UBYTE>(i / mNumberOfStrips);
        const UBYTE strip = static_cast<UBYTE>(i % mNumberOfStrips);
        if (!(GetAssignment(layer, strip) == key)) {
            StoreAssignment(layer, strip, key);
            changed = true;
        }
    }
    // A status equal to what the bank holds leaves the strips attached and tells no assignments.
    if (changed) {
        BindStripControls();
        InformAssignments();
        InformVisible();
    }
    // The freezes are not in the status, but their present state is told after every status that
    // was accepted, changed or not.
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        InformByte(static_cast<UWORD>(P_FROZEN + s), IsStripFrozen(s) ? 1 : 0);
}

void cBankSwitcher::FXUseChanged(bool isReturn, UBYTE n, UBYTE value)
{
    (isReturn ? mFXReturnInUse : mFXSendInUse)[n] = value;
    // The flag is kept in a flip too, but then no strip is attached; leaving the flip does that.
    // Otherwise only strips bound to this FX channel are attached again, and AttachStrip decides
    // by the new flag whether to show or hide it. With two mono sends, send 3 is stereo send 1.
    if (mFlipPage == 0) {
        const UBYTE monoSends = mManager.GetMixerConfiguration().mNumberOfMonoFXSends;
        sChannelStripKey key { STRIP_FX_RETURN, n };
        if (!isReturn)
            key = n < monoSends ? sChannelStripKey { STRIP_MONO_FX_SEND, n }
                                : sChannelStripKey { STRIP_STEREO_FX_SEND, UBYTE(n - monoSends) };
        for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
            const cChannelStripControl* bound = BoundControl(EffectiveLayer(s), s);
            if (bound && bound->GetStripType() == key.mStripType && bound->GetStripNumber() == key.mStripNumber)
                AttachStrip(BoundControl(EffectiveLayer(s), s), s, eReattach::kChangedOnly);
        }
    }
    InformVisible();
}

// Informs ----------------------------------------------------------------------------------------

void cBankSwitcher::Inform(UWORD index, const UBYTE* bytes, UWORD length)
{
    cVXNetMessage& message = PrepareInform(mInformMessage, MethodOf(cParameterIndex(index)), length);
    for (UWORD i = 0; i < length; ++i)
        message.SetUBYTE(bytes[i], i);
    // mCause is the parameter write being handled, set in EntrypointMessage. It goes along so that
    // the inform rule can treat the object that wrote the value apart from the other subscribers.
    InformValue(message, mCause);
}

void cBankSwitcher::InformStripByte(UWORD base, UBYTE strip, UBYTE value)
{
    if (strip < mNumberOfStrips)
        InformByte(static_cast<UWORD>(base + strip), value);
}

void cBankSwitcher::InformWord(UWORD index, UWORD value)
{
    // High byte first: 300 goes out as 1 and 44.
    const UBYTE bytes[2] = { UBYTE(value >> 8), UBYTE(value) };
    Inform(index, bytes, 2);
}

void cBankSwitcher::InformStripWord(UWORD base, UBYTE strip, UWORD value)
{
    if (strip < mNumberOfStrips)
        InformWord(static_cast<UWORD>(base + strip), value);
}

void cBankSwitcher::InformStripRange(UWORD base, UBYTE strip, UWORD lower, UWORD upper, UBYTE levelType)
{
    // Five bytes: lower limit, upper limit, each high byte first, and the level type. StripMessage
    // asks for the same five bytes when a range is written.
    const UBYTE bytes[5] = { UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), levelType };
    if (strip < mNumberOfStrips)
        Inform(static_cast<UWORD>(base + strip), bytes, 5);
}

void cBankSwitcher::InformStripMeter(UBYTE strip, UWORD level, UBYTE flag)
{
    const UBYTE bytes[3] = { UBYTE(level >> 8), UBYTE(level), flag };
    if (strip < mNumberOfStrips)
        Inform(static_cast<UWORD>(P_METER + strip), bytes, 3);
}

void cBankSwitcher::InformStripText(UBYTE strip, const char* text)
{
    if (strip >= mNumberOfStrips)
        return;
    // The terminator is sent too, so a five-character band name takes six bytes and an empty text
    // one.
    const std::size_t length = std::strlen(text) + 1;
    Inform(static_cast<UWORD>(P_TEXT + strip), reinterpret_cast<const UBYTE*>(text), static_cast<UWORD>(length));
}

void cBankSwitcher::UpdateCustomRotaryValue(eCustomRotaryId id, UBYTE strip, UWORD value)
{
    if (id != CUSTOM_ROTARY_1 && id != CUSTOM_ROTARY_2) {
        VX_REPORT_ERROR("Unknown Custom Rotary ID: %d", static_cast<int>(id));
        return;
    }
    InformStripWord(id == CUSTOM_ROTARY_1 ? P_CUSTOM_1_VALUE : P_CUSTOM_2_VALUE, strip, value);
}

void cBankSwitcher::UpdateCustomRotaryRange(eCustomRotaryId id, UBYTE strip, UWORD lower, UWORD upper,
                                            bool levelType)
{
    if (id != CUSTOM_ROTARY_1 && id != CUSTOM_ROTARY_2) {
        VX_REPORT_ERROR("Unknown Custom Rotary ID: %d", static_cast<int>(id));
        return;
    }
    InformStripRange(id == CUSTOM_ROTARY_1 ? P_CUSTOM_1_RANGE : P_CUSTOM_2_RANGE, strip, lower, upper,
                     levelType ? 1 : 0);
}

void cBankSwitcher::SetFaderPosition(UBYTE strip, UWORD position)
{
    // A position already held is dropped here, which keeps calls that change nothing from going
    // out to the fader. Code that writes mFaderPositions directly, as ProcessFaderPosition does,
    // bypasses this check.
    if (strip >= mNumberOfStrips || mFaderPositions[strip] == position)
        return;
    mFaderPositions[strip] = position;
    InformStripWord(P_FADER, strip, position);
}

void cBankSwitcher::SetFaderPositionFromGain(UBYTE strip, UWORD gain)
{
    SetFaderPosition(strip, cFaderLaw::PositionOfGain(gain));
}

UWORD cBankSwitcher::GetFaderGain(UBYTE strip) const
{
    return strip < mNumberOfStrips ? cFaderLaw::GainOfPosition(mFaderPositions[strip]) : 0;
}

void cBankSwitcher::SetSelectIndication(UBYTE strip, UBYTE value)
{
    if (strip >= mNumberOfStrips)
        return;
    // Stored and handed to the inform rule without a comparison, unlike in
    // RecomputeSelectIndications, which passes over keys that already show the right state.
    mSelectIndications[strip] = value;
    InformByte(static_cast<UWORD>(P_SELECT + strip), value);
}

// Messages ---------------------------------------------------------------------------------------

void cBankSwitcher::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE: {
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 0);
        GetStatus(reply);
        SendNetMessage(reply);
        return;
    }
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // A bank that is scene safe or held back by the recall filter keeps its assignments and
        // drops the status without an answer.
        if (!mSceneSafe && !mRecallFilter)
            SetStatus(message);
        return;
    default:
        break;
    }
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // What the bank tells while it takes a write answers that write: its writer is told only a
    // value other than the one it wrote (a key the bank puts back, a selection refused).
    struct sCauseScope
    {
        // The initialiser puts this message into mCause and keeps the one that was there. The
        // destructor puts the old one back on every return below, so a write handled inside
        // another does not lose the outer cause.
        const cVXNetMessage*& mSlot;
        const cVXNetMessage* mOuter;
        ~sCauseScope() { mSlot = mOuter; }
    } cause { mCause, std::exchange(mCause, &message) };
    const UWORD index = method - kFirstParameterMethod;
    switch (index) {
    case P_ASSIGNMENTS:
        SetStripAssignments(message);
        return;
    case P_UNUSED_2:
    case P_GEQ_FLIP: // the layer keys' radio group reports its disabled flag here
        return;
    case P_LAYER: {
        // One of the bank's layers (others refused); a longer payload is cut before it is passed on.
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::Byte(0, static_cast<UWORD>(mNumberOfLayers - 1))))
            return;
        const UBYTE layer = message.GetUBYTE(0);
        InformValue(message, &message);
        // In a flip the layer is only remembered. Otherwise a write of the layer already shown
        // attaches nothing and does not reach the layer link.
        if (mFlipPage != 0) {
            mCurrentLayer = layer;
        } else if (layer != mCurrentLayer) {
            SetLayer(layer);
            // Called only for a layer written to this bank. A layer that comes in through
            // FollowLayer ends in SetLayer, so it does not start the link again.
            mManager.ApplyLayerLink(mBank);
        }
        return;
    }
    case P_VISIBLE:
        VX_REPORT_ERROR("Channel Strip Settings with Freeze is read only");
        return;
    case P_RTA:
        ProcessGEQMeters(message);
        return;
    default:
        break;
    }
    if (index >= P_LEFT_ASSIGN && index <= P_SAFES) {
        // An empty section key message is ignored without a report.
        if (message.HasBytes(0, 1))
            SectionKey(index, UBYTEToBool(message.GetUBYTE(0)));
        return;
    }
    // The bank tells the layer peaks but takes no writes of them.
    if (index >= P_LAYER_PEAK && index < P_LAYER_PEAK + kNumberOfLayers)
        return;
    if (index >= P_GEQ_BAND && index < P_GEQ_BAND + kNumberOfGEQBands) {
        if (CheckParameterPayload(mObjectName, message, kGEQBandGainRange))
            GEQBandGainChanged(index - P_GEQ_BAND, message.GetUWORD(0));
        return;
    }
    if (index >= P_FX_RETURN_IN_USE && index < P_FX_SEND_IN_USE + 8) {
        if (message.HasBytes(0, 1)) {
            // One range test covers both blocks of flags, the returns first and the sends behind
            // them. The place within its block is the FX number, and any value but 0 is stored as
            // 1.
            const bool isReturn = index < P_FX_SEND_IN_USE;
            FXUseChanged(isReturn, static_cast<UBYTE>(index - (isReturn ? P_FX_RETURN_IN_USE : P_FX_SEND_IN_USE)),
                         message.GetUBYTE(0) ? 1 : 0);
        }
        return;
    }
    StripMessage(index, message);
}

void cBankSwitcher::StripMessage(UWORD index, const cVXNetMessage& message)
{
    // The per-strip blocks: 15-602 and 624-879, 28 slots each.
    const UWORD firstBase = index < P_CLEAR_ALL_SAFES ? P_FADER : P_DCA_MUTE;
    if (index < firstBase || (index >= P_GEQ_BAND && index < P_DCA_MUTE)) {
        cNetObject::EntrypointMessage(const_cast<cVXNetMessage&>(message));
        return;
    }
    // Rounds the index down to the start of its block. With the first block at 15, index 76 is 61
    // past it, two whole blocks of 28 and 5 more: the base is 71 and the strip is 5.
    const UWORD base = static_cast<UWORD>(firstBase + (index - firstBase) / kStripBlock * kStripBlock);
    const UBYTE strip = static_cast<UBYTE>(index - base);
    const bool isWord = base == P_FADER || base == P_GAIN_VALUE || base == P_PAN_VALUE || base == P_CUSTOM_1_VALUE
        || base == P_CUSTOM_2_VALUE;
    const bool isRange = base == P_CUSTOM_1_RANGE || base == P_CUSTOM_2_RANGE;
    const bool isIn = isWord || isRange || base == P_MUTE || base == P_PAFL || base == P_SELECT || base == P_MIX
        || base == P_PRE_POST_KEY || base == P_ON_KEY || base == P_SAFE || base == P_FROZEN;
    // Blocks the bank only tells, such as names, meters and colours, are no input and go to the
    // base class.
    if (!isIn) {
        cNetObject::EntrypointMessage(const_cast<cVXNetMessage&>(message));
        return;
    }
    // The blocks have 28 slots even on a smaller bank; a write to a slot without a strip is
    // ignored.
    if (strip >= mNumberOfStrips)
        return;
    // The length is checked once for the kind of value, before anything is read: 5 bytes for a
    // range, 2 for a word, 1 for a key.
    if (!message.HasBytes(0, isRange ? 5 : isWord ? 2 : 1)) {
        VX_REPORT_ERROR("%s: parameter %u too short (%u bytes)", mObjectName, index, message.GetLength());
        return;
    }
    cChannelListener& listener = *mListeners[strip];
    const UBYTE byte = message.GetUBYTE(0);
    const UWORD word = isWord || isRange ? message.GetUWORD(0) : 0;
    // A fader or rotary written at the position it holds (a subscriber writing back what it was
    // told) has not moved: nothing is set, and the strip shows no value for it. A flipped fader
    // sets its band whatever it held.
    const bool flipped = mFlipPage != 0 && !IsKeptStrip(strip);
    const bool unmoved = (base == P_FADER && !flipped && word == mFaderPositions[strip])
                         || (base == P_GAIN_VALUE && word == listener.GetGainValue())
                         || (base == P_PAN_VALUE && word == listener.GetPanValue())
                         || (base == P_CUSTOM_1_VALUE && word == listener.GetCustomRotaryValue(CUSTOM_ROTARY_1))
                         || (base == P_CUSTOM_2_VALUE && word == listener.GetCustomRotaryValue(CUSTOM_ROTARY_2));
    if (unmoved)
        return;
    switch (base) {
    case P_FADER: ProcessFaderPosition(strip, word); break;
    case P_MUTE: listener.MutePressed(byte); break;
    case P_GAIN_VALUE: listener.GainRotaryMoved(word); break;
    case P_PAN_VALUE: listener.PanRotaryMoved(word); break;
    case P_CUSTOM_1_VALUE: listener.CustomRotaryMoved(CUSTOM_ROTARY_1, word); break;
    case P_CUSTOM_2_VALUE: listener.CustomRotaryMoved(CUSTOM_ROTARY_2, word); break;
    case P_CUSTOM_1_RANGE:
    case P_CUSTOM_2_RANGE:
        listener.CustomRotaryRangeReceived(base == P_CUSTOM_1_RANGE ? CUSTOM_ROTARY_1 : CUSTOM_ROTARY_2, word,
                                           message.GetUWORD(2), message.GetUBYTE(4) != 0);
        break;
    case P_PAFL: ProcessPAFLSwitch(strip, byte ? 1 : 0); break;
    case P_SELECT: ProcessSelectSwitch(strip, byte ? 1 : 0); break;
    case P_MIX: ProcessMixSwitch(strip, byte ? 1 : 0); break;
    // The pre/post and on keys act on the press only, and only for a user who may change channel
    // routing; the release does nothing.
    case P_PRE_POST_KEY:
        if (byte && mManager.UserHasPermission(PERMISSION_CHANNEL_ROUTING))
            listener.TogglePre();
        break;
    case P_ON_KEY:
        if (byte && mManager.UserHasPermission(PERMISSION_CHANNEL_ROUTING))
            listener.MixSwitchPressed();
        break;
    case P_SAFE: listener.SafePressed(byte ? 1 : 0); break;
    case P_FROZEN: SetStripFrozen(strip, byte != 0); break;
    default: break;
    }
    // After the action, so that the value told is the one the strip ended up with. An unmoved
    // fader or rotary has returned before this and is not told.
    TellHeldKeyValue(base, strip, message);
}

void cBankSwitcher::TellHeldKeyValue(UWORD base, UBYTE strip, const cVXNetMessage& write)
{
    // A key, fader or pan write is held as the strip shows it, but the strip that took it is not
    // told it back by its control: told here by the bus's rule, so that the bank's subscribers and
    // the value last told follow the write (nothing goes out when it was told meanwhile).
    const cChannelStripControl* shown = mVisible[strip];
    UBYTE held = 0;
    // The state is read now rather than taken from the write: if a mute was not accepted, the mute
    // as it still stands is told.
    switch (base) {
    case P_FADER:
    case P_PAN_VALUE: {
        cVXNetMessage& message = PrepareInform(mInformMessage, cParameterMethod(write.GetMethod()), 2);
        message.SetUWORD(base == P_FADER ? mFaderPositions[strip] : mListeners[strip]->GetPanValue(), 0);
        InformValue(message, &write);
        return;
    }
    case P_MUTE: held = shown && shown->IsMuted() ? 1 : 0; break;
    case P_PAFL: held = shown && shown->IsPAFL() ? 1 : 0; break;
    case P_SELECT: held = mSelectIndications[strip]; break;
    case P_SAFE: held = mListeners[strip]->GetSafe(); break;
    case P_FROZEN: held = IsStripFrozen(strip) ? 1 : 0; break;
    // Gain, custom rotaries, mix, pre/post and on writes are not told from here.
    default: return;
    }
    cVXNetMessage& message = PrepareInform(mInformMessage, cParameterMethod(write.GetMethod()), 1);
    message.SetUBYTE(held, 0);
    InformValue(message, &write);
}

void cBankSwitcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 0);
    // Wraps round for a method below the first parameter, which does no harm: such methods go to
    // the base class before the index is used.
    const UWORD index = static_cast<UWORD>(parameterMethod - kFirstParameterMethod);
    auto sendByte = [&](UBYTE value) {
        reply.SetLength(1);
        reply.SetUBYTE(value, 0);
        SendNetMessage(reply);
    };
    auto sendWord = [&](UWORD value) {
        reply.SetLength(2);
        reply.SetUWORD(value, 0);
        SendNetMessage(reply);
    };
    auto sendRange = [&](UWORD lower, UWORD upper, UBYTE type) {
        reply.SetLength(5);
        reply.SetUWORD(lower, 0);
        reply.SetUWORD(upper, 2);
        reply.SetUBYTE(type, 4);
        SendNetMessage(reply);
    };
    if (parameterMethod < kFirstParameterMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    if (index == P_LAYER) {
        sendByte(mCurrentLayer);
        return;
    }
    if (index >= P_LAYER_PEAK && index < P_LAYER_PEAK + kNumberOfLayers) {
        // Answered at once, so that the next tick, which tells it again, tells nobody an unchanged peak.
        if (index - P_LAYER_PEAK < mNumberOfLayers)
            sendByte(LayerPeakOf(static_cast<UBYTE>(index - P_LAYER_PEAK)));
        return;
    }
    if (index == P_VISIBLE) {
        if (PackVisibleChannelStripSettingsMessage(reply))
            SendNetMessage(reply);
        return;
    }
    if (index == P_ASSIGNMENTS) {
        const UWORD length = static_cast<UWORD>(mNumberOfLayers * mNumberOfStrips * 2);
        reply.SetLength(length);
        UWORD offset = 0;
        for (UBYTE l = 0; l < mNumberOfLayers; ++l) {
            for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
                const sChannelStripKey key = GetAssignment(l, s);
                reply.SetUBYTE(static_cast<UBYTE>(key.mStripType), offset++);
                reply.SetUBYTE(key.mStripNumber, offset++);
            }
        }
        SendNetMessage(reply);
        return;
    }
    const bool firstBlocks = index >= P_FADER && index < P_GEQ_BAND;
    const bool secondBlocks = index >= P_DCA_MUTE && index < P_VISIBLE
        && !(index >= P_LAYER_PEAK && index < P_LAYER_PEAK + kNumberOfLayers);
    if (!firstBlocks && !secondBlocks) {
        VX_REPORT_ERROR("Method undefined at this level: 0x%04X", parameterMethod.Value());
        return;
    }
    const UWORD firstBase = firstBlocks ? P_FADER : P_DCA_MUTE;
    UWORD base = static_cast<UWORD>(firstBase + (index - firstBase) / kStripBlock * kStripBlock);
    if (index >= P_PEAK && index < P_VISIBLE) // the peak blocks sit after the four layer peaks
        base = static_cast<UWORD>(P_PEAK + (index - P_PEAK) / kStripBlock * kStripBlock);
    const UBYTE strip = static_cast<UBYTE>(index - base);
    if (strip >= mNumberOfStrips)
        return;
    const cChannelListener& l = *mListeners[strip];
    const cChannelStripControl* shown = mVisible[strip];
    switch (base) {
    case P_FADER: sendWord(mFaderPositions[strip]); break;
    case P_MUTE: sendByte(shown && shown->IsMuted() ? 1 : 0); break;
    case P_PAFL: sendByte(shown && shown->IsPAFL() ? 1 : 0); break;
    case P_DCA_MUTE: sendByte(shown && shown->IsDCAMuted() ? 1 : 0); break;
    case P_GAIN_VALUE: sendWord(l.GetGainValue()); break;
    case P_PAN_VALUE: sendWord(l.GetPanValue()); break;
    case P_GAIN_RANGE: sendRange(l.GetGainRangeLower(), l.GetGainRangeUpper(), 0); break;
    case P_PAN_RANGE: sendRange(l.GetPanRangeLower(), l.GetPanRangeUpper(), 0); break;
    case P_CUSTOM_1_VALUE: sendWord(l.GetCustomRotaryValue(CUSTOM_ROTARY_1)); break;
    case P_CUSTOM_2_VALUE: sendWord(l.GetCustomRotaryValue(CUSTOM_ROTARY_2)); break;
    case P_CUSTOM_1_RANGE:
    case P_CUSTOM_2_RANGE: {
        const eCustomRotaryId id = base == P_CUSTOM_1_RANGE ? CUSTOM_ROTARY_1 : CUSTOM_ROTARY_2;
        sendRange(l.GetCustomRotaryRangeLower(id), l.GetCustomRotaryRangeUpper(id),
                  l.GetCustomRotaryRangeLevelType(id) ? 1 : 0);
        break;
    }
    case P_SELECT: sendByte(mSelectIndications[strip]); break;
    case P_MIX: sendByte(MixKeyOf(strip)); break;
    case P_PRE: sendByte(l.GetPre()); break;
    case P_PRE_POST_MODE: sendByte(static_cast<UBYTE>(l.GetPrePostMode())); break;
    case P_ON: sendByte(l.GetOn()); break;
    case P_ON_MODE: sendByte(static_cast<UBYTE>(l.GetOnMode())); break;
    case P_IN_DCA_GROUP: sendByte(l.GetInDCAGroup()); break;
    case P_SAFE: sendByte(l.GetSafe()); break;
    case P_COLOUR: sendByte(l.GetStripColour()); break;
    case P_TYPE: sendByte(static_cast<UBYTE>(l.GetChannelStripType())); break;
    case P_PEAK: sendByte(l.GetPeak()); break;
    case P_LOWER_DISPLAY: sendByte(static_cast<UBYTE>(l.GetLowerDisplayType())); break;
    case P_FROZEN: sendByte(IsStripFrozen(strip) ? 1 : 0); break;
    case P_TEXT: {
        const std::string& text = l.GetStripText();
        reply.SetLength(static_cast<UWORD>(text.size() + 1));
        reply.SetString(text.c_str(), 0);
        SendNetMessage(reply);
        break;
    }
    default:
        VX_REPORT_ERROR("Method undefined at this level: 0x%04X", parameterMethod.Value());
        break;
    }
}

UBYTE cBankSwitcher::LayerPeakOf(UBYTE layer) const
{
    // Looks at the bound controls instead of the visible ones, so a peak shows up on layers that
    // are not on the surface at the moment. A hidden FX channel does not count.
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const cChannelStripControl* bound = BoundControl(layer, s);
        if (bound && !IsHidden(bound) && bound->IsPeak())
            return 1;
    }
    return 0;
}

void cBankSwitcher::ActionTick()
{
    // The peaks are worked out afresh on each tick from the controls' peak flags, so nothing has
    // to report a change of peak to the bank.
    for (UBYTE l = 0; l < mNumberOfLayers; ++l)
        InformByte(static_cast<UWORD>(P_LAYER_PEAK + l), LayerPeakOf(l));
    for (auto& listener : mListeners)
        listener->TickTextTimer();
}

// Keys -------------------------------------------------------------------------------------------

void cBankSwitcher::SectionKey(UWORD index, bool on)
{
    switch (index) {
    case P_LEFT_ASSIGN:
    case P_MIDDLE_ASSIGN:
        (index == P_LEFT_ASSIGN ? mLeftAssign : mMiddleAssign) = on;
        // The left and the middle key both hold the mode: letting go of one while the other is
        // held keeps it on. The pre/post keys below work the same way.
        mAssignMode = mLeftAssign ? true : mMiddleAssign;
        break;
    case P_LEFT_PRE_POST:
    case P_MIDDLE_PRE_POST:
        (index == P_LEFT_PRE_POST ? mLeftPrePost : mMiddlePrePost) = on;
        mPrePostMode = mLeftPrePost ? true : mMiddlePrePost;
        // Entering the mode darkens the select keys, leaving it lights the one of the selected
        // channel again.
        RecomputeSelectIndications();
        break;
    case P_COPY:
        mCopy = on;
        break;
    case P_PASTE:
        mPaste = on;
        break;
    case P_RESET:
        mReset = on;
        if (on) {
            // Reset together with safes clears all safes, reset together with freeze clears all
            // freezes. The freeze and safes cases below test mReset as well, so the order in which
            // the two keys are pressed does not matter.
            if (mSafesMode)
                RequestClearAllSafes();
            else if (mFreezeMode)
                UnfreezeAllStrips();
        }
        break;
    case P_FREEZE:
        // Freeze and safes exclude each other: the one that is on first blocks the other. Neither
        // can change during a flip, whose faders and select keys mean something else.
        if (mFlipPage != 0 || mSafesMode)
            break;
        mFreezeMode = on;
        if (!on) {
            for (UBYTE s = 0; s < mNumberOfStrips; ++s)
                ShowMixKey(s);
            // The banks are linked to the same switches, so only the left one passes the end of
            // the mode to the manager; otherwise it would be told once per bank.
            if (mBank == BANK_LEFT)
                mManager.FreezeModeEnded();
        } else {
            if (mReset)
                UnfreezeAllStrips();
            InformFrozenAsMix();
        }
        break;
    case P_SAFES:
        if (mFlipPage != 0 || mFreezeMode)
            break;
        mSafesMode = on;
        if (mBank == BANK_LEFT)
            mManager.SafesModeChanged(on);
        if (on && mReset)
            RequestClearAllSafes();
        break;
    default:
        break;
    }
}

void cBankSwitcher::RequestClearAllSafes()
{
    // The reset and safes keys reach every bank, so the left one alone asks, to keep it to one
    // request. The request has no payload.
    if (mBank != BANK_LEFT)
        return;
    Inform(P_CLEAR_ALL_SAFES, nullptr, 0);
}

void cBankSwitcher::ProcessSelectSwitch(UBYTE strip, UBYTE value)
{
    // Without the permission the key stays as it shows (the held key is told after the write).
    if (!mManager.UserHasPermission(PERMISSION_SEL_KEYS))
        return;
    cChannelStripControl* c = mVisible[strip];
    // The writer holds its new value already, so the stored state follows at once; the branches
    // below set it back where the press is not taken as a selection.
    mSelectIndications[strip] = value;
    // With copy, paste or reset held, the key names a channel instead of selecting it. Empty
    // strips and GEQ bands have none to name.
    if (c && IsCopyPasteReset() && c->GetStripType() != STRIP_NONE && mFlipPage == 0) {
        const UBYTE key[2] = { static_cast<UBYTE>(c->GetStripType()), c->GetStripNumber() };
        Inform(P_ASSIGNMENT_OF_SELECT, key, 2);
    }
    // In a flip the key sets its band to 0 dB, whether it was written on or off. The kept strip
    // shows a real channel, so its key goes on to the normal handling.
    if (mFlipPage != 0 && !IsKeptStrip(strip)) {
        ResetGEQBand(strip);
        return;
    }
    if (IsCopyPasteReset()) {
        SetSelectIndication(strip, IsSelectedChannel(c) ? 1 : 0);
        return;
    }
    if (!c || c->GetStripType() == STRIP_NONE) {
        SetSelectIndication(strip, 0);
        return;
    }
    if (mPrePostMode) {
        if (value) {
            c->TogglePre();
            SetSelectIndication(strip, 0);
        } else {
            mManager.SelectChannel(mChannels.GetUnusedChannel());
        }
        return;
    }
    // A key written as it shows (lit on the selected channel, dark on another) selects nothing:
    // a dark key released would otherwise take the selection from the channel that has it.
    if ((value != 0) == IsSelectedChannel(c)) {
        mSelectIndications[strip] = value;
        return;
    }
    mManager.ChangeSelection(value ? c : mChannels.GetUnusedChannel());
}

// A write the key does not take as a mix change leaves the key as it shows: told by the value
// rule, its writer hears it only when it wrote the other state, the others nothing.
void cBankSwitcher::ProcessMixSwitch(UBYTE strip, UBYTE value)
{
    if (!mManager.UserHasPermission(PERMISSION_MIX_KEYS)) {
        ShowMixKey(strip);
        return;
    }
    cChannelStripControl* c = mVisible[strip];
    cChannelListener& listener = *mListeners[strip];
    // The modes are tested in order: assign, copy/paste/reset, freeze, safes, then the mix itself.
    // An empty strip gets past this point only in freeze mode, where it can be frozen like any
    // other.
    if (!mFreezeMode && (!c || c->GetStripType() == STRIP_NONE)) {
        ShowMixKey(strip);
        return;
    }
    if (mAssignMode) {
        listener.MixSwitchPressed();
        ShowMixKey(strip);
        return;
    }
    if (IsCopyPasteReset()) {
        if (mFlipPage == 0) {
            // Takes the stored key, while the select key tells the shown control's own number. For
            // a strip assigned to input 7 of a linked pair this tells 7, the select key 6.
            const sChannelStripKey key = GetAssignment(EffectiveLayer(strip), strip);
            const UBYTE bytes[2] = { static_cast<UBYTE>(key.mStripType), key.mStripNumber };
            Inform(P_ASSIGNMENT_OF_MIX, bytes, 2);
        }
        ShowMixKey(strip);
        return;
    }
    if (mFreezeMode) {
        SetStripFrozen(strip, value != 0);
        return;
    }
    if (mSafesMode) {
        listener.SafePressed(value);
        return;
    }
    // The control cannot be null here: a null one gets past the first test only in freeze mode,
    // and that has returned above.
    if (c->GetStripType() == STRIP_MIDI) {
        listener.MixSwitchChanged(value);
        return;
    }
    // As for the select keys: a key written as it shows (lit on the current mix, dark on another)
    // leaves the mix as it is.
    if ((value != 0) == c->IsSelectedMix())
        return;
    if (value)
        mManager.ChangeMix(c->GetStripType(), c->GetStripNumber(), c->GetFirstChannel());
    else
        mManager.ChangeToDefaultMix();
}

void cBankSwitcher::ProcessPAFLSwitch(UBYTE strip, UBYTE value)
{
    cChannelStripControl* c = mVisible[strip];
    // Read before the listener acts, since the press itself changes the PAFL state it is compared
    // with.
    const bool wasPAFL = c && c->IsPAFL();
    mListeners[strip]->PAFLPressed(value);
    // A key written as it shows is no press: the selection and the mix do not follow it (a walk
    // of every strip's key written back would otherwise select each strip in turn).
    if (!c || (value != 0) == wasPAFL)
        return;
    const eChannelStripType type = c->GetStripType();
    if (type == STRIP_NONE)
        value = 0;
    if (mSelectFollowsPAFL && mManager.UserHasPermission(PERMISSION_SEL_KEYS) && mFlipPage == 0
        && type != STRIP_MIDI) {
        if (value)
            mManager.SelectChannel(c);
        else if (c == mSelectedChannel)
            mManager.SelectChannel(mChannels.GetUnusedChannel());
    }
    const bool inputSide = type == STRIP_INPUT || type == STRIP_MONO_GROUP || type == STRIP_STEREO_GROUP
        || type == STRIP_FX_RETURN;
    // A range over the strip type enum, so a type added between these two would be taken as a mix
    // here.
    const bool mixSide = type >= STRIP_MONO_AUX && type <= STRIP_STEREO_MATRIX;
    if (((mMixFollowsInputPAFL && inputSide) || (mMixFollowsMixPAFL && mixSide))
        && mManager.UserHasPermission(PERMISSION_MIX_KEYS)) {
        if (value)
            mManager.SetMix(type, c->GetStripNumber(), c->GetFirstChannel());
        else if (c->IsSelectedMix())
            mManager.RestoreDefaultMix();
    }
}

void cBankSwitcher::ProcessFaderPosition(UBYTE strip, UWORD position)
{
    // The old position is needed below to tell which way the fader moved, so it is kept before the
    // new one is stored.
    const UWORD previous = mFaderPositions[strip];
    mFaderPositions[strip] = position;
    if (mFlipPage == 0 || IsKeptStrip(strip)) {
        if (mReset) {
            // With reset held, a fader does not follow the hand: moved up it goes to 0 dB, moved
            // down to the bottom. From 100, a move to 101 ends at 0 dB and a move to 99 at 0.
            const UWORD snapped = position > previous ? cFaderLaw::kZeroDBPosition : 0;
            SetFaderPosition(strip, snapped);
            position = snapped;
        }
        // The listener gets the move twice, as the gain that belongs to the position and as the
        // position itself, both after a reset has replaced it.
        mListeners[strip]->FaderMoved(cFaderLaw::GainOfPosition(position));
        mListeners[strip]->FaderPositionMoved(position);
        return;
    }
    const int band = GetBandOfStrip(strip);
    // A flipped strip without a band has nothing to set, so its move stops here.
    if (band < 0)
        return;
    const UWORD gain = GainOfFlipPosition(position);
    // The flipped fader sets the band directly: the gain is stored, told on the band's parameter,
    // then shown on the select key and the display.
    mBandGains[band] = gain;
    InformWord(static_cast<UWORD>(P_GEQ_BAND + band), gain);
    SetSelectIndication(strip, IsBandAtZeroDB(gain) ? 1 : 0);
    ShowChangedBandGain(strip, band);
}

// GEQ fader flip ---------------------------------------------------------------------------------

void cBankSwitcher::SetFlipRanges(ULONG consoleID)
{
    // Both pages start empty, so a console or bank not named below has no bands in a flip.
    mPages[0] = mPages[1] = {};
    // Side by side the banks show one run of bands per page, and the pages overlap. For ID 2 they
    // are 0-15 and 12-27; for ID 3, where the middle bank joins in, 0-23 and 4-27. Changing one
    // bank's range means changing its neighbour's.
    if (consoleID == 2) {
        if (mBank == BANK_LEFT) {
            mPages[0] = { 0, 11 };
            mPages[1] = { 12, 23 };
        } else if (mBank == BANK_RIGHT) {
            mPages[0] = { 12, 15 };
            mPages[1] = { 24, 27 };
        }
    } else if (consoleID == 3) {
        if (mBank == BANK_LEFT) {
            mPages[0] = { 0, 11 };
            mPages[1] = { 4, 15 };
        } else if (mBank == BANK_MIDDLE) {
            mPages[0] = { 12, 19 };
            mPages[1] = { 16, 23 };
        } else if (mBank == BANK_RIGHT) {
            mPages[0] = { 20, 23 };
            mPages[1] = { 24, 27 };
        }
    }
}

cBankSwitcher::sPageRange cBankSwitcher::CurrentPage() const
{
    return mFlipPage == 1 || mFlipPage == 2 ? mPages[mFlipPage - 1] : sPageRange {};
}

int cBankSwitcher::GetBandOfStrip(UBYTE strip) const
{
    const sPageRange page = CurrentPage();
    if (mFlipPage == 0 || page.IsEmpty())
        return -1;
    // On the page 12-23, strip 5 is band 17. On 24-27, strip 4 would be band 28, which is past the
    // page, so it gets -1 and shows nothing.
    const int band = strip + page.mFirst;
    return band > page.mLast || band >= kNumberOfGEQBands ? -1 : band;
}

UWORD cBankSwitcher::GainOfFlipPosition(UWORD position)
{
    // Uses the low eight bits of the position, 0 to 255 over the whole flip range. Position 128
    // lies about 3084 above the floor.
    return static_cast<UWORD>(std::trunc(static_cast<double>(position & 0xFF) * static_cast<double>(kFlipStep)
                                         + kGEQFlipFloor));
}

UBYTE cBankSwitcher::FlipPositionOfGain(UWORD gain)
{
    // Gains outside the flip's +-12 dB stay at the fader's ends.
    const double position = std::trunc((static_cast<double>(gain) - kGEQFlipFloor) / static_cast<double>(kFlipStep));
    // Clamped before the cast, because a negative or too large double has no defined value as a
    // byte. A gain 2410 above the floor gives position 100.
    return static_cast<UBYTE>(std::clamp(position, 0.0, 255.0));
}

bool cBankSwitcher::IsBandAtZeroDB(UWORD gain)
{
    return gain >= kBandZeroLow && gain <= kBandZeroHigh;
}

bool cBankSwitcher::HasGEQ(const cChannelStripControl* control)
{
    if (!control)
        return false;
    const eChannelStripType type = control->GetStripType();
    // Two ranges over the strip type enum, so the order of its values matters: a type inserted
    // inside one of them would be taken to have a GEQ.
    return (type >= STRIP_MONO_GROUP && type <= STRIP_STEREO_AUX) || (type >= STRIP_MAIN_MC && type <= STRIP_STEREO_MATRIX);
}

void cBankSwitcher::GEQFlipPressed()
{
    // Freeze and safes refuse the flip just as SectionKey refuses them during one. The selection
    // needs a GEQ for every press; SelectedChannelChanged ends a flip whose channel has none.
    if (mFreezeMode || mSafesMode || !HasGEQ(mSelectedChannel))
        return;
    CycleGEQFlip();
}

void cBankSwitcher::CycleGEQFlip()
{
    // The key steps through page 1, page 2 and back to the channels. Going to page 2 needs a
    // refresh only, since the strips have been taken off their channels already.
    switch (mFlipPage) {
    case 0:
        mMeterReset = 1;
        // Set before EnterGEQFlip, which asks GetBandOfStrip for the bands of this page; with page
        // 0 it would find none.
        mFlipPage = 1;
        EnterGEQFlip();
        break;
    case 1:
        mMeterReset = 1;
        mFlipPage = 2;
        RefreshGEQFlip();
        break;
    default:
        ExitGEQFlip();
        break;
    }
}

void cBankSwitcher::EnterGEQFlip()
{
    InformByte(P_GEQ_FLIP, 1);
    cChannelStripControl* unused = mChannels.GetUnusedChannel();
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        // Strips without a band in this flip go to the bottom, so that no fader is left standing
        // at a channel's level.
        if (GetBandOfStrip(s) < 0)
            SetFaderPosition(s, 0);
        // The strips let go of their channels, so that level changes there no longer move faders
        // that now stand for bands.
        AttachStrip(unused, s);
    }
    // One strip of the right bank keeps the selected channel during the flip. It is attached after
    // the loop, which would otherwise put the unused channel back on it.
    if (mBank == BANK_RIGHT && mNumberOfStrips > kKeptStrip)
        AttachStrip(mSelectedChannel, kKeptStrip);
    RefreshGEQFlip();
}

void cBankSwitcher::RestartGEQFlip(cChannelStripControl* control)
{
    // A new channel starts again on page 1. The other strips hold the unused channel already, so
    // only the kept strip changes.
    mFlipPage = 1;
    if (mBank == BANK_RIGHT && mNumberOfStrips > kKeptStrip)
        AttachStrip(control, kKeptStrip);
    RefreshGEQFlip();
}

void cBankSwitcher::RefreshGEQFlip()
{
    if (mFlipPage == 0)
        return;
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const int band = GetBandOfStrip(s);
        if (band < 0)
            continue;
        // The gains are kept up to date outside a flip too, so the faders can be set from
        // mBandGains without asking the selected channel.
        SetFaderPosition(s, FlipPositionOfGain(mBandGains[band]));
        SetSelectIndication(s, IsBandAtZeroDB(mBandGains[band]) ? 1 : 0);
    }
    for (UBYTE s = 0; s < mNumberOfStrips; ++s)
        ShowGEQBand(s);
}

void cBankSwitcher::ExitGEQFlip()
{
    // Cleared first, because RecomputeSelectIndications does nothing while a page is set. That
    // call is still needed after the strips are attached: in pre/post mode AttachStrip does not
    // touch the select keys, which still show the bands.
    mFlipPage = 0;
    InformByte(P_GEQ_FLIP, 0);
    ApplyStripAssignments();
    RecomputeSelectIndications();
}

void cBankSwitcher::ShowGEQBand(UBYTE strip)
{
    if (strip >= mNumberOfStrips)
        return;
    const int band = GetBandOfStrip(strip);
    cChannelListener& listener = *mListeners[strip];
    if (band < 0) {
        // The kept strip shows a real channel, so its name and colour stay. Other strips without a
        // band are blanked. A bank may have no LED interface, hence the tests of mLEDs.
        if (IsKeptStrip(strip))
            return;
        if (mLEDs)
            mLEDs->SetStripColour(static_cast<UBYTE>(mStripOffset + strip), 0);
        listener.SetStripText("");
        return;
    }
    if (mLEDs)
        mLEDs->SetStripColour(static_cast<UBYTE>(mStripOffset + strip), 1);
    if (mManager.IsAlternativeView())
        listener.ShowGain(mBandGains[band]);
    else
        listener.SetStripText(kBandNames[band]);
}

void cBankSwitcher::ShowChangedBandGain(UBYTE strip, int band)
{
    cChannelListener& listener = *mListeners[strip];
    // In the alternative view the gain stays on the display. In the normal view it appears only if
    // values are to be shown, and then for a time; the band name goes along for the listener to
    // use.
    if (mManager.IsAlternativeView())
        listener.ShowGain(mBandGains[band]);
    else if (mManager.GetShowValues())
        listener.ShowTemporaryGain(mBandGains[band], kBandNames[band]);
}

void cBankSwitcher::ResetGEQBand(UBYTE strip)
{
    const int band = GetBandOfStrip(strip);
    // A flipped strip without a band only has its key darkened again.
    if (band < 0) {
        SetSelectIndication(strip, 0);
        return;
    }
    mBandGains[band] = kGEQZeroDB;
    InformWord(static_cast<UWORD>(P_GEQ_BAND + band), kGEQZeroDB);
    SetFaderPosition(strip, kGEQResetPosition);
    // Lit without a test, since the band has just been set to 0 dB.
    SetSelectIndication(strip, 1);
    ShowChangedBandGain(strip, band);
}

void cBankSwitcher::GEQBandGainChanged(int band, UWORD gain)
{
    // Stored even when the band is not on the page, so that a later flip starts from the right
    // gain. The caller has checked the range of band and gain.
    mBandGains[band] = gain;
    const sPageRange page = CurrentPage();
    if (mFlipPage == 0 || page.IsEmpty() || band < page.mFirst || band > page.mLast)
        return;
    // The reverse of GetBandOfStrip: on the page 12-23, band 17 is strip 5. Unlike a fader move,
    // the gain is not told on the band's parameter here, since it came in there.
    const UBYTE strip = static_cast<UBYTE>(band - page.mFirst);
    if (strip >= mNumberOfStrips)
        return;
    ShowGEQBand(strip);
    SetSelectIndication(strip, IsBandAtZeroDB(gain) ? 1 : 0);
    SetFaderPosition(strip, FlipPositionOfGain(gain));
}

void cBankSwitcher::ProcessGEQMeters(const cVXNetMessage& message)
{
    if (mFlipPage == 0)
        return;
    if (!message.HasBytes(0, kRTAMessageLength)) {
        VX_REPORT_ERROR("%s: RTA message of %u bytes, %d needed", mObjectName, message.GetLength(), kRTAMessageLength);
        return;
    }
    // The frame ends with the number of the loudest band, counted in RTA bands like rtaBand below.
    const UBYTE loudest = message.GetUBYTE(kRTAMessageLength - 1);
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const int band = GetBandOfStrip(s);
        if (band < 0)
            continue;
        // The RTA frame has two more bands in front of the GEQ's first, so band 0 is read from
        // word 2, bytes 4 and 5.
        const int rtaBand = band + 2;
        InformStripMeter(s, message.GetUWORD(static_cast<UWORD>(2 * rtaBand)), mMeterReset);
        if (mLEDs)
            mLEDs->SetStripPeakLED(static_cast<UBYTE>(mStripOffset + s),
                                   mManager.GetRTAOption() && rtaBand == loudest ? 1 : 0);
    }
    // The flag goes with the meters of the first frame after a page change and is cleared only
    // when all strips have had it.
    mMeterReset = 0;
}

// Links ------------------------------------------------------------------------------------------

void cBankSwitcher::LinkSectionControls()
{
    char name[sParameterLinkingCommand::kPathSize];
    char child[sParameterLinkingCommand::kPathSize + 16];
    const char* own = mObjectName;
    const char* prefix = mManager.GetNamePrefix();
    // Control names count from 1, the bank's members from 0. Strip names count over the whole
    // surface: with an offset of 12, the bank's strip 0 is control 13.
    const int b = mBank + 1;
    if (mNumberOfStrips > 0) {
        std::snprintf(name, sizeof name, sSurfaceControlNames::kRadioSwitchManagerFormat, b);
        Link(name, 0, own, P_LAYER, true, true);
        Link(name, 2, own, P_GEQ_FLIP, true, true);
        // Links all layer LEDs, also of layers this bank does not have; ActionTick tells peaks
        // only for its own.
        for (UBYTE l = 0; l < kNumberOfLayers; ++l) {
            std::snprintf(name, sizeof name, sSurfaceControlNames::kLayerPeakLEDFormat, b, l + 1);
            Link(own, static_cast<UWORD>(P_LAYER_PEAK + l), name, 0, false, false);
        }
    }
    // The middle section keys are linked only on this console; elsewhere mMiddleAssign and
    // mMiddlePrePost are not driven by these links.
    const bool larger = mConsoleID == 3;
    Link(sSurfaceControlNames::kLeftAssignSwitch, 0, own, P_LEFT_ASSIGN, false, true);
    Link(sSurfaceControlNames::kLeftPrePostSwitch, 0, own, P_LEFT_PRE_POST, false, true);
    if (larger) {
        Link(sSurfaceControlNames::kMiddleAssignSwitch, 0, own, P_MIDDLE_ASSIGN, false, true);
        Link(sSurfaceControlNames::kMiddlePrePostSwitch, 0, own, P_MIDDLE_PRE_POST, false, true);
    }
    Link(sSurfaceControlNames::kCopySwitch, 0, own, P_COPY, false, true);
    Link(sSurfaceControlNames::kPasteSwitch, 0, own, P_PASTE, false, true);
    Link(sSurfaceControlNames::kResetSwitch, 0, own, P_RESET, false, true);
    Link(sSurfaceControlNames::kFreezeInLayersSwitch, 0, own, P_FREEZE, false, true);
    Link(sSurfaceControlNames::kSafesSwitch, 0, own, P_SAFES, false, true);
    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const int g = mStripOffset + s + 1;
        std::snprintf(name, sizeof name, sSurfaceControlNames::kMotorFaderFormat, g);
        Link(own, static_cast<UWORD>(P_FADER + s), name, 0, true, true);
        std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelMuteSwitchFormat, g);
        Link(own, static_cast<UWORD>(P_MUTE + s), name, 0, true, true);
        std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelDCAMuteLEDFormat, g);
        Link(own, static_cast<UWORD>(P_DCA_MUTE + s), name, 0, false, true);
        std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelRotaryFormat, g);
        // Each row names the bank's block, the rotary's child, the child's parameter and the
        // direction. Gain and pan ranges only go out to the rotary; custom ranges go both ways,
        // which matches the ranges StripMessage accepts.
        const struct
        {
            UWORD mBase;
            int mChild;
            UWORD mParameter;
            bool mBoth;
        } rotaryLinks[] = {
            { P_GAIN_RANGE, 1, 2, false },     { P_GAIN_VALUE, 1, 0, true },     { P_PAN_RANGE, 2, 2, false },
            { P_PAN_VALUE, 2, 0, true },       { P_CUSTOM_1_RANGE, 3, 2, true }, { P_CUSTOM_2_RANGE, 4, 2, true },
            { P_CUSTOM_1_VALUE, 3, 0, true },  { P_CUSTOM_2_VALUE, 4, 0, true },
        };
        for (const auto& link : rotaryLinks) {
            std::snprintf(child, sizeof child, sSurfaceControlNames::kRotaryChildFormat, name, link.mChild);
            Link(own, static_cast<UWORD>(link.mBase + s), child, link.mParameter, link.mBoth, true);
        }
        std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelMeterFormat, g);
        Link(own, static_cast<UWORD>(P_METER + s), name, 0, false, false);
        std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelPAFLSwitchFormat, g);
        Link(own, static_cast<UWORD>(P_PAFL + s), name, 0, true, true);
        std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelSelectSwitchFormat, g);
        Link(own, static_cast<UWORD>(P_SELECT + s), name, 0, true, true);
        std::snprintf(name, sizeof name, sSurfaceControlNames::kChannelMixSwitchFormat, g);
        Link(own, static_cast<UWORD>(P_MIX + s), name, 0, true, true);
    }
    AddOptionalParameterLinkingCommand(sMeteringRepeaterParameters::kObjectName,
                                       kMeteringRepeaterRTAMethod, own, MethodOf(P_RTA), false, 0, 0);
    // This name and the FX channels' carry the manager's prefix, while the metering repeater above
    // is linked by its plain name.
    std::snprintf(name, sizeof name, "%s%s", prefix, sSceneSafeManagerParameters::kSceneSafeManagerName);
    AddOptionalParameterLinkingCommand(own, MethodOf(P_CLEAR_ALL_SAFES), name, kSceneSafeClearAllMethod, false, 0, 0);
    std::snprintf(name, sizeof name, "%s%s", prefix, cFXChannelsTypes::kObjectName);
    // Each unit's return and send flags come in one way only and end in FXUseChanged, which hides
    // or shows the strips of that unit.
    for (UWORD n = 0; n < cFXChannelsTypes::kNumberOfUnits; ++n) {
        Link(name, IndexOf(cFXChannelsTypes::kReturnParameter, n), own,
             static_cast<UWORD>(P_FX_RETURN_IN_USE + n), false, true);
        Link(name, IndexOf(cFXChannelsTypes::kSendParameter, n), own,
             static_cast<UWORD>(P_FX_SEND_IN_USE + n), false, true);
    }
}

void cBankSwitcher::LinkChannelSelectorGEQ()
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof name, "%s%s", mManager.GetNamePrefix(), sChannelSelectorParameters::kObjectName);
    for (int band = 0; band < kNumberOfGEQBands; ++band) {
        // A band is linked once, even if it is on both pages, and only if this bank can show it.
        // For console ID 2 the right bank links 12-15 and 24-27. The link works both ways: fader
        // moves go out and gain changes come back.
        bool onPage = false;
        for (const sPageRange& page : mPages)
            onPage = onPage || (band >= page.mFirst && band <= page.mLast);
        if (onPage)
            AddOptionalParameterLinkingCommand(name, kChannelSelectorGEQMethod + band, mObjectName,
                                               MethodOf(P_GEQ_BAND) + band, true, 0, 0);
    }
}
