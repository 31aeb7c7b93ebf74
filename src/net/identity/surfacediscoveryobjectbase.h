// The discovery object of a control surface ("Kiv Surface Identification"): runs the same
// identification as the mix rack's object and completes it with the answer of the second enquiry.
// Parameters: 0 the one-byte value, 1 the unit name.
#pragma once

#include "net/identity/discoveryobjectbase.h"

class cSurfaceDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static constexpr UWORD kNumberOfParameters = 2;

    cSurfaceDiscoveryObjectBase(const char* name, const char* namePrefix, bool inTickList, bool seekNow);
    ~cSurfaceDiscoveryObjectBase() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void NameReceived(const cVXNetMessage& message) override;

    virtual void IdentificationComplete() = 0;

protected:
    void FinishIdentification(const cVXNetMessage& reply) override;
};
