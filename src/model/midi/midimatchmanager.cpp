/*
 * Finds byte patterns with wildcards in a stream, using a tree with one nibble per level. A
 * pattern is a path from the root with a leaf at its end, and each ancestor lists that leaf as
 * passing, which tells what can still be reached below it. ProcessByte moves cursors, the partial
 * matches, down the tree one nibble at a time and informs the listeners last. Cursors hold plain
 * pointers to nodes and leaves, so removing a pattern has to clean them up as well.
 */
#include "model/midi/midimatchmanager.h"

#include "net/core/errorreport.h"

#include <algorithm>

namespace {

template <typename T>
bool Contains(const std::vector<T>& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

// --- cMIDIMatchBranchNode --------------------------------------------------------------------

cMIDIMatchBranchNode::cMIDIMatchBranchNode(sMIDIMatchNibble entry, int depth, cMIDIMatchBranchNode* parent)
    : mEntry(entry)
    , mDepth(depth)
    , mParent(parent)
{
}

cMIDIMatchBranchNode::~cMIDIMatchBranchNode() = default;

bool cMIDIMatchBranchNode::SameEntry(const sMIDIMatchNibble& entry) const
{
    // A wildcard equals only another wildcard here, so a pattern with 5 and one with a wildcard at
    // the same place get separate branches.
    if (mEntry.mWildcard || entry.mWildcard)
        return mEntry.mWildcard && entry.mWildcard;
    return mEntry.mValue == entry.mValue;
}

cMIDIMatchBranchNode* cMIDIMatchBranchNode::AddChild(sMIDIMatchNibble entry)
{
    if (entry.mWildcard)
        entry.mValue = 0;
    auto child = std::make_unique<cMIDIMatchBranchNode>(entry, mDepth + 1, this);
    cMIDIMatchBranchNode* added = child.get();
    // The wildcard child stays at the front because MatchingChildren stops at the first exact
    // match and would otherwise miss it.
    if (entry.mWildcard)
        mChildren.insert(mChildren.begin(), std::move(child));
    else
        mChildren.push_back(std::move(child));
    // The pointer stays valid when the list grows, since the list holds owning pointers and the
    // node itself does not move.
    return added;
}

void cMIDIMatchBranchNode::RemoveChild(cMIDIMatchBranchNode* child)
{
    auto it = std::find_if(mChildren.begin(), mChildren.end(),
                           [child](const std::unique_ptr<cMIDIMatchBranchNode>& own) { return own.get() == child; });
    if (it != mChildren.end())
        mChildren.erase(it);
}

void cMIDIMatchBranchNode::DeleteLeaf(const sMIDIMatchLeaf* leaf)
{
    auto it = std::find_if(mLeaves.begin(), mLeaves.end(),
                           [leaf](const std::unique_ptr<sMIDIMatchLeaf>& own) { return own.get() == leaf; });
    if (it != mLeaves.end())
        mLeaves.erase(it);
}

void cMIDIMatchBranchNode::RemovePassingLeaf(const sMIDIMatchLeaf* leaf)
{
    mPassing.erase(std::remove(mPassing.begin(), mPassing.end(), leaf), mPassing.end());
}

bool cMIDIMatchBranchNode::IsPassing(const sMIDIMatchLeaf* leaf) const
{
    return Contains(mPassing, leaf);
}

// --- cMIDIMatchManager -----------------------------------------------------------------------

cMIDIMatchManager::cMIDIMatchManager(cMIDIMatchTriggerListener* listener)
    : mListener(listener)
    , mRoot(std::make_unique<cMIDIMatchBranchNode>(sMIDIMatchNibble {}, 0, nullptr))
{
}

cMIDIMatchManager::~cMIDIMatchManager() = default;

void cMIDIMatchManager::AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern)
{
    if (HasIdentifier(pattern.mIdentifier)) {
        // The old pattern would stay in the tree and fire under an identifier that names another:
        // the new one takes its place.
        VX_REPORT_ERROR("Identifier %d is alread in use", pattern.mIdentifier);
        RemoveMIDIMatchIdentifier(pattern.mIdentifier);
    }

    // Descend along the entries the tree already has.
    cMIDIMatchBranchNode* node = mRoot.get();
    std::size_t index = 0;
    while (index < pattern.mNibbles.size()) {
        cMIDIMatchBranchNode* next = nullptr;
        for (const auto& child : node->Children()) {
            if (child->SameEntry(pattern.mNibbles[index])) {
                next = child.get();
                break;
            }
        }
        // With 9 0 3 in the tree, adding 9 0 4 shares the nodes for 9 and 0 and creates only the
        // one for 4.
        if (!next)
            break;
        node = next;
        ++index;
    }
    for (; index < pattern.mNibbles.size(); ++index)
        node = node->AddChild(pattern.mNibbles[index]);

    auto leaf = std::make_unique<sMIDIMatchLeaf>();
    leaf->mListener = mListener;
    leaf->mIdentifier = pattern.mIdentifier;
    leaf->mNibbles = pattern.mNibbles;
    const sMIDIMatchLeaf* added = leaf.get();
    node->AddLeaf(std::move(leaf));
    // The list starts at the parent: the end node owns the leaf itself, and a cursor already
    // standing there can no longer reach it.
    for (cMIDIMatchBranchNode* ancestor = node->GetParent(); ancestor; ancestor = ancestor->GetParent())
        ancestor->AddPassingLeaf(added);
    mIdentifiers[pattern.mIdentifier] = { node, added };
}

void cMIDIMatchManager::RemoveMIDIMatchIdentifier(int identifier)
{
    auto found = mIdentifiers.find(identifier);
    if (found == mIdentifiers.end())
        return;
    // Copied first, since erasing the entry destroys the one that found refers to.
    const sEnd end = found->second;
    mIdentifiers.erase(found);

    // The ancestors hold plain pointers, so they have to drop the leaf before DeleteLeaf frees it.
    for (cMIDIMatchBranchNode* ancestor = end.mNode->GetParent(); ancestor; ancestor = ancestor->GetParent())
        ancestor->RemovePassingLeaf(end.mLeaf);
    end.mNode->DeleteLeaf(end.mLeaf);

    // Prune the nodes left without leaves or children, from the end upward (never the root).
    std::vector<const cMIDIMatchBranchNode*> removed;
    cMIDIMatchBranchNode* node = end.mNode;
    // Removing 9 0 4 while 9 0 3 remains prunes only the node for 4, as the node for 0 still has a
    // child.
    while (node->GetParent() && node->Leaves().empty() && node->Children().empty()) {
        cMIDIMatchBranchNode* parent = node->GetParent();
        // A pruned node has no children, so the nodes below it were pruned before it.
        removed.push_back(node);
        parent->RemoveChild(node);
        node = parent;
    }
    if (!removed.empty()) {
        // These cursors stand on nodes that are already freed, so the addresses are compared and
        // never followed.
        mCursors.erase(std::remove_if(mCursors.begin(), mCursors.end(),
                                      [&removed](const sCursor& cursor) { return Contains(removed, static_cast<const cMIDIMatchBranchNode*>(cursor.mNode)); }),
                       mCursors.end());
    }
    // A surviving cursor may still list the deleted leaf as fired. If it stayed, a later leaf at
    // the same address would be taken as fired already.
    for (sCursor& cursor : mCursors)
        FilterFired(cursor);
}

int cMIDIMatchManager::NodeCount() const
{
    // The root is counted too, so a tree without patterns gives 1.
    int count = 0;
    std::vector<const cMIDIMatchBranchNode*> stack { mRoot.get() };
    while (!stack.empty()) {
        const cMIDIMatchBranchNode* node = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& child : node->Children())
            stack.push_back(child.get());
    }
    return count;
}

