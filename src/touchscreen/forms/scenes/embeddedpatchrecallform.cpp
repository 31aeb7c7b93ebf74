/*
 * Shows the recalls of other scenes embedded in the edited scene and lets the user add or remove
 * them. Scene data and scene names enter through PostNewPatch and PostAddPatchName, which pass
 * them by signal to slots that fill the controls. Choosing a unit resets the scene number range
 * and replaces the intermediate that supplies the scene name. Add first rules out the plain
 * conflicts, then starts a loop search that runs while the page stays usable; LoopSearchDone
 * writes the recall only if no loop was found and the choice is unchanged. SetScene names the
 * edited scene, and Open fetches the data.
 */
#include "touchscreen/forms/scenes/embeddedpatchrecallform.h"

#include "console/managers/uiunitnamemanager.h"
#include "console/show/showdiscovery.h"
#include "model/scenes/embeddedpatchloopsearcher.h"
#include "model/scenes/embeddedpatchrecallint.h"
#include "model/scenes/embeddedpatchrecallpatchnameint.h"
#include "model/scenes/patch.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilderwait.h"
#include "net/discovery/findtexts.h"
#include "net/discovery/multiunitfinder.h"
#include "net/records/valueformat.h"
#include "touchscreen/forms/scenes/scenepagestyles.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/formbase.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_embeddedpatchrecallform.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QNetworkInterface>
#include <QPointer>
#include <cstring>
#include <vector>

namespace {

constexpr int kRecallPageUnitNameLength = 16;
constexpr UWORD kRecallPageDelaySteps = 2401; // 0.0 s to 240.0 s in tenths
// One minute in the delay's unit of 1/256 s: 60 x 256.
constexpr UWORD kRecallPageDelayPerMinute = 15360;
constexpr int kRecallPageWarningIcon = 0, kRecallPageErrorIcon = 3;
constexpr int kRecallPageBuilderWaitMs = 2000;

QMutex gUnitSourcesLock; // guards gUnitSources
cEmbeddedPatchRecallForm::sUnitSources gUnitSources;

cEmbeddedPatchRecallForm::sUnitSources UnitSources()
{
    // The sources are returned as a copy, so their callbacks run after the lock is released and
    // may themselves call back into this code without a deadlock.
    QMutexLocker locker(&gUnitSourcesLock);
    return gUnitSources;
}

// The recall delays: step i is trunc(25.6 i) in 1/256 s, shown in seconds with one decimal.
const sDataList* RecallDelayList()
{
    // Both tables are built on the first call and live until the program ends. The sDataList below
    // keeps bare pointers into them, so they must not be resized.
    static const std::vector<UWORD> values = [] {
        std::vector<UWORD> list(kRecallPageDelaySteps);
        // Whole seconds and tenths are scaled apart in integers. Step 13 gives 256 * 1 + 768 / 10
        // = 332, the truncation of 332.8; the last step, 2400, gives 61440, which still fits 16
        // bits.
        for (UWORD i = 0; i < kRecallPageDelaySteps; ++i)
            list[i] = UWORD(256 * (i / 10) + (256 * (i % 10)) / 10);
        return list;
    }();
    static const std::vector<QString> texts = [] {
        std::vector<QString> list(kRecallPageDelaySteps);
        for (UWORD i = 0; i < kRecallPageDelaySteps; ++i)
            list[i] = QStringLiteral("%1.%2s").arg(i / 10).arg(i % 10);
        return list;
    }();
    static const sDataList list { values.data(), texts.data(), kRecallPageDelaySteps };
    return &list;
}

QString ThisUnitName()
{
    // Without a UI manager holder or a name manager the result is empty, which AddButtonPressed
    // takes as "no own name to conflict with".
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cUIUnitNameManager* names = holder ? holder->GetUIUnitNameManager() : nullptr;
    return names ? names->GetUnitName() : QString();
}

void SetUpButton(cSwitchWidget* button, const QString& label, eSwitchStyle style)
{
    ScenePages::SetButton(button, label, style);
}

} // namespace

void cEmbeddedPatchRecallForm::SetUnitSources(const sUnitSources& sources)
{
    QMutexLocker locker(&gUnitSourcesLock);
    gUnitSources = sources;
}

