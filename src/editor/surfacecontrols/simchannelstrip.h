// What a channel bank widget needs of its simulated channel strips, and where it gets them.
//
// cSimChannelStripBase is the part of a simulated channel strip (the surface window's strip
// widget) that the bank widget drives: the channel it shows, the rotary function, its link with
// the surface model and its peak LED. The strip widget derives from it and registers its maker
// with SetFactory; until one is registered (and in tests) the bank widget makes
// cSimChannelStripPlaceholder strips, which only keep what they are told.
#pragma once

#include "console/channels/channel.h"
#include "net/core/vxtypes.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/channelstripkey.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class cSimChannelStripBase : public QWidget
{
    Q_OBJECT
public:
    // The width of one strip and its height in the bank.
    static constexpr int kStripWidth = 40;
    static constexpr int kStripHeight = 461;

    using tFactory = std::function<cSimChannelStripBase*(eBank bank, UBYTE stripIndex, QWidget* parent)>;

    cSimChannelStripBase(eBank bank, UBYTE stripIndex, QWidget* parent);
    ~cSimChannelStripBase() override;

    // Registry lock held by the caller (strips make network objects). An empty factory goes back
    // to the placeholder.
    static void SetFactory(tFactory factory);
    static cSimChannelStripBase* Create(eBank bank, UBYTE stripIndex, QWidget* parent);

    eBank GetBank() const { return mBank; }
    UBYTE GetStripIndex() const { return mStripIndex; }
    cChannel* GetChannel() const { return mChannel; }

    // Shows the channel (null: none) and emits StripChannelChanged with its key.
    virtual void SetChannel(cChannel* channel);
    // 0 gain, 1 pan, 2 first custom rotary, 3 second custom rotary.
    virtual void SetRotaryFunction(UBYTE function) = 0;
    virtual void LinkToSurface(bool unlink) = 0;
    virtual void SwitchPeakLEDOff() = 0;

signals:
    void StripChannelChanged(sChannelStripKey key);

private:
    const eBank mBank;
    const UBYTE mStripIndex;
    QPointer<cChannel> mChannel;
};

class cSimChannelStripPlaceholder : public cSimChannelStripBase
{
    Q_OBJECT
public:
    cSimChannelStripPlaceholder(eBank bank, UBYTE stripIndex, QWidget* parent);
    ~cSimChannelStripPlaceholder() override;

    void SetRotaryFunction(UBYTE function) override { mRotaryFunction = function; }
    void LinkToSurface(bool unlink) override { mLinked = !unlink; }
    void SwitchPeakLEDOff() override { ++mPeakLEDSwitchOffs; }

    UBYTE GetRotaryFunction() const { return mRotaryFunction; }
    bool IsLinked() const { return mLinked; }
    int GetPeakLEDSwitchOffs() const { return mPeakLEDSwitchOffs; }

private:
    UBYTE mRotaryFunction = 0;
    bool mLinked = false;
    int mPeakLEDSwitchOffs = 0;
};
