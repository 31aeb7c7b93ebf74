/*
 * Assembles the talkback page: a source menu, two panels of assign switches and a trim field. The
 * switch panels are thrown away and rebuilt when the mixer configuration changes, while the menu,
 * the source page and the trim live as long as the form. Permission changes arrive through a slot
 * that the constructor also calls itself, so the first state and later changes follow the same
 * path.
 */
#include "touchscreen/forms/audio/talkbackassignmentform.h"

#include "console/managers/uiuserprofilemanager.h"
#include "model/processing/digitalattenuatorparameters.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/channelmapperparameters.h"
#include "touchscreen/forms/audio/assignswitchgrid.h"
#include "touchscreen/forms/audio/audiopagehelpers.h"
#include "touchscreen/forms/audio/talkbacksourceselectform.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/styledpanel.h"
#include "ui_talkbackassignmentform.h"

namespace {

constexpr sAssignSwitchGrid kTalkbackGrid { "Talkback Assign Switch %s %d",
                                            MethodOf(sChannelMapperParameters::P_TALKBACK_ASSIGNS) };
// Belongs to the panel object, so CreateMainsPanel applies it again after each rebuild.
constexpr int kMainsHeight = 161;
// Upper bound of the constructor's permission loop, which covers the values 0 to 39. The audio
// settings permission has to lie in that range, or the menu would miss its initial state.
constexpr int kPermissionCount = 40;
constexpr auto& kTalkbackAttenuator = sAudioCoreObjectNames::kTalkbackAttenuator;

} // namespace

cTalkbackAssignmentForm::cTalkbackAssignmentForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cTalkbackAssignmentForm)
{
    SetHelpLinks(QStringLiteral("Talkback"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cTalkbackAssignmentForm"));
    mUi->setupUi(this);
    // Must precede the permission loop below: PermissionChanged ignores calls while the menu is
    // null, so the initial state would be lost.
    CreateSourceContextMenu();
    CreateMixesPanel();
    CreateMainsPanel();
    SetupTrim();
    LinkTrim();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    // With no profile manager the menu keeps the enabled state it was created with and gets no
    // updates.
    if (cUIUserProfileManager* users = holder->GetUIUserProfileManager()) {
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cTalkbackAssignmentForm::PermissionChanged);
        // The signal reports later changes only, so the current user's permissions are played
        // through the slot once.
        for (int permission = 0; permission < kPermissionCount; ++permission)
            PermissionChanged(users->CurrentUserHasPermission(eUserPermissions(permission)),
                              eUserPermissions(permission));
    }
    connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this,
            &cTalkbackAssignmentForm::MixerConfigurationChanged);
}

cTalkbackAssignmentForm::~cTalkbackAssignmentForm()
{
    delete mUi;
    mUi = nullptr;
}

void cTalkbackAssignmentForm::CreateSourceContextMenu()
{
    mSourceMenu = new cSouthToolbarContextMenu(555, 545, this);
    SetSouthToolbarContextMenu(mSourceMenu);
    SetContextMenuCaption(tr("SOURCE", "Context menu label"));
    // The page sits visually in the menu's content panel, but it is registered as a sub-form of
    // this form.
    mSourcePage = new cTalkbackSourceSelectForm(mSourceMenu->GetContentPanel());
    mSourcePage->move(10, 10);
    mSourcePage->show();
    AddSubForm(mSourcePage);
}

void cTalkbackAssignmentForm::CreateMainsPanel()
{
    mMainsPanel = CreateAssignSwitchPanel(this, mUi->mMainsLayout, true, tr("Mains"), kTalkbackGrid);
    mMainsPanel->setFixedHeight(kMainsHeight);
}

void cTalkbackAssignmentForm::CreateMixesPanel()
{
    mMixesPanel = CreateAssignSwitchPanel(this, mUi->mMixesLayout, false, tr("Mixes"), kTalkbackGrid);
}

// Clearing the pointers keeps the getters from returning deleted panels between the two steps of a
// rebuild.
void cTalkbackAssignmentForm::DeleteAssignPanels()
{
    delete mMixesPanel;
    mMixesPanel = nullptr;
    delete mMainsPanel;
    mMainsPanel = nullptr;
}

void cTalkbackAssignmentForm::MixerConfigurationChanged()
{
    // The old panels go first, since the create methods overwrite the only pointers to them. They
    // are then rebuilt in the constructor's order.
    DeleteAssignPanels();
    CreateMixesPanel();
    CreateMainsPanel();
}

void cTalkbackAssignmentForm::SetupTrim()
{
    cStyledPanel* panel = mUi->mSettingsPanel;
    panel->SetStyle(audiopage::kPanelShown, true);
    panel->SetTitle(tr("General"), audiopage::kTitleBand, Qt::Horizontal, Qt::AlignHCenter);
    audiopage::Caption(mUi->mTrimValue, cUICommonTr::tr("Trim", "Processing control"), QSize(80, 40));
    audiopage::SetupValue(mUi->mTrimValue, 1); // laid out horizontally, with its position bar
    // Only creates the driver; the field has no model parameter until LinkTrim runs, so SetupTrim
    // must be called first.
    mTrimDriverWrapper = audiopage::CreateValueDriver(mUi->mTrimValue, "Trim Texfield Name",
                                                      { CC_DISPLAY_DB_MINUS_INF_CLEAN_ZERO, 1, false }, 0x6800, 0x9800, 0);
}

void cTalkbackAssignmentForm::LinkTrim()
{
    // The prefixed name is a temporary that lasts until the end of this statement, long enough for
    // the call itself.
    if (mTrimDriverWrapper != nullptr)
        mTrimDriverWrapper->Link(audiopage::PrefixedName(kTalkbackAttenuator).constData(),
                                 sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_GAIN), 0);
}

// Called for every permission, not just the one that matters here: of the 40 calls made by the
// constructor, at most one gets past this test. Only the source menu is switched; the trim and the
// assign panels are not touched.
void cTalkbackAssignmentForm::PermissionChanged(bool allowed, eUserPermissions permission)
{
    if (permission == PERMISSION_AUDIO_SETTINGS && mSourceMenu != nullptr)
        mSourceMenu->setEnabled(allowed);
}
