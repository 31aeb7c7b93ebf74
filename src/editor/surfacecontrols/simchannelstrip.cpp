/*
 * Makes strips through one process-wide factory, with the placeholder as fallback, and announces
 * each channel a strip is given by its key.
 */
#include "editor/surfacecontrols/simchannelstrip.h"

#include "console/channels/channel.h"

namespace {

cSimChannelStripBase::tFactory& SimChannelStripFactory()
{
    static cSimChannelStripBase::tFactory factory;
    return factory;
}

} // namespace

cSimChannelStripBase::cSimChannelStripBase(eBank bank, UBYTE stripIndex, QWidget* parent)
    : QWidget(parent)
    , mBank(bank)
    , mStripIndex(stripIndex)
{
    resize(kStripWidth, kStripHeight);
}

cSimChannelStripBase::~cSimChannelStripBase() = default;

void cSimChannelStripBase::SetFactory(tFactory factory)
{
    SimChannelStripFactory() = std::move(factory);
}

cSimChannelStripBase* cSimChannelStripBase::Create(eBank bank, UBYTE stripIndex, QWidget* parent)
{
    // An empty factory and one that returns null both end at the placeholder, so the caller gets a
    // strip either way.
    if (const tFactory& factory = SimChannelStripFactory())
        if (cSimChannelStripBase* strip = factory(bank, stripIndex, parent))
            return strip;
    return new cSimChannelStripPlaceholder(bank, stripIndex, parent);
}

void cSimChannelStripBase::SetChannel(cChannel* channel)
{
    // Stored before the signal, so a slot that calls GetChannel already sees the new channel. A
    // null channel is announced with a default-constructed key.
    mChannel = channel;
    emit StripChannelChanged(channel != nullptr ? channel->GetChannelStripKey() : sChannelStripKey {});
}

cSimChannelStripPlaceholder::cSimChannelStripPlaceholder(eBank bank, UBYTE stripIndex, QWidget* parent)
    : cSimChannelStripBase(bank, stripIndex, parent)
{
}

cSimChannelStripPlaceholder::~cSimChannelStripPlaceholder() = default;
