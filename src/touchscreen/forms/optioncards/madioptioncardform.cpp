/*
 * Connects the controls of a MADI option card to the parameters of one setup object, whose name is
 * worked out once in the constructor. The redundant link switch is linked directly. The routing
 * buttons go through a hidden switch that holds them all as one bit mask, and the aux mode list
 * goes through a driver that holds the parameter value, because list rows and values differ. For
 * both there is a slot for each direction: user to parameter and parameter to user.
 */
#include "touchscreen/forms/optioncards/madioptioncardform.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_madioptioncardform.h"

#include <QCoreApplication>

namespace {

using card = sMADIOptionCardParameters;
constexpr cParameterMethod kRedundantLinkMethod = card::Method(card::P_REDUNDANT_LINK);
constexpr cParameterMethod kAuxModeMethod = card::Method(card::P_AUX_BNC_MODE);
constexpr cParameterMethod kRoutingMaskMethod = card::Method(card::P_INPUT_ROUTING);
// The aux BNC modes by value; "Word Clock In" (2) is never offered.
const char* const kAuxModeNames[4] = { QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "In 1 Thru"),
                                       QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Out 1 Mirror"),
                                       QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Word Clock In"),
                                       QT_TRANSLATE_NOOP("MADI AUX BNC Modes", "Word Clock Out") };
// Indexed by list row, giving the parameter value: row 2 is value 3, since value 2 has no row.
// AuxBNCModeChanged holds the reverse mapping and must change along with this table.
constexpr int kAuxRowValues[cMADIOptionCardForm::kNumberOfAuxRows] = { 0, 1, 3 };

void LabelSwitch(cSwitchWidget* button, const QString& off, const QString& on)
{
    button->SetStyle(GREEN_LATCH_KEY_STYLE);
    button->SetLabel(off, on, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

// Puts the discovery object's name prefix in front of the setup name; without a discovery object
// the bare name is used.
QByteArray SetupObjectName()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return QByteArray(discovery != nullptr ? discovery->GetNamePrefix() : "") + cMADIOptionCardForm::kSetupObjectName;
}

} // namespace

cMADIOptionCardForm::cMADIOptionCardForm(cFormBase* ownerForm, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cMADIOptionCardForm>())
    , mOwnerForm(ownerForm)
{
    mUi->setupUi(this);
    Ui::cMADIOptionCardForm& ui = *mUi;
    // Kept in a local because the links below take its constData() pointer, which would dangle if
    // it came from a temporary.
    const QByteArray setup = SetupObjectName();

    LabelSwitch(ui.mRedundantLinkSwitch, cUICommonTr::tr("OFF", "Button label"), cUICommonTr::tr("ON", "Button label"));
    ui.mRedundantLinkLabeledComponent->Setup(tr("Redundant Link"), &FC_SWIS_BLKCN_12_255_255_255,
                                             ui.mRedundantLinkSwitch, 2, 0);
    // Connected before the link is made, so that a state arriving through the link already shows
    // or hides the routing section.
    connect(ui.mRedundantLinkSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::RedundantLinkSwitchStateChanged);
    mRedundantLinkDriver = new cSwitchControlDriverWrapper(ui.mRedundantLinkSwitch, "MADI Redundancy Switch");
    mRedundantLinkDriver->Link(setup.constData(), cParameterMethod(kRedundantLinkMethod), 0, 1);

    // Each button covers eight channels: i = 0 is labelled "1-8" at x = 0, i = 1 "9-16" at x = 50.
    // The container width of 390 fits eight of them: 7 * 50 + 40.
    for (int i = 0; i < kNumberOfRoutingButtons; ++i) {
        auto* button = new cSwitchWidget(this);
        button->setFixedSize(40, 30);
        LabelSwitch(button, QStringLiteral("1"), QStringLiteral("2"));
        auto* component = new cLabeledComponent(ui.mInputRoutingContainer);
        component->Setup(QStringLiteral("%1-%2").arg(8 * i + 1).arg(8 * i + 8), &FC_SWIS_BLKCN_12_255_255_255, button,
                         2, 0);
        component->setFixedSize(40, 55);
        component->move(50 * i, 0);
        mRoutingButtons.append(button);
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
    }
    ui.mInputRoutingContainer->setFixedSize(390, 55);
    ui.mInputRoutingLabeledComponent->Setup(tr("Input Routing"), &FC_SWIS_BLKCN_16_255_255_255,
                                            ui.mInputRoutingContainer, 2, 0);

    mRoutingMaskSwitch = new cSwitchWidget(this);
    // One state for each value of an 8-bit mask, 0 to 255, so every combination of the eight
    // buttons is a valid state.
    mRoutingMaskSwitch->SetNumberOfStates(256);
    mRoutingMaskSwitch->hide();
    connect(mRoutingMaskSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cMADIOptionCardForm::InputRoutingDummySwitchStateChanged);
    mRoutingMaskDriver = new cSwitchControlDriverWrapper(mRoutingMaskSwitch, "MADI Input Routing Switch Driver");
    mRoutingMaskDriver->Link(setup.constData(), cParameterMethod(kRoutingMaskMethod), 0, 1);

    cListSelectionWidget* list = ui.mAuxBNCModeCombo;
    list->CreatePopup(mOwnerForm);
    list->setFixedSize(145, 35);
    // Adds the rows in table order, which is what lets a row number serve as index into
    // kAuxRowValues.
    for (int value : kAuxRowValues)
        list->AddTextItemNoRefresh(QCoreApplication::translate("MADI AUX BNC Modes", kAuxModeNames[value]), false);
    list->UpdateList();
    list->SetSelectedIndex(0);

    // Has no widget of its own: it holds the mode as a parameter value, and the list is kept in
    // step by the two aux slots.
    mAuxModeDriver = new cSwitchWidgetDriver("MADI Aux BNC Mode Driver", nullptr, this);
    mAuxModeDriver->LinkFrom(setup.constData(), cParameterMethod(kAuxModeMethod), 0, 1);
    connect(mAuxModeDriver, &cSwitchWidgetDriver::Pressed, this, &cMADIOptionCardForm::AuxBNCModeChanged);

    mAuxModeListDriver = new cListboxControlDriverWrapper(list->GetListbox(), "MADI Aux BNC Mode Combo",
                                                          cExternalControllerManagerBase::GetInstalled(),
                                                          LISTBOX_DRIVER_SWITCH);
    mAuxModeListDriver->setParent(list->GetListbox());
    connect(list, &cListSelectionWidget::CurrentIndexChanged, this, &cMADIOptionCardForm::AuxBNCModeComboChanged);
    ui.mAuxBNCModeLabeledComponent->Setup(tr("Aux BNC Mode"), &FC_SWIS_BLKCN_12_255_255_255, list, 2, 0);
    // Brings the list in line with the value the driver holds now, as the row chosen above is only
    // a starting point.
    AuxBNCModeChanged();
}

