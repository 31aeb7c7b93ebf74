/*
 * Holds the band values and ready coefficient words of an equaliser in battery-backed memory and
 * hands the words to the driver. A write enters through EntrypointMessage, is checked, compared
 * with what is held, stored and loaded, and is then passed on to the subscribers. A status record
 * brings the same state in a packed form, and there words already held are not loaded again. No
 * coefficient is computed here, and the bypass is just stored and told.
 */
#include "model/processing/parametriceq.h"

#include "model/processing/coefficienttables.h"
#include "model/processing/parametriceqdriver.h"
#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"

#include <algorithm>

// Layout from `offset`: the words at 0, 4, 8, 12 and 16, gain at 20, frequency at 22, width at 24,
// type at 26, bell shape flag at 27. In a band set the band starts at byte 1, so its gain is read
// at byte 21. Write uses the same offsets, and the two must change together.
sPEQBand sPEQBand::Read(const cVXNetMessage& message, UWORD offset)
{
    sPEQBand band;
    for (int k = 0; k < 5; ++k)
        band.mWords[k] = message.GetSLONG(static_cast<UWORD>(offset + 4 * k));
    band.mGain = message.GetSWORD(static_cast<UWORD>(offset + 20));
    band.mFrequency = message.GetUWORD(static_cast<UWORD>(offset + 22));
    band.mWidth = message.GetUWORD(static_cast<UWORD>(offset + 24));
    band.mType = message.GetUBYTE(static_cast<UWORD>(offset + 26));
    band.mBellShape = message.GetUBYTE(static_cast<UWORD>(offset + kBellShapeOffset));
    return band;
}

void sPEQBand::Write(cVXNetMessage& message, UWORD offset) const
{
    for (int k = 0; k < 5; ++k)
        message.SetSLONG(mWords[k], static_cast<UWORD>(offset + 4 * k));
    message.SetSWORD(mGain, static_cast<UWORD>(offset + 20));
    message.SetUWORD(mFrequency, static_cast<UWORD>(offset + 22));
    message.SetUWORD(mWidth, static_cast<UWORD>(offset + 24));
    message.SetUBYTE(mType, static_cast<UWORD>(offset + 26));
    message.SetUBYTE(mBellShape, static_cast<UWORD>(offset + kBellShapeOffset));
}

// The record is the band number and one band, 29 bytes, so the flag sits at byte 1 + 27 = 28.
bool cParametricEQ::CheckBandSetPayload(const char* objectName, cVXNetMessage& message)
{
    return CheckRecordPayload(objectName, message, kBandSetLength,
                              { { static_cast<UWORD>(1 + sPEQBand::kBellShapeOffset), sParameterRange::AnyFlag() } });
}

// For four bands the record is 28 * 4 + 1 = 113 bytes, with the bypass at byte 112. The shared
// check is given just that last flag, so the loop rewrites each bell shape flag in the message
// itself; what is compared, stored and passed on afterwards is then 0 or 1.
bool cParametricEQ::CheckAllBandsPayload(const char* objectName, cVXNetMessage& message, UBYTE bands)
{
    const auto length = static_cast<UWORD>(sPEQBand::kLength * bands + 1);
    if (!CheckRecordPayload(objectName, message, length,
                            { { static_cast<UWORD>(length - 1), sParameterRange::AnyFlag() } }))
        return false;
    for (UBYTE b = 0; b < bands; ++b) {
        const auto at = static_cast<UWORD>(sPEQBand::kLength * b + sPEQBand::kBellShapeOffset);
        message.SetUBYTE(GetRecordFlag(message, at), at);
    }
    return true;
}

cParametricEQ::cParametricEQ(const char* name, UBYTE bands, cParametricEQDriver* driver,
                             cBatteryBackedSRAMManager* sramManager)
    : cProcessingBlock(name, kNumberOfParameters)
    , mBands(bands)
    , mDriver(driver)
    , mRecord(sramManager, name)
{
    // Events: a band set is a write of one band of many (never answered), and all bands is a
    // command, the whole state written as a recall writes it, which the band sets change too. The
    // block passes them on when they changed what it holds: the bus does not hold them back. All
    // bands is not told for each band set (a whole state told for one band would carry the bands in
    // flight back); a new subscriber is answered what it would write (the intermediate loads itself
    // from it). The bypass it sets is a value of its own, told by the rule.
    MarkParameterKinds({ { P_BAND_SET }, { P_ALL_BANDS } });
    // The values are bound between the two markers and before the check below, because both of its
    // branches already use the arrays.
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mWords, 5u * bands);
    mRecord.Bind(mGains, bands);
    mRecord.Bind(mFrequencies, bands);
    mRecord.Bind(mWidths, bands);
    mRecord.Bind(mTypes, bands);
    mRecord.Bind(mBellShapes, bands);
    mRecord.Bind(mBypass);
    mMarkers.AllocateSecond(mRecord);
    // Matching markers mean the held words go to the driver as they are. Otherwise the defaults
    // are stored first and the markers written last, so the markers are not there before the
    // values they vouch for.
    if (mMarkers.Check()) {
        for (UBYTE b = 0; b < mBands; ++b)
            LoadBand(b);
    } else {
        LoadDefaults();
        mMarkers.Write();
    }
}

