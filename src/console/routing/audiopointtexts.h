// The building blocks of the routing points' texts, taken from the point manager's name source
// and channel type name source (empty texts without them).
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstripkey.h"

#include <QString>

class cAudioSendRecievePointManager;
class cChannelNameSource;
class cChannelTypeNameSource;

class cAudioPointTexts
{
public:
    explicit cAudioPointTexts(const cAudioSendRecievePointManager* manager);

    // Long type name with the main-mode suffix ("Main(LR)"), and without it.
    QString Type(eChannelStripType type) const;
    QString TypeWithoutMainMode(eChannelStripType type) const;
    // Short type name, mono form ("Grp") and stereo form ("StGrp" for types 3, 5, 7, 11).
    QString Short(eChannelStripType type) const;
    QString ShortStereo(eChannelStripType type) const;
    QString StereoPrefix() const;
    QString Stereo() const;
    QString Mono() const;
    // "" unless stereo, else "Left" or "Right".
    QString Side(bool stereo, bool left) const;
    // "L" or "R".
    QString ShortSide(bool left) const;
    // The user name of a channel.
    QString Name(sChannelStripKey key) const;

    // "Unassigned" (context cUICommonTr, comment "Audio source/destination").
    static QString Unassigned();
    static QString Number(int number) { return QString::number(number); }

private:
    cChannelNameSource* mNames;
    const cChannelTypeNameSource* mTypeNames;
};
