// Copy, paste and reset of the "Mix Assignments" of one channel strip: which mixes the strip's
// channel feeds and with what send flag, level and pan, its main assignment and pan, its DCA
// assignments, and, for mix channels, which sources feed them. The channel copy/paste/reset manager
// asks for the status (M_ALL_GET_CURRENT_STORE, payload type and number: the copy), sets it
// (M_ALL_SET_CURRENT_STORE: the paste) or asks for the default (M_ALL_COPY_DEFAULT_TO_CURRENT_STORE,
// type and number: the reset). Everything is done on the surface's strip controls, whose setters
// pass each change on to the mixer model; after a paste or reset the bank switchers re-apply their
// strips.
//
// Copy layouts (after the header: version 1, strip type, strip number; words big-endian; a send
// entry is on (1 byte), level and pan (2 bytes each)):
//   input, FX return: 30 mix flags, a send entry per send mix (aux or FX send, in mix order), main
//     assignment and pan, 16 DCA assignments; always 203 bytes.
//   group: per input channel a flag (it feeds the group), per FX return 0-15 a flag; n + 19.
//   aux: a send entry per input channel, per FX return 0-15 and per group strip; (n + g) * 5 + 83.
//   FX send: as the aux without the groups; n * 5 + 83.
//   matrix: a send entry per group, aux and main strip (pan 37 for a mono matrix); s * 5 + 3.
//   DCA: per strip of every list, whether it is assigned to the DCA; strips + 3.
// n counts input channels (a linked input pair is one channel, at its even input). A paste carries
// version 1, the strip to paste to, the copied strip, then the data of the copied type; it is taken
// only onto a compatible type and only when it is long enough.
//
// Runs on the message pump with the registry lock held.
#pragma once

#include "model/selection/copypasteresetmanagerparameters.h"
#include "net/core/netobject.h"
#include "net/records/channelstriptype.h"
#include "net/records/inputconfigurationsettings.h"

#include <vector>

class cBankSwitcherManager;
class cChannelStripControl;
class cStageBoxDiscoveryObjectBase;
class cSurfaceChannelsInterface;

// What the strip classes of each channel type give of their mix assignments. The strip classes of
// the surface channels implement it; until they exist, the surface root hands in its own.
class cMixAssignmentsStripAccess
{
public:
    struct sSend
    {
        bool mOn = false;
        UWORD mLevel = 0;
        UWORD mPan = 0;
    };
    enum eSource { SOURCE_INPUT_CHANNEL = 0, SOURCE_FX_RETURN = 1 };

    virtual ~cMixAssignmentsStripAccess() = default;
    // An input or FX return strip's flag and send into mix 0-29.
    virtual bool GetMixFlag(cChannelStripControl& strip, UBYTE mix) = 0;
    virtual void SetMixFlag(cChannelStripControl& strip, UBYTE mix, bool on) = 0;
    virtual sSend GetMixSend(cChannelStripControl& strip, UBYTE mix) = 0;
    virtual void SetMixSend(cChannelStripControl& strip, UBYTE mix, const sSend& send) = 0;
    // The send of an input channel (by its first input) or an FX return into a group, aux or FX
    // send strip (a group uses the flag only).
    virtual sSend GetSourceSend(cChannelStripControl& mix, eSource source, UBYTE number) = 0;
    virtual void SetSourceSend(cChannelStripControl& mix, eSource source, UBYTE number, const sSend& send) = 0;
    // The send of a mix strip (group, aux, main) into an aux or a matrix.
    virtual sSend GetStripSend(cChannelStripControl& source, cChannelStripControl& mix) = 0;
    virtual void SetStripSend(cChannelStripControl& source, cChannelStripControl& mix, const sSend& send) = 0;
    virtual void SetSecondMainAssign(cChannelStripControl& strip, bool on) = 0;
    // Monitor 0 or 1.
    virtual void SetMonitorFlag(cChannelStripControl& strip, int monitor, bool on) = 0;
};

class cMixAssignmentsCopyPasteResetManager : public cNetObject
{
public:
    static constexpr auto& kObjectName = sMixAssignmentsCopyPasteResetParameters::kObjectName;
    static constexpr UBYTE kVersion = 1;
    static constexpr UWORD kInputCopyLength = 203;
    static constexpr int kMixes = 30;
    static constexpr int kFXReturns = 16;
    static constexpr int kDCAs = 16;
    static constexpr UWORD kPanCentre = 37;

    // None of the pointers is owned; `discovery` gives the mixer configuration (none: all zero).
    cMixAssignmentsCopyPasteResetManager(cBankSwitcherManager* bankSwitcherManager, cSurfaceChannelsInterface* channels,
                                         const sInputConfigurationSettings* inputConfiguration,
                                         cMixAssignmentsStripAccess* access,
                                         const cStageBoxDiscoveryObjectBase* discovery);
    ~cMixAssignmentsCopyPasteResetManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void SetInputConfiguration(const sInputConfigurationSettings* configuration);

    // The first input of each input channel.
    const std::vector<UBYTE>& GetInputChannels() const { return mInputChannels; }
    // Whether a copy of type `copied` may be pasted onto type `target`.
    static bool IsCompatible(int target, int copied);

private:
    using sSend = cMixAssignmentsStripAccess::sSend;
    enum eList { LIST_INPUTS, LIST_FX_RETURNS, LIST_GROUPS, LIST_AUXES, LIST_FX_SENDS, LIST_MAINS, LIST_MATRICES };

    void GetStatus(const cVXNetMessage& message);
    void SetStatus(const cVXNetMessage& message);
    void ResetStatus(const cVXNetMessage& message);

    std::vector<cChannelStripControl*> Strips(eList list) const;
    std::vector<cChannelStripControl*> AllStrips() const;
    // The send mixes (aux or FX send) of an input or FX return strip, in mix order.
    std::vector<UBYTE> SendMixes(cChannelStripControl& strip) const;
    // The data length of a copy of `type` (after the header).
    int DataLength(int type, cChannelStripControl& strip) const;
    // The FX unit of an FX send strip, and of an FX send mix of an input or FX return strip.
    int FXUnitOfSendStrip(const cChannelStripControl& strip) const;
    int FXUnitOfSendMix(cChannelStripControl& strip, UBYTE mix) const;
    void ResetStrip(cChannelStripControl& strip);
    void RefreshBanks();

    cBankSwitcherManager* mBankSwitcherManager;
    cSurfaceChannelsInterface* mChannels;
    cMixAssignmentsStripAccess* mAccess;
    const cStageBoxDiscoveryObjectBase* mDiscovery;
    int mLastCopiedType = 0;
    UBYTE mLastCopiedNumber = 0;
    sInputConfigurationSettings mInputConfiguration {};
    std::vector<UBYTE> mInputChannels;
    cVXNetMessage mReply;
};
