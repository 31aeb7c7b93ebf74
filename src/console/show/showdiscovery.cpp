#include "console/show/showdiscovery.h"

#include "net/core/convert.h"
#include "net/core/registryrouter.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

namespace {

// Runs `use` on the discovery object under the registry lock; false when there is none.
template <typename tUse>
bool ShowDiscoveryUse(tUse&& use)
{
    cRegistryLocker locker;
    cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    if (!discovery)
        return false;
    use(*discovery);
    return true;
}

} // namespace

bool ShowDiscoveryMixerConfiguration(sMixerConfigurationSettings& configuration)
{
    return ShowDiscoveryUse([&](cStageBoxDiscoveryObjectBase& discovery) {
        configuration = discovery.GetMixerConfiguration();
    });
}

bool ShowDiscoverySendMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    return ShowDiscoveryUse([&](cStageBoxDiscoveryObjectBase& discovery) {
        discovery.SendMixerConfiguration(configuration);
    });
}

bool ShowDiscoveryMIDISetting(UBYTE& setting)
{
    return ShowDiscoveryUse([&](cStageBoxDiscoveryObjectBase& discovery) { setting = discovery.GetValue(); });
}

bool ShowDiscoverySetMIDISetting(UBYTE setting)
{
    return ShowDiscoveryUse([&](cStageBoxDiscoveryObjectBase& discovery) { discovery.SetValue(setting); });
}

QByteArray ShowDiscoveryNamePrefix()
{
    QByteArray prefix;
    ShowDiscoveryUse([&](cStageBoxDiscoveryObjectBase& discovery) { prefix = discovery.GetNamePrefix(); });
    return prefix;
}

bool ShowDiscoveryTalkbackFlag(int index)
{
    bool flag = false;
    ShowDiscoveryUse([&](cStageBoxDiscoveryObjectBase& discovery) {
        flag = discovery.GetRowAValue(static_cast<UBYTE>(index)) != 0;
    });
    return flag;
}

bool ShowDiscoverySetTalkbackFlag(int index, bool flag)
{
    return ShowDiscoveryUse([&](cStageBoxDiscoveryObjectBase& discovery) {
        discovery.SetRowAValue(static_cast<UBYTE>(index), BoolToUBYTE(flag));
    });
}

bool ShowDiscoverySignalGeneratorFlag(int index)
{
    bool flag = false;
    ShowDiscoveryUse([&](cStageBoxDiscoveryObjectBase& discovery) {
        flag = discovery.GetRowBValue(static_cast<UBYTE>(index)) != 0;
    });
    return flag;
}

bool ShowDiscoverySetSignalGeneratorFlag(int index, bool flag)
{
    return ShowDiscoveryUse([&](cStageBoxDiscoveryObjectBase& discovery) {
        discovery.SetRowBValue(static_cast<UBYTE>(index), BoolToUBYTE(flag));
    });
}
