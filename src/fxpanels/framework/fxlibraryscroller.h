// The program-name strip of every effect panel. A press connects it to the external controller
// (or disconnects it); turning the controller then moves its position, and every time the position
// lands on another of the listed libraries that library is recalled into the unit's FX manager at
// once. The list holds the "FX" libraries of all three locations whose stored program is of the
// panel's FX type, sorted by name without regard to case, and is rebuilt (forgetting the current
// index) whenever a library location changes. Users without the "Libraries" permission cannot
// press it.
//
// Threads: the list is rebuilt on the GUI thread; SetPosition comes from the controller's driver
// on the pump. mLock guards the list, the current index and the position; the recall is made
// after it is released.
#pragma once

#include "console/libraries/library.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/controls/usercontrol.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <memory>

class cFXUnit;
class cFormBase;
class cLibraryManager;
class cPermissionBlockingWidget;
class cTextDisplay;

// Where the scroller finds and recalls effect libraries: the library manager, or a test's stand-in.
class cFXLibrarySource
{
public:
    virtual ~cFXLibrarySource() = default;
    // The keys of type "FX" of locations 0, 1 and 2, in that order.
    virtual QList<sLibraryKey> GetFXLibraryKeys() = 0;
    virtual tLibraryRows GetLibraryRows(const sLibraryKey& key) = 0;
    virtual void Recall(const sLibraryKey& key, const QList<QString>& objectNames) = 0;
};

// The library manager as a source (not owned).
class cLibraryManagerFXSource : public cFXLibrarySource
{
public:
    explicit cLibraryManagerFXSource(cLibraryManager* manager);
    QList<sLibraryKey> GetFXLibraryKeys() override;
    tLibraryRows GetLibraryRows(const sLibraryKey& key) override;
    void Recall(const sLibraryKey& key, const QList<QString>& objectNames) override;

private:
    cLibraryManager* mManager;
};

class cFXLibraryScroller : public cUserControl
{
    Q_OBJECT
public:
    // With the holder's library manager; `panel` shows the permission refusal.
    cFXLibraryScroller(QWidget* parent, cFXUnit* unit, int fxType, const sFontAndColour* style,
                       cFormBase* panel = nullptr);
    // With a source of the caller's (kept, not owned); the caller rebuilds the list on changes.
    cFXLibraryScroller(QWidget* parent, cFXUnit* unit, int fxType, const sFontAndColour* style,
                       cFXLibrarySource* source, cFormBase* panel = nullptr);
    ~cFXLibraryScroller() override;

    void SetPositionFromUser(float) override {}
    void SetPosition(float position) override;
    cTextDisplay* GetTextDisplay() override { return mTextDisplay; }

    QList<sLibraryKey> GetLibraryKeys() const;
    int GetCurrentIndex() const;
    QStringList GetRecallObjectNames() const { return mRecallObjectNames; }
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mBlocker; }

public slots:
    void UpdateLibraryData();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Build(cFXUnit* unit, const sFontAndColour* style, cFormBase* panel);

    const int mFXType;
    std::unique_ptr<cFXLibrarySource> mOwnedSource;
    cFXLibrarySource* mSource;
    mutable QMutex mLock; // guards mLibraryKeys, mCurrentIndex and the position
    QList<sLibraryKey> mLibraryKeys;
    int mCurrentIndex = -1;
    QStringList mRecallObjectNames;
    cTextDisplay* mTextDisplay = nullptr;
    cPermissionBlockingWidget* mBlocker = nullptr;
};
