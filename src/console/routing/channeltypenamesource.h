// What the routing points need of the UI utility (cKivUIUtility, with the shared constants): the
// translated names of channel types and the stereo and side words. The UI utility's adapter
// implements this interface; until it exists, whoever creates the point manager passes an
// implementation of its own (the tests pass a double).
//
// | operation               | texts (translation context "Channel Types" unless said)          |
// | GetChannelTypeName      | "Input", "Group", "Aux", "FX Send", "Main" (+ "(M/C)" for 8,     |
// |                         | "(LR)" for 9 with the main-mode suffix), "Matrix", "FX Return",  |
// |                         | "DCA", "Wedge", "IEM", "MIDI", "Unused"; the routing points never |
// |                         | ask for the mono/stereo prefix                                    |
// | GetShortChannelTypeName | "Ip", "Grp", "Aux", "FX", "Main", "Mtx", "FXRet", "DCA", "PAFL",  |
// |                         | "MIDI"; stereo: "St" before types 3, 5, 7 and 11                  |
// | GetChannelNameSuffix    | "" unless stereo, else "Left" / "Right" (context cUICommonTr)    |
// | GetShortChannelNameSuffix | the same with "L" / "R"                                        |
// | GetStereoShortPrefix, GetStereoText, GetMonoText | "St", "Stereo", "Mono"                   |
#pragma once

#include "net/records/channelstriptype.h"

#include <QString>

class cChannelTypeNameSource
{
public:
    virtual QString GetChannelTypeName(eChannelStripType type, bool withMonoStereoPrefix,
                                       bool withMainModeSuffix) const = 0;
    virtual QString GetShortChannelTypeName(eChannelStripType type, bool stereo) const = 0;
    virtual QString GetChannelNameSuffix(bool stereo, bool left) const = 0;
    virtual QString GetShortChannelNameSuffix(bool stereo, bool left) const = 0;
    virtual QString GetStereoShortPrefix() const = 0;
    virtual QString GetStereoText() const = 0;
    virtual QString GetMonoText() const = 0;

protected:
    ~cChannelTypeNameSource() = default;
};
