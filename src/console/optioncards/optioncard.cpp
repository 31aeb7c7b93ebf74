/*
 * Names the I/O port cards and keeps a network-audio card's mode in step with its two settings,
 * redundancy and input routing. Control runs two ways through one table: a setting that arrives is
 * stored and the table is searched for the mode it makes, while a mode that arrives selects a row
 * whose settings are stored and sent out. In both cases the result goes to bus subscribers and,
 * through a Qt signal, to local listeners.
 */
#include "console/optioncards/optioncard.h"

#include "console/routing/discoveredunit.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <QCoreApplication>
#include <string>

namespace {

// Indexed by card type, so the order of the names is part of the meaning: type 3 is "MADI". The
// macro only marks a string for translation; the lookup happens in GetOptionCardName, which must
// use the same context string.
constexpr const char* kOptionCardNames[cOptionCard::kNumberOfCardTypes] = {
    QT_TRANSLATE_NOOP("I/O Port Card Status", "No I/O Port Card Fitted"),
    QT_TRANSLATE_NOOP("I/O Port Card Status", "Ethersound"),
    QT_TRANSLATE_NOOP("I/O Port Card Status", "OXIL"),
    QT_TRANSLATE_NOOP("I/O Port Card Status", "MADI"),
    QT_TRANSLATE_NOOP("I/O Port Card Status", "ZOV"),
    QT_TRANSLATE_NOOP("I/O Port Card Status", "Dante"),
    QT_TRANSLATE_NOOP("I/O Port Card Status", "Waves"),
};

struct sOXILModeRow
{
    eOXILMode mMode;
    bool mRedundant;
    int mInputRoutingMode;
    const char* mName;
    const char* mDescription;
};

// Rows must stand in the order of the mode values, because GetModeInfo and SetModeFromMessage use
// the mode as the index. MatchMode searches from the top instead, so each pair of settings should
// occur once; a later duplicate would never be found.
constexpr sOXILModeRow kOXILModes[cOXILOptionCard::kNumberOfModes] = {
    { OXIL_MODE_REDUNDANT, true, 0, QT_TRANSLATE_NOOP("cOXILOptionCard", "1- Redundancy On"),
      QT_TRANSLATE_NOOP("cOXILOptionCard", "Used for two cable redundant backup\n"
                                           "Auto switches between 1&2 on cable error\n\n"
                                           "Link 1&2 (inputs 1-64) Example:\n"
                                           "- 64 channel split (e.g. FOH/Monitor)") },
    { OXIL_MODE_LINK_1, false, 0, QT_TRANSLATE_NOOP("cOXILOptionCard", "2- Redundancy Off: In1-64 from Link1"),
      QT_TRANSLATE_NOOP("cOXILOptionCard", "Link 1 (inputs 1-64) Example:\n"
                                           "- 64 channel split (e.g. FOH/Monitor)\n"
                                           "Link 2 (no inputs) Example:\n"
                                           "- Daisy chain 64 outputs to another OXIL card") },
    { OXIL_MODE_SPLIT, false, 1, QT_TRANSLATE_NOOP("cOXILOptionCard", "3- Redundancy Off: In1-32 Link1, 33-64 Link2"),
      QT_TRANSLATE_NOOP("cOXILOptionCard", "Link 1 (inputs 1-32):\n"
                                           "- 32 input channels\n"
                                           "Plus 64 output channels\n\n"
                                           "Link 2 (inputs 33-64):\n"
                                           "- 32 input channels\n"
                                           "Plus 64 output channels (same as Link 1)") },
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Any card

cOptionCard::cOptionCard(int type, const char* name, UWORD numberOfParameters, bool inTickList)
    : cNetObject(name, numberOfParameters, inTickList, false)
    , mType(type)
{
    // Every parameter of a card is a value (the network-audio card's settings and mode).
    MarkParameterKinds();
}

cOptionCard::~cOptionCard()
{
    Unregister();
}

// Translates at each call, so the text follows the translator installed at that moment. A type
// outside the table is reported and gives a null string.
QString cOptionCard::GetOptionCardName(int type)
{
    if (type < 0 || type >= kNumberOfCardTypes) {
        VX_REPORT_ERROR("Invalid Option Card Type = %d", type);
        return QString();
    }
    return QCoreApplication::translate("I/O Port Card Status", kOptionCardNames[type]);
}

QString cOptionCard::GetOptionCardName() const
{
    return GetOptionCardName(mType);
}

// ---------------------------------------------------------------------------------------------
// The network-audio card

cOXILOptionCard::cOXILOptionCard(QObject* parent)
    : QObject(parent)
    , cOptionCard(kOXILCardType, kObjectName, 3, false)
{
    // Starts from the split row's settings, redundancy off and routing 1, before the links are
    // queued.
    mRedundant = kOXILModes[OXIL_MODE_SPLIT].mRedundant;
    mInputRoutingMode = kOXILModes[OXIL_MODE_SPLIT].mInputRoutingMode;
    LinkToStatus();
}

cOXILOptionCard::~cOXILOptionCard() = default;

// An invalid mode is reported and answered with the split row, so the caller gets a usable row for
// any number. SetModeFromMessage, in contrast, ignores a mode outside the table.
sOXILModeInfo cOXILOptionCard::GetModeInfo(int mode)
{
    if (mode < 0 || mode >= kNumberOfModes) {
        VX_REPORT_ERROR("Invalid OXIL mode %d", mode);
        mode = OXIL_MODE_SPLIT;
    }
    const sOXILModeRow& row = kOXILModes[mode];
    return { row.mMode, row.mRedundant, row.mInputRoutingMode,
             QCoreApplication::translate("cOXILOptionCard", row.mName),
             QCoreApplication::translate("cOXILOptionCard", row.mDescription) };
}

void cOXILOptionCard::LinkToStatus()
{
    // The status object reports the card's two settings once linked, and hears every change.
    const std::string status = DiscoveredNamePrefix() + kStatusObjectName;
    using card = sOXILOptionCardParameters;
    AddOptionalParameterLinkingCommand(status.c_str(), card::Method(card::P_REDUNDANCY_ENABLE), mObjectName, kRedundantMethod,
                                       true, 0, 0xFF);
    AddOptionalParameterLinkingCommand(status.c_str(), card::Method(card::P_INPUT_ROUTING_MODE), mObjectName,
                                       kInputRoutingModeMethod, true, 0, 0xFF);
}

void cOXILOptionCard::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    // A method added to the switch below must be added here too. Without its own case there it
    // would fall into the default branch and be taken as a mode.
    if (method != kRedundantMethod && method != kInputRoutingModeMethod && method != kModeMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the read of byte 0; bytes after the first are ignored.
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("\"%s\": parameter 0x%X without a byte dropped", mObjectName, method);
        return;
    }
    const UBYTE value = message.GetUBYTE(0);
    switch (method) {
    case kRedundantMethod:
        mRedundant = UBYTEToBool(value);
        MatchMode();
        break;
    case kInputRoutingModeMethod:
        mInputRoutingMode = value;
        MatchMode();
        break;
    default:
        SetModeFromMessage(value, message);
        break;
    }
}

// Runs after each single setting, so a change of both passes through an intermediate pair. From
// redundancy off and routing 1, redundancy on alone matches no row and tells nothing; routing 0
// then selects the first row. In the other order, routing 0 alone selects and announces the second
// row before redundancy on selects the first.
void cOXILOptionCard::MatchMode()
{
    // The first row with both settings; a pair that matches none (redundant with routing mode 1)
    // leaves the mode as it is.
    for (const sOXILModeRow& row : kOXILModes) {
        if (row.mRedundant == mRedundant.load() && row.mInputRoutingMode == mInputRoutingMode.load()) {
            mMode = row.mMode;
            InformMode();
            return;
        }
    }
}

void cOXILOptionCard::InformByte(cParameterMethod method, UBYTE value)
{
    PrepareInform(mInformMessage, method, 1).SetUBYTE(value, 0);
    // Told unchanged too: the writes this card takes (the status's settings, a page's mode) are
    // not passed on, so the value told last is no guide to what its subscribers hold.
    RetellValue(mInformMessage);
}

void cOXILOptionCard::InformMode()
{
    // Read once, so that the bus message and the signal carry the same mode.
    const eOXILMode mode = mMode.load();
    InformByte(kModeMethod, static_cast<UBYTE>(mode));
    emit ModeChanged(mode);
}

// Takes the mode byte as a row index: 1 stores redundancy off and routing 0. The settings are
// stored directly, without MatchMode, so no intermediate mode is announced.
void cOXILOptionCard::SetModeFromMessage(UBYTE mode, const cVXNetMessage& message)
{
    // The byte is unsigned, so the upper bound is the only check needed. Nothing is stored or told
    // before it passes.
    if (mode >= kNumberOfModes) {
        VX_REPORT_ERROR("\"%s\": mode %u ignored, the modes are 0 to %d", mObjectName, mode, kNumberOfModes - 1);
        return;
    }
    const sOXILModeRow& row = kOXILModes[mode];
    mMode = row.mMode;
    mRedundant = row.mRedundant;
    mInputRoutingMode = row.mInputRoutingMode;
    InformByte(kRedundantMethod, BoolToUBYTE(row.mRedundant));
    InformByte(kInputRoutingModeMethod, static_cast<UBYTE>(row.mInputRoutingMode));
    // The mode taken is told by the bus's rule, so that a page showing the card follows a mode
    // another peer wrote (never back to the writer, nobody when it did not change).
    cVXNetMessage told;
    PrepareInform(told, kModeMethod, 1).SetUBYTE(mode, 0);
    InformValue(told, &message);
    // Emitted for each accepted mode, even one equal to the mode already held, so a slot must
    // tolerate repeats.
    emit ModeChanged(row.mMode);
}

// Only the mode is answered with its current value, sent to the new subscriber alone. A request
// for either setting is reported and gets no reply; other parameters go to the base class.
void cOXILOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case kModeMethod: {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
        reply.SetUBYTE(static_cast<UBYTE>(mMode.load()), 0);
        SendNetMessage(reply);
        return;
    }
    case kRedundantMethod:
        VX_REPORT_ERROR("Cannot sync to source on M_OXIL_OPTION_CARD_ENABLE_REDUNDANT");
        return;
    case kInputRoutingModeMethod:
        VX_REPORT_ERROR("Cannot sync to source on M_OXIL_OPTION_CARD_INPUT_ROUTING_MODE");
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
}
