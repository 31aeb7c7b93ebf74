/*
 * Adds a disabled heading for the channel on show to a right-click menu. ChannelKeyChanged only
 * stores the key; the channel is looked up afresh on each fill, so no channel pointer is kept
 * between menus and the title is built from the name at that moment.
 */
#include "ui/rightclick/channeltitlerightclick.h"

#include "console/channels/channelmanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"

#include <QAction>
#include <QMenu>

cChannelTitleRightClick::cChannelTitleRightClick(QObject* parent)
    : QObject(parent)
{
}

cChannelTitleRightClick::~cChannelTitleRightClick() = default;

void cChannelTitleRightClick::ChannelKeyChanged(sChannelStripKey key)
{
    mKey = key;
}

QString cChannelTitleRightClick::TitleOf(sChannelStripKey key, const cChannel& channel)
{
    return cKivUIUtility::GetShortChannelTypeName(key.mStripType, channel.IsStereo()) + QStringLiteral(" ")
         + channel.GetNumberString() + QStringLiteral(" - ") + channel.GetName();
}

void cChannelTitleRightClick::FillContextMenu(QMenu& menu)
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    const cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    const cChannel* channel = channels != nullptr ? channels->GetChannel(mKey) : nullptr;
    // No holder, no manager or no channel for the key all end here, before anything is added to
    // the menu.
    if (channel == nullptr)
        return;
    QAction* title = menu.addAction(TitleOf(mKey, *channel));
    title->setEnabled(false);
    QFont font = title->font();
    font.setItalic(true);
    title->setFont(font);
    menu.addSeparator();
}
