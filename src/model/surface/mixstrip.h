// The strip control base of every mix channel (groups, auxes, FX sends, mains, matrices): links
// the strip to its mix channel in the mix mixer (level, mute, DCA mute, PAFL, DCA, wedge and IEM
// assignments), to the metering repeater and to the scene safe manager; moves the channel level
// from the fader.
//
// It also holds the mix's sends to every output bus (on 34 + b, pre 54 + b, level 74 + b, pan
// 94 + b, b below 20; only the matrix buses are linked), the mix pan (114) and the compressor value
// (134); follows the source patched to the mix's external input for its gain (a preamp or the
// digital attenuator) and builds the short label of the socket the mix is patched to.
//
// The view refreshes of the sends (custom rotary modes 4 and 5, matrix views on the faders) come
// with the mix strips' view work; here the values are stored and the gain range is set.
#pragma once

#include "model/surface/channelstripcontrol.h"

class cChannelMapperDiscovery;

class cMixStrip : public cChannelStripControl
{
public:
    cMixStrip(const char* name, UWORD numberOfParameters, eChannelStripType type, UBYTE number,
              cBankSwitcherManager* manager, cStageBoxDiscoveryObjectBase* discovery, cChannelMapperDiscovery* mapper);
    ~cMixStrip() override;

    void FaderMoved(UWORD level, cChannelListener* from) override;
    void Connect(cChannelListener* listener) override;
    // The mix bus number of the channel (output-bus numbering).
    UBYTE GetMixNumber() const { return mMixBus; }

    static constexpr UBYTE kNumberOfBuses = 20;
    enum eMixParameter : UWORD
    {
        P_SEND_ON_FIRST = 34,
        P_SEND_PRE_FIRST = 54,
        P_SEND_LEVEL_FIRST = 74,
        P_SEND_PAN_FIRST = 94,
        P_MIX_PAN = 114,
        P_COMPRESSOR = 134,
    };
    static constexpr UWORD kNumberOfMixStripParameters = P_COMPRESSOR + 1;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateSourceLabel() override;
    const char* GetSourceLabel() const { return mSourceLabel; }

    void CreateMixLinks(bool unlink = false);
    void CreateMatrixSendLinks(bool unlink = false);
    void CreatePreAmpAssignments(bool remove);
    // The patching of output bus `bus` changed: relinks the gain when it is this mix.
    void SourcePatchChanged(UBYTE bus, bool remove);
    bool HasPreamp() const { return mHasPreamp; }
    bool HasGainControl() const { return !mNoGainControl; }

    // Senders and readers of the send tables; a bus of 20 or more is reported and ignored (0).
    void SetSendOn(bool on, UBYTE bus);
    void SetSendPre(bool pre, UBYTE bus);
    void SetSendLevel(UWORD level, UBYTE bus);
    void SetSendPan(UWORD pan, UBYTE bus);
    void SetMixPan(UWORD pan);
    void SetCompressorValue(UWORD value);
    bool GetSendOn(UBYTE bus) const;
    bool GetSendPre(UBYTE bus) const;
    UWORD GetSendLevel(UBYTE bus) const;
    UWORD GetSendPan(UBYTE bus) const;
    UWORD GetMixPan() const { return mMixPan; }
    UWORD GetCompressorValue() const { return mCompressorValue; }

protected:
    // Its own mix is the selected one.
    bool OwnMixSelected() const
    {
        return mCurrentMixChannelType == mStripType && mMixNumber == mStripNumber;
    }
    bool HasRoutingPermission() const;

    bool BusValid(UBYTE bus, const char* what) const;

    cChannelMapperDiscovery* mMapper;
    UBYTE mMixBus = 0;
    UWORD mSendLevel[kNumberOfBuses] {};
    UWORD mSendPan[kNumberOfBuses] {};
    bool mSendOn[kNumberOfBuses] {};
    bool mSendPre[kNumberOfBuses] {};
    UWORD mMixPan = 0;
    UWORD mCompressorValue = 0;
};
