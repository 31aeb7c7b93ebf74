#include "touchscreen/forms/processing/processingform.h"

#include "console/channels/channel.h"
#include "console/managers/uiunitnamemanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "net/core/errorreport.h"
#include "touchscreen/forms/dynamics/compressorform.h"
#include "touchscreen/forms/dynamics/gateform.h"
#include "touchscreen/forms/processing/graphiceqform.h"
#include "touchscreen/forms/processing/inputdelayform.h"
#include "touchscreen/forms/processing/insertform.h"
#include "touchscreen/forms/processing/midistripform.h"
#include "touchscreen/forms/processing/mixdelayform.h"
#include "touchscreen/forms/processing/parametricform.h"
#include "touchscreen/forms/processing/preampform.h"
#include "touchscreen/forms/processing/processingseams.h"
#include "touchscreen/forms/routing/routingform.h"
#include "touchscreen/forms/utility/languagesetupform.h"
#include "touchscreen/forms/utility/statichelpform.h"
#include "touchscreen/login/loginform.h"
#include "touchscreen/shell/homescreen.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabpane.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/utility/widgetutility.h"
#include "ui_processingform.h"

#include <QColor>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QFont>
#include <algorithm>

namespace {

// Hanging tabs 70 pixels long, 5 apart, over a pane that draws nothing.
const sTabWidgetStyle& ProcessingTabStyle()
{
    return kSeparateTabStyle;
}

struct sTabLabel
{
    const char* mSource;
    const char* mComment;
};

const sTabLabel kTabLabels[cProcessingForm::NUMBER_OF_TABS] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Home", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Users", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Quick Start", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Help", "Tab label"),
    { "", "" }, // the languages tab shows an icon
    QT_TRANSLATE_NOOP3("cUICommonTr", "Preamp", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Ext In", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Insert", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Gate", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "PEQ", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "GEQ", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Comp", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Delay", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Delay", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Routing", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Overview", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Overview", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "FX Unit", "Tab label"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "MIDI Strip", "Tab label"),
};

// The permission that guards the name-and-colour button for a strip type; false when none does.
bool NameAndColourPermission(eChannelStripType type, eUserPermissions& permission)
{
    switch (type) {
    case STRIP_INPUT:
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP:
        permission = PERMISSION_INPUT_NAME_AND_COLOUR;
        return true;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX:
        permission = PERMISSION_MIX_NAME_AND_COLOUR;
        return true;
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
    case STRIP_FX_RETURN:
        permission = PERMISSION_FX_NAME_AND_COLOUR;
        return true;
    case STRIP_DCA:
        permission = PERMISSION_DCA_NAME_AND_COLOUR;
        return true;
    case STRIP_MIDI:
        permission = PERMISSION_MIDI_NAME_AND_COLOUR;
        return true;
    default:
        return false;
    }
}

} // namespace

namespace {

tOverviewPageFactory& OverviewPageFactory()
{
    static tOverviewPageFactory factory;
    return factory;
}

} // namespace

void SetOverviewPageFactory(tOverviewPageFactory factory)
{
    OverviewPageFactory() = std::move(factory);
}

cFormBase* CreateOverviewPage(cProcessingForm* processingForm, bool mix, QWidget* parent)
{
    if (const tOverviewPageFactory& factory = OverviewPageFactory())
        return factory(processingForm, mix, parent);
    return new cOverviewFormStandIn(mix ? "cMixOverviewForm" : "cInputOverviewForm", processingForm, parent);
}

void RegisterProcessingPage()
{
    SetProcessingPageMaker([](cUserInterfaceDialog* dialog) -> cProcessingPageInterface* {
        const int hostMode = dialog != nullptr ? dialog->GetHostMode() : cUserInterfaceDialog::kHostModeConsole;
        return new cProcessingForm(nullptr, hostMode, dialog != nullptr ? dialog->Users() : nullptr);
    });
}

