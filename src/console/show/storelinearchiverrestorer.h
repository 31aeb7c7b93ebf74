// The show members that keep the whole current store of one model object without knowing what its
// bytes mean: Archive asks the model object for its store (M_ALL_GET_CURRENT_STORE) and writes the
// answer, on the message pump, as the second line of the section file: every byte as an unsigned
// decimal number followed by a comma. Restore reads the line back and sends the bytes to the model
// object with M_ALL_SET_CURRENT_STORE (the model object checks the version byte at the head of its
// store and answers nothing, so restoring ends inside the call).
//
// Section file: line 1 the version line with version 1, line 2 the store, then whatever lines a
// member adds (WriteFurtherLines / RestoreFurtherLines). A missing file, one without a readable
// version line or with another version reports "Invalid Version" and sends nothing; on a recall
// the empty part after the final comma is not sent, a part that is no number gives 0 and each
// number is cut to 8 bits. A member whose model object was never found reports the recall and
// sends nothing.
#pragma once

#include "console/show/archiverrestorerseekobjectbase.h"
#include "model/devices/clocksourceparameters.h"
#include "model/devices/signalgeneratorparameters.h"
#include "model/scenes/scenesafeparameters.h"

#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/netmethods.h"
#include "net/records/audiocoreobjectnames.h"
#include <QByteArray>
#include <QString>

class QTextStream;

class cStoreLineArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
    Q_OBJECT

public:
    static constexpr UBYTE kFileVersion = 1;

    // `modelObjectName` is the full name sought (the prefix, if any, already in front).
    cStoreLineArchiverRestorer(QObject* parent, const char* objectName, const QByteArray& modelObjectName,
                               const QString& folderName, const QString& fileName);
    ~cStoreLineArchiverRestorer() override;

    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE showVersion) override;

    QString GetFolderName() const { return mFolderName; }
    QString GetFileName() const { return mFileName; }

    // The store line of `store` (without the line end), and the bytes of a store line.
    static QByteArray StoreLine(const QByteArray& store);
    static QByteArray StoreFromLine(const QString& line);

protected:
    bool ArchiveReplyReceived(const cVXNetMessage& reply, const QDir& folder) override;
    // Lines after the store; nothing by default. Runs on the message pump.
    virtual void WriteFurtherLines(QTextStream& stream);
    // Reads the lines after the store of a file of the right version; nothing by default.
    virtual void RestoreFurtherLines(QTextStream& stream);
    // After every recall, whatever the file held; nothing by default.
    virtual void RestoreFinished();

private:
    const QString mFolderName;
    const QString mFileName;
};

// "Audio Clock Source": 2 bytes, the store version 1 and the clock source.
class cAudioClockSourceArchiverRestorer : public cStoreLineArchiverRestorer
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "Audio Clock Source Archiver Restorer";
    static constexpr auto& kModelObjectName = sAudioClockSourceParameters::kObjectName;

    cAudioClockSourceArchiverRestorer(QObject* parent, const char* namePrefix);
};

// "Bank Switcher Manager" (no prefix): 17 bytes of settings. After every recall the manager is told
// (parameter method 0x1008, no payload) to set the strips of its banks back to following their layer.
class cBankSwitcherManagerArchiverRestorer : public cStoreLineArchiverRestorer
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "Bank Switcher Manager Archiver Restorer";
    static constexpr auto& kModelObjectName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr cParameterMethod kClearFixedAssignmentsMethod
        = MethodOf(sBankSwitcherManagerParameters::P_CLEAR_ALL_FREEZES);

    explicit cBankSwitcherManagerArchiverRestorer(QObject* parent);

protected:
    void RestoreFinished() override;
};

// The PEQ attributes of one channel type ("Input Type PEQ Attributes", "Mix Type PEQ Attributes"):
// the file is the model object's name and ".dat" in the folder "PEQAttributes".
class cPEQAttributesArchiverRestorer : public cStoreLineArchiverRestorer
{
    Q_OBJECT

public:
    static constexpr char kInputObjectName[] = "Input PEQ Attributes Archiver Restorer";
    static constexpr auto& kInputModelObjectName = sAudioCoreObjectNames::kInputPEQAttributes;
    static constexpr char kMixObjectName[] = "Mix PEQ Attributes Archiver Restorer";
    static constexpr auto& kMixModelObjectName = sAudioCoreObjectNames::kMixPEQAttributes;

    cPEQAttributesArchiverRestorer(QObject* parent, const char* namePrefix, const char* objectName,
                                   const char* modelObjectName);
};

// "Scene safe manager": its whole store (1240 bytes in this system) in "SceneSafes/SceneSafes.dat".
class cSceneSafesArchiverRestorer : public cStoreLineArchiverRestorer
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "Scene Safe Archiver Restorer";
    static constexpr const char* kModelObjectName = sSceneSafeManagerParameters::kSceneSafeManagerName;

    cSceneSafesArchiverRestorer(QObject* parent, const char* namePrefix);
};

// "Signal Generator Manager": its 7-byte store, then the local discovery object's 20
// signal-generator flags, one "true" or "false" a line (a missing line reads false).
class cSignalGeneratorArchiverRestorer : public cStoreLineArchiverRestorer
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "Signal Generator Archiver Restorer";
    static constexpr auto& kModelObjectName = sSignalGeneratorParameters::kObjectName;

    cSignalGeneratorArchiverRestorer(QObject* parent, const char* namePrefix);

protected:
    void WriteFurtherLines(QTextStream& stream) override;
    void RestoreFurtherLines(QTextStream& stream) override;
};
