/*
 * Presents the scene-safe flags as a Qt table, one kind at a time, and writes cell edits and
 * header clicks back. The flags live in the net object, while input and mix rows are worked out
 * anew from the current configuration at each call. An edit runs through the net object's setters
 * inside a model reset and is reported by a signal per kind. Flags that arrive take the opposite
 * path: a receiver queues a call into the model's thread, which refreshes the cells shown and
 * emits the same signals. A mixer configuration change replaces the net object, so the source name
 * is kept for linking the new one.
 */
#include "touchscreen/forms/scenes/scenesafestablemodel.h"

#include "console/routing/discoveredunit.h"
#include "console/show/showdiscovery.h"
#include "model/channels/channelmapperbase.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/channelstriptype.h"
#include "ui/constants/uitranslators.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

using cSafes = cSceneSafesNetObject;
using cModel = cSceneSafesTableModel;

// These counts size the label arrays below and also bound the columns in ColumnsOf and the loops
// over whole kinds, so a new column needs its count, its label and the net object's type to change
// together.
constexpr int kInputColumns = 14;
constexpr int kMixColumns = 13;
constexpr int kFXSendColumns = 5;
constexpr int kFXReturnColumns = 7;
// One row stands for two FX return items: row r covers items 2r and 2r + 1, so the eight rows
// reach items 0 to 15.
constexpr int kFXReturnRows = 8;
constexpr int kDCAColumns = 4;
constexpr int kMIDIStripColumns = 2;
constexpr int kFXColumns = 1;
// Local inputs 0 to 3 have a preamp flag; PreampOf answers -1 for local inputs from 4 upwards.
constexpr int kSurfaceAnalogueInputs = 4;

// The position of a label is the type number handed to the net object, so moving an entry would
// put a heading over another flag. Column 0 is the exception in kind: its flag belongs to a preamp
// socket, not to the channel.
const char* const kInputLabels[kInputColumns] = { "Preamp", "Trim", "HPF", "Ins Attr", "PEQ", "Dynamics", "Level",
                                                  "Mute", "Pan", "Routing", "Delay", "Direct Out", "DCA",
                                                  "Name & Colour" };
// The numbering is separate from that of the inputs: Delay is type 10 for an input but type 11 for
// a mix, so a column number means nothing without its kind.
const char* const kMixLabels[kMixColumns] = { "Preamp", "Trim", "Ins Attr", "PEQ", "Dynamics", "GEQ", "Level",
                                              "Mute", "Pan", "Routing", "DCA", "Delay", "Name & Colour" };
const char* const kFXSendLabels[kFXSendColumns] = { "Level", "Mute", "Routing", "DCA", "Name & Colour" };
const char* const kFXReturnLabels[kFXReturnColumns] = { "PEQ", "Level", "Mute", "Pan", "Routing", "DCA",
                                                        "Name & Colour" };
const char* const kDCALabels[kDCAColumns] = { "Assigns", "Level", "Mute", "Name & Colour" };
const char* const kMIDIStripLabels[kMIDIStripColumns] = { "MIDI", "Name & Colour" };
const char* const kFXLabels[kFXColumns] = { "Unit" };

// A kind without a case here, such as OTHER_SAFE_TYPE, has no columns and so gives an empty table.
int ColumnsOf(int kind)
{
    switch (kind) {
    case cModel::INPUT_SAFE_TYPE: return kInputColumns;
    case cModel::FX_SEND_SAFE_TYPE: return kFXSendColumns;
    case cModel::FX_RETURN_SAFE_TYPE: return kFXReturnColumns;
    case cModel::MIX_SAFE_TYPE: return kMixColumns;
    case cModel::DCA_SAFE_TYPE: return kDCAColumns;
    case cModel::SOFTKEY_SAFE_TYPE: return 1;
    case cModel::MIDI_STRIP_SAFE_TYPE: return kMIDIStripColumns;
    case cModel::FX_SAFE_TYPE: return kFXColumns;
    default: return 0;
    }
}

// The preamp socket of a source: stage-box input n is n, surface input n (0-3) is 48 + n.
int PreampOf(const sAudioSource& source)
{
    if (source.mSourceType == SOURCE_REMOTE_INPUTS && source.mSourceNumber < cSafes::kInputs)
        return source.mSourceNumber;
    if (source.mSourceType == SOURCE_LOCAL_INPUTS && source.mSourceNumber < kSurfaceAnalogueInputs)
        return cSafes::kInputs + source.mSourceNumber;
    // Other sources have no preamp flag. Callers must test for a negative result before they cast
    // it to UBYTE, since the cast would turn -1 into a socket number.
    return -1;
}

const cKivSurfaceHardwareDiscoveryBase* HolderSurface()
{
    return cKivUIManagerHolder::GetSurfaceHardwareDiscovery();
}

} // namespace

// A surface passed in takes precedence over the one of the UI manager holder. Everything the net
// object is given, the source lookup and the surface, is set up in the initialiser list before
// MakeNetObject runs in the body.
cSceneSafesTableModel::cSceneSafesTableModel(const char* netObjectName, cChannelMapperBase* channelMapper,
                                             QObject* parent, const cKivSurfaceHardwareDiscoveryBase* surface)
    : QAbstractTableModel(parent)
    , mChannelMapper(channelMapper)
    , mSources(std::make_unique<cChannelSourceLookupOf<cChannelMapperBase>>(channelMapper))
    , mSurface(surface ? surface : HolderSurface())
{
    // The softkey rows are the smaller of the net object's softkeys and the switches the surface
    // has; without a surface the softkey table has no rows. The number is taken once, here.
    mNumberOfSoftkeys = mSurface ? std::min<UWORD>(cSafes::kSoftKeys, mSurface->GetNumberOfUserSwitches()) : 0;
    MakeNetObject(QByteArray(netObjectName ? netObjectName : ""));
    // ExistingInstance may yield null, in which case the model works without following
    // configuration changes. The connections are queued, so the slots run from the event loop of
    // the model's thread and not in the middle of the code that emitted the change.
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance()) {
        connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this,
                &cSceneSafesTableModel::InputConfigurationChanged, Qt::QueuedConnection);
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this,
                &cSceneSafesTableModel::MixerConfigurationChanged, Qt::QueuedConnection);
    }
}

// The net object was given pointers to this model and to mSources, so it is destroyed first, under
// the registry lock, while both still exist.
cSceneSafesTableModel::~cSceneSafesTableModel()
{
    cRegistryLocker locker;
    mNetObject.reset();
}

