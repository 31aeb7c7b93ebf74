// The routing model's channel type names (cChannelTypeNameSource) as the UI utility gives them:
// translated type names, short names and side words.
#pragma once

#include "console/routing/channeltypenamesource.h"

class cKivUIChannelTypeNames final : public cChannelTypeNameSource
{
public:
    QString GetChannelTypeName(eChannelStripType type, bool withMonoStereoPrefix,
                               bool withMainModeSuffix) const override;
    QString GetShortChannelTypeName(eChannelStripType type, bool stereo) const override;
    QString GetChannelNameSuffix(bool stereo, bool left) const override;
    QString GetShortChannelNameSuffix(bool stereo, bool left) const override;
    QString GetStereoShortPrefix() const override;
    QString GetStereoText() const override;
    QString GetMonoText() const override;
};
