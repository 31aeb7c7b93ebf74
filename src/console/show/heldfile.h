// A data file taken from the file manager for one requester and given back when the holder goes:
// the show's section files are read and written through it, so that every path out of a reader
// or writer releases the file.
#pragma once

#include "net/files/filemanager.h"

#include <QString>

class cHeldFile
{
public:
    // Asks the file manager for the text file at `path`; null when another requester holds it. A
    // file larger than `maxReadSize` reads as empty.
    cHeldFile(const QString& path, void* requester, qint64 maxReadSize = DataFileLimits::kSettingsFile);
    ~cHeldFile();
    cHeldFile(const cHeldFile&) = delete;
    cHeldFile& operator=(const cHeldFile&) = delete;

    cFile* Get() const { return mFile; }
    cFile* operator->() const { return mFile; }
    explicit operator bool() const { return mFile != nullptr; }
    // Gives the file back now.
    void Release();

private:
    cFile* mFile = nullptr;
    void* mRequester;
};
