/*
 * Shows the current and the next scene side by side and turns the current name green for a while
 * after a recall. Once the patch object is available, its queued signals drive the texts. The
 * recall timer is the only record of the highlight: ApplyStyles reads it to choose the colour, so
 * the timer is started or stopped before the styles are applied.
 */
#include "ui/toolbars/sceneindicationpanel.h"

#include "model/scenes/patchintermediate.h"
#include "ui/constants/styles.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/drawingutility.h"
#include "ui_sceneindicationpanel.h"

#include <QPainter>
#include <QTimer>

cSceneIndicationPanel::cSceneIndicationPanel(QWidget* parent)
    : cStyledPanel(parent)
    , mUi(std::make_unique<Ui::cSceneIndicationPanel>())
{
    mUi->setupUi(this);
    SetStyle(6, true);
    SetCornerRadius(6);
    SetBorderColour(QColor(100, 100, 100));
    SetBackgroundColour(QColor(0, 0, 0, 0));
    // An explicit hide keeps the panel hidden when its parent is shown; it appears only after a
    // show call of its own.
    hide();
    for (cTextDisplay* display : { mUi->mCurrentSceneTitle, mUi->mNextSceneTitle, mUi->mCurrentSceneLabel,
                                   mUi->mNextSceneLabel })
        display->SetAlignment(Qt::AlignCenter);
    mUi->mCurrentSceneLabel->SetTextFlags(Qt::TextSingleLine);
    mUi->mNextSceneLabel->SetTextFlags(Qt::TextSingleLine);
    ApplyStyles();

    mRecallTimer = new QTimer(this);
    mRecallTimer->setSingleShot(true);
    connect(mRecallTimer, &QTimer::timeout, this, &cSceneIndicationPanel::PatchRecallTimeOut);

    // A panel made after phase two is done fills itself at once instead of waiting for a call.
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (holder != nullptr && holder->IsPhaseTwoDone())
        AllEnquiriesComplete();
}

cSceneIndicationPanel::~cSceneIndicationPanel() = default;

void cSceneIndicationPanel::ApplyStyles()
{
    const sFontAndColour* title = mCompact ? &FC_SWIS_BLKCN_7_200_200_200 : &FC_SWIS_BLKCN_8_200_200_200;
    const sFontAndColour* name = mCompact ? &FC_SWIS_BLKCN_8_200_200_200 : &FC_SWIS_BLKCN_12_200_200_200;
    mUi->mCurrentSceneTitle->SetFontAndColour(title);
    mUi->mNextSceneTitle->SetFontAndColour(title);
    mUi->mNextSceneLabel->SetFontAndColour(name);
    if (IsHighlighted())
        mUi->mCurrentSceneLabel->SetFontAndColour(mCompact ? &FC_SWIS_BLKCN_8_50_200_50 : &FC_SWIS_BLKCN_12_50_200_50);
    else
        mUi->mCurrentSceneLabel->SetFontAndColour(name);
}

bool cSceneIndicationPanel::IsHighlighted() const
{
    // The null test is needed because the constructor applies the styles before it creates the
    // timer.
    return mRecallTimer != nullptr && mRecallTimer->isActive();
}

void cSceneIndicationPanel::AllEnquiriesComplete()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cPatchIntermediate* patches = holder != nullptr ? holder->GetPatchIntermediate() : nullptr;
    // Without a patch object mConnected stays false, so a later call can still connect. After a
    // success further calls do nothing, which prevents doubled connections.
    if (patches == nullptr || mConnected)
        return;
    mConnected = true;
    connect(patches, &cPatchIntermediate::PatchRecalled, this, &cSceneIndicationPanel::PatchRecalled,
            Qt::QueuedConnection);
    connect(patches, &cPatchIntermediate::NextPatchChanged, this, &cSceneIndicationPanel::NextPatchChanged,
            Qt::QueuedConnection);
    connect(patches, &cPatchIntermediate::PatchNameChanged, this, &cSceneIndicationPanel::PatchNameChanged,
            Qt::QueuedConnection);
    // A failed recall puts back the scene that is current when the queued call runs.
    connect(
        patches, &cPatchIntermediate::PatchRecallFailed, this,
        [this, patches] { RecallNotCarriedOut(patches->GetCurrentPatch(), patches->GetPatchName(patches->GetCurrentPatch())); },
        Qt::QueuedConnection);
    const UWORD current = patches->GetCurrentPatch();
    SetCurrentScene(current, patches->GetPatchName(current));
    const UWORD next = patches->GetNextPatch();
    SetNextScene(next, patches->GetPatchName(next));
}

