/*
 * Shows, for the selected channel, a tab of cells for each kind of channel it has a route with,
 * and a panel that drives the send of the touched cell. ChangeChannel is the centre: it drops the
 * old links, hands the channel to the cells as their mix, shows the tab group of its category and
 * links again. The link methods take 0x00 to link and 0xFF to unlink, and remember the names they
 * used, so that unlinking works after the channel has gone. Cells are made for the shown tab
 * first, then tab by tab from timers.
 */
#include "touchscreen/forms/routing/routingform.h"

#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "console/channels/routingmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/discoveredunit.h"
#include "model/channels/sendsourceselectparameters.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/directoutputparameters.h"
#include "model/surface/valuelookuptable.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/records/mixerparameters.h"
#include "net/records/valueformat.h"
#include "touchscreen/forms/routing/directoutsourceselectmenu.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/panwidget.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/blockingwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/routing/routingwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_routingform.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace routingform {

constexpr cParameterMethod kSendSourcePoint =
    sSendSourceSelectParameters::Method(sSendSourceSelectParameters::P_SOURCE_POINT);
constexpr cParameterMethod kDirectOutputLevel = sDirectOutputParameters::Method(sDirectOutputParameters::P_LEVEL);
constexpr cParameterMethod kDCAZeroBase = MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kFaderToZeroParam));
constexpr UWORD kSendLowest = 0x5800;
constexpr UWORD kSendHighest = 0x8A00;
constexpr UWORD kPanHighest = 74;
constexpr int kNumberOfDCAs = 16;
constexpr int kNumberOfInputs = 48;
// Must not be used as an index into the tab, cell or route tables. ChangeChannel turns away
// channels of this category, and the timer steps use it for "no tab left to make".
constexpr int kNoCategory = ROUTING_NONE;

// The order in which the tabs are made and the groups are filled.
constexpr int kCreationOrder[] = { 0, 2, 6, 1, 3, 5, 4, 7 };
// Also the order of the tabs within a group. It has nine entries against eight in the other two
// orders because category 8 has a tab group of its own but no tab, and so no cells to make or
// delete.
constexpr int kGroupOrder[] = { 0, 1, 2, 6, 3, 5, 4, 7, 8 };
constexpr int kDeletionOrder[] = { 0, 2, 3, 5, 4, 1, 6, 7 };

// Whether a channel of the row's category has a route with the column's; column 8 has none.
constexpr bool kRoutes[cRoutingForm::kNumberOfCategories][cRoutingForm::kNumberOfCategories] = {
    //  In     FXR    Grp    Aux    Mtx    Main   FX     DCA    W/IEM
    { false, false, true, true, false, false, true, true, false },  // input
    { false, false, true, true, false, false, true, true, false },  // FX return
    { true, true, false, true, false, false, false, true, false },  // group
    { true, true, true, false, false, false, false, true, false },  // aux
    { false, false, true, true, false, true, false, true, false },  // matrix
    { true, true, true, false, false, false, false, true, false },  // main
    { true, true, false, false, false, false, false, true, false }, // FX send
    { true, true, true, true, true, true, true, false, false },     // DCA
    { true, true, true, true, true, true, true, false, false },     // wedge or IEM
};

struct sSourceRow
{
    const char* mText;
    int mValue;
};

// A row's place is not its value: "Post Delay" is row 6 with value 7. Code that holds a value has
// to search for its row, as RemoteSourceSelectPressed does.
constexpr sSourceRow kSourceRows[] = {
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post PreAmp"), 0 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post HPF"), 1 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post Gate"), 2 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post Ins Ret"), 3 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post PEQ"), 4 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post Comp"), 5 },
    { QT_TRANSLATE_NOOP("Audio Source Points", "Post Delay"), 7 },
};

int CategoryOf(const cChannel* channel)
{
    return channel != nullptr ? int(cRoutingManager::GetRoutingCategory(channel->GetChannelStripType())) : kNoCategory;
}

// Tests a range of the enumeration, so it depends on the order of the strip types: a type inserted
// between these two would count as a send mix as well.
bool IsSendMix(const cChannel* channel)
{
    if (channel == nullptr)
        return false;
    const eChannelStripType type = channel->GetChannelStripType();
    return type >= STRIP_MONO_AUX && type <= STRIP_STEREO_FX_SEND;
}

bool IsStereoSendMix(const cChannel* channel)
{
    return IsSendMix(channel)
        && (channel->GetChannelStripType() == STRIP_STEREO_AUX || channel->GetChannelStripType() == STRIP_STEREO_FX_SEND);
}

void SetupSwitch(cSwitchWidget* button, eSwitchStyle style, const QString& text)
{
    button->SetStyle(style);
    button->SetLabel(text, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

// Returns null while there is no manager holder, so callers check the result or call HasSendLevel
// first, which does it for them.
cRoutingManager* Routing()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder != nullptr ? holder->GetRoutingManager() : nullptr;
}

} // namespace routingform

using namespace routingform;

cAuxSendItem::cAuxSendItem(const QString& text, int value)
    : mText(text)
    , mValue(value)
{
}

cAuxSendItem::~cAuxSendItem() = default;

