/*
 * Builds the object names for the mixer pages and queues the links that let a mixer parameter
 * drive a page's driver object.
 */
#include "touchscreen/forms/amm/ammbindings.h"

#include "net/core/systembuilder.h"
#include "net/records/automicmixerparameters.h"
#include "touchscreen/forms/audio/audiopagehelpers.h"

#include <QString>

namespace amm {

QByteArray MixerObjectName()
{
    return audiopage::PrefixedNameReported(sAutoMicMixerParameters::kObjectName);
}

QByteArray DriverName(const char* format, int input)
{
    // The format needs exactly one int placeholder: "Gain%d" with input 3 gives "Gain3".
    return QString::asprintf(format, input).toLatin1();
}

void LinkFromMixer(const QByteArray& mixer, int parameter, const char* driverObject)
{
    AddParameterLinkingCommand(mixer.constData(), Method(parameter), driverObject, cParameterMethod(kControllerValue),
                               false, 0, 1);
}

} // namespace amm