cEmbeddedPatchRecallForm::sUnitSources cEmbeddedPatchRecallForm::GetUnitSources()
{
    return UnitSources();
}

cEmbeddedPatchRecallForm::cEmbeddedPatchRecallForm(cFormBase* parentForm)
    : QWidget(parentForm)
    , mParentForm(parentForm)
    , mRect(0, 0, -1, -1)
    , mUi(std::make_unique<Ui_cEmbeddedPatchRecallForm>())
    , mSelectedUnitName(QString::fromLatin1(kMyUnitName))
{
    mUi->setupUi(this);
    // The controls come first because the connections below need mUnitList and its popup. The
    // selection made while they are set up therefore does not reach UnitChanged.
    SetUpControls();

    connect(mUnitList, &cListSelectionWidget::CurrentIndexChanged, this, &cEmbeddedPatchRecallForm::UnitChanged);
    connect(mUi->mAddPatchRecallAddButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::AddButtonPressed);
    connect(mUi->mCurrentPatchRecallRemoveButton, &cSwitchWidget::Released, this,
            &cEmbeddedPatchRecallForm::DeleteButtonPressed);
    // The page's own signals carry work to its thread: with the default connection type, an emit
    // from another thread is queued and the slot runs in the page's event loop.
    connect(this, &cEmbeddedPatchRecallForm::GotNewPatchSignal, this, &cEmbeddedPatchRecallForm::GotNewPatchSlot);
    connect(this, &cEmbeddedPatchRecallForm::SetAddPatchNameSignal, this,
            &cEmbeddedPatchRecallForm::SetAddPatchNameSlot);
    connect(mUi->mCloseButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::Close);
    connect(this, &cEmbeddedPatchRecallForm::EnableAddButtonSignal, this, &cEmbeddedPatchRecallForm::EnableAddButtonSlot);
    const sUnitSources sources = UnitSources();
    if (cMultiUnitFinder* finder = sources.mFinder ? sources.mFinder() : nullptr) {
        connect(finder, &cMultiUnitFinder::UnitFound, this, &cEmbeddedPatchRecallForm::PopulateUnitsCombo);
        connect(finder, &cMultiUnitFinder::UnitLost, this, &cEmbeddedPatchRecallForm::PopulateUnitsCombo);
    }
    // A popup exists only when there is a parent form to hold it.
    if (mUnitList->GetPopup() != nullptr)
        connect(mUnitList->GetPopup(), &cListSelectionPopup::DisplayStateChanged, this,
                &cEmbeddedPatchRecallForm::UnitPopupDisplayStateChanged);

    mUnreachablePopup = MakePopup(cUICommonTr::tr("Embedded Recall Loop Warning"), tr("Not All Units Could Be Reached"),
                                  kRecallPageWarningIcon);
    mSearchErrorPopup = MakePopup(cUICommonTr::tr("Error"), tr("Error Searching for Recall Loops"), kRecallPageErrorIcon);
    mLoopPopup = MakePopup(tr("Loop Detected"), tr("Embedded Recall Loop Detected"), kRecallPageErrorIcon);
    mNameConflictPopup = MakePopup(tr("Unit name conflict"), tr("Please alter Unit Name in Setup / Config / Network"),
                                   kRecallPageErrorIcon);

    // Both intermediates are made under the registry lock, and the places that delete them take
    // the same lock. The name intermediate starts on the own unit, matching the initial
    // mSelectedUnitName.
    const std::string prefix = ShowDiscoveryNamePrefix().toStdString();
    {
        cRegistryLocker locker;
        mRecallIntermediate = new cEmbeddedPatchRecallInt(this, prefix);
        mPatchNameIntermediate = new cEmbeddedPatchRecallPatchNameInt(this, kLocalUnitName, 0, prefix);
    }
    // Units found before the connections above were made sent their signals unheard, so the list
    // is filled once by hand.
    PopulateUnitsCombo();
    hide();
}

