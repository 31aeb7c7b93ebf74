// The base of every effect panel: a 790 x 272 page for one FX unit that paints its background
// picture opaquely at its own size. It keeps the name of the hosting page ("FXForm" or
// "FXUnitForm"), which starts every object name the panel makes, the FX type id the panel class
// serves and the unit it edits (owned by the rack). Hosts call ProgTypeChanged when the unit's
// program changed within the panel's FX type, and build a new panel when the type changed.
#pragma once

#include "model/fx/fxprogramdefine.h"
#include "ui/framework/formbase.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

class cFXUnit;
class cUserControl;
class cUserControlSwitch;

class cFXControlUnitBase : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kWidth = 790;
    static constexpr int kHeight = 272;

    // The unit must not be null (its number names the panel).
    cFXControlUnitBase(const char* formName, QWidget* parent, cFXUnit* fxUnit, int fxType);
    ~cFXControlUnitBase() override = 0;

    const char* GetFormName() const { return mFormName; }
    int GetFXType() const { return mFXType; }
    cFXUnit* GetFXUnit() const { return mFXUnit; }
    const QPixmap& GetBackgroundPixmap() const { return mBackgroundPixmap; }

    // The unit's program changed while its FX type stayed the panel's (GUI thread, registry lock
    // held by the host); nothing here.
    virtual void ProgTypeChanged() {}
    // Makes the background pixmap from the picture; the next repaint shows it. The picture is the
    // plain plate: legends printed on it before are gone.
    virtual void SetBackgroundImage(const QImage& image);

    // The legends printed on the plate: each names the parameter of a control bound to its slot.
    struct sPlateLabel
    {
        UWORD mSlot = 0;
        QString mText;
        QRect mRect;
        int mPointSize = 0;
    };
    struct sSlotControl
    {
        UWORD mSlot = 0;
        cUserControl* mControl = nullptr;
    };
    // Every control bound to a parameter slot, in binding order. Once the legends are printed, a
    // bound control shown or hidden (a mode, a page, a link) has them printed again, once for all
    // the controls a change shows and hides, from the event loop.
    void AddSlotControl(UWORD slot, cUserControl* control);
    const std::vector<sSlotControl>& GetSlotControls() const { return mSlotControls; }
    // True where the panel prints the legend of the control shown among controls stacked in one
    // place (the legends follow what is shown). False where the panel names stacked controls
    // itself: then they carry none.
    virtual bool ReprintsLegendsForStackedControls() const { return true; }
    // The legend printed for a slot's control; by default the parameter's name.
    virtual QString LegendText(UWORD slot, const QString& parameterName) const
    {
        Q_UNUSED(slot);
        return parameterName;
    }
    const QImage& GetPlainBackground() const { return mPlainBackground; }
    const QList<sPlateLabel>& GetPlateLabels() const { return mPlateLabels; }
    // True once the panel printed its legends (it prints them again for a new program).
    bool PrintsLegends() const { return mPrintsLegends; }
    // Shows the plain plate with the legends printed on it; `printer` prints them again.
    using tLegendPrinter = void (*)(cFXControlUnitBase* panel);
    void SetPrintedPlate(const QImage& printed, const QList<sPlateLabel>& labels, tLegendPrinter printer);

    // Gives a switch the state map of a linear-offset parameter (state i on the parameter's i-th
    // value from its minimum); the same map as cStateMapable::SetStateMapForLinearOffsetParam.
    static void SetStateMapForLinearOffsetParam(cUserControlSwitch* control, sIFXDSPParameterType type);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const char* mFormName;
    int mFXType;
    cFXUnit* mFXUnit;
    QPixmap mBackgroundPixmap;

private:
    QImage mPlainBackground;
    QList<sPlateLabel> mPlateLabels;
    std::vector<sSlotControl> mSlotControls;
    bool mPrintsLegends = false;
    tLegendPrinter mLegendPrinter = nullptr;
    bool mReprintPending = false;
};