// Replaces the net object under one hold of the registry lock, so code that also takes the lock
// sees the exchange as a single step. The new object starts unlinked; the caller has to link it to
// the source.
void cSceneSafesTableModel::MakeNetObject(const QByteArray& name)
{
    cRegistryLocker locker;
    // The old object goes before the new one is built, because MixerConfigurationChanged builds
    // the new one under the same name and make_unique would otherwise run while the old one still
    // exists.
    mNetObject.reset();
    // Without a channel mapper the net object gets no source lookup at all, rather than one built
    // on a null mapper.
    mNetObject = std::make_unique<cSceneSafesNetObject>(name.constData(), this, mChannelMapper ? mSources.get() : nullptr,
                                                        mSurface);
}

// Links the net object to the scene-safe manager of the given name. A null name counts as empty,
// and the name is cut to 127 bytes before it is both stored and used, so a later relink uses
// exactly the same name.
void cSceneSafesTableModel::SetSourceObject(const char* sourceName, bool unlink)
{
    mSourceName = QByteArray(sourceName ? sourceName : "").left(127);
    mNetObject->LinkToSceneSafeManager(mSourceName.constData(), unlink);
}

// The kind decides rows, columns and headings at once, so the views have to drop all they know
// through a reset; dataChanged could not announce a new table size.
void cSceneSafesTableModel::SetSafeType(eSafeType type)
{
    beginResetModel();
    mSafeType = type;
    endResetModel();
}

// Configuration ------------------------------------------------------------------------------------

sMixerConfigurationSettings cSceneSafesTableModel::MixerConfiguration() const
{
    // The structure starts zeroed, so counts that the discovery does not fill in give no rows.
    sMixerConfigurationSettings configuration {};
    ShowDiscoveryMixerConfiguration(configuration);
    return configuration;
}

// Builds one row per channel, or one per linked pair with the pair's even channel in it. With only
// channels 2 and 3 linked, the rows start at channels 0, 1, 2 and 4. Row numbers and channel
// numbers therefore differ after the first pair, and RowOfItem has to search for the way back.
QVector<cSceneSafesTableModel::sInputRow> cSceneSafesTableModel::InputRows() const
{
    const sInputConfigurationSettings links = DiscoveredInputConfiguration();
    QVector<sInputRow> rows;
    for (int channel = 0; channel < cSafes::kInputs;) {
        // One link entry serves two channels: channels 2 and 3 both read entry 1. Only the even
        // channel may open a pair.
        const bool linked = links.mStereoLinks[channel / 2] != 0 && channel % 2 == 0;
        rows.append({ UBYTE(channel), linked });
        channel += linked ? 2 : 1;
    }
    return rows;
}

// Lays out the mix rows in the order groups, auxes, main, matrices, and gives each its first mix
// number. A stereo row takes two mixes: with 4 mono and 2 stereo groups the rows start at mixes 0,
// 1, 2, 3, 4 and 6, and the first aux at 8. The order of the add calls thus fixes which flags each
// row reads, so it must follow the console's mix numbering.
QVector<cSceneSafesTableModel::sMixRow> cSceneSafesTableModel::MixRows() const
{
    const sMixerConfigurationSettings c = MixerConfiguration();
    QVector<sMixRow> rows;
    int mix = 0;
    auto add = [&](eChannelStripType type, int count, bool stereo) {
        // The second condition stops the list at the last mix the net object has, whatever the
        // counts of the configuration add up to.
        for (int n = 1; n <= count && mix < cSafes::kMixes; ++n) {
            rows.append({ UBYTE(mix), type, n, stereo, false });
            mix += stereo ? 2 : 1;
        }
    };
    add(STRIP_MONO_GROUP, c.mNumberOfMonoGroups, false);
    add(STRIP_STEREO_GROUP, c.mNumberOfStereoGroups, true);
    add(STRIP_MONO_AUX, c.mNumberOfMonoAuxes, false);
    add(STRIP_STEREO_AUX, c.mNumberOfStereoAuxes, true);
    // LR alone gives one main row, the modes from LR_MSUM to LCR give two, and any other mode
    // gives none, in which case the matrices follow directly on the auxes.
    const int mainRows = c.mMainMixMode == MAIN_MIX_LR ? 1
        : (c.mMainMixMode >= MAIN_MIX_LR_MSUM && c.mMainMixMode <= MAIN_MIX_LCR) ? 2
                                                                                    : 0;
    for (int m = 0; m < mainRows && mix < cSafes::kMixes; ++m) {
        // Both main rows take two mixes. The first is numbered 1 and the second 3, and the last
        // field marks the second one, which MixCellApplies uses to leave its pan cell empty.
        rows.append({ UBYTE(mix), m == 0 ? STRIP_MAIN_LR : STRIP_MAIN_MC, m == 0 ? 1 : 3, true, m == 1 });
        mix += 2;
    }
    add(STRIP_MONO_MATRIX, c.mNumberOfMonoMatrices, false);
    add(STRIP_STEREO_MATRIX, c.mNumberOfStereoMatrices, true);
    return rows;
}

// A stereo send counts as one item like a mono one, so 4 mono and 2 stereo sends make 6 rows,
// limited to the sends the net object has.
int cSceneSafesTableModel::NumberOfFXSends() const
{
    const sMixerConfigurationSettings c = MixerConfiguration();
    return std::min(cSafes::kFXSends, c.mNumberOfMonoFXSends + c.mNumberOfStereoFXSends);
}

// Follows the channel's current source to its preamp socket, so the result changes when the
// channel is patched elsewhere. A negative result means that the channel has no preamp flag now,
// or that there is no mapper.
int cSceneSafesTableModel::InputPreamp(int channel) const
{
    return mChannelMapper ? PreampOf(mChannelMapper->GetInputChannelSource(UBYTE(channel))) : -1;
}

int cSceneSafesTableModel::MixPreamp(int mix) const
{
    return mChannelMapper ? PreampOf(mChannelMapper->GetExternalAudioSourceFromMixNumber(UBYTE(mix))) : -1;
}

// Tells whether a mix row has a flag in this column. data leaves the other cells empty, and
// setData and the header clicks skip them. Preamp depends on the current source, pan on the strip
// type; the remaining columns apply to every mix row.
bool cSceneSafesTableModel::MixCellApplies(const sMixRow& row, int column) const
{
    if (column == kPreampColumn)
        return MixPreamp(row.mFirstMix) >= 0;
    if (column == kMixPanColumn)
        return row.mType != STRIP_MONO_AUX && row.mType != STRIP_MONO_MATRIX && !row.mSecondMain;
    return column > 0 && column < kMixColumns;
}

