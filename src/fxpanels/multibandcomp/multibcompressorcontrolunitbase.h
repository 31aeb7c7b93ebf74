// What the four-band and three-band multiband compressor panels share: per band a threshold with
// its meters, an in switch, a make-up gain, a ratio, a listen switch and an attack and release
// pair (shown for one band at a time, in the band panel at the lower left); for the unit the
// crossovers, slope, detector type, knee, trim and bypass; the multiband display, fed from the
// panel's own controls, with a large graph mode that covers the band controls; and the two
// editing modes over all bands: Link (a change of one band's attack, release, threshold, gain or
// ratio sets the same value on every band) and Relative (a change of one band's threshold, gain or
// ratio moves that parameter of every band by the same number of raw steps, each band held to the
// parameter's range on its own).
//
// Panel bands count from 0 low to high and pick the parameter slots, the band panel and the
// display band; program bands are the program's band sub-parameters, which give the meter points
// and object names (the three-band program leaves program band 2 out).
//
// With no external controller (the editor) Link and Relative are driven by the mouse: a band
// control hands its press, moves and release to the hidden Linked and Relative controls, whose
// value changes reach every band. GUI thread only; values from the unit reach the slots through
// the value interpreters on the GUI thread.
#pragma once

#include "fxpanels/framework/fxcontrolunitbase.h"
#include "net/core/vxtypes.h"

#include <QByteArray>
#include <array>
#include <memory>

class cColouredWidget;
class cFXLibraryScroller;
class cFXMouseRedirectingValueWidget;
class cFXThresholdFocusedMeterWidget;
class cFXThresholdMeterWidget;
class cImageWidget;
class cMeterWidget;
class cMultiBCompWidget;
class cSwitchWidget;
class cTextDisplay;
class cTransparentMouseWidget;
class cUserControl;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;