// Strip numbers count from 0 and object names from 1, so strip number 2 asks for the name numbered
// 3. A null channel gives an empty name. The side is "Left" or "Right" for a stereo mix and empty
// for a mono one.
std::string cRoutingForm::SendSourceSelectName(const cChannel* channel, const char* side)
{
    if (channel == nullptr)
        return {};
    const char* word = channel->GetChannelTypeName();
    return DiscoveredNamePrefix()
        + sChannelProcessingNames::MixName(sChannelProcessingNames::kSendSourceSelect, word,
                                           int(channel->GetChannelStripNumber()) + 1, side);
}

// Takes an index counted from 0: index 0 gives the name of input 1.
std::string cRoutingForm::DirectOutputName(int inputIndex)
{
    return DiscoveredNamePrefix()
        + sChannelProcessingNames::InputName(sChannelProcessingNames::kInputDirectOutput, inputIndex + 1);
}

cRoutingForm::cRoutingForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cRoutingForm)
{
    SetHelpLinks(QStringLiteral("Routing"));
    mUi->setupUi(this);
    // Each raise puts its widget above those raised before it, so the order of these lines sets
    // the stacking: the DCA zero panel ends lowest of the five and the source select on top.
    mUi->mDCAZeroPanel->raise();
    mUi->mTabWidget->raise();
    mUi->mTabBar->raise();
    mUi->mControlPanel->raise();
    mUi->mSourceSelect->raise();
    // The groups have to exist before CreateControls, which fills them through BuildTabGroup.
    for (cTabGroup*& group : mTabGroups)
        group = new cTabGroup;
    CreateControls();
    // Makes mContextMenu, which UpdateContextMenuEnabled uses without a null test, so it has to
    // come before that call.
    CreateDirectOutSourceMenu();
    SetupPermissions();
    UpdateContextMenuEnabled();
    UpdateControlPanel();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this, &cRoutingForm::MixerConfigurationChanged);
    connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this, &cRoutingForm::InputConfigurationChanged);
    // A direct connection runs the slot before the signal returns, while the old channels can
    // still be let go of. A queued call would come only after the holder had carried on.
    connect(holder, &cKivUIManagerHolder::ChannelManagerAboutToChange, this,
            &cRoutingForm::ChannelManagerAboutToChange, Qt::DirectConnection);
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cRoutingForm::ChangeChannel);
    // The signal reports later changes only, so the channel already selected is taken up by hand.
    // It may be null, in which case ChangeChannel does nothing.
    ChangeChannel(holder->GetSelectedChannel());
    CreateShownRoutingWidgets();
    CreateNextRoutingWidgetsLater();
}

cRoutingForm::~cRoutingForm()
{
    // The links are taken down while their drivers still exist. Each of these calls uses the names
    // remembered when linking and does nothing if nothing was linked.
    UnlinkControlPanel();
    LinkDirectOutput(0xFF);
    LinkSendSourceSelect(0xFF);
    LinkDCAZero(0xFF);
    // The list box goes with the widget tree after the rows: it lets them go first.
    disconnect(mUi->mSourceSelect->GetListbox(), nullptr, this, nullptr);
    mUi->mSourceSelect->RemoveAllItems();
    // Frees only the generated structure of pointers. The widgets themselves are children of the
    // page and go later, with its base class.
    delete mUi;
    mUi = nullptr;
    {
        cRegistryLocker lock;
        delete mSourceSelectDriver;
        mSourceSelectDriver = nullptr;
    }
    qDeleteAll(mSourceItems);
    mSourceItems.clear();
    // Drops the pointers only: the cells are deleted with the widget tree.
    for (QList<cRoutingWidget*>& cells : mRoutingCells)
        cells.clear();
}

void cRoutingForm::ActivateForm()
{
    cFormBase::ActivateForm();
    UpdateControlPanel();
}

// Construction -----------------------------------------------------------------------------------

