// A list row standing for one kind of audio source or audio target: the outputs page fills its
// source-type selector with such rows and reads the selected row's numbers back. A row made
// without a source has source 16 (none); without a target, target 0 (none). The id is the page's
// own number of the row.
#pragma once

#include "net/records/audiosource.h"
#include "net/records/audiotarget.h"
#include "ui/lists/abstractlistitem.h"

#include <QString>

class cIOListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cIOListItem(const QString& text, eAudioSourceType source, int id);
    cIOListItem(const QString& text, eAudioTargetType target, int id);
    cIOListItem(const QString& text, int id);
    ~cIOListItem() override;

    QString GetDescription() const override { return mText; }

    eAudioSourceType mSourceType = SOURCE_MUTED_CHANNEL;
    eAudioTargetType mTargetType = INVALID_TARGET;
    QString mText;
    int mItemId = 0;
};