class cMultiBCompressorControlUnitBase : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int kMaxBands = 4;

    enum eEditMode : int
    {
        EDIT_NONE = 0,
        EDIT_LINK = 1,
        EDIT_RELATIVE = 2,
    };
    enum eParameterKind : int
    {
        KIND_NONE = 0,
        KIND_ATTACK = 1,
        KIND_RELEASE = 2,
        KIND_THRESHOLD = 3,
        KIND_GAIN = 4,
        KIND_RATIO = 5,
    };

    // Parameter slots: band slots are the base plus the panel band.
    static constexpr UWORD kThresholdSlot = 0;
    static constexpr UWORD kInSlot = 4;
    static constexpr UWORD kGainSlot = 8;
    static constexpr UWORD kRatioSlot = 12;
    static constexpr UWORD kListenSlot = 16;
    static constexpr UWORD kCrossoverSlot = 20;
    static constexpr UWORD kSlopeSlot = 23;
    static constexpr UWORD kTrimSlot = 24;
    static constexpr UWORD kTypeSlot = 25;
    static constexpr UWORD kKneeSlot = 26;
    static constexpr UWORD kBypassSlot = 27;
    static constexpr UWORD kAttackSlot = 28;
    static constexpr UWORD kReleaseSlot = 32;

    // The raw range of a kind (kind 0 and unknown kinds: 0 to 0).
    static UWORD KindMinimum(int kind);
    static UWORD KindMaximum(int kind);

    // What differs between the four- and the three-band panel.
    struct sLayout
    {
        int mFXType;
        // The effect program whose parameters the panel edits.
        ULONG mProgram;
        const char* mHelpName;
        const char* mBackgroundFile;
        int mBandCount;
        int mDisplayLayout;
        std::array<UBYTE, kMaxBands> mProgramBands;
        std::array<const char*, kMaxBands> mBandPanelFiles;
        std::array<int, kMaxBands> mSelectAreaX;
        std::array<int, kMaxBands> mColumnX;
        std::array<int, kMaxBands - 1> mCrossoverX;
    };

    struct sBand
    {
        cTransparentMouseWidget* mSelectArea = nullptr;
        cTransparentMouseWidget* mColumn = nullptr;
        cUserControlSwitch* mListen = nullptr;
        cUserControlSwitch* mIn = nullptr;
        cFXMouseRedirectingValueWidget* mGain = nullptr;
        cFXMouseRedirectingValueWidget* mThreshold = nullptr;
        cFXMouseRedirectingValueWidget* mRatio = nullptr;
        cFXMouseRedirectingValueWidget* mAttack = nullptr;
        cFXMouseRedirectingValueWidget* mRelease = nullptr;
        cUserControlDriverWrapper* mListenWrapper = nullptr;
        cUserControlDriverWrapper* mInWrapper = nullptr;
        cUserControlDriverWrapper* mGainWrapper = nullptr;
        cUserControlDriverWrapper* mThresholdWrapper = nullptr;
        cUserControlDataRepresenter* mRatioRepresenter = nullptr;
        cUserControlDriverWrapper* mAttackWrapper = nullptr;
        cUserControlDriverWrapper* mReleaseWrapper = nullptr;
        cFXThresholdMeterWidget* mThresholdMeter = nullptr;
        cFXThresholdFocusedMeterWidget* mFocusedMeter = nullptr;
        cImageWidget* mPanel = nullptr;
        cTextDisplay* mLinkLabel = nullptr;
        cTextDisplay* mAttackLabel = nullptr;
        cTextDisplay* mReleaseLabel = nullptr;
        cImageWidget* mColumnFade = nullptr;
        cImageWidget* mPanelFade = nullptr;
    };

    ~cMultiBCompressorControlUnitBase() override;

    // The program's refresh hook: the panel serves one program, nothing to redo.
    void ProgTypeChanged() override {}

    int GetBandCount() const { return mLayout.mBandCount; }
    UBYTE GetProgramBand(int band) const { return mLayout.mProgramBands[std::size_t(band)]; }
    const sBand& GetBand(int band) const { return mBands[std::size_t(band)]; }
    cValueWidget* GetCrossoverControl(int crossover) const { return mCrossoverControls[std::size_t(crossover)]; }
    cUserControlDriverWrapper* GetCrossoverWrapper(int crossover) const
    {
        return mCrossoverWrappers[std::size_t(crossover)];
    }
    cMultiBCompWidget* GetMultiBandWidget() const { return mMultiBandWidget; }
    cImageWidget* GetLargeGraphBackground() const { return mLargeGraphBackground; }
    cTransparentMouseWidget* GetGraphToggleArea() const { return mGraphToggleArea; }
    cSwitchWidget* GetSlopeButton() const { return mSlopeButton; }
    cUserControlSwitch* GetSlopeSwitch() const { return mSlopeSwitch; }
    cSwitchWidget* GetTypeButton() const { return mTypeButton; }
    cUserControlSwitch* GetTypeSwitch() const { return mTypeSwitch; }
    cUserControlSwitch* GetKneeSwitch() const { return mKneeSwitch; }
    cUserControlSwitch* GetBypassSwitch() const { return mBypassSwitch; }
    cValueWidget* GetTrimControl() const { return mTrimControl; }
    cSwitchWidget* GetLinkButton() const { return mLinkButton; }
    cSwitchWidget* GetRelativeButton() const { return mRelativeButton; }
    cFXMouseRedirectingValueWidget* GetLinkedControl() const { return mLinkedControl; }
    cFXMouseRedirectingValueWidget* GetRelativeControl() const { return mRelativeControl; }
    cUserControlDriverWrapper* GetLinkedWrapper() const { return mLinkedWrapper; }
    cUserControlDriverWrapper* GetRelativeWrapper() const { return mRelativeWrapper; }
    cTextDisplay* GetInputName() const { return mInputNameDisplay; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }
    cMeterWidget* GetTapMeter(int side) const { return side == 0 ? mLeftTapMeter : mRightTapMeter; }
    bool IsLargeGraph() const { return mLargeGraph; }
    UBYTE GetCurrentBand() const { return mCurrentBand; }
    int GetEditMode() const { return mEditMode; }
    int GetSelectedParameter() const { return mSelectedParameter; }
    // The control of a kind on a panel band (null for kind 0).
    cFXMouseRedirectingValueWidget* GetKindControl(int kind, int band) const;
    cUserControlDriverWrapper* GetKindWrapper(int kind, int band) const;

public slots:
    void ToggleGraphMode();
    void SlopeStateChanged();
    void TypeStateChanged();
    void LinkPressed();
    void RelativePressed();
    void LinkRelConectionChanged(bool connected);
    void LinkedControlChange();
    void RelativeControlChange();

