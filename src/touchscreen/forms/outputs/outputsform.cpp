/*
 * Shows the console's audio sockets on tabs and lets the user patch them. A touched cell becomes
 * the selection; its present patch is read back into a type row with a Start and an End index, and
 * a change of these highlights a run of cells on the same tab. Apply turns the run into one batch
 * of tasks for the point manager, and Cancel reads the patch again. Corrected End values return
 * later through the driver's change signal, so the indices and the pending flag carry state
 * between calls. Reports of board id and position label the device groups independently of the
 * selection.
 */
#include "touchscreen/forms/outputs/outputsform.h"

#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/discoveredunit.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "model/processing/outputpolarityparameters.h"
#include "net/core/errorreport.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/records/quorlmasternodeparameters.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/devicestatus/quorldevicestatusdriver.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/iolistitem.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/routing/socketgroupwidget.h"
#include "ui/routing/socketwidget.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_outputsform.h"
#include "ui_outputsformpopup.h"

#include <QCoreApplication>
#include <QTimer>

namespace outputsform {

constexpr cParameterMethod kMonitorPortMode = MethodOf(sQuorlMasterNodeParameters::P_CONFIGURATION);
// The "no value" mark of a device's board id and position. As a position it also fails the range
// check against the device groups, so an unplaced device reaches no group.
constexpr UBYTE kNone = 255;
// The range of the Unassigned row and the starting count in IndexRangeForRow, before a row's own
// count replaces it.
constexpr int kMonoCount = 64;

// The list ids of the rows (the page's own table of kinds).
enum eListId : int
{
    ID_UNASSIGNED = 0,
    ID_INPUT = 1,
    ID_MONO_GROUP = 2,
    ID_STEREO_GROUP = 3,
    ID_MONO_AUX = 4,
    ID_STEREO_AUX = 5,
    ID_MONO_MATRIX = 6,
    ID_STEREO_MATRIX = 7,
    ID_MAIN_LR = 8,
    ID_MAIN_MC = 9,
    ID_PAFL_TARGET = 10,
    ID_INPUT_SOCKETS = 11,
    ID_OUTPUT_SOCKETS = 12,
    ID_RACK_FX = 13,
    ID_WEDGE = 14,
    ID_IEM = 15,
    ID_USB_PLAY = 16,
    ID_IO_PORT_IN = 17,
    ID_IO_PORT_OUT = 18,
    ID_PAFL_SOURCE = 19,
    ID_TALKBACK = 20,
    ID_MONITOR_OUT = 21,
};

// What IndexRangeForRow and IsRowHalved need to know about a kind of row. The table below is
// indexed by list id, so a new id needs an entry at the same position and a matching
// kNumberOfListIds.
struct sListIdProperties
{
    // The row's indices count left and right sides separately, so 0 and 1 are the two sides of the
    // first pair.
    bool mStereo;
    // When the selected socket is an input, one index stands for a whole left/right pair and
    // covers two cells.
    bool mHalvedForInput;
    // The number of indices if it does not depend on the mixer; 0 means that the count comes from
    // a list or from the point manager.
    int mFixedCount;
};

// Indexed by list id. Id 1 is stereo per input pair (IsSourceIndexStereo).
constexpr sListIdProperties kListIds[cOutputsForm::kNumberOfListIds] = {
    { false, false, 0 },  // 0 unassigned (64 used)
    { false, false, 0 },  // 1 input channel / direct out
    { false, false, 0 },  // 2 mono group
    { true, true, 0 },    // 3 stereo group
    { false, false, 0 },  // 4 mono aux
    { true, true, 0 },    // 5 stereo aux
    { false, false, 0 },  // 6 mono matrix
    { true, true, 0 },    // 7 stereo matrix
    { true, true, 2 },    // 8 main LR
    { false, false, 1 },  // 9 main M/C
    { false, false, 1 },  // 10 PAFL destination
    { false, false, 0 },  // 11 input sockets
    { false, false, 0 },  // 12 output sockets
    { false, false, 0 },  // 13 rack FX
    { false, false, 0 },  // 14 wedge
    { true, false, 0 },   // 15 IEM
    { true, false, 2 },   // 16 USB play
    { false, false, 64 }, // 17 I/O port in
    { false, false, 64 }, // 18 I/O port out
    { true, false, 2 },   // 19 PAFL source
    { false, false, 1 },  // 20 talkback
    { false, false, 40 }, // 21 monitor out
};

struct sTabText
{
    const char* mLabel;
    const char* mHelpTopic;
};

// Indexed by the tab enumeration: the label names the tab and the topic becomes the page's help
// link when the tab is shown. The order must follow the enumeration, since CreateTabs and
// TabChanged index it directly.
constexpr sTabText kTabTexts[cOutputsForm::NUMBER_OF_TABS] = {
    { QT_TRANSLATE_NOOP("cOutputsForm", "Quorl"), "Quorl" },
    { QT_TRANSLATE_NOOP("cOutputsForm", "Quorl EXP"), "QuorlExpander" },
    { QT_TRANSLATE_NOOP("cOutputsForm", "Surface\n/EXP"), "Surface" },
    { QT_TRANSLATE_NOOP("cOutputsForm", "I/O Port In"), "IOPortIn" },
    { QT_TRANSLATE_NOOP("cOutputsForm", "I/O Port Out"), "IOPortOut" },
    { QT_TRANSLATE_NOOP("cOutputsForm", "Monitor"), "Monitor" },
};

// The context is spelled out because these are free functions without a class's tr(). It has to
// match the context given to QT_TRANSLATE_NOOP for the texts stored in tables, or the lookup falls
// back to the source text.
QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cOutputsForm", text, comment);
}

QString CommonTr(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

QString AudioText(const char* text)
{
    return CommonTr(text, "Audio source/destination");
}

QString TypeName(eChannelStripType type)
{
    return cKivUIUtility::GetChannelTypeName(type, true, true);
}

void SetupSwitch(cSwitchWidget* button, eSwitchStyle style, const QString& text)
{
    button->SetStyle(style);
    button->SetLabel(text, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

// The first receive point a send point feeds; a point feeding nothing reads as the no-target point.
cAudioRecievePoint* FirstTarget(const cAudioSendPoint* point, const cAudioSendRecievePointManager* manager)
{
    if (point != nullptr) {
        const QList<cAudioRecievePoint*> targets = point->GetRecievePoints();
        if (!targets.isEmpty())
            return targets.first();
    }
    // An input socket that feeds nothing thus still yields a point whose type can be looked up in
    // the row list. The result is null only without a manager or when the manager has no such
    // point.
    return manager != nullptr ? manager->GetNoTargetPoint() : nullptr;
}

cSocket* SocketOf(const cAudioRecievePoint* point)
{
    // The parent type is tested before the cast, so a point owned by something other than a socket
    // gives null. Callers use that null to tell a socket-to-socket patch from a patch to a mixer
    // point.
    return point != nullptr && point->GetParentType() == PARENT_SOCKET ? dynamic_cast<cSocket*>(point->GetParent())
                                                                       : nullptr;
}

cSocket* SocketOf(const cAudioSendPoint* point)
{
    return point != nullptr && point->GetParentType() == PARENT_SOCKET ? dynamic_cast<cSocket*>(point->GetParent())
                                                                       : nullptr;
}

bool IsStageBoxLocation(eSocketLocation location)
{
    // Sockets at these four places are numbered by their position in the manager's combined input
    // or output list. Monitor, I/O port and USB sockets have rows of their own and are handled
    // apart.
    return location == SOCKET_LOCATION_REMOTE || location == SOCKET_LOCATION_REMOTE_EXPANDER
        || location == SOCKET_LOCATION_LOCAL_EXPANDER || location == SOCKET_LOCATION_LOCAL;
}

cSocketManager* Sockets()
{
    // Looked up anew at each call, and null while there is no holder. Callers test the result and
    // then show or do less.
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder != nullptr ? holder->GetSocketManager() : nullptr;
}

cAudioSendRecievePointManager* Points()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder != nullptr ? holder->GetAudioSendRecievePointManager() : nullptr;
}

cExternalControllerManagerBase* External()
{
    return cExternalControllerManagerBase::GetInstalled();
}

} // namespace outputsform

using namespace outputsform;

// The storage of the input channel list: 48 entries that live as long as the page.
struct cOutputsForm::sInputChannels
{
    // Its pointers lead into the two arrays below, so the structure must stay at one address; the
    // page keeps it on the heap behind a unique_ptr.
    sDataList mRecord;
    UWORD mValues[kNumberOfInputChannels] {};
    QString mTexts[kNumberOfInputChannels];
};

void RegisterOutputsPage()
{
    // Registering only stores the maker; a page is constructed when the maker is called.
    SetOutputsPageMaker([]() -> cOutputsPageInterface* { return new cOutputsForm(nullptr); });
}

// The order of the steps matters. Tabs come before the cells that are placed on their pages, and
// the controls, info menu and permission blockers come before the first SelectionRefresh, which
// uses them all. Network links are made near the end, when the groups and buttons that their
// values act on exist.
cOutputsForm::cOutputsForm(QWidget* parent)
    : cFormBase(parent)
{
    SetHelpLinks(QStringLiteral("IO"), QStringLiteral("Quorl"));
    mUi = new Ui_cOutputsForm;
    mInfoUi = new Ui_cOutputsFormPopup;
    mUi->setupUi(this);
    // Every device starts without a board id and without a position, so no group is addressed
    // until both have been reported.
    mDeviceBoardId.fill(kNone);
    mDevicePosition.fill(kNone);

    BuildInputChannelList();
    CreateTabs();
    // The first three tabs hold the groups that device reports address through mDeviceGroups. They
    // are built at once, since a report for a missing group would be refused with an error.
    for (int tab = TAB_QUORL; tab <= TAB_SURFACE; ++tab)
        BuildTabSockets(tab);
    {
        // The status drivers are created under the registry lock, as the other drivers made
        // directly on this page are, and the destructor takes the same lock to delete them.
        cRegistryLocker lock;
        for (int device = 0; device < kNumberOfDevices; ++device) {
            const QByteArray name = QStringLiteral("Outputs Screen Device Status %1").arg(device).toLatin1();
            auto* driver = new cQuorlDeviceStatusDriver(name.constData(), UBYTE(device), this);
            connect(driver, &cQuorlDeviceStatusDriver::IsConnectedChanged, this,
                    &cOutputsForm::DeviceIsConnectedChanged);
            connect(driver, &cQuorlDeviceStatusDriver::BoardIdChanged, this, &cOutputsForm::DeviceBoardIdChanged);
            connect(driver, &cQuorlDeviceStatusDriver::DevicePositionChanged, this,
                    &cOutputsForm::DevicePositionChanged);
            mDeviceStatusDrivers[std::size_t(device)] = driver;
        }
    }
    // The port and monitor tabs (about two hundred cells) follow the page, one a turn of the event
    // loop, unless they are shown or asked for first.
    QTimer::singleShot(0, this, &cOutputsForm::BuildNextTabSockets);
    SetupMonitorModeButtons();
    SetupSocketSwitches();
    SetupTexts();
    SetupAssignmentControls();

    connect(mUi->mSourceTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cOutputsForm::SourceTypeSelectChanged);
    connect(mStartIndexDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cOutputsForm::SourceStartSelectedDataChanged);
    connect(mStopIndexDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cOutputsForm::SourceStopSelectedDataChanged);
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cOutputsForm::ApplyPressed);
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cOutputsForm::CancelPressed);
    connect(mUi->mTabWidget, &cTabWidget::TabChanged, this, &cOutputsForm::TabChanged);
    connect(mStereoLinkDriver, &cSwitchWidgetDriver::StateChanged, this, &cOutputsForm::StereoLinkDriverChanged);
    connect(mUi->mStereoLinkSwitch, &cSwitchWidget::Pressed, this, &cOutputsForm::StereoLinkSwitchPressed);

    CreateInfoMenu();
    CreatePermissionBlockers();
    // No socket is selected yet, so this puts the page in its empty state: no rows, both indices
    // at 0, the value fields disabled and the info menu off.
    SelectionRefresh();
    UpdateMonitorModeVisibility();
    LinkNetworkObjects();
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance()) {
        // Connected after the page is complete, because both slots reset the selection and walk
        // the cells.
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this,
                &cOutputsForm::MixerConfigurationChanged);
        connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this,
                &cOutputsForm::InputConfigurationChanged);
    }
}

