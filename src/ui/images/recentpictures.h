// Pictures kept under a key for those who ask again, within a budget. A picture that someone else
// still holds (a widget's or a panel's copy shares its data) costs the store nothing and stays, so
// a repeated ask gives the same picture (equal cacheKey()) for as long as anyone shows it. Pictures
// only the store holds count against the budget; beyond it the least recently asked of them go
// first, at every ask (a picture larger than the whole budget stays only while it is the last
// asked). GUI thread only.
//
// A picture type needs PictureBytes(const P&) and IsHeldElsewhere(const P&) found by overload (given
// here for QImage and QPixmap).
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <utility>
#include <vector>

inline qsizetype PictureBytes(const QImage& picture)
{
    return picture.sizeInBytes();
}

inline qsizetype PictureBytes(const QPixmap& picture)
{
    return qsizetype(picture.width()) * picture.height() * picture.depth() / 8;
}

// A null picture shares nothing and is never kept.
inline bool IsHeldElsewhere(const QImage& picture)
{
    return !picture.isNull() && !picture.isDetached();
}

inline bool IsHeldElsewhere(const QPixmap& picture)
{
    return !picture.isNull() && !picture.isDetached();
}

template <typename tKey, typename tPicture>
class cRecentPictures
{
public:
    explicit cRecentPictures(qsizetype budgetBytes) : mBudget(budgetBytes) {}

    // The picture kept under the key, asked now; nullptr when none is.
    const tPicture* Find(const tKey& key)
    {
        const auto found = mEntries.find(key);
        if (found == mEntries.end())
            return nullptr;
        found->mAsked = ++mClock;
        return &found->mPicture;
    }

    // Whether a picture is kept under the key (not counted as asked).
    bool Contains(const tKey& key) const { return mEntries.contains(key); }

    // Keeps the picture under the key, asked now, and trims the store for it.
    void Insert(const tKey& key, const tPicture& picture)
    {
        mEntries.insert(key, { picture, ++mClock });
        Trim(key);
    }

    // Lets the least recently asked pictures that only the store holds go until those left fit the
    // budget, the one just asked (under `asked`) counted among them, as its asker may let it go at
    // once, but kept.
    void Trim(const tKey& asked)
    {
        qsizetype unheld = 0;
        std::vector<std::pair<quint64, tKey>> candidates;
        for (auto entry = mEntries.cbegin(); entry != mEntries.cend(); ++entry) {
            if (entry.key() == asked)
                unheld += PictureBytes(entry->mPicture);
            else if (!IsHeldElsewhere(entry->mPicture)) {
                unheld += PictureBytes(entry->mPicture);
                candidates.emplace_back(entry->mAsked, entry.key());
            }
        }
        if (unheld <= mBudget)
            return;
        std::sort(candidates.begin(), candidates.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& candidate : candidates) {
            if (unheld <= mBudget)
                break;
            const auto found = mEntries.constFind(candidate.second);
            unheld -= PictureBytes(found->mPicture);
            mEntries.erase(found);
        }
    }

    // Bytes of the pictures that only the store holds (what the budget bounds).
    qsizetype GetUnheldBytes() const
    {
        qsizetype unheld = 0;
        for (const sEntry& entry : mEntries)
            if (!IsHeldElsewhere(entry.mPicture))
                unheld += PictureBytes(entry.mPicture);
        return unheld;
    }
    qsizetype GetBudget() const { return mBudget; }
    int GetCount() const { return int(mEntries.size()); }
    void Clear() { mEntries.clear(); }

private:
    struct sEntry
    {
        tPicture mPicture;
        quint64 mAsked = 0;
    };
    QHash<tKey, sEntry> mEntries;
    qsizetype mBudget;
    quint64 mClock = 0;
};
