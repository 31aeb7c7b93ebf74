// Matching a MIDI byte stream against many patterns at once. A pattern is a list of nibbles, high
// nibble first, each a value or a wildcard; every pattern holds whole bytes, so matches begin on a
// byte boundary. The patterns share a tree of branch nodes (common prefixes once); each byte of the
// stream moves the partial matches in progress (cursors) down the tree, and a pattern whose end is
// reached fires its listener with the bytes actually seen (wildcard positions carry the real
// bytes).
//
// Overlapping partial matches: once a pattern has fired, no other partial match that could still
// complete it fires it again.
//
// Not thread-safe: one thread adds, removes and feeds (the owner locks when it needs to).
#pragma once

#include "net/core/vxtypes.h"

#include <map>
#include <memory>
#include <vector>

struct sMIDIMatchNibble
{
    UBYTE mValue = 0; // 0 to 15; 0 for a wildcard
    bool mWildcard = false;
};

struct sMIDIMatchByteListIdentifier
{
    int mIdentifier = 0;
    std::vector<sMIDIMatchNibble> mNibbles;
};

class cMIDIMatchTriggerListener
{
public:
    virtual ~cMIDIMatchTriggerListener() = default;
    virtual void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) = 0;
};

// One pattern that ends at a node.
struct sMIDIMatchLeaf
{
    cMIDIMatchTriggerListener* mListener = nullptr;
    int mIdentifier = 0;
    std::vector<sMIDIMatchNibble> mNibbles;
};

class cMIDIMatchBranchNode
{
public:
    cMIDIMatchBranchNode(sMIDIMatchNibble entry, int depth, cMIDIMatchBranchNode* parent);
    virtual ~cMIDIMatchBranchNode();
    cMIDIMatchBranchNode(const cMIDIMatchBranchNode&) = delete;
    cMIDIMatchBranchNode& operator=(const cMIDIMatchBranchNode&) = delete;

    const sMIDIMatchNibble& GetEntry() const { return mEntry; }
    int GetDepth() const { return mDepth; }
    cMIDIMatchBranchNode* GetParent() const { return mParent; }
    // Does this node's entry match the pattern entry (both wildcards, or equal values)?
    bool SameEntry(const sMIDIMatchNibble& entry) const;
    // Does this node match a nibble of the stream (a wildcard, or the same value)?
    bool Matches(UBYTE nibble) const { return mEntry.mWildcard || mEntry.mValue == nibble; }

    // Wildcard children go in front of the others, other children at the end.
    cMIDIMatchBranchNode* AddChild(sMIDIMatchNibble entry);
    // Deletes the child (with its subtree).
    void RemoveChild(cMIDIMatchBranchNode* child);
    const std::vector<std::unique_ptr<cMIDIMatchBranchNode>>& Children() const { return mChildren; }

    const std::vector<std::unique_ptr<sMIDIMatchLeaf>>& Leaves() const { return mLeaves; }
    void AddLeaf(std::unique_ptr<sMIDIMatchLeaf> leaf) { mLeaves.push_back(std::move(leaf)); }
    // Deletes the leaf when it ends here.
    void DeleteLeaf(const sMIDIMatchLeaf* leaf);

    // The leaves of the subtree below this node (its own leaves not counted).
    const std::vector<const sMIDIMatchLeaf*>& PassingLeaves() const { return mPassing; }
    void AddPassingLeaf(const sMIDIMatchLeaf* leaf) { mPassing.push_back(leaf); }
    void RemovePassingLeaf(const sMIDIMatchLeaf* leaf);
    bool IsPassing(const sMIDIMatchLeaf* leaf) const;

private:
    sMIDIMatchNibble mEntry;
    int mDepth;
    cMIDIMatchBranchNode* mParent;
    std::vector<std::unique_ptr<cMIDIMatchBranchNode>> mChildren;
    std::vector<std::unique_ptr<sMIDIMatchLeaf>> mLeaves;
    std::vector<const sMIDIMatchLeaf*> mPassing;
};

class cMIDIMatchManager
{
public:
    explicit cMIDIMatchManager(cMIDIMatchTriggerListener* listener);
    virtual ~cMIDIMatchManager();
    cMIDIMatchManager(const cMIDIMatchManager&) = delete;
    cMIDIMatchManager& operator=(const cMIDIMatchManager&) = delete;

    // Adds a pattern for the manager's listener. An identifier already in use is reported and its
    // old pattern replaced.
    void AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern);
    // Removes the identifier's pattern (nothing when it has none).
    void RemoveMIDIMatchIdentifier(int identifier);
    // Feeds one byte of the stream.
    void ProcessByte(UBYTE byte);

    bool HasIdentifier(int identifier) const { return mIdentifiers.count(identifier) != 0; }
    // Views for tests.
    int CursorCount() const { return static_cast<int>(mCursors.size()); }
    int NodeCount() const;
    const cMIDIMatchBranchNode& Root() const { return *mRoot; }

private:
    struct sCursor
    {
        cMIDIMatchBranchNode* mNode = nullptr;
        std::vector<UBYTE> mNibbles;
        std::vector<const sMIDIMatchLeaf*> mFired;
    };
    struct sEnd
    {
        cMIDIMatchBranchNode* mNode = nullptr;
        const sMIDIMatchLeaf* mLeaf = nullptr;
    };

    void ProcessNibble(UBYTE nibble, bool newStart);
    // The children of `node` that match the nibble, in child order up to the first matching
    // child that is not a wildcard.
    static void MatchingChildren(const cMIDIMatchBranchNode& node, UBYTE nibble,
                                 std::vector<cMIDIMatchBranchNode*>& matches);
    static std::vector<UBYTE> JoinNibbles(const std::vector<UBYTE>& nibbles);
    static void FilterFired(sCursor& cursor);

    cMIDIMatchTriggerListener* mListener;
    std::unique_ptr<cMIDIMatchBranchNode> mRoot;
    std::vector<sCursor> mCursors;
    std::map<int, sEnd> mIdentifiers;
    // Scratch lists of one nibble step (kept to avoid allocating per byte).
    std::vector<cMIDIMatchBranchNode*> mMatches;
    std::vector<sCursor> mNewCursors;
    std::vector<const sMIDIMatchLeaf*> mFiredThisStep;
};