// Qt model -----------------------------------------------------------------------------------------

int cSceneSafesTableModel::rowCount(const QModelIndex&) const
{
    switch (mSafeType) {
    case INPUT_SAFE_TYPE: return int(InputRows().size());
    case FX_SEND_SAFE_TYPE: return NumberOfFXSends();
    case FX_RETURN_SAFE_TYPE: return kFXReturnRows;
    case MIX_SAFE_TYPE: return int(MixRows().size());
    case DCA_SAFE_TYPE: return cSafes::kDCAs;
    case SOFTKEY_SAFE_TYPE: return mNumberOfSoftkeys;
    case MIDI_STRIP_SAFE_TYPE: return cSafes::kMIDIStrips;
    case FX_SAFE_TYPE: return cSafes::kFXUnits;
    default: return 0;
    }
}

int cSceneSafesTableModel::columnCount(const QModelIndex&) const
{
    return ColumnsOf(mSafeType);
}

// Reads a cell straight from the net object; nothing is cached in the model. An invalid QVariant
// means that the cell has no flag, which is different from false: the delegate paints nothing for
// it.
QVariant cSceneSafesTableModel::data(const QModelIndex& index, int) const
{
    // An index may be older than the last configuration change, and the row lists below are read
    // with at, which must not get a row beyond their end.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const UBYTE column = UBYTE(index.column());
    const cSafes& safes = *mNetObject;
    switch (mSafeType) {
    case INPUT_SAFE_TYPE: {
        const sInputRow input = InputRows().at(row);
        if (column == kPreampColumn) {
            // The flag is stored by socket, not by channel, so two channels fed from one socket
            // show the same preamp flag.
            const int preamp = InputPreamp(input.mChannel);
            return preamp < 0 ? QVariant() : QVariant(safes.GetPreampSafe(UBYTE(preamp)));
        }
        return safes.GetInputSafe(column, input.mChannel);
    }
    case MIX_SAFE_TYPE: {
        const sMixRow mix = MixRows().at(row);
        if (!MixCellApplies(mix, column))
            return {};
        if (column == kPreampColumn)
            return safes.GetPreampSafe(UBYTE(MixPreamp(mix.mFirstMix)));
        return safes.GetMixSafe(column, mix.mFirstMix);
    }
    case FX_SEND_SAFE_TYPE: return safes.GetFXSendSafe(column, UBYTE(row));
    // Shows the first item of the pair: row 3 reads item 6. setData writes items 6 and 7 alike.
    case FX_RETURN_SAFE_TYPE: return safes.GetFXReturnSafe(column, UBYTE(2 * row));
    case DCA_SAFE_TYPE: return safes.GetDCASafe(column, UBYTE(row));
    case SOFTKEY_SAFE_TYPE: return safes.GetSoftkeySafe(UBYTE(row));
    case MIDI_STRIP_SAFE_TYPE: return safes.GetMIDIStripSafe(column, UBYTE(row));
    case FX_SAFE_TYPE: return safes.GetFXSafe(column, UBYTE(row));
    default: return {};
    }
}

// Writes one cell of an input row together with the partner of a linked row, and emits the signals
// itself. It leaves the model reset to its callers. The result is false when the preamp cell has
// no socket and nothing was written.
bool cSceneSafesTableModel::WriteInputRow(const sInputRow& row, int column, bool safe)
{
    cSafes& safes = *mNetObject;
    if (column != kPreampColumn) {
        safes.SetInputSafe(UBYTE(column), row.mChannel, safe);
        if (row.mLinked)
            safes.SetInputSafe(UBYTE(column), UBYTE(row.mChannel + 1), safe);
        emit InputSafeChanged();
        return true;
    }
    const int preamp = InputPreamp(row.mChannel);
    if (preamp < 0) {
        // A surface source beyond the analogue inputs still tells both kinds.
        const sAudioSource source =
            mChannelMapper ? mChannelMapper->GetInputChannelSource(row.mChannel) : sAudioSource {};
        if (mChannelMapper && source.mSourceType == SOURCE_LOCAL_INPUTS)
            EmitInputAndMix();
        return false;
    }
    // The partner of a linked row is the socket after the first one: socket 10 takes 11 along. The
    // bound keeps that second number within the net object's sockets.
    safes.SetPreampSafe(UBYTE(preamp), safe);
    if (row.mLinked && preamp + 1 < cSafes::kPreampSockets)
        safes.SetPreampSafe(UBYTE(preamp + 1), safe);
    // A socket can feed an input and a mix, so a preamp flag concerns both kinds.
    EmitInputAndMix();
    return true;
}

// Writes one cell to the net object and emits the kind's signal. The write sits inside a reset
// because one flag can show in several places: other rows with the same preamp, and the "any set"
// mark in the row and column headers.
bool cSceneSafesTableModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    // This has to return before beginResetModel, since each begin needs its endResetModel.
    if (mSafeType > FX_SAFE_TYPE || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return false;
    const bool safe = value.toBool();
    const int row = index.row();
    const UBYTE column = UBYTE(index.column());
    cSafes& safes = *mNetObject;
    bool written = true;
    beginResetModel();
    switch (mSafeType) {
    case INPUT_SAFE_TYPE: WriteInputRow(InputRows().at(row), column, safe); break;
    case MIX_SAFE_TYPE: {
        const sMixRow mix = MixRows().at(row);
        if (!MixCellApplies(mix, column)) {
            written = false;
            // Leaves only the switch, so that the reset below is still closed and false is
            // returned.
            break;
        }
        if (column == kPreampColumn) {
            const int preamp = MixPreamp(mix.mFirstMix);
            safes.SetPreampSafe(UBYTE(preamp), safe);
            if (mix.mTwoChannels && preamp + 1 < cSafes::kPreampSockets)
                safes.SetPreampSafe(UBYTE(preamp + 1), safe);
            EmitInputAndMix();
        } else {
            safes.SetMixSafe(column, mix.mFirstMix, safe);
            emit MixSafeChanged();
        }
        break;
    }
    case FX_SEND_SAFE_TYPE:
        safes.SetFXSendSafe(column, UBYTE(row), safe);
        emit FXSendSafeChanged();
        break;
    case FX_RETURN_SAFE_TYPE:
        safes.SetFXReturnSafe(column, UBYTE(2 * row), safe);
        safes.SetFXReturnSafe(column, UBYTE(2 * row + 1), safe);
        emit FXReturnSafeChanged();
        break;
    case DCA_SAFE_TYPE:
        safes.SetDCASafe(column, UBYTE(row), safe);
        emit DCASafeChanged();
        break;
    case SOFTKEY_SAFE_TYPE:
        safes.SetSoftkeySafe(UBYTE(row), safe);
        emit SoftkeySafeChanged();
        break;
    case MIDI_STRIP_SAFE_TYPE:
        safes.SetMIDIStripSafe(column, UBYTE(row), safe);
        emit MIDIStripSafeChanged();
        break;
    case FX_SAFE_TYPE:
        safes.SetFXSafe(column, UBYTE(row), safe);
        emit FXSafeChanged();
        break;
    default: written = false; break;
    }
    endResetModel();
    // Comes after the reset has ended, as the model must not announce changed data in the middle
    // of one.
    if (written)
        emit dataChanged(index, index);
    return written;
}

