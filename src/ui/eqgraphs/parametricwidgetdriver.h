// The network object behind a parametric EQ graph. It answers the methods of an equaliser's
// intermediate (sParametricEqIntermediateParameters), for n bands: bypass (one byte); seven blocks of n: gains (offset-binary UWORD),
// frequencies, widths (UWORD codes passed through), types (one byte), constant-Q (not handled),
// frequency ranges (lower and upper UWORD) and Q ranges (not handled). Values that arrive are
// stored as the last values and written into the graph; the action tick sends what the user
// changed in the graph since, so received values are never echoed. The ranges go out only at
// set-up (SendAll).
#pragma once

#include "model/processing/parametriceqparameters.h"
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
    using sMethods = sParametricEqIntermediateParameters;
    static constexpr cParameterMethod kBypassMethod = sMethods::M_BYPASS;
    static constexpr cParameterMethod kFirstBandMethod = sMethods::M_FIRST_BAND_PARAMETER;

    // Reads every band's values and range from the graph; the graph takes the driver's name.
    cParametricWidgetDriver(const char* name, UBYTE numberOfBands, cParametricBandGraph* graph);
    ~cParametricWidgetDriver() override;

    // Informs the subscribers of every band's gain, frequency, width and range, band by band.
    void SendAll();

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

    cParameterMethod GainMethod(UBYTE band) const { return BandMethod(sMethods::BAND_GAIN, band); }
    cParameterMethod FrequencyMethod(UBYTE band) const { return BandMethod(sMethods::BAND_FREQUENCY, band); }
    cParameterMethod WidthMethod(UBYTE band) const { return BandMethod(sMethods::BAND_WIDTH, band); }
    cParameterMethod TypeMethod(UBYTE band) const { return BandMethod(sMethods::BAND_TYPE, band); }
    cParameterMethod ConstQMethod(UBYTE band) const { return BandMethod(sMethods::BAND_BELL_SHAPE, band); }
    cParameterMethod RangeMethod(UBYTE band) const { return BandMethod(sMethods::BAND_FREQUENCY_RANGE, band); }
    cParameterMethod QRangeMethod(UBYTE band) const { return BandMethod(sMethods::BAND_WIDTH_RANGE, band); }

private:
    // The method of one parameter of a band of this driver's equaliser.
    cParameterMethod BandMethod(sMethods::eBandParameter parameter, UBYTE band) const
    {
        return cParameterMethod(sMethods::BandMethod(mNumberOfBands, parameter, band));
    }
    void SendWord(cParameterMethod method, UWORD value);
    void SendByte(cParameterMethod method, UBYTE value);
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
