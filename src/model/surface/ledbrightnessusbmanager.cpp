#include "model/surface/ledbrightnessusbmanager.h"

#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/registryrouter.h"

namespace {

constexpr UBYTE kValues = sLEDBrightnessParameters::NUMBER_OF_PARAMETERS;
constexpr UBYTE kTouchScreen = sLEDBrightnessParameters::P_TOUCH_SCREEN;
constexpr UBYTE kMaxBrightness = 99;

UBYTE ClampBrightness(UBYTE v)
{
    if (v == 0)
        return 1;
    return v > kMaxBrightness ? kMaxBrightness : v;
}

} // namespace

cLEDBrightnessUSBManager::cLEDBrightnessUSBManager(cUSBManager* manager, cBatteryBackedSRAMManager* sram)
    : cUSBDriverBase(manager)
    , mRegion(sram, kValues, kStartMarker, kEndMarker)
{
    if (mRegion.IsFresh())
        for (UBYTE i = 0; i < kValues; ++i)
            mRegion.Set<UBYTE>(i, kDefaultBrightness);
    AddToManager(kDriverPriority, 0);
    ServiceUSBManager();
    cRegistryLocker locker;
    mNetObject = std::make_unique<cLEDBrightnessNetObject>(this);
}

cLEDBrightnessUSBManager::~cLEDBrightnessUSBManager()
{
    mNetObject.reset();
    RemoveFromManager();
}

UBYTE cLEDBrightnessUSBManager::GetStoredValue(UBYTE index) const
{
    return index < kValues ? mRegion.Get<UBYTE>(index) : 0;
}

void cLEDBrightnessUSBManager::Store(UBYTE index, UBYTE stored)
{
    if (mRegion.Get<UBYTE>(index) == stored)
        return;
    mRegion.Set<UBYTE>(index, stored);
    mChangeMask.fetch_or(UBYTE(1u << index));
}

void cLEDBrightnessUSBManager::SetLEDBrightness(UBYTE index, UBYTE value)
{
    if (index < kTouchScreen)
        Store(index, ClampBrightness(value));
}

void cLEDBrightnessUSBManager::SetTouchScreenBrightness(UBYTE value)
{
    const UBYTE stored = value == 0 ? kMaxBrightness : value > kMaxBrightness ? 1 : UBYTE(100 - value);
    Store(kTouchScreen, stored);
}

cLEDBrightnessNetObject::cLEDBrightnessNetObject(cLEDBrightnessUSBManager* driver)
    : cNetObject(kObjectName, kValues, false, false)
    , mDriver(driver)
{
    // All values: the brightnesses.
    MarkParameterKinds();
}

cLEDBrightnessNetObject::~cLEDBrightnessNetObject()
{
    Unregister();
}

void cLEDBrightnessNetObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kValues))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A word whose low byte is the brightness; the setters take that byte to 1 to 99 (the nearest
    // end, without a word). Only a short payload is refused.
    if (!CheckParameterPayload(kObjectName, message, sParameterRange::Raw(2)))
        return;
    const UBYTE value = UBYTE(message.GetUWORD(0) & 0xFF);
    const UBYTE index = UBYTE(method - kFirstParameterMethod);
    if (index == kTouchScreen)
        mDriver->SetTouchScreenBrightness(value);
    else
        mDriver->SetLEDBrightness(index, value);
    // Nothing is told and nothing answered: a set value reaches the other subscribers when they
    // are linked again.
}

void cLEDBrightnessNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                              cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kValues))) {
        VX_REPORT_ERROR("UpdateNewObject called for method: 0x%X", parameterMethod.Value());
        return;
    }
    const UBYTE index = UBYTE(parameterMethod - kFirstParameterMethod);
    const UBYTE stored = mDriver->GetStoredValue(index);
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
    reply.SetUWORD(index == kTouchScreen ? UWORD(100 - stored) : UWORD(stored), 0);
    SendNetMessage(reply);
}
