// The effect panels of the FX types without a panel of their own:
// - cNullFXControlUnit (empty rack): a bare background;
// - the four memory-test panels: three message lamps (running or finished, passed, failed) lit
//   while the unit's output meter points 5, 1 and 3 are at or above -1536; the fourth version also
//   shows the test's data index (a text meter on output meter 7);
// - cTestFXControlUnit (every other type): all 48 parameter slots of the loaded program as value
//   controls on two pages of 24, with the library scroller, the eight output meters and the taps,
//   on a plain plate.
// Every object name starts with the hosting page's name and the unit number 1 to 8.
//
// The lamps' picture pairs are the picture store's LED pairs, as the meters take them.
#pragma once

#include "fxpanels/framework/fxcontrolunitbase.h"
#include "net/core/netobject.h"

#include <QImage>
#include <QString>
#include <array>
#include <utility>

class cContinuousControllerDriver;
class cFXImages;
class cFXLibraryScroller;
class cMeterWidget;
class cRadioButtonContainer;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cVXCCValueInterpreterQObject;
class cValueWidget;
struct sMeterImages;

class cFXLampImages
{
public:
    cFXLampImages() = delete;
    // A picture store's LED pair (unlit, lit) as a meter's images, made once per pair and kept for
    // the run; an empty pair for a null one. GUI thread.
    static const sMeterImages* Get(const std::pair<QImage, QImage>* pair);
};

class cNullFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    cNullFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images = nullptr);
    ~cNullFXControlUnit() override;
};

// The memory-test panels share their lamps; the version picks the type and picture folder (1 to 4).
class cSDRAMTestFXControlUnitBase : public cFXControlUnitBase
{
public:
    ~cSDRAMTestFXControlUnitBase() override;

    cMeterWidget* GetPassedMeter() const { return mPassedMeter; }
    cMeterWidget* GetFailedMeter() const { return mFailedMeter; }
    cMeterWidget* GetRunningMeter() const { return mRunningMeter; }

protected:
    cSDRAMTestFXControlUnitBase(const char* formName, QWidget* parent, cFXUnit* unit, int version, cFXImages* images);

    cMeterWidget* mPassedMeter = nullptr;
    cMeterWidget* mFailedMeter = nullptr;
    cMeterWidget* mRunningMeter = nullptr;
};

class cSDRAMTestFXControlUnit : public cSDRAMTestFXControlUnitBase
{
public:
    cSDRAMTestFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images = nullptr);
};

class cSDRAMTestV2FXControlUnit : public cSDRAMTestFXControlUnitBase
{
public:
    cSDRAMTestV2FXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images = nullptr);
};

class cSDRAMTestV3FXControlUnit : public cSDRAMTestFXControlUnitBase
{
public:
    cSDRAMTestV3FXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images = nullptr);
};

class cSDRAMTestV4FXControlUnit;

// Receives the data index (method 0x100, a big-endian word) on the pump and has its owner emit it
// as decimal text. A payload shorter than two bytes is reported and ignored.
class cTextMeterNetObject : public cNetObject
{
public:
    static constexpr UWORD kTextMethod = 0x100;

    cTextMeterNetObject(const char* name, cSDRAMTestV4FXControlUnit* owner);
    ~cTextMeterNetObject() override;
    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cSDRAMTestV4FXControlUnit* mOwner;
};

class cSDRAMTestV4FXControlUnit : public cSDRAMTestFXControlUnitBase
{
    Q_OBJECT
public:
    cSDRAMTestV4FXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images = nullptr);
    ~cSDRAMTestV4FXControlUnit() override;

    cTextMeterNetObject* GetTextMeterNetObject() const { return mTextMeterNetObject; }
    cTextDisplay* GetDataIndexLabel() const { return mDataIndexLabel; }

signals:
    void NewText(QString text);

private:
    friend class cTextMeterNetObject;
    cTextMeterNetObject* mTextMeterNetObject = nullptr;
    cTextDisplay* mDataIndexLabel = nullptr;
};

class cTestFXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int kSlots = 48;
    static constexpr int kSlotsPerPage = 24;

    cTestFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images = nullptr);
    ~cTestFXControlUnit() override;

    // The program changed within the panel's FX type: names, formats and fixed slots again.
    void ProgTypeChanged() override;

    QWidget* GetParamPage(int page) const { return mParamPages[std::size_t(page)]; }
    // A slot's control, name and driver; asking makes every slot not made yet.
    cValueWidget* GetParamControl(int slot);
    cTextDisplay* GetParamNameLabel(int slot);
    cContinuousControllerDriver* GetParamDriver(int slot);
    // How many slots, from the first, are made.
    int GetMadeSlots() const { return mMadeSlots; }
    cSwitchWidget* GetPageSwitch(int page) const { return mPageSwitches[std::size_t(page)]; }
    cMeterWidget* GetOutputMeter(int k) const { return mOutputMeters[std::size_t(k)]; }
    cTextDisplay* GetProgramNameLabel() const { return mProgramNameLabel; }
    cTextDisplay* GetFXTypeNameLabel() const { return mFXTypeNameLabel; }

public slots:
    void SetParamPageVisible(UBYTE page);

private:
    void BuildWidgets(cFXImages* images);
    void LayOut();
    void MakeSlots(int end);

    std::array<QWidget*, 2> mParamPages {};
    int mMadeSlots = 0;
    std::array<cValueWidget*, kSlots> mParamControls {};
    std::array<cTextDisplay*, kSlots> mParamNameLabels {};
    std::array<cSwitchWidget*, 2> mPageSwitches {};
    cMeterWidget* mLeftTapMeter = nullptr;
    cMeterWidget* mRightTapMeter = nullptr;
    cMeterWidget* mLeftTap2Meter = nullptr;
    cMeterWidget* mRightTap2Meter = nullptr;
    std::array<cMeterWidget*, 8> mOutputMeters {};
    cTextDisplay* mProgramNameLabel = nullptr;
    cTextDisplay* mFXTypeNameLabel = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryScrollerDriver = nullptr;
    cRadioButtonContainer* mPageSelector = nullptr;
    std::array<cContinuousControllerDriver*, kSlots> mParamDrivers {};
    std::array<cVXCCValueInterpreterQObject*, kSlots> mParamDriverObjects {};
};
