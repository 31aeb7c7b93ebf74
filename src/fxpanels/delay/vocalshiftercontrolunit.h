// The vocal shifter's front panel (FX type 19, program "VocalShift"): per voice a semitone and a
// cent rotary, an octave-down button and a momentary flatten button that takes the voice's shift
// back to none; a width rotary and a link switch. While linked, the right voice's controls hide and
// four unbound twins of the left voice's controls take their places.
//
// The twins mirror without echo: they take the left controls' positions, states and connection
// display with their signals blocked, and drive the left controls only from the user's turns and
// presses (which the left drivers then write). The right voice stays bound while hidden.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"

class cRotaryValueWidget;
class cRotaryWidget;
class cSwitchWidget;

class cVocalShifterControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 19;
    static constexpr UWORD kLeftCentsSlot = 0;
    static constexpr UWORD kLeftSemitonesSlot = 1;
    static constexpr UWORD kLeftOctaveSlot = 2;
    static constexpr UWORD kRightCentsSlot = 3;
    static constexpr UWORD kRightSemitonesSlot = 4;
    static constexpr UWORD kRightOctaveSlot = 5;
    static constexpr UWORD kWidthSlot = 6;
    static constexpr UWORD kLinkSlot = 7;
    // No shift, in each of the pitch parameters.
    static constexpr UWORD kNoShift = 0x8000;

    cVocalShifterControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    void ProgTypeChanged() override {}

    cRotaryValueWidget* GetLeftSemitonesRotary() const { return mLeftSemitonesRotary; }
    cRotaryValueWidget* GetLeftCentsRotary() const { return mLeftCentsRotary; }
    cUserControlSwitch* GetLeftOctaveSwitch() const { return mLeftOctaveSwitch; }
    cSwitchWidget* GetLeftFlattenButton() const { return mLeftFlattenButton; }
    cRotaryValueWidget* GetRightSemitonesRotary() const { return mRightSemitonesRotary; }
    cRotaryValueWidget* GetRightCentsRotary() const { return mRightCentsRotary; }
    cUserControlSwitch* GetRightOctaveSwitch() const { return mRightOctaveSwitch; }
    cSwitchWidget* GetRightFlattenButton() const { return mRightFlattenButton; }
    cRotaryValueWidget* GetLinkedSemitonesRotary() const { return mLinkedSemitonesRotary; }
    cRotaryValueWidget* GetLinkedCentsRotary() const { return mLinkedCentsRotary; }
    cUserControlSwitch* GetLinkedOctaveSwitch() const { return mLinkedOctaveSwitch; }
    cSwitchWidget* GetLinkedFlattenButton() const { return mLinkedFlattenButton; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }

public slots:
    void FlattenLeft();
    void FlattenRight();
    void LinkPressed();

private:
    void Flatten(UWORD semitones, UWORD cents, UWORD octave);

    cRotaryValueWidget* mLeftSemitonesRotary = nullptr;
    cRotaryValueWidget* mLeftCentsRotary = nullptr;
    cUserControlSwitch* mLeftOctaveSwitch = nullptr;
    cSwitchWidget* mLeftFlattenButton = nullptr;
    cRotaryValueWidget* mRightSemitonesRotary = nullptr;
    cRotaryValueWidget* mRightCentsRotary = nullptr;
    cUserControlSwitch* mRightOctaveSwitch = nullptr;
    cSwitchWidget* mRightFlattenButton = nullptr;
    cRotaryValueWidget* mLinkedSemitonesRotary = nullptr;
    cRotaryValueWidget* mLinkedCentsRotary = nullptr;
    cUserControlSwitch* mLinkedOctaveSwitch = nullptr;
    cSwitchWidget* mLinkedFlattenButton = nullptr;
    cUserControlSwitch* mLinkSwitch = nullptr;
    cRotaryWidget* mWidthRotary = nullptr;
};
