// What the strip tests share: the channel model on the real router (linked input pairs as asked),
// installed as the strips' channel manager; the drag executor replaced by one that hands the drag
// to the test; the drag events a test delivers to watched widgets.
#pragma once

#include "console/channels/channeltesthelpers.h"
#include "support/artworkfonts.h"
#include "ui/images/imagemanager.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdragproducer.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <functional>

namespace stripstest {

struct sStripFixture
{
    explicit sStripFixture(const sInputConfigurationSettings& inputs = {})
        : mChannels(channeltest::StandardMixer(), inputs)
    {
        cChannelStripWidget::SetChannelManager(mChannels.mChannels.get());
    }
    ~sStripFixture()
    {
        cStripDragProducer::SetDragExecutor({});
        cChannelStripWidget::SetChannelManager(nullptr);
        cImageManager::DestroyInstance();
    }
    // Every drag runs `body` (which delivers events) and ends with `result`; the drags are counted.
    void OnDrag(std::function<Qt::DropAction(QDrag*, Qt::DropAction)> body)
    {
        cStripDragProducer::SetDragExecutor([this, body](QDrag* drag, Qt::DropAction requested) {
            ++mDrags;
            mLastPayload = drag->mimeData()->data(QString::fromLatin1(kChannelStripKeyMimeType));
            mLastRequested = requested;
            return body(drag, requested);
        });
    }
    void Name(sChannelStripKey key, const QString& name)
    {
        mChannels.mNames.SetName(key, name);
        mChannels.mRuntime.Drain();
    }

    channeltest::sChannelFixture mChannels;
    int mDrags = 0;
    QByteArray mLastPayload;
    Qt::DropAction mLastRequested = Qt::IgnoreAction;
};

inline sChannelStripKey Key(int type, int number)
{
    return { static_cast<eChannelStripType>(type), UBYTE(number) };
}

inline QMimeData* StripData(const QList<sChannelStripKey>& keys)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kChannelStripKeyMimeType), EncodeStripDragPayload(keys));
    return data;
}

// Drag events as the platform delivers them to a widget; each returns whether it was accepted.
inline bool SendDragEnter(QWidget* widget, QPoint at, const QMimeData* data, Qt::DropAction action = Qt::CopyAction)
{
    QDragEnterEvent event(at, action, data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}
inline bool SendDragMove(QWidget* widget, QPoint at, const QMimeData* data, Qt::DropAction action = Qt::CopyAction)
{
    QDragMoveEvent event(at, action, data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}
inline void SendDragLeave(QWidget* widget)
{
    QDragLeaveEvent event;
    QApplication::sendEvent(widget, &event);
}
// The drop's accepted flag and the action it was given.
inline std::pair<bool, Qt::DropAction> SendDrop(QWidget* widget, QPoint at, const QMimeData* data,
                                                Qt::DropAction action = Qt::CopyAction)
{
    QDropEvent event(at, action, data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QApplication::sendEvent(widget, &event);
    return { event.isAccepted(), event.dropAction() };
}

// The widget painted alone on a transparent picture.
inline QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace stripstest
