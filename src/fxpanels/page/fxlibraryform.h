// The effect library of one rack unit: a 145 x 155 panel with "Library" and "Store New". The
// Library button opens an area over the owner page listing the factory effect libraries by effect
// category (categories in the shared FX category order, libraries sorted by name without regard to
// case), or the user and USB libraries together; from there a library is recalled into the unit
// or a user library overwritten. "Store New" stores the unit's effect under a typed name (an
// existing user name asks "Overwrite Library?" first). Every library stores the unit's
// "<prefix>FX Manager NN". The panel is guarded by the "Libraries" permission, and a change of
// the logged-in user closes the area. GUI thread.
#pragma once

#include "console/libraries/library.h"
#include "console/libraries/librarykey.h"
#include "fxpanels/page/fxpageservices.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"
#include "ui/constants/switchstyle.h"
#include "ui/framework/formbase.h"
#include "ui/lists/abstractlistitem.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <array>

class cKeyboardForm;
class cLibraryListWidgetPainter;
class cListboxControlDriverWrapper;
class cListboxWidget;
class cPolygonPanel;
class cStyledPanel;
class cSwitchWidget;

// The row of one effect category in the category list: the name, centred.
class cFXClassTypeListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    explicit cFXClassTypeListWidgetPainter(const QByteArray& name);
    ~cFXClassTypeListWidgetPainter() override;

    QString GetDescription() const override;
    void Paint(QPainter* painter, const QRect& rowRect) override;

private:
    QByteArray mName;
};

class cFXLibraryForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int kCategories = 20;
    static constexpr int kFactoryWidth = 561;
    static constexpr int kUserWidth = 357;
    static constexpr int kAreaHeight = 429;

    // The suffix keeps the list drivers of two forms apart ("FXUnitForm" on the FX page, "FXForm"
    // on the FX unit tab).
    cFXLibraryForm(const char* nameSuffix, int width, int height, QWidget* parent, const sFXPageServices& services);
    ~cFXLibraryForm() override;

    // Rack position 0 to 7 (others are reported and ignored).
    void SetFXUnit(UBYTE position);
    void SetLibraryOpen(bool open);

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The category of a stored effect library: its effect's category in the shared order, 0
    // ("Reverbs") when the category is not listed there.
    static int CategoryIndexOf(const sLibraryKey& key, const tLibraryRows& rows);

    UBYTE GetFXUnitIndex() const { return mFXUnitIndex; }
    const QStringList& GetTargetObjectNames() const { return mTargetObjectNames; }
    bool IsFactoryView() const { return mFactoryView; }
    bool IsPopupAreaOpen() const { return mPopupAreaOpen; }
    QRect GetPopupAreaRect() const { return mPopupAreaRect; }
    cPolygonPanel* GetPopupArea() const { return mPopupArea; }
    cSwitchWidget* GetLibraryButton() const { return mLibraryButton; }
    cSwitchWidget* GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget* GetFactoryButton() const { return mFactoryButton; }
    cSwitchWidget* GetUserUSBButton() const { return mUserUSBButton; }
    cSwitchWidget* GetRecallButton() const { return mRecallButton; }
    cSwitchWidget* GetOverwriteButton() const { return mOverwriteButton; }
    cListboxWidget* GetCategoryList() const { return mCategoryList; }
    cListboxWidget* GetFactoryList(int category) const { return mFactoryLists[std::size_t(category)]; }
    cListboxWidget* GetUserList() const { return mUserList; }
    cListboxControlDriverWrapper* GetFactoryListDriver(int category) const
    {
        return mFactoryListDrivers[std::size_t(category)];
    }
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPopupMessage* GetOverwriteConfirmPopup() const { return mOverwriteConfirmPopup; }
    cPopupMessage* GetMemoryErrorPopup() const { return mMemoryErrorPopup; }
    cPopupMessage* GetEmptyNamePopup() const { return mEmptyNamePopup; }
    cPopupMessage* GetRecallErrorPopup() const { return mRecallErrorPopup; }
    cPopupMessage* GetNotWrittenPopup() const { return mNotWrittenPopup; }
    // The name store of "Store New" after the keyboard (as a positive keyboard answer).
    void StoreNamedLibrary(const QString& name);

signals:
    void LibraryPopupAreaResized();

public slots:
    void LibraryButtonClicked(UBYTE state);
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void FactoryButtonClicked();
    void UserUSBButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void SelectedLibraryTypeChanged();
    void KeyboardResult(cKeyboardForm* keyboard, eMessageResult result);
    void UserChanged();

private:
    cSwitchWidget* MakeButton(QWidget* parent, const char* objectName, eSwitchStyle style, QRect geometry,
                              const QString& label);
    void FillFactoryLists();
    void UpdatePopupArea();
    void UpdateButtons();
    void RefreshUserLibraries();
    void SelectUserLibrary(const QString& name, eLibraryLocation location);
    void CreateNewLibrary(const QString& name);
    void ShowOverwriteConfirmation(const QString& name);
    void OverwriteSelectedLibrary();
    cListboxWidget* CurrentList() const;
    // The selected library's key of a list, or the invalid key.
    sLibraryKey SelectedKey(const cListboxWidget* list) const;
    void DetachExternalControl(cListboxWidget* list);

    sFXPageServices mServices;
    QString mLibraryType;
    UBYTE mFXUnitIndex = 0;
    QStringList mTargetObjectNames;
    cKeyboardForm* mKeyboard = nullptr;
    QList<cFXClassTypeListWidgetPainter*> mCategoryItems;
    cListboxWidget* mCategoryList = nullptr;
    cListboxControlDriverWrapper* mCategoryListDriver = nullptr;
    std::array<QList<cLibraryListWidgetPainter*>, kCategories> mFactoryItems;
    std::array<cListboxWidget*, kCategories> mFactoryLists {};
    std::array<cListboxControlDriverWrapper*, kCategories> mFactoryListDrivers {};
    std::array<QList<sLibraryKey>, kCategories> mFactoryKeys;
    QList<cLibraryListWidgetPainter*> mUserItems;
    cListboxWidget* mUserList = nullptr;
    cListboxControlDriverWrapper* mUserListDriver = nullptr;
    QList<sLibraryKey> mUserKeys;
    bool mFactoryView = true;
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mLibraryButton = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mFactoryButton = nullptr;
    cSwitchWidget* mUserUSBButton = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    bool mPopupAreaOpen = false;
    QRect mPopupAreaRect;
    cPolygonPanel* mPopupArea = nullptr;
    cPopupMessage* mRecallErrorPopup = nullptr;
    cPopupMessage* mOverwriteErrorPopup = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    cPopupMessage* mMemoryErrorPopup = nullptr;
    cPopupMessage* mNotWrittenPopup = nullptr;
    cPopupMessage* mOverwriteConfirmPopup = nullptr;
};