void cRoutingForm::CreateControls()
{
    for (int category : kCreationOrder) {
        QString label;
        switch (category) {
        case ROUTING_MAIN:
            label = cKivUIUtility::GetChannelTypeName(STRIP_MAIN_LR, false, false);
            break;
        case ROUTING_FX_SEND:
            label = QCoreApplication::translate("cUICommonTr", "FX", "Tab label");
            break;
        default: {
            // Indexed by category, so the order has to match the routing categories 0 to 7. The
            // main and FX send entries are never read, since those two have cases of their own,
            // but they keep DCA at index 7.
            static constexpr eChannelStripType kLabelTypes[] = { STRIP_INPUT,      STRIP_FX_RETURN, STRIP_MONO_GROUP,
                                                                 STRIP_MONO_AUX,   STRIP_MONO_MATRIX, STRIP_MAIN_LR,
                                                                 STRIP_MONO_FX_SEND, STRIP_DCA };
            label = cKivUIUtility::GetChannelTypeName(kLabelTypes[category], false, true);
            break;
        }
        }
        CreateTab(category, label);
    }
    // Has to come before the groups are built, because the input group takes this tab as its last
    // one.
    CreateDirectOutTab();
    mUi->mTabBar->SetStyle(&kJoinedRowTabStyle);
    mUi->mTabWidget->Setup(mUi->mTabBar, &kJoinedRowTabStyle);
    for (int category : kGroupOrder)
        BuildTabGroup(category);
    connect(mUi->mTabBar, &cTabBar::TabSelected, this, &cRoutingForm::TabChanged);
    // Whatever shows a tab (a touch, a channel of another kind, a caller) finds its cells made.
    connect(mUi->mTabWidget, &cTabWidget::TabChanged, this, &cRoutingForm::CreateShownRoutingWidgets);

    mUi->mControlPanel->SetStyle(8, true);
    mUi->mControlPanel->SetTitle(tr("Send"), 40, Qt::Horizontal, Qt::AlignHCenter);
    SetupSwitch(mUi->mOnSwitch, GREEN_BUTTON_STYLE, tr("On"));
    // Both blockers start open, because UpdateBlocking leaves them alone until a cell is selected.
    mOnBlocker = new cBlockingWidget(mUi->mOnSwitch, this);
    mOnBlocker->SetBlocking(false);
    SetupSwitch(mUi->mPrePostSwitch, GREEN_BUTTON_STYLE, tr("Pre"));
    mPrePostBlocker = new cBlockingWidget(mUi->mPrePostSwitch, this);
    mPrePostBlocker->SetBlocking(false);
    mUi->mPanValue->Setup();
    mUi->mSendValue->SetArcStyle(1);
    mUi->mSendValue->SetArcColour(QColor(255, 0, 0, 190));
    mUi->mDCAZeroPanel->hide();
    SetupSwitch(mUi->mDCAZeroSwitch, GREEN_BUTTON_STYLE, tr("On"));

    mOnDriver = new cSwitchControlDriverWrapper(mUi->mOnSwitch, "RoutingForm_AssignDriver");
    mPrePostDriver = new cSwitchControlDriverWrapper(mUi->mPrePostSwitch, "RoutingForm_PrePostDriver");
    mDCAZeroDriver = new cSwitchControlDriverWrapper(mUi->mDCAZeroSwitch, "RoutingForm_DCAZeroDriver");
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    mSendLevelDriver = new cUserControlDriverWrapper(CC_FORMAT_1_1, mUi->mSendValue, "RoutingForm_SendLevelDriver",
                                                     kSendLowest, kSendHighest, 1, external,
                                                     eControlRepresentation::LINEAR);
    mPanDriver = new cUserControlDriverWrapper(CC_FORMAT_3_1, mUi->mPanValue, "RoutingForm_PanDriver", 0,
                                               kPanHighest, 0, external, eControlRepresentation::LINEAR);

    mUi->mSourceSelect->CreatePopup(this);
    mUi->mSourceSelect->hide();
    // The list box shows these items but the page keeps them in mSourceItems and deletes them
    // itself, after the box has let them go in the destructor.
    QList<cAbstractListItem*> rows;
    for (const sSourceRow& row : kSourceRows) {
        auto* item = new cAuxSendItem(QCoreApplication::translate("Audio Source Points", row.mText), row.mValue);
        mSourceItems.append(item);
        rows.append(item);
    }
    mUi->mSourceSelect->GetListbox()->AddItems(rows);
    {
        cRegistryLocker lock;
        mSourceSelectDriver = new cSwitchWidgetDriver(nullptr, "AuxSendSourceSelectDriver");
    }
    mSourceListDriver = new cListboxControlDriverWrapper(mUi->mSourceSelect->GetListbox(),
                                                         "AuxSendSourceListBoxDriver", external, 0);
    mSourceListDriver->setParent(mUi->mSourceSelect->GetListbox());
    // The two directions between list and network: a row picked here goes out through the driver's
    // control state, and a value the driver reports as pressed comes back to select its row.
    connect(mUi->mSourceSelect->GetListbox(), &cListboxWidget::SelectedItemChanged, this,
            &cRoutingForm::SourceSelectChanged);
    connect(mSourceSelectDriver, &cSwitchWidgetDriver::Pressed, this, &cRoutingForm::RemoteSourceSelectPressed);
}

void cRoutingForm::CreateTab(int category, const QString& label)
{
    auto* page = new QWidget(this);
    page->setFixedSize(mUi->mTabWidget->size());
    auto* tab = new cTab(label, page);
    tab->setObjectName(label + QStringLiteral(" Tab"));
    // Stored under its category whatever the order of creation, so that a tab's place in mTabs is
    // its category. CreateShownRoutingWidgets depends on this.
    mTabs[std::size_t(category)] = tab;
}

QList<cChannel*> cRoutingForm::ChannelsOfCategory(int category) const
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    const cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    if (channels == nullptr)
        return {};
    switch (category) {
    case ROUTING_INPUT:
        return channels->GetActiveInputChannels();
    case ROUTING_FX_RETURN:
        return channels->GetActiveFXReturnChannels();
    case ROUTING_GROUP:
        // Mono channels come before stereo ones here and in the next cases, and the cells are laid
        // out in this same order.
        return channels->GetChannels(STRIP_MONO_GROUP) + channels->GetChannels(STRIP_STEREO_GROUP);
    case ROUTING_AUX:
        return channels->GetChannels(STRIP_MONO_AUX) + channels->GetChannels(STRIP_STEREO_AUX);
    case ROUTING_MATRIX:
        return channels->GetChannels(STRIP_MONO_MATRIX) + channels->GetChannels(STRIP_STEREO_MATRIX);
    case ROUTING_MAIN:
        return channels->GetChannels(STRIP_MAIN_LR) + channels->GetChannels(STRIP_MAIN_MC);
    case ROUTING_FX_SEND:
        return channels->GetActiveFXSendChannels();
    case ROUTING_DCA:
        return channels->GetDCAChannels();
    default:
        return {};
    }
}

