// The page inside the parametric EQ page's OPTIONS menu: the full-range ("20-20kHz") mode of the
// channel type shown (input and FX-return channels share the input switch, mixes have their own),
// bound to that type's PEQ attributes object, and the "Fill Curves" preference of the EQ graphs.
// Turning a full-range mode off asks first, because the bands are then forced into range; turning
// it on needs no confirmation. Every change of the fill setting is reported with
// FillCurvesOptionChanged.
//
// GUI thread.
#pragma once

#include "ui/framework/formbase.h"

#include <QPointer>

class cChannel;
class cPopupMessage;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class Ui_cPEQOptionsForm;

class cPEQOptionsForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cPEQOptionsForm(QWidget* parent = nullptr);
    ~cPEQOptionsForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    bool GetFillCurves() const { return mFillCurves; }
    const Ui_cPEQOptionsForm* GetLayout() const { return mUi; }
    cSwitchWidget* GetFillCurvesButton() const { return mFillCurvesButton; }
    cSwitchWidget* GetInputFullRangeButton() const { return mInputFullRangeButton; }
    cSwitchWidget* GetMixFullRangeButton() const { return mMixFullRangeButton; }
    // The question before a full-range mode goes off, made when first asked for.
    cPopupMessage* GetRangeConfirmPopup();

signals:
    void FillCurvesOptionChanged(bool fill);

public slots:
    void ChangeChannel(cChannel* channel);
    void FillCurvesSwitchStateChanged(UBYTE state);
    void SetFillCurves(bool fill);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupControls();
    cSwitchWidget* MakeFullRangeSwitch(QWidget* container, const QString& label, const char* driverName,
                                       cSwitchControlDriverWrapper*& driver);

    Ui_cPEQOptionsForm* mUi = nullptr;
    cSwitchWidget* mPendingSwitch = nullptr;
    QPointer<cPopupMessage> mRangeConfirmPopup;
    bool mFillCurves = false;
    cSwitchWidget* mFillCurvesButton = nullptr;
    cSwitchWidget* mInputFullRangeButton = nullptr;
    cSwitchWidget* mMixFullRangeButton = nullptr;
    cSwitchControlDriverWrapper* mInputFullRangeDriver = nullptr;
    cSwitchControlDriverWrapper* mMixFullRangeDriver = nullptr;
};