cEmbeddedPatchRecallForm::~cEmbeddedPatchRecallForm()
{
    // A search still running ends here: its searchers go, its result is never delivered.
    delete mLoopSearch;
    mLoopSearch = nullptr;
    // From here on mUi is null, which GotNewPatchSlot and LoopSearchDone test before they touch a
    // control.
    mUi.reset();
    cRegistryLocker locker;
    delete mRecallIntermediate;
    mRecallIntermediate = nullptr;
    delete mPatchNameIntermediate;
    mPatchNameIntermediate = nullptr;
}

cPopupMessage* cEmbeddedPatchRecallForm::MakePopup(const QString& title, const QString& text, int icon)
{
    auto* popup = new cPopupMessage(mParentForm, title, text, BUTTONS_OK, icon, true, true);
    popup->setObjectName(title);
    return popup;
}

void cEmbeddedPatchRecallForm::SetUpControls()
{
    Ui_cEmbeddedPatchRecallForm& ui = *mUi;
    cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    const sFontAndColour* text = &FC_SWIS_BLKCN_12_255_255_255;

    ui.mAddPatcRecalTextDisplay->SetFontAndColour(text);
    ui.mAddPatcRecalTextDisplay->SetText(QStringLiteral("Add New Embedded Recall"));
    ui.mAddPatcRecalTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mUnitList = new cListSelectionWidget(this);
    if (mParentForm != nullptr)
        mUnitList->CreatePopup(mParentForm);
    mUnitList->setObjectName(QString::fromLatin1(kUnitListDriverName));
    mUnitList->SetFontAndColour(text);
    ui.mAddPatchRecallUnitNameLabelledComponent->LayOut(new cTextDisplay(tr("Unit Name"), text, nullptr), mUnitList, 2, 0);
    // The surface's controls drive both lists as they drive every other list; each driver belongs
    // to its list box.
    mUnitListDriver =
        new cListboxControlDriverWrapper(mUnitList->GetListbox(), kUnitListDriverName, manager, LISTBOX_DRIVER_SWITCH);
    // Row 0 stands for the own unit, here and after each PopulateUnitsCombo, so index 0 is the
    // fallback when a chosen unit disappears.
    mUnitList->AddTextItem(QString::fromLatin1(kMyUnitName), false);
    mUnitList->SetSelectedIndex(0);

    mSceneNumberWidget = new cValueWidget(text, 0, this);
    ui.mAddPatchRecallPresetNumberLabeledComponent->LayOut(new cTextDisplay(tr("Scene Number"), text, nullptr),
                                                           mSceneNumberWidget, 2, 0);
    mSceneNumberDriver = new cUserControlDriverWrapper(CC_FORMAT_0_0, mSceneNumberWidget,
                                                       "Embedded Scene Recall Scene Number", 1, 500, 0, manager,
                                                       eControlRepresentation::DELTA);
    if (mSceneNumberDriver->GetValueInterpreter() != nullptr)
        mSceneNumberWidget->ConnectValueInterpreter(mSceneNumberDriver->GetValueInterpreter());
    mSceneNumberWidget->SetPositionFromUser(0.0f);
    // The interpreted scene number is copied to mChosenScene on each change, so that reading it
    // does not involve the driver.
    connect(mSceneNumberDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            [this] { mChosenScene.store(mSceneNumberDriver->GetValueInterpreter()->GetInterpretedValue()); });

    ui.mAddPatcRecallPatchNameTextDisplay->SetFontAndColour(text);
    ui.mAddPatcRecallPatchNameTextDisplay->SetText(QStringLiteral("Scene Name"));

    mDelayWidget = new cValueWidget(text, 1, this);
    ui.mAddPatchRecallDelayLabeledComponent->LayOut(new cTextDisplay(tr("Delay"), text, nullptr), mDelayWidget, 2, 0);
    mDelayRepresenter = new cUserControlDataRepresenter(mDelayWidget, "Embedded Scene Recall Delay Name",
                                                        RecallDelayList(), manager, eControlRepresentation::DELTA,
                                                        false);
    mDelayRepresenter->SetSelectedData(0);
    // What is kept is the index into RecallDelayList, not the delay: 13 stands for 1.3 s, or 332
    // in units of 1/256 s.
    connect(mDelayRepresenter->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            [this] { mDelayStep.store(mDelayRepresenter->GetIndex()); });

    SetUpButton(ui.mAddPatchRecallAddButton, tr("Add"), GREEN_KEY_STYLE);
    ui.mCurrentPatchRecallTextDisplay->SetFontAndColour(text);
    ui.mCurrentPatchRecallTextDisplay->SetText(tr("Current Scene Recalls"));
    ui.mCurrentPatchRecallTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui.mCurrentPatchRecallPatchList->setObjectName(QString::fromLatin1(kRecallListDriverName));
    mRecallListDriver = new cListboxControlDriverWrapper(ui.mCurrentPatchRecallPatchList, kRecallListDriverName,
                                                         manager, LISTBOX_DRIVER_CC_DELTA);
    ui.mCurrentPatchRecallPatchList->SetFontAndColour(&FC_SWIS_BLKCN_11_255_255_255);
    SetUpButton(ui.mCurrentPatchRecallRemoveButton, tr("Remove"), RED_KEY_STYLE);
    SetUpButton(ui.mCloseButton, tr("Close"), GREY_KEY_STYLE);
}

