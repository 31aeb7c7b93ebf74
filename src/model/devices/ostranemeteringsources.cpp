#include "model/devices/ostranemeteringsources.h"

#include "model/devices/ostranemeteringdriver.h"
#include "net/core/errorreport.h"

#include <atomic>
#include <cmath>

namespace {

struct sMeteringSourcesBlock
{
    UWORD mFirst;
    UWORD mCount;
};

// Level blocks 0-10; block 11 carries levels 144-191 and then 336-383.
constexpr sMeteringSourcesBlock kMeteringSourcesBlocks[11] = {
    { 0, 96 }, { 96, 96 }, { 192, 96 }, { 288, 96 }, { 384, 96 }, { 480, 88 },
    { 568, 80 }, { 648, 80 }, { 728, 56 }, { 784, 80 }, { 864, 127 },
};

constexpr SWORD kMeteringSourcesOff = -32767;

std::atomic<cOstraneMeteringSources::tLevelLookup> gMeteringSourcesLookup { nullptr };

} // namespace

void cOstraneMeteringSources::SetLevelLookup(tLevelLookup lookup)
{
    gMeteringSourcesLookup.store(lookup);
}

SWORD cOstraneMeteringSources::DefaultLevelLookup(ULONG value)
{
    if (value > 0x7FFF)
        return 0;
    const ULONG entry = value / 2;
    if (entry == 0)
        return kMeteringSourcesOff;
    return static_cast<SWORD>(256.0 * 20.0 * std::log10(static_cast<double>(entry) / 16384.0));
}

cOstraneMeteringSources::cOstraneMeteringSources(const char* name, cOstraneMeteringDriver* driver,
                                                 cUSBManager*)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mDriver(driver)
{
    // Events: the level blocks, a stream of meter frames published on every tick.
    MarkParameterKinds({ { cParameterIndex(0), kNumberOfLevelBlocks } });
    for (SWORD& level : mLevels)
        level = kMeteringSourcesOff;
}

cOstraneMeteringSources::~cOstraneMeteringSources()
{
    Unregister();
}

void cOstraneMeteringSources::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kEnableMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, 1)) {
        VX_REPORT_ERROR("%s - message 0x%X too short, length %d", mObjectName, message.GetMethod(),
                        message.GetLength());
        return;
    }
    mEnabled = message.GetUBYTE(0) != 0;
}

void cOstraneMeteringSources::ActionTick()
{
    if (!mEnabled)
        return;
    ComputeLevels();
    for (UWORD block = 0; block < kNumberOfLevelBlocks; ++block)
        InformBlock(block);
}

SWORD cOstraneMeteringSources::GetLevel(UWORD index) const
{
    return index < kNumberOfLevels ? mLevels[index] : kMeteringSourcesOff;
}

void cOstraneMeteringSources::ComputeLevels()
{
    tLevelLookup lookup = gMeteringSourcesLookup.load();
    if (!lookup)
        lookup = &DefaultLevelLookup;
    for (UWORD i = 0; i < kNumberOfLevels; ++i)
        mLevels[i] = lookup(mDriver ? mDriver->GetMeterValue(i) >> 6 : 0);
}

void cOstraneMeteringSources::InformBlock(UWORD block)
{
    cVXNetMessage& message = mBlockMessage;
    message.SetConnectionId(0xFFFF);
    message.SetDestination(0xFFFF);
    message.SetSource(0xFFFF);
    message.SetMethod(MethodOf(cParameterIndex(block)));
    if (block < 11) {
        const sMeteringSourcesBlock& range = kMeteringSourcesBlocks[block];
        message.SetLength(static_cast<UWORD>(range.mCount * 2));
        for (UWORD i = 0; i < range.mCount; ++i)
            message.SetSWORD(mLevels[range.mFirst + i], static_cast<UWORD>(i * 2));
    } else {
        message.SetLength(96 * 2);
        for (UWORD i = 0; i < 48; ++i) {
            message.SetSWORD(mLevels[144 + i], static_cast<UWORD>(i * 2));
            message.SetSWORD(mLevels[336 + i], static_cast<UWORD>((48 + i) * 2));
        }
    }
    InformEvent(message);
}
