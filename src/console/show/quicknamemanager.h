// The quick names: 15 short texts kept ready for naming channels, shown by the name-editing widget
// as a grid of cells. The manager is their one owner; it keeps them in "ChannelQuickName.dat" of
// the quick-name data folder (the version line, version 1, then the 15 names one a line), writes
// the file whenever a name changes, after a show restore and when it goes, and announces changes
// with QuickNamesChanged.
//
// A file without a version line, of another version or with other than 15 name lines is ignored and
// rewritten from the names held. Only one list exists, type 0 (channel names); any other type is
// reported and addresses nothing.
//
// A process-wide singleton; its names are used on the GUI thread.
#pragma once

#include "net/core/vxtypes.h"

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class cFile;

enum eQuickNameType {
    QUICK_NAME_CHANNEL = 0,
};

class cQuickNameManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNumberOfQuickNames = 15;
    static constexpr UBYTE kFileVersion = 1;

    // The manager, made (and its file read) on first use.
    static cQuickNameManager* Instance();
    static cQuickNameManager* ExistingInstance();
    static void DestroyInstance();

    // An index above 14 reports "Invalid quick name index" and gives an empty text.
    QString GetQuickNameAtIndex(eQuickNameType type, UWORD index) const;
    // Always the 15 names, in index order.
    QStringList GetQuickNames(eQuickNameType type) const;
    // Stores a changed name, writes the file and announces it; the same text does nothing.
    void SetQuickNameAtIndex(eQuickNameType type, const QString& name, UWORD index);

    // Reads the quick-name file of the folder (a show's section), then writes the data-folder file.
    void RestoreFromFolder(const QDir& folder);

    // The quick-name file of a type in a folder, taken for the manager; null (reported) for an
    // unknown type or when another requester holds it.
    cFile* GetFile(eQuickNameType type, const QString& folderPath);
    // Reads and releases the file (see the class comment).
    void ReadFile(eQuickNameType type, cFile* file);
    // Writes the names into the data-folder file.
    void WriteFile(eQuickNameType type);

signals:
    void QuickNamesChanged(eQuickNameType type);

private:
    cQuickNameManager();
    ~cQuickNameManager() override;

    static bool IsKnownType(eQuickNameType type);

    std::array<QString, kNumberOfQuickNames> mNames;
};
