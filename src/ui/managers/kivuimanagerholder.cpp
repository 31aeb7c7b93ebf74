/*
 * Owns the managers of the user interface, makes them in two phases and passes model changes on as
 * Qt signals. Instance creates the holder and runs phase one; InitialEnquiryComplete makes the
 * rest, once. Later managers are given pointers to earlier ones, so the destructor follows those
 * dependencies and takes back what was lent to cShowMemberServices before deleting it. The network
 * listeners call the setters here, and the selection setters emit only on a change. The
 * application's hooks live outside the holder, so they can be installed before it exists.
 */
#include "ui/managers/kivuimanagerholder.h"

#include "console/channels/channelmanager.h"
#include "console/channels/routingmanager.h"
#include "console/fxunits/fxrack.h"
#include "console/managers/uibankswitchermanager.h"
#include "console/managers/uicopypasteresetmanager.h"
#include "console/managers/uicustomrotarymanager.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/managers/uioptioncardmanager.h"
#include "console/managers/uisoftcontrolmanager.h"
#include "console/managers/uiunitnamemanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/optioncards/optioncard.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/discoveredunit.h"
#include "console/libraries/librarymanager.h"
#include "console/show/quicknamemanager.h"
#include "console/show/custommeteringmanager.h"
#include "console/show/showmanager.h"
#include "console/show/showmemberservices.h"
#include "console/sockets/socketmanager.h"
#include "model/scenes/patchintermediate.h"
#include "net/core/errorreport.h"
#include "net/core/processinstance.h"
#include "net/core/registryrouter.h"
#include "net/files/preferencesmanager.h"
#include "net/files/sceneplaylistmanager.h"
#include "net/files/uifirmwareversions.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/fx/fximages.h"
#include "ui/graphics/switchstylemanager.h"
#include "ui/meters/compskinimages.h"
#include "ui/images/ammimages.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuichannelmapperlistener.h"
#include "ui/managers/kivuichannelselectlistener.h"
#include "ui/managers/kivuichanneltypenames.h"
#include "ui/utility/kivuiutility.h"

#include <QWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMutex>
#include <QMutexLocker>
#include <string>

namespace {

vx::cProcessInstance<cKivUIManagerHolder> gKivUIManagerHolder;

QMutex gApplicationHooksLock; // guards gApplicationHooks
cKivUIManagerHolder::sApplicationHooks gApplicationHooks;

// Returns a copy, so callers run a hook after the mutex is released. A hook may then call
// SetApplicationHooks itself without blocking on the lock.
cKivUIManagerHolder::sApplicationHooks ApplicationHooks()
{
    QMutexLocker locker(&gApplicationHooksLock);
    return gApplicationHooks;
}

// Takes the pointer by reference so that the member itself becomes null. The null checks in the
// other methods then hold during teardown too, and a member that is null already is simply passed
// over.
template <typename T>
void DeleteMember(T*& member)
{
    delete member;
    member = nullptr;
}

} // namespace

const cKivSurfaceHardwareDiscoveryBase* cKivUIManagerHolder::GetSurfaceHardwareDiscovery()
{
    const sApplicationHooks hooks = ApplicationHooks();
    return hooks.mSurfaceHardwareDiscovery ? hooks.mSurfaceHardwareDiscovery() : nullptr;
}

// Replaces the whole set: a field left empty here drops the hook set before. The hardware
// discovery hook has to be in place before InitialEnquiryComplete, which asks for it once.
void cKivUIManagerHolder::SetApplicationHooks(const sApplicationHooks& hooks)
{
    QMutexLocker locker(&gApplicationHooksLock);
    gApplicationHooks = hooks;
}

namespace {

// A local static is built on first use, so a maker can be installed even during static
// initialisation. Access to it goes under gApplicationHooksLock as well.
std::function<QWidget*()>& ExternalControllerManagerMaker()
{
    static std::function<QWidget*()> maker;
    return maker;
}

} // namespace

// Has to be called before the first Instance(): phase one reads the maker once, and one installed
// later is not used.
void cKivUIManagerHolder::SetExternalControllerManagerMaker(std::function<QWidget*()> maker)
{
    QMutexLocker locker(&gApplicationHooksLock);
    ExternalControllerManagerMaker() = std::move(maker);
}

// Queued connections copy their arguments through the registered type. The names are spelt as in
// the signal signatures, typedefs such as UBYTE included, because a lookup by name must find that
// very spelling.
void cKivUIManagerHolder::RegisterMetaTypes()
{
    qRegisterMetaType<eApplicationMode>("eApplicationMode");
    qRegisterMetaType<cChannel*>("cChannel*");
    qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
    qRegisterMetaType<eOXILMode>("eOXILMode");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<eCustomRotaryId>("eCustomRotaryId");
    qRegisterMetaType<sCustomRotarySetting>("sCustomRotarySetting");
    qRegisterMetaType<sUIStripAssignmentEvent>("sUIStripAssignmentEvent");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
}

