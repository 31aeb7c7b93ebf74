// Ties the polarity flags of the output sockets (the channel mapper's "Output Socket Polarity"),
// both ways with the present values: the 24 local outputs, then the remote-audio and I/O port
// outputs of each number side by side.
#pragma once

#include "editor/links/remoteparameterlink.h"
#include "model/processing/outputpolarityparameters.h"

class cOutputPolarityRemoteParameterLink : public cRemoteParameterLink
{
public:
    static constexpr auto& kObjectName = sOutputPolarityParameters::kObjectName;

    void LinkParameters(bool unlink) override;
};