cProcessingForm::cProcessingForm(QWidget* parent, int hostMode, cUIUserProfileManager* users)
    : cFormBase(parent)
    , mUi(new Ui_cProcessingForm)
    , mHostMode(hostMode)
    , mUsers(users)
    , mHasAlternativeLanguages(&cUserInterfaceDialog::LanguagesAvailable)
{
    if (mUsers == nullptr) {
        if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
            mUsers = holder->GetUIUserProfileManager();
    }
    SetHelpLinks(QStringLiteral("Processing"));
    mUi->setupUi(this);
    const QFont pageFont(QStringLiteral("Swis721 BlkCn BT"), 13);
    SetPageLook(this, QColor(208, 208, 208), &pageFont);
    SetUpHeader();
    CreateTabs();
    CreateGroups();

    const sTabWidgetStyle* style = &ProcessingTabStyle();
    mUi->mTabBar->SetStyle(style);
    mUi->mTabWidget->Setup(mUi->mTabBar, style);
    for (cTabGroup* group : { mHomeTabGroup, mInputTabGroup, mMixTabGroup, mRoutingTabGroup, mFXSendTabGroup,
                              mFXReturnTabGroup, mMIDIStripTabGroup })
        mUi->mTabWidget->AddTabGroup(group);

    if (mUsers != nullptr) {
        connect(mUsers, &cUIUserProfileManager::PermissionChanged, this, &cProcessingForm::PermissionChanged);
        for (int permission = 0; permission < cUserProfile::kNumberOfPermissions; ++permission)
            PermissionChanged(mUsers->CurrentUserHasPermission(eUserPermissions(permission)),
                              eUserPermissions(permission));
    } else {
        PermissionChanged(true, PERMISSION_LANGUAGE);
    }
    connect(mUi->mTabWidget, &cTabWidget::TabChanged, this, &cProcessingForm::ShowActiveTab);

    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cProcessingForm::ChangeChannel);
    ChangeChannel(holder->GetSelectedChannel());
}

cProcessingForm::~cProcessingForm()
{
    delete mUi;
    mUi = nullptr;
}

void cProcessingForm::SetUpHeader()
{
    mUi->mChannelInfoDisplay->SetParentForm(this);
    mUi->mNameAndColourButton->SetMomentary(true);
    mUi->mNameAndColourButton->SetStyle(KEYBOARD_BUTTON_STYLE);
    connect(mUi->mNameAndColourButton, &cSwitchWidget::Pressed, mUi->mChannelInfoDisplay,
            &cToolbarChannelInfoDisplay::ShowNameAndColourPopup);

    mUi->mUnitNameLabel->SetFontAndColour(&FC_SWIS_BLKCN_13_255_255_255);
    mUi->mUnitNameLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cUIUnitNameManager* unitNames = holder != nullptr ? holder->GetUIUnitNameManager() : nullptr;
    if (unitNames != nullptr) {
        mUi->mUnitNameLabel->SetText(unitNames->GetUnitName());
        connect(unitNames, &cUIUnitNameManager::UnitNameChanged, this, &cProcessingForm::UnitNameChanged);
    }

    mNameAndColourBlocker = new cPermissionBlockingWidget(mUi->mNameAndColourButton, this,
                                                          PERMISSION_INPUT_NAME_AND_COLOUR, mUsers);
    mNameAndColourBlocker->SetPermissionCheckEnabled(false);
}

void cProcessingForm::CreateTabs()
{
    const bool console = mHostMode == cUserInterfaceDialog::kHostModeConsole;
    for (int i = 0; i < NUMBER_OF_TABS; ++i) {
        if ((i == TAB_USERS || i == TAB_LANGUAGES) && !console)
            continue;
        const sTabLabel& text = kTabLabels[i];
        const QString label =
            i == TAB_LANGUAGES ? QString() : QCoreApplication::translate("cUICommonTr", text.mSource, text.mComment);
        cTab::tLeaveCheck leaveCheck;
        if (i == TAB_USERS) {
            leaveCheck = [this] {
                cFormBase* users = mPages[PAGE_USERS];
                return users == nullptr || users->IsLeaveAllowed();
            };
        }
        auto* tab = new cTab(label, nullptr, leaveCheck);
        tab->setObjectName((i == TAB_LANGUAGES ? QStringLiteral("Languages") : QString::fromLatin1(text.mSource))
                           + QStringLiteral(" Tab"));
        if (i == TAB_LANGUAGES)
            tab->SetIcon(cImageManager::Instance()->GetIconImages().GetLanguagesIcon24x24());
        mTabs[std::size_t(i)] = tab;
    }
}

