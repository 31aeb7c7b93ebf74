// Stand-in for the popup that renames a channel and picks its colour (the touch screen's
// cToolbarNameAndColourPopup, a layer above the toolbars), with the part of its interface the channel
// info display uses. This one keeps the channel, the page and whether it is open, and shows
// nothing. It has a name of its own: two classes of one name in two libraries of one program
// would have their members mixed by the dynamic linker.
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

class cToolbarNameAndColourPopup : public QWidget
{
    Q_OBJECT

public:
    explicit cToolbarNameAndColourPopup(QWidget* parent);
    ~cToolbarNameAndColourPopup() override;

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
