/*
 * Looks up the name of the page's chosen target scene and posts it to the page, by one of two
 * routes picked by mUnitType. For type 2, linked managers send an order table and blocks of names,
 * which are kept here for ActionTick to read from. For types 0, 1 and 3 a patch manager is sought,
 * ActionTick requests the scene and the name comes from the header of the answer. mLastShown keeps
 * either route from repeating a scene, and mWaiting holds back a new request until the last one
 * has ended.
 */
#include "model/scenes/embeddedpatchrecallpatchnameint.h"

#include "model/scenes/embeddedpatchrecallpage.h"
#include "model/scenes/patch.h"
#include "model/scenes/patchmanagerparameters.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/systembuilder.h"

#include <algorithm>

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
    // Events: a stage box's scene names, which come as a stream of blocks; the order table is a
    // value.
    MarkParameterKinds({ { IndexOf(kNamesParameter) } });
    if (unitType == 2)
        LinkToStageBoxManagers(unitName);
    else
        FindPatchManager(unitName);
}

void cEmbeddedPatchRecallPatchNameInt::LinkToStageBoxManagers(const std::string& unitName)
{
    cSystemBuilder* builder = GetSystemBuilder();
    if (!builder) {
        VX_REPORT_ERROR("Could not Connect to Unit");
        return;
    }
    const struct
    {
        const char* mManager;
        UWORD mSourceMethod;
        UWORD mDestinationMethod;
    } links[] = { { "/Patch Order Manager", 0x8000, kOrderParameter },
                  { "/Patch Name Description Manager", 0x8001, kNamesParameter } };
    for (const auto& link : links) {
        // For a unit called "Stage" the first source is "Stage/Patch Order Manager", whose method
        // 0x8000 is linked to kOrderParameter here. The two destination methods are how
        // EntrypointMessage tells the table from the names.
        sParameterLinkingCommand command
            = CreateParameterLinkingCommand((unitName + link.mManager).c_str(), cParameterMethod(link.mSourceMethod),
                                            GetObjectName(), cParameterMethod(link.mDestinationMethod), false, 0, 1);
        command.mCallBackObject = this;
        command.mCallBackFunction = &cEmbeddedPatchRecallPatchNameInt::CallBackFunction;
        builder->AddLinkCommandToList(command, true);
    }
}

void cEmbeddedPatchRecallPatchNameInt::CallBackFunction(const sParameterLinkingCommand&)
{
    VX_REPORT_ERROR("Could not Connect to Unit");
}

void cEmbeddedPatchRecallPatchNameInt::OrderTableReceived(const cVXNetMessage& message)
{
    if (message.GetLength() < kStageBoxScenes) {
        VX_REPORT_ERROR("Scene order table of %u bytes refused", unsigned(message.GetLength()));
        return;
    }
    // Entry i is the position in mNames of scene i + 1: if entry 4 holds 12, scene 5 is called
    // mNames[12]. A new table can change the name of the scene shown, hence the Refetch.
    for (int i = 0; i < kStageBoxScenes; ++i)
        mOrder[std::size_t(i)] = message.GetUBYTE(UWORD(i));
    Refetch();
}

// Byte 0 the number of entries, byte 1 the position of the first, then each entry's name and
// description, both zero-terminated (the description is skipped). An entry cut short ends the
// block.
void cEmbeddedPatchRecallPatchNameInt::NamesReceived(const cVXNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (length < 2) {
        VX_REPORT_ERROR("Scene name block of %u bytes refused", unsigned(length));
        return;
    }
    const int count = message.GetUBYTE(0);
    std::size_t position = message.GetUBYTE(1);
    const UBYTE* bytes = message.GetPayloadPointer(0);
    UWORD at = 2;
    // Reads one zero-terminated text and steps past its zero. If "Intro" starts at 2, its zero is
    // at 7 and the next text starts at 8. When no zero comes before the end of the block, it
    // returns false and leaves the output as it was.
    auto text = [&](QString* out) {
        const UWORD start = at;
        while (at < length && bytes[at] != 0)
            ++at;
        if (at >= length)
            return false;
        if (out)
            *out = QString::fromLatin1(reinterpret_cast<const char*>(bytes + start), at - start);
        ++at;
        return true;
    };
    for (int entry = 0; entry < count; ++entry) {
        QString name;
        if (!text(&name) || !text(nullptr)) {
            VX_REPORT_ERROR("Scene name block cut short after %d of %d names", entry, count);
            break;
        }
        if (mNames.size() >= std::size_t(kStageBoxScenes))
            break;
        // Inserting pushes later names back. A block with position 3 puts its names at 3, 4 and so
        // on. A position past the end is cut to the end, so position 10 with four names held
        // appends.
        mNames.insert(mNames.begin() + std::ptrdiff_t(std::min(position, mNames.size())), name);
        ++position;
    }
    // Names are shown only once the list is full, since until then an insert can still shift the
    // positions that the order table refers to.
    if (mNames.size() == std::size_t(kStageBoxScenes)) {
        mNamesComplete.store(true);
        Refetch();
    }
}

