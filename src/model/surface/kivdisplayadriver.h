// The character display of four fader strips (cKivDisplayADriver) and the blink ticker that all
// displays share (cOccultTicker).
//
// The display driver keeps a model of what the display shows: three text rows of five characters
// per strip (type, name, mix label), a fourth row with a bar drawn by a custom glyph, and six
// icons per strip. Changes mark parts of a dirty word; each device poll (USBSetup, also HasWork)
// turns the dirty parts into the display's instruction stream in the output packet. No display is
// opened here: the stream of the last refresh stays readable (GetLastStream) and goes no further.
// The initialisation's settling pauses are its manager's (cUSBManager::Pause): none while no
// device is open.
//
// Dirty word: bits 0-11 text row (3 x strip + row), 12-15 the lower row of strips 0-3, 16 the
// icons, 31 the whole display must be initialised. Icon 2 (in a DCA) blinks while the strip is
// muted by a DCA: hidden for ticker counts 0-3, shown for 4-9 (the ticker counts device ticks
// modulo 10). Strip, icon, row and position arguments out of range are reported and ignored.
#pragma once

#include "model/devices/usbdriverbase.h"
#include "model/surface/stripdisplayinterface.h"
#include "net/core/vxtypes.h"

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

class cOccultTicker : public cUSBDriverBase
{
public:
    static constexpr UWORD kPeriod = 10;

    explicit cOccultTicker(cUSBManager* manager);
    ~cOccultTicker() override;

    // Steps the count when a poll is due; never asks for service.
    bool USBSetup() override;
    bool HasWork() { return USBSetup(); }

    UWORD GetCount() const { return mCount.load(); }
    void SetCount(UWORD count) { mCount.store(UWORD(count % kPeriod)); }

private:
    std::atomic<UWORD> mCount { 0 };
};

class cKivDisplayADriver : public cUSBDriverBase, public cStripDisplayInterface
{
public:
    static constexpr int kPacketSize = 128;
    static constexpr int kHeaderSize = 10;
    static constexpr UBYTE kStrips = 4;
    static constexpr UBYTE kIcons = 6;
    static constexpr UBYTE kMaxPosition = 14;
    static constexpr ULONG kInitialDirty = 0x80010000;

    cKivDisplayADriver(cUSBManager* manager, UBYTE deviceId);
    ~cKivDisplayADriver() override;

    void SetText(UBYTE strip, UBYTE row, const char* text) override;
    void ClearLowerDisplay(UBYTE strip) override;
    void DrawLowerDisplayType1(UBYTE strip, UBYTE position) { DrawLowerDisplayType(1, strip, position); }
    void DrawLowerDisplayType2(UBYTE strip, UBYTE position) { DrawLowerDisplayType(2, strip, position); }
    void DrawLowerDisplayType3(UBYTE strip, UBYTE position) { DrawLowerDisplayType(3, strip, position); }
    void DrawLowerDisplayType4(UBYTE strip, UBYTE position) { DrawLowerDisplayType(4, strip, position); }
    void DrawLowerDisplayType5(UBYTE strip, UBYTE position) { DrawLowerDisplayType(5, strip, position); }
    void SetIcon(UBYTE strip, UBYTE icon, bool shown);
    void SetDCAMutedBlink(UBYTE strip, bool muted);
    void SetInDCAGroupIcon(UBYTE strip, bool inGroup);

    // The strip interface of the bank switchers: indicator 2 is the in-DCA-group icon.
    void SetIndicator(UBYTE strip, UBYTE indicator, bool on) override;
    void SetDCAMute(UBYTE strip, bool muted) override { SetDCAMutedBlink(strip, muted); }
    void DrawLowerDisplay(UBYTE strip, eLowerDisplayType style, UBYTE value) override;

    // The refresh: writes what is dirty; true when it wrote anything.
    bool USBSetup() override;
    bool HasWork() { return USBSetup(); }

    // The shared ticker (null once the first display driver was destroyed, or before any).
    static cOccultTicker* GetTicker();

    // Model and stream views for diagnostics and tests.
    UBYTE GetDeviceId() const { return mDeviceId; }
    ULONG GetDirty() const;
    const std::vector<UBYTE>& GetLastStream() const { return mStream; }
    const std::array<UBYTE, kPacketSize>& GetPacket() const { return mPacket; }
    UBYTE GetTextChar(UBYTE row, UBYTE column) const { return mText[row][column]; }
    UBYTE GetGlyphRow(UBYTE strip, UBYTE row) const { return mGlyphs[strip][row]; }
    bool IsIconShown(UBYTE strip, UBYTE icon) const;

private:
    void DrawLowerDisplayType(int type, UBYTE strip, UBYTE position);
    bool CheckStrip(UBYTE strip) const;
    void SetIconBit(UBYTE strip, UBYTE icon, bool shown);
    void MarkTextDirty(UBYTE strip, UBYTE row);
    void MarkLowerDisplayDirty(UBYTE strip);
    void InitialiseDisplay();
    // The controller's settling time between initialisation steps (the manager's pause).
    void PauseForDisplay(ULONG milliseconds);
    void WriteTextRow(UBYTE strip, UBYTE row);
    void WriteLowerDisplay(UBYTE strip);
    void WriteIcons();
    void WriteInstruction(UBYTE instruction);
    void WriteRun(const UBYTE* bytes, UBYTE count);

    mutable std::recursive_mutex mModelLock; // guards the model, the dirty word and the stream
    std::array<UBYTE, kPacketSize> mPacket {};
    UBYTE mDeviceId;
    ULONG mDirty = kInitialDirty;
    UBYTE mGlyphs[kStrips][7] {};
    UBYTE mIcons[16] {};
    UBYTE mText[4][20] {};
    UBYTE mInDCAGroup[kStrips] {};
    UBYTE mMutedByDCA[kStrips] {};
    bool mBlinkPhase = false;
    std::vector<UBYTE> mStream;
};
