/*
 * Keeps a maximum and a minimum gain, each edited on a value field with its own local driver. When
 * the user moves one bound past the other, the other is pulled along, so an edit leaves the
 * minimum at or below the maximum. Values set by the owner are posted to the drivers and stored
 * directly, without that coupling. The lowest gain of the range stands for 0 towards the owner:
 * the setters raise 0 to it and the getters turn it back into 0.
 */
#include "touchscreen/forms/control/minmaxgainform.h"

#include "touchscreen/forms/control/controlformhelpers.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_minmaxgainform.h"

#include <algorithm>

using controlforms::kComponentSpacing;
using controlforms::kLabelAbove;

namespace {

// Decibels with one decimal. The bottom of the range is -40 dB, not -Inf: the drivers' range does
// not read 0 at the bottom, so that the field shows the gain the panel keeps.
constexpr sVXCCFormat kGainFormat = CC_FORMAT_1_1;

// Makes the driver of one field over the panel's whole gain range and leaves it to the field, its
// parent, to delete. The name is held in a local so that its characters stay valid during the
// constructor call.
cUserControlDriverWrapper* MakeGainDriver(cValueWidget* edit, const QString& prefix, const char* suffix)
{
    const QByteArray name = controlforms::DriverName(prefix, suffix);
    auto* driver = new cUserControlDriverWrapper(kGainFormat, edit, name.constData(),
                                                 cMinMaxGainForm::kLowestGain, cMinMaxGainForm::kHighestGain, 0,
                                                 cExternalControllerManagerBase::GetInstalled(),
                                                 eControlRepresentation::LINEAR);
    driver->setParent(edit);
    if (driver->GetValueInterpreter() != nullptr)
        edit->ConnectValueInterpreter(driver->GetValueInterpreter());
    return driver;
}

// Reads the value the driver holds now, or 0 without an interpreter.
UWORD InterpretedValue(const cUserControlDriverWrapper* driver)
{
    return driver->GetValueInterpreter() != nullptr ? driver->GetValueInterpreter()->GetInterpretedValue() : 0;
}

} // namespace

cMinMaxGainForm::cMinMaxGainForm(const QString& namePrefix, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cMinMaxGainForm>())
{
    mUi->setupUi(this);
    mUi->mMaxGainComponent->LayOut(mUi->mMaxGainLabel, mUi->mMaxGainEdit, kComponentSpacing, kLabelAbove);
    mUi->mMinGainComponent->LayOut(mUi->mMinGainLabel, mUi->mMinGainEdit, kComponentSpacing, kLabelAbove);
    mUi->mMaxGainLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mMaxGainLabel->SetText(tr("Max Gain"));
    mUi->mMinGainLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mMinGainLabel->SetText(tr("Min Gain"));
    mUi->mMaxGainEdit->Setup(&FC_SWIS_BLKCN_12_255_255_255, 0);
    mUi->mMinGainEdit->Setup(&FC_SWIS_BLKCN_12_255_255_255, 0);

    mMaxGainDriver = MakeGainDriver(mUi->mMaxGainEdit, namePrefix, " Max Gain Driver");
    mMinGainDriver = MakeGainDriver(mUi->mMinGainEdit, namePrefix, " Min Gain Driver");
    // The slots share their names with signals that carry a gain; the empty qOverload picks the
    // versions without an argument.
    if (mMaxGainDriver->GetValueInterpreter() != nullptr)
        connect(mMaxGainDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                qOverload<>(&cMinMaxGainForm::MaxGainChanged));
    if (mMinGainDriver->GetValueInterpreter() != nullptr)
        connect(mMinGainDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                qOverload<>(&cMinMaxGainForm::MinGainChanged));
    // Needs both drivers, as it posts the full range to them.
    ResetControls();
}

cMinMaxGainForm::~cMinMaxGainForm() = default;

UWORD cMinMaxGainForm::GetMaxGain() const
{
    // A kept kLowestGain reads as 0, so a 0 given to SetMaxGain comes back as 0.
    return mMaxGain > kLowestGain ? mMaxGain : 0;
}

UWORD cMinMaxGainForm::GetMinGain() const
{
    return mMinGain > kLowestGain ? mMinGain : 0;
}

// Does not look at the minimum, so a pair can be loaded in either order without one bound moving
// the other; the caller supplies them in the right relation.
void cMinMaxGainForm::SetMaxGain(UWORD gain)
{
    gain = std::max(gain, kLowestGain);
    mMaxGainDriver->PostContinuousControllerValue(gain);
    mMaxGain = gain;
}

void cMinMaxGainForm::SetMinGain(UWORD gain)
{
    gain = std::max(gain, kLowestGain);
    mMinGainDriver->PostContinuousControllerValue(gain);
    mMinGain = gain;
}

void cMinMaxGainForm::ResetControls()
{
    // The fields give up their external controllers before the new values are posted, so that a
    // controller does not go on adjusting a reset bound.
    controlforms::DisconnectIfConnected(mUi->mMaxGainEdit);
    controlforms::DisconnectIfConnected(mUi->mMinGainEdit);
    mMaxGainDriver->PostContinuousControllerValue(kHighestGain);
    mMinGainDriver->PostContinuousControllerValue(kLowestGain);
    mMaxGain = kHighestGain;
    mMinGain = kLowestGain;
}

void cMinMaxGainForm::MaxGainChanged()
{
    BoundAdjusted(true);
}

void cMinMaxGainForm::MinGainChanged()
{
    BoundAdjusted(false);
}

// Handles a user's change of either bound. Example with gains above the lowest: at minimum 300 and
// maximum 500, moving the maximum to 200 makes the minimum min(300, 200) = 200. Moving it to 400
// leaves the minimum at 300.
void cMinMaxGainForm::BoundAdjusted(bool maximumAdjusted)
{
    // Values posted by the setters, the reset or the follower below also raise ValueChanged;
    // without this test they would be handled as edits and move the other bound.
    if (!controlforms::IsUserChange(maximumAdjusted ? mUi->mMaxGainEdit : mUi->mMinGainEdit))
        return;
    UWORD maximum = InterpretedValue(mMaxGainDriver);
    UWORD minimum = InterpretedValue(mMinGainDriver);
    // The other bound follows, never below -40 dB.
    if (maximumAdjusted)
        minimum = std::max(std::min(minimum, maximum), kLowestGain);
    else
        maximum = std::max(std::max(maximum, minimum), kLowestGain);
    cUserControlDriverWrapper* follower = maximumAdjusted ? mMinGainDriver : mMaxGainDriver;
    follower->PostContinuousControllerValue(maximumAdjusted ? minimum : maximum);
    // Both are stored here, as the follower's own change is not a user's and stops at the test
    // above. Storing before the signals lets a listener read the new pair.
    mMinGain = minimum;
    mMaxGain = maximum;
    // Announces the bound that follows, even if its value stayed the same. The signal carries the
    // kept value: at the bottom that is kLowestGain, where GetMinGain gives 0.
    if (maximumAdjusted)
        emit MinGainChanged(minimum);
    else
        emit MaxGainChanged(maximum);
    emit FormControlsChanged();
}