// Opening and closing -----------------------------------------------------------------------------

void cEmbeddedPatchRecallForm::SetScene(int scene)
{
    // This records the number and sets the heading but fetches nothing; the fetch happens in Open.
    mSceneNumber.store(scene);
    mUi->mCurrentPatchRecallTextDisplay->SetText(tr("Scene %1 - Current Embedded Recalls").arg(scene));
}

void cEmbeddedPatchRecallForm::Open()
{
    ScenePages::ReleaseExternalController();
    const QSize size = this->size();
    // The page is centred on the point (400, 300): at 500 by 400 its top left corner is at (150,
    // 100). The rectangle is kept because ExternalCloseRequest later uses it to tell a touch
    // outside the page from one inside.
    mRect = QRect(400 - size.width() / 2, 300 - size.height() / 2, size.width(), size.height());
    if (mParentForm != nullptr)
        mParentForm->AddToLocalLayer(this, mRect, eUILayer(kLayer), true);
    // Both intermediates fetch again on each opening, since the scene or the names may have
    // changed while the page was closed.
    if (mRecallIntermediate != nullptr)
        mRecallIntermediate->Refetch();
    if (mPatchNameIntermediate != nullptr)
        mPatchNameIntermediate->Refetch();
    mOpen = true;
    emit DisplayingState(true);
}

void cEmbeddedPatchRecallForm::Close()
{
    ScenePages::ReleaseExternalController();
    // mOpen keeps a second Close from removing the page from a layer it has already left; the hide
    // and the DisplayingState signal are repeated all the same.
    if (mParentForm != nullptr && mOpen)
        mParentForm->RemoveFromLocalLayer(this);
    hide();
    mOpen = false;
    emit DisplayingState(false);
}

void cEmbeddedPatchRecallForm::ExternalCloseRequest(QPoint point)
{
    // The point must be in the same coordinates as mRect, those Open handed to the parent form's
    // layer.
    if (!mRect.contains(point))
        Close();
}

// Units -------------------------------------------------------------------------------------------

QList<sUnit> cEmbeddedPatchRecallForm::FoundUnits() const
{
    const sUnitSources sources = UnitSources();
    // An installed source replaces the global finder's list; without one the global list is used.
    return sources.mFoundUnits ? sources.mFoundUnits() : cMultiUnitFinder::GlobalFoundUnits();
}

QString cEmbeddedPatchRecallForm::GetSelectedUnitName() const
{
    // UnitChanged writes the name under this lock, so a caller on another thread gets a whole
    // string. The page's own methods read the member without it, because the writing happens on
    // their thread. The list's label for the own unit is translated to the name the intermediates
    // use.
    QMutexLocker locker(&mSelectedUnitLock);
    return mSelectedUnitName == QLatin1String(kMyUnitName) ? QString::fromLatin1(kLocalUnitName) : mSelectedUnitName;
}