// Headers ------------------------------------------------------------------------------------------

bool cSceneSafesTableModel::AnyOfRow(int row) const
{
    for (int column = 0; column < columnCount(); ++column)
        if (data(index(row, column)).toBool())
            return true;
    return false;
}

// Asks the net object about the items of the kind rather than the rows, so the second channel of a
// linked pair counts as well. Softkeys stop at the number the surface has.
bool cSceneSafesTableModel::AnyOfColumn(int column) const
{
    const cSafes& safes = *mNetObject;
    const UBYTE type = UBYTE(column);
    auto any = [](int count, const auto& get) {
        for (int item = 0; item < count; ++item)
            if (get(UBYTE(item)))
                return true;
        return false;
    };
    switch (mSafeType) {
    case INPUT_SAFE_TYPE: return any(cSafes::kInputs, [&](UBYTE c) { return safes.GetInputSafe(type, c); });
    case MIX_SAFE_TYPE: return any(cSafes::kMixes, [&](UBYTE m) { return safes.GetMixSafe(type, m); });
    case FX_SEND_SAFE_TYPE: return any(cSafes::kFXSends, [&](UBYTE s) { return safes.GetFXSendSafe(type, s); });
    case FX_RETURN_SAFE_TYPE:
        return any(cSafes::kFXReturns, [&](UBYTE r) { return safes.GetFXReturnSafe(type, r); });
    case DCA_SAFE_TYPE: return any(cSafes::kDCAs, [&](UBYTE d) { return safes.GetDCASafe(type, d); });
    case SOFTKEY_SAFE_TYPE: return any(mNumberOfSoftkeys, [&](UBYTE k) { return safes.GetSoftkeySafe(k); });
    case MIDI_STRIP_SAFE_TYPE:
        return any(cSafes::kMIDIStrips, [&](UBYTE s) { return safes.GetMIDIStripSafe(type, s); });
    case FX_SAFE_TYPE: return any(cSafes::kFXUnits, [&](UBYTE u) { return safes.GetFXSafe(type, u); });
    default: return false;
    }
}

QString cSceneSafesTableModel::ColumnLabel(int column) const
{
    auto label = [column](const char* const* labels, int count) {
        // The arrays hold the source texts and the translation is looked up at each call, so
        // labels follow a change of language. The context string is part of the lookup key and
        // must match the translation files. headerData has already ruled out negative columns.
        return column < count ? QCoreApplication::translate("Scene Safes Table Header Labels", labels[column])
                              : QString();
    };
    switch (mSafeType) {
    case INPUT_SAFE_TYPE: return label(kInputLabels, kInputColumns);
    case MIX_SAFE_TYPE: return label(kMixLabels, kMixColumns);
    case FX_SEND_SAFE_TYPE: return label(kFXSendLabels, kFXSendColumns);
    case FX_RETURN_SAFE_TYPE: return label(kFXReturnLabels, kFXReturnColumns);
    case DCA_SAFE_TYPE: return label(kDCALabels, kDCAColumns);
    case SOFTKEY_SAFE_TYPE: return tr("Softkey", "Table header label");
    case MIDI_STRIP_SAFE_TYPE: return label(kMIDIStripLabels, kMIDIStripColumns);
    case FX_SAFE_TYPE: return label(kFXLabels, kFXColumns);
    default: return {};
    }
}

// Names a row by its strip type and a number counted from 1. The input number comes from the
// channel, not the row: with the first two channels linked, row 1 holds channel 2 and is labelled
// 3.
QString cSceneSafesTableModel::RowLabel(int row) const
{
    const QString format = tr("%1 %2", "Table row label - %1:Channel type, %2:Channel number");
    auto typeName = [](eChannelStripType type, bool prefix) {
        return cKivUIUtility::GetChannelTypeName(type, prefix, false);
    };
    switch (mSafeType) {
    case INPUT_SAFE_TYPE: return format.arg(typeName(STRIP_INPUT, false)).arg(InputRows().at(row).mChannel + 1);
    case FX_SEND_SAFE_TYPE: {
        // Mono sends come first and stereo numbering starts again at 1: with 2 mono sends, row 1
        // is mono 2 and row 2 is stereo 1.
        const int mono = MixerConfiguration().mNumberOfMonoFXSends;
        return row < mono ? format.arg(typeName(STRIP_MONO_FX_SEND, true)).arg(row + 1)
                          : format.arg(typeName(STRIP_STEREO_FX_SEND, true)).arg(row - mono + 1);
    }
    case FX_RETURN_SAFE_TYPE: return format.arg(typeName(STRIP_FX_RETURN, false)).arg(row + 1);
    case MIX_SAFE_TYPE: {
        const sMixRow mix = MixRows().at(row);
        return format.arg(typeName(mix.mType, true)).arg(mix.mNumber);
    }
    case DCA_SAFE_TYPE: return format.arg(typeName(STRIP_DCA, false)).arg(row + 1);
    case SOFTKEY_SAFE_TYPE: return tr("Soft %1", "Table row label").arg(row + 1);
    case MIDI_STRIP_SAFE_TYPE: return format.arg(typeName(STRIP_MIDI, false)).arg(row + 1);
    case FX_SAFE_TYPE: return format.arg(cUICommonTr::tr("FX")).arg(row + 1);
    default: return {};
    }
}

