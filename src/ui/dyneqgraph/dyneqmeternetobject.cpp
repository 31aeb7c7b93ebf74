/*
 * Collects the live gain words of the bands and asks the graph to repaint when a cycle of messages
 * brought a change. EntrypointMessage picks out the band messages, ReceiveBandValue stores and
 * counts them, and GetBandValue hands the stored words to the graph.
 */
#include "ui/dyneqgraph/dyneqmeternetobject.h"

#include "net/core/errorreport.h"
#include "net/core/vxnetmessage.h"
#include "ui/dyneqgraph/dyneqwidget.h"
#include "ui/utility/widgetutility.h"

#include <algorithm>

cDynEQMeterNetObject::cDynEQMeterNetObject(const char* name, UBYTE bandCount, cDynEQWidget* graph)
    : cNetObject(name, 0, false, false)
    , mBandCount(std::clamp<UBYTE>(bandCount, 1, kMaxBands))
    , mGraph(graph)
{
    // No parameters of its own: the readings come to it as the destination of a link.
    MarkParameterKinds();
}

cDynEQMeterNetObject::~cDynEQMeterNetObject()
{
    Unregister();
}

void cDynEQMeterNetObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= 0x100 && method < 0x100 + mBandCount) {
        ReceiveBandValue(message, static_cast<UBYTE>(method & 0xFF));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDynEQMeterNetObject::ReceiveBandValue(const cVXNetMessage& message, UBYTE band)
{
    if (!message.HasBytes(0, 2)) {
        VX_REPORT_ERROR("\"%s\": band %d meter message of %d bytes", GetObjectName(), band, message.GetLength());
        return;
    }
    // Adds 18 dB (18 x 256 = 4608) in 16-bit arithmetic: a payload of -3072 (-12 dB) becomes 1536
    // (+6 dB).
    const auto value = static_cast<UWORD>(static_cast<UWORD>(message.GetSWORD(0)) + 4608);
    if (mValues[band].exchange(value) != value) {
        mChanged = true;
    }
    // Counts messages, not distinct bands: with four bands, four messages end a cycle even if one
    // band came twice.
    const UBYTE count = static_cast<UBYTE>(mCycleCount.load() + 1);
    if (count < mBandCount) {
        mCycleCount = count;
        return;
    }
    mCycleCount = 0;
    const UBYTE startup = mStartupCycles.load();
    // mChanged is left set during start-up, so the first cycle afterwards repaints if a value
    // changed meanwhile.
    if (startup > 0) {
        mStartupCycles = static_cast<UBYTE>(startup - 1);
        return;
    }
    if (mChanged.exchange(false) && mGraph) {
        UpdateLater(mGraph);
    }
}

UWORD cDynEQMeterNetObject::GetBandValue(UBYTE band) const
{
    if (band >= kMaxBands || mStartupCycles.load() > 0) {
        return 0;
    }
    return mValues[band].load();
}
