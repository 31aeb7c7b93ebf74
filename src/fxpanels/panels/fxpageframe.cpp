/*
 * Builds the effects page and swaps the panel below its button row. The selected unit and the
 * front-or-back flag together pick one slot in two arrays of panels. SelectFXUnit changes the
 * first and ShowSide the second; both hide the old panel, update the state, then build the new
 * panel through CreatePanel if its slot is empty. Panels left behind stay alive but hidden, until
 * a program change deletes a hidden front panel so that it is built afresh when next shown.
 */
#include "fxpanels/panels/fxpageframe.h"

#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "fxpanels/panels/fxuniversalbackpanel.h"
#include "net/core/registryrouter.h"
#include "ui/constants/styles.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>

cFXControlUnitBase* CreateFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit, cFXImages* images)
{
    cFXControlUnitBase* panel = nullptr;
    switch (unit->GetFXTypeId()) {
    case FX_UNIT_EMPTY_RACK: panel = new cNullFXControlUnit(formName, parent, unit, images); break;
    case FX_UNIT_SDRAM_TEST: panel = new cSDRAMTestFXControlUnit(formName, parent, unit, images); break;
    case FX_UNIT_SDRAM_TEST_V2: panel = new cSDRAMTestV2FXControlUnit(formName, parent, unit, images); break;
    case FX_UNIT_SDRAM_TEST_V3: panel = new cSDRAMTestV3FXControlUnit(formName, parent, unit, images); break;
    case FX_UNIT_SDRAM_TEST_V4: panel = new cSDRAMTestV4FXControlUnit(formName, parent, unit, images); break;
    default: panel = new cTestFXControlUnit(formName, parent, unit, images); break;
    }
    if (unit->GetFXTypeId() != FX_UNIT_EMPTY_RACK)
        new cPermissionBlockingWidget(panel, PERMISSION_FX_PARAMETERS);
    return panel;
}

cFXPageFrame::cFXPageFrame(QWidget* parent, cFXRack* rack, const sFXBackPanelServices* services, cFXImages* images)
    : cFormBase(parent)
    , mFXRack(rack)
    , mImages(images)
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (!mFXRack && holder)
        mFXRack = holder->GetFXRack();
    if (!mImages && holder)
        mImages = holder->GetFXImages();
    // The services are copied, so the caller's struct need not outlive this call.
    mServices = services ? *services : sFXBackPanelServices::FromHolder();
    SetHelpLinks(QStringLiteral("FX"));
    setFixedSize(800, 558);
    setAutoFillBackground(true);

    const auto makeButton = [this](const QString& label, int x) {
        cSwitchWidget* button = new cSwitchWidget(this);
        button->SetStyle(GREY_KEY_STYLE);
        button->setGeometry(5 + x, 4, 110, 30);
        // Labels are looked up under the context "cFXForm", not under this class's name, so their
        // translations must be filed there.
        button->SetLabel(QCoreApplication::translate("cFXForm", label.toLatin1().constData()),
                         &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
        return button;
    };
    mFrontButton = makeButton(QStringLiteral("Front Panel"), 562);
    mBackButton = makeButton(QStringLiteral("Back Panel"), 676);
    connect(mFrontButton, &cSwitchWidget::Released, this, &cFXPageFrame::FrontPanelButton);
    connect(mBackButton, &cSwitchWidget::Released, this, &cFXPageFrame::BackPanelButton);

    mFXButtonPanel = new cStyledPanel(this);
    mFXButtonPanel->setGeometry(5, 45, 790, 79);
    mFXButtonPanel->SetStyle(3, true);
    // Without a rack every button slot stays null, and SelectFXUnit and ShowSide return early on
    // that.
    if (!mFXRack)
        return;
    for (int i = 0; i < 8; ++i) {
        cFXUnit* unit = mFXRack->GetFXUnit(UBYTE(i));
        if (!unit)
            continue;
        cFXUnitButton* button = new cFXUnitButton(this, unit, mFXButtonPanel, mImages);
        button->move(9 + 97 * i, 5);
        button->setObjectName(QStringLiteral("cFXForm::mFXButton:%1").arg(i));
        mFXButtons[std::size_t(i)] = button;
        connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cFXPageFrame::IFXDSPProgTypeChanged);
    }
    // SelectFXUnit(0) would return at once because 0 is already the selected number, so the first
    // panel is set up by hand. If the rack has no unit 0, the page starts with no panel.
    if (mFXButtons[0]) {
        QWidget* panel = CreatePanel(0, false);
        mFXButtons[0]->SetSelected(true);
        panel->show();
        SetCurrentSubForm(mFrontPanels[0]);
    }
}

cFXPageFrame::~cFXPageFrame() = default;

