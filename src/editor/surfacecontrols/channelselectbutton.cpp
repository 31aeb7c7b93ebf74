/*
 * Draws one channel strip as a small framed panel and keeps it in step with the selection, name
 * and colour held elsewhere. SetChannelStripKey picks the strip and moves the listener
 * registrations along with it, while a click goes through SendSelection, which stores the new
 * selection, sends it and redraws. Incoming messages and notifications store their value and
 * request a redraw by signal, and UpdateUI rebuilds the whole look from the stored state. The
 * methods take the key lock and the look lock one after the other, not nested, so no locking order
 * is needed.
 */
#include "editor/surfacecontrols/channelselectbutton.h"

#include "console/managers/uinamecolourmanager.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "ui/constants/styles.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/kivuiutility.h"
#include "ui_channelselectbutton.h"

#include <QMouseEvent>

namespace {

constexpr int kStyledPanelLook = 7;
constexpr UBYTE kCornerRadius = 6;
const QColor kNoChannelColour(225, 225, 225);

// Looked up at each use instead of being kept, and null while no holder exists, so both callers
// check the result.
cUINameColourManager* NameColourManager()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder != nullptr ? holder->GetUINameColourManager() : nullptr;
}

} // namespace

cChannelSelectButton::cChannelSelectButton(const char* objectName, QWidget* parent)
    : QWidget(parent)
    , cNetObject(objectName, 1, false, false)
    , mUi(std::make_unique<Ui::cChannelSelectButton>())
{
    // A click asks the bank switcher manager to select (or clear) a channel: a request, told each
    // time; the manager holds the selection and tells it to the others.
    MarkParameterKinds({ { IndexOf(kSelectionMethod) } });
    connect(this, &cChannelSelectButton::RequestUpdateUI, this, &cChannelSelectButton::UpdateUI,
            Qt::QueuedConnection);
    mUi->setupUi(this);
    mUi->mStyledPanel->SetStyle(kStyledPanelLook, false);
    mUi->mStyledPanel->SetCornerRadius(kCornerRadius);
    mUi->mStyledPanel->SetBorderWidth(1);
    mUi->mStyledPanel->SetBorderColour(mColour);
    mUi->mChannelType->SetFontAndColour(&FC_SWIS_BLKCN_8_255_255_255);
    mUi->mChannelName->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    mUi->mChannelType->SetAlignment(Qt::AlignCenter);
    mUi->mChannelName->SetAlignment(Qt::AlignCenter);
    UpdateUI();
    AddParameterLinkingCommand(kBankSwitcherManagerName, MethodOf(sBankSwitcherManagerParameters::P_SELECTED_CHANNEL),
                               mObjectName, kSelectionMethod, true, 0, 1);
}

cChannelSelectButton::~cChannelSelectButton()
{
    // Listeners go first, while the key they were registered under can still be read.
    StopListening();
    cRegistryLocker locker;
    Unregister();
}

void cChannelSelectButton::StopListening()
{
    if (!mListening)
        return;
    // Cleared even if the manager is gone, so a second call does nothing. The removal uses the
    // current key, so this has to run before mKey is replaced.
    mListening = false;
    if (cUINameColourManager* names = NameColourManager()) {
        const sChannelStripKey key = GetChannelStripKey();
        names->RemoveNameChangeListener(this, key);
        names->RemoveColourChangeListener(this, key);
    }
}

void cChannelSelectButton::SetChannelStripKey(sChannelStripKey key)
{
    // Must come before the new key is stored, or the old strip's registrations would be looked for
    // under the new key and stay behind.
    StopListening();
    {
        QWriteLocker locker(&mKeyLock);
        mKey = key;
    }
    cUINameColourManager* names = NameColourManager();
    if (key.mStripType != STRIP_NONE && names != nullptr) {
        {
            QMutexLocker locker(&mLookLock);
            mColour = names->GetColour(key);
            mName = names->GetName(key);
        }
        names->AddNameChangeListener(this, key);
        names->AddColourChangeListener(this, key);
        mListening = true;
    }
    UpdateUI();
}

sChannelStripKey cChannelSelectButton::GetChannelStripKey() const
{
    QReadLocker locker(&mKeyLock);
    return mKey;
}