void cEmbeddedPatchRecallPatchNameInt::ShowStageBoxName(UWORD patch)
{
    // The patch number must be at least 1, which ActionTick checks before calling. When the
    // position has no name, mLastShown stays unchanged and the next tick tries again.
    const std::size_t position = mOrder[std::size_t(patch - 1)];
    if (position >= mNames.size())
        return;
    mPage->PostAddPatchName(mNames[position]);
    mLastShown.store(patch);
}

cEmbeddedPatchRecallPatchNameInt::~cEmbeddedPatchRecallPatchNameInt() = default;

void cEmbeddedPatchRecallPatchNameInt::FindPatchManager(const std::string& unitName)
{
    // Type 0 is sought under the name prefix, types 1 and 3 under the unit's own name and a slash.
    // Type 2 does not come here. Any other type starts no seek, so mFound stays false and nothing
    // is requested.
    switch (mUnitType) {
    case 0: Seek((mNamePrefix + sPatchManagerParameters::kObjectName).c_str()); break;
    case 1:
    case 3: Seek((unitName + "/" + sPatchManagerParameters::kObjectName).c_str()); break;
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
    if (mPage == nullptr)
        return;
    if (mUnitType == 2) {
        const UWORD patch = mPage->GetSceneNumber();
        if (mNamesComplete.load() && patch != 0 && patch != mLastShown.load() && IsValidPatchNumber(patch))
            ShowStageBoxName(patch);
        return;
    }
    if (!mFound.load() || mWaiting.load())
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
        // The number fits one byte because IsValidPatchNumber allows at most 250 for type 1.
        request.SetUBYTE(UBYTE(patch), 0);
    } else {
        request.SetMethod(kNamingConsoleRequest);
        request.SetUWORD(patch, 0);
    }
    mReplyCount = 0;
    mReceivedBytes = 0;
    mExpectedBytes = 0;
    mWaiting.store(true);
    // Marked when asked and not when answered, so a scene whose request fails is not requested
    // again at each tick.
    mLastShown.store(patch);
    SendNetMessage(request);
}

void cEmbeddedPatchRecallPatchNameInt::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (mUnitType == 2 && method == kOrderParameter) {
        OrderTableReceived(message);
        return;
    }
    if (mUnitType == 2 && method == kNamesParameter) {
        NamesReceived(message);
        return;
    }
    if (!mWaiting.load() || (method != M_REPLY_OK && method != M_REPLY_FAIL)) {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    if (method == M_REPLY_FAIL) {
        // mPage needs no null test here: ActionTick returns on a null page before it can set
        // mWaiting.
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
        // The type 1 header gives the data length as a word in bytes 8 and 9, the other header in
        // its last four bytes.
        mExpectedBytes = simulator ? message.GetUWORD(8) : message.GetULONG(cPatch::kHeaderMessageSize - 4);
        if (mExpectedBytes == 0 || mExpectedBytes > cPatch::kDataSize)
            EndRequest();
        return;
    }
    // The data is counted but not kept, as only the name is wanted. The request stays open until
    // all of it has come, or a late chunk could be taken for the header of the next answer. With
    // 3000 bytes announced, chunks of 1400, 1400 and 200 end it at the third.
    mReceivedBytes += length;
    if (mReceivedBytes >= mExpectedBytes)
        EndRequest();
}

void cEmbeddedPatchRecallPatchNameInt::EndRequest()
{
    mWaiting.store(false);
}