// Returns two strings for a section, the label and "1" or "0" for whether any flag in it is set. A
// header view that draws this value has to expect a list, not a plain string.
QVariant cSceneSafesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || mSafeType > FX_SAFE_TYPE || section < 0)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section >= columnCount())
            return {};
        return QStringList { ColumnLabel(section), AnyOfColumn(section) ? QStringLiteral("1") : QStringLiteral("0") };
    }
    if (section >= rowCount())
        return {};
    return QStringList { RowLabel(section), AnyOfRow(section) ? QStringLiteral("1") : QStringLiteral("0") };
}

// Whole kinds --------------------------------------------------------------------------------------

void cSceneSafesTableModel::EmitInputAndMix()
{
    emit InputSafeChanged();
    emit MixSafeChanged();
}

// Translates a kind number into its signal, for callers that handle several kinds in one path. An
// unknown number emits nothing.
void cSceneSafesTableModel::EmitKindSignal(int kind)
{
    switch (kind) {
    case INPUT_SAFE_TYPE: emit InputSafeChanged(); break;
    case FX_SEND_SAFE_TYPE: emit FXSendSafeChanged(); break;
    case FX_RETURN_SAFE_TYPE: emit FXReturnSafeChanged(); break;
    case MIX_SAFE_TYPE: emit MixSafeChanged(); break;
    case DCA_SAFE_TYPE: emit DCASafeChanged(); break;
    case SOFTKEY_SAFE_TYPE: emit SoftkeySafeChanged(); break;
    case MIDI_STRIP_SAFE_TYPE: emit MIDIStripSafeChanged(); break;
    case FX_SAFE_TYPE: emit FXSafeChanged(); break;
    case OTHER_SAFE_TYPE: emit OtherSafeChanged(); break;
    default: break;
    }
}

// Sets all flags of a single channel. Unlike WriteInputRow it takes no linked partner along, so
// callers call it once per channel, and each channel's preamp is looked up from its own source.
void cSceneSafesTableModel::WriteInputChannelAll(int channel, bool safe)
{
    // Types count from 1 here because 0 is the preamp column, whose flag is stored by socket and
    // set separately below.
    for (int type = 1; type <= cSafes::kInputTypes; ++type)
        mNetObject->SetInputSafe(UBYTE(type), UBYTE(channel), safe);
    const int preamp = InputPreamp(channel);
    if (preamp >= 0)
        mNetObject->SetPreampSafe(UBYTE(preamp), safe);
    EmitInputAndMix();
}

// The counterpart of WriteInputChannelAll for one mix number; the second mix of a two-channel row
// needs a call of its own.
void cSceneSafesTableModel::WriteMixNumberAll(int mix, bool safe)
{
    for (int type = 1; type <= cSafes::kMixTypes; ++type)
        mNetObject->SetMixSafe(UBYTE(type), UBYTE(mix), safe);
    const int preamp = MixPreamp(mix);
    if (preamp >= 0)
        mNetObject->SetPreampSafe(UBYTE(preamp), safe);
    emit MixSafeChanged();
    emit InputSafeChanged();
}

// Sets or clears a whole kind, which need not be the one shown. The whole work runs in one reset,
// including the unknown kind, which is reported and changes nothing.
void cSceneSafesTableModel::SetAllOfSafeType(int kind, bool safe)
{
    cSafes& safes = *mNetObject;
    beginResetModel();
    // The counts are given as items, then types, but the setter is called with type first, in the
    // order of the net object's methods.
    auto all = [](int items, int types, const auto& set) {
        for (int item = 0; item < items; ++item)
            for (int type = 0; type < types; ++type)
                set(UBYTE(type), UBYTE(item));
    };
    switch (kind) {
    case INPUT_SAFE_TYPE:
        for (const sInputRow& row : InputRows()) {
            WriteInputChannelAll(row.mChannel, safe);
            // The row holds only the even channel of a pair, so the odd one is written explicitly.
            if (row.mLinked)
                WriteInputChannelAll(row.mChannel + 1, safe);
        }
        emit InputSafeChanged();
        break;
    case FX_SEND_SAFE_TYPE:
        // Only the configured sends: the items beyond are not sends of this configuration.
        all(NumberOfFXSends(), kFXSendColumns, [&](UBYTE t, UBYTE i) { safes.SetFXSendSafe(t, i, safe); });
        emit FXSendSafeChanged();
        break;
    case FX_RETURN_SAFE_TYPE:
        all(cSafes::kFXReturns, kFXReturnColumns, [&](UBYTE t, UBYTE i) { safes.SetFXReturnSafe(t, i, safe); });
        emit FXReturnSafeChanged();
        break;
    case MIX_SAFE_TYPE:
        for (const sMixRow& row : MixRows()) {
            WriteMixNumberAll(row.mFirstMix, safe);
            if (row.mTwoChannels)
                WriteMixNumberAll(row.mFirstMix + 1, safe);
        }
        emit MixSafeChanged();
        break;
    case DCA_SAFE_TYPE:
        all(cSafes::kDCAs, kDCAColumns, [&](UBYTE t, UBYTE i) { safes.SetDCASafe(t, i, safe); });
        emit DCASafeChanged();
        break;
    case SOFTKEY_SAFE_TYPE:
        all(mNumberOfSoftkeys, 1, [&](UBYTE, UBYTE i) { safes.SetSoftkeySafe(i, safe); });
        emit SoftkeySafeChanged();
        break;
    case MIDI_STRIP_SAFE_TYPE:
        all(cSafes::kMIDIStrips, kMIDIStripColumns, [&](UBYTE t, UBYTE i) { safes.SetMIDIStripSafe(t, i, safe); });
        emit MIDIStripSafeChanged();
        break;
    case FX_SAFE_TYPE:
        all(cSafes::kFXUnits, 1, [&](UBYTE t, UBYTE i) { safes.SetFXSafe(t, i, safe); });
        emit FXSafeChanged();
        break;
    case OTHER_SAFE_TYPE:
        // These flags have no table and no items, only a list of types, hence the plain loop.
        for (int type = 0; type < cSafes::kOtherSafes; ++type)
            safes.SetOtherSafe(cSafes::eOtherSafeType(type), safe);
        emit OtherSafeChanged();
        break;
    default: VX_REPORT_ERROR("Unknown Safe Type %d", kind); break;
    }
    endResetModel();
}

// Covers the kind without a table too. Each kind runs its own reset and signals, so listeners hear
// of the change kind by kind.
void cSceneSafesTableModel::SetAllSafes(bool safe)
{
    for (int kind = 0; kind < kNumberOfSafeTypes; ++kind)
        SetAllOfSafeType(kind, safe);
}

