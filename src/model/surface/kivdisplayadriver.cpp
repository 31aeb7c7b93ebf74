/*
 * Keeps a model of a four-strip display and turns its changed parts into an instruction stream.
 * The setters run under the model lock, alter text, glyph or icon bytes and mark dirty bits; they
 * write no instructions themselves. USBSetup takes the same lock, applies the blink, then writes
 * the marked parts in a fixed order: initialisation, text rows, lower rows, icons. The blink
 * follows one ticker shared by the displays, so muted strips on different displays blink together.
 * Where both locks are needed, the model lock is taken first and the ticker lock second.
 */
#include "model/surface/kivdisplayadriver.h"

#include "model/devices/usbmanager.h"
#include "net/core/errorreport.h"

#include <cstring>

namespace {

constexpr UBYTE kDriverPriority = 32;
constexpr UBYTE kRegisterSelect = 0x34;
constexpr UBYTE kRegisterClear = 0x30;
constexpr UBYTE kIconInstruction = 0x40;
constexpr UBYTE kTextRowInstruction = 0x11;
constexpr UBYTE kLowerRowInstruction = 0x10;
// Bytes past this limit are dropped from the recorded stream. A refresh with everything dirty,
// initialisation included, records 279 bytes.
constexpr std::size_t kStreamCapacity = 1024;

// The shared ticker; the lock keeps it alive while a display reads or sets its count (a refresh
// runs on the action-tick thread while another display may be destroyed).
std::atomic<cOccultTicker*> gTicker { nullptr };
std::mutex gTickerLock;

// Place of one icon's bit in the 16 icon bytes. Strips 0 to 2 lie five bytes apart, but strip 3
// breaks that step for icons 1 to 5, so the places are listed and not calculated. Icon 2 of strip
// 1 is mask 0x08 in byte 7.
struct sIconBit
{
    UBYTE mByte;
    UBYTE mMask;
};
// [icon][strip]
constexpr sIconBit kIconBits[6][4] = {
    { { 0, 0x10 }, { 5, 0x10 }, { 10, 0x10 }, { 15, 0x10 } },
    { { 2, 0x10 }, { 7, 0x10 }, { 12, 0x10 }, { 12, 0x02 } },
    { { 2, 0x08 }, { 7, 0x08 }, { 12, 0x08 }, { 12, 0x04 } },
    { { 1, 0x10 }, { 6, 0x10 }, { 11, 0x10 }, { 13, 0x08 } },
    { { 3, 0x01 }, { 8, 0x01 }, { 13, 0x01 }, { 12, 0x01 } },
    { { 3, 0x02 }, { 8, 0x02 }, { 13, 0x02 }, { 13, 0x10 } },
};

// Look of one lower-row style: five frame characters, of which cells 1 to 3 can be replaced by the
// marker, the character that fills the cells before the marker, and the positions at which the
// marker glyph carries a tick.
struct sBarType
{
    UBYTE mFrame[5];
    UBYTE mFill; // 0: none
    bool mDotMarker;
    UWORD mTick4; // positions (bit p) with tick row 0x04
    UWORD mTick8; // positions with tick row 0x08
};
// Both ends are included: Bits(7, 9) is 0x380.
constexpr UWORD Bits(int from, int to)
{
    UWORD bits = 0;
    for (int p = from; p <= to; ++p)
        bits = UWORD(bits | (1u << p));
    return bits;
}
constexpr sBarType kBarTypes[5] = {
    { { 0x34, 0x5F, 0x5F, 0x5F, 0x10 }, 0xFF, false, Bits(7, 9), Bits(11, 14) },
    { { 0x34, 0x5F, 0x05, 0x5F, 0x10 }, 0x5A, false, Bits(5, 6), Bits(11, 14) },
    { { 0x10, 0x5F, 0x05, 0x5F, 0x34 }, 0x00, true, UWORD(Bits(5, 6) | Bits(8, 9)), Bits(11, 11) },
    { { 0x10, 0x5F, 0x5F, 0x04, 0x4B }, 0xFF, false, Bits(7, 9), Bits(10, 10) },
    { { 0x10, 0x5F, 0x5F, 0x5F, 0x10 }, 0x00, true, Bits(7, 7), Bits(11, 11) },
};

} // namespace