void cRoutingForm::CreateAllRoutingWidgets()
{
    for (int category : kCreationOrder)
        CreateRoutingWidgets(category);
}

// Makes the cells of one tab, once. Calls for a tab already made, or for a category without a tab,
// do nothing, so the timer steps, tab changes and GetCells can all call it without asking first.
void cRoutingForm::CreateRoutingWidgets(int category)
{
    cTab* tab = mTabs[std::size_t(category)];
    if (tab == nullptr || mCellsMade[std::size_t(category)])
        return;
    // Set even if no channels are found, so an empty tab counts as made and is not tried again
    // until DeleteRoutingWidgets clears the flag.
    mCellsMade[std::size_t(category)] = true;
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cUIUserProfileManager* users = holder != nullptr ? holder->GetUIUserProfileManager() : nullptr;
    QList<cRoutingWidget*>& cells = mRoutingCells[std::size_t(category)];
    for (cChannel* channel : ChannelsOfCategory(category)) {
        const int i = int(cells.size());
        auto* cell = new cRoutingWidget(this, tab->GetPage(), users);
        // Fills the page row by row: cell 0 sits at the top left, and the cell whose number equals
        // kCellsPerRow is the first of the second row.
        cell->setGeometry(kCellWidth * (i % kCellsPerRow), kCellHeight * (i / kCellsPerRow), kCellWidth,
                          kCellHeight);
        cell->SetChannel(channel);
        // ChangeChannel reaches only the cells that exist at the time, so a tab made later picks
        // up its mix from what was remembered for its column.
        cell->SetMixChannel(mCellMix[std::size_t(category)]);
        connect(cell, &cRoutingWidget::Touched, this, &cRoutingForm::RoutingWidgetTouched);
        cells.append(cell);
        cell->show();
    }
}

// The cells of the tab the page shows.
void cRoutingForm::CreateShownRoutingWidgets()
{
    const cTab* current = mUi->mTabWidget->GetCurrentTab();
    const auto shown = std::find(mTabs.cbegin(), mTabs.cend(), current);
    // The Direct Out tab is not in mTabs, so showing it makes no cells. The null test is needed
    // because a null tab would match the empty place of category 8.
    if (current != nullptr && shown != mTabs.cend())
        CreateRoutingWidgets(int(shown - mTabs.cbegin()));
}

// One tab's cells a step, two turns apart: a zero timer posted while the page is built runs with
// its first paint, the second hop comes after that paint.
void cRoutingForm::CreateNextRoutingWidgetsLater()
{
    // Keeps a single chain of timers running, however often this is called.
    if (mCreateLaterArmed)
        return;
    const auto next = [this] {
        for (int category : kCreationOrder)
            if (mTabs[std::size_t(category)] != nullptr && !mCellsMade[std::size_t(category)])
                return category;
        return int(kNoCategory);
    };
    if (next() == kNoCategory)
        return;
    mCreateLaterArmed = true;
    QTimer::singleShot(0, this, [this, next] {
        QTimer::singleShot(0, this, [this, next] {
            mCreateLaterArmed = false;
            // Looked up again rather than carried over from the first check, because the user may
            // have opened that tab between the two timer turns and so had its cells made. The
            // chain ends when no tab is left. The timers have the page as context, so they are
            // dropped if it is destroyed.
            const int category = next();
            if (category == kNoCategory)
                return;
            CreateRoutingWidgets(category);
            CreateNextRoutingWidgetsLater();
        });
    });
}

// Makes the cells if the timers have not reached this tab yet. The reference is to the live list,
// which a configuration change empties and fills with new cells, so the pointers in it should not
// be kept across one.
const QList<cRoutingWidget*>& cRoutingForm::GetCells(int category)
{
    CreateRoutingWidgets(category);
    return mRoutingCells[std::size_t(category)];
}

// The caller has to clear mCurrentCell first, as MixerConfigurationChanged does, or it would be
// left pointing at a deleted cell.
void cRoutingForm::DeleteRoutingWidgets(int category)
{
    QList<cRoutingWidget*>& cells = mRoutingCells[std::size_t(category)];
    while (!cells.isEmpty())
        delete cells.takeLast();
    mCellsMade[std::size_t(category)] = false;
}

void cRoutingForm::CreateDirectOutTab()
{
    auto* page = new QWidget(this);
    page->setFixedSize(mUi->mTabWidget->size());
    auto* fader = new cFaderWidget(page);
    fader->setObjectName(QStringLiteral("mDirectOutFader"));
    fader->setGeometry(305, 135, 45, 200);
    auto* value = new cValueWidget(page);
    value->setObjectName(QStringLiteral("mDirectOutValue"));
    value->setGeometry(290, 340, 75, 50);
    value->Setup(&FC_SWIS_BLKCN_12_255_255_255, 1); // laid out horizontally, with its position bar
    mDirectOutSourceText = new cTextDisplay(QString(), &FC_SWIS_BLKCN_12_255_255_255, page);
    mDirectOutSourceText->setObjectName(QStringLiteral("mDirectOutSourceText"));
    mDirectOutSourceText->setGeometry(290, 400, 75, 40);
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    // The fader and the value box each have a driver of their own. LinkDirectOutput ties both to
    // the same level parameter, so they show the same value.
    mDirectOutFaderDriver = new cUserControlDriverWrapper(CC_FORMAT_1_1, fader, "RoutingForm_MainSendLevelDriver",
                                                          &VALUE_LOOKUP_255, external);
    mDirectOutValueDriver = new cUserControlDriverWrapper(CC_FORMAT_1_1, value,
                                                          "RoutingForm_MainSendLevelValueDriver", &VALUE_LOOKUP_255,
                                                          external);
    value->ConnectValueInterpreter(mDirectOutValueDriver->GetValueInterpreter());
    const QString label = tr("Direct Out", "Tab label");
    mDirectOutTab = new cTab(label, page);
    mDirectOutTab->setObjectName(label + QStringLiteral(" Tab"));
}

