#include "ui/toolbars/southtoolbarseams.h"

#include "ui/framework/formbase.h"
#include "ui/images/switchimages.h"

cQuorlDeviceStatusDriver::cQuorlDeviceStatusDriver(const QString& objectName, UBYTE deviceIndex, QObject* parent)
    : QObject(parent)
    , mDeviceIndex(deviceIndex)
{
    setObjectName(objectName);
}

cQuorlDeviceStatusDriver::~cQuorlDeviceStatusDriver() = default;

void cQuorlDeviceStatusDriver::SetConnected(bool connected)
{
    if (connected == mConnected)
        return;
    mConnected = connected;
    emit IsConnectedChanged(connected, mDeviceIndex);
}

cNameAndColourPopup::cNameAndColourPopup(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

cNameAndColourPopup::~cNameAndColourPopup() = default;

void cNameAndColourPopup::Open()
{
    if (mForm != nullptr)
        mOpen = true;
}

void cNameAndColourPopup::ChannelNameChanged(QString name, cChannel*)
{
    mName = name;
}

void cNameAndColourPopup::ChannelColourChanged(eLCDBacklightColours, QColor, cChannel*)
{
}