cOccultTicker::cOccultTicker(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
    AddToManager(kDriverPriority, 1);
    ServiceUSBManager();
}

cOccultTicker::~cOccultTicker()
{
    RemoveFromManager();
}

bool cOccultTicker::USBSetup()
{
    // The count moves only when a poll is due, so extra HasWork calls do not speed up the blink.
    // After 9 it returns to 0.
    if (TakePollDue())
        mCount.store(UWORD((mCount.load() + 1) % kPeriod));
    return false;
}

cKivDisplayADriver::cKivDisplayADriver(cUSBManager* manager, UBYTE deviceId)
    : cUSBDriverBase(manager)
    , mDeviceId(deviceId)
{
    {
        // The check and the creation share one lock, so two displays built at the same time cannot
        // both make a ticker.
        std::lock_guard<std::mutex> lock(gTickerLock);
        if (!gTicker.load())
            gTicker.store(new cOccultTicker(manager));
    }
    static constexpr UBYTE kHeader[kHeaderSize] = { 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xDD, 0x00 };
    std::memcpy(mPacket.data(), kHeader, kHeaderSize);
    mPacket[7] = deviceId;
    // The initial dirty word marks only the initialisation and the icons, so no text or lower row
    // is written before a setter touches it.
    std::memset(mText, 0x20, sizeof mText);
    mStream.reserve(kStreamCapacity);
    // Registration comes last, so that a poll finds the header, text and stream ready.
    AddToManager(kDriverPriority, 1);
    ServiceUSBManager();
}

cKivDisplayADriver::~cKivDisplayADriver()
{
    // Leaving the manager first keeps polls away while the members are torn down.
    RemoveFromManager();
    cOccultTicker* ticker = nullptr;
    {
        std::lock_guard<std::mutex> lock(gTickerLock);
        // The pointer is taken out under the lock, so no other display can be using the count at
        // that moment. The deletion follows outside the lock, which keeps the ticker's own removal
        // from the manager from running with it held. A later destructor that finds null deletes
        // nothing.
        ticker = gTicker.exchange(nullptr);
    }
    delete ticker;
}

cOccultTicker* cKivDisplayADriver::GetTicker()
{
    return gTicker.load();
}

ULONG cKivDisplayADriver::GetDirty() const
{
    std::lock_guard<std::recursive_mutex> lock(mModelLock);
    return mDirty;
}

bool cKivDisplayADriver::CheckStrip(UBYTE strip) const
{
    if (strip < kStrips)
        return true;
    VX_REPORT_ERROR("Display %d: strip %d out of range", mDeviceId, strip);
    return false;
}

void cKivDisplayADriver::MarkTextDirty(UBYTE strip, UBYTE row)
{
    mDirty |= 1u << (3 * strip + row);
}

void cKivDisplayADriver::MarkLowerDisplayDirty(UBYTE strip)
{
    mDirty |= 1u << (12 + strip);
}

void cKivDisplayADriver::SetText(UBYTE strip, UBYTE row, const char* text)
{
    if (!CheckStrip(strip))
        return;
    if (row > 2) {
        VX_REPORT_ERROR("Display %d: text row %d out of range", mDeviceId, row);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mModelLock);
    // Row 2 shows three characters per strip, although its fields lie five apart in the model like
    // the others.
    const int width = row == 2 ? 3 : 5;
    UBYTE* field = &mText[row][5 * strip];
    // Null text counts as already ended. Once ended, the rest of the field becomes 0 and the
    // string is not read further: "Vox" in row 0 gives V, o, x, 0, 0. Longer text is cut at the
    // width.
    bool ended = text == nullptr;
    for (int i = 0; i < width; ++i) {
        if (!ended && text[i] == '\0')
            ended = true;
        field[i] = ended ? 0 : UBYTE(text[i]);
    }
    MarkTextDirty(strip, row);
}

