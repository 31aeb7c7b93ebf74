// "PreAmp Option Discovery": the surface model's mirror of the unit's 48 preamp options ("PreAmp
// Option Manager" parameter 0x1000 + i, linked one way with the current value sent, so each flag
// arrives once at link time and then on every change). A flag is true until its first message. The
// listener (the surface model) is told of every change; the message is then passed to this
// object's own subscribers.
#pragma once

#include "net/core/netobject.h"
#include "net/records/preampoptionparameters.h"

#include <array>

class cPreAmpOptionListener
{
public:
    virtual ~cPreAmpOptionListener() = default;
    virtual void PreAmpOptionChanged(UBYTE input) = 0;
};

class cPreAmpOptionDiscovery : public cNetObject
{
public:
    static constexpr char kObjectName[] = "PreAmp Option Discovery";
    static constexpr auto& kSourceName = sPreAmpOptionManagerParameters::kObjectName;
    static constexpr UWORD kNumberOfParameters = sPreAmpOptionManagerParameters::kNumberOfInputs;

    // `prefix` names the unit's objects; the listener may be null.
    cPreAmpOptionDiscovery(const char* prefix, cPreAmpOptionListener* listener);
    ~cPreAmpOptionDiscovery() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    // Input 0-47's flag (true beyond).
    bool GetPreAmpOption(UBYTE input) const { return input < kNumberOfParameters ? mOptions[input] : true; }

private:
    std::array<bool, kNumberOfParameters> mOptions;
    cPreAmpOptionListener* mListener;
};
