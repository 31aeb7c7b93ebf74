// The names of the UI utility: channel strip types, audio sources, meter sources, soft-key
// functions, user permissions and keyboard keys.
#include "ui/utility/kivuiutility.h"

#include "net/records/audiostripkeys.h"

#include "net/core/errorreport.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// Lookups of strip words use this context, and the literal in the markers of the table below must
// match it, or the translation is not found and the English text appears.
constexpr char kChannelTypesContext[] = "Channel Types";
constexpr int kHighestStripType = STRIP_MIDI;

// What the names of one strip type are made of (null: none).
struct sStripTypeNames
{
    // Source texts, not translations: the table is constant, so the words are translated when a
    // getter asks for them and follow the language installed then.
    const char* mLong;
    const char* mPrefix;      // "Mono" or "Stereo" before the long word
    const char* mShort;
    bool mShortStereoPrefix;  // "St" before the short word
    UBYTE mMaximum;
};

// Indexed by the strip type value, so rows must stay in enum order. QT_TRANSLATE_NOOP only marks a
// text for extraction and leaves the literal as it is; the unmarked long and short words, such as
// the second "Group", repeat a marked one and share its translation. If the last type moves up
// without a new row, that row is zero-filled and its long name is null.
constexpr sStripTypeNames kStripTypeNames[kHighestStripType + 1] = {
    { QT_TRANSLATE_NOOP("Channel Types", "Unused"), nullptr, "", false, 0 },
    { QT_TRANSLATE_NOOP("Channel Types", "Input"), nullptr, QT_TRANSLATE_NOOP("Channel Types", "Ip"), false, 48 },
    { QT_TRANSLATE_NOOP("Channel Types", "Group"), "Mono", QT_TRANSLATE_NOOP("Channel Types", "Grp"), false, 20 },
    { "Group", "Stereo", "Grp", true, 10 },
    { QT_TRANSLATE_NOOP("Channel Types", "Aux"), "Mono", "Aux", false, 20 },
    { "Aux", "Stereo", "Aux", true, 10 },
    { QT_TRANSLATE_NOOP("Channel Types", "FX Send"), "Mono", QT_TRANSLATE_NOOP("Channel Types", "FX"), false, 8 },
    { "FX Send", "Stereo", "FX", true, 8 },
    { QT_TRANSLATE_NOOP("Channel Types", "Main"), "Mono", "Main", false, 1 },
    { "Main", "Stereo", "Main", false, 1 },
    { QT_TRANSLATE_NOOP("Channel Types", "Matrix"), "Mono", QT_TRANSLATE_NOOP("Channel Types", "Mtx"), false, 20 },
    { "Matrix", "Stereo", "Mtx", true, 10 },
    { QT_TRANSLATE_NOOP("Channel Types", "FX Return"), nullptr, QT_TRANSLATE_NOOP("Channel Types", "FXRet"), false, 8 },
    { QT_TRANSLATE_NOOP("Channel Types", "DCA"), nullptr, "DCA", false, 16 },
    { QT_TRANSLATE_NOOP("Channel Types", "Wedge"), "Mono", QT_TRANSLATE_NOOP("Channel Types", "PAFL"), false, 1 },
    { QT_TRANSLATE_NOOP("Channel Types", "IEM"), "Stereo", "PAFL", false, 1 },
    { QT_TRANSLATE_NOOP("Channel Types", "MIDI"), nullptr, "MIDI", false, 32 },
};

// Takes the type as int so that values beyond the enum can be tested before indexing. The pointer
// refers to constant static data and stays valid; callers must handle null.
const sStripTypeNames* StripTypeNamesOf(int type)
{
    return type >= 0 && type <= kHighestStripType ? &kStripTypeNames[type] : nullptr;
}

QString ChannelTypesText(const char* sourceText)
{
    return QCoreApplication::translate(kChannelTypesContext, sourceText);
}

// One entry of a value-to-text table.
struct sNamedValue
{
    int mValue;
    const char* mText;
};

// Linear search in table order where the first match wins. The compiler deduces N from the array,
// so a table can grow without a count to maintain. Null means no row, and the caller reports it in
// its own words.
template <std::size_t N>
const char* FindNamedValue(const sNamedValue (&table)[N], int value)
{
    for (const sNamedValue& entry : table)
        if (entry.mValue == value)
            return entry.mText;
    return nullptr;
}

