/*
 * Lays out a panel of value controls in which six stay on screen and eighteen share one row of
 * four columns, shown page by page while expert mode is on. The constructor creates the widgets,
 * places them, binds them to their slots and then applies the current program. mExpertMode and
 * mPage are the state behind the shared row: the two switches change them, and
 * UpdatePageVisibility turns them into what is shown. ProgTypeChanged can run again later, since
 * it rewrites formats, captions and enabled states without making new widgets.
 */
#include "fxpanels/reverb/smr1fxcontrolunit.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"

namespace {

constexpr QSize kControlSize { 92, 62 };
constexpr QSize kButtonSize { 86, 45 };
constexpr int kLabelSpacing = 5;
constexpr int kLabelBelow = 1;
constexpr QRect kMainPlaces[cSMR1FXControlUnit::kMainControls] = {
    { 30, 177, 98, 79 }, { 183, 177, 98, 79 }, { 328, 16, 98, 79 },
    { 443, 16, 98, 79 }, { 558, 16, 98, 79 },  { 673, 16, 98, 79 },
};
// Used by the placeholders and by the expert pages alike, so blank tiles and controls swap in the
// same places.
constexpr QRect kColumns[cSMR1FXControlUnit::kControlsPerPage] = {
    { 328, 178, 98, 79 }, { 443, 178, 98, 79 }, { 558, 178, 98, 79 }, { 673, 178, 98, 79 },
};

} // namespace

const QStringList cSMR1FXControlUnit::kPageNames { "Reflections", "Echoes", "Decay Texture", "Decay Spectrum",
                                                  "Reflection/Decay Level" };

cSMR1FXControlUnit::cSMR1FXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit)
    : cFXAnatomyPanel(formName, parent, unit, kFXType, "FXSMR1", cFXPanelAnatomy::Images()->GetSMR1Background())
{
    // The order matters: the layout moves components that must exist, the drivers are asked for
    // their interpreters after the binding, and ProgTypeChanged writes to controls and labels
    // without checking them for null.
    CreateWidgets();
    LayoutWidgets();
    BindControls();
    for (UWORD slot = 0; slot < mControls.size(); ++slot)
        mControls[slot]->ConnectValueInterpreter(GetDriver(slot)->GetValueInterpreter());
    ProgTypeChanged();
}

cSMR1FXControlUnit::~cSMR1FXControlUnit() = default;

