// A scrolling area graph of one metering point's recent levels (the gain-reduction histograms of
// the processing pages): each new level becomes a one-pixel column at the right edge, older ones
// move left, and the lit meter picture shows between the top edge and the curve. Linked to a
// point of the "Metering Repeater", it first takes over the repeater's cached history of that
// point, so the past shows at once.
//
// Levels arrive on the message pump; painting reads the history on the GUI thread. Both take the
// inner painter's history lock.
#pragma once

#include "net/core/parameteraddress.h"
#include "ui/meters/meterwidgetbase.h"

#include <QMutex>
#include <QWidget>
#include <array>
#include <atomic>
#include <vector>

// The column heights (lit pixels down from the top edge) of the last 300 levels.
class cHistogramHistory
{
public:
    static constexpr UWORD kCapacity = 300;

    void Append(UWORD value);
    void Clear();
    // Oldest first.
    std::vector<UWORD> Values() const;
    UWORD GetCount() const { return mCount; }

private:
    std::array<UWORD, kCapacity> mValues {};
    UWORD mOldest = 1;
    UWORD mNewest = 0;
    UWORD mCount = 0;
};

class cInnerHistogramWidget : public cBasicMeterWidget
{
public:
    explicit cInnerHistogramWidget(QWidget* parent);

    // Any thread.
    void Append(UWORD value);
    void Replace(const std::vector<UWORD>& values);
    std::vector<UWORD> Values() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QMutex mHistoryLock; // guards mHistory
    cHistogramHistory mHistory;
};

class cHistogramWidget : public QWidget, public cMeterWidgetBase
{
    Q_OBJECT

public:
    explicit cHistogramWidget(QWidget* parent = nullptr);
    ~cHistogramWidget() override;

    void Setup(const char* name, GAIN minimum, GAIN maximum);
    void Link(const char* objectName, cParameterMethod method, UBYTE remove) override;
    // Links to the repeater's parameter of the point and loads that point's cached history.
    void LinkToMeterPoint(const sMeterPoint& point, UBYTE remove);

    void NewMeterValue(GAIN level) override;
    void NewMeterState(bool state) override;

    // The column height of a level on the current scale.
    UWORD ColumnForLevel(GAIN level) const;
    cInnerHistogramWidget* GetInnerWidget() const { return mInner; }
    bool GetMeterState() const { return mState.load(); }
    const QPixmap& GetBackground() const { return mBackground; }

signals:
    void RequestPixmapUpdate();

public slots:
    void UpdatePixmaps();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void LoadHistory(UWORD point);

    cInnerHistogramWidget* mInner;
    bool mSetUp = false;
    // The scale, written on the GUI thread (layout) and read by the pump.
    std::atomic<float> mScale { 0 };
    std::atomic<int> mBarLength { 0 };
    QPixmap mBackground;
    std::atomic<bool> mState { true };
    GAIN mMaximum = 0;
    GAIN mMinimum = 0;
};
