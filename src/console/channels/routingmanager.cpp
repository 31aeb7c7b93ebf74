#include "console/channels/routingmanager.h"

#include "console/channels/channel.h"
#include "console/routing/discoveredunit.h"
#include "net/core/errorreport.h"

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
        return busSide ? sSideValues { 0, 1 } : sSideValues { channel.GetMixNumber(), 20 };
    case ROUTING_FX_SEND:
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
    const cChannel& bus = secondIsBus ? *second : *first;
    const cChannel& channel = secondIsBus ? *first : *second;
    if (objectName) {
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
        return f + c * e;
    case 2:
        return bus.GetMixNumber() + channel.GetMixNumber() * 20;
    case 3:
        return channel.GetSlotIndex() % 4 + bus.GetSlotIndex() * 4;
    case 4:
        return bus.GetSlotIndex() + channel.GetSlotIndex() * 20;
    case 5:
        return f + bus.GetSlotIndex() * 20;
    case 6:
        return (channel.GetSlotIndex() / 2) % 2 + bus.GetSlotIndex() * 2;
    case 7:
        return (channel.GetSlotIndex() / 2) % 2 + c * 2;
    default:
        return c + f * b;
    }
}

cRoutingManager::cRoutingManager()
{
    const auto set = [this](std::initializer_list<int> slotList, const sRoutingParams& record) {
        for (int slot : slotList)
            mRoutingParams[slot] = record;
    };
    set({ 1, 7 }, { 0x1720, 0, 0, 0, ROUTING_GROUP, ROUTING_INPUT });
    set({ 2, 10 }, { 0x1CC0, 0x2800, 0x2260, 0x2DA0, ROUTING_AUX, ROUTING_INPUT });
    set({ 3, 16 }, { 0x1CC0, 0x2800, 0x2260, 0x2DA0, ROUTING_FX_SEND, ROUTING_INPUT });
    set({ 4, 8 }, { 0x1098, 0, 0, 0, ROUTING_GROUP, ROUTING_FX_RETURN });
    set({ 5, 11 }, { 0x1110, 0x1200, 0x1188, 0x1278, ROUTING_AUX, ROUTING_FX_RETURN });
    set({ 6, 17 }, { 0x1110, 0x1200, 0x1188, 0x1278, ROUTING_FX_SEND, ROUTING_FX_RETURN });
    set({ 9, 12 }, { 0x12F8, 0x1618, 0x1488, 0x17A8, ROUTING_AUX, ROUTING_GROUP, 2 });
    set({ 13 }, { 0x1938, 0x1C58, 0x1AC8, 0x1DE8, ROUTING_MATRIX, ROUTING_GROUP, 4 });
    set({ 14 }, { 0x1938, 0x1C58, 0x1AC8, 0x1DE8, ROUTING_MATRIX, ROUTING_AUX, 4 });
    set({ 15 }, { 0x1938, 0x1C58, 0x1AC8, 0x1DE8, ROUTING_MATRIX, ROUTING_MAIN, 4 });
    set({ 18 }, { 0x3340, 0, 0, 0, ROUTING_DCA, ROUTING_INPUT });
    set({ 19 }, { 0x12F0, 0, 0, 0, ROUTING_DCA, ROUTING_FX_RETURN });
    set({ 20 }, { 0x1F8C, 0, 0, 0, ROUTING_DCA, ROUTING_ANY_MIX, 5 });
    set({ 21 }, { 0x1006, 0, 0, 0, ROUTING_DCA, ROUTING_FX_SEND, 6 });
    set({ 22 }, { 0x1630, 0x1600, 0, 0x16C0, ROUTING_MAIN, ROUTING_INPUT });
    set({ 23 }, { 0x1084, 0x1080, 0, 0x1090, ROUTING_MAIN, ROUTING_FX_RETURN });
    set({ 24 }, { 0x12BC, 0, 0, 0x12E4, ROUTING_MAIN, ROUTING_GROUP });
    set({ 25 }, { 0x3670, 0, 0, 0, ROUTING_WEDGE_IEM, ROUTING_INPUT, 1 });
    set({ 26 }, { 0x1334, 0, 0, 0, ROUTING_WEDGE_IEM, ROUTING_FX_RETURN, 1 });
    set({ 27 }, { 0x20E6, 0, 0, 0, ROUTING_WEDGE_IEM, ROUTING_ANY_MIX, 1 });
    set({ 28 }, { 0x1028, 0, 0, 0, ROUTING_WEDGE_IEM, ROUTING_FX_SEND, 7 });
    // The mono main in the LR+M mode: another assign switch, the rest equal.
    constexpr std::pair<int, UWORD> kAlternatives[] = { { 22, 0x1660 }, { 23, 0x1088 }, { 24, 0x12D0 } };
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
    if (row == ROUTING_NONE || column == ROUTING_NONE)
        return mRoutingParams[0];
    const sRoutingParams& record = mRoutingParams[kRoutingSlots[row][column]];
    if (row == ROUTING_MAIN && !second->IsStereo() && mMainMixMode.load() == kLRPlusMonoMainMode
        && record.mAlternative)
        return *record.mAlternative;
    return record;
}