void cProcessingForm::CreateGroups()
{
    const auto group = [this](std::initializer_list<eTab> tabs) {
        auto* made = new cTabGroup;
        for (eTab tab : tabs) {
            if (mTabs[std::size_t(tab)] != nullptr)
                made->AddTab(mTabs[std::size_t(tab)]);
        }
        return made;
    };
    mHomeTabGroup = group({ TAB_HOME, TAB_USERS, TAB_QUICK_START, TAB_HELP, TAB_LANGUAGES });
    mInputTabGroup = group({ TAB_INPUT_OVERVIEW, TAB_PREAMP, TAB_GATE, TAB_INSERT, TAB_PEQ, TAB_COMP,
                             TAB_INPUT_DELAY, TAB_ROUTING });
    mMixTabGroup = group({ TAB_MIX_OVERVIEW, TAB_EXT_IN, TAB_INSERT, TAB_PEQ, TAB_GEQ, TAB_COMP, TAB_MIX_DELAY,
                           TAB_ROUTING });
    mRoutingTabGroup = group({ TAB_ROUTING });
    mFXSendTabGroup = group({ TAB_FX_UNIT, TAB_ROUTING });
    mFXReturnTabGroup = group({ TAB_FX_UNIT, TAB_PEQ, TAB_ROUTING });
    mMIDIStripTabGroup = group({ TAB_MIDI_STRIP });
    mInputTabGroup->SetCurrentTab(mTabs[TAB_INPUT_OVERVIEW]);
    mMixTabGroup->SetCurrentTab(mTabs[TAB_MIX_OVERVIEW]);
}

cProcessingForm::ePage cProcessingForm::PageOfTab(eTab tab)
{
    switch (tab) {
    case TAB_HOME:
        return PAGE_HOME;
    case TAB_USERS:
        return PAGE_USERS;
    case TAB_QUICK_START:
        return PAGE_QUICK_START;
    case TAB_HELP:
        return PAGE_HELP;
    case TAB_LANGUAGES:
        return PAGE_LANGUAGES;
    case TAB_PREAMP:
    case TAB_EXT_IN:
        return PAGE_PREAMP;
    case TAB_INSERT:
        return PAGE_INSERT;
    case TAB_GATE:
        return PAGE_GATE;
    case TAB_PEQ:
        return PAGE_PEQ;
    case TAB_GEQ:
        return PAGE_GEQ;
    case TAB_COMP:
        return PAGE_COMPRESSOR;
    case TAB_INPUT_DELAY:
        return PAGE_INPUT_DELAY;
    case TAB_MIX_DELAY:
        return PAGE_MIX_DELAY;
    case TAB_ROUTING:
        return PAGE_ROUTING;
    case TAB_INPUT_OVERVIEW:
        return PAGE_INPUT_OVERVIEW;
    case TAB_MIX_OVERVIEW:
        return PAGE_MIX_OVERVIEW;
    case TAB_FX_UNIT:
        return PAGE_FX_UNIT;
    default:
        return PAGE_MIDI_STRIP;
    }
}

