/*
 * Holds a panel's plain picture, the pixmap painted from it and the list of controls bound to
 * parameter slots. SetBackgroundImage replaces picture and pixmap and drops the label list;
 * SetPrintedPlate replaces the pixmap alone, so the plain picture stays available for the next
 * print. From then on the event filter on the bound controls queues the printer when one of them
 * is shown or hidden.
 */
#include "fxpanels/framework/fxcontrolunitbase.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "ui/images/sharedpixmaps.h"

#include <QEvent>
#include <QPainter>

cFXControlUnitBase::cFXControlUnitBase(const char* formName, QWidget* parent, cFXUnit* fxUnit, int fxType)
    : cFormBase(parent)
    , mFormName(formName)
    , mFXType(fxType)
    , mFXUnit(fxUnit)
{
    setFixedSize(kWidth, kHeight);
    // The number in the name counts from 1: unit number 0 gives "1", and 0 stands for no unit.
    setObjectName(QStringLiteral("FXControlUnitBase: %1:  %2")
                      .arg(QString::fromLatin1(formName ? formName : ""))
                      .arg(fxUnit ? fxUnit->GetUnitNumber() + 1 : 0));
    // Qt no longer clears the panel before paintEvent, so the pixmap has to cover what is
    // repainted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cFXControlUnitBase::~cFXControlUnitBase() = default;

void cFXControlUnitBase::SetBackgroundImage(const QImage& image)
{
    mPlainBackground = image;
    mPlateLabels.clear();
    mBackgroundPixmap = sharedpixmaps::FromImage(image);
}

void cFXControlUnitBase::AddSlotControl(UWORD slot, cUserControl* control)
{
    // A null control is recorded too, without a filter, so readers of the list must expect null
    // entries.
    mSlotControls.push_back({ slot, control });
    if (control)
        control->installEventFilter(this);
}

bool cFXControlUnitBase::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // These two events report a control's own show or hide within its parent, so showing the whole
    // panel does not start a reprint.
    if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) && mPrintsLegends && mLegendPrinter
        && !mReprintPending) {
        mReprintPending = true;
        // After the change has shown and hidden all it does; the panel's own queue dies with it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before printing, so a control shown or hidden by the printer itself can
                // queue another run.
                mReprintPending = false;
                mLegendPrinter(this);
            },
            Qt::QueuedConnection);
    }
    return cFormBase::eventFilter(watched, event);
}

void cFXControlUnitBase::SetPrintedPlate(const QImage& printed, const QList<sPlateLabel>& labels,
                                         tLegendPrinter printer)
{
    mPlateLabels = labels;
    // Stays true from here on; SetBackgroundImage does not reset it.
    mPrintsLegends = true;
    mLegendPrinter = printer;
    mBackgroundPixmap = QPixmap::fromImage(printed);
    update();
}

void cFXControlUnitBase::paintEvent(QPaintEvent*)
{
    if (mBackgroundPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, mBackgroundPixmap.width(), mBackgroundPixmap.height()), mBackgroundPixmap,
                       QRect());
}

void cFXControlUnitBase::SetStateMapForLinearOffsetParam(cUserControlSwitch* control, sIFXDSPParameterType type)
{
    if (!control)
        return;
    // An empty table leaves the switch with the map it had.
    const std::vector<float> positions = cStateMapable::LinearOffsetPositions(control->GetNumberOfStates(), type);
    if (!positions.empty())
        control->SetStateMap(positions.data());
}
