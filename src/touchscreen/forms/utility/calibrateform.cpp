/*
 * Walks the user through the motor-fader calibration as a small state machine. mStep is 0 when
 * idle and 1 to 5 while the page waits for a point to be confirmed; each confirmation stores a
 * point through the port and takes the next prompt from a table. Every ending goes through
 * EndFaderCalibration, which reads mStep to tell a finished run from an abandoned one.
 */
#include "touchscreen/forms/utility/calibrateform.h"

#include "net/core/errorreport.h"
#include "ui/constants/styles.h"
#include "ui_calibrateform.h"

#include <array>

namespace calibrateform {

tFaderCalibrationPortSource& RegisteredSource()
{
    // Built at the first call, so a source can be registered before other static objects of the
    // program are ready. It starts empty, which means no registration.
    static tFaderCalibrationPortSource source;
    return source;
}

void SetUpButton(cSwitchWidget* button, const QString& label)
{
    button->SetStyle(GREY_KEY_STYLE);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

struct sStep
{
    const char* mText; // shown after the step's point is stored; null ends the calibration
    // True in the row of step 4, because the button has to read "Finish" while step 5 is still
    // waiting.
    bool mFinish;
};

// By the step that Next confirms (1 to 5); the point stored is step - 1.
constexpr std::array<sStep, cCalibrateForm::kLastStep> kSteps { {
    { QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to 0dB and press Next"), false },
    { QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to GEQ line and press Next"), false },
    { QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to -30dB and press Next"), false },
    { QT_TRANSLATE_NOOP("cCalibrateForm", "Move all faders to -Inf and press Finish to exit"), true },
    { nullptr, false },
} };

} // namespace calibrateform

cFaderCalibrationPort::~cFaderCalibrationPort() = default;

void SetFaderCalibrationPortSource(tFaderCalibrationPortSource source)
{
    // Pages without a source of their own look here at each use, so a replacement reaches pages
    // that are already open.
    calibrateform::RegisteredSource() = std::move(source);
}

cFaderCalibrationPort* GetRegisteredFaderCalibrationPort()
{
    const tFaderCalibrationPortSource& source = calibrateform::RegisteredSource();
    // Calling an empty std::function throws, hence the test.
    return source ? source() : nullptr;
}

cCalibrateForm::cCalibrateForm(QWidget* parent, tFaderCalibrationPortSource port)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cCalibrateForm>())
    , mPortSource(std::move(port))
{
    SetHelpLinks(QStringLiteral("ScreenCalibration"));
    mUi->setupUi(this);
    mUi->mTouchscreenPanel->SetStyle(8, true);
    mUi->mTouchscreenPanel->SetTitle(tr("Touchscreen"), 32, Qt::Vertical, Qt::AlignCenter);
    mUi->mTouchscreenLabel->SetFontAndColour(&FC_SWIS_BLKCN_16_180_180_180);
    mUi->mTouchscreenLabel->SetText(QStringLiteral("Calibration not available on this OS"));
    mUi->mTouchscreenStartButton->hide();

    mUi->mFaderPanel->SetStyle(8, true);
    mUi->mFaderPanel->SetTitle(tr("Motor Faders"), 32, Qt::Vertical, Qt::AlignCenter);
    calibrateform::SetUpButton(mUi->mFaderStartButton, tr("Calibrate"));
    connect(mUi->mFaderStartButton, &cSwitchWidget::Released, this, &cCalibrateForm::FaderCalibrationPressed);
    calibrateform::SetUpButton(mUi->mFaderNextButton, tr("Next"));
    mUi->mFaderNextButton->hide();
    connect(mUi->mFaderNextButton, &cSwitchWidget::Released, this, &cCalibrateForm::ContinueFaderCalibration);
    mUi->mFaderLabel->SetFontAndColour(&FC_SWIS_BLKCN_16_180_180_180);
    mUi->mFaderLabel->hide();
}

cCalibrateForm::~cCalibrateForm()
{
    // A calibration left running would keep the faders in calibration with half the points new.
    if (mStep != 0)
        EndFaderCalibration();
}

// The page's own source wins over the registered one. A missing port is reported and returned as
// null; the callers then skip the hardware calls but still move the page through its steps.
cFaderCalibrationPort* cCalibrateForm::Port() const
{
    const tFaderCalibrationPortSource& source = mPortSource ? mPortSource : calibrateform::RegisteredSource();
    cFaderCalibrationPort* port = source ? source() : nullptr;
    if (port == nullptr)
        VX_REPORT_ERROR("No motor fader driver for the calibration");
    return port;
}

void cCalibrateForm::TouchscreenCalibrationPressed() {}

void cCalibrateForm::FaderCalibrationPressed()
{
    // A second start would make the port keep a partly new calibration as the one to restore.
    if (mStep != 0)
        return;
    mUi->mFaderLabel->show();
    mUi->mFaderNextButton->show();
    mUi->mFaderStartButton->hide();
    mUi->mTouchscreenPanel->hide();
    mUi->mFaderNextButton->SetLabelText(tr("Next"));
    mStep = 1;
    if (cFaderCalibrationPort* port = Port())
        port->StartCalibration();
    mUi->mFaderLabel->SetText(tr("Move all faders to +10dB and press Next"));
}

void cCalibrateForm::ContinueFaderCalibration()
{
    // Ignores a release while no calibration runs, and keeps the table index below within 0 to 4.
    if (mStep < 1 || mStep > kLastStep)
        return;
    cFaderCalibrationPort* port = Port();
    // At step 1 this takes row 0 and stores point 0 (+10 dB); the row's text then asks for 0dB and
    // mStep becomes 2. At step 5 point 4 (-Inf) is stored and the null text of row 4 ends the run.
    const calibrateform::sStep& step = calibrateform::kSteps[std::size_t(mStep - 1)];
    if (port != nullptr)
        port->StoreCalibrationPoint(mStep - 1);
    if (step.mText == nullptr) {
        // Cleared before the call: EndFaderCalibration takes a non-zero step as an abandoned run
        // and would put the old calibration back over the five new points.
        mStep = 0;
        EndFaderCalibration();
        return;
    }
    ++mStep;
    // The table only marks its texts for translation, in this class's context; the lookup happens
    // here.
    mUi->mFaderLabel->SetText(tr(step.mText));
    if (step.mFinish)
        mUi->mFaderNextButton->SetLabelText(tr("Finish"));
}

// With a step still open the kept calibration is restored before the port leaves calibration.
// Clearing mStep keeps DeactivateForm and the destructor from ending the same run twice. Called
// with mStep at 0, it restores nothing but still ends the calibration at the port and resets the
// widgets.
void cCalibrateForm::EndFaderCalibration()
{
    cFaderCalibrationPort* port = Port();
    if (mStep != 0) {
        if (port != nullptr)
            port->RestoreCalibration();
        mStep = 0;
    }
    if (port != nullptr)
        port->EndCalibration();
    mUi->mFaderLabel->hide();
    mUi->mFaderNextButton->hide();
    mUi->mFaderStartButton->show();
    mUi->mTouchscreenPanel->show();
}

void cCalibrateForm::DeactivateForm()
{
    if (mStep != 0)
        EndFaderCalibration();
    cFormBase::DeactivateForm();
}