cKivUIManagerHolder* cKivUIManagerHolder::Instance()
{
    if (cKivUIManagerHolder* holder = gKivUIManagerHolder.ExistingInstance())
        return holder;
    bool made = false;
    cKivUIManagerHolder* holder = gKivUIManagerHolder.Instance([&made] {
        made = true;
        return new cKivUIManagerHolder;
    });
    // The flag is set only if this call's factory ran. A caller that lost the race gets the other
    // thread's holder and must not run phase one a second time.
    if (!made) {
        VX_REPORT_ERROR("KivUIManagerHolder creation contested. access may NULL");
        return holder;
    }
    // Outside the creation lock: a caller on another thread meanwhile gets the holder with its
    // first members still being made.
    holder->RunPhaseOne();
    return holder;
}

cKivUIManagerHolder* cKivUIManagerHolder::ExistingInstance()
{
    return gKivUIManagerHolder.ExistingInstance();
}

void cKivUIManagerHolder::DestroyInstance()
{
    delete gKivUIManagerHolder.Take();
}

cKivUIManagerHolder::cKivUIManagerHolder()
    : QObject(nullptr)
{
}

void cKivUIManagerHolder::RunPhaseOne()
{
    RegisterMetaTypes();
    cKivUIUtility::BuildValueLists();
    cFXGUIIdentity::BuildLookupTables();
    // Installed on the application, the filter sees events for the objects of the main thread
    // before they do. Without an application object the step is left out.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    // The application destroys the image manager at exit, not the holder.
    cImageManager::Instance();
    mFXImages = new cFXImages;
    mAMMImages = new cAMMImages;
    // The external controller manager before the routing manager; the UI firmware versions and
    // the four custom metering managers after it. The compressor-skin images read nothing until a
    // page asks.
    mCompSkinImages = new cCompSkinImages;
    mSwitchStyleManager = new cSwitchStyleManager;
    std::function<QWidget*()> makeExternalControllerManager;
    {
        // The maker is copied under the lock and called outside it, so a maker that sets hooks
        // itself does not block.
        QMutexLocker locker(&gApplicationHooksLock);
        makeExternalControllerManager = ExternalControllerManagerMaker();
    }
    if (makeExternalControllerManager)
        mExternalControllerManager = makeExternalControllerManager();
    mRoutingManager = new cRoutingManager;
    {
        cRegistryLocker locker;
        mUIFirmwareVersions = new cUIFirmwareVersions;
    }
}

