// The show member of the listen-bus (PAFL) set-up: the PAFL switches of five model objects, the
// trim and delay of the PFL bus, the gains of the main outputs into the PAFL bus and the
// talk-to-PAFL routing of the external input, kept as a live copy on own parameters 0x1000 to
// 0x1013 (see cMirrorArchiverRestorer). Own 0x100B only sends: it carries the PFL delay to the
// second PFL delay object. 0x1012 is unused.
//
// "PAFLSettings/PAFLSettings.dat": the version line (3), then one line of 18 fields, each followed
// by a comma: external talk on, additive mode, input AFL, output AFL, mix follows input PAFL, mix
// follows mix PAFL, IEM mix to headphones, Sel follows PAFL, external trim, PFL trim, PFL delay,
// main 1 left, main 1 right, main 2 left, main 2 right, main 3 left, main 3 right, disable PFL on
// Sel. Version 2 has two fields after the PFL trim that are skipped (20); versions 0 and 1 have
// them too but lack the last field (19), which then restores as false. A file that is missing, of
// a later version or whose line has fewer fields than its version needs restores nothing (the last
// is reported).
#pragma once

#include "net/core/parameteraddress.h"
#include "console/show/mirrorarchiverrestorer.h"

#include <array>
#include <atomic>

class cPAFLSettingsArchiverRestorer : public cMirrorArchiverRestorer
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "PAFL Settings Archiver Restorer";
    static constexpr UWORD kNumberOfParameters = 20;
    static constexpr UBYTE kFileVersion = 3;
    static constexpr int kNumberOfFields = 18;

    enum eMethod : UWORD {
        M_EXTERNAL_TALK_ON = 0x1000,
        M_EXTERNAL_TRIM = 0x1001,
        M_ADDITIVE_MODE = 0x1002,
        M_INPUT_AFL = 0x1003,
        M_OUTPUT_AFL = 0x1004,
        M_MIX_FOLLOWS_INPUT_PAFL = 0x1005,
        M_SEL_FOLLOWS_PAFL = 0x1006,
        M_MIX_FOLLOWS_MIX_PAFL = 0x1007,
        M_IEM_MIX_TO_HEADPHONES = 0x1008,
        M_PFL_TRIM = 0x1009,
        M_PFL_DELAY = 0x100A,
        M_PFL_DELAY_2 = 0x100B,
        M_MAIN_LEFT_GAIN = 0x100C, // mains 1 to 3: 0x100C to 0x100E
        M_MAIN_RIGHT_GAIN = 0x100F, // mains 1 to 3: 0x100F to 0x1011
        M_UNUSED = 0x1012,
        M_DISABLE_PFL_ON_SEL = 0x1013,
    };

    explicit cPAFLSettingsArchiverRestorer(QObject* parent);
    ~cPAFLSettingsArchiverRestorer() override;

    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE showVersion) override;
    void EntrypointMessage(cVXNetMessage& message) override;

    // The copy of an own parameter (a flag as 0 or 1); 0 for the parameters without one.
    UWORD GetValue(cParameterMethod method) const;

protected:
    QByteArray KeptPayload(cParameterMethod method) const override;

private:
    static bool IsWord(cParameterMethod method);
    static bool IsStored(cParameterMethod method);

    std::array<std::atomic<UWORD>, kNumberOfParameters> mValues {};
};

template <> inline constexpr bool kMethodEnumeration<cPAFLSettingsArchiverRestorer::eMethod> = true;
