/*
 * Asks discovery afresh on each call and counts any nonzero boot-failure code as a failure.
 */
#include "touchscreen/forms/utility/utilitypageservices.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

bool DiscoveryReportsBootFailure()
{
    cStageBoxDiscoveryObjectBase* object = cDiscovery::Instance()->GetDiscoveryObject();
    return object != nullptr && object->GetBootFailureCode() != 0;
}
