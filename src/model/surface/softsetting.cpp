#include "model/surface/softsetting.h"

#include "net/core/errorreport.h"
#include "net/core/vxnetmessage.h"

#include <utility>

void cUnusedSoftSetting::PackMessage(cVXNetMessage& message) const
{
    message.SetLength(1);
    message.SetUBYTE(SOFT_UNUSED, 0);
}

cPackedSoftSetting::cPackedSoftSetting(std::vector<UBYTE> bytes)
    : cSoftSetting(static_cast<eSoftFunction>(bytes.empty() ? 0 : bytes.front()))
    , mBytes(std::move(bytes))
{
    if (mBytes.empty())
        mBytes.push_back(SOFT_UNUSED);
}

void cPackedSoftSetting::PackMessage(cVXNetMessage& message) const
{
    message.SetLength(static_cast<UWORD>(mBytes.size()));
    for (std::size_t i = 0; i < mBytes.size(); ++i)
        message.SetUBYTE(mBytes[i], static_cast<UWORD>(i));
}

bool cPackedSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* packed = dynamic_cast<const cPackedSoftSetting*>(&other);
    return packed && packed->mBytes == mBytes;
}

cSoftSetting* CreateSoftSettingFromMessage(const cVXNetMessage& message)
{
    if (message.GetLength() == 0) {
        VX_REPORT_ERROR("Soft setting message without a function id, method 0x%X", message.GetMethod());
        return nullptr;
    }
    if (message.GetUBYTE(0) == SOFT_UNUSED)
        return new cUnusedSoftSetting;
    const UBYTE* payload = message.GetPayloadPointer(0);
    return new cPackedSoftSetting(std::vector<UBYTE>(payload, payload + message.GetLength()));
}