protected:
    cMultiBCompressorControlUnitBase(const char* namePrefix, QWidget* parent, cFXUnit* unit, const sLayout& layout);

    // The shared work of the band-numbered slots (panel bands).
    void SelectBand(UBYTE band);
    void SelectParameter(int kind, UBYTE band);
    // The control the external controller drives in the present edit mode (none without one).
    cFXMouseRedirectingValueWidget* HiddenControl() const;
    // The selected kind's controls shown as driven, the hidden control set to its value and connected.
    void ConnectSelectedParameter(int kind, UBYTE band);
    void SetEditMode(int mode);
    void UpdateGraphMode();
    void BandThresholdChanged(int band);
    void BandGainChanged(int band);
    void BandRatioChanged(int band);
    void CrossoverChanged(int crossover);
    void BlockBand(int band);

private:
    void BuildLayout();
    void PlaceWidgets();
    void BindParameters();
    void Wire();
    cFXMouseRedirectingValueWidget* CreateValueControl(QWidget* parent, int imagesKind, QSize size);
    cImageWidget* CreateFade(QWidget* parent, const QImage& image, QRect area);
    cTextDisplay* CreateBandLabel(QWidget* parent, const QString& text, const QColor& active, QRect geometry);
    QByteArray UnitName(const char* format) const;
    int UnitIndex() const;
    int CrossoverCount() const { return mLayout.mBandCount - 1; }
    // Whether the manager of the system drives a controller at all.
    static bool ExternalControlAvailable();
    static void DisconnectIfConnected(QWidget* widget);
    // Shows the controls of every band as not attached (and clears the selection).
    void ShowAllDisconnected();

    sLayout mLayout;
    cMultiBCompWidget* mMultiBandWidget = nullptr;
    cImageWidget* mLargeGraphBackground = nullptr;
    cTransparentMouseWidget* mGraphToggleArea = nullptr;
    bool mLargeGraph = false;
    cTextDisplay* mInputNameDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryScrollerWrapper = nullptr;
    cMeterWidget* mLeftTapMeter = nullptr;
    cMeterWidget* mRightTapMeter = nullptr;
    std::array<cColouredWidget*, 2> mMeterBackdrops {};
    cValueWidget* mTrimControl = nullptr;
    cUserControlDriverWrapper* mTrimWrapper = nullptr;
    cSwitchWidget* mSlopeButton = nullptr;
    cUserControlSwitch* mSlopeSwitch = nullptr;
    cUserControlDriverWrapper* mSlopeWrapper = nullptr;
    cSwitchWidget* mTypeButton = nullptr;
    cUserControlSwitch* mTypeSwitch = nullptr;
    cUserControlDriverWrapper* mTypeWrapper = nullptr;
    cUserControlSwitch* mKneeSwitch = nullptr;
    cUserControlDriverWrapper* mKneeWrapper = nullptr;
    std::array<cValueWidget*, kMaxBands - 1> mCrossoverControls {};
    std::array<cUserControlDriverWrapper*, kMaxBands - 1> mCrossoverWrappers {};
    cUserControlSwitch* mBypassSwitch = nullptr;
    cUserControlDriverWrapper* mBypassWrapper = nullptr;
    std::array<sBand, kMaxBands> mBands {};
    // The band panels in panel-band order (the panels themselves are Qt children).
    std::unique_ptr<cImageWidget*[]> mBandPanels;
    UBYTE mCurrentBand = 0;
    int mEditMode = EDIT_NONE;
    int mSelectedParameter = KIND_NONE;
    // Counts selections: one still waiting for the builder gives way to a later one.
    quint64 mSelections = 0;
    static constexpr int kSelectionBuilderWaitMs = 1000;
    cSwitchWidget* mLinkButton = nullptr;
    cSwitchWidget* mRelativeButton = nullptr;
    cFXMouseRedirectingValueWidget* mLinkedControl = nullptr;
    cFXMouseRedirectingValueWidget* mRelativeControl = nullptr;
    cUserControlDriverWrapper* mLinkedWrapper = nullptr;
    cUserControlDriverWrapper* mRelativeWrapper = nullptr;
    UWORD mLinkExpectedValue = 0;
    bool mLinkExpectPending = false;
    UWORD mRelativeLastValue = 0;
};

// Adds the offset to the wrapper's current raw value, holds it to the range and posts it.
void OffsetParameterValue(cUserControlDriverWrapper* wrapper, int offset, UWORD minimum, UWORD maximum);
