/*
 * Keeps the listen-bus settings in an array of atomic words indexed by parameter, and moves them
 * between the model, that array and one comma-separated line of text. The constructor links the
 * parameters to the model; from then on EntrypointMessage writes accepted values into the array,
 * and Archive prints it in the order of kFieldMethods. Restore parses the line, fills the array
 * and then announces the values in the order of kAnnounceOrder. IsWord settles whether a value is
 * a number or a flag, in messages and in the file alike.
 */
#include "console/show/paflsettingsarchiverrestorer.h"

#include "console/show/heldfile.h"
#include "model/audio/mainpaflgains.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/delayparameters.h"
#include "model/processing/digitalattenuatorparameters.h"
#include "model/selection/channelselectorparameters.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/mixerparameters.h"

#include <QStringList>
#include <QTextStream>

namespace {

using pafl = cPAFLSettingsArchiverRestorer;

// The methods of mains 1 to 3 follow the first main's.
constexpr cParameterMethod kMainLeftGain = pafl::M_MAIN_LEFT_GAIN;
constexpr cParameterMethod kMainRightGain = pafl::M_MAIN_RIGHT_GAIN;

// The own parameter of each file field, in file order.
constexpr cParameterMethod kFieldMethods[pafl::kNumberOfFields] = {
    pafl::M_EXTERNAL_TALK_ON,       pafl::M_ADDITIVE_MODE,
    pafl::M_INPUT_AFL,              pafl::M_OUTPUT_AFL,
    pafl::M_MIX_FOLLOWS_INPUT_PAFL, pafl::M_MIX_FOLLOWS_MIX_PAFL,
    pafl::M_IEM_MIX_TO_HEADPHONES,  pafl::M_SEL_FOLLOWS_PAFL,
    pafl::M_EXTERNAL_TRIM,          pafl::M_PFL_TRIM,
    pafl::M_PFL_DELAY,              pafl::M_MAIN_LEFT_GAIN,
    pafl::M_MAIN_RIGHT_GAIN,        kMainLeftGain + 1,
    kMainRightGain + 1,             kMainLeftGain + 2,
    kMainRightGain + 2,             pafl::M_DISABLE_PFL_ON_SEL,
};
// Fields before the two parts that files of version 2 and older hold after the PFL trim.
constexpr int kFieldsBeforeSkipped = 10;
constexpr int kSkippedParts = 2;

// The order in which a recall announces the values (the PFL delay goes to both delay objects).
constexpr cParameterMethod kAnnounceOrder[] = {
    pafl::M_EXTERNAL_TALK_ON,   pafl::M_ADDITIVE_MODE,          pafl::M_INPUT_AFL,
    pafl::M_OUTPUT_AFL,         pafl::M_MIX_FOLLOWS_INPUT_PAFL, pafl::M_SEL_FOLLOWS_PAFL,
    pafl::M_MIX_FOLLOWS_MIX_PAFL, pafl::M_IEM_MIX_TO_HEADPHONES, pafl::M_EXTERNAL_TRIM,
    pafl::M_PFL_TRIM,           pafl::M_PFL_DELAY,              pafl::M_PFL_DELAY_2,
    pafl::M_MAIN_LEFT_GAIN,     pafl::M_MAIN_RIGHT_GAIN,        kMainLeftGain + 1,
    kMainRightGain + 1,         kMainLeftGain + 2,              kMainRightGain + 2,
    pafl::M_DISABLE_PFL_ON_SEL,
};

constexpr char kFolderName[] = "PAFLSettings";
constexpr char kFileName[] = "PAFLSettings.dat";

} // namespace

