// One show archive on disk: its file, the location it was found in and its name (the file name
// without ".tar.bz2"). Copied by value; the show manager keeps one per archive in its lists and one
// for the show being or last recalled.
#pragma once

#include <QFileInfo>
#include <QString>

enum eShowLocation {
    SHOW_LOCATION_FACTORY = 0, // the factory shows that come with the program
    SHOW_LOCATION_UNIT = 1,    // the shows folder of the documents location
    SHOW_LOCATION_USB = 2,     // the shows folder on the USB drive
};

class cShow
{
public:
    static constexpr char kShowSuffix[] = ".tar.bz2";
    static constexpr int kShowSuffixLength = 8;
    // A show's name is its file's name without the suffix, and a file name has at most 255 bytes.
    static constexpr int kMaxShowNameLength = 255 - kShowSuffixLength;

    cShow() = default;
    cShow(const QFileInfo& file, eShowLocation location);

    // The name becomes the file name (without its folder) minus its last 8 characters.
    void UpdateName();
    // Gives the archive file the new name (plus ".tar.bz2") in the same folder and refers to that
    // file. False when the file could not be renamed, with the reason (`taken`: a file of the new
    // name is there and stays); the descriptor then stays as it was.
    bool Rename(const QString& newName, QString* refusal = nullptr, bool* taken = nullptr);

    // Names compared in lower case, by character codes.
    bool operator<(const cShow& other) const;

    const QFileInfo& GetFile() const { return mFile; }
    eShowLocation GetLocation() const { return mLocation; }
    const QString& GetName() const { return mName; }

    // Show names become file names: refused when no file name of the program's own
    // (IsOwnFileName: empty, "." or "..", or holding "/", "\\" or a control character) or longer
    // than a file name can be.
    static bool IsValidShowName(const QString& name);

private:
    QFileInfo mFile;
    eShowLocation mLocation = SHOW_LOCATION_FACTORY;
    QString mName;
};
