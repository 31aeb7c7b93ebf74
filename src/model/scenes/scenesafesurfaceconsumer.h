// What the scene safe managers push into the control-surface model: the bank switchers' strip
// assignment flags (general bytes 4, 5 and 6, as the whole general record), the soft keys and the
// MIDI strips. The surface root implements this interface and registers itself with
// SetSceneSafeSurfaceConsumer (sceneenvironment.h) while it exists.
#pragma once

#include "model/scenes/safeflags.h"
#include "net/core/vxtypes.h"

class cSceneSafeSurfaceConsumer
{
public:
    virtual ~cSceneSafeSurfaceConsumer() = default;

    virtual void BankSceneSafeChanged(const sGeneralSafeFlags& flags) = 0;
    virtual void BankRecallFilterChanged(const sGeneralSafeFlags& flags) = 0;
    virtual void MIDIStripSceneSafeChanged(UBYTE strip, const sMIDIStripSafeFlags& flags) = 0;
    virtual void MIDIStripRecallFilterChanged(UBYTE strip, const sMIDIStripSafeFlags& flags) = 0;
    virtual void SoftKeySceneSafeChanged(UBYTE key, UBYTE flag) = 0;
    virtual void SoftKeyRecallFilterChanged(UBYTE key, UBYTE flag) = 0;
    // The console model's user switches (10 or 14): how many soft keys the start-up push covers.
    virtual UBYTE GetNumberOfUserSwitches() const = 0;
};