// LinkToModel also records the model's name under the own parameter's index, and MayTake later
// recognises the model's messages by it. A parameter linked without that record takes values just
// from writers with the show manager's right.
cPAFLSettingsArchiverRestorer::cPAFLSettingsArchiverRestorer(QObject* parent)
    : cMirrorArchiverRestorer(parent, kObjectName, kNumberOfParameters)
{
    const QByteArray externalTalk = PrefixedName(sAudioCoreObjectNames::kExternalTalkAttenuator);
    const QByteArray dca = PrefixedName(sDCALevelsAndMutesParameters::kObjectName);
    // The bank switcher's name is used as it stands, while the other model names here get the
    // local unit's prefix.
    const QByteArray bankSwitcher(sBankSwitcherManagerParameters::kObjectName);
    const QByteArray mainGains = PrefixedName(cMainPAFLGains::kObjectName);
    LinkToModel(externalTalk, sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_MUTE), M_EXTERNAL_TALK_ON);
    LinkToModel(dca, MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kAdditiveParam)), M_ADDITIVE_MODE);
    LinkToModel(dca, MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kInputAFLParam)), M_INPUT_AFL);
    LinkToModel(dca, MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kOutputAFLParam)), M_OUTPUT_AFL);
    LinkToModel(bankSwitcher, MethodOf(sBankSwitcherManagerParameters::P_MIX_FOLLOWS_INPUT_PAFL),
                M_MIX_FOLLOWS_INPUT_PAFL);
    LinkToModel(bankSwitcher, MethodOf(sBankSwitcherManagerParameters::P_SELECT_FOLLOWS_PAFL), M_SEL_FOLLOWS_PAFL);
    LinkToModel(bankSwitcher, MethodOf(sBankSwitcherManagerParameters::P_MIX_FOLLOWS_MIX_PAFL), M_MIX_FOLLOWS_MIX_PAFL);
    LinkToModel(PrefixedName(sChannelMapperParameters::kObjectName),
                MethodOf(sChannelMapperParameters::P_MONITOR_FOLLOWS_IEM), M_IEM_MIX_TO_HEADPHONES);
    LinkToModel(externalTalk, sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_GAIN), M_EXTERNAL_TRIM);
    LinkToModel(PrefixedName(sMonitorMixerParameters::kObjectName), MethodOf(sMonitorMixerParameters::PFL_TRIM),
                M_PFL_TRIM);
    const std::string pfl1 = sChannelProcessingNames::Numbered(sChannelProcessingNames::kPFLDelayFormat, 1);
    const std::string pfl2 = sChannelProcessingNames::Numbered(sChannelProcessingNames::kPFLDelayFormat, 2);
    LinkToModel(PrefixedName(pfl1.c_str()), sDelayParameters::Method(sDelayParameters::P_TIME), M_PFL_DELAY);
    // The time of the first delay object is the one mirrored. The second is just sent to, so it
    // has no slot of its own to store or save, and a recall gives it the first one's value.
    LinkOwnToModel(M_PFL_DELAY_2, PrefixedName(pfl2.c_str()), sDelayParameters::Method(sDelayParameters::P_TIME));
    // Left and right gains lie in two runs of three methods, so the last pass (main = 2) links
    // 0x100E and 0x1011.
    for (UWORD main = 0; main < 3; ++main) {
        LinkToModel(mainGains, cParameterMethod(MethodOf(cParameterIndex(cMainPAFLGains::kLeftGainParam)) + main),
                    cParameterMethod(M_MAIN_LEFT_GAIN + main));
        LinkToModel(mainGains, cParameterMethod(MethodOf(cParameterIndex(cMainPAFLGains::kRightGainParam)) + main),
                    cParameterMethod(M_MAIN_RIGHT_GAIN + main));
    }
    LinkToModel(PrefixedName(sChannelSelectorParameters::kObjectName), sChannelSelectorParameters::kPFLOnSelectDisabled, M_DISABLE_PFL_ON_SEL);
}

cPAFLSettingsArchiverRestorer::~cPAFLSettingsArchiverRestorer() = default;

// The range works because the right gains follow the left ones directly: 0x100C to 0x1011 without
// a gap. M_PFL_DELAY_2 is left out although it carries a word, so code that sends it has to test
// for it separately.
bool cPAFLSettingsArchiverRestorer::IsWord(cParameterMethod method)
{
    return method == M_EXTERNAL_TRIM || method == M_PFL_TRIM || method == M_PFL_DELAY
        || (method >= M_MAIN_LEFT_GAIN && method <= M_MAIN_RIGHT_GAIN + 2);
}

// The upper bound keeps the index at 19 or below, inside the 20 slots of mValues. The slots of
// 0x100B and 0x1012 exist but stay unused, which lets IndexOf serve as the array index without a
// translation.
bool cPAFLSettingsArchiverRestorer::IsStored(cParameterMethod method)
{
    return method >= kFirstParameterMethod && method <= M_DISABLE_PFL_ON_SEL && method != M_PFL_DELAY_2 && method != M_UNUSED;
}

UWORD cPAFLSettingsArchiverRestorer::GetValue(cParameterMethod method) const
{
    return IsStored(method) ? mValues[IndexOf(method)].load() : 0;
}

// The width has to match what EntrypointMessage reads for the same method, since
// AnswerRefusedWrite sends these bytes to the refused writer. An empty result makes it send
// nothing.
QByteArray cPAFLSettingsArchiverRestorer::KeptPayload(cParameterMethod method) const
{
    if (!IsStored(method))
        return {};
    return IsWord(method) ? WordPayload(GetValue(method)) : FlagPayload(GetValue(method) != 0);
}

