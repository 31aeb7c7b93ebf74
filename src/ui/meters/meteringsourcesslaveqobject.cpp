/*
 * Keeps a local copy of two global metering source types and signals each one that arrives. The
 * constructor stores default types and links both parameters; EntrypointMessage then picks the two
 * methods out of the message stream and hands their byte to SetMeteringSourceType, which stores
 * and emits. Other messages go on to the base class.
 */
#include "ui/meters/meteringsourcesslaveqobject.h"

#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "model/audio/meteringsourcesglobalparameters.h"

namespace {

// The object's parameters are those of the global metering sources it follows.
using sGlobal = sMeteringSourcesGlobalParameters;
// Used both as the source's method and as this object's own, so an arriving message can be told
// apart by the same number.
constexpr cParameterMethod kInputSourceMethod = sGlobal::Method(sGlobal::P_INPUT_TYPE);
constexpr cParameterMethod kMixSourceMethod = sGlobal::Method(sGlobal::P_MIX_TYPE);
constexpr eMeterType kDefaultInputType = METER_TYPE_INPUT_POST_DELAY;
constexpr eMeterType kDefaultMixType = METER_TYPE_MIX_POST_FADER;

} // namespace

cMeteringSourcesSlaveQObject::cMeteringSourcesSlaveQObject(const char* name, QObject* parent)
    : QObject(parent)
    , cNetObject(name, sGlobal::kNumberOfParameters, false, false)
{
    MarkParameterKinds();
    // Qt needs both argument types registered to carry them through a queued signal to another
    // thread.
    qRegisterMetaType<eMeterType>("eMeterType");
    qRegisterMetaType<cMeteringSourcesSlaveQObject::eMeterLocation>("cMeteringSourcesSlaveQObject::eMeterLocation");
    setObjectName(QString::fromLatin1(name));
    // Set before linking, so the getter has a usable value until the first answer arrives.
    mMeteringSourceTypes[INPUT_METERS] = kDefaultInputType;
    mMeteringSourceTypes[MIX_METERS] = kDefaultMixType;
    LinkFrom(cParameterMethod(kInputSourceMethod), cParameterMethod(kInputSourceMethod), 0);
    LinkFrom(cParameterMethod(kMixSourceMethod), cParameterMethod(kMixSourceMethod), 0);
}

cMeteringSourcesSlaveQObject::~cMeteringSourcesSlaveQObject()
{
    // Unregisters while the type array and this class's EntrypointMessage still exist; both are
    // gone by the time the base destructors run.
    Unregister();
}

// A remove of 0 makes the link and passes 1 as the last argument to ask for the present value; any
// other remove undoes the link and asks for nothing.
void cMeteringSourcesSlaveQObject::LinkFrom(cParameterMethod sourceMethod, cParameterMethod ownMethod, UBYTE remove)
{
    // The present types are asked for with the link: a page opened after the user chose another
    // source would otherwise show and meter the first-use points until the next change.
    AddParameterLinkingCommand(sGlobal::kObjectName, sourceMethod, GetObjectName(), cParameterMethod(ownMethod), false,
                               remove, remove ? 0 : 1);
}

void cMeteringSourcesSlaveQObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method != kInputSourceMethod && method != kMixSourceMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the read, so a message without its byte changes nothing and emits nothing.
    if (!message.HasBytes(0, 1)) {
        VX_REPORT_ERROR("%s: metering source message without its byte", mObjectName);
        return;
    }
    SetMeteringSourceType(static_cast<eMeterType>(message.GetUBYTE(0)),
                          method == kInputSourceMethod ? INPUT_METERS : MIX_METERS);
}

void cMeteringSourcesSlaveQObject::SetMeteringSourceType(eMeterType type, eMeterLocation location)
{
    // Stored before the signal, so a receiver that calls GetMeteringSourceType gets the new type.
    // There is no comparison with the old one: a repeated type is signalled again.
    mMeteringSourceTypes[location] = type;
    emit MeteringSourceTypeChanged(type, location);
}
