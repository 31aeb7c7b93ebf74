/*
 * Paints a file's name across the row and then asks the page which file is being recorded, played
 * or paused, marking the row when the path is its own.
 */
#include "ui/tabs/usbaudiofilelistwidgetpainter.h"

#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"

#include <QPainter>

cUSBAudioFileStates::~cUSBAudioFileStates() = default;

// The page is not owned; it must outlive the row or be null, in which case only the name is
// painted.
cUSBAudioFileListWidgetPainter::cUSBAudioFileListWidgetPainter(const QFileInfo& file, const cUSBAudioFileStates* page)
    : mFileInfo(file)
    , mUSBAudioPage(page)
{
}

cUSBAudioFileListWidgetPainter::~cUSBAudioFileListWidgetPainter() = default;

QString cUSBAudioFileListWidgetPainter::GetDescription() const
{
    return mFileInfo.fileName();
}

void cUSBAudioFileListWidgetPainter::Paint(QPainter* painter, const QRect& rowRect)
{
    painter->drawText(rowRect.adjusted(kTextInset, 0, -kTextInset, 0), Qt::AlignHCenter | Qt::AlignVCenter,
                      GetDescription());
    if (!mUSBAudioPage)
        return;
    const QString path = mFileInfo.absoluteFilePath();
    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    const QPoint iconPoint = rowRect.topLeft() + kIconOffset;
    // The null test matters because QString compares a null text equal to an empty one.
    auto markIf = [&](const QString& file, const QImage& icon) {
        if (!file.isNull() && file == path)
            painter->drawImage(iconPoint, icon);
    };
    // The marks share one point, so a later one covers an earlier one.
    markIf(mUSBAudioPage->GetRecordingFile(), icons.GetSmallRecord());
    markIf(mUSBAudioPage->GetPlayingFile(), icons.GetSmallPlay());
    markIf(mUSBAudioPage->GetPausedFile(), icons.GetSmallPause());
}
