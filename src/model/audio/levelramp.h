// The ramp records of timed (crossfaded) scene recalls. A fader, send level, pan or DCA level that
// may fade keeps three words: the current value (the value in force, used in every computation and
// reported), the target (the last value asked for) and the step taken every fourth action tick.
//
// The records live inside battery-backed state at byte offsets fixed by the file layout, so they
// are packed (alignment 1): they may sit at any address. Take values, never references, of their
// members.
//
// Arithmetic runs in int and is clamped to the 16-bit range, so a far target can neither wrap the
// difference nor a step (a wrapped step would never reach its target).
#pragma once

#include "net/core/vxtypes.h"

#include <atomic>

// The fade length of the scene recall in progress, in 40 ms action ticks; 0 means no fade (values
// jump to their targets). The scene recall sets it before its recall messages go out; the mixers
// and the DCA object read it for every level and pan of a recalled status.
extern std::atomic<UWORD> gSceneCrossfadeTicks;

// The level that means off (1/256 dB).
inline constexpr SWORD kLevelOff = -32767;
// Where a fade from off starts: -72 dB.
inline constexpr SWORD kRampFloor = -18432;
// Action ticks between two ramp steps (160 ms).
inline constexpr int kRampTickDivider = 4;

struct __attribute__((packed)) sLevelRamp
{
    SWORD mCurrent;
    SWORD mTarget;
    SWORD mStep;

    // Current and target := level, no step.
    void Set(SWORD level);
    // Prepares a fade of `fadeLength` ticks from the current value to the target. An equal pair
    // gets step 0 and nothing else changes; an off current value starts from -72 dB (stored), an
    // off target counts as -72 dB for the difference. step := (difference / fadeLength) x 4, at
    // least one in the direction of the target. A fade length of 0 jumps to the target.
    void Start(UWORD fadeLength);
    // One step toward the target: never past it; toward an off target the value turns off once it
    // passes below -72 dB. A record whose step is 0 jumps to its target.
    void Step();
    bool IsMoving() const { return mCurrent != mTarget; }
};

// Pan positions x 256 (0 to 74 x 256; 0x2500 is the centre).
struct __attribute__((packed)) sPanRamp
{
    UWORD mCurrent;
    UWORD mTarget;
    UWORD mStep;

    void Set(UWORD position256);
    // As sLevelRamp::Start, without any off handling.
    void Start(UWORD fadeLength);
    // One step toward the target, never past it.
    void Step();
    bool IsMoving() const { return mCurrent != mTarget; }
    // The position 0-74 of the current value.
    UBYTE GetPosition() const { return static_cast<UBYTE>(mCurrent >> 8); }
};

static_assert(sizeof(sLevelRamp) == 6 && alignof(sLevelRamp) == 1, "three words, any address");
static_assert(sizeof(sPanRamp) == 6 && alignof(sPanRamp) == 1, "three words, any address");