cOutputsForm::~cOutputsForm()
{
    // Comes first because it needs both the selected socket and the drivers, which are gone
    // further down.
    LinkSelectedSocketControls(true);
    // The list box goes with the widget tree after the rows: it lets them go first, silently.
    disconnect(mUi->mSourceTypeSelect, nullptr, this, nullptr);
    mUi->mSourceTypeSelect->RemoveAllItems();
    {
        // These drivers are deleted by hand so that it happens under the registry lock. The device
        // drivers are also children of the page; deleting a child takes it off its parent, so it
        // is not deleted twice.
        cRegistryLocker lock;
        delete mStartIndexDriver;
        mStartIndexDriver = nullptr;
        delete mStopIndexDriver;
        mStopIndexDriver = nullptr;
        delete mStereoLinkDriver;
        mStereoLinkDriver = nullptr;
        for (cQuorlDeviceStatusDriver*& driver : mDeviceStatusDrivers) {
            delete driver;
            driver = nullptr;
        }
    }
    // The page owns the rows of both lists and the list box only borrows them. They can go now
    // because RemoveAllItems has already taken them out of the list box.
    qDeleteAll(mTargetTypeList);
    qDeleteAll(mSourceTypeList);
    delete mUi;
    delete mInfoUi;
}

const sDataList* cOutputsForm::GetInputChannelList() const
{
    return mInputChannelList ? &mInputChannelList->mRecord : nullptr;
}

// Construction -----------------------------------------------------------------------------------

void cOutputsForm::BuildInputChannelList()
{
    // Fills the record that the Start and End fields use for input channels. Values are the
    // channel indices 0 to 47 and texts are what the user reads, so value 0 is shown as channel 1.
    mInputChannelList = std::make_unique<sInputChannels>();
    sInputChannels* list = mInputChannelList.get();
    for (int i = 0; i < kNumberOfInputChannels; ++i)
        list->mValues[i] = UWORD(i);
    FillInputChannelTexts();
    list->mRecord.mValues = list->mValues;
    list->mRecord.mTexts = list->mTexts;
    list->mRecord.mCount = kNumberOfInputChannels;
}

// Rewrites the texts in place and leaves the arrays where they are, so the pointers in mRecord
// stay valid after a change of the stereo links. With channels 5 and 6 linked, indices 4 and 5 get
// their number plus a side suffix, the even index taking the left one; an unlinked channel shows
// just its number.
void cOutputsForm::FillInputChannelTexts()
{
    sInputChannels* list = mInputChannelList.get();
    for (int i = 0; i < kNumberOfInputChannels; ++i) {
        if (IsDiscoveredInputLinked(UBYTE(i))) {
            list->mTexts[i] = Tr("%1 %2", "%1:Channel number, %2:'L'/'R'")
                                  .arg(i + 1)
                                  .arg(cKivUIUtility::GetShortChannelNameSuffix(true, i % 2 == 0));
        } else {
            list->mTexts[i] = QStringLiteral("%1").arg(i + 1);
        }
    }
}

// Makes a page and a tab for each entry of kTabTexts and remembers the tab at its enumeration
// value. The pages stay empty here; BuildTabSockets adds the cells.
void cOutputsForm::CreateTabs()
{
    mTabGroup = new cTabGroup;
    for (int i = 0; i < NUMBER_OF_TABS; ++i) {
        auto* page = new QWidget(this);
        // A page takes the tab widget's size at this moment, so setupUi must have run before.
        page->setFixedSize(mUi->mTabWidget->size());
        const QString label = Tr(kTabTexts[i].mLabel, "Tab label");
        auto* tab = new cTab(label, page);
        tab->setObjectName(label + QStringLiteral(" Tab"));
        mTabs[std::size_t(i)] = tab;
        mTabGroup->AddTab(tab);
    }
    mUi->mNorthToolbar->SetTitle(Tr("I/O", "Page title"));
    mUi->mTabBar->SetStyle(&kJoinedRowTabStyle);
    mUi->mTabWidget->Setup(mUi->mTabBar, &kJoinedRowTabStyle);
    mUi->mTabWidget->AddTabGroup(mTabGroup);
    mUi->mTabWidget->ShowTabGroup(mTabGroup);
}

// Makes the socket groups of the tabs from firstTab to lastTab, both included. It adds cells
// without looking for earlier ones, so it is reached through BuildTabSockets, which lets each tab
// through once.
void cOutputsForm::CreateSocketGroups(int firstTab, int lastTab)
{
    const cSocketManager* sockets = Sockets();
    const auto record = [](const char* title, bool input, const QList<cSocket*>& list, int count, int columns,
                           int height) {
        sSocketGroupRecord made;
        made.mInputSockets = input ? 1 : 0;
        made.mFirstSocket = 0;
        // The count given is the most the group is laid out for; a shorter socket list gives fewer
        // cells.
        made.mSocketCount = std::min<int>(count, int(list.size()));
        made.mSockets = list;
        made.mColumns = columns;
        made.mCellHeight = height;
        made.mLabel = Tr(title);
        return made;
    };
    // Places a group on its tab's page at height y and hands its cells to AddSocketGroupToTab. The
    // first argument of the widget is false for the groups that stand for a detachable device,
    // which are filled in by device reports.
    const auto group = [this](int tab, const char* title, bool connected, int y, const QList<sSocketGroupRecord>& rows) {
        QWidget* page = mTabs[std::size_t(tab)]->GetPage();
        auto* made = new cSocketGroupWidget(connected, page, this);
        made->move(0, y);
        made->Setup(rows, Tr(title, "Box label"));
        // A group made while its page is shown must be shown itself.
        if (page->isVisible())
            made->show();
        AddSocketGroupToTab(tab, made);
        return made;
    };
    // Without a socket manager there is nothing to show and the tab stays empty.
    if (sockets == nullptr)
        return;
    const QList<cSocket*> none;
    for (int tab = firstTab; tab <= lastTab; ++tab) {
        switch (tab) {
        case TAB_QUORL:
            // The index in mDeviceGroups is the device position: 0 for this group, 1 for the
            // expander on the next tab and 2 for the expander on the Surface tab.
            // HandleDeviceConnection uses the reported position as this index.
            mDeviceGroups[0] = group(tab, QT_TRANSLATE_NOOP("cOutputsForm", "Quorl"), false, 0,
                                     { record(QT_TRANSLATE_NOOP("cOutputsForm", "INPUTS"), true,
                                              sockets->mRemoteInputSockets, 24, 8, 82),
                                       record(QT_TRANSLATE_NOOP("cOutputsForm", "OUTPUTS"), false,
                                              sockets->mRemoteOutputSockets, 12, 4, 82) });
            break;
        case TAB_QUORL_EXPANDER:
            mDeviceGroups[1] = group(tab, QT_TRANSLATE_NOOP("cOutputsForm", "Quorl EXPANDER"), false, 0,
                                     { record(QT_TRANSLATE_NOOP("cOutputsForm", "INPUTS"), true,
                                              sockets->mRemoteExpanderInputSockets, 16, 8, 82),
                                       record(QT_TRANSLATE_NOOP("cOutputsForm", "OUTPUTS"), false,
                                              sockets->mRemoteExpanderOutputSockets, 8, 4, 82) });
            break;
        case TAB_SURFACE:
            group(tab, QT_TRANSLATE_NOOP("cOutputsForm", "Dravo SURFACE"), true, 0,
                  { record(QT_TRANSLATE_NOOP("cOutputsForm", "INPUTS"), true, sockets->mLocalInputSockets, 8, 10, 82),
                    record(QT_TRANSLATE_NOOP("cOutputsForm", "USB"), true, sockets->mUSBInputSockets, 2, 2, 82),
                    record(QT_TRANSLATE_NOOP("cOutputsForm", "OUTPUTS"), false, sockets->mLocalOutputSockets, 10, 10,
                           82),
                    record(QT_TRANSLATE_NOOP("cOutputsForm", "USB"), false, sockets->mUSBOutputSockets, 2, 2, 82) });
            // Shares the tab with the surface's own sockets. Its cells are appended after theirs,
            // so a run of highlighted cells can pass from the upper group into this one.
            mDeviceGroups[2] = group(tab, QT_TRANSLATE_NOOP("cOutputsForm", "EXPANDER"), false, 285,
                                     { record(QT_TRANSLATE_NOOP("cOutputsForm", "INPUTS"), true,
                                              sockets->mLocalExpanderInputSockets, 8, 8, 82),
                                       record(QT_TRANSLATE_NOOP("cOutputsForm", "OUTPUTS"), false,
                                              sockets->mLocalExpanderOutputSockets, 4, 4, 82) });
            break;
        case TAB_IO_PORT_IN:
            group(tab, QT_TRANSLATE_NOOP("cOutputsForm", "I/O PORT INPUTS"), true, 0,
                  { record("", true, sockets->mIOPortInputSockets, 64, 12, 60) });
            break;
        case TAB_IO_PORT_OUT:
            group(tab, QT_TRANSLATE_NOOP("cOutputsForm", "I/O PORT OUTPUTS"), true, 0,
                  { record("", false, sockets->mIOPortOutputSockets, 64, 12, 60) });
            break;
        case TAB_MONITOR:
            group(tab, QT_TRANSLATE_NOOP("cOutputsForm", "MONITOR OUTPUTS"), true, 0,
                  { record(QT_TRANSLATE_NOOP("cOutputsForm", "OUTPUTS"), false, sockets->mMonitorOutputSockets, 40,
                           12, 60) });
            break;
        default:
            break;
        }
    }
    Q_UNUSED(none);
}

