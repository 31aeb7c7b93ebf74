// The audio core's box identification, network object "Torv Box Identification": besides the
// name, peer byte and connection count of the base it holds the box's mixer configuration and the
// stereo-link table of its inputs in battery-backed SRAM, answers the identification request and
// tells the audio core device manager to rebuild when either changes.
//
// SRAM regions, allocated in this order when the object is built (the first regions of the
// audio core's state file):
//   first marker          2 bytes  0x62D3 when the regions are initialised
//   mixer configuration   9 bytes  sMixerConfigurationSettings, record order
//   stereo-link table    24 bytes  one byte per input pair, nonzero when linked
//   second marker         2 bytes  0x122D when the regions are initialised
// When either marker is wrong the defaults are written (configuration 0, 1, 8, 0, 6, 3, 1, 1, 0;
// pairs 22 and 23, inputs 45-48, linked), then both markers.
//
// Further parameters:
//   3 (0x1003) the mixer configuration in message order and a flag byte (10 bytes; the flag says
//              whether the change came with a restart request, 0 for a new subscriber)
//   4 (0x1004) the stereo-link table (24 bytes)
//   5 (0x1005) 1 when the audio core device manager exists, else 0
// Methods: 0x102 sets the mixer configuration (nine bytes in message order and the flag byte);
// 0x103 sets the stereo-link table (24 bytes).
//
// The process-wide gTorvIdentification points at the object while the engine container lives;
// the mixing model, effects and scenes read the configuration, the link table and the patch
// manager through it on the message pump (or under the registry lock).
#pragma once

#include "model/engine/torvboxidentificationbase.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/torvidentificationparameters.h"

#include <QByteArray>
#include <memory>

class QObject;
class cAudioCoreDMInterface;
class cBatteryBackedSRAMManager;
class cSeekObject;

class cTorvIdentification : public cTorvBoxIdentificationBase, public sTorvIdentificationParameters
{
public:
    static constexpr UWORD kNumberOfParameters = 8;

    static constexpr UWORD kFirstMarker = 0x62D3;
    static constexpr UWORD kSecondMarker = 0x122D;
    static constexpr int kMarkerSize = 2;
    // The four regions together.
    static constexpr int kSRAMSize = 2 * kMarkerSize + 9 + 24;

    static constexpr UWORD kMixerConfigurationMessageLength = sMixerConfigurationSettings::kMessageSize + 1;

    // Built with the application (may be null), the audio core's SRAM manager and the engine
    // container (may be null). Allocates and checks its SRAM regions.
    cTorvIdentification(QObject* application, cBatteryBackedSRAMManager* sramManager, cTorvBox* owner);
    ~cTorvIdentification() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Answers M_REPLY_OK to the requester with kStageboxTypeText, a blank and the version text,
    // NUL-terminated.
    void SendStatus(const cVXNetMessage& request) override;
    // The application's build status (the owner's), 0 without an owner.
    UBYTE GetBoxType() const override;

    // Stores the configuration when it differs from the current one and is valid; logs it and
    // answers true. An equal one is ignored silently; an invalid one is reported with "Not a
    // valid mixer configuration". Informs nobody (method 0x102 does).
    bool SetMixerConfiguration(const sMixerConfigurationSettings& configuration);

    // Stores the audio core device manager and informs parameter 5 with 1 (0 when it is taken
    // away again as the engine goes).
    void SetAudioCoreDM(cAudioCoreDMInterface* audioCore);
    cAudioCoreDMInterface* GetAudioCoreDM() const { return mAudioCoreDM; }
    void SetPatchManager(cSeekObject* patchManager) { mPatchManager = patchManager; }
    cSeekObject* GetPatchManager() const { return mPatchManager; }

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return *mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return *mInputConfiguration; }
    // Whether input pair p (inputs 2p and 2p + 1) is linked; false for a pair above 23.
    bool IsInputPairLinked(UBYTE pair) const;

    // The version text of the status answer ("V1.0" unless the application gives its own).
    void SetVersionText(const QByteArray& text) { mVersionText = text; }
    const QByteArray& GetVersionText() const { return mVersionText; }

    static sMixerConfigurationSettings DefaultMixerConfiguration();
    static sInputConfigurationSettings DefaultInputConfiguration();

private:
    void AllocateSRAM(cBatteryBackedSRAMManager* sramManager);
    void MixerConfigurationMessage(const cVXNetMessage& message);
    void StereoLinkMessage(const cVXNetMessage& message);
    void PackMixerConfiguration(UBYTE* bytes, UBYTE flag) const;

    QObject* mApplication;
    cAudioCoreDMInterface* mAudioCoreDM = nullptr;
    cSeekObject* mPatchManager = nullptr;
    UBYTE* mFirstMarkerBytes = nullptr;
    sMixerConfigurationSettings* mMixerConfiguration = nullptr;
    sInputConfigurationSettings* mInputConfiguration = nullptr;
    UBYTE* mSecondMarkerBytes = nullptr;
    QByteArray mVersionText;
    // The regions when the object was built without an SRAM manager.
    std::unique_ptr<UBYTE[]> mOwnState;
};

// The current box identification, or null while no engine container exists.
extern cTorvIdentification* gTorvIdentification;
