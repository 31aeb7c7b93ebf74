// Stand-ins for two members of the south toolbar that later work provides, with the names and the
// parts of their interfaces the toolbar uses:
// - cQuorlDeviceStatusDriver: mirrors the status of one remote-audio link device; announces
//   IsConnectedChanged(connected, device index). This one holds the state it is given
//   (SetConnected) and links to nothing.
// - cNameAndColourPopup: the popup that renames a channel and picks its colour, shown on a page.
//   This one keeps the channel, the page and whether it is open, and shows nothing.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/lcdbacklightcolours.h"
#include "ui/framework/formbase.h"
#include "ui/switches/switchwidget.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class cChannel;
class cFormBase;
class cSwitchImageFiles;

class cQuorlDeviceStatusDriver : public QObject
{
    Q_OBJECT

public:
    cQuorlDeviceStatusDriver(const QString& objectName, UBYTE deviceIndex, QObject* parent);
    ~cQuorlDeviceStatusDriver() override;

    void Link() {}
    UBYTE GetDeviceIndex() const { return mDeviceIndex; }
    bool IsConnected() const { return mConnected; }
    void SetConnected(bool connected);

signals:
    void IsConnectedChanged(bool connected, UBYTE deviceIndex);

private:
    UBYTE mDeviceIndex;
    bool mConnected = false;
};

class cNameAndColourPopup : public QWidget
{
    Q_OBJECT

public:
    explicit cNameAndColourPopup(QWidget* parent);
    ~cNameAndColourPopup() override;

    void SetParentForm(cFormBase* form) { mForm = form; }
    cFormBase* GetParentForm() const { return mForm; }
    void ChangeChannel(cChannel* channel) { mChannel = channel; }
    cChannel* GetChannel() const { return mChannel; }
    // Opens on the page; without a page nothing is shown.
    void Open();
    void Close() { mOpen = false; }
    bool IsOpen() const { return mOpen; }
    QString GetName() const { return mName; }

public slots:
    void ChannelNameChanged(QString name, cChannel* channel);
    void ChannelColourChanged(eLCDBacklightColours colour, QColor displayColour, cChannel* channel);

private:
    QPointer<cFormBase> mForm;
    cChannel* mChannel = nullptr;
    bool mOpen = false;
    QString mName;
};
