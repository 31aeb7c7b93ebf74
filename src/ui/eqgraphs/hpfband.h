// The preamp high-pass filter of a parametric EQ graph (cHPFBand) and its network object
// (cHPFWidgetDriver). The band draws its own response, is not part of the summed EQ curve and
// has a handle that moves in frequency only, within 20 Hz .. 2 kHz. Driver parameters: 0x1001
// bypass (byte, received), 0x1002 cut-off frequency code (UWORD, both ways), 0x1003 filter type
// (byte, both ways). Values received are stored as the last values, so the tick never echoes them.
#pragma once

#include "net/core/netobject.h"

#include <QColor>
#include <QPoint>
#include <atomic>
#include <vector>

class cParametricWidget;
class QPainter;

class cHPFBand
{
public:
    static constexpr UWORD kRangeMin = 10699; // 20 Hz
    static constexpr UWORD kRangeMax = 41314; // 2 kHz

    cHPFBand(cParametricWidget* owner, bool drawnWithBands);
    virtual ~cHPFBand();

    void SetActive(bool active);
    bool IsActive() const { return mActive; }
    bool IsBypassed() const { return mBypassed; }
    int GetFilterType() const { return mFilterType; }
    UWORD GetFrequency() const { return mFrequency; }
    QPoint GetHandle() const { return QPoint(mHandleX, mHandleY); }
    const QColor& GetColour() const { return mColour; }
    const std::vector<double>& ResponseDB() const { return mResponseDB; }

    // Called by the graph.
    void Resize(int points);
    void ComputeResponseIfDirty();
    void Draw(QPainter& painter) const;
    void Drag(int newX);

    // Called by the driver on the pump: store and repaint later when the value changed.
    void ReceiveBypass(bool bypassed);
    void ReceiveFrequency(UWORD frequency);
    void ReceiveFilterType(int type);

private:
    void MarkDirty();

    cParametricWidget* mOwner;
    std::atomic<int> mFilterType {0};
    std::atomic<UWORD> mFrequency {0};
    bool mReady = false;
    QColor mColour {255, 0, 255, 190};
    std::atomic<bool> mActive {true};
    std::atomic<bool> mBypassed {false};
    std::atomic<bool> mDirty {true};
    std::vector<double> mResponseDB;
    std::vector<float> mCurveY;
    bool mDrawnWithBands;
    int mMinX = 0;
    int mMaxX = 0;
    int mMinY = 0;
    int mMaxY = 0;
    std::atomic<int> mHandleX {0};
    std::atomic<int> mHandleY {0};
};

class cHPFWidgetDriver : public cNetObject
{
public:
    cHPFWidgetDriver(const char* name, cParametricWidget* graph);
    ~cHPFWidgetDriver() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    // Informs the filter type, then the frequency; called once at the graph's set-up.
    void InformInitial();
    // Links the selected channel's filter values of the channel selector `selector` to the graph:
    // bypass and type one way, the frequency back to the selector too when `frequencyBothWays`.
    void LinkFromSelector(const char* selector, bool frequencyBothWays);

private:
    void Inform(cParameterMethod method, UWORD value, UWORD length);

    cParametricWidget* mGraph;
    UWORD mLastFrequency = 0;
    int mLastFilterType = 0;
};
