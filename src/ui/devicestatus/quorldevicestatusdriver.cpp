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

constexpr sDriverLink kLinks[] = { { cQuorlDeviceStatusRepeater::kConnectedMethod, 0x1000 },
                                    { cQuorlDeviceStatusRepeater::kBoardIdMethod, 0x1001 },
                                    { cQuorlDeviceStatusRepeater::kPositionMethod, 0x1002 },
                                    { cQuorlDeviceStatusRepeater::kDescriptionMethod, 0x1003 } };

} // namespace

cQuorlDeviceStatusDriver::cQuorlDeviceStatusDriver(const char* name, UBYTE deviceIndex, QObject* parent)
    : QObject(parent)
    , cNetObject(name, 4, false, false)
    , mDeviceIndex(deviceIndex)
{
}

cQuorlDeviceStatusDriver::~cQuorlDeviceStatusDriver()
{
    Unregister();
}

void cQuorlDeviceStatusDriver::Link(bool unlink)
{
    for (const sDriverLink& link : kLinks)
        AddParameterLinkingCommand(kRepeaterName, UWORD(link.mRepeaterMethod + mDeviceIndex), GetObjectName(),
                                   link.mDriverMethod, false, unlink ? 1 : 0, 1);
}

void cQuorlDeviceStatusDriver::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == 0x1003) {
        const UBYTE* text = message.GetPayloadPointer(0);
        mDescription = text ? QString::fromLatin1(reinterpret_cast<const char*>(text), qsizetype(message.StringLength(0)))
                            : QString();
        emit DescriptionChanged(mDescription, mDeviceIndex);
        return;
    }
    if (method < 0x1000 || method > 0x1002) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, 1)) {
        VX_REPORT_ERROR("Short device status message %X for %s", method, GetObjectName());
        return;
    }
    const UBYTE value = message.GetUBYTE(0);
    switch (method) {
    case 0x1000:
        mIsConnected = UBYTEToBool(value);
        emit IsConnectedChanged(mIsConnected, mDeviceIndex);
        break;
    case 0x1001:
        mBoardId = value;
        emit BoardIdChanged(mBoardId, mDeviceIndex);
        break;
    default:
        mDevicePosition = value;
        emit DevicePositionChanged(mDevicePosition, mDeviceIndex);
        break;
    }
}
