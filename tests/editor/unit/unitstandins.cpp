#include "editor/unit/unitstandins.h"

#include "model/devices/ostranemeteringdriver.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <vector>

namespace vxunit {

namespace {

// A meter word at the DSP's full scale: the metering sources read it as 0 dB, whether its group is
// delivered as it is or divided by 4.
constexpr ULONG kFullScaleMeterWord = 0x800000;

// The entries of the meter array that carry a gain reduction, as "Metering Sources" publishes them:
// its block 0x1004 (the gates' of the 48 inputs, then their compressors'), the first 20 levels of
// block 0x1008 (the compressors' of the 20 mixes), and in the band block, after the 62 band levels,
// the effect meters 5 to 8 of each of the 8 FX units (the gain of its dynamics' bands).
std::vector<UWORD> GainReductionMeters()
{
    std::vector<UWORD> meters;
    for (UWORD i = 384; i < 480; ++i)
        meters.push_back(i);
    for (UWORD i = 728; i < 748; ++i)
        meters.push_back(i);
    for (UWORD unit = 0; unit < 8; ++unit)
        for (UWORD band = 4; band < 8; ++band)
            meters.push_back(UWORD(864 + 62 + 8 * unit + band));
    return meters;
}

} // namespace

void SortSilentMeterBlock(cOstraneMeteringDriver& driver)
{
    // The raw words that feed a gain-reduction meter, found through the driver's own sorting: one
    // word at full scale at a time.
    const std::vector<UWORD> reductions = GainReductionMeters();
    std::vector<ULONG> probe(cOstraneMeteringDriver::kRawBlockWords, 0);
    std::vector<ULONG> silence(cOstraneMeteringDriver::kRawBlockWords, 0);
    for (std::size_t word = 0; word < probe.size(); ++word) {
        probe[word] = kFullScaleMeterWord;
        driver.SortMeterBlock(probe.data());
        for (UWORD meter : reductions)
            if (driver.GetMeterValue(meter) != 0)
                silence[word] = kFullScaleMeterWord;
        probe[word] = 0;
    }
    driver.SortMeterBlock(silence.data());
}

cParameterEcho::cParameterEcho(const char* name, const char* watchedName, const std::vector<UWORD>& methods,
                               const char* label)
    : cNetObject(name, 0, false, false)
    , mWatchedName(watchedName)
    , mLabel(label)
{
    const UBYTE sendCurrentValue = mLabel == "CURRENT" ? 1 : 0;
    for (UWORD method : methods)
        AddOptionalParameterLinkingCommand(watchedName, cParameterMethod(method), name, cParameterMethod(method), false,
                                           0, sendCurrentValue);
}

cParameterEcho::~cParameterEcho()
{
    Unregister();
}

void cParameterEcho::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() < kFirstParameterMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const QByteArray value(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
    PrintLine(mLabel + ' ' + mWatchedName.c_str() + " 0x" + QByteArray::number(message.GetMethod(), 16) + " "
              + value.toHex() + " " + QByteArray::number(message.GetConnectionId()));
}

} // namespace vxunit