// Values are listed explicitly because they have gaps: 4 or 17, for example, finds no row and gets
// reported. Two points may share a text, as 3 and 16 do. The texts are also lookup keys, so
// rewording one loses its translation until the translation files follow.
constexpr sNamedValue kMeterSourceTexts[] = {
    { 1, QT_TRANSLATE_NOOP("Metering Source Points", "Post Digital Attenuation") },
    { 2, QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate/PEQ") },
    { 3, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor") },
    { 5, QT_TRANSLATE_NOOP("Metering Source Points", "Post Delay") },
    { 6, QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate Sidechain") },
    { 7, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain") },
    { 12, QT_TRANSLATE_NOOP("Metering Source Points", "Post Digital Attentuation") },
    { 13, QT_TRANSLATE_NOOP("Metering Source Points", "Post Mix Matrix") },
    { 14, QT_TRANSLATE_NOOP("Metering Source Points", "Post PEQ") },
    { 15, QT_TRANSLATE_NOOP("Metering Source Points", "Post GEQ") },
    { 16, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor") },
    { 18, QT_TRANSLATE_NOOP("Metering Source Points", "Post Fader") },
    { 19, QT_TRANSLATE_NOOP("Metering Source Points", "Post Insert Return") },
    { 20, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain") },
};

// Value 18 has no name of its own: it is reported like a value outside the table.
constexpr sNamedValue kSoftkeyFunctionNames[] = {
    { SOFT_UNUSED, QT_TRANSLATE_NOOP("Softkey function names", "Unused") },
    { SOFT_ON, QT_TRANSLATE_NOOP("Softkey function names", "On") },
    { SOFT_MUTE, QT_TRANSLATE_NOOP("Softkey function names", "Mute") },
    { SOFT_SEL, QT_TRANSLATE_NOOP("Softkey function names", "Sel") },
    { SOFT_MIX, QT_TRANSLATE_NOOP("Softkey function names", "Mix") },
    { SOFT_PAFL, QT_TRANSLATE_NOOP("Softkey function names", "PAFL") },
    { SOFT_SEL_MIX_PAFL, QT_TRANSLATE_NOOP("Softkey function names", "Sel Mix PAFL Scene") },
    { SOFT_LEVEL_UP, QT_TRANSLATE_NOOP("Softkey function names", "Level Up") },
    { SOFT_LEVEL_DOWN, QT_TRANSLATE_NOOP("Softkey function names", "Level Down") },
    { SOFT_SEND_LEVEL_UP, QT_TRANSLATE_NOOP("Softkey function names", "Send Level Up") },
    { SOFT_SEND_LEVEL_DOWN, QT_TRANSLATE_NOOP("Softkey function names", "Send Level Down") },
    { SOFT_TALKBACK_ASSIGN, QT_TRANSLATE_NOOP("Softkey function names", "Talkback Assign") },
    { SOFT_TAP_TEMPO_UNVERSIONED, QT_TRANSLATE_NOOP("Softkey function names", "Tap Tempo") },
    { SOFT_SCENE_RECALL, QT_TRANSLATE_NOOP("Softkey function names", "Scene Recall") },
    { SOFT_CUSTOM_MIDI_UNVERSIONED, QT_TRANSLATE_NOOP("Softkey function names", "Custom MIDI") },
    { SOFT_PAFL_CLEAR, QT_TRANSLATE_NOOP("Softkey function names", "PAFL Clear") },
    { SOFT_SCENE_GO_UNVERSIONED, QT_TRANSLATE_NOOP("Softkey function names", "Scene Next/Prev/Go") },
    { SOFT_SCENE_SELECT, "Scene Next/Prev/Go" },
    { SOFT_SCENE_GO, "Scene Next/Prev/Go" },
    { SOFT_CUSTOM_MIDI, "Custom MIDI" },
    { SOFT_TAP_TEMPO, "Tap Tempo" },
};

// Names and descriptions of the 40 permissions, by value.
struct sPermissionTexts
{
    // Not unique: five permissions are called "Name and Colour" and two "Delay", so identify a
    // permission by its value, not by this text.
    const char* mName;
    const char* mDescription;
};

// Builds one row and marks its two texts under separate contexts, which must equal those the two
// getters pass to translate(). Neighbouring literals in a description join into one string, so it
// may run over several source lines.
#define VX_PERMISSION(name, description)                                                        \
    { QT_TRANSLATE_NOOP("User Permission Names", name),                                         \
      QT_TRANSLATE_NOOP("User Permission Descriptions", description) }

// The position is the permission value: "Audio Settings" is 0 and "AMM" is 39. Inserting or
// removing a row in the middle shifts the texts of every later permission.
constexpr sPermissionTexts kPermissionTexts[] = {
    VX_PERMISSION("Audio Settings", "PAFL setup\nTalkback setup and assignment\nSignal Generator\n20-20k EQ option\n"
                                    "Global Direct Output source\nAudio Sync settings"),
    VX_PERMISSION("Control Setup", "Strip assignment\nName and Colour setup screen\nSoftKey setup\n"
                                   "Custom Rotary, Alt View, Layer Link setup\nMIDI Channel setup\n"
                                   "Gain/Trim on Surface setup\nCustom Meter setup"),
    VX_PERMISSION("Show Manager", "Show Store, Recall and management"),
    VX_PERMISSION("Library Manager", "Library Store and management"),
    VX_PERMISSION("Configuration", "Bus configuration\nNetwork setup"),
    VX_PERMISSION("Utility", "Date and Time setup\nFirmware update"),
    VX_PERMISSION("Rotary Function Keys", "Gain, Pan, Custom 1/2 key access"),
    VX_PERMISSION("Sel keys", "Strip Sel key access"),
    VX_PERMISSION("Mix keys", "Strip Mix key access"),
    VX_PERMISSION("Name and Colour", "Name and Colour edit"),
    VX_PERMISSION("Preamp", "Gain, Pad, 48V settings"),
    VX_PERMISSION("Trim", "Trim and Polarity settings"),
    VX_PERMISSION("EQ", "Input HPF settings\nInput and Group PEQ settings\nGroup GEQ settings"),
    VX_PERMISSION("Dynamics", "Input Gate settings\nInput and Group Compressor settings"),
    VX_PERMISSION("Delay", "Input and Group Delay settings"),
    VX_PERMISSION("Input Ganging", "Input and Group Ganging setup"),
    VX_PERMISSION("Name and Colour", "Name and Colour edit"),
    VX_PERMISSION("Ext Ip", "Preamp settings"),
    VX_PERMISSION("PEQ", "Aux, Main and Matrix PEQ settings"),
    VX_PERMISSION("GEQ", "Aux, Main and Matrix GEQ settings"),
    VX_PERMISSION("Compressor", "Aux, Main and Matrix Compressor settings"),
    VX_PERMISSION("Delay", "Aux, Main and Matrix Delay settings"),
    VX_PERMISSION("Mix Ganging", "Aux, Main and Matrix Ganging setup"),
    VX_PERMISSION("Name and Colour", "Name and Colour edit"),
    VX_PERMISSION("DCA/Mute Option", "Setup as DCA Group or Mute Group"),
    VX_PERMISSION("Name and Colour", "FX Send and Return Name and Colour edit"),
    VX_PERMISSION("Parameters", "FX parameter screen access"),
    VX_PERMISSION("Channel Routing", "Input and Mix ON and Pre/Post assignment\nAux source setup"),
    VX_PERMISSION("Assignments", "DCA Assignments"),
    VX_PERMISSION("Channel Pan", "Input and Group to Main mix Pan settings"),
    VX_PERMISSION("Input Patchbay", "Channel source patching"),
    VX_PERMISSION("Output and FX Patchbay", "Output socket and port patching\nInsert assignment\nFX patching\n"
                                            "I/O Port patching\nMONITOR Port patching"),
    VX_PERMISSION("Libraries", "Library Store/Recall"),
    VX_PERMISSION("Scene Edit", "Name and Description\nRecall Filter edit\nCue List edit\nDelete, Copy and Paste\n"
                                "Crossfade Time edit\nEmbedded Recall edit"),
    VX_PERMISSION("Scene Store", "Scene screen - Store"),
    VX_PERMISSION("Scene Recall", "Scene screen - Recall"),
    VX_PERMISSION("MIDI", "MIDI settings"),
    VX_PERMISSION("Name and Colour", "Name and Colour edit"),
    VX_PERMISSION("Language", "Change UI language"),
    VX_PERMISSION("AMM", "Change Auto Mic Mixer settings"),
};

#undef VX_PERMISSION

// Counted from the table, so the range check in PermissionTextsOf follows when a row is appended.
constexpr int kNumberOfPermissions = static_cast<int>(std::size(kPermissionTexts));

// Single range check for name and description, so both report an unknown value alike. Valid values
// are 0 to 39; -1 or 40 is reported and gives null, which the getters turn into an empty text.
const sPermissionTexts* PermissionTextsOf(eUserPermissions permission)
{
    if (permission < 0 || permission >= kNumberOfPermissions) {
        VX_REPORT_ERROR("Unknown user permission %d", static_cast<int>(permission));
        return nullptr;
    }
    return &kPermissionTexts[permission];
}

// A key label with the comment it is translated with.
struct sKeyLabel
{
    int mKey;
    // QT_TRANSLATE_NOOP3 expands to a braced pair of text and comment; this nested struct takes
    // that pair as its initialiser. The comment is part of the lookup key, so translate() must get
    // it too.
    struct
    {
        const char* mText;
        const char* mComment;
    } mLabel;
};

// Holds keys without a printable character; the context in the markers must match the one used in
// GetKeyboardButtonLabel. Keys with similar roles have their own codes: Qt::Key_Enter of the
// keypad is not Qt::Key_Return and has no row.
constexpr sKeyLabel kKeyboardKeyLabels[] = {
    { Qt::Key_Tab, QT_TRANSLATE_NOOP3("QCoreApplication", "Tab", "Keyboard") },
    { Qt::Key_Backspace, QT_TRANSLATE_NOOP3("QCoreApplication", "Backspace", "Keyboard") },
    { Qt::Key_Return, QT_TRANSLATE_NOOP3("QCoreApplication", "Return", "Keyboard") },
    { Qt::Key_Shift, QT_TRANSLATE_NOOP3("QCoreApplication", "Shift", "Keyboard") },
    { Qt::Key_Control, QT_TRANSLATE_NOOP3("QCoreApplication", "Ctrl", "Keyboard") },
    { Qt::Key_Alt, QT_TRANSLATE_NOOP3("QCoreApplication", "Alt", "Keyboard") },
    { Qt::Key_CapsLock, QT_TRANSLATE_NOOP3("QCoreApplication", "Caps", "Keyboard") },
};

// The mixer configuration the local unit runs now; all counts 0 before the discovery object exists.
sMixerConfigurationSettings CurrentMixerConfiguration()
{
    // Read afresh at each call, so a changed configuration counts from the next question on.
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
}

} // namespace

QStringTr cKivUIUtility::GetStereoShortPrefix()
{
    return QCoreApplication::translate(kChannelTypesContext, "St");
}

QStringTr cKivUIUtility::GetStereoText()
{
    return QCoreApplication::translate(kChannelTypesContext, "Stereo");
}

QStringTr cKivUIUtility::GetMonoText()
{
    return QCoreApplication::translate(kChannelTypesContext, "Mono");
}

// Tests run from special to general: no usable type, then the main mode, then the plain word, then
// the prefixed one. For the left/right main, mainMode gives "Main(LR)" whatever the prefix;
// without it the prefix flag gives "Stereo Main" and no flag gives "Main".
QStringTr cKivUIUtility::GetChannelTypeName(eChannelStripType type, bool prefix, bool mainMode)
{
    const sStripTypeNames* names = StripTypeNamesOf(type);
    if (!names || type == STRIP_NONE)
        return ChannelTypesText(kStripTypeNames[STRIP_NONE].mLong);
    // The pattern itself is translated so that a language can swap the two parts. The two-text
    // form of arg() fills both places in one pass, so a percent sign in the first text is not
    // taken for a place marker.
    if (mainMode && (type == STRIP_MAIN_MC || type == STRIP_MAIN_LR))
        return cUIArgumentOrderTr::tr("%1%2", "%1:Main, %2:Main mode suffix")
            .arg(ChannelTypesText(names->mLong), ChannelTypesText(type == STRIP_MAIN_MC ? "(M/C)" : "(LR)"));
    // Types without a prefix word, such as inputs and DCAs, ignore the flag.
    if (!prefix || !names->mPrefix)
        return ChannelTypesText(names->mLong);
    return cUIArgumentOrderTr::tr("%1 %2", "%1:Stereo prefix, %2:Channel type")
        .arg(ChannelTypesText(names->mPrefix), ChannelTypesText(names->mLong));
}

QStringTr cKivUIUtility::GetShortChannelTypeName(eChannelStripType type, bool stereoPrefix)
{
    const sStripTypeNames* names = StripTypeNamesOf(type);
    if (!names || type == STRIP_NONE)
        return ChannelTypesText(kStripTypeNames[STRIP_NONE].mShort);
    // The row decides, not the flag alone: a stereo group gives "StGrp", a mono group stays "Grp"
    // and both mains stay "Main".
    if (stereoPrefix && names->mShortStereoPrefix)
        return cUIArgumentOrderTr::tr("%1%2", "%1:Short stereo prefix, %2:Short channel type")
            .arg(GetStereoShortPrefix(), ChannelTypesText(names->mShort));
    return ChannelTypesText(names->mShort);
}

QStringTr cKivUIUtility::GetShortChannelNameSuffix(bool stereo, bool left)
{
    if (!stereo)
        return QString();
    return left ? cUICommonTr::tr("L", "Channel name suffix") : cUICommonTr::tr("R", "Channel name suffix");
}

QStringTr cKivUIUtility::GetChannelNameSuffix(bool stereo, bool left)
{
    if (!stereo)
        return QString();
    return left ? cUICommonTr::tr("Left", "Channel name suffix") : cUICommonTr::tr("Right", "Channel name suffix");
}

UBYTE cKivUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType type)
{
    const sStripTypeNames* names = StripTypeNamesOf(type);
    // Type 0 has a row and returns its 0 quietly; only values outside the table, such as 17 or -1,
    // are reported.
    if (!names) {
        VX_REPORT_ERROR("Unhandled ChannelStripType:%d", static_cast<int>(type));
        return 0;
    }
    return names->mMaximum;
}

bool cKivUIUtility::DoesChannelExist(const sChannelStripKey& key)
{
    if (key.mStripType == STRIP_NONE)
        return false;
    // A range test, so it relies on the mix types having consecutive values from mono group to
    // stereo matrix; a type inserted between them is treated as a mix. Only here does the strip
    // number matter: for the remaining types true says nothing about the number.
    if (key.mStripType >= STRIP_MONO_GROUP && key.mStripType <= STRIP_STEREO_MATRIX)
        return CurrentMixerConfiguration().DoesMixChannelExist(key.mStripType, key.mStripNumber);
    return true;
}

// The :: in the call is needed: inside the class the plain name finds this member, which hides the
// free function.
sChannelStripKey cKivUIUtility::AudioSourceToChannelStripKey(const sAudioSource& source)
{
    // The one table of the records library, with the local unit's mixer configuration.
    return ::AudioSourceToChannelStripKey(source.mSourceType, source.mSourceNumber, CurrentMixerConfiguration());
}

QStringTr cKivUIUtility::GetMeterSourceDescription(eMeterType type)
{
    const char* text = FindNamedValue(kMeterSourceTexts, type);
    if (!text) {
        VX_REPORT_ERROR("Invalid Meter Type");
        return QString();
    }
    return QCoreApplication::translate("Metering Source Points", text);
}

QStringTr cKivUIUtility::GetSoftkeyFunctionName(eSoftFunction function)
{
    // SOFT_UNUSED has a row and yields "Unused" without a report. Several functions share a label,
    // as SOFT_SCENE_SELECT and SOFT_SCENE_GO do, so a name cannot be mapped back to its function.
    const char* text = FindNamedValue(kSoftkeyFunctionNames, function);
    if (!text) {
        VX_REPORT_ERROR("Unknown Softkey Function %d", static_cast<int>(function));
        return QString();
    }
    return QCoreApplication::translate("Softkey function names", text);
}

QStringTr cKivUIUtility::GetUserPermissionName(eUserPermissions permission)
{
    const sPermissionTexts* texts = PermissionTextsOf(permission);
    return texts ? QCoreApplication::translate("User Permission Names", texts->mName) : QString();
}

QStringTr cKivUIUtility::GetUserPermissionDescription(eUserPermissions permission)
{
    const sPermissionTexts* texts = PermissionTextsOf(permission);
    return texts ? QCoreApplication::translate("User Permission Descriptions", texts->mDescription) : QString();
}

QStringTr cKivUIUtility::GetKeyboardButtonLabel(unsigned int key)
{
    // In this range Qt key codes equal the character codes, so 65 becomes "A" directly, without
    // table or translation. The keys of the table lie far above it, so the two ways cannot
    // overlap.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(static_cast<char16_t>(key)));
    for (const sKeyLabel& label : kKeyboardKeyLabels)
        if (static_cast<unsigned int>(label.mKey) == key)
            return QCoreApplication::translate("QCoreApplication", label.mLabel.mText, label.mLabel.mComment);
    // Reached by a key with neither a printable character nor a row, for example 0 or 127.
    VX_REPORT_ERROR("%u is an unknown key Id", key);
    return QString();
}
