/*
 * Holds two show members that mirror model parameters: one keeps a flag for each preamp input, the
 * other the talkback settings. Both link their parameters in the constructor, take changes in
 * EntrypointMessage, write one value a line in Archive, and in Restore read the needed lines
 * before changing anything, then store and announce the values. The talkback member also saves
 * flags that belong to the discovery object, which it reads and sets directly instead of mirroring
 * them.
 */
#include "console/show/preampoptionarchiverrestorer.h"

#include "console/show/heldfile.h"
#include "console/show/showdiscovery.h"
#include "model/processing/digitalattenuatorparameters.h"
#include "model/surface/talkbacksettingsparameters.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/mixerparameters.h"
#include "net/core/netmethods.h"
#include "net/records/preampoptionparameters.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {

constexpr char kPreAmpFolderName[] = "PreAmpOption";
constexpr char kPreAmpFileName[] = "PreAmpOption.dat";
constexpr char kTalkbackFolderName[] = "Talkback";
constexpr char kTalkbackFileName[] = "Talkback.dat";

// Reads `count` lines; false (reported) when the file ends before.
bool ReadLines(QTextStream& stream, int count, QStringList& lines, const char* what)
{
    // Only a null text means the end of the stream. A blank line is empty but not null, so it
    // counts as a line and later reads as false. On failure `lines` may hold a part of the file,
    // so callers must drop it.
    for (int line = 0; line < count; ++line) {
        const QString text = stream.readLine();
        if (text.isNull()) {
            VX_REPORT_ERROR("%s not restored: the file ends after %d of %d lines", what, line, count);
            return false;
        }
        lines << text;
    }
    return true;
}

} // namespace

cPreAmpOptionArchiverRestorer::cPreAmpOptionArchiverRestorer(QObject* parent)
    : cMirrorArchiverRestorer(parent, kObjectName, kNumberOfInputs)
{
    const QByteArray manager = PrefixedName(sPreAmpOptionManagerParameters::kObjectName);
    // Input n uses parameter n on both sides, so the same index serves the model, the own
    // parameter, mFlags and the line in the file.
    for (UWORD input = 0; input < kNumberOfInputs; ++input)
        LinkToModel(manager, MethodOf(cParameterIndex(input)), MethodOf(cParameterIndex(input)));
}

cPreAmpOptionArchiverRestorer::~cPreAmpOptionArchiverRestorer() = default;

void cPreAmpOptionArchiverRestorer::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // The upper bound is the first method past the last input, so IndexOf below stays inside
    // mFlags.
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfInputs))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The right comes first, so a write without it is marked refused whatever its length. An
    // accepted flag is stored without telling subscribers, unlike in the talkback member below.
    if (MayTake(message) && HasPayload(message, 1))
        mFlags[IndexOf(cParameterMethod(method))] = UBYTEToBool(message.GetUBYTE(0));
}

void cPreAmpOptionArchiverRestorer::Archive(QDir folder)
{
    cHeldFile file(SectionFilePath(folder, QLatin1String(kPreAmpFolderName), QLatin1String(kPreAmpFileName)), this);
    if (!file || !file->IsOpen()) {
        VX_REPORT_ERROR("%s: could not get the file, not archived", GetMemberName());
        ArchiveFailed();
        return;
    }
    file->WriteVersion(kFileVersion);
    QTextStream& stream = file->GetTextStream();
    // The lines carry no input number; their order alone ties a flag to its input, and Restore
    // counts on it.
    for (const std::atomic<bool>& flag : mFlags)
        stream << FlagText(flag.load()) << '\n';
    if (!file->FinishRewrite())
        ArchiveFailed();
}

void cPreAmpOptionArchiverRestorer::Restore(QDir folder, UBYTE showVersion)
{
    const QString path = SectionFilePath(folder, QLatin1String(kPreAmpFolderName), QLatin1String(kPreAmpFileName));
    // Tested before the file is opened, because a missing file is normal for shows up to
    // kLastShowVersionWithout and is then passed over silently. In either case the current flags
    // stay.
    if (!QFile::exists(path)) {
        if (showVersion > kLastShowVersionWithout)
            VX_REPORT_ERROR("Could not find Preamp Options File");
        return;
    }
    QStringList lines;
    {
        cHeldFile file(path, this);
        ULONG version = 0;
        // Older file versions are accepted and read exactly like the current one; a later version
        // is turned down.
        if (!file || !file->ReadVersion(version) || version > kFileVersion) {
            VX_REPORT_ERROR("Invalid PreAmpOption Version");
            return;
        }
        // The full set of lines must be there before the first flag changes, so a truncated file
        // does not restore some inputs and leave the others.
        if (!ReadLines(file->GetTextStream(), kNumberOfInputs, lines, "Preamp options"))
            return;
    }
    for (int input = 0; input < kNumberOfInputs; ++input) {
        const bool flag = IsTrue(lines.at(input));
        mFlags[input] = flag;
        AnnounceFlag(MethodOf(cParameterIndex(input)), flag);
    }
}

QByteArray cPreAmpOptionArchiverRestorer::KeptPayload(cParameterMethod method) const
{
    // Covers the same range as EntrypointMessage, so every parameter that can be refused there has
    // a kept value to answer with.
    if (method < kFirstParameterMethod || IndexOf(method).Value() >= kNumberOfInputs)
        return {};
    return FlagPayload(GetFlag(static_cast<int>(IndexOf(method))));
}

