/*
 * The three constructors differ only in which type member they set; the in-class defaults fill
 * those they leave out.
 */
#include "ui/lists/iolistitem.h"

cIOListItem::cIOListItem(const QString& text, eAudioSourceType source, int id)
    : mSourceType(source)
    , mText(text)
    , mItemId(id)
{
}

cIOListItem::cIOListItem(const QString& text, eAudioTargetType target, int id)
    : mTargetType(target)
    , mText(text)
    , mItemId(id)
{
}

cIOListItem::cIOListItem(const QString& text, int id)
    : mText(text)
    , mItemId(id)
{
}

cIOListItem::~cIOListItem() = default;