cParametricEQ::~cParametricEQ()
{
    Unregister();
}

// Gathers a copy from the separate arrays; a change to it counts only after StoreBand. A band
// number out of range gives an all-zero band without a report.
sPEQBand cParametricEQ::GetBand(UBYTE band) const
{
    sPEQBand values;
    if (band >= mBands)
        return values;
    for (int k = 0; k < 5; ++k)
        values.mWords[k] = mWords[5u * band + static_cast<std::size_t>(k)];
    values.mGain = mGains[band];
    values.mFrequency = mFrequencies[band];
    values.mWidth = mWidths[band];
    values.mType = mTypes[band];
    values.mBellShape = mBellShapes[band];
    return values;
}

// Does no range check, so callers must pass a band below mBands; the words of band b take the
// places 5 b to 5 b + 4. It neither loads the DSP nor tells anyone.
void cParametricEQ::StoreBand(UBYTE band, const sPEQBand& values)
{
    for (int k = 0; k < 5; ++k)
        mWords[5u * band + static_cast<std::size_t>(k)] = values.mWords[k];
    mGains[band] = values.mGain;
    mFrequencies[band] = values.mFrequency;
    mWidths[band] = values.mWidth;
    mTypes[band] = values.mType;
    mBellShapes[band] = values.mBellShape;
}

// Reads the words back from the arrays, so StoreBand has to come first. The driver is used
// unchecked and must not be null.
void cParametricEQ::LoadBand(UBYTE band)
{
    const sPEQBand values = GetBand(band);
    mDriver->LoadBand(band, values.mWords);
}

// Each band gets gain 0, the default width and a clear bell shape flag; type, frequency and words
// come from the table for this band count. Without a table entry the words become zero, and type
// and frequency stay as held.
void cParametricEQ::LoadDefaults()
{
    for (UBYTE b = 0; b < mBands; ++b) {
        sPEQBand values = GetBand(b);
        values.mGain = 0;
        values.mWidth = kPEQDefaultWidth;
        values.mBellShape = 0;
        if (const sPEQBandDefault* defaults = PEQBandDefault(mBands, b)) {
            values.mType = defaults->mType;
            values.mFrequency = defaults->mFrequency;
            for (int k = 0; k < 5; ++k)
                values.mWords[k] = defaults->mWords[k];
        } else {
            VX_REPORT_ERROR("Unknown number of bands (%d)", mBands);
            for (SLONG& word : values.mWords)
                word = 0;
        }
        StoreBand(b, values);
        LoadBand(b);
    }
    // A four-band block starts active (0), a block of one or two bands starts bypassed (1).
    mBypass = mBands > 2 ? 0 : 1;
    InformBypassAndBands();
}

void cParametricEQ::WriteAllBands(cVXNetMessage& message) const
{
    for (UBYTE b = 0; b < mBands; ++b)
        GetBand(b).Write(message, static_cast<UWORD>(sPEQBand::kLength * b));
    message.SetUBYTE(mBypass, static_cast<UWORD>(sPEQBand::kLength * mBands));
}

void cParametricEQ::InformBypassAndBands()
{
    InformAllUBYTE(MethodOf(P_BYPASS), mBypass);
    WriteAllBands(PrepareInform(MethodOf(P_ALL_BANDS), AllBandsLength()));
    InformPrepared();
}

void cParametricEQ::EntrypointMessage(cVXNetMessage& message)
{
    // What each parameter accepts: a band record, every band with the bypass byte, the bypass byte
    // (any byte but 0 bypasses, and is kept and passed on as 1, as all bands and a recall keep it,
    // and as a band's bell shape flag is kept); a longer payload is cut, a shorter one refused.
    switch (static_cast<int>(message.GetMethod()) - kFirstParameterMethod) {
    case P_BAND_SET: {
        if (!CheckBandSetPayload(mObjectName, message))
            return;
        const UBYTE band = message.GetUBYTE(0);
        if (band >= mBands) {
            VX_REPORT_ERROR("Parametric EQ Band number out-of-range = %d", band);
            return;
        }
        const sPEQBand received = sPEQBand::Read(message, 1);
        // Compared before StoreBand, since afterwards both sides would be equal. The words count
        // too: the same gain with other words is a change. An unchanged band is still loaded, but
        // not passed on.
        const bool changed = !(GetBand(band) == received);
        StoreBand(band, received);
        LoadBand(band);
        if (changed)
            InformValue(message, &message);
        return;
    }
    case P_ALL_BANDS: {
        if (!CheckAllBandsPayload(mObjectName, message, mBands))
            return;
        const UBYTE bypass = message.GetUBYTE(static_cast<UWORD>(sPEQBand::kLength * mBands));
        bool changed = bypass != mBypass;
        for (UBYTE b = 0; b < mBands; ++b) {
            const sPEQBand received = sPEQBand::Read(message, static_cast<UWORD>(sPEQBand::kLength * b));
            changed = changed || !(GetBand(b) == received);
            StoreBand(b, received);
            LoadBand(b);
        }
        mBypass = bypass;
        if (changed)
            InformValue(message, &message);
        // The bypass is also a parameter of its own. The second argument below is the byte it had
        // in the whole message, 112 for four bands.
        PrepareInform(MethodOf(P_BYPASS), 1).SetUBYTE(mBypass, 0);
        InformPreparedPartOf(&message, static_cast<UWORD>(sPEQBand::kLength * mBands));
        return;
    }
    case P_BYPASS:
        if (!CheckParameterPayload(mObjectName, message, sParameterRange::AnyFlag()))
            return;
        mBypass = message.GetUBYTE(0);
        break;
    default:
        cProcessingBlock::EntrypointMessage(message);
        return;
    }
    InformValue(message, &message);
}

