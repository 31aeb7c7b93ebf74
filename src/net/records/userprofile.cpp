#include "net/records/userprofile.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/vxnetmessage.h"
#include "net/records/passwordhash.h"

#include <cstring>

namespace {

// Copies at most `maxLength` characters of a text into a field of maxLength + 1 bytes; the rest
// of the field is zeroed, so that equal texts give equal fields.
void UserProfileCopyText(char* field, int maxLength, const char* text)
{
    std::memset(field, 0, static_cast<std::size_t>(maxLength) + 1);
    if (text)
        std::strncpy(field, text, static_cast<std::size_t>(maxLength));
}

bool UserProfileValidPermission(eUserPermissions permission)
{
    if (permission < 0 || permission >= cUserProfile::kNumberOfPermissions) {
        VX_REPORT_ERROR("Unknown permission %d", static_cast<int>(permission));
        return false;
    }
    return true;
}

} // namespace

cUserProfile::cUserProfile()
    : mPasswordHash(GetBlankPasswordHash())
    , mActive(false)
    , mLoginScene(0)
{
    std::memset(mPermissions, 1, sizeof(mPermissions));
    std::memset(mName, 0, sizeof(mName));
    std::memset(mComment, 0, sizeof(mComment));
}

bool cUserProfile::operator==(const cUserProfile& other) const
{
    return std::memcmp(mPermissions, other.mPermissions, sizeof(mPermissions)) == 0
           && std::strcmp(mName, other.mName) == 0 && mPasswordHash == other.mPasswordHash
           && mActive == other.mActive && std::strcmp(mComment, other.mComment) == 0
           && mLoginScene == other.mLoginScene;
}

void cUserProfile::MakeAdminProfile()
{
    std::memset(mPermissions, 1, sizeof(mPermissions));
    SetName("Admin");
    mPasswordHash = GetBlankPasswordHash();
    mActive = true;
    SetComment("");
    mLoginScene = 0;
}

bool cUserProfile::HasPermission(eUserPermissions permission) const
{
    if (!UserProfileValidPermission(permission))
        return false;
    return mPermissions[permission] != 0;
}

void cUserProfile::SetPermission(bool granted, eUserPermissions permission)
{
    if (UserProfileValidPermission(permission))
        mPermissions[permission] = granted ? 1 : 0;
}

void cUserProfile::CopyPermissions(const cUserProfile& other)
{
    std::memcpy(mPermissions, other.mPermissions, sizeof(mPermissions));
}

void cUserProfile::SetName(const char* name)
{
    UserProfileCopyText(mName, kMaxNameLength, name);
}

void cUserProfile::SetComment(const char* comment)
{
    UserProfileCopyText(mComment, kMaxCommentLength, comment);
}

void cUserProfile::ToMessage(cVXNetMessage& message) const
{
    const std::size_t nameLength = std::strlen(mName);
    const std::size_t commentLength = std::strlen(mComment);
    const UWORD hashOffset = static_cast<UWORD>(nameLength + 1);
    const UWORD commentOffset = static_cast<UWORD>(hashOffset + 5);
    const UWORD sceneOffset = static_cast<UWORD>(commentOffset + commentLength + 1);
    const UWORD permissionsOffset = static_cast<UWORD>(sceneOffset + 2);

    message.SetLength(static_cast<UWORD>(nameLength + commentLength + kMessageOverhead));
    message.SetString(mName, 0);
    message.SetULONG(mPasswordHash, hashOffset);
    message.SetUBYTE(mActive ? 1 : 0, hashOffset + 4);
    message.SetString(mComment, commentOffset);
    message.SetUWORD(mLoginScene, sceneOffset);
    for (int i = 0; i < kNumberOfPermissions; ++i)
        message.SetUBYTE(mPermissions[i] ? 1 : 0, static_cast<UWORD>(permissionsOffset + i));
}

bool cUserProfile::FromMessage(const cVXNetMessage& message)
{
    const std::size_t length = message.GetLength();

    // Each text must end with its zero inside the payload; every offset below is then at most
    // the payload length, so it fits into a UWORD.
    const std::size_t nameLength = message.StringLength(0);
    const std::size_t commentOffset = nameLength + 6;
    if (commentOffset > length) {
        VX_REPORT_ERROR("User profile message too short or name not terminated: %u bytes",
                        static_cast<unsigned>(length));
        return false;
    }
    const std::size_t commentLength = message.StringLength(static_cast<UWORD>(commentOffset));
    const std::size_t required = nameLength + commentLength + kMessageOverhead;
    if (required > length) {
        VX_REPORT_ERROR("User profile message too short or comment not terminated: %u bytes, %u needed",
                        static_cast<unsigned>(length), static_cast<unsigned>(required));
        return false;
    }

    const UWORD hashOffset = static_cast<UWORD>(nameLength + 1);
    const UWORD sceneOffset = static_cast<UWORD>(commentOffset + commentLength + 1);
    const UWORD permissionsOffset = static_cast<UWORD>(sceneOffset + 2);

    cUserProfile read;
    message.GetString(0, read.mName, sizeof(read.mName));
    read.mPasswordHash = message.GetULONG(hashOffset);
    read.mActive = UBYTEToBool(message.GetUBYTE(static_cast<UWORD>(hashOffset + 4)));
    message.GetString(static_cast<UWORD>(commentOffset), read.mComment, sizeof(read.mComment));
    read.mLoginScene = message.GetUWORD(sceneOffset);
    for (int i = 0; i < kNumberOfPermissions; ++i)
        read.mPermissions[i] =
            UBYTEToBool(message.GetUBYTE(static_cast<UWORD>(permissionsOffset + i))) ? 1 : 0;
    *this = read;
    return true;
}
