#include "model/scenes/embeddedpatchrecallpatchnameint.h"

#include "model/scenes/embeddedpatchrecallpage.h"
#include "model/scenes/patch.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"

namespace {

constexpr UWORD kNamingConsoleRequest = 0x104;
constexpr UWORD kNamingSimulatorRequest = 0x4005;
constexpr int kNamingSimulatorHeaderSize = 10;

} // namespace

cEmbeddedPatchRecallPatchNameInt::cEmbeddedPatchRecallPatchNameInt(cEmbeddedPatchRecallPage* page,
                                                                   const std::string& unitName, int unitType,
                                                                   const std::string& namePrefix)
    : cSeekObject(kObjectName, 2, true, 0)
    , mPage(page)
    , mUnitType(unitType)
    , mNamePrefix(namePrefix)
{
    if (unitType == 2)
        VX_REPORT_EVENT("Stage box scene names are not fetched: %s", unitName.c_str());
    else
        FindPatchManager(unitName);
}

cEmbeddedPatchRecallPatchNameInt::~cEmbeddedPatchRecallPatchNameInt() = default;

void cEmbeddedPatchRecallPatchNameInt::FindPatchManager(const std::string& unitName)
{
    switch (mUnitType) {
    case 0: Seek((mNamePrefix + "Patch Manager").c_str()); break;
    case 1:
    case 3: Seek((unitName + "/Patch Manager").c_str()); break;
    default: VX_REPORT_ERROR("Unknown Box Type"); break;
    }
}

void cEmbeddedPatchRecallPatchNameInt::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (connectionId == kNoConnection || handle == kNoHandle) {
        VX_REPORT_ERROR("Failed To Find %s", name ? name : "");
        return;
    }
    mManagerConnection = connectionId;
    mManagerHandle = handle;
    mFound.store(true);
}

bool cEmbeddedPatchRecallPatchNameInt::IsValidPatchNumber(UWORD patch) const
{
    switch (mUnitType) {
    case 0:
    case 3: return patch >= 1 && patch <= 500;
    case 1:
    case 2: return patch >= 1 && patch <= 250;
    default: return false;
    }
}

void cEmbeddedPatchRecallPatchNameInt::ActionTick()
{
    if (!mFound.load() || mWaiting.load() || mPage == nullptr)
        return;
    const UWORD patch = mPage->GetSceneNumber();
    if (patch == 0 || patch == mLastShown.load() || !IsValidPatchNumber(patch))
        return;
    const bool simulator = mUnitType == 1;
    cVXNetMessage request(simulator ? 1 : 2);
    request.SetConnectionId(mManagerConnection);
    request.SetDestination(mManagerHandle);
    request.SetSource(GetHandle());
    if (simulator) {
        request.SetMethod(kNamingSimulatorRequest);
        request.SetUBYTE(UBYTE(patch), 0);
    } else {
        request.SetMethod(kNamingConsoleRequest);
        request.SetUWORD(patch, 0);
    }
    mReplyCount = 0;
    mReceivedBytes = 0;
    mExpectedBytes = 0;
    mWaiting.store(true);
    mLastShown.store(patch);
    SendNetMessage(request);
}

void cEmbeddedPatchRecallPatchNameInt::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (!mWaiting.load() || (method != M_REPLY_OK && method != M_REPLY_FAIL)) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    if (method == M_REPLY_FAIL) {
        mPage->PostAddPatchName(QStringLiteral("No Name"));
        EndRequest();
        return;
    }
    const UWORD length = message.GetLength();
    if (mReplyCount++ == 0) {
        const bool simulator = mUnitType == 1;
        const UWORD needed = simulator ? UWORD(kNamingSimulatorHeaderSize) : cPatch::kHeaderMessageSize;
        if (length < needed) {
            VX_REPORT_ERROR("Scene header of %u bytes refused", unsigned(length));
            EndRequest();
            return;
        }
        char name[cPatch::kNameSize + 1] {};
        message.GetString(0, name, simulator ? 9 : sizeof(name));
        mPage->PostAddPatchName(QString::fromLatin1(name));
        mExpectedBytes = simulator ? message.GetUWORD(8) : message.GetULONG(cPatch::kHeaderMessageSize - 4);
        if (mExpectedBytes == 0 || mExpectedBytes > cPatch::kDataSize)
            EndRequest();
        return;
    }
    mReceivedBytes += length;
    if (mReceivedBytes >= mExpectedBytes)
        EndRequest();
}

void cEmbeddedPatchRecallPatchNameInt::EndRequest()
{
    mWaiting.store(false);
}