void cParametricEQ::SetStatus(const cVXNetMessage& message)
{
    // One byte is enough to read the version; the full length is asked for only once the version
    // is known to match.
    if (!HasPayload(message, 1))
        return;
    const UBYTE version = message.GetUBYTE(0);
    if (version != kStatusVersion) {
        ReportVersion("PEQ - Mismatch version numbers", version);
        return;
    }
    if (!HasPayload(message, StatusLength()))
        return;
    bool changed = false;
    for (UBYTE b = 0; b < mBands; ++b) {
        // Bands follow the version byte in steps of 23: four bands start at 1, 24, 47 and 70, the
        // bypass is at 93 and the record is 94 bytes long. The words take three bytes each instead
        // of four, which puts the gain at 15.
        const UWORD at = static_cast<UWORD>(1 + sPEQBand::kStatusLength * b);
        sPEQBand values;
        for (int k = 0; k < 5; ++k)
            values.mWords[k] = GetDSPWord24(message, static_cast<UWORD>(at + 3 * k));
        values.mGain = message.GetSWORD(static_cast<UWORD>(at + 15));
        values.mFrequency = message.GetUWORD(static_cast<UWORD>(at + 17));
        values.mWidth = message.GetUWORD(static_cast<UWORD>(at + 19));
        values.mType = message.GetUBYTE(static_cast<UWORD>(at + 21));
        values.mBellShape = GetRecordFlag(message, static_cast<UWORD>(at + sPEQBand::kStatusBellShapeOffset));
        const sPEQBand stored = GetBand(b);
        if (values == stored)
            continue;
        changed = true;
        StoreBand(b, values);
        // `stored` was read before StoreBand, so this still compares with the old words; a band
        // whose gain alone differs is kept without a DSP load.
        if (!std::equal(values.mWords, values.mWords + 5, stored.mWords))
            LoadBand(b);
    }
    const UBYTE bypass = GetRecordFlag(message, static_cast<UWORD>(1 + sPEQBand::kStatusLength * mBands));
    if (bypass != mBypass) {
        mBypass = bypass;
        changed = true;
    }
    if (changed)
        InformBypassAndBands();
}

// Writes the layout that SetStatus reads, so the offsets of the two must stay in step.
void cParametricEQ::GetStatus(const cVXNetMessage& request)
{
    cVXNetMessage& reply = PrepareStatusReply(request, StatusLength());
    reply.SetUBYTE(kStatusVersion, 0);
    for (UBYTE b = 0; b < mBands; ++b) {
        const UWORD at = static_cast<UWORD>(1 + sPEQBand::kStatusLength * b);
        const sPEQBand values = GetBand(b);
        for (int k = 0; k < 5; ++k)
            SetDSPWord24(reply, values.mWords[k], static_cast<UWORD>(at + 3 * k));
        reply.SetSWORD(values.mGain, static_cast<UWORD>(at + 15));
        reply.SetUWORD(values.mFrequency, static_cast<UWORD>(at + 17));
        reply.SetUWORD(values.mWidth, static_cast<UWORD>(at + 19));
        reply.SetUBYTE(values.mType, static_cast<UWORD>(at + 21));
        reply.SetUBYTE(values.mBellShape, static_cast<UWORD>(at + sPEQBand::kStatusBellShapeOffset));
    }
    reply.SetUBYTE(mBypass, static_cast<UWORD>(1 + sPEQBand::kStatusLength * mBands));
    SendPrepared();
}

void cParametricEQ::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    switch (static_cast<int>(parameterMethod) - kFirstParameterMethod) {
    case P_BAND_SET: VX_REPORT_ERROR("M_EQ_BAND_SET - Cannot by read"); break;
    case P_ALL_BANDS:
        WriteAllBands(PrepareReply(connectionId, handle, informMethod, AllBandsLength()));
        SendPrepared();
        break;
    case P_BYPASS: SendUBYTE(connectionId, handle, informMethod, mBypass); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}