void cKivDisplayADriver::ClearLowerDisplay(UBYTE strip)
{
    if (!CheckStrip(strip))
        return;
    std::lock_guard<std::recursive_mutex> lock(mModelLock);
    std::memset(&mText[3][5 * strip], 0x20, 5);
    MarkLowerDisplayDirty(strip);
}

// Splits the position into a cell (1 to 3) and one of five columns inside it. Type 1 at position 7
// gives column 2 and cell 2: the marker row is 0x1C, the tick is 0x04, cell 1 is filled with 0xFF
// and the other cells keep their frame. The type must be 1 to 5, as it indexes the table less one.
void cKivDisplayADriver::DrawLowerDisplayType(int type, UBYTE strip, UBYTE position)
{
    if (!CheckStrip(strip))
        return;
    if (position > kMaxPosition) {
        VX_REPORT_ERROR("Display %d: lower display position %d out of range", mDeviceId, position);
        return;
    }
    const sBarType& bar = kBarTypes[type - 1];
    std::lock_guard<std::recursive_mutex> lock(mModelLock);
    const int k = position % 5;
    static constexpr UBYTE kBarMarker[5] = { 0x10, 0x18, 0x1C, 0x1E, 0x1F };
    UBYTE* glyph = mGlyphs[strip];
    glyph[0] = bar.mDotMarker ? UBYTE(0x10 >> k) : kBarMarker[k];
    glyph[1] = glyph[2] = glyph[3] = glyph[5] = 0;
    glyph[4] = (bar.mTick4 >> position) & 1 ? 0x04 : (bar.mTick8 >> position) & 1 ? 0x08 : 0x00;
    glyph[6] = 0x1F;
    UBYTE* cells = &mText[3][5 * strip];
    std::memcpy(cells, bar.mFrame, 5);
    const int cell = 1 + position / 5;
    if (bar.mFill != 0)
        for (int c = 1; c < cell; ++c)
            cells[c] = bar.mFill;
    // The strip number is itself the character code of the strip's custom glyph, so each strip can
    // show a different marker.
    cells[cell] = strip;
    MarkLowerDisplayDirty(strip);
}

void cKivDisplayADriver::DrawLowerDisplay(UBYTE strip, eLowerDisplayType style, UBYTE value)
{
    if (style == LOWER_DISPLAY_BLANK) {
        ClearLowerDisplay(strip);
        return;
    }
    if (style < LOWER_DISPLAY_PREAMP_GAIN || style > LOWER_DISPLAY_COMPRESSOR) {
        VX_REPORT_ERROR("Unknown LowerDisplayType");
        return;
    }
    // The style's value is passed on as the type number, so the enum has to stay in step with
    // kBarTypes.
    DrawLowerDisplayType(style, strip, value);
}

// The caller holds the model lock and has checked both indexes. One dirty bit covers all icons, so
// a single change resends all 16 bytes.
void cKivDisplayADriver::SetIconBit(UBYTE strip, UBYTE icon, bool shown)
{
    const sIconBit& bit = kIconBits[icon][strip];
    if (shown)
        mIcons[bit.mByte] |= bit.mMask;
    else
        mIcons[bit.mByte] &= UBYTE(~bit.mMask);
    mDirty |= 1u << 16;
}

bool cKivDisplayADriver::IsIconShown(UBYTE strip, UBYTE icon) const
{
    if (strip >= kStrips || icon >= kIcons)
        return false;
    std::lock_guard<std::recursive_mutex> lock(mModelLock);
    const sIconBit& bit = kIconBits[icon][strip];
    return (mIcons[bit.mByte] & bit.mMask) != 0;
}

void cKivDisplayADriver::SetIcon(UBYTE strip, UBYTE icon, bool shown)
{
    if (!CheckStrip(strip))
        return;
    if (icon >= kIcons) {
        VX_REPORT_ERROR("Display %d: icon %d out of range", mDeviceId, icon);
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mModelLock);
    SetIconBit(strip, icon, shown);
}

