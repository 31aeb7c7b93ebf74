/*
 * Holds the preferences in memory and mirrors them to one text file, which is read at construction
 * and rewritten whole on each save. Load compares every line with its member and signals the
 * differences, while the setters assign and save silently. Save produces the lines by position,
 * without names, so its order and the order of reads in Load must stay the same. StoreForUser
 * wraps Save with a notice on failure; the destructor and Reset call Save directly and show none.
 */
#include "net/files/preferencesmanager.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/files/filemanager.h"
#include "net/files/storenotice.h"
#include "net/services/datafolders.h"

#include <QByteArray>
#include <QMetaType>
#include <QStringConverter>
#include <QTextStream>

namespace {

QLatin1String PreferencesManagerFlagText(bool value)
{
    return value ? QLatin1String("true") : QLatin1String("false");
}

// True exactly for a line "true"; anything else, a missing line included, is false.
bool PreferencesManagerReadFlag(QTextStream& stream)
{
    // A file that ends early therefore switches its remaining preferences off instead of leaving
    // them as they were.
    if (stream.atEnd())
        return false;
    return stream.readLine() == QLatin1String("true");
}

} // namespace

cPreferencesManager::cPreferencesManager(QObject* parent)
    : QObject(parent)
{
    // Lets signals with a UBYTE argument pass through queued connections, which look the type up
    // by name.
    qRegisterMetaType<UBYTE>("UBYTE");

    cFile* file = cFileManager::Instance()->GetFile(sFileDef { GetPreferencesFile(), false }, this);
    if (!file) {
        // Without a file the members keep their false initializers; the defaults in Reset are not
        // applied.
        VX_REPORT_ERROR("Error Opening Preferences File");
        return;
    }
    Load(file);
}

cPreferencesManager::~cPreferencesManager()
{
    Save();
}

void cPreferencesManager::Load(cFile* file)
{
    UBYTE version = 0;
    // The version is compared only after a successful read, so a failed read and version 2 both
    // end in the defaults.
    if (!file->ReadVersion(version) || version <= 2) {
        Reset();
        return;
    }

    QTextStream& stream = file->GetTextStream();
    // Each call consumes one line, changed or not, which keeps the following calls aligned with
    // the file. With the member true and the line "false", it stores false and returns true, so
    // the caller emits.
    const auto readInto = [&stream](bool& member) {
        const bool value = PreferencesManagerReadFlag(stream);
        if (value == member)
            return false;
        member = value;
        return true;
    };

    // Signals go out between reads: a directly connected slot that asks for a later preference
    // still gets its old value. The five USB audio preferences share one signal without an
    // argument, so a load that changes them all emits it five times.
    if (readInto(mUSBAudioAutoPlayNextTrack))
        emit USBAudioTrackPrefChange();
    if (readInto(mFillPEQGraphSeparateCurves))
        emit FillPEQGraphSeparateCurvesPrefChange(mFillPEQGraphSeparateCurves);
    if (readInto(mShowRTAPeakBand))
        emit ShowRTAPeakBandPrefChange(mShowRTAPeakBand);
    if (readInto(mUSBAudioAutoRepeatCurrentTrack))
        emit USBAudioTrackPrefChange();
    if (readInto(mShowAllUSBAudioFiles))
        emit USBAudioTrackPrefChange();
    if (readInto(mShowPlaybackUSBAudioFiles))
        emit USBAudioTrackPrefChange();
    if (readInto(mShowRecordedUSBAudioFiles))
        emit USBAudioTrackPrefChange();
    if (readInto(mSyncStripAssignsLayersWithSurface))
        emit SyncStripAssignsLayersWithSurfacePrefChange(mSyncStripAssignsLayersWithSurface);

    // For version 3 no ninth line is read, so a confirmation that was on is turned off and
    // announced.
    const bool confirmation = version >= 4 ? PreferencesManagerReadFlag(stream) : false;
    if (confirmation != mSceneEditingConfirmation) {
        mSceneEditingConfirmation = confirmation;
        emit SceneEditingConifmrationChange(BoolToUBYTE(confirmation));
    }

    cFileManager::Instance()->ReleaseFile(file, this);
}