// For inputs and mixes the trim flag stands in as the first one, because column 0 is the preamp,
// which exists only with a suitable source.
bool cSceneSafesTableModel::IsFirstSafeOfCurrentTypeSet() const
{
    const cSafes& safes = *mNetObject;
    switch (mSafeType) {
    case INPUT_SAFE_TYPE: return safes.GetInputSafe(kTrimColumn, 0);
    case MIX_SAFE_TYPE: return safes.GetMixSafe(kTrimColumn, 0);
    case FX_SEND_SAFE_TYPE: return safes.GetFXSendSafe(0, 0);
    case FX_RETURN_SAFE_TYPE: return safes.GetFXReturnSafe(0, 0);
    case DCA_SAFE_TYPE: return safes.GetDCASafe(0, 0);
    case SOFTKEY_SAFE_TYPE: return safes.GetSoftkeySafe(0);
    case MIDI_STRIP_SAFE_TYPE: return safes.GetMIDIStripSafe(0, 0);
    case FX_SAFE_TYPE: return safes.GetFXSafe(0, 0);
    default: return false;
    }
}

// Looks through the items of a kind, shown or not, and stops at the first flag set. It reads the
// net object directly, so it also answers for kinds other than the table's current one.
bool cSceneSafesTableModel::IsAnySafeOfTypeSet(int kind) const
{
    const cSafes& safes = *mNetObject;
    auto any = [](int items, int firstType, int types, const auto& get) {
        for (int item = 0; item < items; ++item)
            for (int type = firstType; type < firstType + types; ++type)
                if (get(UBYTE(type), UBYTE(item)))
                    return true;
        return false;
    };
    switch (kind) {
    case INPUT_SAFE_TYPE:
        return any(cSafes::kInputs, 0, kInputColumns, [&](UBYTE t, UBYTE i) { return safes.GetInputSafe(t, i); });
    case FX_SEND_SAFE_TYPE:
        return any(cSafes::kFXSends, 0, kFXSendColumns, [&](UBYTE t, UBYTE i) { return safes.GetFXSendSafe(t, i); });
    case FX_RETURN_SAFE_TYPE:
        return any(cSafes::kFXReturns, 0, kFXReturnColumns,
                   [&](UBYTE t, UBYTE i) { return safes.GetFXReturnSafe(t, i); });
    case MIX_SAFE_TYPE:
        return any(cSafes::kMixes, 0, kMixColumns, [&](UBYTE t, UBYTE i) { return safes.GetMixSafe(t, i); });
    case DCA_SAFE_TYPE:
        return any(cSafes::kDCAs, 0, kDCAColumns, [&](UBYTE t, UBYTE i) { return safes.GetDCASafe(t, i); });
    case SOFTKEY_SAFE_TYPE:
        return any(mNumberOfSoftkeys, 0, 1, [&](UBYTE, UBYTE i) { return safes.GetSoftkeySafe(i); });
    case MIDI_STRIP_SAFE_TYPE:
        return any(cSafes::kMIDIStrips, 0, kMIDIStripColumns,
                   [&](UBYTE t, UBYTE i) { return safes.GetMIDIStripSafe(t, i); });
    case FX_SAFE_TYPE: return any(cSafes::kFXUnits, 0, 1, [&](UBYTE t, UBYTE i) { return safes.GetFXSafe(t, i); });
    case OTHER_SAFE_TYPE:
        // The other safes are treated as a single item with kOtherSafes types, so that the same
        // search serves them.
        return any(1, 0, cSafes::kOtherSafes,
                   [&](UBYTE t, UBYTE) { return safes.GetOtherSafe(cSafes::eOtherSafeType(t)); });
    default: return false;
    }
}

// Header toggles -----------------------------------------------------------------------------------

void cSceneSafesTableModel::ToggleInputColumn(int column)
{
    cSafes& safes = *mNetObject;
    const QVector<sInputRow> rows = InputRows();
    if (column != kPreampColumn) {
        const bool safe = !safes.GetInputSafe(UBYTE(column), 0);
        for (int channel = 0; channel < cSafes::kInputs; ++channel)
            safes.SetInputSafe(UBYTE(column), UBYTE(channel), safe);
        emit InputSafeChanged();
        return;
    }
    // The first row that has a preamp supplies the reference. If none has, reference stays
    // negative and the click neither writes nor signals.
    int reference = -1;
    for (const sInputRow& row : rows)
        if ((reference = InputPreamp(row.mChannel)) >= 0)
            break;
    if (reference < 0)
        return;
    const bool safe = !safes.GetPreampSafe(UBYTE(reference));
    // WriteInputRow takes the linked partner along, skips rows without a socket and emits the
    // signals.
    for (const sInputRow& row : rows)
        WriteInputRow(row, kPreampColumn, safe);
}

void cSceneSafesTableModel::ToggleMixColumn(int column)
{
    cSafes& safes = *mNetObject;
    if (column != kPreampColumn) {
        const bool safe = !safes.GetMixSafe(UBYTE(column), 0);
        // Cells without a flag, such as the pan of a mono aux, are left untouched.
        for (const sMixRow& row : MixRows())
            if (MixCellApplies(row, column))
                safes.SetMixSafe(UBYTE(column), row.mFirstMix, safe);
        emit MixSafeChanged();
        return;
    }
    // The preamp column is walked by mix number, not by row, so both mixes of a stereo row are
    // looked up through their own sources. The limit keeps the walk within the outputs configured
    // and the mixes the net object has.
    const int total = std::min<int>(cSafes::kMixes, MixerConfiguration().GetNumberOfMixOutputs());
    int reference = -1;
    for (int mix = 0; mix < total && reference < 0; ++mix)
        reference = MixPreamp(mix);
    if (reference < 0)
        return;
    const bool safe = !safes.GetPreampSafe(UBYTE(reference));
    for (int mix = 0; mix < total; ++mix) {
        const int preamp = MixPreamp(mix);
        if (preamp >= 0) {
            safes.SetPreampSafe(UBYTE(preamp), safe);
            EmitInputAndMix();
        }
    }
}

