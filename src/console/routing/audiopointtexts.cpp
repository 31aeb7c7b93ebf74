/*
 * Fetches the words from which the points' texts are put together, passing each request to one of
 * two sources taken from the manager at construction. A missing source yields an empty string, so
 * a text can still be composed without it.
 */
#include "console/routing/audiopointtexts.h"

#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/channelnamesource.h"
#include "console/routing/channeltypenamesource.h"

#include <QCoreApplication>

cAudioPointTexts::cAudioPointTexts(const cAudioSendRecievePointManager* manager)
    : mNames(manager->GetChannelNameSource())
    , mTypeNames(manager->GetChannelTypeNameSource())
{
}

QString cAudioPointTexts::Type(eChannelStripType type) const
{
    // The last argument is all that separates this from TypeWithoutMainMode: true keeps the
    // main-mode suffix.
    return mTypeNames ? mTypeNames->GetChannelTypeName(type, false, true) : QString();
}

QString cAudioPointTexts::TypeWithoutMainMode(eChannelStripType type) const
{
    return mTypeNames ? mTypeNames->GetChannelTypeName(type, false, false) : QString();
}

QString cAudioPointTexts::Short(eChannelStripType type) const
{
    return mTypeNames ? mTypeNames->GetShortChannelTypeName(type, false) : QString();
}

QString cAudioPointTexts::ShortStereo(eChannelStripType type) const
{
    return mTypeNames ? mTypeNames->GetShortChannelTypeName(type, true) : QString();
}

QString cAudioPointTexts::StereoPrefix() const
{
    return mTypeNames ? mTypeNames->GetStereoShortPrefix() : QString();
}

QString cAudioPointTexts::Stereo() const
{
    return mTypeNames ? mTypeNames->GetStereoText() : QString();
}

QString cAudioPointTexts::Mono() const
{
    return mTypeNames ? mTypeNames->GetMonoText() : QString();
}

QString cAudioPointTexts::Side(bool stereo, bool left) const
{
    return mTypeNames ? mTypeNames->GetChannelNameSuffix(stereo, left) : QString();
}

QString cAudioPointTexts::ShortSide(bool left) const
{
    // Stereo is fixed to true, so this is for callers that already know there is a side.
    return mTypeNames ? mTypeNames->GetShortChannelNameSuffix(true, left) : QString();
}

QString cAudioPointTexts::Name(sChannelStripKey key) const
{
    return mNames ? mNames->GetName(key) : QString();
}

QString cAudioPointTexts::Unassigned()
{
    // Needs neither source, and being static it can be used without an object.
    return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
}
