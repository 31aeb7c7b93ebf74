// "Custom Metering Manager Name <n>" (n = 0 to 3): one custom metering layout, a list of rows of
// channel strip keys whose meters the custom metering page shows side by side. The layout lives in
// the metering-views folder as "Custom<n+1>.dat", a versioned text file (version 1) with one line
// per row: "<type>,<number>;" for each key, an empty line for an empty row. It is shared through
// parameter 0 (0x1000): a UWORD row count, then per row a UWORD key count and per key a signed
// 16-bit type and a byte number (big-endian words).
//
// The pages save a layout with SaveState and hear every change through SavedStateHasChanged; a
// show recall restores the layout from the show's folder once the folder has arrived and, when the
// recall changes the mixer configuration, the new configuration too (MixerConfigurationChanged,
// which the UI manager holder connects), then ShowRecalled.
//
// Threads: SaveState and the recall on the GUI thread, the parameter on the pump. The rows are
// read and replaced only under the rows lock; signals are emitted after it is released.
#pragma once

#include "console/show/meteringviewsarchiverrestorer.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/channelstripkey.h"

#include <QDir>
#include <QList>
#include <QMutex>
#include <QTextStream>

class cFile;

using tCustomMeteringRows = QList<QList<sChannelStripKey>>;

class cCustomMeteringManager : public cMeteringViewRecaller, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kNamePrefix[] = "Custom Metering Manager Name ";
    static constexpr UBYTE kNumberOfManagers = 4;
    static constexpr UBYTE kFileVersion = 1;
    // Its one parameter: the saved rows.
    static constexpr cParameterMethod kRowsMethod = MethodOf(cParameterIndex(0));

    cCustomMeteringManager(const char* name, UBYTE number, QObject* parent = nullptr);
    ~cCustomMeteringManager() override;

    tCustomMeteringRows GetRows() const;
    UBYTE GetNumber() const { return mNumber; }

    // One line of a layout file; parts that are not "<type>,<number>" are reported and skipped.
    static QList<sChannelStripKey> ReadRowIn(QTextStream& stream);
    // Reads the rows of `file` (the own save file or a show's copy of it).
    void ReadFromFile(cFile* file);
    void WriteToFile(const tCustomMeteringRows& rows);
    void SetRows(const tCustomMeteringRows& rows);

    // The network form of the rows, and back. Unpack fails (nothing stored) when the payload
    // ends inside its rows; keys of an unknown type are left out.
    static void PackRows(const tCustomMeteringRows& rows, cVXNetMessage& message);
    static bool UnpackRows(const cVXNetMessage& message, tCustomMeteringRows& rows);

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Show recall.
    void BeginShowRecall(bool mixerConfigurationChanges);
    void SetShowFolder(const QDir& folder);
    void RestoreFromShow();
    // cMeteringViewRecaller
    void PrepareShowRecall(bool mixerConfigurationChanged) override { BeginShowRecall(mixerConfigurationChanged); }
    void RestoreFromShow(QDir folder) override { SetShowFolder(folder); }
    bool IsRecallingShow() const override { return mRecallInProgress; }

public slots:
    void SaveState(tCustomMeteringRows rows);
    void MixerConfigurationChanged();

signals:
    void SavedStateHasChanged(tCustomMeteringRows rows);

private:
    QString FileName() const;
    cFile* GetSaveFile();

    UBYTE mNumber;
    // guards the rows
    mutable QMutex mRowsLock;
    tCustomMeteringRows mRows;
    cFile* mSaveFile = nullptr;
    bool mRecallInProgress = false;
    bool mMixerConfigurationSettled = false;
    bool mShowFolderReceived = false;
    QDir mShowFolder;
};
