/*
 * Keeps a table-driven copy of a block's parameters and passes each accepted write on to whatever
 * is linked. The table entry of a parameter decides how a write is checked, stored and later
 * answered to a new listener. Parameters outside the table or of kind MIRROR_NONE go to the base
 * class. Derived classes supply the table and make the links with LinkFirstBlock and
 * LinkSecondBlock.
 */
#include "model/processing/mirrorintermediate.h"

#include "net/core/convert.h"
#include "net/core/systembuilder.h"

cMirrorIntermediate::cMirrorIntermediate(const char* name, const sParameter* parameters, UWORD numberOfParameters)
    : cProcessingObject(name, numberOfParameters, false)
    , mParameters(parameters)
    , mValues(numberOfParameters)
{
    for (UWORD i = 0; i < numberOfParameters; ++i)
        mValues[i] = parameters[i].mDefault;
}

cMirrorIntermediate::~cMirrorIntermediate()
{
    Unregister();
}

// An index beyond the table yields 0. An inform-only parameter yields its table default, because
// writes never replace it.
UWORD cMirrorIntermediate::GetValue(UWORD parameter) const
{
    return parameter < mValues.size() ? mValues[parameter] : 0;
}

void cMirrorIntermediate::EntrypointMessage(cVXNetMessage& message)
{
    // Computed as a signed int, so a method below the first parameter turns negative and is caught
    // instead of wrapping to a large index.
    const int parameter = static_cast<int>(message.GetMethod()) - kFirstParameterMethod;
    if (parameter < 0 || parameter >= static_cast<int>(mValues.size())
        || mParameters[parameter].mKind == MIRROR_NONE) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const eKind kind = mParameters[parameter].mKind;
    // An inform-only value is not kept, but what is passed on has its width all the same.
    if (!CheckWrite(static_cast<UWORD>(parameter), message))
        return;
    switch (kind) {
    case MIRROR_WORD:
        mValues[static_cast<std::size_t>(parameter)] = message.GetUWORD(0);
        break;
    case MIRROR_BYTE:
        mValues[static_cast<std::size_t>(parameter)] = message.GetUBYTE(0);
        break;
    case MIRROR_BOOL:
        // Stored in normalised form, so a later UpdateNewObject sends the bool's byte and not the
        // raw one received.
        mValues[static_cast<std::size_t>(parameter)] = BoolToUBYTE(UBYTEToBool(message.GetUBYTE(0)));
        break;
    default:
        break;
    }
    // Sent for every accepted write, even if the value equals the stored one.
    InformValue(message, &message);
}

bool cMirrorIntermediate::CheckWrite(UWORD parameter, cVXNetMessage& message) const
{
    return CheckParameterPayload(mObjectName, message, mParameters[parameter].mRange);
}

void cMirrorIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    const int parameter = static_cast<int>(parameterMethod) - kFirstParameterMethod;
    if (parameter < 0 || parameter >= static_cast<int>(mValues.size())) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const UWORD value = mValues[static_cast<std::size_t>(parameter)];
    switch (mParameters[parameter].mKind) {
    case MIRROR_WORD: SendUWORD(connectionId, handle, informMethod, value); break;
    case MIRROR_BYTE:
    case MIRROR_BOOL: SendUBYTE(connectionId, handle, informMethod, static_cast<UBYTE>(value)); break;
    // Inform-only parameters end here too: no current value is held for them, so the stored
    // default is not offered as one.
    default: cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod); break;
    }
}

// The same method number is used on both sides. With the default of -1 no UWORD in the order can
// match, so every link is two-way; passing 3 makes parameter 3 alone run from block to
// intermediate.
void cMirrorIntermediate::LinkFirstBlock(const char* block, const UWORD* order, int count, int blockToIntermediate)
{
    for (int i = 0; i < count; ++i) {
        const UWORD method = MethodOf(cParameterIndex(order[i]));
        AddModelParameterLinkingCommand(block, cParameterMethod(method), mObjectName, cParameterMethod(method),
                                        order[i] != blockToIntermediate, 0, 1);
    }
}

// With sendCurrent the second block takes this object's values at linking, otherwise it changes
// only with the next write.
void cMirrorIntermediate::LinkSecondBlock(const char* block, const UWORD* order, int count, bool sendCurrent)
{
    for (int i = 0; i < count; ++i) {
        const UWORD method = MethodOf(cParameterIndex(order[i]));
        AddModelParameterLinkingCommand(mObjectName, cParameterMethod(method), block, cParameterMethod(method), false,
                                        0, sendCurrent ? 1 : 0);
    }
}