QWidget* cFXPageFrame::PanelOf(int unit, bool back)
{
    return back ? static_cast<QWidget*>(mBackPanels[std::size_t(unit)])
                : static_cast<QWidget*>(mFrontPanels[std::size_t(unit)]);
}

QWidget* cFXPageFrame::GetShownPanel() const
{
    const std::size_t n = mSelectedFXUnit;
    return mShowingBackPanel ? static_cast<QWidget*>(mBackPanels[n]) : static_cast<QWidget*>(mFrontPanels[n]);
}

QWidget* cFXPageFrame::CreatePanel(int unit, bool back)
{
    // Needs a rack and an empty slot, since the slot's pointer is overwritten unread. The new
    // panel comes back hidden and the caller shows it.
    cFXUnit* fxUnit = mFXRack->GetFXUnit(UBYTE(unit));
    cFormBase* panel;
    if (back) {
        cFXUniversalBackPanel* backPanel = new cFXUniversalBackPanel(this, fxUnit, mServices, mImages);
        mBackPanels[std::size_t(unit)] = backPanel;
        panel = backPanel;
    } else {
        cFXControlUnitBase* front = CreateFXControlUnit("FXForm", this, fxUnit, mImages);
        mFrontPanels[std::size_t(unit)] = front;
        panel = front;
    }
    panel->hide();
    panel->setGeometry(QRect(kPanelPosition, QSize(790, 272)));
    AddSubForm(panel);
    // SelectFXUnit and ShowSide update the selection before they call this, so a panel made on a
    // visible page is activated here. During construction the page is not visible yet and the step
    // is skipped.
    if (unit == mSelectedFXUnit && isVisible())
        panel->ActivateForm();
    return panel;
}

void cFXPageFrame::SelectFXUnit(UBYTE unitNumber, bool)
{
    if (unitNumber == mSelectedFXUnit || unitNumber >= 8 || !mFXButtons[unitNumber])
        return;
    if (QWidget* old = PanelOf(mSelectedFXUnit, mShowingBackPanel))
        old->hide();
    // The old unit has no button when the rack lacks unit 0 and this is the first selection.
    if (mFXButtons[mSelectedFXUnit])
        mFXButtons[mSelectedFXUnit]->SetSelected(false);
    mSelectedFXUnit = unitNumber;
    mFXButtons[unitNumber]->SetSelected(true);
    QWidget* panel = PanelOf(unitNumber, mShowingBackPanel);
    if (!panel)
        panel = CreatePanel(unitNumber, mShowingBackPanel);
    panel->show();
    // The downcast holds because both kinds of panel derive from cFormBase, as CreatePanel's own
    // pointer shows.
    SetCurrentSubForm(static_cast<cFormBase*>(panel));
}

void cFXPageFrame::ShowSide(bool back)
{
    if (back == mShowingBackPanel || !mFXRack || !mFXButtons[mSelectedFXUnit])
        return;
    if (QWidget* old = PanelOf(mSelectedFXUnit, mShowingBackPanel))
        old->hide();
    mShowingBackPanel = back;
    QWidget* panel = PanelOf(mSelectedFXUnit, back);
    if (!panel)
        panel = CreatePanel(mSelectedFXUnit, back);
    panel->show();
    SetCurrentSubForm(static_cast<cFormBase*>(panel));
}

void cFXPageFrame::FrontPanelButton()
{
    ShowSide(false);
}

void cFXPageFrame::BackPanelButton()
{
    ShowSide(true);
}

void cFXPageFrame::IFXDSPProgTypeChanged(cFXUnit* unit)
{
    if (!unit || unit->GetUnitNumber() >= 8)
        return;
    const std::size_t n = unit->GetUnitNumber();
    cFXControlUnitBase* panel = mFrontPanels[n];
    if (!panel)
        return;
    // isHidden() is true only for a panel that is hidden itself, so the current panel of a page
    // out of sight still goes on to the refresh below. A hidden panel is dropped even when the FX
    // type is unchanged, and CreatePanel makes it again on demand.
    if (panel->isHidden()) {
        RemoveSubForm(panel);
        delete panel;
        mFrontPanels[n] = nullptr;
        return;
    }
    // Held through the comparison and the rebuild. Test panels take a registry lock of their own
    // while being built and destroyed, so the lock has to be re-entrant on one thread.
    cRegistryLocker lock;
    if (unit->GetFXTypeId() == panel->GetFXType()) {
        panel->ProgTypeChanged();
        return;
    }
    RemoveSubForm(panel);
    delete panel;
    mFrontPanels[n] = nullptr;
    QWidget* rebuilt = CreatePanel(int(n), false);
    if (n == mSelectedFXUnit && !mShowingBackPanel) {
        rebuilt->show();
        SetCurrentSubForm(mFrontPanels[n]);
    }
}