// Builds a tab's cells at the first request and does nothing after that or for a tab number out of
// range. The flag is what keeps the three ways in (constructor, timer and first use) from adding
// the same cells twice.
void cOutputsForm::BuildTabSockets(int tab)
{
    if (tab < 0 || tab >= NUMBER_OF_TABS || mTabSocketsBuilt[std::size_t(tab)])
        return;
    mTabSocketsBuilt[std::size_t(tab)] = true;
    CreateSocketGroups(tab, tab);
}

// Builds the first tab that has no cells yet and asks to be called again. Tabs that were opened in
// the meantime are skipped by their flag, and the chain ends with the call that finds all flags
// set.
void cOutputsForm::BuildNextTabSockets()
{
    const auto next = std::find(mTabSocketsBuilt.begin(), mTabSocketsBuilt.end(), false);
    if (next == mTabSocketsBuilt.end())
        return;
    BuildTabSockets(int(next - mTabSocketsBuilt.begin()));
    // The next one after the events that came meanwhile; the timer goes with the page.
    QTimer::singleShot(0, this, &cOutputsForm::BuildNextTabSockets);
}

// Builds the tab first if need be, so the caller does not see an empty list merely because the
// timer has not reached it. The tab must lie within the enumeration, since it also indexes the
// array.
const QList<cSocketWidget*>& cOutputsForm::GetInputCells(int tab)
{
    BuildTabSockets(tab);
    return mInputCells[std::size_t(tab)];
}

const QList<cSocketWidget*>& cOutputsForm::GetOutputCells(int tab)
{
    BuildTabSockets(tab);
    return mOutputCells[std::size_t(tab)];
}

// Appends the cells in the order of the groups. This flat order is the one in which SelectSockets
// extends a run, so the order of the group calls decides which cell follows which.
void cOutputsForm::AddSocketGroupToTab(int tab, cSocketGroupWidget* group)
{
    connect(group, &cSocketGroupWidget::SocketTouched, this, &cOutputsForm::SocketWidgetTouched);
    connect(group, &cSocketGroupWidget::SocketAudioChanged, this, &cOutputsForm::SocketWidgetAudioChanged);
    mInputCells[std::size_t(tab)].append(group->GetInputSockets());
    mOutputCells[std::size_t(tab)].append(group->GetOutputSockets());
}

void cOutputsForm::SetupMonitorModeButtons()
{
    SetupSwitch(mUi->mAviomModeButton, GREEN_LATCH_KEY_STYLE, Tr("Aviom Mode"));
    SetupSwitch(mUi->mTzFourModeButton, GREEN_LATCH_KEY_STYLE, Tr("TZ-4 Mode"));
    mUi->mAviomModeButton->setGeometry(680, 350, 100, 35);
    mUi->mTzFourModeButton->setGeometry(680, 390, 100, 35);
    // The radio container joins the two buttons into one switch, so a single driver carries the
    // mode for both.
    mMonitorModeGroup = new cRadioButtonContainer(this);
    mMonitorModeGroup->AddButton(mUi->mTzFourModeButton);
    mMonitorModeGroup->AddButton(mUi->mAviomModeButton);
    mMonitorModeDriver = new cSwitchControlDriverWrapper(mMonitorModeGroup, "Outputs Form Monitor Mode Switch");
}

void cOutputsForm::SetupSocketSwitches()
{
    SetupSwitch(mUi->mPolaritySwitch, YELLOW_BUTTON_STYLE, CommonTr("Polarity", "Processing control"));
    SetupSwitch(mUi->mStereoLinkSwitch, GREEN_BUTTON_STYLE, Tr("Stereo Link"));
    // Both start hidden; UpdateSocketSwitches shows them for a socket that has the matching
    // parameter.
    mUi->mPolaritySwitch->hide();
    mUi->mStereoLinkSwitch->hide();
    mPolarityDriver = new cSwitchControlDriverWrapper(mUi->mPolaritySwitch, "UI_IO_PolaritySwitchDriver");
    cRegistryLocker lock;
    // This driver gets no widget. Its state is a byte with the bits of several pairs, so
    // StereoLinkDriverChanged and StereoLinkSwitchPressed translate between that byte and the
    // on/off button.
    mStereoLinkDriver = new cSwitchWidgetDriver(nullptr, "UI_IO_StereoLinkSwitchDriver");
}

void cOutputsForm::SetupTexts()
{
    mUi->mStereoWarningTextField->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mStereoWarningTextField->SetAlignment(Qt::AlignCenter);
    mUi->mSocketDescription->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mSocketDescription->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetupSwitch(mUi->mApplyButton, GREEN_KEY_STYLE, CommonTr("Apply", "Button label"));
    SetupSwitch(mUi->mCancelButton, RED_KEY_STYLE, CommonTr("Cancel", "Button label"));
    // Both stay disabled until UpdateAssignmentState finds something that differs from the
    // socket's present patch.
    mUi->mApplyButton->setEnabled(false);
    mUi->mCancelButton->setEnabled(false);
}

// Creates the rows for both directions, the list driver and the Start and End fields with their
// drivers. The rows live as long as the page; FillTypeSelect puts one of the two lists into the
// list box for each selection.
void cOutputsForm::SetupAssignmentControls()
{
    cListSelectionWidget* select = mUi->mSourceTypeSelect;
    select->CreatePopup(this);
    if (select->GetPopup() != nullptr)
        select->GetPopup()->SetHelpLinks(QStringLiteral("ChannelTypeSelect"));

    const auto target = [this](const QString& text, eAudioTargetType type, int id) {
        mTargetTypeList.append(new cIOListItem(text, type, id));
    };
    // Unassigned must stay ahead of the other rows with INVALID_TARGET (Output Sockets and Monitor
    // Out). The search by type takes the first match, and those two are reached by their list id
    // instead.
    target(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned")), INVALID_TARGET,
           ID_UNASSIGNED);
    target(TypeName(STRIP_INPUT), TARGET_CHANNEL_INPUTS, ID_INPUT);
    target(TypeName(STRIP_MONO_GROUP), TARGET_MONO_GROUP_EXT_INPUTS, ID_MONO_GROUP);
    target(TypeName(STRIP_STEREO_GROUP), TARGET_STEREO_GROUP_EXT_INPUTS_LEFT, ID_STEREO_GROUP);
    target(TypeName(STRIP_MONO_AUX), TARGET_MONO_AUX_EXT_INPUTS, ID_MONO_AUX);
    target(TypeName(STRIP_STEREO_AUX), TARGET_STEREO_AUX_EXT_INPUTS_LEFT, ID_STEREO_AUX);
    // Main LR and Main M/C share one target type and differ by number: 0 and 1 are LR, 2 is M/C.
    // The M/C row has to follow the LR row directly, because the selection code steps from one to
    // the next.
    target(TypeName(STRIP_MAIN_LR), TARGET_MAIN_EXT_INPUTS, ID_MAIN_LR);
    target(TypeName(STRIP_MAIN_MC), TARGET_MAIN_EXT_INPUTS, ID_MAIN_MC);
    target(TypeName(STRIP_MONO_MATRIX), TARGET_MONO_MATRIX_EXT_INPUTS, ID_MONO_MATRIX);
    target(TypeName(STRIP_STEREO_MATRIX), TARGET_STEREO_MATRIX_EXT_INPUTS_LEFT, ID_STEREO_MATRIX);
    target(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "PAFL")), TARGET_PAFL,
           ID_PAFL_TARGET);
    target(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "Talkback")), TARGET_TALKBACK,
           ID_TALKBACK);
    target(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "Output Sockets")),
           INVALID_TARGET, ID_OUTPUT_SOCKETS);
    target(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "I/O Port Out")),
           TARGET_IO_PORT_OUTPUTS, ID_IO_PORT_OUT);
    target(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "Monitor Out")), INVALID_TARGET,
           ID_MONITOR_OUT);

    const auto source = [this](const QString& text, eAudioSourceType type, int id) {
        mSourceTypeList.append(new cIOListItem(text, type, id));
    };
    source(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned")),
           SOURCE_MUTED_CHANNEL, ID_UNASSIGNED);
    source(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "Input Direct Out")),
           SOURCE_DIRECT_OUTPUTS, ID_INPUT);
    source(TypeName(STRIP_MONO_GROUP), SOURCE_MONO_GROUP_OUTPUTS, ID_MONO_GROUP);
    source(TypeName(STRIP_STEREO_GROUP), SOURCE_STEREO_GROUP_OUTPUTS, ID_STEREO_GROUP);
    source(TypeName(STRIP_MONO_AUX), SOURCE_MONO_AUX_OUTPUTS, ID_MONO_AUX);
    source(TypeName(STRIP_STEREO_AUX), SOURCE_STEREO_AUX_OUTPUTS, ID_STEREO_AUX);
    // The same neighbours as in the target list, and for the same reason: the source search also
    // finds LR first and steps on to M/C for number 2.
    source(TypeName(STRIP_MAIN_LR), SOURCE_MAIN_OUTPUTS, ID_MAIN_LR);
    source(TypeName(STRIP_MAIN_MC), SOURCE_MAIN_OUTPUTS, ID_MAIN_MC);
    source(TypeName(STRIP_MONO_MATRIX), SOURCE_MONO_MATRIX_OUTPUTS, ID_MONO_MATRIX);
    source(TypeName(STRIP_STEREO_MATRIX), SOURCE_STEREO_MATRIX_OUTPUTS, ID_STEREO_MATRIX);
    source(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "PAFL")), SOURCE_UTILITY_OUTPUTS,
           ID_PAFL_SOURCE);
    source(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX")),
           SOURCE_FX_UNIT_OUTPUTS, ID_RACK_FX);
    // The source type is only a filler here. Sockets of this row are found through
    // SocketToSocketList, and the shared type leads to no mix-up, as a muted source is looked up
    // by the Unassigned id.
    source(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "Input Sockets")),
           SOURCE_MUTED_CHANNEL, ID_INPUT_SOCKETS);
    source(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "I/O Port In")),
           SOURCE_IO_PORT_INPUTS, ID_IO_PORT_IN);
    source(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "Wedge")), SOURCE_WEDGE,
           ID_WEDGE);
    source(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "IEM")), SOURCE_IEM, ID_IEM);
    source(AudioText(QT_TRANSLATE_NOOP("cUICommonTr", "USB Play")), SOURCE_LOCAL_INPUTS,
           ID_USB_PLAY);

    mTypeListDriver = new cListboxControlDriverWrapper(select->GetListbox(), "OutputsChannelSelectDriver",
                                                       External(), 0);
    mTypeListDriver->setParent(select->GetListbox());

    // Wraps a value field in a captioned component that covers the field's old rectangle. The
    // rectangle is read before the height is changed, so the caption and the value together fill
    // the space that the layout reserved.
    const auto caption = [this](cValueWidget* value, const QString& text) {
        const QRect area = value->geometry();
        auto* labelled = new cLabeledComponent(value->parentWidget());
        labelled->setObjectName(value->objectName() + QStringLiteral(" Caption"));
        labelled->setGeometry(area);
        // The caption takes the top of the value's place; the value keeps the rest.
        value->setFixedHeight(area.height() - 24);
        labelled->Setup(text, &FC_SWIS_BLKCN_12_255_255_255, value, 2, 0);
        value->Setup(&FC_SWIS_BLKCN_12_255_255_255, 0);
        labelled->show();
    };
    caption(mUi->mSourceStartIndexValue, CommonTr("Start", nullptr));
    caption(mUi->mSourceStopIndexValue, CommonTr("End", nullptr));
    mUi->mSourceStartDescription->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mSourceStopDescription->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    // Both fields start on the plain number list; a row replaces the list and the range when it is
    // taken.
    const sDataList* mono = cKivUIUtility::GetMonoNumberList();
    cRegistryLocker lock;
    mStartIndexDriver = new cUserControlDataRepresenter(mUi->mSourceStartIndexValue, "OutputsSourceIndexDriver", mono,
                                                        External(), eControlRepresentation::DELTA, false);
    mStopIndexDriver = new cUserControlDataRepresenter(mUi->mSourceStopIndexValue, "OutputsStopIndexDriver", mono,
                                                       External(), eControlRepresentation::DELTA, false);
}

