/*
 * Builds the equaliser's controls on a widget it does not own and ties them to the network by
 * name. The constructor creates first and links second; DriverName and BoxName serve both steps,
 * so the names used for linking agree with those the drivers were given. Once linked, values pass
 * between the controls and the intermediate object without further code here. What remains is
 * visibility: the graph and the band panels overlap on the parent, and SetGraphView shows one or
 * the other. Views that hide the edit boxes first release the external controller from them.
 */
#include "fxpanels/page/fxpeqobject.h"

#include "console/channels/channel.h"
#include "console/channels/channelmanager.h"
#include "console/routing/discoveredunit.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/parametriceqparameters.h"
#include "model/surface/copypasteresetswitchinterpreter.h"
#include "net/core/continuouscontroller.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/records/valueformat.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/visibilitymanagers.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/eqgraphs/eqtypeswitchdriver.h"
#include "ui/eqgraphs/equsercontrolvisibilitymanager.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>

namespace {

// Indexed by eBand. The names become part of the edit boxes' driver names, so they are more than
// display text.
const char* const kBandNames[] = { "LF", "LM", "HM", "HF" };
// Border colours in eBand order; the two shelf panels take the first and the last, matching their
// bands.
const QColor kBandColours[] = { QColor(0, 255, 0), QColor(0, 255, 255), QColor(0, 0, 255), QColor(255, 0, 0) };
// Raw limits handed to each band's frequency driver, the lower first. Neighbouring bands overlap:
// LF runs up to 0x6597 while LM already starts at 0x3854. LinkControls also links the range of
// each box to the intermediate.
constexpr UWORD kFrequencyRanges[][2] = { { 0x29CB, 0x6597 }, { 0x3854, 0x8F63 }, { 0x7D62, 0xD5B5 }, { 0xA162, 0xDD2E } };
// The intermediate's parameters of each band (+ band) of a four-band channel equaliser.
using sPEQ = sParametricEqIntermediateParameters;
// The range, frequency, width and gain constants hold the method of band 0, and the band index is
// added to reach the others: kGainMethod + 2 is the gain of HM. This relies on the methods of one
// kind being numbered consecutively by band.
constexpr cParameterMethod kRangeMethod =
    cParameterMethod(sPEQ::BandMethod(sPEQ::kChannelBands, sPEQ::BAND_FREQUENCY_RANGE, 0));
constexpr cParameterMethod kFrequencyMethod =
    cParameterMethod(sPEQ::BandMethod(sPEQ::kChannelBands, sPEQ::BAND_FREQUENCY, 0));
constexpr cParameterMethod kWidthMethod = cParameterMethod(sPEQ::BandMethod(sPEQ::kChannelBands, sPEQ::BAND_WIDTH, 0));
constexpr cParameterMethod kGainMethod = cParameterMethod(sPEQ::BandMethod(sPEQ::kChannelBands, sPEQ::BAND_GAIN, 0));
constexpr cParameterMethod kInOutMethod = sPEQ::M_BYPASS;
constexpr cParameterMethod kLowTypeMethod = cParameterMethod(sPEQ::BandMethod(sPEQ::kChannelBands, sPEQ::BAND_TYPE, 0));
// Types are not reached by adding a band index: only the two outer bands have a type switch here,
// so the last band is named directly.
constexpr cParameterMethod kHighTypeMethod =
    cParameterMethod(sPEQ::BandMethod(sPEQ::kChannelBands, sPEQ::BAND_TYPE, sPEQ::kChannelBands - 1));

// Qt returns the source text when no translation matches, so a label such as IN still appears in
// an untranslated language.
QString PEQCommonTr(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

} // namespace

// The index counts from zero and the name from one: fxIndex 2 gives "FX 3", which then starts the
// name of each driver made here.
cFXPEQObject::cFXPEQObject(QWidget* parent, UBYTE fxIndex, cChannelManager* channels)
    : QObject(parent)
    , mFXIndex(fxIndex)
    , mFXName(QStringLiteral("FX %1").arg(int(fxIndex) + 1))
    , mParentWidget(parent)
    , mExternalControllerManager(cExternalControllerManagerBase::GetInstalled())
{
    if (channels)
        mChannel = channels->GetChannel(eChannelStripType(12), fxIndex);
    // HidePanel dereferences the widgets that CreateControls makes, so creation has to come before
    // it.
    CreateControls();
    LinkControls();
    HidePanel();
}

// The visibility managers are made with a null parent, so no Qt parent deletes them and it has to
// be done here. The lock is held until the function ends, covering the managers as well as their
// drivers.
cFXPEQObject::~cFXPEQObject()
{
    // The drivers hand band types to the managers on the message pump: they go first, under the
    // registry lock, so that no type arrives for a manager already gone.
    cRegistryLocker lock;
    delete mLowVisibilityDriver;
    delete mHighVisibilityDriver;
    delete mLowVisibility;
    delete mHighVisibility;
}

// For the first FX, the suffix "PEQ Graph Widget" gives "FX 1 PEQ Graph Widget". The result is a
// temporary at most call sites, so a c_str() taken from it lasts only until the end of that full
// expression.
std::string cFXPEQObject::DriverName(const char* suffix) const
{
    return mFXName.toStdString() + " " + suffix;
}

// The format must hold exactly two %s, for the FX name and then the band name. "%s PEQ %s Gain TFT
// Edit Box" for FX 2 and band 1 gives "FX 2 PEQ LM Gain TFT Edit Box".
std::string cFXPEQObject::BoxName(const char* format, int band) const
{
    // snprintf cuts a result longer than 95 characters instead of writing past the array, leaving
    // room for the closing zero.
    char name[96];
    std::snprintf(name, sizeof name, format, mFXName.toLatin1().constData(), kBandNames[band]);
    return name;
}

void cFXPEQObject::CreateControls()
{
    const sFontAndColour* style = &FC_SWIS_BLKCN_12_255_255_255;
    // Returns both the labelled component and the button inside it: showing and hiding works on
    // the component, while the driver and the switch settings need the button.
    const auto labelledSwitch = [&](const char* label, eSwitchStyle switchStyle, QRect geometry) {
        auto* button = new cSwitchWidget(mParentWidget);
        button->SetStyle(switchStyle);
        button->setFixedSize(60, 35);
        auto* component = new cLabeledComponent(mParentWidget);
        component->Setup(PEQCommonTr(label), style, button, 2, 0);
        component->setGeometry(geometry);
        return std::make_pair(component, button);
    };
    std::tie(mInOutComponent, mInOutSwitch) = labelledSwitch("IN", GREEN_BUTTON_STYLE, { 10, 75, 60, 58 });
    mInOutSwitch->SetDisplayNextState(true);
    // The wrapper's pointer is not kept. LinkControls reaches it through its name alone, so the
    // text here and the text there must stay the same.
    new cSwitchControlDriverWrapper(mInOutSwitch, DriverName("PEQ In Out Switch").c_str());
    std::tie(mSelectComponent, mSelectSwitch) = labelledSwitch("SEL", GREEN_ROUND_BUTTON_STYLE, { 10, 145, 60, 61 });
    mSelectSwitch->SetMomentary(true);
    new cSwitchControlDriverWrapper(mSelectSwitch, DriverName("PEQ Select Switch").c_str());

    mGraph = new cParametricWidget(mParentWidget);
    mGraph->setGeometry(95, 10, 500, 226);
    mMeter = new cStereoReadyMeterContainer(mParentWidget);
    mMeter->setGeometry(622, 17, 11, 212);

    // Makes the type switch of an outer band in a bordered panel of its own. The panel is the
    // return value, so the switch goes out through created; position is 0 for the low shelf and 1
    // for the high one.
    const auto shelf = [&](int x, const QColor& border, eSwitchStyle switchStyle, const char* suffix, int position,
                           cSwitchWidget** created) {
        auto* panel = new cStyledPanel(mParentWidget);
        panel->setGeometry(x, 66, 56, 116);
        panel->SetStyle(11, true);
        panel->SetBorderColour(border);
        auto* button = new cSwitchWidget(panel);
        button->SetStyle(switchStyle);
        button->setGeometry(5, 5, 46, 106);
        cEQTypeSwitchDriver::CreateWrapper(button, DriverName(suffix).c_str(), position);
        *created = button;
        return panel;
    };
    mLowShelfPanel = shelf(83, kBandColours[BAND_LF], EQ_LF_TYPE_STYLE, "PEQ Low Shelf Switch", 0, &mLowShelfSwitch);
    for (int band = 0; band < kBands; ++band)
        CreateBand(band);
    mHighShelfPanel =
        shelf(550, kBandColours[BAND_HF], EQ_HF_TYPE_STYLE, "PEQ High Shelf Switch", 1, &mHighShelfSwitch);

    // The managers are given the three boxes of an outer band, so the band loop above must have
    // run; before it the array entries are still null.
    mLowVisibility = new cEQUserControlVisibilityManager(nullptr);
    mLowVisibility->SetControls(mFrequencyBoxes[BAND_LF], mWidthBoxes[BAND_LF], mGainBoxes[BAND_LF]);
    mHighVisibility = new cEQUserControlVisibilityManager(nullptr);
    mHighVisibility->SetControls(mFrequencyBoxes[BAND_HF], mWidthBoxes[BAND_HF], mGainBoxes[BAND_HF]);
    {
        // The drivers take their managers as constructor arguments, so the managers are made
        // first. The block limits the lock to the two constructions.
        cRegistryLocker lock;
        mLowVisibilityDriver =
            new cUserControlVisibilityDriver(mLowVisibility, DriverName("PEQ Low Shelf Visibility Manager").c_str());
        mHighVisibilityDriver =
            new cUserControlVisibilityDriver(mHighVisibility, DriverName("PEQ High Shelf Visibility Manager").c_str());
    }

    mGraph->Setup(DriverName("PEQ Graph Widget").c_str(), kPEQModeEffect, nullptr);
    // Each band's curve is filled in its own colour, the sum drawn as a line over them.
    mGraph->SetFillSeparateCurves(true);
    mMeter->Setup(DriverName("PEQ Out Meter").c_str(), -12288, 0, 32767, -768);
    mMeter->SetStereo(true);
}

// The band indexes the name, colour, range and widget arrays without a check, so it must lie
// between 0 and kBands - 1.
void cFXPEQObject::CreateBand(int band)
{
    const sFontAndColour* style = &FC_SWIS_BLKCN_12_255_255_255;
    auto* panel = new cStyledPanel(mParentWidget);
    // Panels are 90 wide and start 100 apart, leaving a gap of 10: band 2 starts at 150 + 200 =
    // 350 and ends at 440. HF ends at 540, just short of the high shelf panel at 550.
    panel->setGeometry(150 + 100 * band, 53, 90, 140);
    panel->SetStyle(11, true);
    panel->SetBorderColour(kBandColours[band]);
    mBandPanels[std::size_t(band)] = panel;
    // With boxes 40 high placed at 5, 50 and 95, the last one ends at 135, inside the panel's
    // height of 140.
    const auto box = [&](int y) {
        auto* value = new cValueWidget(style, 0, panel);
        value->setFixedSize(80, 40);
        value->move(5, y);
        return value;
    };
    cValueWidget* frequency = box(5);
    cValueWidget* width = box(50);
    cValueWidget* gain = box(95);
    mFrequencyBoxes[std::size_t(band)] = frequency;
    mWidthBoxes[std::size_t(band)] = width;
    mGainBoxes[std::size_t(band)] = gain;
    auto* frequencyDriver =
        new cUserControlDriverWrapper(GetCCFormat(13), frequency, BoxName("%s PEQ %s Freq TFT Edit Box", band).c_str(),
                                      kFrequencyRanges[band][0], kFrequencyRanges[band][1], 0,
                                      mExternalControllerManager, eControlRepresentation::LINEAR);
    // The interpreter belongs to the driver, so the box is connected after the driver is built;
    // width and gain follow the same order.
    frequency->ConnectValueInterpreter(frequencyDriver->GetValueInterpreter());
    // Width picks from a list of values, not from a raw range, hence a different driver class from
    // its two neighbours.
    auto* widthDriver = new cUserControlDataRepresenter(width, BoxName("%s PEQ %s Width TFT Edit Box", band).c_str(),
                                                        cKivUIUtility::GetPEQWidthList(), mExternalControllerManager,
                                                        eControlRepresentation::LINEAR, false);
    width->ConnectValueInterpreter(widthDriver->GetValueInterpreter());
    // The two gain limits lie 0x0F00 on either side of 0x8000.
    auto* gainDriver = new cUserControlDriverWrapper(GetCCFormat(18), gain,
                                                     BoxName("%s PEQ %s Gain TFT Edit Box", band).c_str(), 0x7100,
                                                     0x8F00, 0, mExternalControllerManager,
                                                     eControlRepresentation::LINEAR);
    gain->ConnectValueInterpreter(gainDriver->GetValueInterpreter());
}

void cFXPEQObject::LinkControls()
{
    // FX returns are counted from one in the object name, so index 0 asks for number 1. The string
    // must outlive the link lambda, which captures only the bare pointer from c_str().
    const std::string object = DiscoveredNamePrefix() + sChannelProcessingNames::FXReturnPEQIntermediateName(int(mFXIndex) + 1);
    const char* name = object.c_str();
    // A driver's first parameter: a switch's state, an edit box's value.
    const auto link = [name](const std::string& driver, UWORD method, bool bothWays, UBYTE sendCurrent = 1,
                             UWORD driverMethod = kFirstParameterMethod) {
        // The intermediate is named first and the control second. Two-way links serve values the
        // control can edit; one-way links serve those it merely follows, such as ranges and shelf
        // visibility.
        AddOptionalParameterLinkingCommand(name, cParameterMethod(method), driver.c_str(),
                                           cParameterMethod(driverMethod), bothWays, 0, sendCurrent);
    };
    link(DriverName("PEQ In Out Switch"), kInOutMethod, true);
    // Here the switch comes first and the interpreter second, the reverse of link. The method is
    // offset by the FX index, so FX 3 uses kFirstFXReturnKeyMethod + 2. The link is one-way and
    // passes 0 as its last argument, where link passes 1.
    AddOptionalParameterLinkingCommand(
        DriverName("PEQ Select Switch").c_str(), M_SWITCH_STATE, cCopyPasteResetSwitchInterpreter::kObjectName,
        cCopyPasteResetSwitchInterpreter::kFirstFXReturnKeyMethod + mFXIndex, false, 0, 0);
    const auto linkBand = [&](int band) {
        // Range and value go to different parameters of the same driver; the range is linked
        // first, ahead of the value that it bounds.
        link(BoxName("%s PEQ %s Freq TFT Edit Box", band), UWORD(kRangeMethod + band), false, 1,
             M_CONTINUOUS_CONTROLLER_RANGE);
        link(BoxName("%s PEQ %s Freq TFT Edit Box", band), UWORD(kFrequencyMethod + band), true);
        link(BoxName("%s PEQ %s Width TFT Edit Box", band), UWORD(kWidthMethod + band), true);
        link(BoxName("%s PEQ %s Gain TFT Edit Box", band), UWORD(kGainMethod + band), true);
    };
    linkBand(BAND_LF);
    // One type value feeds two drivers: the switch, which can also set it, and the visibility
    // driver, which only receives it.
    link(DriverName("PEQ Low Shelf Switch"), kLowTypeMethod, true);
    link(DriverName("PEQ Low Shelf Visibility Manager"), kLowTypeMethod, false);
    linkBand(BAND_LM);
    linkBand(BAND_HM);
    linkBand(BAND_HF);
    link(DriverName("PEQ High Shelf Switch"), kHighTypeMethod, true);
    link(DriverName("PEQ High Shelf Visibility Manager"), kHighTypeMethod, false);
    const std::string graph = DriverName("PEQ Graph Widget");
    for (int band = 0; band < kBands; ++band) {
        // The graph driver takes the intermediate's own method numbers, so the same number is
        // given for both ends: the HF gain is kGainMethod + 3 on each side.
        link(graph, UWORD(kRangeMethod + band), false, 1, UWORD(kRangeMethod + band));
        link(graph, UWORD(kFrequencyMethod + band), true, 1, UWORD(kFrequencyMethod + band));
        link(graph, UWORD(kWidthMethod + band), true, 1, UWORD(kWidthMethod + band));
        link(graph, UWORD(kGainMethod + band), true, 1, UWORD(kGainMethod + band));
        // Type links to the graph are one-way: it follows the shelf switches and does not set the
        // type through them.
        if (band == BAND_LF)
            link(graph, kLowTypeMethod, false, 1, kLowTypeMethod);
    }
    link(graph, kHighTypeMethod, false, 1, kHighTypeMethod);
    link(graph, kInOutMethod, true, 1, kInOutMethod);
    if (mChannel) {
        // The meter is bound to a meter point of the channel, not to the intermediate like the
        // equaliser's parameters.
        const sMeterPoint point = mChannel->GetFXReturnPreFadePostEQMeterPoint();
        mMeter->LinkToMeterPoint(point, 0, false);
    }
}

// The graph and the band panels are left to SetGraphView, so only one of the two views appears.
void cFXPEQObject::ShowPanel(bool graphView)
{
    mInOutComponent->show();
    mSelectComponent->show();
    mMeter->show();
    SetGraphView(graphView);
}

void cFXPEQObject::HidePanel()
{
    // Done before hiding, so that the external controller does not stay attached to a box that is
    // off the screen.
    DisconnectExternalControls();
    mInOutComponent->hide();
    mSelectComponent->hide();
    mMeter->hide();
    mGraph->hide();
    for (cStyledPanel* panel : mBandPanels)
        panel->hide();
    mLowShelfPanel->hide();
    mHighShelfPanel->hide();
}

// Only the change to the graph hides the edit boxes, so only then is the external controller
// released. The IN and SEL switches and the meter are common to both views and are not touched.
void cFXPEQObject::SetGraphView(bool graphView)
{
    if (graphView)
        DisconnectExternalControls();
    for (cStyledPanel* panel : mBandPanels)
        panel->setVisible(!graphView);
    mLowShelfPanel->setVisible(!graphView);
    mHighShelfPanel->setVisible(!graphView);
    mGraph->setVisible(graphView);
}

void cFXPEQObject::DisconnectExternalControls()
{
    // The manager is looked up once, at construction; if none was installed then, there is nothing
    // to release.
    if (!mExternalControllerManager)
        return;
    for (int band = 0; band < kBands; ++band) {
        for (QWidget* box : { static_cast<QWidget*>(mFrequencyBoxes[std::size_t(band)]),
                              static_cast<QWidget*>(mWidthBoxes[std::size_t(band)]),
                              static_cast<QWidget*>(mGainBoxes[std::size_t(band)]) }) {
            // Only a connection to one of this object's twelve boxes is cut; a controller attached
            // to a widget elsewhere is left alone.
            if (box && mExternalControllerManager->GetConnectedWidget() == box)
                mExternalControllerManager->DisconnectWidget(box);
        }
    }
}
