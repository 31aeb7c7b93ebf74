/*
 * Builds the popup's controls and ties them to the model. The constructor sets up the layout, then
 * creates the controls, then links them, and the mode it gets decides which combos exist, which
 * are enabled and which model parameter each follows. Values from the model reach the controls
 * through the driver wrappers, and the two slots turn a control's change into degrees or a table
 * row and emit it to the owner. The same units table fills the combos and supplies the formats.
 */
#include "touchscreen/forms/delayunits/delayunitsform.h"

#include "console/routing/discoveredunit.h"
#include "model/processing/delaysettings.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_delayunitsform.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>

// QT_TRANSLATE_NOOP only marks the names for translation. CreateUnitsCombo does the lookup when it
// fills a combo, so the context string has to be the same in both places.
const sDelayUnitsDefinition kDelayUnitsTable[kNumberOfDelayUnits] = {
    { QT_TRANSLATE_NOOP("Delay Units", "Milliseconds (ms)"), CC_FORMAT_9_2 },
    { QT_TRANSLATE_NOOP("Delay Units", "Metres (m)"), CC_FORMAT_11_2 },
    { QT_TRANSLATE_NOOP("Delay Units", "Feet (ft)"), CC_FORMAT_10_2 },
    { QT_TRANSLATE_NOOP("Delay Units", "Samples (S)"), CC_FORMAT_8_2 },
};

namespace delayunitsform {

// Indexed by the mode, so the order has to follow eDelayUnitsMode.
const char* const kModePrefixes[] = { "Input", "Mix", "PAFL" };

// Relies on the modes being consecutive, from 0 to 2.
bool IsMode(int mode)
{
    return mode >= DELAY_UNITS_INPUT && mode <= DELAY_UNITS_PAFL;
}

// The driver name of `format` (one "%s") with the mode's prefix; an unknown mode gives "Delay".
std::string DriverName(const char* format, int mode)
{
    // With mode 1, "%s Delay Mix Units Combo" becomes "Mix Delay Mix Units Combo". A name longer
    // than 95 characters would be cut, not overrun the buffer.
    char name[96];
    std::snprintf(name, sizeof name, format, IsMode(mode) ? kModePrefixes[mode] : "Delay");
    return name;
}

} // namespace delayunitsform

cDelayUnitsForm::cDelayUnitsForm(int mode, QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cDelayUnitsForm)
{
    // Has to come first, because CreateControls puts its widgets into the labelled components of
    // the layout.
    mUi->setupUi(this);
    CreateControls(mode);
    LinkControls(mode);
}

cDelayUnitsForm::~cDelayUnitsForm()
{
    // The layout object has no Qt parent, so nothing else would delete it.
    delete mUi;
}

// Returns the combo and hands its driver wrapper back through `wrapper`. The wrapper becomes a
// child of the combo's listbox and is deleted with it.
cListSelectionWidget* cDelayUnitsForm::CreateUnitsCombo(const char* driverName,
                                                        cListboxControlDriverWrapper** wrapper)
{
    auto* combo = new cListSelectionWidget(this);
    combo->setObjectName(QString::fromLatin1(driverName));
    AddListSelectionWidget(combo);
    // Rows are added in table order, which lets DelayUnitsComboChanged use the row number as the
    // table index.
    for (const sDelayUnitsDefinition& units : kDelayUnitsTable)
        combo->AddTextItem(QCoreApplication::translate("Delay Units", units.mName), false);
    combo->setFixedSize(170, 25);
    *wrapper = new cListboxControlDriverWrapper(combo->GetListbox(), driverName,
                                                cExternalControllerManagerBase::GetInstalled(), 0);
    (*wrapper)->setParent(combo->GetListbox());
    return combo;
}

