/*
 * Builds the text of a scene row, paints it and keeps it current with the patch data. A row holds
 * only its scene index; name and stored state are asked of the patch intermediate at each paint,
 * so a change signal has only to be passed on as a description change or a repaint request.
 * PaintIcon leaves the icon's place in mIconRect and the dustbin row's HandlePress tests against
 * it, so a row must have been painted before its dustbin can be hit.
 */
#include "ui/lists/scenelistwidgetpainter.h"

#include "model/scenes/patchintermediate.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kSceneTextLeft = 5;
constexpr int kSceneIconRightMargin = 7;
constexpr int kSceneArtTop = 4;
constexpr int kSceneArtBottom = 7;
const QColor kMarkedColour(128, 40, 22, 128);

cPatchIntermediate* HolderPatchIntermediate()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder != nullptr ? holder->GetPatchIntermediate() : nullptr;
}

} // namespace

// Takes whatever intermediate the holder has at this moment; the row does not look again later.
// Asking through ExistingInstance means that making a row does not create the holder.
cSceneListWidgetPainter::cSceneListWidgetPainter(UWORD sceneIndex, QObject* parent)
    : cSceneListWidgetPainter(sceneIndex, parent, HolderPatchIntermediate())
{
}

cSceneListWidgetPainter::cSceneListWidgetPainter(UWORD sceneIndex, QObject* parent, cPatchIntermediate* patches)
    : cAbstractListItem(parent)
    , mSceneIndex(sceneIndex)
    , mPatches(patches)
{
    if (patches == nullptr)
        return;
    // Changes of all patches arrive here and the slots pick out their own. PatchAllocationChanged
    // is virtual, so in a dustbin row this connection runs the override.
    connect(patches, &cPatchIntermediate::PatchNameChanged, this, &cSceneListWidgetPainter::PatchNameChanged,
            Qt::QueuedConnection);
    connect(patches, &cPatchIntermediate::PatchAllocationChanged, this,
            &cSceneListWidgetPainter::PatchAllocationChanged, Qt::QueuedConnection);
}

cSceneListWidgetPainter::~cSceneListWidgetPainter() = default;

QString cSceneListWidgetPainter::GetDescription() const
{
    const QString name = mPatches != nullptr ? mPatches->GetPatchName(GetPatchNumber()) : QString();
    return QStringLiteral("%1)  ").arg(GetPatchNumber()) + name;
}

bool cSceneListWidgetPainter::IsStored() const
{
    return mPatches != nullptr && mPatches->IsPatchAllocated(GetPatchNumber());
}

void cSceneListWidgetPainter::PaintDescription(QPainter* painter, const QRect& rowRect) const
{
    const QRect textRect(QPoint(rowRect.left() + kSceneTextLeft, rowRect.top()), rowRect.bottomRight());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
}

void cSceneListWidgetPainter::PaintIcon(QPainter* painter, const QRect& rowRect, const QImage& icon)
{
    const int w = icon.width();
    const int h = icon.height();
    const int left = rowRect.right() - kSceneIconRightMargin - w;
    const int bandTop = rowRect.top() + kSceneArtTop;
    // Centres the icon between 4 pixels below the row's top and 7 above its bottom. For a row from
    // 0 to 39 and an 18 pixel tick: 4 + (39 - 7 - 4 - 18) / 2 = 9.
    const int top = bandTop + (rowRect.bottom() - kSceneArtBottom - bandTop - h) / 2;
    mIconRect = QRect(left, top, w, h);
    painter->drawImage(mIconRect, icon);
}

void cSceneListWidgetPainter::Paint(QPainter* painter, const QRect& rowRect)
{
    PaintDescription(painter, rowRect);
    if (IsStored())
        PaintIcon(painter, rowRect, cImageManager::Instance()->GetIconImages().GetGreenTick18x18());
    // Drawn last and half transparent, so the text and the tick show through the mark.
    if (mMarked)
        painter->fillRect(rowRect, kMarkedColour);
}

void cSceneListWidgetPainter::PatchNameChanged(UWORD patch)
{
    if (patch == GetPatchNumber())
        emit DescriptionChanged();
}

void cSceneListWidgetPainter::PatchAllocationChanged(UWORD patch)
{
    if (patch == GetPatchNumber())
        emit NeedsRepaint();
}

cSceneListWidgetPainterWithDelete::cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD cuePosition,
                                                                     QObject* parent)
    : cSceneListWidgetPainter(sceneIndex, parent)
    , mCuePosition(cuePosition)
{
}

cSceneListWidgetPainterWithDelete::cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD cuePosition,
                                                                     QObject* parent, cPatchIntermediate* patches)
    : cSceneListWidgetPainter(sceneIndex, parent, patches)
    , mCuePosition(cuePosition)
{
}

cSceneListWidgetPainterWithDelete::~cSceneListWidgetPainterWithDelete() = default;

void cSceneListWidgetPainterWithDelete::Paint(QPainter* painter, const QRect& rowRect)
{
    PaintDescription(painter, rowRect);
    PaintIcon(painter, rowRect, cImageManager::Instance()->GetIconImages().GetDustbinIcon21x22());
}

bool cSceneListWidgetPainterWithDelete::HandlePress(int x)
{
    const QRect icon = GetIconRect();
    // Only x is tested, so the full height of the icon's column counts. Before the first paint the
    // rectangle is null and the press is left unhandled.
    if (icon.isNull() || x < icon.left() || x > icon.right())
        return false;
    emit RequestDeletion(this);
    return true;
}

// No tick is drawn on this row, so a change of the stored state needs no repaint.
void cSceneListWidgetPainterWithDelete::PatchAllocationChanged(UWORD)
{
}
