// Which parameters of which mixer object carry the routing from one channel to another (group and
// main assignments, aux and FX sends with level, pre/post and pan, matrix sends, DCA, wedge and
// IEM assignments). Both channels are sorted into routing categories; a fixed table gives the
// record of the pair, and the record works out the parameter offset from the channels' numbers
// and names the mixer object of the channel side. A routing parameter is a record's base plus the
// offset, for each base that is not 0.
//
// | slot   | assign | level | pre/post | pan  | bus       | channel     | rule | routing                  |
// | 0      | -      | -     | -        | -    | none      | none        | 0    | none                     |
// | 1, 7   | 1720   | -     | -        | -    | group     | input       | 0    | input to group           |
// | 2, 10  | 1CC0   | 2800  | 2260     | 2DA0 | aux       | input       | 0    | input to aux             |
// | 3, 16  | 1CC0   | 2800  | 2260     | 2DA0 | FX send   | input       | 0    | input to FX send         |
// | 4, 8   | 1098   | -     | -        | -    | group     | FX return   | 0    | FX return to group       |
// | 5, 11  | 1110   | 1200  | 1188     | 1278 | aux       | FX return   | 0    | FX return to aux         |
// | 6, 17  | 1110   | 1200  | 1188     | 1278 | FX send   | FX return   | 0    | FX return to FX send     |
// | 9, 12  | 12F8   | 1618  | 1488     | 17A8 | aux       | group       | 2    | group to aux             |
// | 13     | 1938   | 1C58  | 1AC8     | 1DE8 | matrix    | group       | 4    | group to matrix          |
// | 14     | 1938   | 1C58  | 1AC8     | 1DE8 | matrix    | aux         | 4    | aux to matrix            |
// | 15     | 1938   | 1C58  | 1AC8     | 1DE8 | matrix    | main        | 4    | main to matrix           |
// | 18     | 3340   | -     | -        | -    | DCA       | input       | 0    | input to DCA             |
// | 19     | 12F0   | -     | -        | -    | DCA       | FX return   | 0    | FX return to DCA         |
// | 20     | 1F8C   | -     | -        | -    | DCA       | any mix     | 5    | mix to DCA               |
// | 21     | 1006   | -     | -        | -    | DCA       | FX send     | 6    | FX send to DCA           |
// | 22     | 1630   | 1600  | -        | 16C0 | main      | input       | 0    | input to main (alt 1660) |
// | 23     | 1084   | 1080  | -        | 1090 | main      | FX return   | 0    | FX return to main (1088) |
// | 24     | 12BC   | -     | -        | 12E4 | main      | group       | 0    | group to main (12D0)     |
// | 25     | 3670   | -     | -        | -    | wedge/IEM | input       | 1    | input to wedge or IEM    |
// | 26     | 1334   | -     | -        | -    | wedge/IEM | FX return   | 1    | FX return to wedge/IEM   |
// | 27     | 20E6   | -     | -        | -    | wedge/IEM | any mix     | 1    | mix to wedge or IEM      |
// | 28     | 1028   | -     | -        | -    | wedge/IEM | FX send     | 7    | FX send to wedge or IEM  |
// The alternatives (assign base in brackets) serve the mono main in the LR+M main mode.
//
// The UI manager holder makes one manager for the run and refreshes its main mix mode on every
// mixer configuration change; it is read on the GUI thread.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/channelstriptype.h"

#include <atomic>
#include <memory>

class cChannel;

enum eRoutingCategory : int
{
    ROUTING_INPUT = 0,
    ROUTING_FX_RETURN = 1,
    ROUTING_GROUP = 2,
    ROUTING_AUX = 3,
    ROUTING_MATRIX = 4,
    ROUTING_MAIN = 5,
    ROUTING_FX_SEND = 6,
    ROUTING_DCA = 7,
    ROUTING_WEDGE_IEM = 8,
    ROUTING_NONE = 9,
    ROUTING_ANY_MIX = 10, // only inside records: a channel side that may be any mix
};

struct sRoutingParams
{
    UWORD mAssignParam = 0;   // 0: the pair has no routing
    UWORD mLevelParam = 0;
    UWORD mPrePostParam = 0;
    UWORD mPanParam = 0;      // only where the bus side is stereo
    eRoutingCategory mBusCategory = ROUTING_NONE;
    eRoutingCategory mChannelCategory = ROUTING_NONE;
    int mOffsetRule = 0;      // 0 to 7
    std::unique_ptr<sRoutingParams> mAlternative;

    sRoutingParams() = default;
    sRoutingParams(UWORD assign, UWORD level, UWORD prePost, UWORD pan, eRoutingCategory bus,
                   eRoutingCategory channel, int rule = 0);
    // A copy takes every field but the alternative.
    sRoutingParams(const sRoutingParams& other);
    sRoutingParams& operator=(const sRoutingParams& other);

    // The offset of the pair's parameters from the bases. With `objectName` (at least 128
    // characters) the name of the mixer object holding them is copied into it. Null channels give
    // 0 (and an empty name) with a report.
    int GetParamOffset(const cChannel* first, const cChannel* second, char* objectName) const;
};

class cRoutingManager
{
public:
    static constexpr int kNumberOfSlots = 81;

    cRoutingManager();
    virtual ~cRoutingManager();
    cRoutingManager(const cRoutingManager&) = delete;
    cRoutingManager& operator=(const cRoutingManager&) = delete;

    // Takes the main mix mode of the local unit's current mixer configuration.
    void UpdateMixerConfiguration();
    UBYTE GetMainMixMode() const { return mMainMixMode.load(); }

    static eRoutingCategory GetRoutingCategory(eChannelStripType type);
    // The record of the pair (a copy without alternative); the empty record when either channel is
    // null or has no routing category.
    sRoutingParams GetRoutingParams(const cChannel* first, const cChannel* second) const;

private:
    sRoutingParams mRoutingParams[kNumberOfSlots];
    std::atomic<UBYTE> mMainMixMode { 0 };
};