sChannelStripKey cChannelSelectButton::GetSelectedChannelStripKey() const
{
    QReadLocker locker(&mKeyLock);
    return mSelectedKey;
}

bool cChannelSelectButton::IsSelected() const
{
    QReadLocker locker(&mKeyLock);
    // An empty button is never the selected one, not even while nothing is selected.
    return mKey.mStripType != STRIP_NONE && mSelectedKey == mKey;
}

void cChannelSelectButton::SelectOwnChannel()
{
    // Unlike a click this does not toggle: stepping onto a channel that is already selected keeps
    // it selected.
    SendSelection(GetChannelStripKey());
}

void cChannelSelectButton::SendSelection(sChannelStripKey key)
{
    {
        // Stored before sending, so IsSelected answers correctly at once without waiting for the
        // selection to come back over the network.
        QWriteLocker locker(&mKeyLock);
        mSelectedKey = key;
    }
    {
        cRegistryLocker locker;
        cVXNetMessage message;
        PrepareInform(message, kSelectionMethod, 2);
        message.SetSource(kNoHandle);
        message.SetUBYTE(UBYTE(key.mStripType), 0);
        message.SetUBYTE(key.mStripNumber, 1);
        InformEvent(message);
    }
    // A direct call, not the queued signal, so SendSelection belongs on the GUI thread. The
    // registry lock is already released here.
    UpdateUI();
}

void cChannelSelectButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || GetChannelStripKey().mStripType == STRIP_NONE)
        return;
    SendSelection(IsSelected() ? sChannelStripKey {} : GetChannelStripKey());
}

void cChannelSelectButton::EntrypointMessage(cVXNetMessage& message)
{
    // Only the selection parameter is handled here; every other method is left to the base class.
    if (message.GetMethod() != kSelectionMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!message.HasBytes(0, 2))
        return;
    {
        QWriteLocker locker(&mKeyLock);
        mSelectedKey = sChannelStripKey { eChannelStripType(message.GetUBYTE(0)), message.GetUBYTE(1) };
    }
    emit RequestUpdateUI();
}

void cChannelSelectButton::NameChanged(sChannelStripKey key, QString name)
{
    // A notification for the previous strip can still arrive while the button is being given
    // another one; comparing keys drops it.
    if (!(key == GetChannelStripKey()))
        return;
    {
        QMutexLocker locker(&mLookLock);
        mName = name;
    }
    emit RequestUpdateUI();
}

void cChannelSelectButton::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (!(key == GetChannelStripKey()))
        return;
    {
        QMutexLocker locker(&mLookLock);
        mColour = LCDBacklightQColor(colour);
    }
    emit RequestUpdateUI();
}

void cChannelSelectButton::UpdateUI()
{
    // These defaults are the complete look of an empty button: grey frame, transparent background,
    // no text.
    QColor border = kNoChannelColour;
    QColor background(0, 0, 0, 0);
    UBYTE borderWidth = 1;
    QString typeText;
    QString nameText;
    const sChannelStripKey key = GetChannelStripKey();
    if (key.mStripType != STRIP_NONE) {
        QColor colour;
        {
            QMutexLocker locker(&mLookLock);
            colour = mColour;
            // The full name stays stored and is cut only for display: "Guitar" shows as "Guita".
            nameText = mName.left(kNameLength);
        }
        // Strip numbers count from 0 and are shown from 1, so number 4 reads "5". The addition
        // also turns the byte into an int, which arg prints as a number.
        typeText = cKivUIUtility::GetShortChannelTypeName(key.mStripType, true) + QStringLiteral(" %1").arg(key.mStripNumber + 1);
        border = colour;
        // Called after the look lock is released, because IsSelected takes the key lock.
        if (IsSelected()) {
            background = colour;
            // The alpha is changed on a copy, so the border keeps the full channel colour.
            background.setAlpha(kHighlightAlpha);
            borderWidth = 3;
        }
    }
    mUi->mStyledPanel->SetBorderWidth(borderWidth);
    mUi->mStyledPanel->SetBorderColour(border);
    mUi->mStyledPanel->SetBackgroundColour(background);
    mUi->mChannelName->SetText(nameText);
    mUi->mChannelType->SetText(typeText);
}
