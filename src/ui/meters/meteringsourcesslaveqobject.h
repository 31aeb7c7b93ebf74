// Follows "Global Metering Sources" (the metering point types the input and the mix channels'
// meters show) and turns every inform into MeteringSourceTypeChanged, delivered to receivers on
// the GUI thread, so that pages can relink their channel meters.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/metertype.h"

#include <QObject>
#include <atomic>

class cMeteringSourcesSlaveQObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    enum eMeterLocation : int
    {
        INPUT_METERS = 0,
        MIX_METERS = 1,
    };

    // Construct under the registry lock; links both parameters and asks for their present values
    // (the copies hold 5 and 18 until those arrive; each arrival is signalled like a change).
    cMeteringSourcesSlaveQObject(const char* name, QObject* parent);
    ~cMeteringSourcesSlaveQObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void SetMeteringSourceType(eMeterType type, eMeterLocation location);
    eMeterType GetMeteringSourceType(eMeterLocation location) const { return mMeteringSourceTypes[location].load(); }

signals:
    void MeteringSourceTypeChanged(eMeterType type, cMeteringSourcesSlaveQObject::eMeterLocation location);

private:
    void LinkFrom(cParameterMethod sourceMethod, cParameterMethod ownMethod, UBYTE remove);

    std::atomic<eMeterType> mMeteringSourceTypes[2];
};

Q_DECLARE_METATYPE(cMeteringSourcesSlaveQObject::eMeterLocation)
