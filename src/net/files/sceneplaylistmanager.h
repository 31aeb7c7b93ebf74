// The current scene play list (cue list) and its named copies. The list is a table of 500 scene
// indexes (the patch number minus one, 0 to 499; 0xFFFF for an empty position) kept in
// "Cuelist.dat" of the patches folder; named copies lie beside it as "<name>.cue". Both files are
// binary: a format byte 1, then the non-empty entries in table order as little-endian words.
// Values from 500 up name no scene and are dropped on reading, as is an odd last byte (half an
// entry); a reloaded list is packed to the front.
//
// Play-list names become file names: an empty name, "." or ".." as the whole name, and a name with
// a path separator or a control character are refused with a report, so that no name reaches
// outside the patches folder; dots inside a name ("Intro...", "Set 2..3") are part of it. Names
// are handed over in the local 8-bit encoding (QFile::encodeName) and read back in it, as every
// path is given to the system, so that a list is saved, loaded and deleted by its own file name
// ("Set€1.cue" and "Set?1.cue" are two lists).
// Whole files are replaced at once (a temporary file renamed over the old one).
//
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QObject>
#include <QString>
#include <array>

class cScenePlaylistManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPlaylistLength = 500;
    static constexpr UWORD kEmptyEntry = 0xFFFF;
    static constexpr UWORD kHighestSceneIndex = 499;
    static constexpr UBYTE kFormatByte = 1;

    explicit cScenePlaylistManager(QObject* parent = nullptr);
    ~cScenePlaylistManager() override;

    // Reads "Cuelist.dat" into the table (empty for a missing or corrupt file), then emits
    // PlaylistChanged().
    void ReloadPlaylist();
    // Writes the table to "Cuelist.dat"; false (reported) when it could not be written.
    bool SavePlaylist();
    // SavePlaylist, then PlaylistChanged().
    void CommitPlaylist();
    // The names below are in the local 8-bit encoding (QFile::encodeName of the name).
    //
    // Copies "Cuelist.dat" as it is on disk to "<name>.cue" and names the list after it. When
    // "Cuelist.dat" cannot be read or the copy cannot be written, an existing "<name>.cue" and the
    // list's name stay as they were; the failure is reported and the result is false, with the
    // reason in `reason` (a refused name, the current list unreadable, the copy not written).
    bool SavePlaylistAs(const char* name, QString* reason = nullptr);
    // Names the list after the file (without a final ".cue") and, when the file exists, makes it
    // the current list. False for a refused name.
    bool LoadPlaylist(const char* fileName);
    // Removes the named file; when it was the current list's (its name without a final ".cue"),
    // the list loses its name.
    bool DeletePlaylist(const char* fileName);
    bool DoesPlaylistExist(const QString& name) const;

    // Read and edit access for the scene pages; CommitPlaylist after editing.
    std::array<UWORD, kPlaylistLength>& GetPlaylist() { return mPlaylist; }
    const std::array<UWORD, kPlaylistLength>& GetPlaylist() const { return mPlaylist; }
    const QString& GetPlaylistName() const { return mPlaylistName; }

    // The file bytes of a table, and a table from file bytes (false for a corrupt file: no
    // format byte 1).
    static QByteArray EncodePlaylist(const std::array<UWORD, kPlaylistLength>& playlist);
    static bool DecodePlaylist(const QByteArray& bytes, std::array<UWORD, kPlaylistLength>& playlist);
    // True for a name that may become a file name in the patches folder.
    static bool IsValidPlaylistName(const QString& name);
    // True for a listed file name that LoadPlaylist and DeletePlaylist take and that leads back to
    // that same file: a valid name with no U+FFFD, which a folder listing puts in for bytes the
    // local 8-bit encoding cannot read (such a name would reach another file, or none). The pages
    // list only these.
    static bool IsPlaylistFileName(const QString& fileName);
    static QString GetCuelistFile();

signals:
    void PlaylistChanged();

private:
    static bool CheckName(const QString& name);

    std::array<UWORD, kPlaylistLength> mPlaylist;
    QString mPlaylistName;
};
