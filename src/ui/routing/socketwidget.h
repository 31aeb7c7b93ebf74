// The cell of one physical socket in a patch view (console, stage box, expander, option card or
// USB port). It shows the connector's picture with the socket's number, what the socket is
// patched to (the source feeding an output, the first destination fed by an input) with the name
// and colour of the channel behind the patch, and up to two lamps bound to model parameters: the
// phantom power of a mic input ("48V"), the polarity of an output ("POL") and, for a personal-
// monitor (Aviom) output, whether its pair runs as a stereo pair. A left-button release reports
// Touched with the selection state (the owner decides and calls SetSelected).
//
// The cell is set up once (a second Setup is reported and refused) and reads nothing of a socket
// before. It follows the socket's routing signal and the name and colour of the channel behind
// the patch; the channel is held as a guarded pointer. The lamps follow their parameters through
// their drivers. GUI thread only.
#pragma once

#include "console/channels/channel.h"
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "net/records/lcdbacklightcolours.h"

class cLEDBaseDriver;
class cLEDWidget;
class cSocket;

class cSocketWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cSocketWidget(QWidget* parent = nullptr);
    cSocketWidget(cSocket* socket, QWidget* parent);
    ~cSocketWidget() override;

    void Setup(cSocket* socket);
    cSocket* GetSocket() const { return mSocket; }
    void SetSelected(bool selected);
    bool IsSelected() const { return mIsSelected; }

    // What the cell shows (for its owners and the tests).
    QString GetAudioText() const { return mAudioText; }
    QString GetChannelName() const { return mChannelName; }
    QColor GetOutlineColour() const { return mOutlineColour; }
    bool IsUnlinked() const { return mIsUnlinked; }
    cChannel* GetChannel() const { return mChannel; }
    cLEDWidget* GetIndicatorLED() const { return mIndicatorLED; }
    cLEDWidget* GetAviomLED() const { return mAviomLED; }
    const QImage& GetConnectorImage() const { return mConnectorImage; }
    // The outline picture the cell last drew (null before its first paint).
    const QPixmap& GetOutlinePicture() const { return mOutlinePicture; }

    // The lamps' slots at the cell's width.
    static QRect LeftLampSlot() { return QRect(3, 30, 25, 10); }
    QRect RightLampSlot() const { return QRect(width() - 30, 30, 25, 10); }

signals:
    void Touched(cSocketWidget* cell, bool selected);
    void AudioChanged(cSocketWidget* cell);

public slots:
    void AviomStateChanged();
    void SocketAudioChanged();
    void ChannelNameChanged(QString name, cChannel* channel);
    void ChannelColourChanged(eLCDBacklightColours colour, QColor qcolour, cChannel* channel);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LoadConnectorImage();
    void CreateLamps();
    cLEDWidget* CreateLamp(const QColor& colour, const QString& text);
    std::unique_ptr<cLEDBaseDriver> CreateLampDriver(cLEDWidget* lamp, const char* format);
    void PlaceLamps();
    void FollowChannel(cChannel* channel);
    QPainterPath CellShape() const;
    const QPixmap& OutlinePicture();

    cSocket* mSocket = nullptr;
    QImage mConnectorImage;
    QPixmap mOutlinePicture;
    cLEDWidget* mIndicatorLED = nullptr;
    std::unique_ptr<cLEDBaseDriver> mIndicatorDriver;
    cLEDWidget* mAviomLED = nullptr;
    std::unique_ptr<cLEDBaseDriver> mAviomDriver;
    bool mIsUnlinked = false;
    QColor mOutlineColour { 200, 200, 200 };
    QString mAudioText;
    QString mChannelName;
    bool mIsSelected = false;
    QPointer<cChannel> mChannel;
};
