// Stand-ins for two members of the south toolbar that later work provides, with the names and the
// parts of their interfaces the toolbar uses:
// - cQuorlDeviceStatusDriver: mirrors the status of one remote-audio link device; announces
//   IsConnectedChanged(connected, device index). This one holds the state it is given
//   (SetConnected) and links to nothing.
// - cWarningNotificationButtonWidget: the warning button, hidden until an error event is logged
//   (ErrorEventOccurred). This one shows itself when told and hides itself when pressed.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/switches/switchwidget.h"

#include <QObject>
#include <QString>
#include <memory>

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

class cWarningNotificationButtonWidget : public cSwitchWidget
{
    Q_OBJECT

public:
    explicit cWarningNotificationButtonWidget(QWidget* parent);
    ~cWarningNotificationButtonWidget() override;

public slots:
    void ErrorEventOccurred();

private:
    std::unique_ptr<cSwitchImageFiles> mImages;
};
