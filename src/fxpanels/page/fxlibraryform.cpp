/*
 * Lets the user recall, store and overwrite effect libraries for one rack unit. SetFXUnit chooses
 * the target object, and until then the three action buttons stay disabled. Factory rows are built
 * once in the constructor, while the user and USB rows are rebuilt when the library manager
 * reports a change. mFactoryView decides which list CurrentList returns, and so what UpdateButtons
 * and a recall work on; mPopupAreaOpen tells whether the area is in the local layer. A typed name
 * goes from the keyboard to StoreNamedLibrary, which creates a library or, if the internal name
 * exists, joins the overwrite path that ends in OverwriteSelectedLibrary after a confirmation.
 */
#include "fxpanels/page/fxlibraryform.h"

#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "console/libraries/librarymanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/discoveredunit.h"
#include "model/fx/fxmanagername.h"
#include "net/core/errorreport.h"
#include "net/records/fxunittype.h"
#include "net/records/keycharsets.h"
#include "net/records/librarytypes.h"
#include "net/records/userprofile.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/polygonpanel.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

// The context "cUICommonTr" and the comment are part of the translation lookup key. If either no
// longer matches the translation file, Qt returns the source text unchanged.
QString LibraryCommonTr(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

QString LibraryTr(const char* text)
{
    return QCoreApplication::translate("cFXLibraryForm", text);
}

// Only the name counts, so a USB and an internal library of the same name compare as equal. The
// callers use stable_sort, which keeps such rows in the order in which they were collected.
bool ItemLessThan(const cLibraryListWidgetPainter* first, const cLibraryListWidgetPainter* second)
{
    return CaseInsensitiveLessThan(first->GetKey().mName, second->GetKey().mName);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Category rows

cFXClassTypeListWidgetPainter::cFXClassTypeListWidgetPainter(const QByteArray& name)
    : mName(name)
{
}

cFXClassTypeListWidgetPainter::~cFXClassTypeListWidgetPainter() = default;

QString cFXClassTypeListWidgetPainter::GetDescription() const
{
    return QString::fromLatin1(mName);
}

void cFXClassTypeListWidgetPainter::Paint(QPainter* painter, const QRect& rowRect)
{
    painter->drawText(rowRect, Qt::AlignCenter, GetDescription());
}

// ---------------------------------------------------------------------------------------------
// Form

int cFXLibraryForm::CategoryIndexOf(const sLibraryKey& key, const tLibraryRows& rows)
{
    // The result is both a row of mCategoryList and an index into the factory arrays, because the
    // category rows are added in FX_CATEGORY_ORDER too. The fourth entry of that order gives 3.
    // The order must therefore not hold more than kCategories entries.
    const std::string category = cFXUnit::GetFXUnitTypeFromLibrary(key, rows).mCategory;
    const auto found = std::find(FX_CATEGORY_ORDER.begin(), FX_CATEGORY_ORDER.end(), category);
    return found == FX_CATEGORY_ORDER.end() ? 0 : int(found - FX_CATEGORY_ORDER.begin());
}

cFXLibraryForm::cFXLibraryForm(const char* nameSuffix, int width, int height, QWidget* parent,
                               const sFXPageServices& services)
    : cFormBase(parent)
    , mServices(services)
    , mLibraryType(LIBRARY_TYPE_FX)
{
    SetHelpLinks(QStringLiteral("FXLibrary"));
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setGeometry(0, 0, width, height);
    mMainPanel->SetStyle(3, true);
    mLibraryButton = MakeButton(mMainPanel, "cFXLibraryForm::mLibraryButton", GREEN_LATCH_KEY_STYLE,
                                { 18, 30, 110, 30 }, QString());
    mLibraryButton->SetLabel(LibraryCommonTr("Library", "Button label"), LibraryCommonTr("Exit Library", "Button label"),
                             &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    mStoreNewButton = MakeButton(mMainPanel, "cFXLibraryForm::mStoreNewButton", GREY_KEY_STYLE, { 18, 100, 110, 30 },
                                 LibraryCommonTr("Store New", "Button label"));

    mPopupArea = new cPolygonPanel(this);
    mPopupArea->hide();
    // Icons are children of their button, 20 x 20 at y 5. Without an image manager the widget is
    // still created but gets no image.
    const auto icon = [](QWidget* parent, int x, const char* path) {
        auto* image = new cImageWidget(parent);
        image->move(x, 5);
        if (cImageManager* images = cImageManager::Instance())
            image->SetImage(images->GetImage(QString::fromLatin1(path)), 0);
        image->resize(20, 20);
    };
    mFactoryButton = MakeButton(mPopupArea, "cFXLibraryForm::mFactoryButton", GREY_KEY_STYLE, { 18, 20, 110, 30 },
                                LibraryCommonTr("Factory", "Button label"));
    icon(mFactoryButton, 5, ":/Icons/Factory_20x20.png");
    icon(mFactoryButton, 85, ":/Icons/Factory_20x20.png");
    mUserUSBButton =
        MakeButton(mPopupArea, "cFXLibraryForm::mUserUSBButton", GREY_KEY_STYLE, { 18, 60, 110, 30 }, LibraryTr("User/USB"));
    icon(mUserUSBButton, 5, ":/Icons/User_20x20.png");
    icon(mUserUSBButton, 85, ":/Icons/USB_20x20.png");
    mRecallButton = MakeButton(mPopupArea, "cFXLibraryForm::mRecallButton", GREY_KEY_STYLE, { 18, 167, 110, 30 },
                               LibraryCommonTr("Recall", "Button label"));
    mOverwriteButton = MakeButton(mPopupArea, "cFXLibraryForm::mOverwriteButton", GREY_KEY_STYLE,
                                  { 18, 227, 110, 30 }, LibraryCommonTr("Overwrite", "Button label"));
    mCategoryList = new cListboxWidget(mPopupArea);
    // The category list and the user list share this rectangle, so one must be hidden while the
    // other is shown. The right edge of a list plus 5 gives the area width of its view: 152 + 200
    // + 5 = 357 for the user view, 356 + 200 + 5 = 561 for the factory view.
    mCategoryList->setGeometry(152, 4, 200, 421);
    for (int i = 0; i < kCategories; ++i) {
        auto* list = new cListboxWidget(mPopupArea);
        // All factory lists are stacked on the same spot, and the selected category decides which
        // one is visible.
        list->setGeometry(356, 4, 200, 421);
        list->hide();
        mFactoryLists[std::size_t(i)] = list;
    }
    mUserList = new cListboxWidget(mPopupArea);
    mUserList->setGeometry(152, 4, 200, 421);
    mUserList->hide();
    mFactoryView = true;

    for (const std::string& category : FX_CATEGORY_ORDER) {
        auto* item = new cFXClassTypeListWidgetPainter(QByteArray::fromStdString(category));
        mCategoryItems << item;
        mCategoryList->AddItem(item);
    }
    mCategoryList->Refresh();
    FillFactoryLists();
    mFactoryLists[0]->show();
    mCategoryList->SelectIndex(0);
    // Needs the buttons and all lists to exist, since it ends in UpdateButtons. No unit is set at
    // this point, so Store New, Recall and Overwrite start disabled.
    RefreshUserLibraries();

    cExternalControllerManagerBase* controllers = mServices.mBack.mControllers;
    char name[160];
    // Driver names are built from fixed text and the suffix. With the suffix "FXUnitForm" this one
    // is "FX Library List Box FactoryType FXUnitForm", and the first factory list below becomes
    // "FX Library List Box Factory Type 1 FXUnitForm". The category number in the name counts from
    // 1, the array index from 0.
    std::snprintf(name, sizeof name, "%s Library List Box %s %s", "FX", "FactoryType", nameSuffix);
    mCategoryListDriver = new cListboxControlDriverWrapper(mCategoryList, name, controllers, 0);
    for (int i = 0; i < kCategories; ++i) {
        std::snprintf(name, sizeof name, "%s Library List Box %s %d %s", "FX", "Factory Type", i + 1, nameSuffix);
        mFactoryListDrivers[std::size_t(i)] =
            new cListboxControlDriverWrapper(mFactoryLists[std::size_t(i)], name, controllers, 0);
    }
    std::snprintf(name, sizeof name, "%s Library List Box %s %s", "FX", "UserAndUSB", nameSuffix);
    mUserListDriver = new cListboxControlDriverWrapper(mUserList, name, controllers, 1);

    // These popups are built once and only displayed later. The overwrite question is not among
    // them, because its text holds a library name and it is rebuilt for each use.
    const auto popup = [this](const QString& title, const QString& message) {
        return new cPopupMessage(this, title, message, BUTTONS_OK, 0, true, true, this);
    };
    mRecallErrorPopup = popup(LibraryCommonTr("Recall %1 Error", "Library popups - %1:Library type").arg(mLibraryType),
                              LibraryCommonTr("Select a library", "Library popups"));
    mOverwriteErrorPopup = popup(LibraryCommonTr("Overwrite %1 Error", "Library popups - %1:Library type").arg(mLibraryType),
                                 LibraryCommonTr("Select a library", "Library popups"));
    mEmptyNamePopup = popup(QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                            QCoreApplication::translate("Common Popup Messages", "Please enter a name"));
    mMemoryErrorPopup = popup(LibraryCommonTr("Memory Error", "Library popups"), LibraryCommonTr("Out of library memory", "Library popups"));
    // Its message is the reason of each failure, set as it comes.
    mNotWrittenPopup = popup(LibraryNotStoredTitle(), QString());

    connect(mLibraryButton, &cSwitchWidget::StateChangedSignal, this, &cFXLibraryForm::LibraryButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cFXLibraryForm::StoreNewButtonClicked);
    connect(mRecallButton, &cSwitchWidget::Released, this, &cFXLibraryForm::RecallButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cFXLibraryForm::OverwriteButtonClicked);
    connect(mFactoryButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::FactoryButtonClicked);
    connect(mUserUSBButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::UserUSBButtonClicked);
    if (mServices.mLibraries)
        connect(mServices.mLibraries, &cLibraryManager::LibraryChangedSignal, this, &cFXLibraryForm::LibrariesChanged);
    // A store the disk did not take (the manager writes its file when the store's last object
    // answered): said while the page is shown.
    if (mServices.mLibraries)
        connect(mServices.mLibraries, &cLibraryManager::LibraryFileNotWritten, this, [this](const QString& reason) {
            // The message is stored even while the form is hidden, but the popup is then not
            // displayed. The queued connection runs this from the event loop and not inside the
            // manager's emit, and having the form as context ends the connection when the form is
            // destroyed.
            mNotWrittenPopup->SetMessage(LibraryNotStoredText(reason));
            if (isVisible())
                mNotWrittenPopup->Display();
        }, Qt::QueuedConnection);
    // Connected after the lists were filled, so the initial selections do not reach these slots.
    // The user list is left out here because RefreshUserLibraries has already connected it; a
    // second connection would call the slot twice per change.
    connect(mCategoryList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryTypeChanged);
    for (cListboxWidget* list : mFactoryLists)
        connect(list, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    new cPermissionBlockingWidget(mMainPanel, this, PERMISSION_LIBRARIES, mServices.mUsers);
    if (mServices.mUsers)
        connect(mServices.mUsers, &cUIUserProfileManager::CurrentUserChanged, this, &cFXLibraryForm::UserChanged);
}

cFXLibraryForm::~cFXLibraryForm()
{
    // The lists go first (Qt children), so the items are deleted once nothing paints them.
    delete mPopupArea;
    mPopupArea = nullptr;
    // The form owns the row items and the lists only point to them. Without the explicit delete
    // above, Qt would destroy the lists in the base class destructor, after these items were
    // already gone.
    qDeleteAll(mCategoryItems);
    for (auto& items : mFactoryItems)
        qDeleteAll(items);
    qDeleteAll(mUserItems);
}

cSwitchWidget* cFXLibraryForm::MakeButton(QWidget* parent, const char* objectName, eSwitchStyle style,
                                          QRect geometry, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->SetStyle(style);
    // An empty label leaves the button unlabelled, which the Library button uses to set its own
    // pair of texts afterwards.
    if (!label.isEmpty())
        button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    button->setGeometry(geometry);
    return button;
}

// Meant to run once, from the constructor: it appends to the key and item lists without clearing
// them, so a second call would add the rows again. Without a library manager the lists stay empty.
void cFXLibraryForm::FillFactoryLists()
{
    if (!mServices.mLibraries)
        return;
    QList<sLibraryKey> keys;
    mServices.mLibraries->GetLibraryKeysOfType(&keys, LIBRARY_LOCATION_FACTORY, mLibraryType);
    for (const sLibraryKey& key : std::as_const(keys)) {
        // The category is not part of the key, so it has to be worked out from a copy of the
        // library's stored rows.
        const int category = CategoryIndexOf(key, mServices.mLibraries->GetCopyOfLibraryDataList(key));
        mFactoryKeys[std::size_t(category)] << key;
    }
    for (int i = 0; i < kCategories; ++i) {
        auto& items = mFactoryItems[std::size_t(i)];
        for (const sLibraryKey& key : std::as_const(mFactoryKeys[std::size_t(i)]))
            items << new cLibraryListWidgetPainter(key, false);
        std::stable_sort(items.begin(), items.end(), ItemLessThan);
        for (cLibraryListWidgetPainter* item : std::as_const(items))
            mFactoryLists[std::size_t(i)]->AddItem(item);
        mFactoryLists[std::size_t(i)]->Refresh();
        // On an empty category there is no row to select; SelectedKey checks the index and then
        // gives the invalid key, which keeps Recall disabled.
        mFactoryLists[std::size_t(i)]->SelectIndex(0);
    }
}

// The position counts from 0 but the object name from 1, so position 7 targets ObjectName(8). A
// position out of range leaves the previous unit and target in place. The single name set here is
// what recall, store and overwrite hand to the library manager.
void cFXLibraryForm::SetFXUnit(UBYTE position)
{
    if (position >= 8) {
        VX_REPORT_ERROR("FX library unit %d out of range", int(position));
        return;
    }
    mFXUnitIndex = position;
    mTargetObjectNames = QStringList { QString::fromLatin1(DiscoveredNamePrefix() + sFXManagerName::ObjectName(position + 1)) };
    UpdateButtons();
}

// Changes only the button state. The area itself is opened and closed in LibraryButtonClicked,
// which is connected to the button's StateChangedSignal.
void cFXLibraryForm::SetLibraryOpen(bool open)
{
    mLibraryButton->SetState(open ? 1 : 0);
}

void cFXLibraryForm::UpdatePopupArea()
{
    const int w = mFactoryView ? kFactoryWidth : kUserWidth;
    const int h = kAreaHeight;
    // The area is wider in the factory view, which shows two list columns, than in the user view
    // with one. Its position does not change between them.
    mPopupAreaRect = QRect(5, 126, w, h);
    const int pw = mMainPanel->width();
    const int ph = mMainPanel->height();
    mPopupArea->resize(w, h);
    // The polygon is the full rectangle with its lower left corner cut out, so that the main panel
    // stays uncovered there. With a 145 x 155 panel in the factory view the inner corner lies at x
    // 145 + 2 = 147 and y 429 - 155 - 2 = 272. The Overwrite button ends at y 257, just above the
    // cut, so moving buttons down or enlarging the panel needs a look at both.
    mPopupArea->SetPolygon(QPolygon({ QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(pw + 2, h),
                                      QPoint(pw + 2, h - ph - 2), QPoint(0, h - ph - 2), QPoint(0, 0) }));
    emit LibraryPopupAreaResized();
}

// Disconnects the external controller only if it is connected to this very list, so a controller
// in use on another widget is left alone. It is called before a list is hidden, so the controller
// does not go on driving a list the user cannot see.
void cFXLibraryForm::DetachExternalControl(cListboxWidget* list)
{
    cExternalControllerManagerBase* controllers = mServices.mBack.mControllers;
    if (controllers && list && controllers->GetConnectedWidget() == list)
        controllers->DisconnectWidget(list);
}

void cFXLibraryForm::LibraryButtonClicked(UBYTE state)
{
    // The geometry is computed before the early return, because AddToLocalLayer below needs
    // mPopupAreaRect. LibraryPopupAreaResized is therefore emitted even when the open state does
    // not change.
    UpdatePopupArea();
    const bool open = state != 0;
    // A repeated state would otherwise add the area to the layer twice, or remove it when it is
    // not there.
    if (open == mPopupAreaOpen)
        return;
    if (open) {
        AddToLocalLayer(mPopupArea, mPopupAreaRect, eUILayer(3), false);
        mPopupAreaOpen = true;
        return;
    }
    // Only the lists of the current view can be showing, so only those are released: the category
    // list with its factory list, or the user list.
    if (mFactoryView) {
        DetachExternalControl(mCategoryList);
        DetachExternalControl(CurrentList());
    } else {
        DetachExternalControl(mUserList);
    }
    RemoveFromLocalLayer(mPopupArea);
    mPopupArea->hide();
    mPopupAreaOpen = false;
}

void cFXLibraryForm::UserChanged()
{
    SetLibraryOpen(false);
}

void cFXLibraryForm::UserUSBButtonClicked()
{
    if (!mFactoryView)
        return;
    // Taken before mFactoryView is cleared, since CurrentList would return the user list
    // afterwards and the factory list would stay visible.
    cListboxWidget* factory = CurrentList();
    mFactoryView = false;
    DetachExternalControl(mCategoryList);
    DetachExternalControl(factory);
    mCategoryList->hide();
    factory->hide();
    // Reads mFactoryView, so the flag must already have its new value for the area to shrink from
    // 561 to 357.
    UpdatePopupArea();
    mUserList->show();
    UpdateButtons();
}

void cFXLibraryForm::FactoryButtonClicked()
{
    if (mFactoryView)
        return;
    // Set first, so that both UpdatePopupArea and CurrentList below already work for the factory
    // view.
    mFactoryView = true;
    DetachExternalControl(mUserList);
    mUserList->hide();
    UpdatePopupArea();
    mCategoryList->show();
    CurrentList()->show();
    UpdateButtons();
}

// Swaps the visible factory list for that of the newly selected category. Each list keeps its own
// selection, so the buttons must be evaluated again for the new one.
void cFXLibraryForm::SelectedLibraryTypeChanged()
{
    if (!mFactoryView)
        return;
    for (cListboxWidget* list : mFactoryLists)
        list->hide();
    CurrentList()->show();
    UpdateButtons();
}

// The list whose selection counts at the moment. In the factory view a category row outside 0 to
// 19, such as no selection, falls back to the first factory list, so the array index stays in
// range and the result is usable without a check.
cListboxWidget* cFXLibraryForm::CurrentList() const
{
    if (!mFactoryView)
        return mUserList;
    const int row = mCategoryList->GetSelectedIndex();
    return mFactoryLists[std::size_t(row >= 0 && row < kCategories ? row : 0)];
}

// Returns the key by value, so callers may keep it while the row items are deleted and rebuilt. A
// missing list, an invalid row or a row that is not a library painter gives a default key, which
// callers test with IsValid.
sLibraryKey cFXLibraryForm::SelectedKey(const cListboxWidget* list) const
{
    if (!list)
        return {};
    const int row = list->GetSelectedIndex();
    if (!list->IsValidIndex(row))
        return {};
    const auto* item = dynamic_cast<const cLibraryListWidgetPainter*>(list->GetItems().at(row));
    return item ? item->GetKey() : sLibraryKey();
}

void cFXLibraryForm::SelectedLibraryChanged()
{
    UpdateButtons();
}

// Must run after each change of the unit, the view or a selection. With a unit set, Store New is
// enabled without any selection, Recall needs a valid key, and Overwrite also needs that key not
// to be a factory one. A selected USB library thus enables all three, a factory library only Store
// New and Recall.
void cFXLibraryForm::UpdateButtons()
{
    if (mTargetObjectNames.isEmpty()) {
        mStoreNewButton->setEnabled(false);
        mRecallButton->setEnabled(false);
        mOverwriteButton->setEnabled(false);
        return;
    }
    const sLibraryKey key = SelectedKey(CurrentList());
    mRecallButton->setEnabled(key.IsValid());
    mOverwriteButton->setEnabled(key.IsValid() && key.mLocation != LIBRARY_LOCATION_FACTORY);
    mStoreNewButton->setEnabled(true);
}

void cFXLibraryForm::LibrariesChanged()
{
    RefreshUserLibraries();
}

void cFXLibraryForm::RefreshUserLibraries()
{
    // Disconnected during the rebuild, so the intermediate selections do not trigger
    // UpdateButtons; one call at the end covers them. On the first run there is nothing to
    // disconnect, which is harmless, and the connect below makes the first connection.
    disconnect(mUserList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    // Read before the items are deleted, so the user's selection can be found again by name and
    // location in the rebuilt list.
    const sLibraryKey remembered = SelectedKey(mUserList);
    mUserKeys.clear();
    if (mServices.mLibraries) {
        QList<sLibraryKey> keys;
        // USB keys are collected first, and the stable sort keeps that order for equal names: a
        // "Hall" on USB is listed above an internal "Hall".
        mServices.mLibraries->GetLibraryKeysOfType(&keys, LIBRARY_LOCATION_USB, mLibraryType);
        mUserKeys << keys;
        keys.clear();
        mServices.mLibraries->GetLibraryKeysOfType(&keys, LIBRARY_LOCATION_INTERNAL, mLibraryType);
        mUserKeys << keys;
    }
    // The list must drop its pointers before the items are deleted on the next line.
    mUserList->RemoveAllItems();
    qDeleteAll(mUserItems);
    mUserItems.clear();
    for (const sLibraryKey& key : std::as_const(mUserKeys))
        mUserItems << new cLibraryListWidgetPainter(key, false);
    std::stable_sort(mUserItems.begin(), mUserItems.end(), ItemLessThan);
    for (cLibraryListWidgetPainter* item : std::as_const(mUserItems))
        mUserList->AddItem(item);
    mUserList->Refresh();
    if (remembered.IsValid())
        SelectUserLibrary(remembered.mName, remembered.mLocation);
    else
        mUserList->SelectIndex(0);
    connect(mUserList, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    UpdateButtons();
}

// Compares the location as well as the name, because a USB and an internal library can share a
// name. The name must match exactly, including case. If nothing matches, for instance after the
// remembered library was removed, the first row is selected.
void cFXLibraryForm::SelectUserLibrary(const QString& name, eLibraryLocation location)
{
    for (cLibraryListWidgetPainter* item : std::as_const(mUserItems)) {
        if (item->GetKey().mLocation == location && item->GetKey().mName == name) {
            mUserList->SelectItem(item);
            return;
        }
    }
    mUserList->SelectIndex(0);
}

// Works on the list of the current view, so it recalls factory and user libraries alike. The
// button state is checked here too, because this is a public slot that can be called without a
// press.
void cFXLibraryForm::RecallButtonClicked()
{
    if (mTargetObjectNames.isEmpty() || !mRecallButton->isEnabled())
        return;
    const sLibraryKey key = SelectedKey(CurrentList());
    if (!key.IsValid()) {
        mRecallErrorPopup->Display();
        return;
    }
    if (mServices.mLibraries)
        mServices.mLibraries->RecallObjectsFromLibrary(key, mTargetObjectNames, nullptr);
    SetLibraryOpen(false);
}

void cFXLibraryForm::StoreNewButtonClicked()
{
    // The keyboard is created on first use and then reused with its text cleared. The result
    // signal is connected only at creation, so one answer does not store twice.
    if (mKeyboard) {
        mKeyboard->SetText(QString());
    } else {
        mKeyboard = new cKeyboardForm(QString(), kKeyboardButtonsApplyCancel, CHARSET_ALPHANUMERIC, 18, this);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cFXLibraryForm::KeyboardResult);
    }
    mKeyboard->Open(QRect(40, 155, 734, 327), this, false);
}

// The text is read before the keyboard closes. A result other than these two leaves the keyboard
// open.
void cFXLibraryForm::KeyboardResult(cKeyboardForm* keyboard, eMessageResult result)
{
    if (result == MESSAGE_RESULT_POSITIVE) {
        const QString text = keyboard->GetText();
        keyboard->Close();
        StoreNamedLibrary(text);
    } else if (result == MESSAGE_RESULT_NO_ACTION) {
        keyboard->Close();
    }
}

void cFXLibraryForm::StoreNamedLibrary(const QString& name)
{
    if (mTargetObjectNames.isEmpty() || !mStoreNewButton->isEnabled())
        return;
    if (name.isEmpty()) {
        mEmptyNamePopup->Display();
        return;
    }
    if (!mServices.mLibraries || !mServices.mLibraries->IsLibrarySpaceAvailable()) {
        mMemoryErrorPopup->Display();
        return;
    }
    // Switches to the user view, so that the selections made below are in the list on screen and
    // CurrentList refers to it. It does nothing if that view is already shown.
    UserUSBButtonClicked();
    QList<sLibraryKey> keys;
    mServices.mLibraries->GetLibraryKeysOfType(&keys, LIBRARY_LOCATION_INTERNAL, mLibraryType);
    for (const sLibraryKey& key : std::as_const(keys)) {
        // Only internal libraries are compared, and with exact case: storing "Hall" next to an
        // internal "hall" or a USB "Hall" creates a new library without asking.
        if (key.mName == name) {
            // The existing library must be selected before the question is asked, because
            // OverwriteSelectedLibrary takes its target from the selection and not from the typed
            // name.
            SelectUserLibrary(name, LIBRARY_LOCATION_INTERNAL);
            ShowOverwriteConfirmation(name);
            mUserList->PublicRequestDisconnection();
            mOverwriteConfirmPopup->Display();
            return;
        }
    }
    CreateNewLibrary(name);
}

// Relies on its caller StoreNamedLibrary having checked the library manager and the target names.
// A missing rack or unit only skips setting the program name; the library is created all the same.
void cFXLibraryForm::CreateNewLibrary(const QString& name)
{
    if (cFXRack* rack = mServices.mBack.mRack)
        if (cFXUnit* unit = rack->GetFXUnit(mFXUnitIndex))
            unit->SetProgramName(name);
    mServices.mLibraries->CreateLibrary(sLibraryKey(name, LIBRARY_LOCATION_INTERNAL, mLibraryType), mTargetObjectNames,
                                        nullptr);
    RefreshUserLibraries();
    // The refresh restores the earlier selection, so the new library has to be selected after it.
    // If the manager does not list the new key yet, the first row is selected instead.
    SelectUserLibrary(name, LIBRARY_LOCATION_INTERNAL);
}

// Only builds the popup; the caller displays it. The previous one is deleted first, which is
// harmless when there is none, so mOverwriteConfirmPopup points to the latest question and
// ActionPopupResult can recognise it by address.
void cFXLibraryForm::ShowOverwriteConfirmation(const QString& name)
{
    delete mOverwriteConfirmPopup;
    mOverwriteConfirmPopup = new cPopupMessage(
        this, LibraryCommonTr("Overwrite Library?", "Library popups"),
        LibraryCommonTr("%1 will lose old settings.\nContinue?", "Library popups - %1:Library name").arg(name),
        BUTTONS_YES_NO, 2, true, true, this);
}

void cFXLibraryForm::OverwriteButtonClicked()
{
    // Factory libraries cannot be overwritten, so the slot does nothing in the factory view, even
    // when it is called directly.
    if (mFactoryView)
        return;
    const sLibraryKey key = SelectedKey(mUserList);
    if (!key.IsValid()) {
        mOverwriteErrorPopup->Display();
        return;
    }
    ShowOverwriteConfirmation(key.mName);
    mUserList->PublicRequestDisconnection();
    mOverwriteConfirmPopup->Display();
}

// The null test matters because mOverwriteConfirmPopup is null until the first question, and a
// null popup would otherwise match it. Answers of the other popups need no action here.
void cFXLibraryForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup && popup == mOverwriteConfirmPopup && result == MESSAGE_RESULT_POSITIVE)
        OverwriteSelectedLibrary();
}

void cFXLibraryForm::OverwriteSelectedLibrary()
{
    if (mTargetObjectNames.isEmpty() || !mRecallButton->isEnabled())
        return;
    // The selection is read again after the answer, so the row chosen when the question was asked
    // must still be selected for the right library to be updated.
    const sLibraryKey key = SelectedKey(mUserList);
    if (!key.IsValid() || key.mLocation == LIBRARY_LOCATION_FACTORY) {
        mOverwriteErrorPopup->Display();
        return;
    }
    if (cFXRack* rack = mServices.mBack.mRack)
        if (cFXUnit* unit = rack->GetFXUnit(mFXUnitIndex))
            unit->SetProgramName(key.mName);
    if (mServices.mLibraries)
        mServices.mLibraries->UpdateLibrary(key, mTargetObjectNames, nullptr);
}