void cEmbeddedPatchRecallForm::PopulateUnitsCombo()
{
    const sUnitSources sources = UnitSources();
    // This snapshot is also what the scene range, the unit type lookup and the loop search work
    // from, so they agree with the list on show.
    mFoundUnits = FoundUnits();
    const QList<QHostAddress> own = sources.mOwnAddresses ? sources.mOwnAddresses() : QNetworkInterface::allAddresses();
    const QString connectedText = sources.mConnectedUnitAddress ? sources.mConnectedUnitAddress() : QString();
    const QHostAddress connected(connectedText);
    QStringList names { QString::fromLatin1(kMyUnitName) };
    int selected = 0;
    for (const sUnit& unit : mFoundUnits) {
        // Units at one of the own addresses, or at the address of the connected unit, get no row
        // of their own. The null test is needed because an empty address text gives a null
        // QHostAddress, which would equal a unit whose address is null as well.
        if (own.contains(unit.mAddress) || (!connected.isNull() && unit.mAddress == connected))
            continue;
        names << unit.mUnitName;
        // The row is looked up by name because a unit's position can change between fills. If the
        // chosen unit is the third name added, the size is 3 and the selected index 2.
        if (unit.mUnitName == mSelectedUnitName)
            selected = int(names.size()) - 1;
    }
    mUnitList->RemoveAllItems();
    // Rows go in without a refresh each, and UpdateList then redraws once.
    for (const QString& name : names)
        mUnitList->AddTextItemNoRefresh(name, true);
    mUnitList->UpdateList();
    mUnitList->SetSelectedIndex(selected);
    // The chosen unit has gone, so the page falls back to the own unit. If SetSelectedIndex has
    // already led to UnitChanged, the names match by now and this call is skipped.
    if (selected == 0 && mSelectedUnitName != QLatin1String(kMyUnitName))
        UnitChanged(0);
}

void cEmbeddedPatchRecallForm::UnitPopupDisplayStateChanged()
{
    // The change is applied when the popup closes. Someone who touches three units in turn causes
    // one switch, to the unit selected last.
    if (mUnitList->GetPopup() != nullptr && mUnitList->GetPopup()->IsDisplayed())
        return;
    if (!mUnitChangePending)
        return;
    mUnitChangePending = false;
    UnitChanged(mUnitList->GetSelectedIndex());
}

void cEmbeddedPatchRecallForm::UnitChanged(int index)
{
    if (mUnitList->GetPopup() != nullptr && mUnitList->GetPopup()->IsDisplayed()) {
        // Switching units replaces an intermediate and resets the scene number, so while the popup
        // is up the change is just noted for UnitPopupDisplayStateChanged.
        mUnitChangePending = true;
        return;
    }
    const QString name = mUnitList->GetListbox()->GetItemDescription(index);
    // An index without a text is ignored. So is the unit already chosen: refilling the list
    // selects it again, and acting on that would set the scene number back to 1.
    if (name.isEmpty() || name == mSelectedUnitName)
        return;
    {
        QMutexLocker locker(&mSelectedUnitLock);
        mSelectedUnitName = name;
    }
    // The range is chosen from mSelectedUnitName, so the new name has to be stored before this
    // call.
    UpdateSceneNumberRange();
    ReplacePatchNameIntermediate(name.toLatin1().left(kRecallPageUnitNameLength));
}

void cEmbeddedPatchRecallForm::ReplacePatchNameIntermediate(const QByteArray& unitName)
{
    // Links under way finish first; a builder that stays busy (a unit that never answers) does not
    // hold the page for more than the limit. A later unit change wins over one still waiting.
    const quint64 change = ++mUnitChanges;
    // The callback's flag is ignored: the intermediate is replaced whether the builder became idle
    // or the wait ran out.
    WhenSystemBuilderIdle(this, kRecallPageBuilderWaitMs, "unit's patch names followed regardless", SystemBuilderIsIdle,
                          [this, change, name = unitName.toStdString()](bool) {
                              // With changes 1 and 2 both waiting, mUnitChanges is 2, so the
                              // callback of change 1 returns and that of change 2 does the work.
                              if (change != mUnitChanges)
                                  return;
                              sEmbeddedPatchLoopSearch search;
                              search.mLocalUnitName = ThisUnitName().toLatin1().toStdString();
                              search.mFoundUnits = [this] { return mFoundUnits; };
                              // The type is worked out before the lock is taken, which keeps the
                              // registry locked just for the exchange.
                              const int type = cEmbeddedPatchLoopSearcher::GetUnitType(search, name);
                              cRegistryLocker locker;
                              // The old intermediate goes before the new one is made, so two of
                              // them do not feed the scene name at the same time.
                              delete mPatchNameIntermediate;
                              mPatchNameIntermediate = new cEmbeddedPatchRecallPatchNameInt(
                                  this, name, type, ShowDiscoveryNamePrefix().toStdString());
                          });
}

