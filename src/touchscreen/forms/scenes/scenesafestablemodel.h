// The table behind the scene safes page and the recall-filter page: one kind of strip at a time
// (inputs, FX sends, FX returns, mixes, DCAs, soft keys, MIDI strips, FX units), one row per strip
// and one column per safe item, every cell one flag. The flags live in a private safes network
// object that the model makes under the page's name and links to the page's source object (the
// scene safe manager or a recall-filter manager); every read and write goes through it.
//
// | kind | rows                                     | columns |
// | 0    | 48 inputs, a linked pair forming one row | 14      |
// | 1    | configured mono + stereo FX sends        | 5       |
// | 2    | 8 stereo FX returns (items 2r, 2r+1)     | 7       |
// | 3    | the configured mixes (main rows: 0-2)    | 13      |
// | 4    | 16 DCAs                                  | 4       |
// | 5    | the console's soft keys                  | 1       |
// | 6    | 32 MIDI strips                           | 2       |
// | 7    | 8 FX units                               | 1       |
// | 8    | the 12 other safes (no table)            | 0       |
//
// A cell that does not apply (a Preamp cell of a strip fed by no preamp, Pan of a mono aux, a mono
// matrix or the second main row) has no value; writes to it are refused and toggles skip it.
//
// Threads: the page calls on the GUI thread. The net object tells the model of flags that arrive
// from the source on the message pump; the model drops them until the first complete set has
// arrived and hands each later one to its own (GUI) thread, where it refreshes and signals. Each
// complete set (the first one, and the first of every net object a mixer configuration change
// makes) signals every kind, so the page follows the values in force.
#pragma once

#include "console/show/scenesafesnetobject.h"
#include "net/core/vxtypes.h"
#include "net/records/mixerconfigurationsettings.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QVector>
#include <atomic>
#include <memory>

class cChannelMapperBase;
class cKivSurfaceHardwareDiscoveryBase;

class cSceneSafesTableModel : public QAbstractTableModel, public cSceneSafesNetObject::cListener
{
    Q_OBJECT

public:
    enum eSafeType : int
    {
        INPUT_SAFE_TYPE = 0,
        FX_SEND_SAFE_TYPE = 1,
        FX_RETURN_SAFE_TYPE = 2,
        MIX_SAFE_TYPE = 3,
        DCA_SAFE_TYPE = 4,
        SOFTKEY_SAFE_TYPE = 5,
        MIDI_STRIP_SAFE_TYPE = 6,
        FX_SAFE_TYPE = 7,
        OTHER_SAFE_TYPE = 8,
    };
    static constexpr int kNumberOfSafeTypes = 9;
    static constexpr int kPreampColumn = 0;
    static constexpr int kTrimColumn = 1;
    static constexpr int kMixPanColumn = 8;

    // `channelMapper` gives the sources of inputs and mixes (not owned; none: no Preamp cells);
    // `surface` the number of soft keys (not owned; none: the UI manager holder's, if any).
    cSceneSafesTableModel(const char* netObjectName, cChannelMapperBase* channelMapper, QObject* parent = nullptr,
                          const cKivSurfaceHardwareDiscoveryBase* surface = nullptr);
    ~cSceneSafesTableModel() override;

    // Links (or, with `unlink`, unlinks) the net object to the named source object.
    void SetSourceObject(const char* sourceName, bool unlink);
    void SetSafeType(eSafeType type);
    eSafeType GetSafeType() const { return mSafeType; }
    // Every flag of one kind; another kind is reported and changes nothing.
    void SetAllOfSafeType(int kind, bool safe);
    void SetAllOfCurrentSafeType(bool safe) { SetAllOfSafeType(mSafeType, safe); }
    void SetAllSafes(bool safe);
    // The kind's reference flag: Trim of input 0 or mix 0, type 0 of item 0, soft key 0.
    bool IsFirstSafeOfCurrentTypeSet() const;
    bool IsAnySafeOfTypeSet(int kind) const;

