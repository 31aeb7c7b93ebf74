#include "fxpanels/framework/fxcontrolunitbase.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/framework/usercontrolswitch.h"

#include <QPainter>

cFXControlUnitBase::cFXControlUnitBase(const char* formName, QWidget* parent, cFXUnit* fxUnit, int fxType)
    : cFormBase(parent)
    , mFormName(formName)
    , mFXType(fxType)
    , mFXUnit(fxUnit)
{
    setFixedSize(kWidth, kHeight);
    setObjectName(QStringLiteral("FXControlUnitBase: %1:  %2")
                      .arg(QString::fromLatin1(formName ? formName : ""))
                      .arg(fxUnit ? fxUnit->GetUnitNumber() + 1 : 0));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cFXControlUnitBase::~cFXControlUnitBase() = default;

void cFXControlUnitBase::SetBackgroundImage(const QImage& image)
{
    mPlainBackground = image;
    mPlateLabels.clear();
    mBackgroundPixmap = QPixmap::fromImage(image);
}

void cFXControlUnitBase::SetPrintedPlate(const QImage& printed, const QList<sPlateLabel>& labels)
{
    mPlateLabels = labels;
    mPrintsLegends = true;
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
    const std::vector<float> positions = cStateMapable::LinearOffsetPositions(control->GetNumberOfStates(), type);
    if (!positions.empty())
        control->SetStateMap(positions.data());
}
