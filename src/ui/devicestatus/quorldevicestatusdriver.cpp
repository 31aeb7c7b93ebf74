/*
 * Turns the updates a repeater sends for one remote device into Qt signals. Link adds or removes
 * one parameter link per table entry, joining the repeater's entry for this device to the driver's
 * own parameter. Updates then arrive at EntrypointMessage, which checks the payload, stores the
 * value and emits the matching signal with the device index. Methods outside the driver's own
 * range go on to the base class.
 */
#include "ui/devicestatus/quorldevicestatusdriver.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "net/identity/quorldevicestatusrepeater.h"

namespace {

struct sDriverLink
{
    UWORD mRepeaterMethod; // plus the device index
    UWORD mDriverMethod;
};

using repeater = cQuorlDeviceStatusRepeater;
using driver = cQuorlDeviceStatusDriver;
constexpr sDriverLink kLinks[] = { { repeater::kConnectedMethod, driver::M_CONNECTED },
                                    { repeater::kBoardIdMethod, driver::M_BOARD_ID },
                                    { repeater::kPositionMethod, driver::M_POSITION },
                                    { repeater::kDescriptionMethod, driver::M_DESCRIPTION } };

} // namespace

cQuorlDeviceStatusDriver::cQuorlDeviceStatusDriver(const char* name, UBYTE deviceIndex, QObject* parent)
    : QObject(parent)
    , cNetObject(name, kNumberOfParameters, false, false)
    , mDeviceIndex(deviceIndex)
{
    MarkParameterKinds();
}

cQuorlDeviceStatusDriver::~cQuorlDeviceStatusDriver()
{
    // Called here because the driver's members are destroyed as soon as this body ends, and
    // EntrypointMessage writes to them.
    Unregister();
}

void cQuorlDeviceStatusDriver::Link(bool unlink)
{
    // The device index shifts the source alone: device 2 links from each repeater method plus 2,
    // always to the same driver method.
    for (const sDriverLink& link : kLinks)
        AddParameterLinkingCommand(kRepeaterName, cParameterMethod(link.mRepeaterMethod + mDeviceIndex),
                                   GetObjectName(), cParameterMethod(link.mDriverMethod), false, unlink ? 1 : 0, 1);
}

void cQuorlDeviceStatusDriver::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // Handled ahead of the one-byte check because a description may be empty: a null payload
    // pointer gives an empty string instead of an error.
    if (method == M_DESCRIPTION) {
        const UBYTE* text = message.GetPayloadPointer(0);
        mDescription = text ? QString::fromLatin1(reinterpret_cast<const char*>(text), qsizetype(message.StringLength(0)))
                            : QString();
        emit DescriptionChanged(mDescription, mDeviceIndex);
        return;
    }
    // The three one-byte methods are consecutive, so one range test admits them and the default
    // case below can stand for the position.
    if (method < M_CONNECTED || method > M_POSITION) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, 1)) {
        VX_REPORT_ERROR("Short device status message %X for %s", method, GetObjectName());
        return;
    }
    const UBYTE value = message.GetUBYTE(0);
    switch (method) {
    case M_CONNECTED:
        mIsConnected = UBYTEToBool(value);
        emit IsConnectedChanged(mIsConnected, mDeviceIndex);
        break;
    case M_BOARD_ID:
        mBoardId = value;
        emit BoardIdChanged(mBoardId, mDeviceIndex);
        break;
    default:
        mDevicePosition = value;
        emit DevicePositionChanged(mDevicePosition, mDeviceIndex);
        break;
    }
}
