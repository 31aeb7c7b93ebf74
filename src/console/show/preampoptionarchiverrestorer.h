// The show members of the preamp options and the talkback set-up, each a live copy of model
// parameters (see cMirrorArchiverRestorer).
//
// Preamp options: own 0x1000 + i mirrors 0x1000 + i of "PreAmp Option Manager", one flag for each
// of the 48 inputs; "PreAmpOption/PreAmpOption.dat" holds the version line (1) and 48 lines "true"
// or "false". Shows of version 5 and older have no such file; a later show without it is reported.
//
// Talkback: own 0x1000 mirrors the latching of "Talkback Settings" (0x1000), 0x1001 whether
// "Monitor Mixer" dims PAFL on talk (0x1005), 0x1002 the value of "Talkback Digital Attenuator"
// (0x1000); received values are passed on to the member's own subscribers. "Talkback/Talkback.dat"
// holds the version line (2), the 20 talkback flags of the local discovery object, the latching,
// the dim flag and the attenuator value; files of version 0 and 1 end after the flags and restore
// latching on, dim off and 0x8000.
#pragma once

#include "net/core/parameteraddress.h"
#include "console/show/mirrorarchiverrestorer.h"
#include "net/records/preampoptionparameters.h"

#include <array>
#include <atomic>

class cPreAmpOptionArchiverRestorer : public cMirrorArchiverRestorer
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "PreAmp Option Archiver Restorer";
    static constexpr int kNumberOfInputs = sPreAmpOptionManagerParameters::kNumberOfInputs;
    static constexpr UBYTE kFileVersion = 1;
    // Shows of this version and older were saved without preamp options.
    static constexpr UBYTE kLastShowVersionWithout = 5;

    explicit cPreAmpOptionArchiverRestorer(QObject* parent);
    ~cPreAmpOptionArchiverRestorer() override;

    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE showVersion) override;
    void EntrypointMessage(cVXNetMessage& message) override;

    bool GetFlag(int input) const { return input >= 0 && input < kNumberOfInputs && mFlags[input].load(); }

protected:
    QByteArray KeptPayload(cParameterMethod method) const override;

private:
    std::array<std::atomic<bool>, kNumberOfInputs> mFlags {};
};

class cTalkbackArchiverRestorer : public cMirrorArchiverRestorer
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "Talkback Archiver Restorer";
    static constexpr UBYTE kFileVersion = 2;
    static constexpr UWORD kDefaultAttenuator = 0x8000;
    enum eMethod : UWORD { M_LATCHING = 0x1000, M_DIM_PAFL = 0x1001, M_ATTENUATOR = 0x1002 };

    explicit cTalkbackArchiverRestorer(QObject* parent);
    ~cTalkbackArchiverRestorer() override;

    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE showVersion) override;
    void EntrypointMessage(cVXNetMessage& message) override;

    bool GetLatching() const { return mLatching.load(); }
    bool GetDimPAFL() const { return mDimPAFL.load(); }
    UWORD GetAttenuator() const { return mAttenuator.load(); }

protected:
    QByteArray KeptPayload(cParameterMethod method) const override;

private:
    std::atomic<bool> mLatching { true };
    std::atomic<bool> mDimPAFL { false };
    std::atomic<UWORD> mAttenuator { kDefaultAttenuator };
};

template <> inline constexpr bool kMethodEnumeration<cTalkbackArchiverRestorer::eMethod> = true;
