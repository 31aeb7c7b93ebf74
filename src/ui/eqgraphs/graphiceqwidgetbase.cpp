/*
 * Carries network messages for a graphic EQ display to the widget that shows it. CreateDriver
 * builds the driver under the registry lock; EntrypointMessage then checks each payload it reads
 * and calls the matching virtual of the widget. The defaults here merely report an error, so a
 * display overrides the calls it supports. The driver holds a plain pointer to the widget and must
 * be gone before the widget is.
 */
#include "ui/eqgraphs/graphiceqwidgetbase.h"

#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

cGraphicEQWidgetBase::~cGraphicEQWidgetBase()
{
    DestroyDriver();
}

// Clearing the pointer makes a second call harmless, so a subclass destructor can call this and
// the base destructor can run it again.
void cGraphicEQWidgetBase::DestroyDriver()
{
    cRegistryLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cGraphicEQWidgetBase::SetBypassed(bool)
{
    VX_REPORT_ERROR("cGraphicEQWidgetBase::SetBypassed() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::SetGraphData(int, SLONG, SLONG, SLONG, SLONG, SLONG)
{
    VX_REPORT_ERROR("cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::RequestInvalidateGraph()
{
    VX_REPORT_ERROR("cGraphicEQWidgetBase::RequestGraphRedraw() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::CreateDriver(const char* name, UBYTE numberOfBands)
{
    cRegistryLocker lock;
    if (mDriver) {
        VX_REPORT_ERROR("Graphic EQ display \"%s\" already has a driver", name);
        return;
    }
    // The driver's constructor calls back into SetObjectName before this assignment, so
    // GetDriver() still returns null during that call.
    mDriver = new cGraphicEQWidgetDriver(name, numberOfBands, this);
}

cGraphicEQWidgetDriver::cGraphicEQWidgetDriver(const char* name, UBYTE numberOfBands, cGraphicEQWidgetBase* widget)
    : cNetObject(name, UWORD(7 + 4 * numberOfBands), false, false)
    , mWidget(widget)
    , mNumberOfBands(numberOfBands)
{
    // The flatten command, the band records told one band after another and the notice that the
    // curve changed are events.
    MarkParameterKinds({ { IndexOf(kFlatSwitchMethod) }, { IndexOf(kGraphDataMethod), 2 } });
    mWidget->SetObjectName(GetObjectName());
}

cGraphicEQWidgetDriver::~cGraphicEQWidgetDriver()
{
    // Done here, while this class's EntrypointMessage and members still exist.
    Unregister();
}

void cGraphicEQWidgetDriver::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kBypassMethod:
        if (message.GetLength() < 1) {
            VX_REPORT_ERROR("\"%s\": bypass message of %d bytes", GetObjectName(), message.GetLength());
            return;
        }
        mWidget->SetBypassed(message.GetUBYTE(0) != 0);
        return;
    case kFlatSwitchMethod:
        VX_REPORT_ERROR("Graphic EQ Widget M_GEQ_FLAT_SWITCH NOT IMPLEMENTED");
        return;
    case kGraphicSetMethod:
        VX_REPORT_ERROR("Graphic EQ Widget M_GEQ_GRAPHIC_SET NOT IMPLEMENTED");
        return;
    // The 21 bytes are one band byte plus five 4-byte values, hence offsets 1, 5, 9, 13 and 17.
    // Bands count from 0, so with 28 bands 27 is the highest accepted.
    case kGraphDataMethod: {
        if (message.GetLength() < kGraphDataLength) {
            VX_REPORT_ERROR("\"%s\": graph data of %d bytes", GetObjectName(), message.GetLength());
            return;
        }
        const int band = message.GetUBYTE(0);
        if (band >= mNumberOfBands) {
            VX_REPORT_ERROR("\"%s\": graph data for band %d of %d", GetObjectName(), band, mNumberOfBands);
            return;
        }
        mWidget->SetGraphData(band, message.GetSLONG(1), message.GetSLONG(5), message.GetSLONG(9),
                              message.GetSLONG(13), message.GetSLONG(17));
        return;
    }
    case kInvalidateGraphMethod:
        mWidget->RequestInvalidateGraph();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}