cFormBase* cProcessingForm::CreatePage(ePage page)
{
    // Pages are made in the pane's stack, where they stay: a page moved there after it was made
    // would have its whole widget tree styled a second time.
    cTabPane* pane = mUi->mTabWidget->GetPane();
    QWidget* stack = pane != nullptr ? pane->GetPageStack() : nullptr;
    switch (page) {
    case PAGE_HOME:
        return new cHomeScreen(nullptr, mUsers);
    case PAGE_USERS:
        return new cLoginForm(false, nullptr, mUsers);
    case PAGE_QUICK_START:
        return new cStaticHelpForm(QStringLiteral("QuickStart"), QStringLiteral("MetaQuickStart"), nullptr);
    case PAGE_HELP:
        return new cStaticHelpForm(QStringLiteral("MetaHelp"), QStringLiteral("MetaMetaHelp"), nullptr);
    case PAGE_LANGUAGES:
        return new cLanguageSetupForm(nullptr);
    case PAGE_PREAMP:
        return new cPreampForm(stack);
    case PAGE_INSERT:
        return new cInsertForm(stack);
    case PAGE_GATE:
        return new cGateForm(stack, mUsers);
    case PAGE_PEQ:
        return new cParametricForm(stack);
    case PAGE_GEQ:
        return new cGraphicEQForm(stack, mHostMode);
    case PAGE_COMPRESSOR:
        return new cCompressorForm(stack, mUsers);
    case PAGE_INPUT_DELAY:
        return new cInputDelayForm(stack);
    case PAGE_MIX_DELAY:
        return new cMixDelayForm(stack);
    case PAGE_ROUTING:
        return new cRoutingForm(stack);
    case PAGE_INPUT_OVERVIEW:
    case PAGE_MIX_OVERVIEW:
        return CreateOverviewPage(this, page == PAGE_MIX_OVERVIEW, stack);
    case PAGE_FX_UNIT:
        return new cFXUnitForm(mUi->mTabWidget);
    default:
        return new cMIDIStripForm(stack);
    }
}

void cProcessingForm::ChangeChannel(cChannel* channel)
{
    mChannel = channel;
    mUi->mChannelInfoDisplay->setVisible(true);
    QString helpLink;
    cTabGroup* group = mHomeTabGroup;
    switch (channel != nullptr ? int(channel->GetSlotType()) : -1) {
    case SLOT_INPUT:
        helpLink = QStringLiteral("InputChannelProcessing");
        group = mInputTabGroup;
        break;
    case SLOT_MIX: {
        const eChannelStripType type = channel->GetChannelStripType();
        helpLink = type == STRIP_MAIN_MC || type == STRIP_MAIN_LR ? QStringLiteral("MainChannelProcessing")
                                                                   : QStringLiteral("MixChannelProcessing");
        group = mMixTabGroup;
        break;
    }
    case SLOT_FX_SEND:
        helpLink = QStringLiteral("FXSendProcessing");
        group = mFXSendTabGroup;
        break;
    case SLOT_FX_RETURN:
        helpLink = QStringLiteral("FXReturnProcessing");
        group = mFXReturnTabGroup;
        break;
    case SLOT_DCA:
        helpLink = QStringLiteral("DCAProcessing");
        group = mRoutingTabGroup;
        break;
    case SLOT_MONITOR:
        helpLink = QStringLiteral("MonitorProcessing");
        group = mRoutingTabGroup;
        break;
    case SLOT_MIDI:
        helpLink = QStringLiteral("MIDIStripProcessing");
        group = mMIDIStripTabGroup;
        break;
    default:
        break;
    }
    SetHelpLinks(GetFirstHelpLink(), helpLink);
    mUi->mTabWidget->ShowTabGroup(group);

    const bool has = channel != nullptr;
    mUi->mUnitNameLabel->setVisible(!has);
    mUi->mChannelInfoDisplay->setVisible(has);
    mUi->mNameAndColourButton->setVisible(has);
    UpdateNameAndColourPermission(channel);
}

void cProcessingForm::UpdateNameAndColourPermission(cChannel* channel)
{
    eUserPermissions permission = PERMISSION_INPUT_NAME_AND_COLOUR;
    if (channel == nullptr || !NameAndColourPermission(channel->GetChannelStripType(), permission)) {
        mNameAndColourBlocker->SetPermissionCheckEnabled(false);
        return;
    }
    mNameAndColourBlocker->SetPermission(permission);
    mNameAndColourBlocker->SetPermissionCheckEnabled(true);
}

void cProcessingForm::ShowActiveTab()
{
    cTab* tab = mUi->mTabWidget->GetCurrentTab();
    if (tab == nullptr)
        return;
    if (tab->GetPage() == nullptr) {
        const auto found = std::find(mTabs.begin(), mTabs.end(), tab);
        if (found == mTabs.end())
            return;
        const ePage slot = PageOfTab(eTab(found - mTabs.begin()));
        cFormBase*& page = mPages[std::size_t(slot)];
        if (page == nullptr) {
            page = CreatePage(slot);
            AddSubForm(page);
        }
        tab->SetPage(page);
        mUi->mTabWidget->AddAndShowTabPage(tab);
    }
    if (auto* page = qobject_cast<cFormBase*>(tab->GetPage()))
        SetCurrentSubForm(page);
}