void cOutputsForm::CreateInfoMenu()
{
    mInfoMenu = new cSouthToolbarContextMenu(400, 300, this);
    SetSouthToolbarContextMenu(mInfoMenu);
    SetContextMenuCaption(Tr("INFO", "Context menu label"));
    QWidget* content = mInfoMenu->GetContentPanel();
    mInfoUi->setupUi(content);
    mInfoUi->mContainer->SetStyle(8, true);
    mInfoUi->mTextDisplay->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mInfoUi->mTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetInfoMenuEnabled(false);
}

// Keeps the menu's own state up to date even while the page is inactive, and tells the toolbar at
// once only if the page is the active one.
void cOutputsForm::SetInfoMenuEnabled(bool enabled)
{
    // The menu's own enabled state is what the page offers the south toolbar when it is active.
    mInfoMenu->setEnabled(enabled);
    if (IsActive())
        SetContextMenuAvailable(enabled);
}

// The two blockers over the control panel are switched by UpdatePermissionBlocking according to
// the direction of the selected socket. The monitor mode buttons get blockers that this page does
// not switch afterwards.
void cOutputsForm::CreatePermissionBlockers()
{
    mInputPatchBlocker = new cPermissionBlockingWidget(mUi->mControlPanel, this, PERMISSION_INPUT_PATCHBAY);
    mOutputPatchBlocker = new cPermissionBlockingWidget(mUi->mControlPanel, this, PERMISSION_OUTPUT_AND_FX_PATCHBAY);
    new cPermissionBlockingWidget(mUi->mAviomModeButton, this, PERMISSION_OUTPUT_AND_FX_PATCHBAY);
    new cPermissionBlockingWidget(mUi->mTzFourModeButton, this, PERMISSION_OUTPUT_AND_FX_PATCHBAY);
}

// Connects the page to the network: the device status drivers first, then the monitor mode buttons
// with the master node's parameter. The names are built with the discovered unit's prefix.
void cOutputsForm::LinkNetworkObjects()
{
    for (cQuorlDeviceStatusDriver* driver : mDeviceStatusDrivers)
        driver->Link(false);
    const std::string master = DiscoveredNamePrefix() + sQuorlMasterNodeParameters::kObjectName;
    // The linking command needs the name of the driver's network object, so without one the
    // buttons are not linked.
    const cNetObject* modeObject = mMonitorModeDriver->GetNetObject();
    // Both ways: the buttons show the unit's monitor port mode and set it.
    if (modeObject != nullptr)
        AddParameterLinkingCommand(master.c_str(), kMonitorPortMode, modeObject->GetObjectName(), M_SWITCH_STATE, true,
                                   0, 1);
}

// Screen state and tabs --------------------------------------------------------------------------

void cOutputsForm::SetScreenState(eScreenState state)
{
    // State 4 is the one value accepted, and it opens the Surface tab; others are reported and
    // leave the tab as it is.
    if (int(state) != 4) {
        VX_REPORT_ERROR("Unknown Screen State %d", int(state));
        return;
    }
    mUi->mTabWidget->RequestTabChangeToTab(mTabs[TAB_SURFACE]);
}

// Runs after the tab widget has switched. It builds the tab's cells if the timer has not done so,
// sets the help topic and drops the selection, because the selected cell belongs to the tab that
// was left.
void cOutputsForm::TabChanged(UBYTE index)
{
    mCurrentTabIndex = index;
    UpdateMonitorModeVisibility();
    cTab* current = mTabGroup->GetCurrentTab();
    // The position in mTabs gives the enumeration value that BuildTabSockets and kTabTexts need. A
    // tab not found gives the array's size and ends in the error branch.
    const int tab = int(std::find(mTabs.begin(), mTabs.end(), current) - mTabs.begin());
    if (current == nullptr || tab >= NUMBER_OF_TABS) {
        VX_REPORT_ERROR("Unhandled IO tab change ('%s' at index %d)",
                        current != nullptr ? qPrintable(current->GetLabel()) : "", int(index));
    } else {
        BuildTabSockets(tab);
        SetHelpLinks(QStringLiteral("IO"), QString::fromLatin1(kTabTexts[tab].mHelpTopic));
    }
    ResetSelection();
}

void cOutputsForm::UpdateMonitorModeVisibility()
{
    const bool monitor = mTabGroup->GetCurrentTab() == mTabs[TAB_MONITOR];
    mUi->mAviomModeButton->setVisible(monitor);
    mUi->mTzFourModeButton->setVisible(monitor);
}

// Drops the selection first, since the rows' ranges and the patch shown may no longer hold, then
// lets the cells read their audio again. Tabs without cells have empty lists and get the new state
// when they are built.
void cOutputsForm::MixerConfigurationChanged(bool)
{
    ResetSelection();
    for (int tab = 0; tab < NUMBER_OF_TABS; ++tab) {
        for (cSocketWidget* cell : mInputCells[std::size_t(tab)])
            cell->SocketAudioChanged();
        for (cSocketWidget* cell : mOutputCells[std::size_t(tab)])
            cell->SocketAudioChanged();
    }
}

// The page lives as long as the shell, across connections: the links of the unit it connects to
// (and any later change of them) reach the L and R marks, the cells' texts and the stereo checks.
void cOutputsForm::InputConfigurationChanged()
{
    FillInputChannelTexts();
    MixerConfigurationChanged(false);
}

// Selection --------------------------------------------------------------------------------------

void cOutputsForm::SocketWidgetTouched(cSocketWidget* cell, bool wasHighlighted)
{
    // A touch on the selected cell counts only if the cell was highlighted, and then it deselects.
    // Without that condition the same cell could be reported again and lose its selection.
    if (cell == nullptr || (cell == mSelectedSocket && !wasHighlighted))
        return;
    // The old socket's controls must be unlinked while mSelectedSocket still points to it; with a
    // null selection the function returns without doing so.
    LinkSelectedSocketControls(true);
    if (mSelectedSocket != nullptr)
        ClearSelectedSockets();
    // Touching the selected cell again ends the selection. Another cell becomes the selection and
    // the only highlighted cell, which is the state that linking the switches requires.
    if (cell == mSelectedSocket) {
        mSelectedSocket = nullptr;
    } else {
        mSelectedSocket = cell;
        mHighlightedSockets.append(cell);
        cell->SetSelected(true);
        cell->update();
    }
    SelectionRefresh();
    // Comes after the refresh because the row found there may widen the highlight, for example to
    // the two cells of a stereo target. With more than one cell highlighted nothing is linked.
    LinkSelectedSocketControls(false);
}

// Follows a patch that was changed elsewhere, but only for the selected cell and while it alone is
// highlighted. A wider run is an assignment in progress, and reading the patch again would throw
// it away.
void cOutputsForm::SocketWidgetAudioChanged(cSocketWidget* cell)
{
    if (cell == nullptr || cell != mSelectedSocket || mHighlightedSockets.size() != 1)
        return;
    UpdateSourceTypeAndIndexValuesForSelectedSocket();
    UpdateSocketDescription();
    UpdateAssignmentState();
}

// Brings everything in line with mSelectedSocket. The patch is read first because it settles the
// row, the indices and the highlighted run, and the steps after it depend on those.
void cOutputsForm::SelectionRefresh()
{
    UpdateSourceTypeAndIndexValuesForSelectedSocket();
    UpdateSocketDescription();
    UpdatePermissionBlocking();
    UpdateSocketSwitches();
    UpdateAssignmentState();
}

void cOutputsForm::ClearSelectedSockets()
{
    for (cSocketWidget* cell : mHighlightedSockets)
        cell->SetSelected(false);
    mHighlightedSockets.clear();
}

// Replaces the highlight by up to count cells from position first and stops at the end of the
// list. mSelectedSocket is left alone, so it remains the anchor from which the run is measured.
void cOutputsForm::SelectSockets(const QList<cSocketWidget*>& cells, int first, int count)
{
    ClearSelectedSockets();
    for (int position = first; position < first + count && position < cells.size(); ++position) {
        cells[position]->SetSelected(true);
        mHighlightedSockets.append(cells[position]);
    }
}