void cEmbeddedPatchRecallForm::UpdateSceneNumberRange()
{
    if (mSelectedUnitName == QLatin1String(kMyUnitName)) {
        // Each range is posted together with the value 1, because the number chosen for the
        // previous unit may lie outside the new range: scene 400 does not exist where the limit is
        // 250.
        mSceneNumberDriver->PostContinuousControllerRangeAndValue(1, 500, 1);
        return;
    }
    for (const sUnit& unit : mFoundUnits) {
        if (unit.mUnitName != mSelectedUnitName)
            continue;
        // The find text tells the kind of unit and so its number of scenes. A unit with any other
        // find text leaves the range as it was.
        if (unit.mFindText == QLatin1String(sFindTexts::kStageBox) || unit.mFindText == QLatin1String(sFindTexts::kDesktopSimulator))
            mSceneNumberDriver->PostContinuousControllerRangeAndValue(1, 250, 1);
        else if (unit.mFindText == QLatin1String(sFindTexts::kConsole))
            mSceneNumberDriver->PostContinuousControllerRangeAndValue(1, 500, 1);
    }
}

// The recall list ---------------------------------------------------------------------------------

void cEmbeddedPatchRecallForm::PostNewPatch(const cPatch& patch)
{
    // The slot may run after the caller's patch is gone, so it gets a copy of its own. Ownership
    // passes with the signal, and GotNewPatchSlot deletes the copy.
    auto* copy = new cPatch(patch);
    emit GotNewPatchSignal(copy);
}

void cEmbeddedPatchRecallForm::PostAddPatchName(const QString& name)
{
    emit SetAddPatchNameSignal(name);
}

QString cEmbeddedPatchRecallForm::DelayText(UWORD delay)
{
    QString text;
    // Minutes appear from 60 s up. A delay of 15692 is 15360 + 332 and gives "1m 1.3s"; one of 332
    // gives "1.3s".
    if (delay >= kRecallPageDelayPerMinute)
        text = QString::number(delay / kRecallPageDelayPerMinute)
            + QCoreApplication::translate("cValueInterpreterUnitsTr", "m", "Units: minutes") + QLatin1Char(' ');
    const double seconds = double(delay % kRecallPageDelayPerMinute) / 256.0;
    // Rounding to one decimal undoes the truncation in RecallDelayList: 332 / 256 is 1.297, shown
    // as 1.3.
    return text + QString::number(seconds, 'f', 1)
        + QCoreApplication::translate("cValueInterpreterUnitsTr", "s", "Units: seconds");
}

