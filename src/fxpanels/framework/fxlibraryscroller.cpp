/*
 * Turns a controller position into the recall of an effect library. UpdateLibraryData asks the
 * source for keys, keeps those of the panel's FX type and sorts them; SetPosition picks an entry
 * of that list and has the source recall it under the object name of the unit's FX manager. Both
 * constructors end in Build, which fills the list at once and therefore needs mSource set before
 * it runs.
 */
#include "fxpanels/framework/fxlibraryscroller.h"

#include "console/fxunits/fxunit.h"
#include "console/libraries/librarymanager.h"
#include "console/routing/discoveredunit.h"
#include "model/fx/fxmanagername.h"
#include "net/records/librarytypes.h"
#include "net/records/userprofile.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QMouseEvent>
#include <QMutexLocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

cLibraryManagerFXSource::cLibraryManagerFXSource(cLibraryManager* manager)
    : mManager(manager)
{
}

QList<sLibraryKey> cLibraryManagerFXSource::GetFXLibraryKeys()
{
    QList<sLibraryKey> keys;
    if (!mManager)
        return keys;
    for (int location = 0; location < kNumberOfLibraryLocations; ++location)
        mManager->GetLibraryKeysOfType(&keys, eLibraryLocation(location), LIBRARY_TYPE_FX);
    return keys;
}

tLibraryRows cLibraryManagerFXSource::GetLibraryRows(const sLibraryKey& key)
{
    // Without a manager there are no rows, just as there are no keys, so the scroller works with
    // an empty list.
    return mManager ? mManager->GetCopyOfLibraryDataList(key) : tLibraryRows();
}

void cLibraryManagerFXSource::Recall(const sLibraryKey& key, const QList<QString>& objectNames)
{
    if (mManager)
        mManager->RecallObjectsFromLibrary(key, objectNames, nullptr);
}

// ---------------------------------------------------------------------------------------------

cFXLibraryScroller::cFXLibraryScroller(QWidget* parent, cFXUnit* unit, int fxType, const sFontAndColour* style,
                                       cFormBase* panel)
    : cUserControl(parent)
    , mFXType(fxType)
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cLibraryManager* manager = holder ? holder->GetLibraryManager() : nullptr;
    mOwnedSource = std::make_unique<cLibraryManagerFXSource>(manager);
    // The methods use mSource whichever constructor ran; mOwnedSource only keeps this object
    // alive.
    mSource = mOwnedSource.get();
    // Queued, so the rebuild runs from the GUI thread's event loop whichever thread reports the
    // change.
    if (manager)
        connect(manager, &cLibraryManager::LibraryChangedSignal, this, &cFXLibraryScroller::UpdateLibraryData,
                Qt::QueuedConnection);
    Build(unit, style, panel);
}

cFXLibraryScroller::cFXLibraryScroller(QWidget* parent, cFXUnit* unit, int fxType, const sFontAndColour* style,
                                       cFXLibrarySource* source, cFormBase* panel)
    : cUserControl(parent)
    , mFXType(fxType)
    , mSource(source)
{
    Build(unit, style, panel);
}

void cFXLibraryScroller::Build(cFXUnit* unit, const sFontAndColour* style, cFormBase* panel)
{
    // The recall target is fixed here for the scroller's lifetime. Unit numbers start at 0 and the
    // name at 1; a null unit is taken as the first.
    mRecallObjectNames << QString::fromLatin1(DiscoveredNamePrefix()
                                              + sFXManagerName::ObjectName(unit ? unit->GetUnitNumber() + 1 : 1));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mTextDisplay = new cTextDisplay(unit ? unit->GetProgramName() : QString(), style, this);
    mTextDisplay->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mTextDisplay->SetShrinkToWidth(true);
    mTextDisplay->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout->addWidget(mTextDisplay, 0);

    UpdateLibraryData();
    if (unit)
        connect(unit, &cFXUnit::ProgramNameChanged, mTextDisplay, &cTextDisplay::TextChanged);
    connect(this, &cUserControl::ConnectionChanged, mTextDisplay, &cTextDisplay::SetActive, Qt::QueuedConnection);
    mBlocker = panel ? new cPermissionBlockingWidget(this, panel, PERMISSION_LIBRARIES)
                     : new cPermissionBlockingWidget(this, PERMISSION_LIBRARIES);
}

cFXLibraryScroller::~cFXLibraryScroller()
{
    // Sent from this destructor's body, while the members of this class still exist; in the base
    // destructor they would already be gone.
    EmitAboutToBeDeleted();
}

void cFXLibraryScroller::UpdateLibraryData()
{
    QList<sLibraryKey> kept;
    for (const sLibraryKey& key : mSource ? mSource->GetFXLibraryKeys() : QList<sLibraryKey>()) {
        // The type is worked out from the stored rows, so each rebuild fetches the rows of every
        // key. This is done on a local list, before the lock is taken, so SetPosition is not held
        // up meanwhile.
        if (cFXUnit::GetFXUnitTypeFromLibrary(key, mSource->GetLibraryRows(key)).mFXUnitType == mFXType)
            kept.append(key);
    }
    // Stable, so names that differ only in case keep the source's order: "Hall" from location 0
    // stays before "hall" from location 1.
    std::stable_sort(kept.begin(), kept.end(), [](const sLibraryKey& a, const sLibraryKey& b) {
        return a.mName.toLower() < b.mName.toLower();
    });
    QMutexLocker locker(&mLock);
    StorePosition(0.0f);
    // -1 matches no entry, so the next valid position recalls a library even if it lands on the
    // same index as before the rebuild.
    mCurrentIndex = -1;
    mLibraryKeys = kept;
}

void cFXLibraryScroller::SetPosition(float position)
{
    sLibraryKey key;
    {
        QMutexLocker locker(&mLock);
        // Stored before the early returns, so the control keeps its value even when there is
        // nothing to recall.
        StorePosition(position);
        const int count = static_cast<int>(mLibraryKeys.size());
        // NaN must stop here, because converting it to int below is undefined.
        if (count == 0 || std::isnan(position))
            return;
        // With 4 libraries, 0.5 gives 2 - 1 = index 1, 0.75 gives 2 and 1.0 gives 3. Positions
        // below 0.5 all give index 0, since truncation goes towards zero and the clamp catches the
        // -1 of position 0.
        int index = static_cast<int>(std::trunc(double(position) * count - 1.0));
        index = std::clamp(index, 0, count - 1);
        // Moving within one step recalls nothing again. An invalid key leaves the current index
        // alone, so it never counts as the recalled one.
        if (index == mCurrentIndex || !mLibraryKeys[index].IsValid())
            return;
        mCurrentIndex = index;
        key = mLibraryKeys[index];
    }
    // Works on the copied key, so a rebuild of the list after the lock is released cannot affect
    // it.
    if (mSource)
        mSource->Recall(key, mRecallObjectNames);
}

QList<sLibraryKey> cFXLibraryScroller::GetLibraryKeys() const
{
    QMutexLocker locker(&mLock);
    return mLibraryKeys;
}

int cFXLibraryScroller::GetCurrentIndex() const
{
    QMutexLocker locker(&mLock);
    return mCurrentIndex;
}

void cFXLibraryScroller::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PublicToggleConnection();
}