// Ends the selection altogether. The unlinking must come before mSelectedSocket is cleared, for it
// works on the selected socket. A pending End correction is dropped with the selection it belonged
// to.
void cOutputsForm::ResetSelection()
{
    LinkSelectedSocketControls(true);
    ClearSelectedSockets();
    mSelectedSocket = nullptr;
    mStopCorrectionPending = false;
    SelectionRefresh();
    // Called here as well because the refresh takes its short way out without a socket and does
    // not reach the range update that would otherwise clear the location names.
    UpdateSourceIndexDescriptions();
}

// Describes one socket: its type, its number counted from 1, and in the info menu what it feeds or
// is fed by. For no socket, or for a run of several, the texts are emptied and the menu is
// disabled.
void cOutputsForm::UpdateSocketDescription()
{
    cSocket* socket = mSelectedSocket != nullptr ? mSelectedSocket->GetSocket() : nullptr;
    if (socket == nullptr || mHighlightedSockets.size() != 1) {
        mUi->mSocketDescription->SetText(QString());
        mInfoUi->mTextDisplay->SetText(QString());
        SetInfoMenuEnabled(false);
        return;
    }
    mUi->mSocketDescription->SetText(Tr("Socket: %1, %2", "%1:Socket description, %2:Socket number")
                                         .arg(socket->GetTypeName())
                                         .arg(socket->GetPort() + 1));
    QString text;
    if (socket->IsInput()) {
        mInfoUi->mContainer->SetTitle(Tr("Destinations"), 32, Qt::Horizontal, Qt::AlignHCenter);
        // An input may feed several points and gets a line for each; an output has a single
        // source.
        if (const cAudioSendPoint* point = socket->GetSendPoint()) {
            for (const cAudioRecievePoint* target : point->GetRecievePoints())
                text += target->GetDescription() + QLatin1Char('\n');
        }
    } else {
        mInfoUi->mContainer->SetTitle(Tr("Source"), 32, Qt::Horizontal, Qt::AlignHCenter);
        if (const cAudioRecievePoint* point = socket->GetRecievePoint()) {
            if (const cAudioSendPoint* source = point->GetSendPoint())
                text = source->GetDescription();
        }
    }
    mInfoUi->mTextDisplay->SetText(text);
    SetInfoMenuEnabled(true);
}

// An input socket is guarded by the input patching permission and an output socket by the output
// one, so at most one blocker checks at a time. With nothing selected neither does.
void cOutputsForm::UpdatePermissionBlocking()
{
    const cSocket* socket = mSelectedSocket != nullptr ? mSelectedSocket->GetSocket() : nullptr;
    mOutputPatchBlocker->SetPermissionCheckEnabled(socket != nullptr && !socket->IsInput());
    mInputPatchBlocker->SetPermissionCheckEnabled(socket != nullptr && socket->IsInput());
}

// Shows the polarity and stereo link switches where the socket has a polarity parameter or a pair
// mask. A run of several cells shows neither, as the switches act on one socket.
void cOutputsForm::UpdateSocketSwitches()
{
    const cSocket* socket = mSelectedSocket != nullptr ? mSelectedSocket->GetSocket() : nullptr;
    bool polarity = false;
    bool stereoLink = false;
    if (socket != nullptr && mHighlightedSockets.size() <= 1) {
        polarity = socket->GetPolarityParam() != 0;
        stereoLink = socket->GetAviomPairMask() != 0;
    }
    // Asks whether the switches would be visible within this page, so the answer holds even while
    // the page itself is hidden. If nothing changes, the links are left untouched.
    if (mUi->mPolaritySwitch->isVisibleTo(this) == polarity
        && mUi->mStereoLinkSwitch->isVisibleTo(this) == stereoLink)
        return;
    // Unlinked before the change and linked again after it, so the links follow the socket and the
    // highlight as they now stand. The second call links nothing if several cells are highlighted.
    LinkSelectedSocketControls(true);
    mUi->mPolaritySwitch->setVisible(polarity);
    mUi->mStereoLinkSwitch->setVisible(stereoLink);
    LinkSelectedSocketControls(false);
}

// Links the two switch drivers to the selected socket's parameters, or takes those links away. A
// parameter of 0 means that there is no such control, and it is skipped. Call it to unlink before
// the selection changes and to link after.
void cOutputsForm::LinkSelectedSocketControls(bool unlink)
{
    if (mSelectedSocket == nullptr || mSelectedSocket->GetSocket() == nullptr)
        return;
    const cSocket* socket = mSelectedSocket->GetSocket();
    const UBYTE flag = unlink ? 0xFF : 0x00;
    UWORD polarity = 0;
    UWORD stereoLink = 0;
    // Unlinking uses the parameters remembered when linking, not the socket's present ones, so it
    // removes the link that was actually made. Setting them to 0 makes a second unlink do nothing.
    if (unlink) {
        polarity = mLinkedPolarityParameter;
        stereoLink = mLinkedStereoLinkParameter;
        mLinkedPolarityParameter = 0;
        mLinkedStereoLinkParameter = 0;
    } else {
        // A run of cells has no single socket to control, so nothing is linked for it.
        if (mHighlightedSockets.size() != 1)
            return;
        polarity = socket->GetPolarityParam();
        mLinkedPolarityParameter = polarity;
        if (socket->GetAviomPairMask() != 0) {
            stereoLink = socket->GetAviomRelativeParam();
            const char* device = socket->GetAviomSourceName();
            // The device name is kept for the later unlink, which must name the same device. It is
            // cut to 127 characters, and a null name becomes an empty one.
            mStereoLinkDevice = std::string(device != nullptr ? device : "").substr(0, 127);
        }
        mLinkedStereoLinkParameter = stereoLink;
    }
    if (polarity != 0) {
        const std::string name = DiscoveredNamePrefix() + sOutputPolarityParameters::kObjectName;
        mPolarityDriver->Link(name.c_str(), cParameterMethod(polarity), flag, 1);
    }
    if (stereoLink != 0) {
        mStereoLinkDriver->LinkFrom(mStereoLinkDevice.c_str(), cParameterMethod(stereoLink), flag, 1);
        // Shows the state the driver already holds, since the button would otherwise keep the look
        // of the socket selected before until the next change.
        if (!unlink)
            StereoLinkDriverChanged(mStereoLinkDriver->GetSwitchState());
    }
}

// Picks this socket's pair out of the shared byte. With mask 0x04 a state of 0x05 turns the button
// on and 0x01 turns it off. Without a socket the mask is 0 and the button is off.
void cOutputsForm::StereoLinkDriverChanged(UBYTE state)
{
    const cSocket* socket = mSelectedSocket != nullptr ? mSelectedSocket->GetSocket() : nullptr;
    const UBYTE mask = socket != nullptr ? socket->GetAviomPairMask() : 0;
    mUi->mStereoLinkSwitch->SetState((state & mask) != 0 ? 1 : 0);
}

// Flips the bits of this pair and sends the whole byte, so the other pairs keep their setting:
// state 0x05 with mask 0x04 becomes 0x01. The button is updated at once from the new byte. Nothing
// is sent while no link parameter is held.
void cOutputsForm::StereoLinkSwitchPressed()
{
    const cSocket* socket = mSelectedSocket != nullptr ? mSelectedSocket->GetSocket() : nullptr;
    if (socket == nullptr || mLinkedStereoLinkParameter == 0)
        return;
    const UBYTE state = UBYTE(mStereoLinkDriver->GetSwitchState() ^ socket->GetAviomPairMask());
    mStereoLinkDriver->SetControlState(state);
    StereoLinkDriverChanged(state);
}

// Devices ----------------------------------------------------------------------------------------

void cOutputsForm::DeviceIsConnectedChanged(bool connected, UBYTE device)
{
    if (device >= kNumberOfDevices)
        return;
    const std::size_t d = device;
    // Clears the group only on a real change from connected to not connected. The position must
    // still be known at this point, because it tells which group to clear.
    if (!connected && mDeviceConnected[d])
        HandleDeviceDisconnection(device);
    if (connected) {
        // A new connection is expected to start with board id and position both withdrawn. If one
        // is still held it is reported, and the connection is noted all the same.
        if (mDeviceBoardIdReceived[d])
            VX_REPORT_ERROR("DeviceId %d connected while BoardId was still active", int(device));
        else if (mDevicePositionReceived[d])
            VX_REPORT_ERROR("DeviceId %d connected while DevicePosition was still active", int(device));
    }
    mDeviceConnected[d] = connected;
}

// Stores the id at once but does not connect on its first arrival: the position that follows
// completes the connection. A withdrawn id (255) only clears the received mark.
void cOutputsForm::DeviceBoardIdChanged(UBYTE boardId, UBYTE device)
{
    if (device >= kNumberOfDevices)
        return;
    const std::size_t d = device;
    mDeviceBoardId[d] = boardId;
    if (boardId == kNone) {
        mDeviceBoardIdReceived[d] = false;
        return;
    }
    if (!mDeviceBoardIdReceived[d]) {
        mDeviceBoardIdReceived[d] = true;
        return;
    }
    // The board changed while its place is known, so the group is cleared and filled again with
    // the new name and socket counts.
    if (mDevicePositionReceived[d]) {
        HandleDeviceDisconnection(device);
        HandleDeviceConnection(device);
    } else {
        VX_REPORT_ERROR("DeviceId %d changed to BoardId %d without disconnect, no DevicePosition received",
                        int(device), int(boardId));
    }
}

// The arrival of a position is what makes the connection, with the board id held by then. The
// value 255 withdraws the position and leaves the group's display to the disconnect report.
void cOutputsForm::DevicePositionChanged(UBYTE position, UBYTE device)
{
    if (device >= kNumberOfDevices)
        return;
    const std::size_t d = device;
    if (position == kNone) {
        mDevicePosition[d] = position;
        mDevicePositionReceived[d] = false;
        return;
    }
    if (!mDevicePositionReceived[d]) {
        mDevicePosition[d] = position;
        mDevicePositionReceived[d] = true;
        HandleDeviceConnection(device);
    } else if (!mDeviceBoardIdReceived[d]) {
        mDevicePosition[d] = position;
        VX_REPORT_ERROR("DeviceId %d changed to DevicePosition %d without disconnect, no BoardId received",
                        int(device), int(position));
    } else {
        // The old position must still be stored while the group is cleared. For a move from 0 to 2
        // this clears group 0, then stores 2, then fills group 2; storing first would clear the
        // wrong group.
        HandleDeviceDisconnection(device);
        mDevicePosition[d] = position;
        HandleDeviceConnection(device);
    }
}