void cRoutingForm::BuildTabGroup(int category)
{
    cTabGroup* group = mTabGroups[std::size_t(category)];
    // One tab object serves several groups, which lets ChangeChannel see that the same tab is
    // still shown after the group has changed. For an input the route table allows columns 2, 3, 6
    // and 7. In group order that gives group, FX send, aux and DCA, and Direct Out is added after
    // them.
    for (int column : kGroupOrder) {
        if (kRoutes[category][column] && mTabs[std::size_t(column)] != nullptr)
            group->AddTab(mTabs[std::size_t(column)]);
    }
    if (category == ROUTING_INPUT)
        group->AddTab(mDirectOutTab);
    if (!group->GetTabs().isEmpty() && group->GetCurrentTab() == nullptr)
        group->SetCurrentTab(group->GetTabs().first());
    mUi->mTabWidget->AddTabGroup(group);
}

void cRoutingForm::CreateDirectOutSourceMenu()
{
    mContextMenu = new cSouthToolbarContextMenu(270, 180, this);
    SetSouthToolbarContextMenu(mContextMenu);
    mContextMenu->SetHelpLinks(QStringLiteral("DirectOutSourceSetup"));
    SetContextMenuCaption(tr("DIR OUT SRC", "Context menu label"));
    mDirectOutSourceMenu = new cDirectOutSourceSelectMenu(mContextMenu->GetContentPanel());
    mDirectOutSourceMenu->setGeometry(0, 0, 270, 180);
    mDirectOutSourceMenu->show();
    connect(mDirectOutSourceMenu, &cDirectOutSourceSelectMenu::SourcePointChanged, this,
            &cRoutingForm::DirectSourcePointChanged);
    AddSubForm(mDirectOutSourceMenu);
}

void cRoutingForm::SetupPermissions()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cUIUserProfileManager* users = holder != nullptr ? holder->GetUIUserProfileManager() : nullptr;
    new cPermissionBlockingWidget(mUi->mDCAZeroSwitch, this, PERMISSION_DCA_MUTE_OPTION);
    new cPermissionBlockingWidget(mUi->mSourceSelect, this, PERMISSION_CHANNEL_ROUTING);
    if (users == nullptr)
        return;
    connect(users, &cUIUserProfileManager::PermissionChanged, this, &cRoutingForm::PermissionChanged);
    // Runs the present state of every permission through the slot that later changes use. The slot
    // reacts to channel routing and assignments and ignores the rest.
    for (int permission = 0; permission < cUserProfile::kNumberOfPermissions; ++permission)
        PermissionChanged(users->CurrentUserHasPermission(eUserPermissions(permission)), eUserPermissions(permission));
}

// Channel ----------------------------------------------------------------------------------------

void cRoutingForm::ChangeChannel(cChannel* channel)
{
    // Selecting the same channel again is ignored, so a caller that needs the links made afresh
    // has to have mSelectedChannel reset first, as ChannelManagerAboutToChange does.
    if (channel == nullptr || channel == mSelectedChannel || CategoryOf(channel) == kNoCategory)
        return;
    // The old links have to go first: each of these methods refuses to link while it still
    // remembers a linked name, so the calls at the end would otherwise leave the page on the old
    // channel.
    LinkDirectOutput(0xFF);
    LinkSendSourceSelect(0xFF);
    LinkDCAZero(0xFF);
    mSelectedChannel = channel;
    const int category = CategoryOf(channel);
    for (int column = 0; column < kNumberOfCategories; ++column) {
        // Only the columns in the new channel's tab group take it as their mix. With a group
        // selected these are inputs, FX returns, auxes and DCAs; cells in the other columns keep
        // their earlier mix, as their tabs are not shown.
        if (!kRoutes[category][column])
            continue;
        mCellMix[std::size_t(column)] = channel;
        for (cRoutingWidget* cell : mRoutingCells[std::size_t(column)])
            cell->SetMixChannel(channel);
    }
    mUi->mTabWidget->ShowTabGroup(mTabGroups[std::size_t(category)]);
    // The same tab stays in view, for example when stepping from one aux to the next on the input
    // tab. The selected cell is kept but linked anew, as its send now belongs to another mix. It
    // has to be cleared first because SelectRoutingWidget ignores the current cell. If the new
    // pair has no send level, the cell stays unselected.
    if (mUi->mTabWidget->GetCurrentTab() == mCurrentTab) {
        cRoutingWidget* cell = mCurrentCell;
        ClearCurrentRoutingWidget();
        SelectRoutingWidget(cell);
        if (mUi->mTabWidget->GetCurrentTab() != mCurrentTab)
            TabChanged();
    } else {
        TabChanged();
    }
    UpdateContextMenuEnabled();
    UpdateControlPanel();
    // Each method checks the kind of channel itself, so all three can be called whatever was
    // selected.
    LinkDirectOutput(0x00);
    LinkSendSourceSelect(0x00);
    LinkDCAZero(0x00);
}

