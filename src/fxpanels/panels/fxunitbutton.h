// The 91 x 70 tile of one FX unit in the FX page's row of unit buttons: the unit's number, the
// logo of the loaded effect (lit while the unit is the one shown), the source feeding its first
// input, its program name, and up to two level meters. A left press shows its unit on the page.
// GUI thread; the unit's signals arrive queued, the meters' levels on the pump.
#pragma once

#include "net/core/vxtypes.h"

#include <QPixmap>
#include <QWidget>

class cFXImages;
class cFXUnit;
class cFXUnitSelector;
class cMeterWidget;
class cTextDisplay;

class cFXUnitButton : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 91;
    static constexpr int kHeight = 70;

    // The pictures come from the given store, or the UI manager holder's when it is null.
    cFXUnitButton(cFXUnitSelector* page, cFXUnit* unit, QWidget* parent = nullptr, cFXImages* images = nullptr);
    ~cFXUnitButton() override;

    void SetSelected(bool selected);
    bool IsSelected() const { return mSelected; }
    int GetProgramType() const { return mProgramType; }
    cTextDisplay* GetInputNameLabel() const { return mInputNameLabel; }
    cTextDisplay* GetProgramNameLabel() const { return mProgramNameLabel; }
    cMeterWidget* GetLeftMeter() const { return mLeftMeter; }
    cMeterWidget* GetRightMeter() const { return mRightMeter; }
    // A hook for subclasses; nothing calls it.
    virtual void UnitButtonHook() {}

public slots:
    void ShowHideMeters();
    void IFXDSPProgTypeChanged(cFXUnit* unit);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LoadLogos();
    cMeterWidget* MakeMeter(int x, const char* side, int meterType);

    cFXUnitSelector* mPage;
    bool mSelected = false;
    QPixmap mNumberOff;
    QPixmap mLogoOff;
    QPixmap mNumberOn;
    QPixmap mLogoOn;
    cFXUnit* mUnit;
    cFXImages* mImages;
    int mProgramType = 0;
    cTextDisplay* mInputNameLabel = nullptr;
    cTextDisplay* mProgramNameLabel = nullptr;
    cMeterWidget* mLeftMeter = nullptr;
    cMeterWidget* mRightMeter = nullptr;
};
