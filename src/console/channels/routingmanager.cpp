/*
 * Finds the parameters that carry the routing between two channels, in two steps. GetRoutingParams
 * sorts both channels into categories, looks up a slot in kRoutingSlots and returns a copy of that
 * record. GetParamOffset, called on the copy with the same two channels, works out which one is
 * the bus side and the index to add to the bases. The constructor fills the records once; after
 * that only mMainMixMode changes, and it decides between a main record and its alternative.
 */
#include "console/channels/routingmanager.h"

#include "console/channels/channel.h"
#include "console/routing/discoveredunit.h"
#include "net/core/errorreport.h"
#include "net/records/mixerparameters.h"

#include <cstring>
#include <utility>

namespace {

constexpr int kNumberOfCategories = 9; // the categories of the index table, ROUTING_INPUT .. ROUTING_WEDGE_IEM

// slot = kRoutingSlots[category of the second channel][category of the first channel]
constexpr int kRoutingSlots[kNumberOfCategories][kNumberOfCategories] = {
    { 0, 0, 1, 2, 0, 0, 3, 18, 0 },        // input
    { 0, 0, 4, 5, 0, 0, 6, 19, 0 },        // FX return
    { 7, 8, 0, 9, 0, 0, 0, 20, 0 },        // group
    { 10, 11, 12, 0, 0, 0, 0, 20, 0 },     // aux
    { 0, 0, 13, 14, 0, 15, 0, 20, 0 },     // matrix
    { 22, 23, 24, 0, 0, 0, 0, 20, 0 },     // main
    { 16, 17, 0, 0, 0, 0, 0, 21, 0 },      // FX send
    { 18, 19, 20, 20, 20, 20, 21, 0, 0 },  // DCA
    { 25, 26, 27, 27, 27, 27, 28, 0, 0 },  // wedge, IEM
};

constexpr UBYTE kLRPlusMonoMainMode = 3;

struct sSideValues
{
    int mValue = 0;
    // Multiplies the other side's index: rule 0 uses the scale of the bus side, rule 1 that of the
    // channel side.
    int mScale = 0;
};

// (c, b) of the bus side and (f, e) of the channel side: the index within the category and the
// count it is scaled by.
sSideValues SideValues(const cChannel& channel, eRoutingCategory category, bool busSide)
{
    switch (category) {
    case ROUTING_INPUT:
        return { channel.GetSlotIndex(), 48 };
    case ROUTING_FX_RETURN:
        return { channel.GetSlotIndex() % 4, 4 };
    case ROUTING_GROUP:
        return { channel.GetMixNumber(), 30 };
    case ROUTING_AUX:
        return { channel.GetBusNumber(), 30 };
    case ROUTING_MATRIX:
    case ROUTING_ANY_MIX:
        return { channel.GetMixNumber(), 20 };
    case ROUTING_MAIN:
        // As a bus, a main counts as index 0 of 1, so rule 0 comes down to the channel's index:
        // input slot 5 gives 0 + 5 * 1 = 5. LR and mono main thus share an offset and differ only
        // in the assign base.
        return busSide ? sSideValues { 0, 1 } : sSideValues { channel.GetMixNumber(), 20 };
    case ROUTING_FX_SEND:
        // Aux and FX send buses share the same send bases and the width of 30, so only the bus
        // number keeps their parameters apart.
        return busSide ? sSideValues { channel.GetBusNumber(), 30 } : sSideValues { channel.GetSlotIndex() % 2, 2 };
    case ROUTING_DCA:
        return { channel.GetSlotIndex(), 16 };
    case ROUTING_WEDGE_IEM:
        return { channel.GetChannelStripType() == STRIP_STEREO_IEM ? 1 : 0, 1 };
    case ROUTING_NONE:
        return {};
    default:
        VX_REPORT_ERROR(busSide ? "Invalid ChannelType" : "Invalid MixChannelType");
        return {};
    }
}

} // namespace

sRoutingParams::sRoutingParams(UWORD assign, UWORD level, UWORD prePost, UWORD pan, eRoutingCategory bus,
                               eRoutingCategory channel, int rule)
    : mAssignParam(assign)
    , mLevelParam(level)
    , mPrePostParam(prePost)
    , mPanParam(pan)
    , mBusCategory(bus)
    , mChannelCategory(channel)
    , mOffsetRule(rule)
{
}

// Written out because the unique_ptr member cannot be copied. mAlternative starts null, so a
// record can be copied into its own alternative without nesting.
sRoutingParams::sRoutingParams(const sRoutingParams& other)
    : mAssignParam(other.mAssignParam)
    , mLevelParam(other.mLevelParam)
    , mPrePostParam(other.mPrePostParam)
    , mPanParam(other.mPanParam)
    , mBusCategory(other.mBusCategory)
    , mChannelCategory(other.mChannelCategory)
    , mOffsetRule(other.mOffsetRule)
{
}