// Some defaults here are true where the class initializers are false. No change signal is emitted
// on this path.
void cPreferencesManager::Reset()
{
    VX_REPORT_EVENT("Saved preferences file invalid or missing. Resetting.");
    mUSBAudioAutoPlayNextTrack = false;
    mFillPEQGraphSeparateCurves = true;
    mUSBAudioAutoRepeatCurrentTrack = false;
    mShowAllUSBAudioFiles = true;
    mShowPlaybackUSBAudioFiles = false;
    mShowRecordedUSBAudioFiles = false;
    mSyncStripAssignsLayersWithSurface = true;
    mSceneEditingConfirmation = false;
    Save();
}

bool cPreferencesManager::Save()
{
    cFileManager* manager = cFileManager::Instance();
    cFile* file = manager->GetFile(sFileDef { GetPreferencesFile(), false }, this);
    if (!file)
        return false;

    // The whole content is built in memory first, so the file is replaced in one call rather than
    // line by line.
    QByteArray content;
    {
        QTextStream out(&content, QIODevice::WriteOnly);
        out.setEncoding(QStringConverter::Latin1);
        out << cFile::VersionLine(kPreferencesFileVersion) << '\n';
        // Positions are the format: swapping two entries here without doing so in Load would
        // exchange their values at the next start.
        for (bool value : { mUSBAudioAutoPlayNextTrack, mFillPEQGraphSeparateCurves, mShowRTAPeakBand,
                            mUSBAudioAutoRepeatCurrentTrack, mShowAllUSBAudioFiles, mShowPlaybackUSBAudioFiles,
                            mShowRecordedUSBAudioFiles, mSyncStripAssignsLayersWithSurface,
                            mSceneEditingConfirmation })
            out << PreferencesManagerFlagText(value) << '\n';
        // The text stream buffers its output; the flush moves it into the byte array before that
        // is used.
        out.flush();
    }
    // The file keeps the previous preferences when the disk does not take the new ones (reported).
    const bool written = file->ReplaceContent(content);
    manager->ReleaseFile(file, this);
    return written;
}

void cPreferencesManager::StoreForUser()
{
    // A failed save does not undo the change: the member keeps the new value, and the next save
    // writes it again with all the others.
    if (!Save())
        cStoreNotice::Say(QStringLiteral("Preferences Not Stored"),
                          QStringLiteral("The preferences could not be written to the disk (full or read only): "
                                         "they are kept until the editor ends."));
}

void cPreferencesManager::RestoreFromFile(cFile* file)
{
    if (!file)
        return;
    // Load changes only the members when it accepts the file, so the save that follows is what
    // carries the restored values into the manager's own file.
    Load(file);
    StoreForUser();
}

void cPreferencesManager::SetUSBAudioAutoPlayNextTrack(bool value)
{
    // Assigned before the save, because Save takes its values from the members. One changed
    // preference rewrites all ten lines, the version and nine flags; the other setters follow the
    // same pattern.
    mUSBAudioAutoPlayNextTrack = value;
    StoreForUser();
}

void cPreferencesManager::SetFillPEQGraphSeparateCurves(bool value)
{
    mFillPEQGraphSeparateCurves = value;
    StoreForUser();
}

void cPreferencesManager::SetShowRTAPeakBand(bool value)
{
    mShowRTAPeakBand = value;
    StoreForUser();
}

void cPreferencesManager::SetUSBAudioAutoRepeatCurrentTrack(bool value)
{
    mUSBAudioAutoRepeatCurrentTrack = value;
    StoreForUser();
}

void cPreferencesManager::SetShowAllUSBAudioFiles(bool value)
{
    mShowAllUSBAudioFiles = value;
    StoreForUser();
}

void cPreferencesManager::SetShowPlaybackUSBAudioFiles(bool value)
{
    mShowPlaybackUSBAudioFiles = value;
    StoreForUser();
}

void cPreferencesManager::SetShowRecordedUSBAudioFiles(bool value)
{
    mShowRecordedUSBAudioFiles = value;
    StoreForUser();
}

void cPreferencesManager::SetSyncStripAssignsLayersWithSurface(bool value)
{
    mSyncStripAssignsLayersWithSurface = value;
    StoreForUser();
}

void cPreferencesManager::SetSceneEditingConifmration(UBYTE value)
{
    // Reduced to a bool before saving, so a value of 7 is kept as true and written as "true".
    mSceneEditingConfirmation = UBYTEToBool(value);
    StoreForUser();
}
