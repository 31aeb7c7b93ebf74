/*
 * Gives the toolbar badges one frame look and one reading of a channel's strip type, with null
 * channels accepted.
 */
#include "ui/toolbars/channelbadge.h"

#include "console/channels/channel.h"
#include "ui/managers/kivuichanneltypenames.h"
#include "ui/widgets/styledpanel.h"

namespace channelbadge {

void StyleFrame(cStyledPanel* frame, const QColor& border)
{
    frame->SetStyle(7, true);
    frame->SetCornerRadius(6);
    frame->SetBorderColour(border);
}

// Without a channel the result is a null text, so callers need no check of their own.
QString ShortTypeText(const cChannel* channel)
{
    if (channel == nullptr)
        return QString();
    return cKivUIChannelTypeNames().GetShortChannelTypeName(channel->GetChannelStripType(), true);
}

bool IsMain(const cChannel* channel)
{
    if (channel == nullptr)
        return false;
    const int type = channel->GetChannelStripType();
    return type == 8 || type == 9;
}

} // namespace channelbadge