// Turns the board id into a name and socket counts and passes them to the group at the device's
// position. An unknown id or a position without a group is reported and changes nothing.
void cOutputsForm::HandleDeviceConnection(int device)
{
    const std::size_t d = std::size_t(device);
    QString name;
    UBYTE inputs = 0;
    UBYTE outputs = 0;
    switch (mDeviceBoardId[d]) {
    case 0:
        name = QStringLiteral("QN5307");
        inputs = 24;
        outputs = 12;
        break;
    case 1:
        name = QStringLiteral("QN39");
        inputs = 8;
        outputs = 4;
        // This board is shown in group 1 even when it reports position 0. The corrected position
        // is written back, so that a later disconnect clears the group that was really filled.
        if (mDevicePosition[d] == 0)
            mDevicePosition[d] = 1;
        break;
    case 2:
        name = QStringLiteral("QK507");
        inputs = 16;
        outputs = 8;
        break;
    default:
        VX_REPORT_ERROR("Unhandled device board id:%d", int(mDeviceBoardId[d]));
        return;
    }
    // The range is tested before the array is read, and the pointer is tested because a group
    // exists only after its tab was built with a socket manager.
    if (mDevicePosition[d] >= kNumberOfDeviceGroups || mDeviceGroups[mDevicePosition[d]] == nullptr) {
        VX_REPORT_ERROR("Unhandled device position");
        return;
    }
    mDeviceGroups[mDevicePosition[d]]->HandleDeviceConnection(name, inputs, outputs);
}

// Empties the group at the stored position, so it has to run before that position is overwritten.
void cOutputsForm::HandleDeviceDisconnection(int device)
{
    const UBYTE position = mDevicePosition[std::size_t(device)];
    if (position >= kNumberOfDeviceGroups || mDeviceGroups[position] == nullptr) {
        VX_REPORT_ERROR("Unhandled device position");
        return;
    }
    mDeviceGroups[position]->ClearDeviceConnection();
}

// Source assignment ------------------------------------------------------------------------------

eAudioTargetType cOutputsForm::GetLeftStereoSideEquivalentForAudioTargetType(eAudioTargetType type)
{
    // Treats a right-hand target like its left-hand partner, so a socket feeding the right side
    // finds the row that carries the left type. Taking 1 off relies on each right type directly
    // following its left type in the enumeration.
    switch (type) {
    case TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_AUX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT:
    case TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_AUX_EXT_INPUTS_RIGHT:
    case TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT:
        return eAudioTargetType(type - 1);
    default:
        // The unsigned comparison also catches negative values, which turn into very large ones.
        if (ULONG(type) >= ULONG(kNumberOfAudioTargetTypes)) {
            VX_REPORT_ERROR("Unhandled eAudioTargetType:%d", int(type));
            return INVALID_TARGET;
        }
        return type;
    }
}

// The cells that a run may cover: those on the current tab with the direction of the selected
// socket. It is null without a selection or with a tab number out of range, and
// UpdateSelectedSocketRange then clears the highlight.
const QList<cSocketWidget*>* cOutputsForm::CurrentCells() const
{
    if (mSelectedSocket == nullptr || mSelectedSocket->GetSocket() == nullptr || mCurrentTabIndex < 0
        || mCurrentTabIndex >= NUMBER_OF_TABS)
        return nullptr;
    const std::size_t tab = std::size_t(mCurrentTabIndex);
    return mSelectedSocket->GetSocket()->IsInput() ? &mInputCells[tab] : &mOutputCells[tab];
}

bool cOutputsForm::IsListIdStereo(int id) const
{
    return id >= 0 && id < kNumberOfListIds && kListIds[id].mStereo;
}

// Loads the rows for the selected socket's direction, or none when there is no selection. The rows
// themselves are reused, not made anew.
void cOutputsForm::FillTypeSelect()
{
    cListSelectionWidget* select = mUi->mSourceTypeSelect;
    // Emptying and refilling the list is no choice of a row: the socket's own row is taken after.
    disconnect(select, &cListSelectionWidget::CurrentIndexChanged, this, &cOutputsForm::SourceTypeSelectChanged);
    select->RemoveAllItems();
    if (mCurrentTypeList != nullptr) {
        // All at once and announced, so that the popup lays itself out for the rows it now holds.
        select->GetListbox()->AddItems(QList<cAbstractListItem*>(mCurrentTypeList->cbegin(), mCurrentTypeList->cend()));
    }
    // Every disconnect in this page is paired with one connect, so a choice by the user runs the
    // slot once.
    connect(select, &cListSelectionWidget::CurrentIndexChanged, this, &cOutputsForm::SourceTypeSelectChanged);
}

// Reads the selected socket's present patch and shows it as a row and an index. It also records
// them as the applied state, against which UpdateAssignmentState judges whether there is anything
// to apply. Without a socket it empties the list and disables the fields.
void cOutputsForm::UpdateSourceTypeAndIndexValuesForSelectedSocket()
{
    cListSelectionWidget* select = mUi->mSourceTypeSelect;
    const cSocket* socket = mSelectedSocket != nullptr ? mSelectedSocket->GetSocket() : nullptr;
    if (socket == nullptr) {
        mCurrentTypeList = nullptr;
        FillTypeSelect();
        select->setEnabled(false);
        mSelectedSourceTypeListItem = nullptr;
        mAppliedRow = nullptr;
        const sDataList* mono = cKivUIUtility::GetMonoNumberList();
        mStartIndexDriver->SetDataListAndSelection(mono, 0);
        mStopIndexDriver->SetDataListAndSelection(mono, 0);
        mStartIndex = 0;
        mStopIndex = 0;
        mUi->mSourceStartIndexValue->setEnabled(false);
        mUi->mSourceStopIndexValue->setEnabled(false);
        // A field that is being disabled must not stay connected to the external controller.
        // Another widget's connection is left alone.
        if (cExternalControllerManagerBase* external = External()) {
            if (external->GetConnectedWidget() == mUi->mSourceStartIndexValue)
                mUi->mSourceStartIndexValue->PublicRequestDisconnection();
            else if (external->GetConnectedWidget() == mUi->mSourceStopIndexValue)
                mUi->mSourceStopIndexValue->PublicRequestDisconnection();
        }
        return;
    }

    // An input socket is patched to targets and an output socket takes a source, so the direction
    // decides which rows are offered.
    mCurrentTypeList = socket->IsInput() ? &mTargetTypeList : &mSourceTypeList;
    FillTypeSelect();
    select->setEnabled(true);
    mUi->mSourceStartIndexValue->setEnabled(true);
    mUi->mSourceStopIndexValue->setEnabled(true);
    // Offers the End field to the external controller only if nothing else holds it, since End is
    // the value that widens the run.
    if (cExternalControllerManagerBase* external = External()) {
        if (external->GetConnectedWidget() == nullptr)
            mUi->mSourceStopIndexValue->PublicRequestConnection();
    }

    const cSocketManager* sockets = Sockets();
    int id = -1;
    eAudioTargetType targetType = INVALID_TARGET;
    eAudioSourceType sourceType = SOURCE_MUTED_CHANNEL;
    bool byTarget = false;
    bool bySource = false;
    int index = 0;
    // The patch leads to a row in one of three ways: by list id for sockets, I/O ports and
    // Unassigned, by target type, or by source type. If none of them is set, no row will match.
    if (socket->IsInput()) {
        const cAudioRecievePoint* target = FirstTarget(socket->GetSendPoint(), Points());
        if (const cSocket* other = SocketOf(target)) {
            if (other->GetLocation() == SOCKET_LOCATION_MONITOR) {
                // The socket's number within the monitor outputs (its routing number counts from 20).
                id = ID_MONITOR_OUT;
                index = other->GetPort();
            } else if (other->GetLocation() == SOCKET_LOCATION_IO_PORT) {
                id = ID_IO_PORT_OUT;
                index = other->GetNumber();
            } else if (IsStageBoxLocation(other->GetLocation()) && sockets != nullptr) {
                id = ID_OUTPUT_SOCKETS;
                // The row's index is the place in the combined list, the same list from which
                // ApplyPressed takes the socket. The const is cast away only to search the list of
                // non-const pointers.
                index = int(sockets->mOutputSockets.indexOf(const_cast<cSocket*>(other)));
            } else {
                VX_REPORT_ERROR("Unhandled SourceSocket Location: %d", int(other->GetLocation()));
            }
        } else if (target != nullptr) {
            targetType = target->GetTargetType();
            index = target->GetTargetNumber();
            byTarget = true;
        }
    } else {
        const cAudioRecievePoint* own = socket->GetRecievePoint();
        const cAudioSendPoint* source = own != nullptr ? own->GetSendPoint() : nullptr;
        if (const cSocket* other = SocketOf(source)) {
            if (IsStageBoxLocation(other->GetLocation()) && sockets != nullptr) {
                id = ID_INPUT_SOCKETS;
                index = int(sockets->mInputSockets.indexOf(const_cast<cSocket*>(other)));
            } else if (other->GetLocation() == SOCKET_LOCATION_IO_PORT) {
                id = ID_IO_PORT_IN;
                index = other->GetNumber();
            } else if (other->GetLocation() == SOCKET_LOCATION_USB) {
                id = ID_USB_PLAY;
                index = other->GetPort();
            } else {
                VX_REPORT_ERROR("Unhandled SourceSocket Location: %d", int(other->GetLocation()));
            }
        } else if (source == nullptr || source->GetSourceType() == SOURCE_MUTED_CHANNEL) {
            id = ID_UNASSIGNED;
            index = 0;
        } else {
            sourceType = source->GetSourceType();
            index = source->GetSourceNumber();
            bySource = true;
        }
    }
    // A socket missing from its list gives -1, which is raised to 0 because the indices are later
    // passed on as unsigned values.
    index = std::max(index, 0);

    int row = -1;
    // The first matching row wins, so the order of rows that share a type matters. Targets are
    // compared by their left-hand type, which lets either side of a stereo target find the same
    // row.
    for (int i = 0; i < mCurrentTypeList->size() && row < 0; ++i) {
        const cIOListItem* item = (*mCurrentTypeList)[i];
        if (id >= 0) {
            if (item->mItemId == id)
                row = i;
        } else if (byTarget) {
            if (GetLeftStereoSideEquivalentForAudioTargetType(item->mTargetType)
                == GetLeftStereoSideEquivalentForAudioTargetType(targetType))
                row = i;
        } else if (bySource) {
            if (item->mSourceType == sourceType)
                row = i;
        }
    }
    // A main number of 2 matches the LR row by type but belongs to M/C. The next row is taken with
    // index 0, and ApplyPressed turns that 0 back into 2.
    if (row >= 0 && (*mCurrentTypeList)[row]->mItemId == ID_MAIN_LR && index == 2
        && row + 1 < mCurrentTypeList->size()) {
        ++row;
        index = 0;
    }
    // A source of a row's type that lies beyond the row's range cannot be shown by it either: the
    // talkback and the signal generator are utility outputs, as PAFL L and R are.
    if (row >= 0 && bySource && index >= IndexRangeForRow((*mCurrentTypeList)[row]).mCount)
        row = -1;
    if (row < 0) {
        // A patch the list cannot show (an FX return, an insert return, ...): no row is taken, so
        // nothing of the socket selected before (its row, its indices) can be applied to this one.
        mSelectedSourceTypeListItem = nullptr;
        // With no applied row, a row picked by the user afterwards differs from it, and Apply
        // becomes available.
        mAppliedRow = nullptr;
        mHalveStereoIndices = false;
        mStartIndex = 0;
        mStopIndex = 0;
        mAppliedIndex = 0;
        const sDataList* mono = cKivUIUtility::GetMonoNumberList();
        mStartIndexDriver->SetDataListAndSelection(mono, 0);
        mStopIndexDriver->SetDataListAndSelection(mono, 0);
        return;
    }
    // Sets the shown and the applied state to the same row and index, so Apply stays disabled
    // until the user changes one of them.
    mSelectedSourceTypeListItem = (*mCurrentTypeList)[row];
    mAppliedRow = mSelectedSourceTypeListItem;
    mStartIndex = index;
    mStopIndex = index;
    mAppliedIndex = index;
    // Showing the existing patch is no choice by the user. The slot would reset the indices to 0,
    // so it is disconnected and the update is called directly without a reset.
    disconnect(select, &cListSelectionWidget::CurrentIndexChanged, this, &cOutputsForm::SourceTypeSelectChanged);
    select->SetSelectedIndex(row);
    UpdateSourceTypeForSelectedListItem(false);
    connect(select, &cListSelectionWidget::CurrentIndexChanged, this, &cOutputsForm::SourceTypeSelectChanged);
}