void cRoutingForm::TabChanged()
{
    cTab* current = mUi->mTabWidget->GetCurrentTab();
    // Compared with the remembered tab, so that a repeated signal for the same tab does not drop
    // the selected cell.
    if (current == mCurrentTab)
        return;
    mCurrentTab = current;
    ClearCurrentRoutingWidget();
}

void cRoutingForm::ChannelManagerAboutToChange()
{
    LinkDirectOutput(0xFF);
    LinkDCAZero(0xFF);
    // The send source select and the panel are unlinked too, by the names they were linked with,
    // so that no subscription outlives the channels it was made for.
    LinkSendSourceSelect(0xFF);
    UnlinkControlPanel();
    // With no channel HasSendLevel is false, so no cell can be selected in the meantime, and
    // ChangeChannel will accept even the same channel pointer afterwards.
    mSelectedChannel = nullptr;
}

void cRoutingForm::MixerConfigurationChanged(bool)
{
    // Unlinks the panel and forgets the current cell before the loop below deletes it.
    ClearCurrentRoutingWidget();
    for (int category : kDeletionOrder)
        DeleteRoutingWidgets(category);
    // Replaces the mix remembered for every column, so that none keeps a pointer to a channel of
    // the old configuration. After the channel manager's notice the new value is null, and the
    // cells get their mix from ChangeChannel below.
    mCellMix.fill(mSelectedChannel);
    CreateAllRoutingWidgets();
    // Every mixer configuration change (each connection brings one) is preceded by the channel
    // manager's notice, which made the page let go of its channel. The holder keeps its selection
    // and announces no change for it, so the page takes it up again here; otherwise the cells would
    // stay without a mix and nothing would be linked until another channel was selected.
    if (mSelectedChannel == nullptr)
        if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
            ChangeChannel(holder->GetSelectedChannel());
}

// The page lives across configuration changes: a stereo link made or undone changes the input
// cells (only the first of a pair has one) and what the selected input's direct output drives.
void cRoutingForm::InputConfigurationChanged()
{
    // Unlinked and linked again so that the right-hand name is worked out from the new stereo
    // state. If ChangeChannel has already linked on the way, the second call finds a remembered
    // name and does nothing.
    LinkDirectOutput(0xFF);
    MixerConfigurationChanged(false);
    LinkDirectOutput(0x00);
}

void cRoutingForm::PermissionChanged(bool, eUserPermissions permission)
{
    if (permission == PERMISSION_CHANNEL_ROUTING || permission == PERMISSION_ASSIGNMENTS)
        UpdateBlocking();
}

// Cells and the control panel --------------------------------------------------------------------

bool cRoutingForm::HasSendLevel(const cRoutingWidget* cell) const
{
    const cRoutingManager* routing = Routing();
    if (cell == nullptr || routing == nullptr || mSelectedChannel == nullptr || cell->GetChannel() == nullptr)
        return false;
    // A parameter number of 0 means that the pair has no such parameter, here and throughout the
    // panel code.
    return routing->GetRoutingParams(cell->GetChannel(), mSelectedChannel).mLevelParam != 0;
}

void cRoutingForm::RoutingWidgetTouched(cRoutingWidget* cell, bool)
{
    SelectRoutingWidget(cell);
}

// A touched cell whose pair has no send level does not take the selection, so the panel stays with
// the earlier cell. The old link is dropped before the new cell is recorded. The cell is marked
// selected before UpdateControlPanel, which opens the panel only for a selected cell.
void cRoutingForm::SelectRoutingWidget(cRoutingWidget* cell)
{
    if (cell == nullptr || cell == mCurrentCell || !HasSendLevel(cell))
        return;
    UnlinkControlPanel();
    if (mCurrentCell != nullptr)
        mCurrentCell->SetSelected(false);
    mCurrentCell = cell;
    cell->SetSelected(true);
    UpdateControlPanel();
    UpdateBlocking();
    LinkControlPanelToCurrentWidget();
}

void cRoutingForm::ClearCurrentRoutingWidget()
{
    if (mCurrentCell == nullptr)
        return;
    UnlinkControlPanel();
    mCurrentCell->SetSelected(false);
    mCurrentCell = nullptr;
    UpdateControlPanel();
    UpdateBlocking();
}

