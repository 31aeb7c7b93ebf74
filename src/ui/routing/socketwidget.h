// The cell of one physical socket in a patch view (console, stage box, expander, option card or
// USB port). This is the part of the cell the socket groups rely on: it is made for its socket,
// takes the geometry it is given, and reports a left-button release as Touched with its selection
// state (the owner decides and calls SetSelected). The connector picture, the patch and channel
// texts and the indicator lamps of the full cell come with the routing widgets; until then the
// cell draws its outline and the socket's number only. GUI thread only.
#pragma once

#include <QWidget>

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

signals:
    void Touched(cSocketWidget* cell, bool selected);
    void AudioChanged(cSocketWidget* cell);

public slots:
    void SocketAudioChanged();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    cSocket* mSocket = nullptr;
    bool mIsSelected = false;
};
