/*
 * Assembles the analyser page from its generated layout, then swaps the placeholder panel for the
 * signal generator panel if a maker is registered, and last adds the options popup. The maker is
 * shared by all forms of this class and is read only in the constructor, so it has to be
 * registered before a form is created.
 */
#include "touchscreen/forms/meters/rtaform.h"

#include "model/surface/bankswitchermanagerparameters.h"
#include "ui/constants/styles.h"
#include "ui/eqgraphs/rtawidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_rtaform.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

cRTAForm::tSigGenPanelMaker& SigGenPanelMaker()
{
    // A local static is built on first use, so a maker can be registered even during static
    // initialisation, whatever the order of the source files.
    static cRTAForm::tSigGenPanelMaker maker;
    return maker;
}

constexpr char kNamePrefix[] = "MeteringScreen";

} // namespace

void cRTAForm::SetSigGenPanelMaker(const tSigGenPanelMaker& maker)
{
    SigGenPanelMaker() = maker;
}

cRTAForm::cRTAForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cRTAForm)
{
    SetHelpLinks(QStringLiteral("RTA"));
    mUi->setupUi(this);
    mUi->mRTAWidget->Setup(QString::fromLatin1(kNamePrefix), 31);

    // Starts as the placeholder, so GetSigGenPanel has a widget to return when there is no maker
    // or the maker returns null.
    mSigGenPanel = mUi->mSigGenSettingsPanel;
    if (const tSigGenPanelMaker& maker = SigGenPanelMaker()) {
        if (cFormBase* panel = maker(this, QString::fromLatin1(kNamePrefix), this)) {
            panel->setMinimumHeight(161);
            panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
            // Takes over the placeholder's object name, so a lookup or style rule by that name
            // finds the new panel.
            panel->setObjectName(QStringLiteral("mSigGenSettingsPanel"));
            // The layout gives back the item that held the old panel; it is ours to delete.
            delete mUi->verticalLayout->replaceWidget(mUi->mSigGenSettingsPanel, panel);
            // replaceWidget takes the old panel out of the layout but does not delete it. The
            // layout struct's pointer is then moved to the new panel, since it would otherwise
            // point to a deleted widget.
            delete mUi->mSigGenSettingsPanel;
            mUi->mSigGenSettingsPanel = panel;
            mSigGenPanel = panel;
            AddSubForm(panel);
        }
    }
    CreateOptionsMenu();
}

cRTAForm::~cRTAForm()
{
    delete mUi;
}

// Defined here because the header only forward-declares the layout struct and cannot reach into
// it.
cRTAWidget* cRTAForm::GetRTAWidget() const
{
    return mUi->mRTAWidget;
}

void cRTAForm::CreateOptionsMenu()
{
    mOptionsMenu = new cSouthToolbarContextMenu(150, 150, this);
    SetSouthToolbarContextMenu(mOptionsMenu);
    mOptionsMenu->SetHelpLinks(QStringLiteral("RTAOptions"));
    SetContextMenuCaption(QCoreApplication::translate("cUICommonTr", "OPTIONS", "Context menu label"));
    QWidget* content = mOptionsMenu->GetContentPanel();
    mPeakBandSwitch = new cSwitchWidget(content);
    mPeakBandSwitch->setFixedSize(60, 35);
    mPeakBandSwitch->SetStyle(eSwitchStyle(1));
    mPeakBandSwitch->SetState(0);
    mPeakBandSwitchDriver = new cSwitchControlDriverWrapper(mPeakBandSwitch, "RTA Form Show Peak Band Switch");
    mPeakBandLabel =
        new cLabeledComponent(tr("Show\nPeak Band"), &FC_SWIS_BLKCN_12_255_255_255, mPeakBandSwitch, content);
    mPeakBandLabel->setGeometry(30, 30, 90, 90);
    // Comes last, as linking goes through the driver created above.
    LinkPeakBandSwitch();
}

void cRTAForm::LinkPeakBandSwitch()
{
    mPeakBandSwitchDriver->Link(sBankSwitcherManagerParameters::kObjectName,
                                MethodOf(sBankSwitcherManagerParameters::P_RTA_OPTION), 0, 1);
}