void cKivUIManagerHolder::InitialEnquiryComplete(eApplicationMode mode)
{
    // Phase two is run once per holder; a second run would overwrite the members and lose the
    // first set of managers. The flag is set before the work starts, so a call that comes in
    // during it is refused as well.
    if (mPhaseTwoDone) {
        VX_REPORT_ERROR("UI managers made twice: InitialEnquiryComplete ignored");
        return;
    }
    mPhaseTwoDone = true;

    const sApplicationHooks hooks = ApplicationHooks();
    const cKivSurfaceHardwareDiscoveryBase* hardware =
        hooks.mSurfaceHardwareDiscovery ? hooks.mSurfaceHardwareDiscovery() : nullptr;
    if (!hardware)
        VX_REPORT_ERROR("No surface hardware discovery: the UI bank switcher and soft control managers are left out");
    cKivUIUtility::RefreshInputValueLists();

    {
        cRegistryLocker locker;
        if (mRoutingManager)
            mRoutingManager->UpdateMixerConfiguration();
        mUINameColourManager = new cUINameColourManager(cUINameColourManager::kObjectName);
        if (hardware)
            mUIBankSwitcherManager = new cUIBankSwitcherManager(cUIBankSwitcherManager::kObjectName, *hardware);
        mUICustomRotaryManager = new cUICustomRotaryManager(cUICustomRotaryManager::kObjectName);
        if (hardware)
            mUISoftControlManager = new cUISoftControlManager(
                cUISoftControlManager::kObjectName, cUISoftControlManager::kSurfaceSoftControlsName,
                hardware->GetNumberOfUserSwitches(), hardware->GetNumberOfUserLEDs());
        mUICopyPasteResetManager = new cUICopyPasteResetManager(cUICopyPasteResetManager::kObjectName);
        // A named string keeps the characters alive across both constructors below. Where the
        // prefix is used in a single call, the temporary lasts until the end of that statement.
        const std::string prefix = DiscoveredNamePrefix();
        mUIUserProfileManager = new cUIUserProfileManager(prefix.c_str(), &cKivUIManagerHolder::UserProfileEnquiryComplete);
        mUIOptionCardManager = new cUIOptionCardManager(prefix.c_str());
        mUIUnitNameManager = new cUIUnitNameManager(nullptr);
        // Made before the point manager, which gets only the bare pointer; the holder keeps the
        // ownership.
        mChannelTypeNames = std::make_unique<cKivUIChannelTypeNames>();
        mAudioSendRecievePointManager = new cAudioSendRecievePointManager(
            cAudioSendRecievePointManager::kObjectName, mUINameColourManager, mChannelTypeNames.get());
        mLibraryManager = new cLibraryManager;
        cShowMemberServices::SetLibraryManager(mLibraryManager);
    }

    // Needs the point manager and the name and colour manager from the block above, so it cannot
    // move ahead of it.
    mChannelManager = new cChannelManager(mAudioSendRecievePointManager, mUINameColourManager);
    {
        cRegistryLocker locker;
        mFXRack = new cFXRack(mAudioSendRecievePointManager);
    }
    mFXRack->LinkUnits(DiscoveredNamePrefix().c_str());
    mShowManager = new cShowManager(nullptr);
    connect(mShowManager, &cShowManager::ShowRecalled, this, &cKivUIManagerHolder::ShowRecalled);
    // Direct, so the receiver has finished before the show manager goes on past its signal. It
    // runs on whichever thread emits.
    connect(mShowManager, &cShowManager::RecallingShow, this, &cKivUIManagerHolder::RecallingShow,
            Qt::DirectConnection);
    if (mode == APPLICATION_MODE_LOCAL)
        mShowManager->LinkToEditorConnectionManager();

    mPreferencesManager = new cPreferencesManager(nullptr);
    cShowMemberServices::SetPreferencesManager(mPreferencesManager);
    mScenePlaylistManager = new cScenePlaylistManager(nullptr);
    {
        cRegistryLocker locker;
        mPatchIntermediate = new cPatchIntermediate(mScenePlaylistManager, DiscoveredNamePrefix());
    }
    cShowMemberServices::SetPatchIntermediate(mPatchIntermediate);
    // Made after the channel manager, because a selection arriving over the new link is looked up
    // there; without it the key would give null and clear the selection.
    mChannelSelectListener = new cKivUIChannelSelectListener(this);
    mChannelMapperListener = new cKivUIChannelMapperListener(this);
    mSocketManager = new cSocketManager({ mAudioSendRecievePointManager, mUIUserProfileManager, mUIOptionCardManager });

    // The four custom metering layouts, which a show recall restores and which follow the mixer
    // configuration.
    {
        cRegistryLocker locker;
        QList<cMeteringViewRecaller*> recallers;
        // The index serves as name suffix, constructor argument and array place alike: manager 2
        // is named with the prefix followed by "2" and is kept at index 2.
        for (UBYTE n = 0; n < cCustomMeteringManager::kNumberOfManagers; ++n) {
            const QByteArray name = cCustomMeteringManager::kNamePrefix + QByteArray::number(n);
            auto* manager = new cCustomMeteringManager(name.constData(), n);
            connect(this, &cKivUIManagerHolder::MixerConfigurationChanged, manager,
                    &cCustomMeteringManager::MixerConfigurationChanged);
            mCustomMeteringManagers[n] = manager;
            recallers << manager;
        }
        // The list holds bare pointers, so the destructor empties it before it deletes the
        // managers.
        cShowMemberServices::SetMeteringViewRecallers(recallers);
    }
}