sRoutingParams& sRoutingParams::operator=(const sRoutingParams& other)
{
    if (this != &other) {
        mAssignParam = other.mAssignParam;
        mLevelParam = other.mLevelParam;
        mPrePostParam = other.mPrePostParam;
        mPanParam = other.mPanParam;
        mBusCategory = other.mBusCategory;
        mChannelCategory = other.mChannelCategory;
        mOffsetRule = other.mOffsetRule;
        // The old alternative belonged to the overwritten values, so a record must be assigned
        // before its alternative is made.
        mAlternative.reset();
    }
    return *this;
}

int sRoutingParams::GetParamOffset(const cChannel* first, const cChannel* second, char* objectName) const
{
    if (objectName)
        objectName[0] = '\0';
    if (!first || !second) {
        VX_REPORT_ERROR("Routing offset asked without %s channel", !first ? "a first" : "a second");
        return 0;
    }
    // The bus side is the channel of the record's bus category, the second one when it is.
    const bool secondIsBus = cRoutingManager::GetRoutingCategory(second->GetChannelStripType()) == mBusCategory;
    // Only the bus category is compared, because the channel side may be ROUTING_ANY_MIX, which
    // GetRoutingCategory never returns. In slot 20 with a DCA first and a group second, the group
    // does not match ROUTING_DCA, so the DCA becomes the bus.
    const cChannel& bus = secondIsBus ? *second : *first;
    const cChannel& channel = secondIsBus ? *first : *second;
    if (objectName) {
        // The parameters belong to the channel side's object, whichever order the caller used.
        // strncpy adds no terminator when the name fills the limit, so the next line sets one.
        std::strncpy(objectName, channel.GetMixerName(), cChannel::kMixerNameSize - 1);
        objectName[cChannel::kMixerNameSize - 1] = '\0';
    }

    const sSideValues busValues = SideValues(bus, mBusCategory, true);
    const sSideValues channelValues = SideValues(channel, mChannelCategory, false);
    const int c = busValues.mValue;
    const int b = busValues.mScale;
    const int f = channelValues.mValue;
    const int e = channelValues.mScale;
    switch (mOffsetRule) {
    case 1:
        // One block of channels per bus kind: input slot 5 gives 5 + 0 * 48 = 5 for a wedge and 5
        // + 1 * 48 = 53 for a stereo IEM.
        return f + c * e;
    case 2:
        return bus.GetMixNumber() + channel.GetMixNumber() * 20;
    case 3:
        return channel.GetSlotIndex() % 4 + bus.GetSlotIndex() * 4;
    case 4:
        // The source's category plays no part, only its slot index: matrix slot 3 fed from slot 2
        // gives 3 + 2 * 20 = 43.
        return bus.GetSlotIndex() + channel.GetSlotIndex() * 20;
    case 5:
        return f + bus.GetSlotIndex() * 20;
    case 6:
        // Halving makes two neighbouring slots share an index: FX send slots 2 and 3 both give 1,
        // so with DCA slot 4 the offset is 1 + 4 * 2 = 9.
        return (channel.GetSlotIndex() / 2) % 2 + bus.GetSlotIndex() * 2;
    case 7:
        return (channel.GetSlotIndex() / 2) % 2 + c * 2;
    default:
        // Rule 0, one block of buses per channel: input slot 5 to aux bus number 3 gives 3 + 5 *
        // 30 = 153. The empty record also ends here and gives 0, since both its sides are zero.
        return c + f * b;
    }
}

