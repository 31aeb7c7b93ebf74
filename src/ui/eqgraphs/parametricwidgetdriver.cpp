/*
 * Carries band values between network messages and the graph, using a per-band copy of the last
 * known values to tell a local change from a received one. EntrypointMessage decodes a method
 * number into a parameter block and a band, checks the payload, then updates both the copy and the
 * graph. ActionTick reads the graph back and sends whatever differs from the copy. The constructor
 * must fill the copies before either of them runs, since they index the vectors by band without a
 * check.
 */
#include "ui/eqgraphs/parametricwidgetdriver.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"

// The graph must already have its bands here, because every getter is called to seed the copies.
// Seeding from the graph means the first tick sends only what changed after construction.
cParametricWidgetDriver::cParametricWidgetDriver(const char* name, UBYTE numberOfBands, cParametricBandGraph* graph)
    : cNetObject(name, UWORD(7 * numberOfBands + 6), true, false)
    , mGraph(graph)
    , mNumberOfBands(numberOfBands)
{
    MarkParameterKinds();
    mGraph->SetGraphObjectName(GetObjectName());
    for (UBYTE band = 0; band < mNumberOfBands; ++band) {
        mLastGains.push_back(mGraph->GetGraphGain(band));
        mLastFrequencies.push_back(mGraph->GetGraphFreq(band));
        mLastWidths.push_back(mGraph->GetGraphQ(band));
        mLastTypes.push_back(mGraph->GetEQType(band));
        mRangeMinimums.push_back(mGraph->GetFreqRangeMin(band));
        mRangeMaximums.push_back(mGraph->GetFreqRangeMax(band));
    }
}

cParametricWidgetDriver::~cParametricWidgetDriver()
{
    // Runs while the vectors and the rest of this class still exist; they are destroyed before the
    // base destructor starts.
    Unregister();
}

void cParametricWidgetDriver::SendAll()
{
    // Sends the stored copies, without reading the graph again.
    for (UBYTE band = 0; band < mNumberOfBands; ++band) {
        SendWord(GainMethod(band), SWORDToUWORD(mLastGains[band]));
        SendWord(FrequencyMethod(band), mLastFrequencies[band]);
        SendWord(WidthMethod(band), mLastWidths[band]);
        SendRange(band);
    }
}

void cParametricWidgetDriver::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    const int first = kFirstBandMethod;
    const int n = mNumberOfBands;
    const int offset = int(method) - first;
    if (method == kBypassMethod) {
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("\"%s\": bypass message of %d bytes", GetObjectName(), message.GetLength());
            return;
        }
        mGraph->SetBypassed(message.GetUBYTE(0) != 0);
        return;
    }
    // Methods below the first band method give a negative offset and go to the base class, as do
    // those past the seventh block. The test for n == 0 also protects the division below.
    if (n == 0 || offset < 0 || offset >= 7 * n) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // With four bands, offset 9 gives block 2 and band 1, the width of the second band.
    const int block = offset / n;
    const UBYTE band = UBYTE(offset % n);
    // Blocks: 0 gain, 1 frequency, 2 width, 3 type, 4 constant-Q, 5 range, 6 Q ranges.
    static constexpr int kNeeded[7] = {2, 2, 2, 1, 0, 4, 0};
    // A longer payload is accepted. The zero entries let blocks 4 and 6 through to their own
    // reports in the switch.
    if (message.GetLength() < kNeeded[block]) {
        VX_REPORT_ERROR("\"%s\": message 0x%04X of %d bytes", GetObjectName(), method, message.GetLength());
        return;
    }
    bool held = true;
    switch (block) {
    case 0:
        mLastGains[band] = UWORDToSWORD(message.GetUWORD(0));
        mGraph->SetGain(band, mLastGains[band]);
        break;
    case 1:
        mLastFrequencies[band] = message.GetUWORD(0);
        mGraph->SetFreq(band, mLastFrequencies[band]);
        break;
    case 2:
        mLastWidths[band] = message.GetUWORD(0);
        mGraph->SetQ(band, mLastWidths[band]);
        break;
    case 3:
        mLastTypes[band] = message.GetUBYTE(0);
        mGraph->SetEQType(band, mLastTypes[band]);
        break;
    case 4:
        VX_REPORT_ERROR("PEQ Graph Driver ConstQ. Handling NYI");
        held = false;
        break;
    case 5: {
        const UWORD lower = message.GetUWORD(0);
        const UWORD upper = message.GetUWORD(2);
        // Equal bounds are accepted; a reversed pair leaves the graph's range as it was.
        if (lower > upper) {
            VX_REPORT_ERROR("\"%s\": frequency range of band %d runs from 0x%04X down to 0x%04X; ignored",
                            GetObjectName(), band, lower, upper);
            held = false;
            break;
        }
        mGraph->SetFreqRange(band, lower, upper);
        break;
    }
    default:
        VX_REPORT_ERROR("PEQ Graph Driver QRanges. Handling NYI");
        held = false;
        break;
    }
    // Kept as the value last told, so that the user's next move is told even when it goes back to
    // what the graph told before.
    if (held)
        InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), UWORD(kNeeded[block]),
                    &message);
}

void cParametricWidgetDriver::ActionTick()
{
    for (UBYTE band = 0; band < mNumberOfBands; ++band) {
        // Read once into a local, so the value compared, stored and sent is the same even if a
        // drag moves the band meanwhile. Several moves between two ticks collapse into the latest,
        // and a move that returns to its start sends nothing.
        const SWORD gain = mGraph->GetGraphGain(band);
        if (gain != mLastGains[band]) {
            mLastGains[band] = gain;
            SendWord(GainMethod(band), SWORDToUWORD(gain));
        }
        const UWORD frequency = mGraph->GetGraphFreq(band);
        if (frequency != mLastFrequencies[band]) {
            mLastFrequencies[band] = frequency;
            SendWord(FrequencyMethod(band), frequency);
        }
        const UWORD width = mGraph->GetGraphQ(band);
        if (width != mLastWidths[band]) {
            mLastWidths[band] = width;
            SendWord(WidthMethod(band), width);
        }
        const UBYTE type = mGraph->GetEQType(band);
        if (type != mLastTypes[band]) {
            mLastTypes[band] = type;
            SendByte(TypeMethod(band), type);
        }
    }
}

void cParametricWidgetDriver::SendWord(cParameterMethod method, UWORD value)
{
    // The three senders share mInformMessage, so each must inform before the next one prepares it
    // again.
    PrepareInform(mInformMessage, method, 2).SetUWORD(value, 0);
    InformValue(mInformMessage);
}

void cParametricWidgetDriver::SendByte(cParameterMethod method, UBYTE value)
{
    PrepareInform(mInformMessage, method, 1).SetUBYTE(value, 0);
    InformValue(mInformMessage);
}

void cParametricWidgetDriver::SendRange(UBYTE band)
{
    // Same layout as a received range: lower bound at byte 0, upper at byte 2.
    cVXNetMessage& message = PrepareInform(mInformMessage, cParameterMethod(RangeMethod(band)), 4);
    message.SetUWORD(mRangeMinimums[band], 0);
    message.SetUWORD(mRangeMaximums[band], 2);
    InformValue(mInformMessage);
}