void cMIDIMatchManager::ProcessByte(UBYTE byte)
{
    // The high nibble goes first and only it may start a match, so the bytes 12 34 do not match a
    // pattern for 23.
    ProcessNibble(static_cast<UBYTE>(byte >> 4), true);
    ProcessNibble(static_cast<UBYTE>(byte & 0x0F), false);
}

void cMIDIMatchManager::MatchingChildren(const cMIDIMatchBranchNode& node, UBYTE nibble,
                                         std::vector<cMIDIMatchBranchNode*>& matches)
{
    matches.clear();
    for (const auto& child : node.Children()) {
        if (!child->Matches(nibble))
            continue;
        matches.push_back(child.get());
        // Exact siblings have different values, so nothing after this one can match; the result
        // holds at most the wildcard child and one exact child.
        if (!child->GetEntry().mWildcard)
            break;
    }
}

std::vector<UBYTE> cMIDIMatchManager::JoinNibbles(const std::vector<UBYTE>& nibbles)
{
    std::vector<UBYTE> bytes;
    bytes.reserve(nibbles.size() / 2);
    // The nibbles 9, 0, 3, 12 become the bytes 90 3C; an odd nibble at the end is left out.
    for (std::size_t i = 0; i + 1 < nibbles.size(); i += 2)
        bytes.push_back(static_cast<UBYTE>((nibbles[i] << 4) | (nibbles[i + 1] & 0x0F)));
    return bytes;
}

