// The process-wide holder of the local unit's discovery object, whose name prefix starts the
// network-object names that models, pages and links build. The application creates the object
// once, early in its construction, and destroys the holder when it goes.
#pragma once

#include <QObject>

class cDiscoveryApplicationInterface;
class cStageBoxDiscoveryObjectBase;

class cDiscovery : public QObject
{
    Q_OBJECT

public:
    static constexpr char kDiscoveryObjectName[] = "KT Surface Discovery Object";

    // The singleton, created on first use; safe from any thread.
    static cDiscovery* Instance();
    // Deletes the singleton (and its discovery object, under the registry lock). A later Instance()
    // makes a new, empty holder.
    static void DestroyInstance();

    // Creates the discovery object "KT Surface Discovery Object" with the given prefix (the
    // application passes an empty one). Needs the registry router of the run. A second call is
    // reported and keeps the first object.
    void Create(const char* namePrefix, cDiscoveryApplicationInterface* application);
    // Null before Create. Takes no lock: the object lives from start-up to shutdown.
    cStageBoxDiscoveryObjectBase* GetDiscoveryObject() const { return mDiscoveryObject; }

private:
    cDiscovery() = default;
    ~cDiscovery() override;

    cStageBoxDiscoveryObjectBase* mDiscoveryObject = nullptr;
};
