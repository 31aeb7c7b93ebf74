#include "editor/surfacecontrols/banklayerbuttons.h"

#include "editor/surfacecontrols/simsurfaceimages.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "model/surface/radioswitchmanager.h"
#include "net/core/errorreport.h"
#include "net/core/ledbasedriver.h"
#include "net/core/ledobject.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "ui/constants/styles.h"
#include "ui/controls/leddrivers.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/widgets/ledwidget.h"
#include "ui_banklayerbuttons.h"

#include <QPointer>
#include <cstdio>

namespace {

// A peak LED of the panel: the state arriving on the pump is stored in the LED, which repaints
// later on the GUI thread.
class cBankPeakLEDDriver : public cLEDBaseDriver
{
public:
    cBankPeakLEDDriver(cLEDWidget* led, const char* name)
        : cLEDBaseDriver(name)
        , mLED(led)
    {
    }
    ~cBankPeakLEDDriver() override { DestroyAudioObject(); }

    void NewLEDState(UBYTE state) override
    {
        if (mLED)
            mLED->SetLED(state);
    }

private:
    QPointer<cLEDWidget> mLED;
};

std::string Format(const char* format, int first, int second = 0)
{
    char name[64];
    std::snprintf(name, sizeof name, format, first, second);
    return name;
}

} // namespace

cBankLayerButtons::cBankLayerButtons(UBYTE bank, QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cBankLayerButtons>())
    , mBank(bank)
{
    mUi->setupUi(this);
    mLayerButtons = { mUi->mLayerAButton, mUi->mLayerBButton, mUi->mLayerCButton, mUi->mLayerDButton };
    mPeakLEDs = { mUi->mLayerAPeakLED, mUi->mLayerBPeakLED, mUi->mLayerCPeakLED, mUi->mLayerDPeakLED };

    mRadioGroup = new cRadioButtonContainer(this);
    for (cSwitchWidget* button : mLayerButtons) {
        button->SetMomentary(true);
        button->SetStyle(SURFACE_PROCESSING_SMALL_STYLE);
        mRadioGroup->AddButton(button);
    }
    connect(mRadioGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cBankLayerButtons::LayerButtonChanged);

    const cSimSurfaceImages::tImagePair* red = cSimSurfaceImages::Instance()->GetRedLEDImages();
    for (cLEDWidget* led : mPeakLEDs)
        led->SetImage(red, true);

    CreateUI();

    for (int layer = 0; layer < kNumberOfLayers; ++layer) {
        cRegistryLocker locker;
        const std::string name = Format(kPeakLEDDriverName, mBank + 1, layer + 1);
        mLEDDrivers.push_back(new cBankPeakLEDDriver(mPeakLEDs[std::size_t(layer)], name.c_str()));
    }
    {
        cRegistryLocker locker;
        const std::string name = Format(kLayerDriverName, mBank + 1);
        mLayerDriver = new cSwitchWidgetDriver(name.c_str(), nullptr, nullptr);
    }
    connect(mLayerDriver, &cSwitchWidgetDriver::StateChanged, this, &cBankLayerButtons::LayerBackendChanged);

    mRadioGroup->SetSelectedButtonIndex(0);
}

cBankLayerButtons::~cBankLayerButtons()
{
    cRegistryLocker locker;
    delete mLayerDriver;
    mLayerDriver = nullptr;
    for (cLEDBaseDriver* driver : mLEDDrivers)
        delete driver;
    mLEDDrivers.clear();
}

void cBankLayerButtons::CreateUI()
{
    QString title;
    int number = 0;
    switch (mBank) {
    case 0:
        number = 1;
        break;
    case 1:
        number = 2;
        break;
    case 2:
        switch (cSurfaceControlsEnvironment::GetConsoleID()) {
        case 2:
            number = 2;
            break;
        case 3:
            number = 3;
            break;
        default:
            VX_REPORT_ERROR("Unhandled unit type");
            break;
        }
        break;
    default:
        VX_REPORT_ERROR("Unhandled bank");
        break;
    }
    if (number != 0)
        title = QStringLiteral("Bank %1").arg(number);
    mUi->mBankTitle->SetText(title);

    cTextDisplay* displays[] = { mUi->mBankTitle, mUi->mLayerLabel, mUi->mALabel, mUi->mBLabel, mUi->mCLabel,
                                 mUi->mDLabel };
    for (cTextDisplay* display : displays)
        display->SetFontAndColour(&FC_SWIS_CN_8_BOLD_225_225_225);
    mUi->mLayerLabel->SetText(QStringLiteral("Layer"));
    mUi->mLayerLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mUi->mALabel->SetText(QStringLiteral("A"));
    mUi->mBLabel->SetText(QStringLiteral("B"));
    mUi->mCLabel->SetText(QStringLiteral("C"));
    mUi->mDLabel->SetText(QStringLiteral("D"));
    for (cTextDisplay* peak : { mUi->mLayerAPeakLabel, mUi->mLayerBPeakLabel, mUi->mLayerCPeakLabel, mUi->mLayerDPeakLabel }) {
        peak->SetFontAndColour(&FC_SWIS_CN_6_BOLD_225_225_225);
        peak->SetText(QStringLiteral("Pk"));
    }
}

void cBankLayerButtons::LinkToSurface(bool unlink)
{
    const int bank = mBank + 1;
    const std::string manager = Format(kRadioSwitchManagerName, bank);
    const std::string driver = Format(kLayerDriverName, bank);
    AddParameterLinkingCommand(manager.c_str(), cRadioSwitchManager::kSelectionMethod, driver.c_str(), M_SWITCH_STATE,
                               true, UBYTE(unlink), 1);
    for (int layer = 0; layer < kNumberOfLayers; ++layer) {
        const std::string source = Format(kModelPeakLEDName, bank, layer + 1);
        LinkLEDObject(*mLEDDrivers[std::size_t(layer)], source.c_str(), M_LED_STATE, UBYTE(unlink));
    }
}

void cBankLayerButtons::SwitchPeakLEDsOff()
{
    for (cLEDBaseDriver* driver : mLEDDrivers)
        driver->NewLEDState(0);
}

void cBankLayerButtons::LayerButtonChanged(UBYTE layer)
{
    mCurrentLayer = layer;
    disconnect(mLayerDriver, &cSwitchWidgetDriver::StateChanged, this, &cBankLayerButtons::LayerBackendChanged);
    mLayerDriver->SetControlState(layer);
    connect(mLayerDriver, &cSwitchWidgetDriver::StateChanged, this, &cBankLayerButtons::LayerBackendChanged);
    emit LayerChanged(layer);
}

void cBankLayerButtons::LayerBackendChanged(UBYTE layer)
{
    if (layer >= kNumberOfLayers) {
        VX_REPORT_ERROR("Invalid layer %d from the radio switch manager", int(layer));
        return;
    }
    mCurrentLayer = layer;
    disconnect(mRadioGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
               &cBankLayerButtons::LayerButtonChanged);
    mRadioGroup->SetSelectedButtonIndex(layer);
    connect(mRadioGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cBankLayerButtons::LayerButtonChanged);
    emit LayerChanged(layer);
}