void cMIDIMatchManager::FilterFired(sCursor& cursor)
{
    const cMIDIMatchBranchNode* node = cursor.mNode;
    // A leaf no longer below the cursor's node cannot be met again, so remembering it serves no
    // purpose.
    cursor.mFired.erase(std::remove_if(cursor.mFired.begin(), cursor.mFired.end(),
                                       [node](const sMIDIMatchLeaf* leaf) { return !node->IsPassing(leaf); }),
                        cursor.mFired.end());
}

void cMIDIMatchManager::ProcessNibble(UBYTE nibble, bool newStart)
{
    mNewCursors.clear();
    mFiredThisStep.clear();
    // The matches of this step, fired once the tree walk is over (a listener may change the tree).
    struct sTrigger
    {
        cMIDIMatchTriggerListener* mListener;
        int mIdentifier;
        std::vector<UBYTE> mBytes;
    };
    // Each entry copies the listener, identifier and bytes, because the leaf may be gone by the
    // time its trigger is delivered.
    std::vector<sTrigger> triggers;

    // 1. A byte boundary may start a match at any child of the root that leads further.
    if (newStart) {
        MatchingChildren(*mRoot, nibble, mMatches);
        for (cMIDIMatchBranchNode* child : mMatches) {
            // Leaves are not looked at on the first nibble, so a pattern has to be at least two
            // nibbles long to fire.
            if (child->Children().empty())
                continue;
            sCursor cursor;
            cursor.mNode = child;
            cursor.mNibbles.push_back(nibble);
            // Kept apart until step 3, or the new cursor would take its starting nibble a second
            // time in step 2.
            mNewCursors.push_back(std::move(cursor));
        }
    }

    // 2. Every existing cursor takes the nibble.
    std::vector<sCursor> kept;
    kept.reserve(mCursors.size());
    for (sCursor& cursor : mCursors) {
        // Added before the leaves are checked, so that the bytes given to the listener include the
        // nibble that completes the match.
        cursor.mNibbles.push_back(nibble);
        MatchingChildren(*cursor.mNode, nibble, mMatches);
        cMIDIMatchBranchNode* first = nullptr;
        std::vector<cMIDIMatchBranchNode*> further;
        for (cMIDIMatchBranchNode* child : mMatches) {
            for (const auto& leaf : child->Leaves()) {
                if (Contains(cursor.mFired, static_cast<const sMIDIMatchLeaf*>(leaf.get())))
                    continue;
                triggers.push_back({ leaf->mListener, leaf->mIdentifier, JoinNibbles(cursor.mNibbles) });
                mFiredThisStep.push_back(leaf.get());
            }
            if (child->Children().empty())
                continue;
            if (!first)
                first = child;
            else
                further.push_back(child);
        }
        // The cursor is at a dead end and is dropped; the leaves it reached have already been
        // queued as triggers.
        if (!first)
            continue;
        for (cMIDIMatchBranchNode* next : further) {
            // Copied before the original is moved into kept; the copy takes along the nibbles so
            // far and the list of fired leaves.
            sCursor copy = cursor;
            copy.mNode = next;
            mNewCursors.push_back(std::move(copy));
        }
        cursor.mNode = first;
        kept.push_back(std::move(cursor));
    }
    mCursors = std::move(kept);

    // 3. The new cursors join.
    for (sCursor& cursor : mNewCursors)
        mCursors.push_back(std::move(cursor));
    mNewCursors.clear();

    // 4. A pattern that fired is not fired again by another partial match.
    for (sCursor& cursor : mCursors) {
        FilterFired(cursor);
        // For the pattern 90 90 and the stream 90 90 90 90, the cursor begun at the first byte
        // fires at the second and marks the pattern in the cursor begun there. That one therefore
        // stays silent at the third byte, and the cursor begun at the third fires at the fourth.
        for (const sMIDIMatchLeaf* leaf : mFiredThisStep) {
            if (cursor.mNode->IsPassing(leaf) && !Contains(cursor.mFired, leaf))
                cursor.mFired.push_back(leaf);
        }
    }

    // The cursors are already in their final state here, so a listener that removes a pattern has
    // its cursors cleaned up by RemoveMIDIMatchIdentifier.
    for (const sTrigger& trigger : triggers) {
        if (trigger.mListener)
            trigger.mListener->MIDIMatchTriggered(trigger.mIdentifier, trigger.mBytes);
    }
}