// The three parameters mirror three different model objects, so a value for one is not accepted on
// the strength of coming from another's model.
cTalkbackArchiverRestorer::cTalkbackArchiverRestorer(QObject* parent)
    : cMirrorArchiverRestorer(parent, kObjectName, 3)
{
    LinkToModel(PrefixedName(sTalkbackSettingsParameters::kObjectName),
                MethodOf(sTalkbackSettingsParameters::P_LATCHING), M_LATCHING);
    LinkToModel(PrefixedName(sMonitorMixerParameters::kObjectName), MethodOf(sMonitorMixerParameters::DIM_ON_TALKBACK),
                M_DIM_PAFL);
    LinkToModel(PrefixedName(sAudioCoreObjectNames::kTalkbackAttenuator),
                sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_GAIN), M_ATTENUATOR);
}

cTalkbackArchiverRestorer::~cTalkbackArchiverRestorer() = default;

QByteArray cTalkbackArchiverRestorer::KeptPayload(cParameterMethod method) const
{
    switch (UWORD(method)) {
    case M_LATCHING:
        return FlagPayload(mLatching.load());
    case M_DIM_PAFL:
        return FlagPayload(mDimPAFL.load());
    case M_ATTENUATOR:
        return WordPayload(mAttenuator.load());
    default:
        return {};
    }
}

// Accepted values are stored, put into the message in their stored form and passed to InformValue.
// A refused or short message returns before that, so it changes nothing and is not told on.
void cTalkbackArchiverRestorer::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    switch (method) {
    case M_LATCHING:
    case M_DIM_PAFL:
        if (!MayTake(message) || !HasPayload(message, 1))
            return;
        (method == M_LATCHING ? mLatching : mDimPAFL) = UBYTEToBool(message.GetUBYTE(0));
        // Subscribers get the flag as stored, not the byte that was written.
        message.SetUBYTE(BoolToUBYTE(method == M_LATCHING ? mLatching.load() : mDimPAFL.load()), 0);
        // Cuts off surplus bytes, so a longer write is passed on with just the one byte that was
        // stored.
        message.SetLength(1);
        break;
    case M_ATTENUATOR:
        if (!MayTake(message) || !HasPayload(message, 2))
            return;
        mAttenuator = message.GetUWORD(0);
        message.SetLength(2);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    InformValue(message, &message);
}

void cTalkbackArchiverRestorer::Archive(QDir folder)
{
    cHeldFile file(SectionFilePath(folder, QLatin1String(kTalkbackFolderName), QLatin1String(kTalkbackFileName)),
                   this);
    if (!file || !file->IsOpen()) {
        VX_REPORT_ERROR("%s: could not get the file, not archived", GetMemberName());
        ArchiveFailed();
        return;
    }
    file->WriteVersion(kFileVersion);
    QTextStream& stream = file->GetTextStream();
    // These flags come from the discovery object at the moment of saving, and they lead the file
    // because older versions hold nothing else that Restore reads.
    for (int index = 0; index < kShowDiscoveryFlagCount; ++index)
        stream << FlagText(ShowDiscoveryTalkbackFlag(index)) << '\n';
    stream << FlagText(mLatching.load()) << '\n' << FlagText(mDimPAFL.load()) << '\n' << mAttenuator.load() << '\n';
    if (!file->FinishRewrite())
        ArchiveFailed();
}

void cTalkbackArchiverRestorer::Restore(QDir folder, UBYTE)
{
    QStringList lines;
    ULONG version = 0;
    {
        cHeldFile file(SectionFilePath(folder, QLatin1String(kTalkbackFolderName), QLatin1String(kTalkbackFileName)),
                       this);
        // A missing file is reported with the same text as an unreadable or later version.
        if (!file || !file->Exists() || !file->ReadVersion(version) || version > kFileVersion) {
            VX_REPORT_ERROR("Invalid Talkback Version");
            return;
        }
        // The three mirrored values are expected in files of the current version alone, so an
        // older file is not rejected for being three lines shorter.
        const int count = kShowDiscoveryFlagCount + (version == kFileVersion ? 3 : 0);
        if (!ReadLines(file->GetTextStream(), count, lines, "Talkback"))
            return;
    }
    for (int index = 0; index < kShowDiscoveryFlagCount; ++index)
        ShowDiscoverySetTalkbackFlag(index, IsTrue(lines.at(index)));
    // The mirrored values follow the discovery flags: with a count of n they are at lines n, n + 1
    // and n + 2. For older files fixed defaults take their place, so the result does not depend on
    // what was set before the recall.
    if (version == kFileVersion) {
        mLatching = IsTrue(lines.at(kShowDiscoveryFlagCount));
        mDimPAFL = IsTrue(lines.at(kShowDiscoveryFlagCount + 1));
        mAttenuator = static_cast<UWORD>(lines.at(kShowDiscoveryFlagCount + 2).toUInt() & 0xFFFF);
    } else {
        mLatching = true;
        mDimPAFL = false;
        mAttenuator = kDefaultAttenuator;
    }
    // Announced for older files as well, so the defaults replace the model's present values
    // instead of staying in the copy alone.
    AnnounceFlag(M_LATCHING, mLatching.load());
    AnnounceFlag(M_DIM_PAFL, mDimPAFL.load());
    AnnounceWord(M_ATTENUATOR, mAttenuator.load());
}