// Works out the parameters of the current cell's route and links the panel to them. The routing
// parameters hold base numbers; GetParamOffset supplies the offset for this pair of channels and
// the object name. The result is stored in mPanelLink before linking, since UnlinkControlPanel
// relies on it alone.
void cRoutingForm::LinkControlPanelToCurrentWidget()
{
    const cRoutingManager* routing = Routing();
    if (mPanelLink.mLinked || mCurrentCell == nullptr || mSelectedChannel == nullptr || routing == nullptr
        || mCurrentCell->GetChannel() == nullptr)
        return;
    cChannel* source = mCurrentCell->GetChannel();
    const sRoutingParams params = routing->GetRoutingParams(source, mSelectedChannel);
    char name[sParameterLinkingCommand::kPathSize] {};
    const int offset = params.GetParamOffset(source, mSelectedChannel, name);
    // Parameter numbers are 16-bit: base plus offset wraps.
    const auto parameter = [offset](UWORD base) { return base != 0 ? UWORD((base + offset) & 0xFFFF) : UWORD(0); };
    mPanelLink.mObjectName = name;
    mPanelLink.mAssign = parameter(params.mAssignParam);
    mPanelLink.mLevel = parameter(params.mLevelParam);
    mPanelLink.mPrePost = parameter(params.mPrePostParam);
    mPanelLink.mPan = mCurrentCell->IsPanAllowed() ? parameter(params.mPanParam) : UWORD(0);
    mPanelLink.mLinked = true;
    LinkControlPanel(mPanelLink, 0x00);
}

// Uses the stored link and not the current cell or channel, so it also works when the selection is
// already changing. Clearing the link afterwards makes a second call harmless.
void cRoutingForm::UnlinkControlPanel()
{
    if (!mPanelLink.mLinked)
        return;
    LinkControlPanel(mPanelLink, 0xFF);
    mPanelLink = {};
}

// Serves both linking and unlinking, so both cover exactly the same controls. A control whose
// parameter number is 0 is left out each time.
void cRoutingForm::LinkControlPanel(const sPanelLink& link, UBYTE flag)
{
    const char* name = link.mObjectName.c_str();
    if (link.mAssign != 0)
        mOnDriver->Link(name, cParameterMethod(link.mAssign), flag, 1);
    if (link.mLevel != 0)
        mSendLevelDriver->Link(name, cParameterMethod(link.mLevel), flag);
    if (link.mPrePost != 0)
        mPrePostDriver->Link(name, cParameterMethod(link.mPrePost), flag, 1);
    if (link.mPan != 0)
        mPanDriver->Link(name, cParameterMethod(link.mPan), flag);
}

void cRoutingForm::UpdateControlPanel()
{
    bool open = mSelectedChannel != nullptr && mCurrentCell != nullptr && mCurrentCell->IsSelected()
             && HasSendLevel(mCurrentCell);
    bool level = false;
    bool prePost = false;
    bool pan = false;
    if (open) {
        // The routing manager needs no null test here, because HasSendLevel has just returned true
        // and does so only when there is one.
        const sRoutingParams params = Routing()->GetRoutingParams(mCurrentCell->GetChannel(), mSelectedChannel);
        level = params.mLevelParam != 0;
        prePost = params.mPrePostParam != 0;
        pan = params.mPanParam != 0 && mCurrentCell->IsPanAllowed();
    }
    mUi->mControlPanel->setVisible(open);
    mUi->mSendValue->setVisible(level);
    mUi->mSendLabel->setVisible(level);
    mUi->mPrePostSwitch->setVisible(prePost);
    mUi->mPanValue->setVisible(pan);
    mUi->mPanLabel->setVisible(pan);
    // The send level takes the external control only when no widget holds it, so it is not pulled
    // away from another control. It gives the control back only if it is the holder itself.
    if (cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled()) {
        if (level && external->GetConnectedWidget() == nullptr)
            mUi->mSendValue->PublicRequestConnection();
        else if (!level && external->GetConnectedWidget() == mUi->mSendValue)
            mUi->mSendValue->PublicRequestDisconnection();
    }
    // The source select and the DCA zero panel depend on the selected channel alone, so they can
    // show while the send panel is closed.
    mUi->mSourceSelect->setVisible(IsSendMix(mSelectedChannel));
    mUi->mDCAZeroPanel->setVisible(mSelectedChannel != nullptr
                                   && mSelectedChannel->GetChannelStripType() == STRIP_DCA);
}

void cRoutingForm::UpdateBlocking()
{
    // Without a current cell the panel is hidden, so the blockers can keep their last state until
    // a cell is selected.
    if (mCurrentCell == nullptr)
        return;
    mOnBlocker->SetBlocking(mCurrentCell->IsBlocked());
    mPrePostBlocker->SetBlocking(mCurrentCell->IsBlocked());
}

void cRoutingForm::UpdateContextMenuEnabled()
{
    mContextMenuEnabled = mSelectedChannel != nullptr && mSelectedChannel->GetChannelStripType() == STRIP_INPUT;
    // The menu's own enabled state is what the page offers the south toolbar when it is active.
    mContextMenu->setEnabled(mContextMenuEnabled);
    if (IsActive())
        SetContextMenuAvailable(mContextMenuEnabled);
}

// Send source, direct output, DCA zero -----------------------------------------------------------

void cRoutingForm::SourceSelectChanged()
{
    // The cast gives null when nothing is selected, and then nothing is sent.
    auto* item = dynamic_cast<cAuxSendItem*>(mUi->mSourceSelect->GetSelectedItem());
    if (item == nullptr)
        return;
    mSelectedSourceItem = item;
    // Sends the item's value and not its row, so choosing "Post Delay" in row 6 sends 7.
    mSourceSelectDriver->SetControlState(UBYTE(item->GetValue()));
}