// A stored value ends here: it goes into the array and is not passed on to subscribers. Methods
// without a copy go to cNetObject. The right is checked before the length, so a refused message is
// marked as refused even when its payload is too short.
void cPAFLSettingsArchiverRestorer::EntrypointMessage(cVXNetMessage& message)
{
    const cParameterMethod method(message.GetMethod());
    if (!IsStored(method)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!MayTake(message))
        return;
    if (IsWord(method)) {
        if (HasPayload(message, 2))
            mValues[IndexOf(method)] = message.GetUWORD(0);
        return;
    }
    if (!HasPayload(message, 1))
        return;
    const UBYTE byte = message.GetUBYTE(0);
    // For the other flags any byte but 0 counts as true, so a 2 is stored as 1; this one follows
    // UBYTEToBool.
    const bool flag = method == M_DISABLE_PFL_ON_SEL ? UBYTEToBool(byte) : byte != 0;
    mValues[IndexOf(method)] = flag ? 1 : 0;
}

void cPAFLSettingsArchiverRestorer::Archive(QDir folder)
{
    cHeldFile file(SectionFilePath(folder, QLatin1String(kFolderName), QLatin1String(kFileName)), this);
    if (!file || !file->IsOpen()) {
        VX_REPORT_ERROR("%s: could not get the file, not archived", GetMemberName());
        ArchiveFailed();
        return;
    }
    file->WriteVersion(kFileVersion);
    QTextStream& stream = file->GetTextStream();
    // The comma follows the last field too, so splitting the line again yields 19 parts for 18
    // fields. Restore allows for the empty one.
    for (const cParameterMethod method : kFieldMethods) {
        const UWORD value = mValues[IndexOf(method)].load();
        if (IsWord(method))
            stream << value << ',';
        else
            stream << FlagText(value != 0) << ',';
    }
    stream << '\n';
    if (!file->FinishRewrite())
        ArchiveFailed();
}

void cPAFLSettingsArchiverRestorer::Restore(QDir folder, UBYTE)
{
    QStringList parts;
    ULONG version = 0;
    {
        // The inner scope lets go of the file once the line is read, before any value is stored or
        // announced.
        cHeldFile file(SectionFilePath(folder, QLatin1String(kFolderName), QLatin1String(kFileName)), this);
        if (!file || !file->Exists() || !file->ReadVersion(version) || version > kFileVersion)
            return;
        // Empty parts are kept so that a blank field in the middle does not shift the later fields
        // to the wrong parameters.
        parts = file->GetTextStream().readLine().split(QLatin1Char(','), Qt::KeepEmptyParts);
    }
    const bool skippedParts = version <= 2;
    const bool lastField = version >= 2;
    // Version 3 needs 18 - 0 + 0 = 18 fields, version 2 needs 18 - 0 + 2 = 20, and version 1 needs
    // 18 - 1 + 2 = 19.
    const int needed = kNumberOfFields - (lastField ? 0 : 1) + (skippedParts ? kSkippedParts : 0);
    // The empty part after the final comma is no field.
    const qsizetype fields = parts.size() - (parts.last().isEmpty() ? 1 : 0);
    // Checked before the first value is stored, so a short line leaves the copy as it was, and
    // parts.at below cannot run past the end. An empty line splits into one empty part and counts
    // as 0 fields.
    if (fields < needed) {
        VX_REPORT_ERROR("PAFL settings not restored: the file of version %d holds %d fields, %d needed",
                        static_cast<int>(version), static_cast<int>(fields), needed);
        return;
    }
    int part = 0;
    for (int field = 0; field < kNumberOfFields; ++field) {
        // `part` runs ahead of `field` from here on in older files: after ten fields, parts 10 and
        // 11 are passed over and the PFL delay (field 10) is read from part 12.
        if (field == kFieldsBeforeSkipped && skippedParts)
            part += kSkippedParts;
        const cParameterMethod method = kFieldMethods[field];
        UWORD value = 0;
        // No part is consumed for the absent field; reading one would take the empty text after
        // the final comma or go beyond the list.
        if (method == M_DISABLE_PFL_ON_SEL && !lastField)
            value = 0;
        else if (IsWord(method))
            value = static_cast<UWORD>(parts.at(part++).toUInt() & 0xFFFF);
        else
            value = IsTrue(parts.at(part++)) ? 1 : 0;
        // Words keep their low 16 bits, so 70000 is stored as 4464, and text that is no unsigned
        // number becomes 0. The whole array is filled before the first announcement below.
        mValues[IndexOf(method)] = value;
    }
    for (const cParameterMethod method : kAnnounceOrder) {
        const UWORD value = mValues[IndexOf(method == M_PFL_DELAY_2 ? cParameterMethod(M_PFL_DELAY) : method)].load();
        // M_PFL_DELAY_2 needs its own test because IsWord says no to it; as a flag, the delay
        // would go out as a single byte of 0 or 1.
        if (IsWord(method) || method == M_PFL_DELAY_2)
            AnnounceWord(method, value);
        else
            AnnounceFlag(method, value != 0);
    }
}