cMADIOptionCardForm::~cMADIOptionCardForm()
{
    // The buttons are child widgets, deleted by the QWidget destructor after this class's members
    // are gone. Cutting the connections first keeps a late signal from calling a slot on a
    // half-destroyed form.
    for (cSwitchWidget* button : std::as_const(mRoutingButtons))
        button->disconnect(this);
    mRoutingButtons.clear();
}

int cMADIOptionCardForm::AuxModeForRow(int row)
{
    // -1 marks a row without a mode; AuxBNCModeComboChanged relies on it being negative.
    return row >= 0 && row < kNumberOfAuxRows ? kAuxRowValues[row] : -1;
}

void cMADIOptionCardForm::RedundantLinkSwitchStateChanged(UBYTE state)
{
    mUi->mInputRoutingLabeledComponent->setVisible(state == 0);
}

// Rebuilds the whole mask from all buttons, whichever one changed. Button i supplies bit i: with
// the first and third button on, the mask is 1 + 4 = 5.
void cMADIOptionCardForm::InputRoutingButtonsChanged()
{
    UBYTE mask = 0;
    for (int i = 0; i < mRoutingButtons.size(); ++i)
        if (mRoutingButtons[i]->GetState() != 0)
            mask |= UBYTE(1u << i);
    mRoutingMaskSwitch->SetState(mask);
}

void cMADIOptionCardForm::InputRoutingDummySwitchStateChanged(UBYTE mask)
{
    for (int i = 0; i < mRoutingButtons.size(); ++i) {
        cSwitchWidget* button = mRoutingButtons[i];
        // Each button is cut off while it is set. Otherwise, going from mask 0 to 3, setting the
        // first button would run InputRoutingButtonsChanged with the second still off and write
        // mask 1 back over the received 3. The reconnect must match this disconnect exactly, or
        // connections would be lost or pile up.
        disconnect(button, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
        button->SetState((mask >> i) & 1u);
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cMADIOptionCardForm::InputRoutingButtonsChanged);
    }
}

void cMADIOptionCardForm::AuxBNCModeComboChanged(int row)
{
    // A row outside the table changes nothing.
    const int value = AuxModeForRow(row);
    // Sends the table value, not the row: choosing row 2 sets 3.
    if (value >= 0)
        mAuxModeDriver->SetControlState(UBYTE(value));
}

void cMADIOptionCardForm::AuxBNCModeChanged()
{
    const UBYTE value = mAuxModeDriver->GetSwitchState();
    // Maps the value back to its row: 1 gives row 1 and 3 gives row 2. Any other value, including
    // 2, which has no row, shows row 0.
    mUi->mAuxBNCModeCombo->SetSelectedIndex(value == 1 ? 1 : (value == 3 ? 2 : 0));
}
