// The menu's title: the channel's short type, number and name ("Ip 1/2 - Vocals"), greyed and in
// italics, followed by a separator. Nothing for a key without a channel.
#pragma once

#include "net/records/channelstripkey.h"
#include "ui/rightclick/rightclickfunctionalityinterface.h"

#include <QObject>
#include <QString>

class cChannel;

class cChannelTitleRightClick : public QObject, public cRightClickFunctionalityInterface
{
    Q_OBJECT
public:
    explicit cChannelTitleRightClick(QObject* parent = nullptr);
    ~cChannelTitleRightClick() override;

    void FillContextMenu(QMenu& menu) override;

    sChannelStripKey GetChannelKey() const { return mKey; }
    // The title text of a channel shown as `key`.
    static QString TitleOf(sChannelStripKey key, const cChannel& channel);

public slots:
    void ChannelKeyChanged(sChannelStripKey key);

private:
    sChannelStripKey mKey;
};
