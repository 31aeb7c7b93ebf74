/*
 * Builds a page with one row for each strip control and ties every row to the strip object of the
 * selected MIDI channel through a small network object. An edit travels from the editor or switch
 * through its network object as an informed value; a value from the strip arrives in
 * EntrypointMessage and is put into the same editor or switch. Links are made by object name, so
 * the rows' names must match between creation and linking. On a channel change the old strip is
 * unlinked while the page still remembers it, then the new one is linked with a request for its
 * current values.
 */
#include "touchscreen/forms/processing/midistripform.h"

#include "console/channels/channel.h"
#include "model/surface/stripmidicontroller.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "net/records/surfacestripnames.h"
#include "touchscreen/forms/control/custommidiform.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr cParameterMethod kMessageParameter = cMIDIStripNetObject::kMessageMethod;
constexpr cParameterMethod kLocalParameter = cMIDIStripNetObject::kLocalMethod;

// The methods of the MIDI strip's definitions and key modes.
using strip = cStripMIDIController;
// Definitions occupy consecutive methods from P_DEFINITION_FIRST, so the enumerator is simply the
// offset from the first one.
constexpr UWORD Definition(strip::eDefinition definition)
{
    return static_cast<UWORD>(MethodOf(strip::P_DEFINITION_FIRST) + definition);
}
// Same scheme for the key modes. The result goes into mStripLocal, where 0 is reserved for rows
// without the flag.
constexpr UWORD KeyMode(strip::eKey key)
{
    return static_cast<UWORD>(MethodOf(strip::P_KEY_MODE_FIRST) + key);
}

// Ties one row of the page to its methods on the strip object. The row's index is shared by kRows,
// mRows and kLinkOrder, so reordering kRows means revising kLinkOrder too.
struct sRowDefinition
{
    // Untranslated source text; SetupControls translates it in the same "cMIDIStripForm" context
    // that marks it in the table.
    const char* mLabel;
    // Both the name the network object is created with and the name LinkStrip puts into its
    // commands.
    const char* mObjectName;
    UWORD mStripMessage;
    UWORD mStripLocal; // 0: the row has no "Local" flag
    // Top edge in pixels within the main panel, shared by the row's labels and editor.
    int mTop;
};

// The rows as shown; the strip orders its switches mute, PAFL, mix.
constexpr sRowDefinition kRows[cMIDIStripForm::kNumberOfRows] = {
    { QT_TRANSLATE_NOOP("cMIDIStripForm", "Fader"), "Fader Midi Strip UI Object",
      Definition(strip::D_FADER), 0, 25 },
    { QT_TRANSLATE_NOOP("cMIDIStripForm", "Gain Rotary"), "Rotary Gain Midi Strip UI Object",
      Definition(strip::D_GAIN), 0, 100 },
    { QT_TRANSLATE_NOOP("cMIDIStripForm", "Pan Rotary"), "Rotary Pan Midi Strip UI Object",
      Definition(strip::D_PAN), 0, 155 },
    { QT_TRANSLATE_NOOP("cMIDIStripForm", "Custom 1 Rotary"), "Rotary Custom 1 Midi Strip UI Object",
      Definition(strip::D_CUSTOM_1), 0, 210 },
    { QT_TRANSLATE_NOOP("cMIDIStripForm", "Custom 2 Rotary"), "Rotary Custom 2 MIDI Strip UI Object",
      Definition(strip::D_CUSTOM_2), 0, 265 },
    { QT_TRANSLATE_NOOP("cMIDIStripForm", "Mute Switch"), "Switch Mute Midi Strip UI Object",
      Definition(strip::D_MUTE), KeyMode(strip::K_MUTE), 340 },
    { QT_TRANSLATE_NOOP("cMIDIStripForm", "Mix Switch"), "Switch Mix Midi Strip UI Object",
      Definition(strip::D_MIX), KeyMode(strip::K_MIX), 395 },
    { QT_TRANSLATE_NOOP("cMIDIStripForm", "PAFL Switch"), "Switch PAFL Midi Strip UI Object",
      Definition(strip::D_PAFL), KeyMode(strip::K_PAFL), 450 },
};

// The order the links are made in: fader, gain, pan, custom 1, custom 2, mute, PAFL, mix.
constexpr int kLinkOrder[cMIDIStripForm::kNumberOfRows] = { 0, 1, 2, 3, 4, 5, 7, 6 };

// Passed with a link command only; an unlink passes 0 in its place.
constexpr UBYTE kSendCurrentValue = 0xFF;

cTextDisplay* MakeLabel(QWidget* parent, QRect geometry, const QString& text)
{
    auto* label = new cTextDisplay(parent);
    label->setGeometry(geometry);
    label->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->SetText(text);
    return label;
}

} // namespace