// Toggles one column. The click is checked inside the reset, so begin and end stay paired and an
// unusable column only causes a refresh.
void cSceneSafesTableModel::HorizontalHeaderClicked(int column)
{
    beginResetModel();
    if (mSafeType <= FX_SAFE_TYPE && column >= 0 && column < columnCount()) {
        cSafes& safes = *mNetObject;
        auto toggle = [&](int items, const auto& get, const auto& set) {
            // The new value is fixed from item 0 before the loop starts, because the loop's first
            // step overwrites that very flag.
            const bool safe = !get(UBYTE(0));
            for (int item = 0; item < items; ++item)
                set(UBYTE(item), safe);
        };
        const UBYTE type = UBYTE(column);
        switch (mSafeType) {
        case INPUT_SAFE_TYPE: ToggleInputColumn(column); break;
        case MIX_SAFE_TYPE: ToggleMixColumn(column); break;
        case FX_SAFE_TYPE:
            toggle(cSafes::kFXUnits, [&](UBYTE i) { return safes.GetFXSafe(type, i); },
                   [&](UBYTE i, bool s) { safes.SetFXSafe(type, i, s); });
            break;
        case FX_SEND_SAFE_TYPE:
            toggle(NumberOfFXSends(), [&](UBYTE i) { return safes.GetFXSendSafe(type, i); },
                   [&](UBYTE i, bool s) { safes.SetFXSendSafe(type, i, s); });
            break;
        case FX_RETURN_SAFE_TYPE:
            toggle(cSafes::kFXReturns, [&](UBYTE i) { return safes.GetFXReturnSafe(type, i); },
                   [&](UBYTE i, bool s) { safes.SetFXReturnSafe(type, i, s); });
            break;
        case DCA_SAFE_TYPE:
            toggle(cSafes::kDCAs, [&](UBYTE i) { return safes.GetDCASafe(type, i); },
                   [&](UBYTE i, bool s) { safes.SetDCASafe(type, i, s); });
            break;
        case MIDI_STRIP_SAFE_TYPE:
            toggle(cSafes::kMIDIStrips, [&](UBYTE i) { return safes.GetMIDIStripSafe(type, i); },
                   [&](UBYTE i, bool s) { safes.SetMIDIStripSafe(type, i, s); });
            break;
        case SOFTKEY_SAFE_TYPE: {
            // Softkeys go by the whole set instead of the first key: with 3 of 4 set, a click sets
            // all four, and only a click with all four set clears them.
            bool allSet = true;
            for (int key = 0; key < mNumberOfSoftkeys; ++key)
                allSet = allSet && safes.GetSoftkeySafe(UBYTE(key));
            for (int key = 0; key < mNumberOfSoftkeys; ++key)
                safes.SetSoftkeySafe(UBYTE(key), !allSet);
            break;
        }
        default: break;
        }
        // The two toggle methods for inputs and mixes emit their own signals, as only they know
        // whether preamps were touched.
        if (mSafeType != INPUT_SAFE_TYPE && mSafeType != MIX_SAFE_TYPE)
            EmitKindSignal(mSafeType);
    }
    endResetModel();
}

// Toggles one row. As with columns, one flag decides and all cells of the row get its inverse, so
// a mixed row becomes uniform after one click.
void cSceneSafesTableModel::VerticalHeaderClicked(int row)
{
    beginResetModel();
    if (mSafeType <= FX_SAFE_TYPE && row >= 0 && row < rowCount()) {
        cSafes& safes = *mNetObject;
        switch (mSafeType) {
        case INPUT_SAFE_TYPE: {
            const sInputRow input = InputRows().at(row);
            const int preamp = InputPreamp(input.mChannel);
            // The leftmost flag that exists decides: the preamp if the channel has one, otherwise
            // the trim. It is read before the loop, which starts by writing that same column.
            const bool safe = preamp >= 0 ? !safes.GetPreampSafe(UBYTE(preamp))
                                          : !safes.GetInputSafe(kTrimColumn, input.mChannel);
            for (int column = 0; column < kInputColumns; ++column)
                WriteInputRow(input, column, safe);
            EmitInputAndMix();
            break;
        }
        case MIX_SAFE_TYPE: {
            const sMixRow mix = MixRows().at(row);
            const int preamp = MixPreamp(mix.mFirstMix);
            const bool safe = preamp >= 0 ? !safes.GetPreampSafe(UBYTE(preamp))
                                          : !safes.GetMixSafe(kTrimColumn, mix.mFirstMix);
            for (int column = 0; column < kMixColumns; ++column) {
                if (!MixCellApplies(mix, column))
                    continue;
                // preamp is not negative here, since MixCellApplies has just accepted this column
                // on the same lookup.
                if (column == kPreampColumn)
                    safes.SetPreampSafe(UBYTE(preamp), safe);
                else
                    safes.SetMixSafe(UBYTE(column), mix.mFirstMix, safe);
            }
            EmitInputAndMix();
            break;
        }
        case FX_RETURN_SAFE_TYPE: {
            // The first item of the pair decides for both, so two items that differ are made
            // equal.
            const bool safe = !safes.GetFXReturnSafe(0, UBYTE(2 * row));
            for (int type = 0; type < kFXReturnColumns; ++type) {
                safes.SetFXReturnSafe(UBYTE(type), UBYTE(2 * row), safe);
                safes.SetFXReturnSafe(UBYTE(type), UBYTE(2 * row + 1), safe);
            }
            break;
        }
        case SOFTKEY_SAFE_TYPE: safes.SetSoftkeySafe(UBYTE(row), !safes.GetSoftkeySafe(UBYTE(row))); break;
        // Handles FX sends, DCAs, MIDI strips and FX units, whose row number is also the item
        // number. The last else is the FX unit, so a new table kind needs a branch or case of its
        // own.
        default: {
            const bool safe = !data(index(row, 0)).toBool();
            for (int column = 0; column < columnCount(); ++column) {
                const UBYTE type = UBYTE(column), item = UBYTE(row);
                if (mSafeType == FX_SEND_SAFE_TYPE)
                    safes.SetFXSendSafe(type, item, safe);
                else if (mSafeType == DCA_SAFE_TYPE)
                    safes.SetDCASafe(type, item, safe);
                else if (mSafeType == MIDI_STRIP_SAFE_TYPE)
                    safes.SetMIDIStripSafe(type, item, safe);
                else
                    safes.SetFXSafe(type, item, safe);
            }
            break;
        }
        }
        if (mSafeType != INPUT_SAFE_TYPE && mSafeType != MIX_SAFE_TYPE)
            EmitKindSignal(mSafeType);
    }
    endResetModel();
}

// Configuration changes ----------------------------------------------------------------------------

void cSceneSafesTableModel::InputConfigurationChanged()
{
    if (mSafeType == INPUT_SAFE_TYPE) {
        beginResetModel();
        endResetModel();
    }
}

