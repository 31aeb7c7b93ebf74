// Stand-ins of the headless unit for the objects whose subsystems are not built yet. Each carries
// only what an editor connection uses of the real object; as the real objects land, they take the
// stand-ins' places.
#pragma once

#include "net/core/netobject.h"
#include "net/core/vxtypes.h"
#include "support/consolelines.h"

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

namespace vxunit {

// Prints one line on standard output (whole, flushed, safe from any thread).
using vxtest::PrintLine;

// A model object whose parameters hold byte strings: a change that arrives by message is stored,
// printed ("VALUE <name> 0x<method> <hex bytes> <connection id>") and passed to the other
// subscribers; a new subscriber gets the stored value at once. Every parameter starts with
// `initialValue`. A scene store gets the first parameter as the object's status; a recall of it
// changes nothing.
class cStandInObject : public cNetObject
{
public:
    cStandInObject(const char* name, UWORD numberOfParameters, const QByteArray& initialValue);
    ~cStandInObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD parameterMethod) override;

    // Changes a parameter from the unit itself and informs every subscriber (registry lock held).
    void SetLocally(UWORD method, const QByteArray& value);
    QByteArray GetValue(UWORD method) const;

private:
    std::vector<QByteArray> mValues;
    cVXNetMessage mOutgoing;
};

// Prints the changes of parameters of another (engine) object as that object's: it subscribes to
// each of `methods` of `watchedName` (one way, no present value) and prints every value it is
// informed of as "VALUE <watched name> 0x<method> <hex bytes> <connection id>".
class cParameterEcho : public cNetObject
{
public:
    cParameterEcho(const char* name, const char* watchedName, const std::vector<UWORD>& methods);
    ~cParameterEcho() override;

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    std::string mWatchedName;
};

// "Kiv Surface Identification": method 0x100 is answered with M_REPLY_OK and the surface
// identification text (the surface type, a blank and the version text, zero-terminated); method
// 0x101 with M_REPLY_OK and one byte 0 (started normally).
class cSurfaceIdentificationStandIn : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Kiv Surface Identification";

    cSurfaceIdentificationStandIn(const QByteArray& surfaceType, const QByteArray& versionText);
    ~cSurfaceIdentificationStandIn() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    QByteArray GetIdentificationText() const { return mText; }

private:
    QByteArray mText;
};

// The surface's soft-control manager, "Surface Soft Controls": parameter 0 (reset, one byte) and
// the user switch and LED parameters of the larger console model (1 + 2 x 14 + 2 x 14).
inline constexpr char kSoftControlsName[] = "Surface Soft Controls";
inline constexpr UWORD kSoftControlsParameters = 57;
// The show manager, "Show Manager Net Object": parameter 0 a show was recalled (one byte),
// parameter 1 passed from the master side to the slave side.
inline constexpr char kShowManagerName[] = "Show Manager Net Object";
inline constexpr UWORD kShowManagerParameters = 2;
// The engine's channel mapper, "Channel Mapper", and its parameter 76, which the editor connection
// manager ties to its parameter 1: the unit prints its changes through a cParameterEcho.
inline constexpr char kChannelMapperName[] = "Channel Mapper";
inline constexpr UWORD kChannelMapperTalkbackMethod = PARAMETER_BASE + 76;

} // namespace vxunit