void cKivDisplayADriver::SetIndicator(UBYTE strip, UBYTE indicator, bool on)
{
    // This indicator needs its own path because the group state must be remembered for when the
    // DCA mute ends.
    if (indicator == 2)
        SetInDCAGroupIcon(strip, on);
    else
        SetIcon(strip, indicator, on);
}

void cKivDisplayADriver::SetDCAMutedBlink(UBYTE strip, bool muted)
{
    if (!CheckStrip(strip))
        return;
    std::lock_guard<std::recursive_mutex> lock(mModelLock);
    mMutedByDCA[strip] = muted ? 1 : 0;
    // Setting the shared count to 8 leaves two steps until it wraps to 0 and the hidden phase
    // starts. This shifts the blink of the other displays too.
    if (muted) {
        std::lock_guard<std::mutex> tickerLock(gTickerLock);
        if (cOccultTicker* ticker = gTicker.load())
            ticker->SetCount(8);
    } else {
        // The blink may have left the icon in either state, so it is set again from the remembered
        // group state.
        SetIconBit(strip, 2, mInDCAGroup[strip] != 0);
    }
}

void cKivDisplayADriver::SetInDCAGroupIcon(UBYTE strip, bool inGroup)
{
    if (!CheckStrip(strip))
        return;
    std::lock_guard<std::recursive_mutex> lock(mModelLock);
    mInDCAGroup[strip] = inGroup ? 1 : 0;
    // Takes effect at once even on a muted strip; the next phase change then takes the icon over
    // again.
    SetIconBit(strip, 2, inGroup);
}

// Each instruction goes to the same packet byte, so the packet holds the latest one while mStream
// collects the sequence.
void cKivDisplayADriver::WriteInstruction(UBYTE instruction)
{
    mPacket[kHeaderSize] = instruction;
    if (mStream.size() < kStreamCapacity)
        mStream.push_back(instruction);
}

void cKivDisplayADriver::WriteRun(const UBYTE* bytes, UBYTE count)
{
    WriteInstruction(kRegisterSelect);
    // The length is sent as 0x80 plus the count less one: five characters give 0x84. The count
    // must be at least 1.
    WriteInstruction(UBYTE(0x80 + count - 1));
    std::memcpy(&mPacket[kHeaderSize], bytes, count);
    for (UBYTE i = 0; i < count && mStream.size() < kStreamCapacity; ++i)
        mStream.push_back(bytes[i]);
    WriteInstruction(kRegisterClear);
}

void cKivDisplayADriver::PauseForDisplay(ULONG milliseconds)
{
    // The display's controller needs the time after these instructions; without a device open
    // behind the manager there is no controller to wait for (the manager skips the pause).
    if (cUSBManager* manager = GetUSBManager())
        manager->Pause(milliseconds);
}

// Runs under the model lock held by USBSetup, so setters on other threads wait through the pauses.
void cKivDisplayADriver::InitialiseDisplay()
{
    static constexpr UBYTE kGlyph4[7] = { 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x1F };
    static constexpr UBYTE kGlyph5[7] = { 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x1F };
    mPacket[8] = 0xDD;
    mPacket[9] = 0x00;
    WriteInstruction(0x33);
    PauseForDisplay(1);
    WriteInstruction(0x0C);
    PauseForDisplay(1);
    WriteInstruction(0x01);
    PauseForDisplay(10);
    WriteInstruction(0x06);
    WriteInstruction(kRegisterSelect);
    WriteInstruction(kRegisterSelect);
    WriteInstruction(0x09);
    WriteInstruction(kRegisterClear);
    WriteInstruction(kRegisterClear);
    // 0x60 and 0x68 are the glyph addresses 0x40 + 8 * 4 and 0x40 + 8 * 5. These fill codes 4 and
    // 5, which the bar frames use, and leave codes 0 to 3 to the strips.
    WriteInstruction(0x60);
    WriteRun(kGlyph4, 7);
    WriteInstruction(0x68);
    WriteRun(kGlyph5, 7);
}