void cSceneIndicationPanel::SetCurrentScene(UWORD number, const QString& name)
{
    // Both 0 and kNoScene mean no current scene and leave a bare title with an empty name; 12
    // gives "Current: 12".
    if (number == 0 || number == kNoScene) {
        mUi->mCurrentSceneTitle->SetText(tr("Current"));
        mUi->mCurrentSceneLabel->SetText(QString());
        return;
    }
    //: %1:Scene number
    mUi->mCurrentSceneTitle->SetText(tr("Current: %1").arg(number));
    mUi->mCurrentSceneLabel->SetText(name);
}

void cSceneIndicationPanel::SetNextScene(UWORD number, const QString& name)
{
    // Only kNoScene means none here; 0 is shown as a number like the others.
    if (number == kNoScene) {
        mUi->mNextSceneTitle->SetText(tr("Next"));
        mUi->mNextSceneLabel->SetText(QString());
        return;
    }
    //: %1:Scene number
    mUi->mNextSceneTitle->SetText(tr("Next: %1").arg(number));
    mUi->mNextSceneLabel->SetText(name);
}

void cSceneIndicationPanel::PatchRecalled(QString name, UWORD number)
{
    if (number == 0)
        return;
    SetCurrentScene(number, name);
    // Starting a running timer restarts it, so a second recall during the highlight gets the full
    // time again.
    mRecallTimer->start(kRecallHighlightMs);
    ApplyStyles();
}

void cSceneIndicationPanel::RecallNotCarriedOut(UWORD current, const QString& name)
{
    SetCurrentScene(current, name);
    // Stopped before the styles are applied, so the highlight of a recall that did not happen ends
    // at once.
    mRecallTimer->stop();
    ApplyStyles();
}

void cSceneIndicationPanel::PatchRecallTimeOut()
{
    // A single-shot timer is already inactive when it signals its timeout, so this brings back the
    // normal colour.
    ApplyStyles();
}

void cSceneIndicationPanel::NextPatchChanged(QString name, UWORD number)
{
    SetNextScene(number, name);
}

void cSceneIndicationPanel::PatchNameChanged(UWORD number)
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cPatchIntermediate* patches = holder != nullptr ? holder->GetPatchIntermediate() : nullptr;
    // Only the next scene follows a rename: the current scene's label names what was recalled and
    // keeps its text until the next recall.
    if (patches == nullptr || number != patches->GetNextPatch())
        return;
    SetNextScene(number, patches->GetPatchName(number));
}

// Rounds half the width to the nearest pixel, halves upwards: 100 gives 50 and 101 gives 51. The
// compact layout and the painted divider share it so that they line up.
int cSceneIndicationPanel::HalfWidth() const
{
    return static_cast<int>(width() * 0.5 + 0.5);
}

void cSceneIndicationPanel::SetCompactMode(bool compact)
{
    mCompact = compact;
    ApplyStyles();
    if (!compact)
        return;
    // The width is read at the time of the call, so the panel should have its intended width
    // before compact mode is set.
    const int half = HalfWidth();
    for (cTextDisplay* display : { mUi->mCurrentSceneTitle, mUi->mNextSceneTitle, mUi->mCurrentSceneLabel,
                                   mUi->mNextSceneLabel })
        display->setFixedWidth(half);
    // The extra pixel leaves a column free for the divider: at width 100 the current scene takes 0
    // to 49, the line is at 50 and the next scene starts at 51.
    mUi->mNextSceneTitle->move(half + 1, mUi->mNextSceneTitle->y());
    mUi->mNextSceneLabel->move(half + 1, mUi->mNextSceneLabel->y());
}

void cSceneIndicationPanel::paintEvent(QPaintEvent* event)
{
    // The base paints first, so the divider lies on top of the panel's frame and background.
    cStyledPanel::paintEvent(event);
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(QPen(QBrush(QColor(100, 100, 100)), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int x = HalfWidth();
    painter.drawLine(x, 0, x, height());
}
