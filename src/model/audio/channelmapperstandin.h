// Stand-in for the engine's "Channel Mapper" (the audio patch) until the channel mapper is built
// with the channel rows of the model. It holds the mapper's 101 parameters as values of their
// sizes, so that everything that links to the mapper (the editor connection manager, the
// discovery objects, the source-table mirrors) is linked and answered as by the real one:
//   0       patch-bay block shown (1 byte)     1-32  the shown block's sources (1 byte each)
//   33-53   source tables, two bytes (type, number) per entry: 48, 24, 48, 64, 64 entries, the
//           seven mix external input tables (20, 10, 20, 10, 3, 20, 10), the seven mix insert
//           return tables (the same), 32 effect inputs, 1 wedge input
//   54-73   talkback assigned to mix bus 0-19  74  clear talkback assignments (command)
//   75, 76  talkback on (two sources)          77  talkback reaches a mix (status, mapper only)
//   78      clear talkback, informing each (command)
//   79-98   signal generator assigned to mix bus 0-19
//   99      monitor pair follows the IEM bus   100 IEM inputs (2 entries)
// A write of at least the parameter's size is stored (its first bytes) and informed to the other
// subscribers; the commands (74, 78) and the patch-bay entries (1-32) are not informed; 77 is not
// writable. A newly linked object gets the stored value. Tables start unpatched ({16, 0}); the
// shown block is 0, whose outputs read source block 36 (unpatched).
//
// A scene store's status request is refused (M_REPLY_FAIL): the stand-in has no status.
//
// Seam: nothing is patched, routed or written to the hardware. The channel mapper USB driver
// replaces this object in the audio core's build step AUDIO_CORE_CHANNEL_MAPPER, under the same
// name and with the same parameters.
#pragma once

#include "net/core/netobject.h"
#include "net/core/vxtypes.h"

#include <QByteArray>
#include <vector>

class cChannelMapperStandIn : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Channel Mapper";
    static constexpr UWORD kNumberOfParameters = 101;
    static constexpr UBYTE kUnpatchedType = 16;
    static constexpr UBYTE kUnpatchedBlock = 36;

    cChannelMapperStandIn();
    ~cChannelMapperStandIn() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD parameterMethod) override;

    // The stored value of parameter `index` (empty past the table).
    QByteArray GetValue(UWORD index) const;
    // The payload size of parameter `index`.
    static UWORD ParameterSize(UWORD index);

private:
    std::vector<QByteArray> mValues;
};
