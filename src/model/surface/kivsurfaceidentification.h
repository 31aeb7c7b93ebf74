// "Kiv Surface Identification": which console surface this is. Method 0x100 answers the sender
// with M_REPLY_OK and the surface type (kSurface50TypeText for console id 2, kSurface140TypeText for
// 3), a space, the program's version text and a NUL; another console id is reported ("Unknown
// Console ID: %d") and answered with M_REPLY_FAIL and an empty text. Method 0x101 answers
// M_REPLY_OK and one byte, the surface's build status.
//
// Messages run on the pump.
#pragma once

#include "net/core/netobject.h"
#include "net/records/surfaceidentityparameters.h"

class cKivSurfaceHardwareDiscoveryBase;

class cKivSurfaceIdentification : public cNetObject, public sKivSurfaceIdentificationParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr UWORD M_GET_BOX_TYPE = 0x100;
    static constexpr UWORD M_GET_BOX_STATUS = 0x101;

    // `hardware` is not owned and may be null (no console id: answered as an unknown one).
    cKivSurfaceIdentification(int buildStatus, const cKivSurfaceHardwareDiscoveryBase* hardware);
    ~cKivSurfaceIdentification() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    int GetBoxStatus() const { return mBuildStatus; }
    // The surface type and version text of the console model; empty for an unknown console id.
    QByteArray GetBoxTypeText() const;

private:
    void GetBoxType(const cVXNetMessage& request);

    int mBuildStatus;
    const cKivSurfaceHardwareDiscoveryBase* mHardware;
};
