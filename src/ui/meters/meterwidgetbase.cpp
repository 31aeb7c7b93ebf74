/*
 * Connects a widget to one parameter on the network and paints level bars. A derived Setup has to
 * make the network object first, since its name is the destination AddLevelLink puts into the
 * linking command. Readings come back through EntrypointMessage, which checks their length and
 * passes them to the owner's virtual handlers. The bar painter does not depend on any of this: it
 * takes a length in pixels, posts a repaint of the difference and splits the bar into two pieces
 * when Qt paints it.
 */
#include "ui/meters/meterwidgetbase.h"

#include "net/core/convert.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "net/core/registryrouter.h"
#include "net/core/vxnetmessage.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QPainter>
#include <algorithm>

void cMeterWidgetBase::NewMeterState(bool)
{
}

void cMeterWidgetBase::CreateNetObject(const char* name)
{
    if (mAudioObject) {
        VX_REPORT_ERROR("Meter \"%s\" already has its network object", name);
        return;
    }
    // Messages are delivered under the registry lock, so holding it here keeps them away until the
    // object is built and mAudioObject is set.
    cRegistryLocker locker;
    mAudioObject = new cMeterWidgetNetObject(name, this);
}

void cMeterWidgetBase::AddLevelLink(const char* objectName, cParameterMethod parameterMethod, UBYTE remove)
{
    AddParameterLinkingCommand(objectName, parameterMethod, GetNetObjectName(), cParameterMethod(M_METER_WIDGET_LEVEL),
                               false, remove, 0);
    if (remove == 0) {
        mLinkedObjectName = objectName;
        mLinkedParameter = parameterMethod;
    } else {
        // A removal forgets the remembered link without comparing names, so IsLinked() is false
        // afterwards whichever source was passed.
        mLinkedObjectName.clear();
        mLinkedParameter = 0;
    }
}

void cMeterWidgetBase::Unlink()
{
    if (mLinkedObjectName.empty())
        return;
    // A copy, because Link() leads to AddLevelLink, which clears mLinkedObjectName; a pointer into
    // that member would not stay valid through the call.
    const std::string name = mLinkedObjectName;
    Link(name.c_str(), cParameterMethod(mLinkedParameter), 0xFF);
}

void cMeterWidgetBase::LinkToMeteringRepeater(cParameterMethod parameterMethod, UBYTE remove)
{
    // There is room to remember one link. Adding a second without removing the first would
    // overwrite the name and parameter needed to unsubscribe it, and both sources would drive the
    // meter.
    if (remove == 0 && IsLinked())
        Unlink();
    Link(sMeteringRepeaterParameters::kObjectName, parameterMethod, remove);
}

void cMeterWidgetBase::LinkToMeterPoint(const sMeterPoint& point, UBYTE remove)
{
    LinkToMeteringRepeater(cParameterMethod(cMeteringUtility::GetParamPoint(point)), remove);
}

const char* cMeterWidgetBase::GetNetObjectName() const
{
    return mAudioObject ? mAudioObject->GetObjectName() : "";
}

cMeterWidgetNetObject::cMeterWidgetNetObject(const char* name, cMeterWidgetBase* owner)
    : cNetObject(name, 0, false, false)
    , mOwner(owner)
{
    // No parameters of its own: the readings come to it as the destination of a link.
    MarkParameterKinds();
}

cMeterWidgetNetObject::~cMeterWidgetNetObject()
{
    // Done here while the object is still whole: after this body, virtual calls no longer reach
    // the EntrypointMessage above.
    Unregister();
}

void cMeterWidgetNetObject::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_METER_WIDGET_LEVEL:
        // The level takes two bytes from offset 0. A shorter message is reported and dropped, and
        // the meter keeps its last reading.
        if (!message.HasBytes(0, 2)) {
            VX_REPORT_ERROR("Meter \"%s\": level message too short (%d bytes)", mObjectName, message.GetLength());
            return;
        }
        mOwner->NewMeterValue(message.GetSWORD(0));
        return;
    case M_METER_WIDGET_STATE:
        if (!message.HasBytes(0, 1)) {
            VX_REPORT_ERROR("Meter \"%s\": state message without its byte", mObjectName);
            return;
        }
        mOwner->NewMeterState(UBYTEToBool(message.GetUBYTE(0)));
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

cBasicMeterWidget::cBasicMeterWidget(QWidget* parent)
    : QWidget(parent)
{
    resize(3, 123);
}

int cBasicMeterWidget::GetMaxPixels() const
{
    if (mAlignment == 1)
        return width();
    if (mAlignment != 0)
        VX_REPORT_ERROR("Unhandled Alignment: %d", mAlignment);
    return height();
}

QRect cBasicMeterWidget::ChangedStrip(int oldPixels, int newPixels) const
{
    const int lo = std::min(oldPixels, newPixels);
    const int hi = std::max(oldPixels, newPixels);
    const int w = width();
    const int h = height();
    // A QRect made from two points includes both corners. With a height of 100 and a change from
    // 20 to 30 pixels this gives rows 70 to 80: the ten rows that change, 70 to 79, and one more.
    if (mAlignment == 0)
        return QRect(QPoint(0, h - hi), QPoint(w - 1, h - lo));
    if (mAlignment == 1)
        return QRect(QPoint(lo, 0), QPoint(hi, h - 1));
    VX_REPORT_ERROR("Unhandled Alignment: %d", mAlignment);
    return QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
}

void cBasicMeterWidget::SetLevelInPixels(int pixels)
{
    // Storing and fetching the old value is one atomic step, so the strip is measured from the
    // level that this call really replaced.
    const int old = mLevelInPixels.exchange(pixels);
    if (old == pixels)
        return;
    UpdateRectLater(this, ChangedStrip(old, pixels));
}

void cBasicMeterWidget::SetOpaquePaint()
{
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void cBasicMeterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mShowUnlitOnly.load()) {
        painter.drawPixmap(0, 0, mUnlitPixmap);
        return;
    }
    // Read once, so that both pieces meet at the same edge even if another thread stores a new
    // level during the paint.
    const int l = GetLevelInPixels();
    const int w = width();
    const int h = height();
    auto piece = [&painter](const QPixmap& pixmap, const QRect& rect) {
        if (rect.width() > 0 && rect.height() > 0)
            painter.drawPixmap(rect, pixmap, rect);
    };
    int alignment = mAlignment;
    bool fromOrigin = mLitFromOrigin;
    // An unknown alignment is drawn as a vertical bar lit from the bottom, which agrees with
    // GetMaxPixels falling back to the height.
    if (alignment != 0 && alignment != 1) {
        VX_REPORT_ERROR("Unhandled Alignment: %d", alignment);
        alignment = 0;
        fromOrigin = true;
    }
    if (alignment == 0) {
        const QRect top(0, 0, w, h - l);
        const QRect bottom(0, h - l, w, l);
        piece(mUnlitPixmap, fromOrigin ? top : bottom);
        piece(mLitPixmap, fromOrigin ? bottom : top);
    } else {
        const QRect left(0, 0, l, h);
        const QRect right(l, 0, w - l, h);
        piece(mUnlitPixmap, fromOrigin ? right : left);
        piece(mLitPixmap, fromOrigin ? left : right);
    }
}