// The user's choice of a row: the indices start again from 0 and the buttons are judged anew.
void cOutputsForm::SourceTypeSelectChanged(int)
{
    UpdateSourceTypeForSelectedListItem(true);
    UpdateAssignmentState();
}

// Takes the list's selected row as the current one, then sets the ranges of Start and End and
// highlights the run. The ranges come first because the run is computed from the clipped indices.
// Without a selected socket or row it reports and keeps the old state.
void cOutputsForm::UpdateSourceTypeForSelectedListItem(bool reset)
{
    if (mSelectedSocket == nullptr) {
        VX_REPORT_ERROR("No SelectedSocket");
        return;
    }
    auto* row = dynamic_cast<cIOListItem*>(mUi->mSourceTypeSelect->GetSelectedItem());
    if (row == nullptr) {
        VX_REPORT_ERROR("No abstract item found in list.");
        return;
    }
    mSelectedSourceTypeListItem = row;
    mSelectedSourceType = row->mSourceType;
    mSelectedTargetType = row->mTargetType;
    UpdateSourceIndexDataRepresentersForSourceType(reset);
    UpdateSelectedSocketRange();
}

bool cOutputsForm::IsSelectedSocketInput() const
{
    return mSelectedSocket != nullptr && mSelectedSocket->GetSocket() != nullptr
        && mSelectedSocket->GetSocket()->IsInput();
}

// Stereo mixer targets are offered as whole pairs to input sockets, so index 0 means the first
// pair. For an output socket the same row lists left and right separately.
bool cOutputsForm::IsRowHalved(const cIOListItem* row) const
{
    const int id = row->mItemId;
    return id >= 0 && id < kNumberOfListIds && kListIds[id].mHalvedForInput && IsSelectedSocketInput();
}

// Works out which texts a row's index fields show and how many indices are valid. It depends on
// the direction of the selected socket as well as on the row, and changes nothing, so it can also
// test whether a patch fits a row.
cOutputsForm::sIndexRange cOutputsForm::IndexRangeForRow(const cIOListItem* row) const
{
    const int id = row->mItemId;
    const bool input = IsSelectedSocketInput();
    const bool known = id >= 0 && id < kNumberOfListIds;
    const bool halve = IsRowHalved(row);
    const bool stereo = IsListIdStereo(id);
    const sDataList* mono = cKivUIUtility::GetMonoNumberList();
    sIndexRange range { mono, kMonoCount, true };
    if (known && kListIds[id].mFixedCount != 0) {
        const int fixed = kListIds[id].mFixedCount;
        // Main LR has a fixed count of 2: for an input socket that is 2 / 2 = 1 pair in plain
        // numbers, for an output socket 2 sides with left/right texts.
        if (stereo) {
            range.mList = halve ? mono : cKivUIUtility::GetLeftRightNumberList();
            range.mCount = halve ? fixed / 2 : fixed;
        } else {
            range.mCount = fixed;
        }
    } else if (id == ID_UNASSIGNED) {
        range.mCount = kMonoCount;
    } else if (id == ID_RACK_FX || id == ID_INPUT_SOCKETS || id == ID_OUTPUT_SOCKETS || (id == ID_INPUT && input)) {
        // These rows have a list of their own whose length is the valid count, so no separate
        // limit is set on the drivers. The input row belongs here only for targets; as a direct
        // output it is counted by the point manager below.
        range.mList = id == ID_RACK_FX        ? cKivUIUtility::GetFXUnitOutputList()
                    : id == ID_INPUT_SOCKETS  ? cKivUIUtility::GetStageBoxInputSocketList()
                    : id == ID_OUTPUT_SOCKETS ? cKivUIUtility::GetStageBoxOutputSocketList()
                                              : GetInputChannelList();
        range.mCount = range.mList != nullptr ? range.mList->mCount : 0;
        range.mLimited = false;
    } else {
        // The remaining rows follow the mixer's present configuration: the point manager says how
        // many points of the row's type exist. Without a manager the count is 0 and is raised to 1
        // below.
        range.mList = stereo && !halve ? cKivUIUtility::GetLeftRightNumberList() : mono;
        range.mCount = 0;
        if (const cAudioSendRecievePointManager* points = Points())
            range.mCount = input ? points->GetNumberOfRecievePoints(row->mTargetType)
                                 : points->GetNumberOfSendPoints(row->mSourceType);
    }
    if (range.mList == nullptr)
        range.mList = mono;
    // At least one index is always left, so count - 1 cannot become negative and wrap when it is
    // passed as a UWORD. The count also never exceeds a list that has entries.
    range.mCount = std::max(1, std::min<int>(range.mCount, range.mList->mCount));
    return range;
}

// Gives the Start and End drivers the list and range of the current row and sets both to the
// stored indices.
void cOutputsForm::UpdateSourceIndexDataRepresentersForSourceType(bool reset)
{
    const cIOListItem* row = mSelectedSourceTypeListItem;
    if (row == nullptr) {
        VX_REPORT_ERROR(
            "Cannot UpdateSourceIndexDataRepresentersForSourceType() where mSelectedSourceTypeListItem is NULL");
        return;
    }
    mHalveStereoIndices = IsRowHalved(row);
    const sIndexRange range = IndexRangeForRow(row);
    const int count = range.mCount;
    // A new row starts from index 0 but keeps the width of the run: Start 4 and End 6 become 0 and
    // 2. The cells already highlighted thus stay covered as far as the new row allows.
    if (reset) {
        const int width = mStopIndex - mStartIndex;
        mStartIndex = 0;
        mStopIndex = width;
    }
    // A row with fewer entries shortens the run. With Start 0, End 7 and four entries, End becomes
    // 3.
    mStopIndex = std::min(mStopIndex, count - 1);
    // The shared number lists are longer than many rows need, so their range is limited to the
    // first count entries. The other lists are used in full.
    if (range.mLimited) {
        mStartIndexDriver->SetDataListRangeAndSelection(range.mList, 0, UWORD(count - 1), UWORD(mStartIndex));
        mStopIndexDriver->SetDataListRangeAndSelection(range.mList, 0, UWORD(count - 1), UWORD(mStopIndex));
    } else {
        mStartIndexDriver->SetDataListAndSelection(range.mList, UWORD(mStartIndex));
        mStopIndexDriver->SetDataListAndSelection(range.mList, UWORD(mStopIndex));
    }
}

// Highlights one cell per index from the selected cell onwards, or two per index for halved rows,
// and refreshes what depends on the number of cells.
void cOutputsForm::UpdateSelectedSocketRange()
{
    const QList<cSocketWidget*>* cells = CurrentCells();
    if (cells == nullptr || cells->isEmpty()) {
        ClearSelectedSockets();
    } else {
        int count = mStopIndex - mStartIndex + 1;
        const int position = int(cells->indexOf(mSelectedSocket));
        // The number of cells from the selected one to the end of the tab, itself included. A run
        // does not wrap round or go on to another tab.
        const int available = int(cells->size()) - std::max(position, 0);
        // The indices ask for more cells than are left. With the cell at position 6 of 8 there are
        // 2 left; Start 0 and End 4 ask for 5, so End is set back to 0 + 2 - 1 = 1. The highlight
        // waits for the corrected value.
        if (count > available) {
            // The corrected End comes back through the pump as another End change.
            mStopCorrectionPending = true;
            mStopIndexDriver->ShowSelectedData(UWORD(mStartIndex + available - 1));
        } else {
            // Each index is a pair here: Start 0 and End 1 are two targets and cover four cells.
            // The run is cut off at the end of the tab.
            if (mHalveStereoIndices)
                count = std::min(count * 2, available);
            SelectSockets(*cells, std::max(position, 0), std::max(count, 1));
        }
    }
    UpdateSocketSwitches();
    UpdateSourceIndexDescriptions();
}

// A new Start pulls End along, so moving Start leaves a run of one. A repeated value is ignored,
// which also stops the echo of values the page has set itself.
void cOutputsForm::SourceStartSelectedDataChanged(UWORD value)
{
    if (int(value) == mStartIndex)
        return;
    mStartIndex = value;
    // The rest of the update happens when End's change arrives in SourceStopSelectedDataChanged.
    // If End already has this value no such change is to come, so a wider highlight is brought up
    // to date here.
    if (int(value) != mStopIndex) {
        mStopIndexDriver->ShowSelectedData(value);
    } else if (mHighlightedSockets.size() > 1) {
        UpdateSelectedSocketRange();
        UpdateAssignmentState();
        UpdateSocketDescription();
    }
}

