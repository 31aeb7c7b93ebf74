// What the graphic EQ displays (the fader bank, the response graph) share: an interface mixed
// into the widget as a second base, and the network object through which the graphic EQ model
// reaches it. Driver methods: 0x1000 bypass (byte, non-zero = bypassed), 0x1001 flat switch and
// 0x1002 graphic set (not handled, reported), 0x1005 one band's five filter values (band byte,
// then five big-endian SLONG), 0x1006 redraw. The driver is neither ticked nor tocked; its calls
// come on the message pump, so displays store and repaint later.
#pragma once

#include "model/processing/graphiceqparameters.h"
#include "net/core/netobject.h"

class cGraphicEQWidgetDriver;

class cGraphicEQWidgetBase
{
public:
    cGraphicEQWidgetBase() = default;
    // Deletes the driver, if any, under the registry lock.
    virtual ~cGraphicEQWidgetBase();
    cGraphicEQWidgetBase(const cGraphicEQWidgetBase&) = delete;
    cGraphicEQWidgetBase& operator=(const cGraphicEQWidgetBase&) = delete;

    // The driver's name becomes the widget's Qt object name.
    virtual void SetObjectName(const char* name) = 0;
    virtual void SetBypassed(bool bypassed);
    virtual void SetGraphData(int band, SLONG a, SLONG b, SLONG c, SLONG d, SLONG e);
    virtual void RequestInvalidateGraph();

    cGraphicEQWidgetDriver* GetDriver() const { return mDriver; }

protected:
    // Creates the driver under the registry lock; once per widget.
    void CreateDriver(const char* name, UBYTE numberOfBands);
    // Deletes the driver under the registry lock. Widgets call it first in their destructors, so
    // that no message reaches a half-destroyed widget.
    void DestroyDriver();

private:
    cGraphicEQWidgetDriver* mDriver = nullptr;
};

class cGraphicEQWidgetDriver : public cNetObject
{
public:
    // The graph answers the graphic equaliser intermediate's methods.
    static constexpr cParameterMethod kBypassMethod = sGraphicEqParameters::M_IN;
    static constexpr cParameterMethod kFlatSwitchMethod = sGraphicEqParameters::M_FLATTEN;
    static constexpr cParameterMethod kGraphicSetMethod = sGraphicEqParameters::M_LONG_FORM;
    static constexpr cParameterMethod kGraphDataMethod = sGraphicEqParameters::M_COEFFICIENTS;
    static constexpr cParameterMethod kInvalidateGraphMethod = sGraphicEqParameters::M_CHANGED;
    static constexpr UWORD kGraphDataLength = 21;

    cGraphicEQWidgetDriver(const char* name, UBYTE numberOfBands, cGraphicEQWidgetBase* widget);
    ~cGraphicEQWidgetDriver() override;

    // Graph data shorter than 21 bytes, or for a band not below the band count, is reported and
    // dropped before it reaches the display.
    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cGraphicEQWidgetBase* mWidget;
    UBYTE mNumberOfBands;
};
