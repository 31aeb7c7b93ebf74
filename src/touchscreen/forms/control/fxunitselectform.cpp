/*
 * Runs the option panel that picks the global tempo or one effect unit with a side. Both button
 * pairs are radio groups whose first button has index 0, so Global and Left are each 0 in their
 * group. The unit is kept 0-based here, while the driver and its field count from 1. Setters and
 * user edits end in the same three slots, which bring the panel up to date and emit
 * FormControlsChanged for the owner to read the state back.
 */
#include "touchscreen/forms/control/fxunitselectform.h"

#include "net/core/errorreport.h"
#include "touchscreen/forms/control/controlformhelpers.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_fxunitselectform.h"

using controlforms::kComponentSpacing;
using controlforms::kLabelAbove;

namespace {

constexpr UBYTE kGlobalButton = 0;
constexpr UBYTE kLeftButton = 0;

// The labels are only marked with QT_TRANSLATE_NOOP at the call and looked up here at run time, so
// a label passed without that mark would not be collected for translation.
void SetUpButton(cSwitchWidget* button, const char* label)
{
    button->SetStyle(GREEN_LATCH_KEY_STYLE);
    controlforms::SetButtonLabel(button, cUICommonTr::tr(label, "Button label"));
}

} // namespace

cFXUnitSelectForm::cFXUnitSelectForm(const QString& namePrefix, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cFXUnitSelectForm>())
{
    mUi->setupUi(this);

    SetUpButton(mUi->mGlobalButton, QT_TRANSLATE_NOOP("cUICommonTr", "Global"));
    SetUpButton(mUi->mLocalButton, QT_TRANSLATE_NOOP("cUICommonTr", "Local"));
    mModeGroup = new cRadioButtonContainer(this);
    mModeGroup->AddButton(mUi->mGlobalButton);
    mModeGroup->AddButton(mUi->mLocalButton);

    mUi->mFXUnitComponent->LayOut(mUi->mFXUnitLabel, mUi->mFXUnitEdit, kComponentSpacing, kLabelAbove);
    mUi->mFXUnitLabel->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mFXUnitLabel->SetText(tr("FX Unit"));
    mUi->mFXUnitEdit->Setup(&FC_SWIS_BLKCN_12_255_255_255, 0);

    SetUpButton(mUi->mLeftButton, QT_TRANSLATE_NOOP("cUICommonTr", "Left"));
    SetUpButton(mUi->mRightButton, QT_TRANSLATE_NOOP("cUICommonTr", "Right"));
    mSideGroup = new cRadioButtonContainer(this);
    mSideGroup->AddButton(mUi->mLeftButton);
    mSideGroup->AddButton(mUi->mRightButton);

    // The name's temporary byte array lives until the end of this statement, so its pointer is
    // good for the constructor call only.
    mUnitDriver = new cUserControlDriverWrapper(
        CC_FORMAT_0_0, mUi->mFXUnitEdit, controlforms::DriverName(namePrefix, " FX Unit Number Driver").constData(),
        1, kNumberOfUnits, 0, cExternalControllerManagerBase::GetInstalled(), eControlRepresentation::DELTA);
    // As a child of the field the driver is deleted together with it.
    mUnitDriver->setParent(mUi->mFXUnitEdit);
    if (mUnitDriver->GetValueInterpreter() != nullptr)
        mUi->mFXUnitEdit->ConnectValueInterpreter(mUnitDriver->GetValueInterpreter());

    connect(mModeGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cFXUnitSelectForm::ModeChanged);
    if (mUnitDriver->GetValueInterpreter() != nullptr)
        connect(mUnitDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cFXUnitSelectForm::FXUnitChanged);
    connect(mSideGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cFXUnitSelectForm::SideChanged);
    // A new value field stands at its top; the driver moves it to unit 1.
    mUnitDriver->PostContinuousControllerValue(UWORD(mSelectedFXUnit + 1));
}

// Defined here because the header only forward-declares the layout class, and unique_ptr needs the
// complete type to delete it.
cFXUnitSelectForm::~cFXUnitSelectForm() = default;

bool cFXUnitSelectForm::IsGlobal() const
{
    return mModeGroup->GetSelectedButtonIndex() == kGlobalButton;
}

void cFXUnitSelectForm::SetGlobal(UBYTE global)
{
    // The flag is the reverse of the index: 1 selects button 0 (Global), 0 selects button 1
    // (Local).
    mModeGroup->SetSelectedButtonIndex(global != 0 ? 0 : 1);
}

void cFXUnitSelectForm::SetSelectedFXUnit(UWORD unit)
{
    // The check comes before anything is stored or posted. Unit 7 passes and is posted as 8; unit
    // 8 is refused.
    if (unit >= kNumberOfUnits) {
        VX_REPORT_ERROR("FX Unit %d out of range", int(unit));
        return;
    }
    // Stored at once, so that GetSelectedFXUnit is right before the post has come back through the
    // driver.
    mSelectedFXUnit = unit;
    mUnitDriver->PostContinuousControllerValue(UWORD(unit + 1));
}

bool cFXUnitSelectForm::IsLeftSide() const
{
    return mSideGroup->GetSelectedButtonIndex() == kLeftButton;
}

void cFXUnitSelectForm::SetLeftSide(UBYTE left)
{
    mSideGroup->SetSelectedButtonIndex(left != 0 ? 0 : 1);
}

// Works through the setters, so one reset can lead to several FormControlsChanged signals, the
// unit's arriving later.
void cFXUnitSelectForm::ResetControls()
{
    SetGlobal(0);
    SetSelectedFXUnit(0);
    SetLeftSide(1);
}

void cFXUnitSelectForm::ModeChanged(UBYTE index)
{
    Q_UNUSED(index);
    const bool local = mModeGroup->GetSelectedButtonIndex() != kGlobalButton;
    // The field lets go of its external controller before it is hidden, so that the controller
    // does not go on changing a unit nobody sees.
    if (!local)
        mUi->mFXUnitEdit->PublicRequestDisconnection();
    mUi->mFXUnitComponent->setVisible(local);
    mUi->mLeftButton->setVisible(local);
    mUi->mRightButton->setVisible(local);
    emit FormControlsChanged();
}

void cFXUnitSelectForm::FXUnitChanged()
{
    // Every unit the field takes is kept and announced: the user's (also when a quick drag comes
    // back after the release) and the panel's own posts, which store the unit they were given.
    const UWORD value = mUnitDriver->GetValueInterpreter()->GetInterpretedValue();
    // Keeps the subtraction below in range: a 0 would wrap to 65535 as a UWORD, while 8 becomes
    // unit 7.
    if (value < 1 || value > kNumberOfUnits)
        return;
    mSelectedFXUnit = UWORD(value - 1);
    emit FormControlsChanged();
}

void cFXUnitSelectForm::SideChanged(UBYTE index)
{
    Q_UNUSED(index);
    emit FormControlsChanged();
}
