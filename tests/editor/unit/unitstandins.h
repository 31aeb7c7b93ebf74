// Helpers of the headless unit: the echo that prints the changes of a parameter of one of the
// unit's objects, the meter block of a console at silence, and the names the unit's command lines
// and echoes use.
#pragma once

#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "support/consolelines.h"

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

class cOstraneMeteringDriver;

namespace vxunit {

// Prints one line on standard output (whole, flushed, safe from any thread).
using vxtest::PrintLine;

// Prints the changes of parameters of another object as that object's: it subscribes to each of
// `methods` of `watchedName` (one way; the present value only when `label` is "CURRENT") and prints
// every value it is informed of as "<label> <watched name> 0x<method> <hex bytes> <connection id>".
// A watched object that does not exist is reported once and not sought again.
class cParameterEcho : public cNetObject
{
public:
    cParameterEcho(const char* name, const char* watchedName, const std::vector<UWORD>& methods,
                   const char* label = "VALUE");
    ~cParameterEcho() override;

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    std::string mWatchedName;
    QByteArray mLabel;
};

// The unit has no DSP device, so nothing fills its meter array; without this its "Metering Sources"
// would publish the floor on every point, the gain-reduction points included, which read as full
// reduction. Sorts once into the driver's array the meter block of a console at silence: the
// gain-reduction meters (the gates' and compressors' of the inputs, the compressors' of the mixes,
// the dynamics effects' bands) at full scale, published as 0 (no reduction), every level meter at
// 0, published as the floor. Call it before the pump runs.
void SortSilentMeterBlock(cOstraneMeteringDriver& driver);

// The surface's soft-control manager, "Surface Soft Controls": the unit echoes its parameter 0
// (the reset a master connect sends).
inline constexpr char kSoftControlsName[] = "Surface Soft Controls";
// The engine's channel mapper, "Channel Mapper", and its parameter 76, which the editor connection
// manager ties to its parameter 1: the unit prints its changes through a cParameterEcho.
inline constexpr char kChannelMapperName[] = "Channel Mapper";
inline constexpr UWORD kChannelMapperTalkbackMethod = MethodOf(cParameterIndex(76));

} // namespace vxunit
