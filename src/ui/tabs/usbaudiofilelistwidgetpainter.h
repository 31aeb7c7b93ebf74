// The row of the USB audio page's file list: one audio file of the USB drive, its name centred,
// with a record, play or pause mark while the page records, plays or pauses exactly that file
// (paths compared as exact texts; play is drawn over record). The row keeps no state of its own:
// it asks the page at every paint.
//
// The page is reached through cUSBAudioFileStates, which the USB audio page implements (the page
// lives in a higher layer). GUI thread only.
#pragma once

#include "ui/lists/abstractlistitem.h"

#include <QFileInfo>
#include <QPoint>
#include <QString>

// What a file row asks of the USB audio page: the absolute path of the file being recorded,
// played (playing, buffering or loading) or paused; a null text when there is none.
class cUSBAudioFileStates
{
public:
    virtual ~cUSBAudioFileStates();

    virtual QString GetRecordingFile() const = 0;
    virtual QString GetPlayingFile() const = 0;
    virtual QString GetPausedFile() const = 0;
};

class cUSBAudioFileListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    static constexpr int kTextInset = 4;
    static constexpr QPoint kIconOffset { 8, 10 };

    cUSBAudioFileListWidgetPainter(const QFileInfo& file, const cUSBAudioFileStates* page);
    ~cUSBAudioFileListWidgetPainter() override;

    QString GetDescription() const override;
    void Paint(QPainter* painter, const QRect& rowRect) override;

private:
    QFileInfo mFileInfo;
    const cUSBAudioFileStates* mUSBAudioPage = nullptr;
};