// Each arriving End value settles an earlier correction, so the flag is cleared first and set
// again below if this value needs correcting too.
void cOutputsForm::SourceStopSelectedDataChanged(UWORD value)
{
    mStopCorrectionPending = false;
    // Nothing moved, but the flag may just have been cleared, and Apply depends on it.
    if (int(value) == mStopIndex) {
        UpdateAssignmentState();
        return;
    }
    mStopIndex = value;
    // End may not lie before Start. With Start 4 and End turned to 2, the field is set back to 4;
    // until that value arrives the pending flag keeps Apply disabled.
    if (int(value) < mStartIndex) {
        mStopCorrectionPending = true;
        mStopIndexDriver->ShowSelectedData(UWORD(mStartIndex));
        UpdateAssignmentState();
    } else {
        UpdateSelectedSocketRange();
        UpdateAssignmentState();
        UpdateSocketDescription();
    }
}

// Names the place of the first and last socket next to Start and End. This applies to the two rows
// that run through the combined socket lists; for other rows the texts are cleared.
void cOutputsForm::UpdateSourceIndexDescriptions()
{
    QString start;
    QString stop;
    if (mSelectedSocket != nullptr) {
        if (mSelectedSourceTypeListItem == nullptr) {
            VX_REPORT_ERROR("Cannot UpdateSourceIndexDescriptions() where mSelectedSourceTypeListItem is NULL");
        } else if (const cSocketManager* sockets = Sockets()) {
            const int id = mSelectedSourceTypeListItem->mItemId;
            if (id == ID_INPUT_SOCKETS || id == ID_OUTPUT_SOCKETS) {
                const QList<cSocket*>& list = id == ID_INPUT_SOCKETS ? sockets->mInputSockets : sockets->mOutputSockets;
                if (mStartIndex >= 0 && mStartIndex < list.size())
                    start = list[mStartIndex]->GetLocationName();
                if (mStopIndex >= 0 && mStopIndex < list.size())
                    stop = list[mStopIndex]->GetLocationName();
            }
        }
    }
    mUi->mSourceStartDescription->SetText(start);
    mUi->mSourceStopDescription->SetText(stop);
}

// Tells whether an index is one side of a stereo pair. The ids listed are those marked stereo in
// kListIds, and the two must stay in step. For the input row it depends on whether that channel is
// linked on the connected unit.
bool cOutputsForm::IsSourceIndexStereo(int index) const
{
    if (mSelectedSourceTypeListItem == nullptr)
        return false;
    const int id = mSelectedSourceTypeListItem->mItemId;
    if (id == ID_STEREO_GROUP || id == ID_STEREO_AUX || id == ID_STEREO_MATRIX || id == ID_MAIN_LR || id == ID_IEM
        || id == ID_USB_PLAY || id == ID_PAFL_SOURCE)
        return true;
    return id == ID_INPUT && index >= 0 && index < kNumberOfInputChannels && IsDiscoveredInputLinked(UBYTE(index));
}

// Tells whether the run would split a stereo pair or put its left side on an even-numbered socket.
// Ports count from 0, so an even port is an odd socket number and takes a left side.
bool cOutputsForm::IsStereoAssignmentInvalid() const
{
    const cSocket* socket = mSelectedSocket != nullptr ? mSelectedSocket->GetSocket() : nullptr;
    if (socket == nullptr)
        return false;
    const int n = socket->GetPort();
    int stereoCount = 0;
    bool misaligned = false;
    for (int i = mStartIndex; i <= mStopIndex; ++i) {
        if (!IsSourceIndexStereo(i))
            continue;
        // Only the first stereo index is checked for its place, as later ones follow in step with
        // the cells. With channels 5 and 6 linked (indices 4 and 5), Start 3 on port 3 puts index
        // 4 on port 4, which fits; on port 2 it would land on port 3.
        if (stereoCount == 0 && (i % 2 != 0 || (n + (i - mStartIndex)) % 2 != 0))
            misaligned = true;
        ++stereoCount;
    }
    // In a halved row each index already is a full pair, so it is enough that the run begins on an
    // even port.
    if (mHalveStereoIndices)
        return n % 2 != 0;
    // An odd number of stereo indices means that a pair is cut: Start 4 and End 4 take the left
    // side of channels 5 and 6 without the right one.
    return misaligned || stereoCount % 2 != 0;
}

// Decides the warning text and the two buttons. The stereo check concerns input sockets; an output
// may take either side of a stereo source by itself.
void cOutputsForm::UpdateAssignmentState()
{
    const cSocket* socket = mSelectedSocket != nullptr ? mSelectedSocket->GetSocket() : nullptr;
    bool enabled = false;
    if (socket == nullptr) {
        mUi->mStereoWarningTextField->SetText(QString());
    } else if (socket->IsInput() && IsStereoAssignmentInvalid()) {
        mUi->mStereoWarningTextField->SetText(Tr("Stereo assignment only works over Odd(L)/Even(R) pair"));
    } else {
        mUi->mStereoWarningTextField->SetText(QString());
        // There is something to apply if the row or the index differs from the patch read from the
        // socket, or if the run is longer than one index. Without a row there is nothing to apply.
        enabled = mSelectedSourceTypeListItem != nullptr
               && (mSelectedSourceTypeListItem != mAppliedRow || mStartIndex != mAppliedIndex
                   || mStopIndex != mStartIndex);
    }
    // Cancel only shows the patch again; Apply also waits for a corrected End.
    mUi->mApplyButton->setEnabled(enabled && !mStopCorrectionPending);
    mUi->mCancelButton->setEnabled(enabled);
}

// The sockets behind a row whose index counts sockets and not mixer points. ApplyPressed uses the
// index directly in this list, so the order must be the one in which the index was worked out.
// Other rows get an empty list.
QList<cSocket*> cOutputsForm::SocketToSocketList(int id) const
{
    const cSocketManager* sockets = Sockets();
    if (sockets == nullptr)
        return {};
    switch (id) {
    case ID_INPUT_SOCKETS:
        return sockets->mInputSockets;
    case ID_OUTPUT_SOCKETS:
        return sockets->mOutputSockets;
    case ID_MONITOR_OUT:
        return sockets->mMonitorOutputSockets;
    case ID_USB_PLAY:
        return sockets->mUSBInputSockets;
    default:
        return {};
    }
}

// Builds the tasks for all highlighted cells and hands them over together. An index without a
// point ends the function before that, so a run is either passed on as a whole or not at all.
void cOutputsForm::ApplyPressed()
{
    const cIOListItem* row = mSelectedSourceTypeListItem;
    if (row == nullptr) {
        VX_REPORT_ERROR("Cannot ApplyPressed() where mSelectedSourceTypeListItem is NULL");
        return;
    }
    cAudioSendRecievePointManager* points = Points();
    if (points == nullptr || mHighlightedSockets.isEmpty())
        return;
    if (mStopCorrectionPending) {
        VX_REPORT_ERROR("Outputs page: Apply refused while the End value is being corrected");
        return;
    }
    QList<cAudioSendRecievePointManager::sASRPMTask> tasks;
    const int id = row->mItemId;
    // The direction of the highlighted socket decides which end is used: an input is patched to
    // the target, an output is assigned the source. The other argument is ignored and may be null.
    const auto taskFor = [&tasks](const cSocket* socket, cAudioRecievePoint* target, cAudioSendPoint* source) {
        if (socket->IsInput())
            tasks.append(socket->CreatePatchTasks(target));
        else
            tasks.append(socket->CreateAssignTask(source));
    };
    // Every cell gets the same point, number 0 of the row's type, so the index does not advance.
    if (id == ID_UNASSIGNED) {
        for (const cSocketWidget* cell : mHighlightedSockets) {
            const cSocket* socket = cell->GetSocket();
            if (socket == nullptr)
                continue;
            taskFor(socket, points->GetRecievePoint(mSelectedTargetType, 0),
                    points->GetSendPoint(mSelectedSourceType, 0));
        }
    } else {
        // The M/C row shows index 0 while its point is number 2 of the main points. Other rows
        // start from the value in the Start field.
        int index = id == ID_MAIN_MC ? 2 : int(mStartIndexDriver->GetSelectedData());
        const bool socketToSocket =
            id == ID_INPUT_SOCKETS || id == ID_OUTPUT_SOCKETS || id == ID_MONITOR_OUT || id == ID_USB_PLAY;
        const QList<cSocket*> list = SocketToSocketList(id);
        // In a halved row two neighbouring cells share one index, so the loop visits the left cell
        // of each pair: cells 0 and 2 get indices 0 and 1. The right cells get no call of their
        // own here.
        const int step = mHalveStereoIndices ? 2 : 1;
        for (int i = 0; i < mHighlightedSockets.size(); i += step) {
            const cSocket* socket = mHighlightedSockets[i]->GetSocket();
            if (socket == nullptr)
                continue;
            // While End travels through the pump the range can outrun the list: refuse the batch.
            cAudioRecievePoint* target = nullptr;
            cAudioSendPoint* source = nullptr;
            if (socketToSocket) {
                if (index < 0 || index >= list.size()) {
                    VX_REPORT_ERROR("Outputs page: index %d is outside the %d sockets of the chosen list", index,
                                    int(list.size()));
                    return;
                }
                target = list[index]->GetRecievePoint();
                source = list[index]->GetSendPoint();
            } else {
                const int count = socket->IsInput() ? points->GetNumberOfRecievePoints(mSelectedTargetType)
                                                    : points->GetNumberOfSendPoints(mSelectedSourceType);
                if (index < 0 || index >= count) {
                    VX_REPORT_ERROR("Outputs page: index %d is outside the %d points of the chosen type", index,
                                    count);
                    return;
                }
                target = points->GetRecievePoint(mSelectedTargetType, UBYTE(index));
                source = points->GetSendPoint(mSelectedSourceType, UBYTE(index));
            }
            // Only the end that this socket's direction needs has to exist. A missing one refuses
            // the whole batch.
            if ((socket->IsInput() && target == nullptr) || (!socket->IsInput() && source == nullptr)) {
                VX_REPORT_ERROR("Outputs page: no point at index %d of the chosen list", index);
                return;
            }
            taskFor(socket, target, source);
            ++index;
        }
    }
    // The tasks are run before the selection is reset, and the reset then clears the row and
    // indices they were built from.
    points->ActionTasks(tasks);
    ResetSelection();
}

// Discards the unapplied choice but keeps the socket selected. The highlight shrinks to that one
// cell, and the refresh reads its patch again, which restores the row and the indices.
void cOutputsForm::CancelPressed()
{
    if (mSelectedSocket == nullptr)
        return;
    // The links are taken off and made again around the refresh, as in a fresh selection, because
    // the switches may have been unlinked or hidden while a run was highlighted.
    LinkSelectedSocketControls(true);
    ClearSelectedSockets();
    mHighlightedSockets.append(mSelectedSocket);
    mSelectedSocket->SetSelected(true);
    mStopCorrectionPending = false;
    SelectionRefresh();
    LinkSelectedSocketControls(false);
}