cRoutingManager::cRoutingManager()
{
    // Slots listed together hold the same routing for the two orders of the channels. Slots that
    // are never set keep the default record, whose assign parameter 0 means no routing.
    const auto set = [this](std::initializer_list<int> slotList, const sRoutingParams& record) {
        for (int slot : slotList)
            mRoutingParams[slot] = record;
    };
    using input = sInputMixerParameters;
    using fxReturn = sFXReturnMixerParameters;
    using mix = sMixMixerParameters;
    using fxSend = sFXSendMixerParameters;
    set({ 1, 7 }, { input::kBusAssignBase, 0, 0, 0, ROUTING_GROUP, ROUTING_INPUT });
    set({ 2, 10 }, { input::kSendOnBase, input::kSendLevelBase, input::kPreFadeBase, input::kSendPanBase, ROUTING_AUX,
                     ROUTING_INPUT });
    set({ 3, 16 }, { input::kSendOnBase, input::kSendLevelBase, input::kPreFadeBase, input::kSendPanBase,
                     ROUTING_FX_SEND, ROUTING_INPUT });
    set({ 4, 8 }, { fxReturn::kBusAssignBase, 0, 0, 0, ROUTING_GROUP, ROUTING_FX_RETURN });
    set({ 5, 11 }, { fxReturn::kSendOnBase, fxReturn::kSendLevelBase, fxReturn::kPreFadeBase, fxReturn::kSendPanBase,
                     ROUTING_AUX, ROUTING_FX_RETURN });
    set({ 6, 17 }, { fxReturn::kSendOnBase, fxReturn::kSendLevelBase, fxReturn::kPreFadeBase, fxReturn::kSendPanBase,
                     ROUTING_FX_SEND, ROUTING_FX_RETURN });
    set({ 9, 12 }, { mix::kGroupSendOnBase, mix::kGroupSendLevelBase, mix::kGroupPreFadeBase, mix::kGroupSendPanBase,
                     ROUTING_AUX, ROUTING_GROUP, 2 });
    for (int slot : { 13, 14, 15 }) {
        const eRoutingCategory source = slot == 13 ? ROUTING_GROUP : slot == 14 ? ROUTING_AUX : ROUTING_MAIN;
        set({ slot }, { mix::kMatrixSendOnBase, mix::kMatrixSendLevelBase, mix::kMatrixPreFadeBase,
                        mix::kMatrixSendPanBase, ROUTING_MATRIX, source, 4 });
    }
    set({ 18 }, { input::kDCAAssignBase, 0, 0, 0, ROUTING_DCA, ROUTING_INPUT });
    set({ 19 }, { fxReturn::kDCAAssignBase, 0, 0, 0, ROUTING_DCA, ROUTING_FX_RETURN });
    set({ 20 }, { mix::kDCAAssignBase, 0, 0, 0, ROUTING_DCA, ROUTING_ANY_MIX, 5 });
    set({ 21 }, { fxSend::kDCAParam, 0, 0, 0, ROUTING_DCA, ROUTING_FX_SEND, 6 });
    set({ 22 }, { input::kMainAssignBase, input::kFaderBase, 0, input::kMainPanBase, ROUTING_MAIN, ROUTING_INPUT });
    set({ 23 }, { fxReturn::kMainAssignBase, fxReturn::kFaderBase, 0, fxReturn::kMainPanBase, ROUTING_MAIN,
                  ROUTING_FX_RETURN });
    set({ 24 }, { mix::kMainAssignBase, 0, 0, mix::kMainPanBase, ROUTING_MAIN, ROUTING_GROUP });
    set({ 25 }, { input::kMonitorFollow1Base, 0, 0, 0, ROUTING_WEDGE_IEM, ROUTING_INPUT, 1 });
    set({ 26 }, { fxReturn::kFlagABase, 0, 0, 0, ROUTING_WEDGE_IEM, ROUTING_FX_RETURN, 1 });
    set({ 27 }, { mix::kMonitorFollow1Base, 0, 0, 0, ROUTING_WEDGE_IEM, ROUTING_ANY_MIX, 1 });
    set({ 28 }, { fxSend::kOption1Param, 0, 0, 0, ROUTING_WEDGE_IEM, ROUTING_FX_SEND, 7 });
    // The mono main in the LR+M mode: another assign switch, the rest equal.
    constexpr std::pair<int, UWORD> kAlternatives[] = { { 22, input::kMainMonoAssignBase },
                                                        { 23, fxReturn::kMainMonoAssignBase },
                                                        { 24, mix::kMainMonoAssignBase } };
    // Must follow the set() calls, since assigning a record clears its alternative.
    for (const auto& [slot, assign] : kAlternatives) {
        mRoutingParams[slot].mAlternative = std::make_unique<sRoutingParams>(mRoutingParams[slot]);
        mRoutingParams[slot].mAlternative->mAssignParam = assign;
    }
}

cRoutingManager::~cRoutingManager() = default;

void cRoutingManager::UpdateMixerConfiguration()
{
    mMainMixMode.store(DiscoveredMixerConfiguration().mMainMixMode);
}

eRoutingCategory cRoutingManager::GetRoutingCategory(eChannelStripType type)
{
    switch (type) {
    case STRIP_INPUT:
        return ROUTING_INPUT;
    case STRIP_FX_RETURN:
        return ROUTING_FX_RETURN;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        return ROUTING_GROUP;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
        return ROUTING_AUX;
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        return ROUTING_MATRIX;
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
        return ROUTING_MAIN;
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        return ROUTING_FX_SEND;
    case STRIP_DCA:
        return ROUTING_DCA;
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
        return ROUTING_WEDGE_IEM;
    default:
        return ROUTING_NONE;
    }
}

sRoutingParams cRoutingManager::GetRoutingParams(const cChannel* first, const cChannel* second) const
{
    if (!first || !second)
        return mRoutingParams[0];
    const eRoutingCategory column = GetRoutingCategory(first->GetChannelStripType());
    const eRoutingCategory row = GetRoutingCategory(second->GetChannelStripType());
    // ROUTING_NONE is 9, one past the end of the 9 by 9 table, so it must be caught before the
    // lookup.
    if (row == ROUTING_NONE || column == ROUTING_NONE)
        return mRoutingParams[0];
    // Input first and aux second reads [3][0] = 10, the reverse [0][3] = 2, and both slots hold
    // the same record. Routings into a matrix, main, wedge or IEM are found only with that bus as
    // the second channel; reversed, they give slot 0.
    const sRoutingParams& record = mRoutingParams[kRoutingSlots[row][column]];
    // The last test is needed because a main paired with a DCA also lands in this row, at slot 20,
    // which has no alternative.
    if (row == ROUTING_MAIN && !second->IsStereo() && mMainMixMode.load() == kLRPlusMonoMainMode
        && record.mAlternative)
        return *record.mAlternative;
    return record;
}