// Walks the scene data record by record and makes a row of each readable embedded recall, in data
// order. A record is a two-byte length, high byte first, followed by that many bytes, which begin
// with the record's name and its terminating zero. Damage inside one record skips that record; a
// length that runs past the data ends the walk, because the start of the next record is then
// unknown.
QStringList cEmbeddedPatchRecallForm::RecallRows(const UBYTE* data, ULONG length)
{
    QStringList rows;
    // The length comes with the data, so it is capped at the maximum data length before it serves
    // as the bound for every read below.
    length = std::min<ULONG>(length, ULONG(kMaxDataLength));
    const std::size_t nameLength = std::strlen(kRecordName);
    ULONG offset = 0;
    while (offset + 2 <= length) {
        const ULONG recordLength = (ULONG(data[offset]) << 8) | data[offset + 1];
        const ULONG start = offset + 2, end = start + recordLength;
        if (end > length) {
            VX_REPORT_ERROR("Scene record at %lu runs past the scene data", static_cast<unsigned long>(offset));
            break;
        }
        // The offset moves on before the contents are examined, so each continue below goes to the
        // next record instead of repeating this one.
        offset = end;
        // The comparison includes the terminating zero, so a longer name with the same beginning
        // does not match. The length test comes first to keep memcmp inside the record.
        if (recordLength < nameLength + 1 || std::memcmp(data + start, kRecordName, nameLength + 1) != 0)
            continue;
        // This is the position of the key byte count. The check below wants room for the count,
        // the keys, five bytes of version, scene and delay, and at least one byte of name: with
        // two keys, at + 8 must still lie before the end. The first half of the condition protects
        // the read of the count itself.
        ULONG at = start + ULONG(nameLength) + 1;
        // The key bytes, the version, the scene, the delay and a terminated unit name.
        if (at >= end || at + 1 + data[at] + 5 >= end + 0) {
            VX_REPORT_ERROR("Embedded recall record too short");
            continue;
        }
        at += 1 + data[at];
        const UBYTE version = data[at];
        // The offsets below hold for version 1, so a record of another version is reported and
        // left out.
        if (version != 1) {
            VX_REPORT_ERROR("Unknown Embedded Patch Recall Version");
            continue;
        }
        // Both numbers are stored high byte first: 0x01 0x2C is scene 300.
        const UWORD scene = UWORD((data[at + 1] << 8) | data[at + 2]);
        const UWORD delay = UWORD((data[at + 3] << 8) | data[at + 4]);
        const ULONG nameStart = at + 5;
        ULONG nameEnd = nameStart;
        // The scan for the terminating zero stops at the record's end, so a name without one
        // cannot run on into the next record.
        while (nameEnd < end && data[nameEnd] != 0)
            ++nameEnd;
        if (nameEnd >= end) {
            VX_REPORT_ERROR("Embedded recall record without a unit name end");
            continue;
        }
        const QString unit =
            QString::fromLatin1(reinterpret_cast<const char*>(data + nameStart), int(std::min<ULONG>(nameEnd - nameStart, kRecallPageUnitNameLength)));
        rows << QStringLiteral("%1 - Scene %2 - Delay %3").arg(unit).arg(scene).arg(DelayText(delay));
    }
    return rows;
}

void cEmbeddedPatchRecallForm::GotNewPatchSlot(cPatch* patch)
{
    // Ownership is taken before anything else, so the copy is freed on every way out, including
    // the early returns.
    std::unique_ptr<cPatch> owned(patch);
    if (owned == nullptr || mUi == nullptr)
        return;
    cListboxWidget* list = mUi->mCurrentPatchRecallPatchList;
    // The old rows go even when the new scene holds no data, so the list does not keep showing the
    // recalls of the scene before.
    list->DeleteAllItems();
    if (owned->mDataLength == 0)
        return;
    list->AddTextItems(RecallRows(owned->mData, owned->mDataLength));
    list->update();
    // This is also what turns Add on again after a successful AddRecall. During a loop search
    // EnableAddButtonSlot holds the button off in spite of it.
    emit EnableAddButtonSignal(true);
}

void cEmbeddedPatchRecallForm::SetAddPatchNameSlot(QString name)
{
    mUi->mAddPatcRecallPatchNameTextDisplay->SetText(name.trimmed());
}

void cEmbeddedPatchRecallForm::EnableAddButtonSlot(bool on)
{
    // Not while a search runs (a scene that arrives meanwhile offers Add too).
    mUi->mAddPatchRecallAddButton->setEnabled(on && mLoopSearch == nullptr);
}

void cEmbeddedPatchRecallForm::DeleteButtonPressed()
{
    const int row = mUi->mCurrentPatchRecallPatchList->GetSelectedIndex();
    // A negative index means that no row is selected; the second test catches an index the list no
    // longer has.
    if (row < 0 || !mUi->mCurrentPatchRecallPatchList->IsValidIndex(row) || mRecallIntermediate == nullptr)
        return;
    mRecallIntermediate->RemoveRecall(UWORD(row));
}

// Adding ------------------------------------------------------------------------------------------

