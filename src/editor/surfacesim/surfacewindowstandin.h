// What the simulated strips need of the surface window until the window itself is built: the
// one place a Sel press on a strip is announced. The surface window registers itself here (the
// stand-in's signal is then its own); with none registered, a Sel press announces nothing.
//
// GUI thread only.
#pragma once

#include <QObject>
#include <QPointer>

class cSurfaceWindowStandIn : public QObject
{
    Q_OBJECT
public:
    explicit cSurfaceWindowStandIn(QObject* parent = nullptr);
    ~cSurfaceWindowStandIn() override;

    // The registered window, or null.
    static cSurfaceWindowStandIn* Current();
    // Registers this window (a later registration replaces it; it unregisters when destroyed).
    void Register();

    // A strip's Sel button was switched on.
    void SurfaceSelButtonPressed() { emit SurfaceSelButtonPressedSignal(); }

signals:
    void SurfaceSelButtonPressedSignal();
};
