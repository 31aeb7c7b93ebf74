// The names and colours of all channels of one channel type ("Input Channel Name Colour Manager",
// "DCA Channel Name Colour Manager", ...): per channel a user name of up to eight characters and a
// colour (the backlight colour of its strip display, an eLCDBacklightColours value that the model
// only stores). The names and colours live in battery-backed memory, take part in scenes (store
// and recall, honouring per-channel scene safes and recall filters) and every change is informed.
//
// Parameters (n channels): 0x1000 + i the name of channel i (a NUL-terminated text in 9 bytes),
// 0x1000 + n + i its colour (one byte). Methods: 10 applies a store record whatever the flags,
// 14 only to channels with neither flag set, 11 answers the record: version 2, then n name slots of
// 9 bytes, then n colour bytes (10n + 1 bytes).
//
// Battery-backed: marker 0xC1D6, n names of 9 bytes, n colours, marker 0xD2C8. A wrong marker
// names channel i with the base name and the number first + i ("%s%d") in the default colour.
// The scene-safe and recall-filter flags are not kept: the scene safe manager pushes them at start.
//
// A name is stored as at most eight characters and a NUL, whatever arrives. Runs on the message
// pump (the direct calls come from objects on the same thread).
#pragma once

#include "net/core/netobject.h"
#include "net/core/vxtypes.h"

#include <memory>
#include <vector>

class cBatteryBackedSRAMManager;

class cNameColourManager : public cNetObject
{
public:
    static constexpr UBYTE kNameLength = 8;
    static constexpr UBYTE kNameSize = kNameLength + 1;
    static constexpr UWORD kStartMarker = 0xC1D6;
    static constexpr UWORD kEndMarker = 0xD2C8;
    static constexpr UBYTE kStatusVersion = 2;

    cNameColourManager(const char* name, UBYTE channels, UBYTE defaultColour, const char* baseName,
                       cBatteryBackedSRAMManager* sram, UBYTE firstNumber);
    ~cNameColourManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Stores the first eight characters when they differ from the stored name and informs every
    // subscriber; whether the name changed.
    bool SetName(UBYTE channel, const char* name);
    // Stores a different colour and informs every subscriber; whether it changed.
    bool SetColour(UBYTE channel, UBYTE colour);
    // Flags of channels at or above the count are ignored.
    void SetSceneSafe(UBYTE channel, UBYTE flag);
    void SetRecallFilter(UBYTE channel, UBYTE flag);

    UBYTE GetNumberOfChannels() const { return mChannels; }
    // The stored name (NUL-terminated), or null past the count.
    const char* GetName(UBYTE channel) const;
    UBYTE GetColour(UBYTE channel) const;
    bool IsSceneSafe(UBYTE channel) const { return channel < mChannels && mSceneSafe[channel] != 0; }
    bool IsRecallFiltered(UBYTE channel) const { return channel < mChannels && mRecallFilter[channel] != 0; }

private:
    void SetStatus(const cVXNetMessage& message, bool honourFlags);
    void GetStatus(const cVXNetMessage& request);
    char* NameBuffer(UBYTE channel) { return reinterpret_cast<char*>(mNames + channel * kNameSize); }
    const char* NameBuffer(UBYTE channel) const { return reinterpret_cast<const char*>(mNames + channel * kNameSize); }
    // Copies at most eight characters of `text` (stopping at a NUL or after `available` bytes)
    // into the channel's buffer; whether the stored name changed.
    bool StoreName(UBYTE channel, const char* text, std::size_t available);
    void InformName(UBYTE channel);
    void InformColour(UBYTE channel);

    UBYTE mChannels;
    // Battery-backed between two markers: names, colours (any alignment).
    UBYTE* mNames = nullptr;
    UBYTE* mColours = nullptr;
    std::unique_ptr<UBYTE[]> mOwnState;
    std::vector<UBYTE> mSceneSafe;
    std::vector<UBYTE> mRecallFilter;
};
