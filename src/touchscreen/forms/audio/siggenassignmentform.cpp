/*
 * Builds the page from an embedded generator panel and two switch panels that share one grid
 * description, differing only in layout, title and the mains flag. The constructor creates
 * everything once. After that, a configuration signal drops both switch panels and builds them
 * anew, while the generator panel and its bindings stay.
 */
#include "touchscreen/forms/audio/siggenassignmentform.h"

#include "net/records/channelmapperparameters.h"
#include "touchscreen/forms/audio/assignswitchgrid.h"
#include "touchscreen/forms/audio/siggensettingsform.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/widgets/styledpanel.h"
#include "ui_siggenassignmentform.h"

namespace {

constexpr sAssignSwitchGrid kSigGenGrid { "SigGen Assign Switch %s %d",
                                          MethodOf(sChannelMapperParameters::P_SIGNAL_GENERATOR_ASSIGNS) };

} // namespace

cSigGenAssignmentForm::cSigGenAssignmentForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cSigGenAssignmentForm)
{
    SetHelpLinks(QStringLiteral("SigGen"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cSigGenAssignmentForm"));
    mUi->setupUi(this);
    // The settings panel exists only after setupUi. This page is passed as host, so the signal
    // type popup opens on it.
    mUi->mSettingsPanel->Setup(QStringLiteral("SetupScreen"), this);
    AddSubForm(mUi->mSettingsPanel);
    CreateMixesPanel();
    CreateMainsPanel();
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::MixerConfigurationChanged, this,
            &cSigGenAssignmentForm::MixerConfigurationChanged);
}

cSigGenAssignmentForm::~cSigGenAssignmentForm()
{
    delete mUi;
    mUi = nullptr;
}

void cSigGenAssignmentForm::CreateMainsPanel()
{
    mMainsPanel = CreateAssignSwitchPanel(this, mUi->mMainsLayout, true, tr("Mains"), kSigGenGrid);
}

void cSigGenAssignmentForm::CreateMixesPanel()
{
    mMixesPanel = CreateAssignSwitchPanel(this, mUi->mMixesLayout, false, tr("Mixes"), kSigGenGrid);
}

// Deleting a widget also detaches it from its Qt parent and layout. The pointers are cleared so
// that the getters never hand out a dead panel.
void cSigGenAssignmentForm::DeleteAssignPanels()
{
    delete mMixesPanel;
    mMixesPanel = nullptr;
    delete mMainsPanel;
    mMainsPanel = nullptr;
}

void cSigGenAssignmentForm::MixerConfigurationChanged()
{
    // Creating first would overwrite the only pointers to the old panels and leave them on the
    // page. A panel pointer taken from a getter is invalid after this slot.
    DeleteAssignPanels();
    CreateMixesPanel();
    CreateMainsPanel();
}