// Finds the row that carries the value: 7 selects row 6. A value without a row, such as 6, leaves
// the selection alone.
void cRoutingForm::RemoteSourceSelectPressed(UBYTE value)
{
    for (int row = 0; row < mSourceItems.size(); ++row) {
        if (mSourceItems[row]->GetValue() == int(value)) {
            // Without this, SelectedItemChanged would run SourceSelectChanged and set the driver's
            // state in reply to its own report. Because the slot does not run, mSelectedSourceItem
            // is set by hand below.
            const QSignalBlocker blocker(mUi->mSourceSelect->GetListbox());
            mUi->mSourceSelect->SetSelectedIndex(row);
            mSelectedSourceItem = mSourceItems[row];
            return;
        }
    }
}

void cRoutingForm::DirectSourcePointChanged()
{
    mDirectOutSourceText->SetText(mDirectOutSourceMenu->GetSelectedSourceText());
}

// A remembered left name means "linked": linking then does nothing, and unlinking does nothing
// without one. Names are worked out when linking and reused when unlinking, so the channel may
// have changed in between.
void cRoutingForm::LinkSendSourceSelect(UBYTE flag)
{
    if (flag == 0x00) {
        if (!IsSendMix(mSelectedChannel) || !mLinkedSendSourceLeft.empty())
            return;
        const bool stereo = IsStereoSendMix(mSelectedChannel);
        mLinkedSendSourceLeft = SendSourceSelectName(mSelectedChannel, stereo ? "Left" : "");
        mLinkedSendSourceRight = stereo ? SendSourceSelectName(mSelectedChannel, "Right") : std::string();
    } else if (mLinkedSendSourceLeft.empty()) {
        return;
    }
    mSourceSelectDriver->LinkFrom(mLinkedSendSourceLeft.c_str(), cParameterMethod(kSendSourcePoint), flag, 1);
    // The right side of a stereo mix gets a command of its own from the driver's switch object, so
    // that one choice reaches both sides.
    if (!mLinkedSendSourceRight.empty() && mSourceSelectDriver->GetSwitchObject() != nullptr)
        AddParameterLinkingCommand(mSourceSelectDriver->GetSwitchObject()->GetObjectName(), M_SWITCH_STATE,
                                   mLinkedSendSourceRight.c_str(), cParameterMethod(kSendSourcePoint), false, flag, 1);
    // Cleared only after the commands above have used the names. The empty left name is what
    // allows the next link.
    if (flag != 0x00) {
        mLinkedSendSourceLeft.clear();
        mLinkedSendSourceRight.clear();
    }
}

void cRoutingForm::LinkDCAZero(UBYTE flag)
{
    if (flag == 0x00) {
        if (mSelectedChannel == nullptr || mSelectedChannel->GetChannelStripType() != STRIP_DCA
            || !mLinkedDCAZero.empty())
            return;
        const int index = int(mSelectedChannel->GetChannelStripNumber());
        if (index < 0 || index >= kNumberOfDCAs)
            return;
        mLinkedDCAZero = DiscoveredNamePrefix() + sDCALevelsAndMutesParameters::kObjectName;
        // All DCAs share one object, with a parameter for each: strip number 3, the fourth DCA,
        // takes the base plus 3. The number is remembered with the name, because unlinking may run
        // after the channel has gone.
        mLinkedDCAZeroParameter = UWORD(kDCAZeroBase + index);
    } else if (mLinkedDCAZero.empty()) {
        return;
    }
    mDCAZeroDriver->Link(mLinkedDCAZero.c_str(), cParameterMethod(mLinkedDCAZeroParameter), flag, 1);
    if (flag != 0x00)
        mLinkedDCAZero.clear();
}

void cRoutingForm::LinkDirectOutput(UBYTE flag)
{
    if (flag == 0x00) {
        if (mSelectedChannel == nullptr || mSelectedChannel->GetChannelStripType() != STRIP_INPUT
            || !mLinkedDirectOutput.empty())
            return;
        const int index = int(mSelectedChannel->GetChannelStripNumber());
        if (index < 0 || index >= kNumberOfInputs)
            return;
        mLinkedDirectOutput = DirectOutputName(index);
        // A stereo input also drives the direct output of the input after it: index 10 gives the
        // names of inputs 11 and 12. The last input, index 47, has no neighbour, so the right name
        // stays empty.
        mLinkedDirectOutputRight = mSelectedChannel->IsStereo() && index + 1 < kNumberOfInputs
                                     ? DirectOutputName(index + 1)
                                     : std::string();
    } else if (mLinkedDirectOutput.empty()) {
        return;
    }
    mDirectOutFaderDriver->Link(mLinkedDirectOutput.c_str(), cParameterMethod(kDirectOutputLevel), flag);
    mDirectOutValueDriver->Link(mLinkedDirectOutput.c_str(), cParameterMethod(kDirectOutputLevel), flag);
    // The second input of a pair is joined with LinkTo, after the first has been joined with Link,
    // and the same flag undoes both.
    if (!mLinkedDirectOutputRight.empty()) {
        mDirectOutFaderDriver->LinkTo(mLinkedDirectOutputRight.c_str(), cParameterMethod(kDirectOutputLevel), flag);
        mDirectOutValueDriver->LinkTo(mLinkedDirectOutputRight.c_str(), cParameterMethod(kDirectOutputLevel), flag);
    }
    if (flag != 0x00) {
        mLinkedDirectOutput.clear();
        mLinkedDirectOutputRight.clear();
    }
}
