// A first-in first-out queue of plain records kept in blocks of a fixed number of records, for queues
// that one thread fills and another empties at a high rate: a block is allocated once for many
// records, and the block emptied last is kept for the next records, so that a steady stream of
// records allocates and frees nothing. Records never move while they are queued except when
// records before them are erased (as in a std::deque), so a reference to the front record stays
// valid while records are appended. Not thread-safe: the owner locks.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <type_traits>

template <typename T, std::size_t kBlockSize>
class cBlockQueue
{
    static_assert(kBlockSize > 0, "a block holds at least one record");
    static_assert(std::is_trivially_copyable_v<T>, "records are copied and moved as plain bytes");

    struct sBlock
    {
        std::array<T, kBlockSize> mItems;
    };

public:
    template <bool kConst>
    class tIterator
    {
    public:
        using Queue = std::conditional_t<kConst, const cBlockQueue, cBlockQueue>;
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<kConst, const T*, T*>;
        using reference = std::conditional_t<kConst, const T&, T&>;

        tIterator() = default;
        tIterator(Queue* queue, std::size_t index) : mQueue(queue), mIndex(index) {}
        reference operator*() const { return (*mQueue)[mIndex]; }
        pointer operator->() const { return &(*mQueue)[mIndex]; }
        tIterator& operator++()
        {
            ++mIndex;
            return *this;
        }
        tIterator operator++(int)
        {
            tIterator previous = *this;
            ++mIndex;
            return previous;
        }
        bool operator==(const tIterator& other) const { return mIndex == other.mIndex; }

    private:
        Queue* mQueue = nullptr;
        std::size_t mIndex = 0;
    };
    using iterator = tIterator<false>;
    using const_iterator = tIterator<true>;

    cBlockQueue() = default;
    cBlockQueue(const cBlockQueue&) = delete;
    cBlockQueue& operator=(const cBlockQueue&) = delete;

    bool empty() const { return mSize == 0; }
    std::size_t size() const { return mSize; }
    // Blocks held, the kept spare one included.
    std::size_t BlockCount() const { return mBlocks.size() + (mSpare ? 1 : 0); }

    T& operator[](std::size_t index)
    {
        assert(index < mSize);
        const std::size_t at = mHead + index;
        return mBlocks[at / kBlockSize]->mItems[at % kBlockSize];
    }
    const T& operator[](std::size_t index) const { return const_cast<cBlockQueue&>(*this)[index]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[mSize - 1]; }
    const T& back() const { return (*this)[mSize - 1]; }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, mSize); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, mSize); }

    void push_back(const T& item)
    {
        if (mHead + mSize == mBlocks.size() * kBlockSize)
            mBlocks.push_back(TakeBlock());
        ++mSize;
        back() = item;
    }

    void pop_front()
    {
        assert(mSize > 0);
        --mSize;
        if (mSize == 0) {
            // An empty queue starts again at the start of its first block.
            mHead = 0;
            while (mBlocks.size() > 1)
                ReleaseLastBlock();
            return;
        }
        if (++mHead == kBlockSize) {
            mHead = 0;
            KeepAsSpare(std::move(mBlocks.front()));
            mBlocks.pop_front();
        }
    }

    // Erases the records from `first` on that `matches` picks, keeping the order of the others.
    // Returns how many were erased.
    template <typename Predicate>
    std::size_t EraseIf(std::size_t first, Predicate matches)
    {
        std::size_t kept = first;
        for (std::size_t index = first; index < mSize; ++index) {
            if (matches(static_cast<const T&>((*this)[index])))
                continue;
            if (kept != index)
                (*this)[kept] = (*this)[index];
            ++kept;
        }
        const std::size_t erased = mSize - kept;
        mSize = kept;
        if (mSize == 0)
            mHead = 0;
        // Blocks past the last record are given back.
        const std::size_t needed = mSize == 0 ? 1 : (mHead + mSize + kBlockSize - 1) / kBlockSize;
        while (mBlocks.size() > needed)
            ReleaseLastBlock();
        return erased;
    }

    void clear() { EraseIf(0, [](const T&) { return true; }); }

private:
    std::unique_ptr<sBlock> TakeBlock()
    {
        if (mSpare)
            return std::move(mSpare);
        return std::make_unique<sBlock>();
    }
    void KeepAsSpare(std::unique_ptr<sBlock> block)
    {
        if (!mSpare)
            mSpare = std::move(block);
    }
    void ReleaseLastBlock()
    {
        KeepAsSpare(std::move(mBlocks.back()));
        mBlocks.pop_back();
    }

    // The blocks in queue order; the first record is at mHead in the first block.
    std::deque<std::unique_ptr<sBlock>> mBlocks;
    std::unique_ptr<sBlock> mSpare;
    std::size_t mHead = 0;
    std::size_t mSize = 0;
};