void cProcessingForm::ReleaseMemory()
{
    static constexpr ePage kReleased[] = { PAGE_USERS,       PAGE_QUICK_START, PAGE_HELP,          PAGE_LANGUAGES,
                                           PAGE_PREAMP,      PAGE_GATE,        PAGE_PEQ,           PAGE_GEQ,
                                           PAGE_COMPRESSOR,  PAGE_INPUT_DELAY, PAGE_MIX_DELAY,     PAGE_ROUTING,
                                           PAGE_MIDI_STRIP,  PAGE_INPUT_OVERVIEW, PAGE_MIX_OVERVIEW, PAGE_FX_UNIT };
    // The current tab's page stays even while the whole window is hidden (then no page is visible).
    cTab* current = mUi->mTabWidget->GetCurrentTab();
    QWidget* shown = current != nullptr ? current->GetPage() : nullptr;
    for (ePage slot : kReleased) {
        cFormBase*& page = mPages[std::size_t(slot)];
        if (page == nullptr || page == shown || page->isVisible())
            continue;
        RemoveSubForm(page);
        for (cTab* tab : mTabs) {
            if (tab != nullptr && tab->GetPage() == page)
                tab->SetPage(nullptr);
        }
        delete page;
        page = nullptr;
    }
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    if (state != SCREEN_STATE_PROCESSING_HOME) {
        VX_REPORT_ERROR("Unknown screen state %d", int(state));
        return;
    }
    mUi->mTabWidget->RequestTabChangeToTab(mTabs[TAB_HOME]);
}

void cProcessingForm::UnitNameChanged(QString name)
{
    mUi->mUnitNameLabel->SetText(name);
}

void cProcessingForm::PermissionChanged(bool has, eUserPermissions permission)
{
    if (permission != PERMISSION_LANGUAGE || mTabs[TAB_LANGUAGES] == nullptr)
        return;
    mTabs[TAB_LANGUAGES]->SetVisible(has && mHasAlternativeLanguages && mHasAlternativeLanguages());
}

void cProcessingForm::JumpToTab(eTab tab, std::initializer_list<int> kinds)
{
    if (mChannel == nullptr)
        return;
    const int kind = int(mChannel->GetSlotType());
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        return;
    mUi->mTabWidget->RequestTabChangeToTab(mTabs[std::size_t(tab)]);
}

void cProcessingForm::ShowInputOnlyTabB()
{
    JumpToTab(TAB_PREAMP, { SLOT_INPUT });
}

void cProcessingForm::ShowMixOnlyTab()
{
    JumpToTab(TAB_EXT_IN, { SLOT_MIX });
}

void cProcessingForm::ShowInputOnlyTabA()
{
    JumpToTab(TAB_GATE, { SLOT_INPUT });
}

void cProcessingForm::ShowInsertTab()
{
    JumpToTab(TAB_INSERT, { SLOT_INPUT, SLOT_MIX });
}

void cProcessingForm::ShowPEQTab()
{
    JumpToTab(TAB_PEQ, { SLOT_INPUT, SLOT_MIX, SLOT_FX_RETURN });
}

void cProcessingForm::ShowGEQTab()
{
    JumpToTab(TAB_GEQ, { SLOT_MIX });
}

void cProcessingForm::ShowTabIfAllowed()
{
    JumpToTab(TAB_COMP, { SLOT_INPUT, SLOT_MIX });
}

void cProcessingForm::ShowDelayTab()
{
    if (mChannel != nullptr && mChannel->GetSlotType() == SLOT_MIX)
        JumpToTab(TAB_MIX_DELAY, { SLOT_MIX });
    else
        JumpToTab(TAB_INPUT_DELAY, { SLOT_INPUT });
}

void cProcessingForm::ShowRoutingTab()
{
    JumpToTab(TAB_ROUTING, { SLOT_INPUT, SLOT_MIX, SLOT_FX_SEND, SLOT_FX_RETURN });
}