// The editor is the Qt parent, so deleting the editor also deletes this object. Rows without a
// "Local" switch pass null and get neither of the switch connections.
cMIDIStripNetObject::cMIDIStripNetObject(const char* name, cCustomMIDIForm* editor, cSwitchWidget* localSwitch)
    : QObject(editor)
    , cNetObject(name, kNumberOfParameters, false, false)
    , mEditor(editor)
    , mLocalSwitch(localSwitch)
{
    MarkParameterKinds();
    connect(editor, &cCustomMIDIForm::FormControlsChanged, this, &cMIDIStripNetObject::MIDISettingsChanged);
    if (localSwitch != nullptr) {
        connect(localSwitch, &cSwitchWidget::StateChangedSignal, this, &cMIDIStripNetObject::MIDIIsLocalChanged);
        // Queued because the signal is emitted from the message pump, while the slot changes a
        // widget and must run on the GUI thread.
        connect(this, &cMIDIStripNetObject::MIDIIsLocalSignal, this, &cMIDIStripNetObject::MIDIIsLocalSlot,
                Qt::QueuedConnection);
    }
}

cMIDIStripNetObject::~cMIDIStripNetObject()
{
    Unregister();
}

// Takes the strip's values for the two parameters handled here and leaves every other method to
// the base class.
void cMIDIStripNetObject::EntrypointMessage(cVXNetMessage& message)
{
    // What arrives is kept as the value last told, so that the editor's next change is told even
    // when it goes back to what this object told before.
    switch (message.GetMethod()) {
    case kMessageParameter: {
        // A count of 1 to 15 with all its bytes present; anything else empties the editor.
        std::vector<UBYTE> bytes;
        const UWORD length = message.GetLength();
        const UBYTE count = length > 0 ? message.GetUBYTE(0) : 0;
        // The length must match exactly: a count of 3 needs a length of 4, and 3 or 5 is refused.
        // A count of 0 or 16, or an empty payload, also ends in the other branch.
        if (count >= 1 && count <= kMaxMessageLength && length == UWORD(count + 1)) {
            for (UWORD i = 1; i <= count; ++i)
                bytes.push_back(message.GetUBYTE(i));
            InformValue(message, &message);
        } else {
            const UBYTE empty = 0;
            // Keeps the single byte 0 instead of the malformed payload, which is the same form
            // MIDISettingsChanged builds for an empty editor.
            InformValue(cParameterMethod(kMessageParameter), &empty, 1, &message);
        }
        mEditor->SetMIDIString(bytes);
        return;
    }
    case kLocalParameter:
        // An empty payload is ignored, leaving both the kept value and the switch as they were.
        // Any non-zero byte turns the switch on.
        if (message.GetLength() >= 1) {
            InformValue(cParameterMethod(kLocalParameter), message.GetPayloadPointer(0), 1, &message);
            emit MIDIIsLocalSignal(message.GetUBYTE(0) != 0);
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

// Packs the editor's bytes behind their count: 0x90 0x3C 0x7F goes out as 3, 0x90, 0x3C, 0x7F with
// length 4. An empty editor sends the single byte 0.
void cMIDIStripNetObject::MIDISettingsChanged()
{
    std::vector<UBYTE> bytes;
    mEditor->GetMIDIString(bytes, kMaxMessageLength);
    const UWORD count = UWORD(bytes.size());
    // Held from preparing mOutgoing until it is informed, since that one message is reused for
    // both parameters.
    cRegistryLocker locker;
    PrepareInform(mOutgoing, cParameterMethod(kMessageParameter), UWORD(count + 1));
    mOutgoing.SetUBYTE(UBYTE(count), 0);
    for (UWORD i = 0; i < count; ++i)
        mOutgoing.SetUBYTE(bytes[i], UWORD(i + 1));
    InformValue(mOutgoing);
}

void cMIDIStripNetObject::MIDIIsLocalChanged(UBYTE state)
{
    // MIDIIsLocalSlot is setting the switch, so this change came from the strip and not from the
    // user.
    if (mFollowingStrip)
        return;
    cRegistryLocker locker;
    PrepareInform(mOutgoing, cParameterMethod(kLocalParameter), 1);
    mOutgoing.SetUBYTE(state != 0 ? 1 : 0, 0);
    InformValue(mOutgoing);
}

// Runs on the GUI thread through the queued connection. The flag is raised only around SetState,
// so it covers a state change signalled during that call.
void cMIDIStripNetObject::MIDIIsLocalSlot(bool local)
{
    if (mLocalSwitch == nullptr)
        return;
    mFollowingStrip = true;
    mLocalSwitch->SetState(local ? 1 : 0);
    mFollowingStrip = false;
}

// The order matters: UpdatePermissions uses the blocker, and linking needs the network objects
// from SetupControls.
cMIDIStripForm::cMIDIStripForm(QWidget* parent)
    : cFormBase(parent)
{
    SetHelpLinks(QStringLiteral("MIDIStrip"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cMIDIStripForm"));
    resize(790, 510);
    setWindowTitle(QString());
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(0, 0, 790, 510);
    mMainPanel->setStyleSheet(QStringLiteral("background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, "
                                             "stop:0 rgb(0, 0, 0), stop:0.6 rgb(74, 74, 74));"));
    SetupControls();
    mPermissionBlocker = new cPermissionBlockingWidget(mMainPanel, this, PERMISSION_MIDI);
    UpdatePermissions();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cMIDIStripForm::ChangeChannel);
    // The signal reports only later changes, so the channel already selected is taken over here.
    ChangeChannel(holder->GetSelectedChannel());
}

// Deletes the editors explicitly while the lock is held; left to Qt's parent clean-up, they would
// go after this body had ended and released it.
cMIDIStripForm::~cMIDIStripForm()
{
    // The network objects go with their editors; the registry lock covers their unregistering.
    cRegistryLocker locker;
    for (sRow& row : mRows) {
        delete row.mEditor;
        row = {};
    }
}

// Works in two passes: first the widgets, then the network objects, which need the finished editor
// and switch and are created together under one registry lock.
void cMIDIStripForm::SetupControls()
{
    for (int i = 0; i < kNumberOfRows; ++i) {
        const sRowDefinition& definition = kRows[i];
        sRow& row = mRows[std::size_t(i)];
        row.mLabel = MakeLabel(mMainPanel, QRect(20, definition.mTop, 140, 40),
                               QCoreApplication::translate("cMIDIStripForm", definition.mLabel));
        row.mEditor = new cCustomMIDIForm(this, mMainPanel);
        row.mEditor->setGeometry(170, definition.mTop, 450, 40);
        row.mEditor->EnableVariableByte();
        if (definition.mStripLocal == 0)
            continue;
        row.mLocalLabel = MakeLabel(mMainPanel, QRect(635, definition.mTop, 40, 40), QStringLiteral("Local"));
        row.mLocalSwitch = new cSwitchWidget(mMainPanel);
        // The switch is 30 high in a 40 high row, so 5 pixels centre it: the mute row at 340 puts
        // it at 345.
        row.mLocalSwitch->setGeometry(690, definition.mTop + 5, 40, 30);
        row.mLocalSwitch->SetStyle(GREEN_LATCH_KEY_STYLE);
        row.mLocalSwitch->SetLabel(QCoreApplication::translate("cUICommonTr", "OFF", "Button label"),
                                   QCoreApplication::translate("cUICommonTr", "ON", "Button label"),
                                   &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                                   &FC_SWIS_BLKCN_12_128_128_128);
    }
    cRegistryLocker locker;
    for (int i = 0; i < kNumberOfRows; ++i) {
        sRow& row = mRows[std::size_t(i)];
        row.mNetObject = new cMIDIStripNetObject(kRows[i].mObjectName, row.mEditor, row.mLocalSwitch);
    }
}

// Null or a channel of another kind leaves the page and its links untouched. Selecting the same
// MIDI channel again unlinks and relinks it, which asks for its values afresh.
void cMIDIStripForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || channel->GetSlotType() != SLOT_MIDI)
        return;
    // Must come before mChannel changes, because LinkStrip derives the strip's name from it. On
    // the first call mChannel is null and nothing is unlinked.
    LinkStrip(true);
    mChannel = channel;
    LinkStrip(false);
    UpdatePermissions();
}

// Issues the same commands for linking and unlinking, differing only in the last two arguments.
// One call makes eleven links: eight messages and three "Local" flags.
void cMIDIStripForm::LinkStrip(bool unlink)
{
    if (mChannel == nullptr || mChannel->GetSlotType() != SLOT_MIDI)
        return;
    char strip[cNetObject::kMaxNameLength + 1];
    // Strip numbers count from 0 but names from 1, so strip number 0 gives "Surface Strip, MIDI
    // 01".
    std::snprintf(strip, sizeof strip, sSurfaceStripNames::kMIDIFormat, mChannel->GetChannelStripNumber() + 1);
    const UBYTE unlinkByte = unlink ? 1 : 0;
    const UBYTE sendCurrent = unlink ? 0 : kSendCurrentValue;
    for (int i : kLinkOrder) {
        const sRowDefinition& definition = kRows[i];
        AddParameterLinkingCommand(strip, cParameterMethod(definition.mStripMessage), definition.mObjectName,
                                   cParameterMethod(kMessageParameter), true, unlinkByte, sendCurrent);
        if (definition.mStripLocal != 0)
            AddParameterLinkingCommand(strip, cParameterMethod(definition.mStripLocal), definition.mObjectName,
                                       cParameterMethod(kLocalParameter), true, unlinkByte, sendCurrent);
    }
}

// The permission check applies only while a MIDI strip is shown; before the first one is selected
// it is switched off.
void cMIDIStripForm::UpdatePermissions()
{
    mPermissionBlocker->SetPermissionCheckEnabled(mChannel != nullptr
                                                  && mChannel->GetChannelStripType() == STRIP_MIDI);
}
