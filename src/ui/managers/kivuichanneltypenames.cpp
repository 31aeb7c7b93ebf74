/*
 * Forwards each question unchanged to the function of the same name in cKivUIUtility, so the
 * routing model gets its names through its own interface. The object has no state of its own. The
 * manager holder owns one and lends it to the audio point manager as a plain pointer, so it must
 * outlive that manager.
 */
#include "ui/managers/kivuichanneltypenames.h"

#include "ui/utility/kivuiutility.h"

QString cKivUIChannelTypeNames::GetChannelTypeName(eChannelStripType type, bool withMonoStereoPrefix,
                                                   bool withMainModeSuffix) const
{
    return cKivUIUtility::GetChannelTypeName(type, withMonoStereoPrefix, withMainModeSuffix);
}

QString cKivUIChannelTypeNames::GetShortChannelTypeName(eChannelStripType type, bool stereo) const
{
    return cKivUIUtility::GetShortChannelTypeName(type, stereo);
}

QString cKivUIChannelTypeNames::GetChannelNameSuffix(bool stereo, bool left) const
{
    return cKivUIUtility::GetChannelNameSuffix(stereo, left);
}

QString cKivUIChannelTypeNames::GetShortChannelNameSuffix(bool stereo, bool left) const
{
    return cKivUIUtility::GetShortChannelNameSuffix(stereo, left);
}

QString cKivUIChannelTypeNames::GetStereoShortPrefix() const
{
    return cKivUIUtility::GetStereoShortPrefix();
}

QString cKivUIChannelTypeNames::GetStereoText() const
{
    return cKivUIUtility::GetStereoText();
}

QString cKivUIChannelTypeNames::GetMonoText() const
{
    return cKivUIUtility::GetMonoText();
}