void cDelayUnitsForm::CreateControls(int mode)
{
    const std::string prefixed = delayunitsform::DriverName("%s Delay Temperature TextField", mode);
    mTemperatureField = new cValueWidget(this);
    mTemperatureField->Setup(&FC_SWIS_BLKCN_12_255_255_255, 0);
    mTemperatureField->SetTextLayout(cKivUIUtility::ALIGN_LEFT, 0);
    mTemperatureField->setFixedSize(80, 40);
    mTemperatureField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mTemperatureWrapper = new cUserControlDriverWrapper(
        CC_FORMAT_12_0, mTemperatureField, prefixed.c_str(), kDelayTemperatureLowest, kDelayTemperatureHighest, 0,
        cExternalControllerManagerBase::GetInstalled(), eControlRepresentation::LINEAR);
    mTemperatureField->ConnectValueInterpreter(mTemperatureWrapper->GetValueInterpreter());
    // Disabled until DelayUnitsComboChanged sees units that depend on the temperature.
    mTemperatureField->setEnabled(false);
    // Connected before LinkControls runs, so the first value from the model already passes through
    // the slot.
    connect(mTemperatureWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cDelayUnitsForm::TemperatureFieldChanged);
    mUi->mTemperatureTextField->Setup(tr("Temperature"), &FC_SWIS_BLKCN_12_255_255_255, mTemperatureField, 2, 0);

    // In PAFL mode the input combo and its wrapper stay null, and LinkControls tests for that.
    if (mode == DELAY_UNITS_PAFL) {
        mUi->mInputUnitsCombo->hide();
    } else {
        const std::string name = delayunitsform::DriverName("%s Delay Input Units Combo", mode);
        mInputUnitsCombo = CreateUnitsCombo(name.c_str(), &mInputUnitsWrapper);
        if (mode == DELAY_UNITS_INPUT)
            connect(mInputUnitsCombo, &cListSelectionWidget::CurrentIndexChanged, this,
                    &cDelayUnitsForm::DelayUnitsComboChanged);
        else
            mInputUnitsCombo->setEnabled(false);
        mInputUnitsCombo->SetSelectedIndex(0);
        mUi->mInputUnitsCombo->Setup(tr("Input Delay Units"), &FC_SWIS_BLKCN_12_255_255_255, mInputUnitsCombo, 2, 0);
    }

    const std::string name = delayunitsform::DriverName("%s Delay Mix Units Combo", mode);
    mMixUnitsCombo = CreateUnitsCombo(name.c_str(), &mMixUnitsWrapper);
    // An unknown mode ends up here with both combos created but disabled.
    if (mode == DELAY_UNITS_MIX || mode == DELAY_UNITS_PAFL)
        connect(mMixUnitsCombo, &cListSelectionWidget::CurrentIndexChanged, this,
                &cDelayUnitsForm::DelayUnitsComboChanged);
    else
        mMixUnitsCombo->setEnabled(false);
    mMixUnitsCombo->SetSelectedIndex(0);
    if (mode == DELAY_UNITS_PAFL) {
        mUi->mMixUnitsCombo->setGeometry(30, 55, 170, 50);
        mUi->mMixUnitsCombo->Setup(tr("PAFL Delay Units"), &FC_SWIS_BLKCN_12_255_255_255, mMixUnitsCombo, 2, 0);
    } else {
        mUi->mMixUnitsCombo->Setup(tr("Mix Delay Units"), &FC_SWIS_BLKCN_12_255_255_255, mMixUnitsCombo, 2, 0);
    }
}

void cDelayUnitsForm::LinkControls(int mode)
{
    // For an unknown mode the controls exist but follow nothing in the model.
    if (!delayunitsform::IsMode(mode))
        return;
    const std::string settings = DiscoveredNamePrefix() + cDelaySettings::kObjectName;
    mTemperatureWrapper->Link(settings.c_str(), cDelaySettings::M_TEMPERATURE, 0);
    if (mInputUnitsWrapper != nullptr)
        mInputUnitsWrapper->Link(settings.c_str(), cDelaySettings::M_INPUT_UNITS, 0);
    // Modes 0 and 1 link both combos, so the disabled one still shows the other group's current
    // units.
    mMixUnitsWrapper->Link(settings.c_str(),
                           mode == DELAY_UNITS_PAFL ? cDelaySettings::M_PFL_UNITS : cDelaySettings::M_MIX_UNITS, 0);
}

void cDelayUnitsForm::TemperatureFieldChanged()
{
    const UWORD value = mTemperatureWrapper->GetValueInterpreter()->GetInterpretedValue();
    // The subtraction is done in int, so temperatures below zero come out negative: 0x6C00 gives
    // -5120 / 256 = -20, and 0x9400 gives 5120 / 256 = 20.
    emit TemperatureChanged(float(int(value) - 0x8000) / 256.0f);
}

void cDelayUnitsForm::DelayUnitsComboChanged(int index)
{
    // A stored value outside the table selects no row.
    if (!IsDelayUnitsIndex(index))
        return;
    const eCCDisplayType type = kDelayUnitsTable[index].mFormat.mDisplayType;
    // Only distances depend on the speed of sound, so the display type of the row decides whether
    // the field can be edited.
    mTemperatureField->setEnabled(type == CC_DISPLAY_SAMPLES_FEET || type == CC_DISPLAY_SAMPLES_METRES);
    // The check above limits the index to 0 to 3, so the narrowing loses nothing.
    emit DelayUnitsChanged(UBYTE(index));
}