    cSceneSafesNetObject* GetNetObject() const { return mNetObject.get(); }
    UWORD GetNumberOfSoftkeys() const { return mNumberOfSoftkeys; }
    bool HaveSafesArrived() const { return mSafesReceived.load(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void InputSafeChanged();
    void FXSafeChanged();
    void FXReturnSafeChanged();
    void FXSendSafeChanged();
    void MixSafeChanged();
    void DCASafeChanged();
    void OtherSafeChanged();
    void SoftkeySafeChanged();
    void MIDIStripSafeChanged();

public slots:
    void HorizontalHeaderClicked(int column);
    void VerticalHeaderClicked(int row);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();

private:
    // One row of the mix table.
    struct sMixRow
    {
        UBYTE mFirstMix = 0;
        eChannelStripType mType = STRIP_NONE;
        int mNumber = 0; // counted from 1 within its kind
        bool mTwoChannels = false;
        bool mSecondMain = false;
    };
    struct sInputRow
    {
        UBYTE mChannel = 0;
        bool mLinked = false;
    };

    // Listener calls, on the pump.
    void AllSafesReceived() override;
    void InputSafeReceived(UBYTE type, UBYTE channel, bool safe) override;
    void FXSafeReceived(UBYTE type, UBYTE unit, bool safe) override;
    void FXReturnSafeReceived(UBYTE type, UBYTE fxReturn, bool safe) override;
    void FXSendSafeReceived(UBYTE type, UBYTE send, bool safe) override;
    void MixSafeReceived(UBYTE type, UBYTE mix, bool safe) override;
    void DCASafeReceived(UBYTE type, UBYTE dca, bool safe) override;
    void OtherSafeReceived(cSceneSafesNetObject::eOtherSafeType type, bool safe) override;
    void SoftkeySafeReceived(UBYTE key, bool safe) override;
    void MIDIStripSafeReceived(UBYTE type, UBYTE strip, bool safe) override;
    void PreampSafeReceived(UBYTE socket, bool safe) override;
    // Hands a received flag of `kind` (row item `item`, column type `type`; -1: the Preamp
    // column) to the GUI thread.
    void PostReceived(int kind, int type, int item);
    void Received(int kind, int type, int item);

    void MakeNetObject(const QByteArray& name);
    sMixerConfigurationSettings MixerConfiguration() const;
    QVector<sInputRow> InputRows() const;
    QVector<sMixRow> MixRows() const;
    int NumberOfFXSends() const;
    // The preamp socket of an input channel's or a mix's source; -1 when none.
    int InputPreamp(int channel) const;
    int MixPreamp(int mix) const;
    bool MixCellApplies(const sMixRow& row, int column) const;
    // The row that holds a kind's item; -1 when none is shown.
    int RowOfItem(int kind, int item) const;
    void EmitKindSignal(int kind);
    void EmitInputAndMix();
    void RefreshCell(int row, int column);
    void RefreshColumn(int column);

    bool WriteInputRow(const sInputRow& row, int column, bool safe);
    void WriteInputChannelAll(int channel, bool safe);
    void WriteMixNumberAll(int mix, bool safe);
    void ToggleInputColumn(int column);
    void ToggleMixColumn(int column);
    bool AnyOfRow(int row) const;
    bool AnyOfColumn(int column) const;
    QString RowLabel(int row) const;
    QString ColumnLabel(int column) const;

    cChannelMapperBase* mChannelMapper;
    std::unique_ptr<cSceneSafesNetObject> mNetObject;
    eSafeType mSafeType = INPUT_SAFE_TYPE;
    UWORD mNumberOfSoftkeys = 0;
    QByteArray mSourceName;
    std::atomic<bool> mSafesReceived { false };
    std::unique_ptr<cChannelSourceLookup> mSources;
    const cKivSurfaceHardwareDiscoveryBase* mSurface;
};
