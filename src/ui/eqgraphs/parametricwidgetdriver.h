// The network object behind a parametric EQ graph. Parameters (method 0x1000 + index), for n
// bands: 0x1003 bypass (one byte); from 0x1006 seven blocks of n: gains (offset-binary UWORD),
// frequencies, widths (UWORD codes passed through), types (one byte), constant-Q (not handled),
// frequency ranges (lower and upper UWORD) and Q ranges (not handled). Values that arrive are
// stored as the last values and written into the graph; the action tick sends what the user
// changed in the graph since, so received values are never echoed. The ranges go out only at
// set-up (SendAll).
#pragma once

#include "net/core/netobject.h"

#include <vector>

// What the driver needs of the graph it feeds: band setters called on the message pump, and
// getters read on the action tick. The parametric EQ graph implements it.
class cParametricBandGraph
{
public:
    virtual ~cParametricBandGraph() = default;

    virtual void SetGraphObjectName(const char* name) = 0;
    virtual void SetBypassed(bool bypassed) = 0;
    virtual void SetGain(UBYTE band, SWORD gain) = 0;
    virtual void SetFreq(UBYTE band, UWORD frequency) = 0;
    virtual void SetQ(UBYTE band, UWORD q) = 0;
    virtual void SetEQType(UBYTE band, UBYTE type) = 0;
    virtual void SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum) = 0;

    virtual SWORD GetGraphGain(UBYTE band) const = 0;
    virtual UWORD GetGraphFreq(UBYTE band) const = 0;
    virtual UWORD GetGraphQ(UBYTE band) const = 0;
    virtual UBYTE GetEQType(UBYTE band) const = 0;
    virtual UWORD GetFreqRangeMin(UBYTE band) const = 0;
    virtual UWORD GetFreqRangeMax(UBYTE band) const = 0;
};

class cParametricWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD kBypassMethod = 0x1003;
    static constexpr UWORD kFirstBandMethod = 0x1006;

    // Reads every band's values and range from the graph; the graph takes the driver's name.
    cParametricWidgetDriver(const char* name, UBYTE numberOfBands, cParametricBandGraph* graph);
    ~cParametricWidgetDriver() override;

    // Informs the subscribers of every band's gain, frequency, width and range, band by band.
    void SendAll();

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

    UWORD GainMethod(UBYTE band) const { return UWORD(kFirstBandMethod + band); }
    UWORD FrequencyMethod(UBYTE band) const { return UWORD(kFirstBandMethod + mNumberOfBands + band); }
    UWORD WidthMethod(UBYTE band) const { return UWORD(kFirstBandMethod + 2 * mNumberOfBands + band); }
    UWORD TypeMethod(UBYTE band) const { return UWORD(kFirstBandMethod + 3 * mNumberOfBands + band); }
    UWORD ConstQMethod(UBYTE band) const { return UWORD(kFirstBandMethod + 4 * mNumberOfBands + band); }
    UWORD RangeMethod(UBYTE band) const { return UWORD(kFirstBandMethod + 5 * mNumberOfBands + band); }
    UWORD QRangeMethod(UBYTE band) const { return UWORD(kFirstBandMethod + 6 * mNumberOfBands + band); }

private:
    void SendWord(UWORD method, UWORD value);
    void SendByte(UWORD method, UBYTE value);
    void SendRange(UBYTE band);

    cParametricBandGraph* mGraph;
    UBYTE mNumberOfBands;
    std::vector<SWORD> mLastGains;
    std::vector<UWORD> mLastFrequencies;
    std::vector<UWORD> mLastWidths;
    std::vector<UBYTE> mLastTypes;
    std::vector<UWORD> mRangeMinimums;
    std::vector<UWORD> mRangeMaximums;
};
