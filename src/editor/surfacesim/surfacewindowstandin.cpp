/*
 * Holds one shared guarded pointer that Register() sets and Current() reads.
 */
#include "editor/surfacesim/surfacewindowstandin.h"

namespace {

QPointer<cSurfaceWindowStandIn>& CurrentWindow()
{
    // QPointer turns null when its object is destroyed, so no unregister step is needed.
    static QPointer<cSurfaceWindowStandIn> window;
    return window;
}

} // namespace

cSurfaceWindowStandIn::cSurfaceWindowStandIn(QObject* parent)
    : QObject(parent)
{
}

cSurfaceWindowStandIn::~cSurfaceWindowStandIn() = default;

cSurfaceWindowStandIn* cSurfaceWindowStandIn::Current()
{
    return CurrentWindow().data();
}

void cSurfaceWindowStandIn::Register()
{
    CurrentWindow() = this;
}
