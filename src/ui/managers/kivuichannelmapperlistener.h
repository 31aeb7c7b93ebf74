// "UI Channel Mapper Listener": follows the talkback state of the mixer's "Channel Mapper" (its
// parameter 0x104D, one byte, linked to this object's 0x1000) and has the UI manager holder
// announce it.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/channelmapperparameters.h"

class cKivUIManagerHolder;

class cKivUIChannelMapperListener : public cNetObject
{
public:
    static constexpr char kObjectName[] = "UI Channel Mapper Listener";
    static constexpr const char* kChannelMapperName = sChannelMapperParameters::kObjectName;
    static constexpr cParameterMethod kTalkbackMethod = MethodOf(cParameterIndex(0));

    explicit cKivUIChannelMapperListener(cKivUIManagerHolder* holder);
    ~cKivUIChannelMapperListener() override;

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cKivUIManagerHolder* mHolder;
};
