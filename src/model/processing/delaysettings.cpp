/*
 * Stores seven settings in battery-backed memory and tells subscribers about each write, recall or
 * return to defaults. These paths all store through SetValue, by an index that is the method
 * number less the first parameter method. Indexes 0 to 5 travel as single bytes and index 6, the
 * temperature, as a word, so each path treats the last one apart. SetValue itself informs nobody;
 * its callers do that next.
 */
#include "model/processing/delaysettings.h"

#include "net/core/errorreport.h"

cDelaySettings::cDelaySettings(cBatteryBackedSRAMManager* sramManager)
    : cProcessingObject(kObjectName, kNumberOfParameters, false)
    , mRecord(sramManager, kObjectName)
{
    mMarkers.AllocateFirst(mRecord);
    mRecord.Bind(mInputUnits);
    mRecord.Bind(mInputMute);
    mRecord.Bind(mMixUnits);
    mRecord.Bind(mMixMute);
    mRecord.Bind(mPFLUnits);
    mRecord.Bind(mPFLMute);
    mRecord.Bind(mTemperature);
    mMarkers.AllocateSecond(mRecord);
    // The markers can only be judged once every value is bound. If they match, the stored values
    // stay as they are and nothing is informed; if not, all seven are overwritten with defaults.
    if (!mMarkers.Check()) {
        mMarkers.Write();
        LoadDefaults();
    }
}

cDelaySettings::~cDelaySettings()
{
    Unregister();
}

// Brings the differently sized values to one word type. The units are stored as ULONG, so only
// their low 16 bits are returned; an index above 6 gives 0.
UWORD cDelaySettings::GetValue(UWORD parameter) const
{
    switch (parameter) {
    case 0: return static_cast<UWORD>(mInputUnits.Get());
    case 1: return mInputMute;
    case 2: return static_cast<UWORD>(mMixUnits.Get());
    case 3: return mMixMute;
    case 4: return static_cast<UWORD>(mPFLUnits.Get());
    case 5: return mPFLMute;
    case 6: return mTemperature;
    default: return 0;
    }
}

// Stores without checking the value or informing. Flags are cut to their low byte and an index
// above 6 is ignored, so callers check the payload first.
void cDelaySettings::SetValue(UWORD parameter, UWORD value)
{
    switch (parameter) {
    case 0: mInputUnits = value; break;
    case 1: mInputMute = static_cast<UBYTE>(value); break;
    case 2: mMixUnits = value; break;
    case 3: mMixMute = static_cast<UBYTE>(value); break;
    case 4: mPFLUnits = value; break;
    case 5: mPFLMute = static_cast<UBYTE>(value); break;
    case 6: mTemperature = value; break;
    default: break;
    }
}

void cDelaySettings::LoadDefaults()
{
    // Covers the six byte-sized parameters, units and flags alike. The temperature follows
    // separately because it is informed as a word.
    for (UWORD parameter = 0; parameter < 6; ++parameter) {
        SetValue(parameter, 0);
        InformAllUBYTE(MethodOf(cParameterIndex(parameter)), 0);
    }
    SetValue(6, kDefaultTemperature);
    InformAllUWORD(M_TEMPERATURE, kDefaultTemperature);
}

void cDelaySettings::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // The upper bound is exclusive: with seven parameters from 0x1000 it is 0x1007, so 0x1006 is
    // the last method taken here and the index below stays inside kRanges.
    if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfParameters))) {
        const UWORD parameter = static_cast<UWORD>(method - kFirstParameterMethod);
        // The check comes before any byte is read; a refused message changes nothing and informs
        // nobody.
        if (!CheckParameterPayload(mObjectName, message, kRanges[parameter]))
            return;
        SetValue(parameter, method == M_TEMPERATURE ? message.GetUWORD(0) : message.GetUBYTE(0));
        InformValue(message, &message);
        return;
    }
    switch (method) {
    // Both recall methods do the same here, as this handler consults no safe state.
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: {
        if (!HasPayload(message, 1))
            return;
        const UBYTE version = message.GetUBYTE(0);
        if (version != kStatusVersion) {
            VX_REPORT_ERROR("Mismatched version numbers (%u): %s", version, mObjectName);
            return;
        }
        // Length is checked in two steps: one byte before the version is read, then the whole
        // record. The record is the version at byte 0, parameters 0 to 5 at bytes 1 to 6 and the
        // temperature word at bytes 7 and 8, nine bytes in all.
        if (!HasPayload(message, kStatusLength))
            return;
        for (UWORD parameter = 0; parameter < 6; ++parameter) {
            // The units as they come, the mute flags as flags (as written ones are).
            const auto offset = static_cast<UWORD>(1 + parameter);
            const UBYTE value = kRanges[parameter].mKind == sParameterRange::BOOL ? GetRecordFlag(message, offset)
                                                                                 : message.GetUBYTE(offset);
            SetValue(parameter, value);
            InformAllUBYTE(MethodOf(cParameterIndex(parameter)), value);
        }
        SetValue(6, message.GetUWORD(7));
        InformAllUWORD(M_TEMPERATURE, mTemperature);
        break;
    }
    case M_ALL_GET_CURRENT_STORE: {
        cVXNetMessage& reply = PrepareStatusReply(message, kStatusLength);
        reply.SetUBYTE(kStatusVersion, 0);
        for (UWORD parameter = 0; parameter < 6; ++parameter)
            reply.SetUBYTE(static_cast<UBYTE>(GetValue(parameter)), static_cast<UWORD>(1 + parameter));
        reply.SetUWORD(mTemperature, 7);
        SendPrepared();
        break;
    }
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDelaySettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    // A new subscriber must get the same width that later informs use: a word for the temperature,
    // a byte for the six methods below it.
    if (parameterMethod == M_TEMPERATURE)
        SendUWORD(connectionId, handle, informMethod, mTemperature);
    else if (parameterMethod >= kFirstParameterMethod && parameterMethod < M_TEMPERATURE)
        SendUBYTE(connectionId, handle, informMethod, static_cast<UBYTE>(GetValue(parameterMethod - kFirstParameterMethod)));
    else
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
}
