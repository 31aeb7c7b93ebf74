// The front panels of the symphonic, chorus, doubler and phaser effects. Every rotary is bound
// linearly and closed to the external controller on fixed slots; every switch gets the state map of
// its stepped parameter, so a two-state switch on a parameter of more steps shows state 1 for any
// step from 1 and writes step 1 when switched on. One program each: nothing to re-apply when the
// program changes.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"

class cPulsingLEDWidget;

class cModulatorSymphonicControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 8;
    cModulatorSymphonicControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    void ProgTypeChanged() override {}
};

class cModulatorChorusControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 4;
    cModulatorChorusControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    void ProgTypeChanged() override {}
};

class cModulatorDoublerControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 5;
    cModulatorDoublerControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    void ProgTypeChanged() override {}
};

class cModulatorPhaserControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 12;
    cModulatorPhaserControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    void ProgTypeChanged() override {}

    cPulsingLEDWidget* GetLeftTapMeter() const { return mLeftTapMeter; }
    cPulsingLEDWidget* GetRightTapMeter() const { return mRightTapMeter; }

private:
    cPulsingLEDWidget* mLeftTapMeter = nullptr;
    cPulsingLEDWidget* mRightTapMeter = nullptr;
};