void cEmbeddedPatchRecallForm::AddButtonPressed()
{
    if (mLoopSearch != nullptr)
        return;
    // Add goes off before the checks, so every early return below has to turn it on again.
    EnableAddButtonSlot(false);
    const QString thisUnit = ThisUnitName();
    // Units are told apart by name, so a target with the same name as this unit would be
    // ambiguous. The user is asked to rename instead.
    if (!thisUnit.isEmpty() && mSelectedUnitName == thisUnit) {
        EnableAddButtonSlot(true);
        mNameConflictPopup->Display();
        return;
    }
    const bool local = mSelectedUnitName == QLatin1String(kMyUnitName);
    // A scene that recalls itself on the own unit, such as scene 12 while scene 12 is being
    // edited, is a loop that needs no search.
    if (local && GetSceneNumber() == GetEditedSceneNumber()) {
        EnableAddButtonSlot(true);
        mLoopPopup->Display();
        return;
    }
    sEmbeddedPatchLoopSearch search;
    search.mLocalUnitName = thisUnit.toLatin1().left(kRecallPageUnitNameLength).toStdString();
    // The search gets its own copy of the unit list, because PopulateUnitsCombo may replace
    // mFoundUnits while the search is still running.
    search.mFoundUnits = [units = mFoundUnits] { return units; };
    const std::string target = mSelectedUnitName.toLatin1().left(kRecallPageUnitNameLength).toStdString();
    // A type of 4 is reported as an unknown box type, and no search is started for it.
    if (cEmbeddedPatchLoopSearcher::GetUnitType(search, target) == 4) {
        VX_REPORT_ERROR("Unknown Box Type in AddButtonPressed %s", target.c_str());
        // Nothing was searched: Add is offered again at once.
        EnableAddButtonSlot(true);
        return;
    }
    // The choice is noted as it stands now, since the controls stay usable during the search;
    // LoopSearchDone compares it with what is chosen by then.
    const sSearchedRecall searched { mSelectedUnitName, GetSceneNumber(), GetEditedSceneNumber() };
    // The search fetches each scene of the chain from its unit; the page goes on meanwhile and
    // continues when the search ends.
    mLoopSearch = new cEmbeddedPatchLoopSearchRun(std::move(search), this);
    // The weak pointer makes a result that arrives after the page is gone fall through without
    // effect.
    QPointer<cEmbeddedPatchRecallForm> page(this);
    mLoopSearch->Start(searched.mEditedScene, target, searched.mScene, [page, searched](int result) {
        if (page)
            page->LoopSearchDone(result, searched);
    });
}

void cEmbeddedPatchRecallForm::LoopSearchDone(int result, const sSearchedRecall& searched)
{
    if (mLoopSearch != nullptr) {
        // The search is calling this method from its own callback, so it is deleted later, not
        // under its own feet. The pointer is cleared now because EnableAddButtonSlot keeps Add off
        // as long as it is set.
        mLoopSearch->deleteLater();
        mLoopSearch = nullptr;
    }
    if (mUi == nullptr)
        return;
    // A unit or scene chosen while the search ran was not searched: Add is offered for it.
    if (searched.mUnit != mSelectedUnitName || searched.mScene != GetSceneNumber()
        || searched.mEditedScene != GetEditedSceneNumber()) {
        EnableAddButtonSlot(true);
        return;
    }
    switch (result) {
    case LOOP_SEARCH_NO_LOOP:
        // After a successful AddRecall Add stays off until a scene with data reaches
        // GotNewPatchSlot. If nothing was added, it is offered again here.
        if (mRecallIntermediate == nullptr || !mRecallIntermediate->AddRecall())
            EnableAddButtonSlot(true);
        break;
    case LOOP_SEARCH_OUT_OF_REACH:
        // A chain that could not be followed to its end is not proven free of loops, so the recall
        // is not added.
        mUnreachablePopup->Display();
        EnableAddButtonSlot(true);
        break;
    case LOOP_SEARCH_LOOP_FOUND:
        mLoopPopup->Display();
        EnableAddButtonSlot(true);
        break;
    // Any other result counts as a failed search: nothing is added and the user can try again.
    default:
        mSearchErrorPopup->Display();
        EnableAddButtonSlot(true);
        break;
    }
}