cValueWidget* cSMR1FXControlUnit::CreateValueWidget(bool dark)
{
    cFXImages* images = cFXPanelAnatomy::Images();
    auto* widget = new cValueWidget(&FC_SWIS_LTCN_14_230_230_230, &FC_SWIS_LTCN_12_230_230_230,
                                    dark ? images->GetSMR1DarkControlImages() : images->GetSMR1ControlImages(), this);
    widget->setFixedSize(kControlSize);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

void cSMR1FXControlUnit::CreateWidgets()
{
    cFXImages* images = cFXPanelAnatomy::Images();
    mProgramNameDisplay = new cTextDisplay(QString(), &FC_SWIS_LTCN_14_LIGHT_ITALIC_230_230_230, this);
    mProgramNameDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CreateHeader(&FC_ERAS_TEE_14_0_0_0, &FC_SWIS_LTCN_14_48_247_2);

    // Wraps a control in a labelled component and stores the label through the pointer, or skips
    // that for a null pointer, as the placeholders pass. The cast gives null if Setup returns some
    // other kind of widget.
    const auto labelled = [this](cValueWidget* control, cTextDisplay** label) {
        auto* component = new cLabeledComponent(this);
        QWidget* made = component->Setup(QString(), &FC_SWIS_LTCN_11_230_230_230, control, kLabelSpacing, kLabelBelow);
        if (label)
            *label = qobject_cast<cTextDisplay*>(made);
        return component;
    };
    for (UWORD slot = 0; slot < kMainControls; ++slot) {
        // Slots 0 and 1 take the dark images, slots 2 to 5 the other set.
        mControls[slot] = AddControl(CreateValueWidget(slot < 2), slot, false);
        mControls[slot]->HighlightTextsWhenConnected();
        mComponents[slot] = labelled(mControls[slot], &mLabels[slot]);
    }
    for (int i = 0; i < kPlaceholders; ++i) {
        mPlaceholders[i] = CreateValueWidget(true);
        // A blank tile, never bound: no text, no label.
        mPlaceholders[i]->setEnabled(false);
        mPlaceholderComponents[i] = labelled(mPlaceholders[i], nullptr);
    }
    // The array index stays equal to the slot number, which the page arithmetic in LayoutWidgets
    // and UpdatePageVisibility relies on.
    for (UWORD slot = kMainControls; slot < kMainControls + kExpertControls; ++slot) {
        mControls[slot] = AddControl(CreateValueWidget(true), slot, false);
        mControls[slot]->HighlightTextsWhenConnected();
        mComponents[slot] = labelled(mControls[slot], &mLabels[slot]);
    }

    mExpertSwitch = new cSwitchWidget(this);
    mExpertSwitch->SetSwitchImages(images->GetSMR1ExpertButtonSwitch());
    mExpertSwitch->setFixedSize(kButtonSize);
    mExpertSwitch->SetLabel(QStringLiteral("Expert"), &FC_SWIS_LTCN_12_190_190_190, &FC_SWIS_LTCN_12_230_230_230,
                            &FC_SWIS_BLKCN_12_128_128_128);
    connect(mExpertSwitch, &cSwitchWidget::StateChangedSignal, this, &cSMR1FXControlUnit::ExpertStateChanged);

    mPageTitle = new cTextDisplay(QString(), &FC_SWIS_LTCN_12_230_230_230, this);
    mPageTitle->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mPageNameSpacer = new cImageWidget(this);
    mPageNameSpacer->SetImage(images->GetSMR1PageNameSpacer(), 0);
    mPageNameSpacer->resize(images->GetSMR1PageNameSpacer().size());

    mPageButton = new cSwitchWidget(this);
    mPageButton->SetSwitchImages(images->GetSMR1PageButtonSwitch());
    mPageButton->setFixedSize(kButtonSize);
    mPageButton->SetMomentary(true);
    mPageButton->SetLabel(QStringLiteral("Page"), &FC_SWIS_LTCN_12_230_230_230, &FC_SWIS_LTCN_12_230_230_230, nullptr);
    connect(mPageButton, &cSwitchWidget::Pressed, this, &cSMR1FXControlUnit::PagePressed);
}

void cSMR1FXControlUnit::LayoutWidgets()
{
    mProgramNameDisplay->setGeometry(21, 109, 140, 51);
    PlaceHeader({ 10, 79, 290, 21 }, { 22, 109, 268, 50 });
    for (int slot = 0; slot < kMainControls; ++slot)
        mComponents[slot]->setGeometry(kMainPlaces[slot]);
    for (int i = 0; i < kPlaceholders; ++i)
        mPlaceholderComponents[i]->setGeometry(kColumns[i]);
    // The remainder picks the column, so controls of different pages lie on top of one another: i
    // = 5 belongs to page 1, column 1, the same place as i = 1. UpdatePageVisibility has to keep
    // the other pages hidden.
    for (int i = 0; i < kExpertControls; ++i)
        mComponents[kMainControls + i]->setGeometry(kColumns[i % kControlsPerPage]);
    mExpertSwitch->move(334, 116);
    mPageTitle->setGeometry(425, 116, 220, 45);
    mPageNameSpacer->move(646, 131);
    mPageButton->move(679, 116);
}

cValueWidget* cSMR1FXControlUnit::GetSlotControl(UWORD slot) const
{
    return slot < mControls.size() ? mControls[slot] : nullptr;
}

void cSMR1FXControlUnit::ProgTypeChanged()
{
    // Without a unit, program 0 supplies the parameters, so captions and formats are still filled
    // in.
    const ULONG program = GetFXUnit() ? GetFXUnit()->GetProgramType() : 0;
    mProgramNameDisplay->SetText(cFXGUIIdentity::GetProgramName(program) + QStringLiteral(" :"));
    for (UWORD slot = 0; slot < mControls.size(); ++slot) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
        // A slot can carry a different parameter type in another program, so its number format is
        // set again here.
        if (cUserControlDriverWrapper* driver = GetDriver(slot))
            driver->GetValueInterpreter()->ThreadSafeSetFormat(GetCCFormat(int(type.mFormat)));
        mControls[slot]->SetExternalControlDisabled(parameter.IsFixed());
        mLabels[slot]->SetText(cFXGUIIdentity::GetParameterCaption(parameter.mType, parameter.mSubType));
        // An empty parameter disables the control and hides its label, but the tile itself keeps
        // its place.
        const bool inUse = !parameter.IsEmpty();
        cFXPanelAnatomy::SetControlEnabled(mControls[slot], inUse);
        mLabels[slot]->setVisible(inUse);
    }
    UpdatePageName();
    UpdatePageVisibility();
}

void cSMR1FXControlUnit::ExpertStateChanged(UBYTE state)
{
    mExpertMode = state != 0;
    UpdatePageVisibility();
}

void cSMR1FXControlUnit::PagePressed()
{
    // Steps through 0 to 4 and wraps: from page 4, 4 + 1 reaches kPages and gives 0.
    mPage = mPage + 1 >= kPages ? 0 : mPage + 1;
    UpdatePageName();
    UpdatePageVisibility();
}

void cSMR1FXControlUnit::UpdatePageName()
{
    // One program has its own title for page 0; the later pages take theirs from kPageNames in
    // that program too.
    const bool emt = GetFXUnit() && GetFXUnit()->GetProgramType() == IFX_EMT;
    mPageTitle->SetText(mPage == 0 && emt ? QString::fromLatin1(kEMTFirstPageName) : kPageNames.value(mPage));
}

void cSMR1FXControlUnit::UpdatePageVisibility()
{
    mPageTitle->setVisible(mExpertMode);
    mPageNameSpacer->setVisible(mExpertMode);
    // Outside expert mode the page button stays on screen but disabled, while the title and the
    // spacer disappear.
    mPageButton->setEnabled(mExpertMode);
    for (cLabeledComponent* placeholder : mPlaceholderComponents)
        placeholder->setVisible(!mExpertMode);
    for (int i = 0; i < kExpertControls; ++i) {
        // The quotient is the page: i = 0 to 15 fill pages 0 to 3, and page 4 holds i = 16 and 17
        // in the first two columns. With expert mode off the result is false for the whole row.
        const bool shown = mExpertMode && i / kControlsPerPage == mPage;
        // A control leaving the screen is released from the external controller first.
        cValueWidget* control = mControls[kMainControls + i];
        if (!shown && control->IsConnectedToExternalControl())
            control->PublicRequestDisconnection();
        mComponents[kMainControls + i]->setVisible(shown);
    }
}
