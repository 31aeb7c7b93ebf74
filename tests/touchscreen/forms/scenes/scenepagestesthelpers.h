// The scene pages' test rig: a temporary data tree (the patches folder), the test router, a
// recording "Patch Manager" that answers nothing unless told, the real play-list manager and
// patch intermediate, the preferences and the user profiles (user 1 holds every permission, user
// 2 all but "Scene Edit"), the two scene-safe managers the safes pages link to, and the UI manager
// holder's first phase for the switch pictures.
#pragma once

#include "console/managers/uiuserprofilemanager.h"
#include "model/scenes/patchintermediate.h"
#include "net/core/netmethods.h"
#include "net/files/preferencesmanager.h"
#include "net/files/sceneplaylistmanager.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "touchscreen/forms/scenes/scenepageservices.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QTest>
#include <memory>

namespace scenepagestest {

inline constexpr ULONG kPasswordHash = 0x1234;
inline constexpr UWORD kEditorUser = 1;
inline constexpr UWORD kNoEditUser = 2;

// The "Cuelist.dat" bytes of these scene indexes.
inline QByteArray CueListBytes(const QList<UWORD>& scenes)
{
    QByteArray bytes(1, '\x01');
    for (UWORD scene : scenes) {
        bytes.append(char(scene & 0xFF));
        bytes.append(char(scene >> 8));
    }
    return bytes;
}

class cScenePagesRig
{
public:
    explicit cScenePagesRig(const QList<UWORD>& cueList = {})
    {
        cKivUIManagerHolder::Instance();
        {
            cRegistryLocker locker;
            for (const char* name : { "Scene safe manager", "Scenes Page Recall Filter manager" })
                mSafeManagers.push_back(std::make_unique<vxtest::cFakeModelObject>(name, kSafeManagerParameters));
        }
        if (!cueList.isEmpty())
            vxtest::WriteAll(cScenePlaylistManager::GetCuelistFile(), CueListBytes(cueList));
        mPlaylists = std::make_unique<cScenePlaylistManager>();
        mPatches = std::make_unique<cPatchIntermediate>(mPlaylists.get());
        mPreferences = std::make_unique<cPreferencesManager>();
        mUsers = std::make_unique<cUIUserProfileManager>("");
        for (UWORD id : { kEditorUser, kNoEditUser }) {
            cUserProfile profile;
            profile.SetPasswordHash(kPasswordHash);
            profile.SetActive(true);
            for (int p = 0; p < 40; ++p)
                profile.SetPermission(id == kEditorUser || p != PERMISSION_SCENE_EDIT, eUserPermissions(p));
            mUsers->SetUserProfile(id, profile);
        }
        LogIn(kEditorUser);
        Drain();
    }
    ~cScenePagesRig()
    {
        mPatches.reset();
        mUsers.reset();
        mPreferences.reset();
        mPlaylists.reset();
        {
            cRegistryLocker locker;
            mSafeManagers.clear();
        }
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
    }

    sScenePageServices Services() const
    {
        return { mPlaylists.get(), mPatches.get(), mPreferences.get(), mUsers.get() };
    }
    void LogIn(UWORD id) { QVERIFY(mUsers->LoginUser(id, kPasswordHash, nullptr)); }
    // Delivers the ring and then the queued signals of the GUI thread.
    void Drain()
    {
        mRuntime.Drain(10000);
        QCoreApplication::processEvents();
        mRuntime.Drain(10000);
    }
    // The scene numbers of the requests the patch manager received with the method, in order.
    QList<UWORD> Requests(UWORD method) const
    {
        QList<UWORD> scenes;
        for (const cVXNetMessage& message : mPatchManager.ReceivedWithMethod(method))
            scenes << (message.GetLength() >= 2 ? message.GetUWORD(0) : UWORD(0xFFFF));
        return scenes;
    }
    // The methods the patch manager received, in order, leaving out subscriptions.
    QList<UWORD> RequestMethods() const
    {
        QList<UWORD> methods;
        for (const cVXNetMessage& message : mPatchManager.Received())
            if (message.GetMethod() >= 256 && message.GetMethod() < 0x1000)
                methods << message.GetMethod();
        return methods;
    }
    // The patch manager answers the request the intermediate waits for.
    void Answer(UWORD method = M_REPLY_OK)
    {
        mRuntime.Post(vxtest::MakeMessage(mPatches->GetHandle(), method, {}, mPatchManager.GetHandle()));
        Drain();
    }
    // The patch manager tells the intermediate a parameter.
    void Tell(UWORD parameter, const QByteArray& payload)
    {
        mRuntime.Post(vxtest::MakeMessage(mPatches->GetHandle(), parameter,
                                          std::vector<UBYTE>(payload.begin(), payload.end()), mPatchManager.GetHandle()));
        Drain();
    }
    // The patch manager tells the scenes it holds (no refresh: the names are not read again).
    void TellStored(const QList<UWORD>& scenes)
    {
        QByteArray allocation(cPatchIntermediate::kNumberOfPatches + 1, '\0');
        for (UWORD scene : scenes)
            allocation[scene - 1] = 1;
        Tell(cPatchIntermediate::P_ALLOCATION, allocation);
    }
    // The patch manager announces a scene's name.
    void AnnounceName(UWORD scene, const QByteArray& name)
    {
        std::vector<UBYTE> payload { UBYTE(scene >> 8), UBYTE(scene) };
        payload.insert(payload.end(), name.begin(), name.end());
        payload.resize(2 + cPatchIntermediate::kNameLength, 0);
        mRuntime.Post(vxtest::MakeMessage(mPatches->GetHandle(), cPatchIntermediate::P_NAME, payload,
                                          mPatchManager.GetHandle()));
        Drain();
    }

    // The two scene-safe managers the safes pages link to (every flag of the model's managers).
    static constexpr UWORD kSafeManagerParameters = 0x560;

    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mSafeManagers;
    vxtest::cRecordingProbe mPatchManager { cPatchIntermediate::kPatchManagerName, 11 };
    std::unique_ptr<cScenePlaylistManager> mPlaylists;
    std::unique_ptr<cPatchIntermediate> mPatches;
    std::unique_ptr<cPreferencesManager> mPreferences;
    std::unique_ptr<cUIUserProfileManager> mUsers;
};

// A page shown in a form holder of the 800 x 600 screen (the holder owns the page).
template <class tPage>
struct sPageOnScreen
{
    sPageOnScreen(tPage* page, cScenePagesRig& rig)
        : mPage(page)
        , mHolder(nullptr, page)
    {
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
        mHolder.show();
        rig.Drain();
    }
    // The popup of that title (the holder's layers carry the popups).
    cPopupMessage* Popup(const char* title) const { return mHolder.findChild<cPopupMessage*>(QLatin1String(title)); }
    QRect OnScreen(QWidget* widget) const { return QRect(widget->mapTo(&mHolder, QPoint(0, 0)), widget->size()); }

    tPage* mPage;
    cFormHolder mHolder;
};

} // namespace scenepagestest