// Builds a new net object for the new configuration and links it to the same source as before. The
// input table needs no reset here, as its rows do not depend on the mixer.
void cSceneSafesTableModel::MixerConfigurationChanged()
{
    // The name is copied first, because MakeNetObject destroys the object it is read from.
    const QByteArray name(mNetObject->GetObjectName());
    MakeNetObject(name);
    // An empty name means that no source has been set, so there is nothing to link again.
    if (!mSourceName.isEmpty())
        mNetObject->LinkToSceneSafeManager(mSourceName.constData(), false);
    if (mSafeType == FX_SEND_SAFE_TYPE || mSafeType == MIX_SAFE_TYPE) {
        beginResetModel();
        endResetModel();
    }
}

// Received flags -----------------------------------------------------------------------------------

void cSceneSafesTableModel::PostReceived(int kind, int type, int item)
{
    if (!mSafesReceived.load())
        return;
    // Only the position travels, not the value: Received makes the views read the net object
    // again, so they get its state at that time. With the model as context, Qt discards the call
    // if the model is destroyed before it runs.
    QMetaObject::invokeMethod(this, [this, kind, type, item] { Received(kind, type, item); }, Qt::QueuedConnection);
}

// Finds the table row that shows an item, the reverse of InputRows and MixRows. With channels 0
// and 1 linked, both give row 0 and channel 2 gives row 1; FX returns 6 and 7 both give row 3. An
// item without a row gives -1.
int cSceneSafesTableModel::RowOfItem(int kind, int item) const
{
    switch (kind) {
    case INPUT_SAFE_TYPE: {
        const QVector<sInputRow> rows = InputRows();
        for (int row = 0; row < rows.size(); ++row)
            if (item == rows[row].mChannel || (rows[row].mLinked && item == rows[row].mChannel + 1))
                return row;
        return -1;
    }
    case MIX_SAFE_TYPE: {
        const QVector<sMixRow> rows = MixRows();
        for (int row = 0; row < rows.size(); ++row)
            if (item == rows[row].mFirstMix || (rows[row].mTwoChannels && item == rows[row].mFirstMix + 1))
                return row;
        return -1;
    }
    case FX_RETURN_SAFE_TYPE: return item / 2;
    default: return item;
    }
}

// Ignores positions outside the table, such as the -1 of RowOfItem or an FX send beyond the
// configured ones.
void cSceneSafesTableModel::RefreshCell(int row, int column)
{
    if (row >= 0 && row < rowCount() && column >= 0 && column < columnCount())
        emit dataChanged(index(row, column), index(row, column));
}

void cSceneSafesTableModel::RefreshColumn(int column)
{
    const int rows = rowCount();
    // An empty table has no last row; index(-1, column) would be invalid.
    if (rows > 0 && column < columnCount())
        emit dataChanged(index(0, column), index(rows - 1, column));
}

// Runs in the model's thread. The cell is refreshed only if its kind is the one shown, but the
// signal goes out in either case, for listeners that follow the other kinds.
void cSceneSafesTableModel::Received(int kind, int type, int item)
{
    if (kind < 0) { // a preamp
        // One socket may feed several rows or none, so the whole preamp column is refreshed rather
        // than looking for the rows concerned.
        if (mSafeType == INPUT_SAFE_TYPE || mSafeType == MIX_SAFE_TYPE)
            RefreshColumn(kPreampColumn);
        EmitInputAndMix();
        return;
    }
    if (kind == mSafeType && kind != OTHER_SAFE_TYPE)
        RefreshCell(RowOfItem(kind, item), kind == SOFTKEY_SAFE_TYPE ? 0 : type);
    EmitKindSignal(kind);
}

void cSceneSafesTableModel::AllSafesReceived()
{
    // Every net object reports its first complete set, also the one a mixer configuration change
    // made: each kind's signal then tells the page the values of the new object.
    mSafesReceived.store(true);
    // Queued like the single flags, so the signals are emitted in the model's thread. They cover
    // every kind, whichever table is shown.
    QMetaObject::invokeMethod(
        this,
        [this] {
            emit InputSafeChanged();
            emit FXSafeChanged();
            emit FXReturnSafeChanged();
            emit FXSendSafeChanged();
            emit MixSafeChanged();
            emit DCASafeChanged();
            emit OtherSafeChanged();
            emit SoftkeySafeChanged();
            emit MIDIStripSafeChanged();
        },
        Qt::QueuedConnection);
}

// The receivers below differ only in kind and in what they name an item. They ignore the value,
// since the net object is read again later.
void cSceneSafesTableModel::InputSafeReceived(UBYTE type, UBYTE channel, bool)
{
    PostReceived(INPUT_SAFE_TYPE, type, channel);
}
void cSceneSafesTableModel::FXSafeReceived(UBYTE type, UBYTE unit, bool)
{
    PostReceived(FX_SAFE_TYPE, type, unit);
}
void cSceneSafesTableModel::FXReturnSafeReceived(UBYTE type, UBYTE fxReturn, bool)
{
    PostReceived(FX_RETURN_SAFE_TYPE, type, fxReturn);
}
void cSceneSafesTableModel::FXSendSafeReceived(UBYTE type, UBYTE send, bool)
{
    PostReceived(FX_SEND_SAFE_TYPE, type, send);
}
void cSceneSafesTableModel::MixSafeReceived(UBYTE type, UBYTE mix, bool)
{
    PostReceived(MIX_SAFE_TYPE, type, mix);
}
void cSceneSafesTableModel::DCASafeReceived(UBYTE type, UBYTE dca, bool)
{
    PostReceived(DCA_SAFE_TYPE, type, dca);
}
// These flags have no item, so 0 is passed; Received does not look for a cell for this kind.
void cSceneSafesTableModel::OtherSafeReceived(cSceneSafesNetObject::eOtherSafeType type, bool)
{
    PostReceived(OTHER_SAFE_TYPE, type, 0);
}
// Softkeys have one flag each, so the type is 0, the table's only column, and the key is the item.
void cSceneSafesTableModel::SoftkeySafeReceived(UBYTE key, bool)
{
    PostReceived(SOFTKEY_SAFE_TYPE, 0, key);
}
void cSceneSafesTableModel::MIDIStripSafeReceived(UBYTE type, UBYTE strip, bool)
{
    PostReceived(MIDI_STRIP_SAFE_TYPE, type, strip);
}
// A preamp is not a kind of its own; the -1 leads Received into its preamp branch, which does not
// need the socket number.
void cSceneSafesTableModel::PreampSafeReceived(UBYTE socket, bool)
{
    PostReceived(-1, 0, socket);
}