void cKivDisplayADriver::WriteTextRow(UBYTE strip, UBYTE row)
{
    WriteInstruction(kRegisterSelect);
    WriteInstruction(kTextRowInstruction);
    WriteInstruction(kRegisterClear);
    static constexpr UBYTE kRowAddress[3] = { 0x80, 0xA0, 0xC1 };
    // Row 2 of strip 1 goes to 0xC1 + 5 = 0xC6.
    WriteInstruction(UBYTE(kRowAddress[row] + 5 * strip));
    WriteRun(&mText[row][5 * strip], row == 2 ? 3 : 5);
}

// Sends the glyph before the cells that refer to it. For strip 2 the glyph goes to 0x50 and the
// cells to 0xEA.
void cKivDisplayADriver::WriteLowerDisplay(UBYTE strip)
{
    WriteInstruction(UBYTE(0x40 + 8 * strip));
    WriteRun(mGlyphs[strip], 7);
    WriteInstruction(kRegisterSelect);
    WriteInstruction(kLowerRowInstruction);
    WriteInstruction(kRegisterClear);
    WriteInstruction(UBYTE(0xE0 + 5 * strip));
    WriteRun(&mText[3][5 * strip], 5);
}

void cKivDisplayADriver::WriteIcons()
{
    WriteInstruction(kRegisterSelect);
    WriteInstruction(kIconInstruction);
    // The same length form as in WriteRun, for 16 bytes. WriteRun is not used because the register
    // is already selected for the icon instruction.
    WriteInstruction(0x8F);
    std::memcpy(&mPacket[kHeaderSize], mIcons, sizeof mIcons);
    for (UBYTE byte : mIcons)
        if (mStream.size() < kStreamCapacity)
            mStream.push_back(byte);
    WriteInstruction(kRegisterClear);
}

bool cKivDisplayADriver::USBSetup()
{
    std::lock_guard<std::recursive_mutex> lock(mModelLock);
    // The stream holds one poll's output, so a poll with nothing dirty leaves it empty.
    mStream.clear();
    bool hasTicker = false;
    UWORD count = 0;
    {
        std::lock_guard<std::mutex> tickerLock(gTickerLock);
        if (cOccultTicker* ticker = gTicker.load()) {
            hasTicker = true;
            count = ticker->GetCount();
        }
    }
    if (hasTicker) {
        // Acts only when the phase changes, so muted strips have their icon resent twice per
        // period and not at each poll. Here mBlinkPhase is true while the icon is hidden: count 0
        // hides it and count 4 shows it again. Without a ticker the icons stay as they are.
        if (count <= 3 && !mBlinkPhase) {
            mBlinkPhase = true;
            for (UBYTE s = 0; s < kStrips; ++s)
                if (mMutedByDCA[s])
                    SetIconBit(s, 2, false);
        } else if (count > 3 && mBlinkPhase) {
            mBlinkPhase = false;
            for (UBYTE s = 0; s < kStrips; ++s)
                if (mMutedByDCA[s])
                    SetIconBit(s, 2, true);
        }
    }
    bool wrote = false;
    // Initialisation goes first because it loads the two fixed glyphs that the bar frames need.
    if (mDirty & 0x80000000u) {
        InitialiseDisplay();
        mDirty &= ~0x80000000u;
        wrote = true;
    }
    // Reverses the bit numbering: bit 7 is strip 2, row 1.
    for (UBYTE bit = 0; bit < 12; ++bit) {
        if (mDirty & (1u << bit)) {
            WriteTextRow(UBYTE(bit / 3), UBYTE(bit % 3));
            mDirty &= ~(1u << bit);
            wrote = true;
        }
    }
    for (UBYTE bit = 12; bit < 16; ++bit) {
        if (mDirty & (1u << bit)) {
            WriteLowerDisplay(UBYTE(bit - 12));
            mDirty &= ~(1u << bit);
            wrote = true;
        }
    }
    // Coming after the blink step, this sends a phase change in the same poll.
    if (mDirty & (1u << 16)) {
        WriteIcons();
        mDirty &= ~(1u << 16);
        wrote = true;
    }
    return wrote;
}