cKivUIManagerHolder::~cKivUIManagerHolder()
{
    // Taken off first, so that no event is filtered through a holder that is partly torn down.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);

    // The custom metering managers go first when they exist. The listeners are network objects:
    // they go under the registry lock like the managers.
    {
        cRegistryLocker locker;
        cShowMemberServices::SetMeteringViewRecallers({});
        for (cCustomMeteringManager*& manager : mCustomMeteringManagers)
            DeleteMember(manager);
        // The listeners go before the channel manager, since they look channels up in it and call
        // back into this holder.
        DeleteMember(mChannelMapperListener);
        DeleteMember(mChannelSelectListener);
    }
    // The external controller manager (which takes itself off as the installed one).
    DeleteMember(mExternalControllerManager);
    DeleteMember(mShowManager);
    // Built on the point manager and the name and colour manager, so it goes before both.
    DeleteMember(mChannelManager);
    // Withdrawn before the delete, so that the show member services are not left with a pointer to
    // a deleted object. The preferences and library managers are handled in the same way.
    cShowMemberServices::SetPatchIntermediate(nullptr);
    {
        cRegistryLocker locker;
        // Goes before the scene playlist manager, which it was given at construction.
        DeleteMember(mPatchIntermediate);
    }
    DeleteMember(mScenePlaylistManager);
    {
        cRegistryLocker locker;
        DeleteMember(mFXRack);
    }
    // Was given the point, user profile and option card managers, so it goes while all three still
    // exist.
    DeleteMember(mSocketManager);
    cShowMemberServices::SetPreferencesManager(nullptr);
    DeleteMember(mPreferencesManager);

    {
        cRegistryLocker locker;
        cShowMemberServices::SetLibraryManager(nullptr);
        DeleteMember(mLibraryManager);
        DeleteMember(mUIFirmwareVersions);
        DeleteMember(mAudioSendRecievePointManager);
        // Only now, after the point manager that was lent the names, can they be released.
        mChannelTypeNames.reset();
        DeleteMember(mUINameColourManager);
        DeleteMember(mUIBankSwitcherManager);
        DeleteMember(mUICustomRotaryManager);
        DeleteMember(mUISoftControlManager);
        DeleteMember(mUICopyPasteResetManager);
        DeleteMember(mUIUserProfileManager);
        DeleteMember(mUIOptionCardManager);
        DeleteMember(mUIUnitNameManager);
    }
    DeleteMember(mFXImages);
    DeleteMember(mAMMImages);
    DeleteMember(mCompSkinImages);
    DeleteMember(mSwitchStyleManager);
    DeleteMember(mRoutingManager);
    cQuickNameManager::DestroyInstance();
    cKivUIUtility::ReleaseValueLists();
    cFXGUIIdentity::DestroyLookupTables();
}

// Reads the hooks at the time of the call, so a hook installed after the user profile manager was
// made is still reached.
void cKivUIManagerHolder::UserProfileEnquiryComplete()
{
    const sApplicationHooks hooks = ApplicationHooks();
    if (hooks.mUserProfileEnquiryComplete)
        hooks.mUserProfileEnquiryComplete();
}

void cKivUIManagerHolder::SetSelectedChannel(cChannel* channel)
{
    // A stereo pair is represented by its first channel. With 7 and 8 as a pair, selecting 8
    // stores 7, and selecting 7 afterwards announces nothing. A second channel without a partner
    // is kept as it is.
    if (channel && channel->IsStereo() && !channel->IsFirstOfPair() && channel->GetStereoPartner())
        channel = channel->GetStereoPartner();
    // Storing the new channel and fetching the old one is a single step, so repeats are dropped
    // here. This is what ends the round trip when the surface sends back a selection made in the
    // user interface.
    if (mSelectedChannel.exchange(channel) == channel)
        return;
    emit ChannelChanged(channel);
}

void cKivUIManagerHolder::SetSelectedMixChannel(cChannel* channel)
{
    if (channel && channel->IsStereo() && !channel->IsFirstOfPair() && channel->GetStereoPartner())
        channel = channel->GetStereoPartner();
    if (mSelectedMixChannel.exchange(channel) == channel)
        return;
    emit MixChannelChanged(channel);
}

void cKivUIManagerHolder::SetTalkbackState(bool on)
{
    emit TalkbackStateChanged(on);
}

// The value lists are refreshed first and the signal comes last, so that receivers find the
// descriptions and input channels already updated. A manager that is null is passed over.
void cKivUIManagerHolder::HandleInputConfigurationChange()
{
    cKivUIUtility::RefreshInputValueLists();
    if (mAudioSendRecievePointManager)
        mAudioSendRecievePointManager->RefreshInputPointDescriptions();
    if (mChannelManager)
        mChannelManager->UpdateInputChannels();
    emit InputConfigurationChanged();
}

// The first signal goes out while the old mix channels are still in place, the last when routing,
// effect send keys and mix channels have all been updated. The custom metering managers listen to
// the last one, so they see the new configuration. The flag is only passed on.
void cKivUIManagerHolder::HandleMixerConfigurationChange(bool flag)
{
    emit ChannelManagerAboutToChange();
    if (mRoutingManager)
        mRoutingManager->UpdateMixerConfiguration();
    if (mAudioSendRecievePointManager)
        mAudioSendRecievePointManager->UpdateFXSendPointKeys();
    if (mChannelManager)
        mChannelManager->UpdateMixChannels();
    emit MixerConfigurationChanged(flag);
}

// Reloads the playlist after a recall; the check covers a recall that arrives when the playlist
// manager is null, as it is during the later part of teardown.
void cKivUIManagerHolder::ShowRecalled()
{
    if (mScenePlaylistManager)
        mScenePlaylistManager->ReloadPlaylist();
}

bool cKivUIManagerHolder::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the event here, so no widget gets the release of F10. The press of the
    // key is not held back.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10)
        return true;
    return QObject::eventFilter(watched, event);
}
