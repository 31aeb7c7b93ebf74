/*
 * Shows one socket as a cell: what it is patched to, its channel, its connector picture and up to
 * two lamps. Setup stores the socket, which the helpers after it read, and may succeed once. From
 * then on SocketAudioChanged reworks texts and outline whenever the patch changes, and channel
 * signals adjust name and colour in between. Lamp states take their own way, from a driver into
 * the lamp. paintEvent just draws the stored results, with the outline taken from a picture shared
 * between cells.
 */
#include "ui/routing/socketwidget.h"

#include "console/channels/channel.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/discoveredunit.h"
#include "console/sockets/socket.h"
#include "model/devices/analogueinputparameters.h"
#include "model/processing/outputpolarityparameters.h"
#include "net/core/errorreport.h"
#include "net/core/ledbasedriver.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/leddrivers.h"
#include "ui/images/imagemanager.h"
#include "ui/images/textureimages.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"
#include "ui/widgets/ledwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <atomic>
#include <cstdio>
#include <string>

namespace {

// Numbers the lamp drivers' object names of every socket cell of the run.
std::atomic<int> gSocketLampDriverCounter { 0 };

const QColor kUnlinkedColour(255, 128, 0, 192);
const QColor kUnpatchedColour(224, 224, 224, 192);
constexpr int kLighterFactor = 150;
constexpr cParameterMethod kPhantomPowerParam = MethodOf(sAnalogueInputParameters::P_PHANTOM_POWER);

// A socket cell's lamp: the state arriving on the pump is stored in the lamp, which repaints
// later on the GUI thread; a lamp gone first is never touched.
class cSocketLampDriver : public cLEDBaseDriver
{
public:
    cSocketLampDriver(cLEDWidget* lamp, const char* name)
        : cLEDBaseDriver(name)
        , mLamp(lamp)
    {
    }
    // Takes the network object down while this class's NewLEDState and mLamp still exist; in the
    // base destructor both would already be gone.
    ~cSocketLampDriver() override { DestroyAudioObject(); }

    void NewLEDState(UBYTE state) override
    {
        if (mLamp)
            mLamp->SetLED(state);
    }

private:
    QPointer<cLEDWidget> mLamp;
};

// Output source types that are patched without a channel behind them on purpose (effect unit
// outputs and the like), and input destination types of that kind.
bool IsListedSourceType(int type)
{
    // A source of these types keeps the orange outline but not the unlinked texture; see the end
    // of SocketAudioChanged.
    return type == 15 || type == 24 || type == 26 || type == 27 || type == 28 || type == 29;
}

bool IsListedTargetType(int type)
{
    return type == 28 || type == 29;
}

} // namespace

// Leaves the cell without a socket until Setup is called. Painting copes with that: the socket
// number counts as 0 and is drawn as "1".
cSocketWidget::cSocketWidget(QWidget* parent)
    : QWidget(parent)
{
}

cSocketWidget::cSocketWidget(cSocket* socket, QWidget* parent)
    : QWidget(parent)
{
    Setup(socket);
}

cSocketWidget::~cSocketWidget()
{
    // The drivers go under the registry lock and in this body, before the base class destructor
    // deletes the lamps they write to.
    cRegistryLocker locker;
    mIndicatorDriver.reset();
    mAviomDriver.reset();
}

void cSocketWidget::Setup(cSocket* socket)
{
    if (mSocket) {
        VX_REPORT_ERROR("Socket widget is already set up");
        return;
    }
    if (!socket) {
        VX_REPORT_ERROR("Socket widget needs a socket");
        return;
    }
    mSocket = socket;
    mIsSelected = false;
    mIsUnlinked = false;
    FollowChannel(nullptr);
    LoadConnectorImage();
    // Called directly to fill the cell for the first time. When Setup runs from the constructor,
    // nobody can be connected to AudioChanged yet, so this first signal goes unheard.
    SocketAudioChanged();
    connect(mSocket, &cSocket::SocketAudioChanged, this, &cSocketWidget::SocketAudioChanged);
    CreateLamps();
    // A resize that came before the lamps existed could not place them, so they are placed here
    // once.
    PlaceLamps();
}

void cSocketWidget::LoadConnectorImage()
{
    const cImageManager* images = cImageManager::Instance();
    const bool input = mSocket->IsInput();
    switch (mSocket->GetConnector()) {
    case SOCKET_CONNECTOR_XLR:
    case SOCKET_CONNECTOR_DIGITAL_XLR:
        mConnectorImage = input ? images->GetXLRFemale() : images->GetXLRMale();
        break;
    case SOCKET_CONNECTOR_PHONO:
        // Numbers count from zero, so the socket shown as 1 gets the white picture and the one
        // shown as 2 the red.
        mConnectorImage = mSocket->GetNumber() % 2 == 0 ? images->GetPhonoWhite() : images->GetPhonoRed();
        break;
    case SOCKET_CONNECTOR_DIGITAL_PHONO:
        mConnectorImage = images->GetPhonoBlack();
        break;
    case SOCKET_CONNECTOR_USB:
        mConnectorImage = input ? images->GetUSBPlay() : images->GetUSBRec();
        break;
    default:
        // A null image, which paintEvent tests before drawing.
        mConnectorImage = QImage();
        break;
    }
}

cLEDWidget* cSocketWidget::CreateLamp(const QColor& colour, const QString& text)
{
    auto* lamp = new cLEDWidget(this);
    lamp->SetColour(colour);
    QFont font(QStringLiteral("Arial"), 8);
    font.setBold(true);
    lamp->SetText(font, text);
    // A child added to a parent that is already visible stays hidden until it is shown.
    lamp->show();
    return lamp;
}

// The format must hold exactly one %d. Taking the number and raising the counter is one atomic
// step, so two drivers never share a number. Lamp and driver get the same name.
std::unique_ptr<cLEDBaseDriver> cSocketWidget::CreateLampDriver(cLEDWidget* lamp, const char* format)
{
    char name[96];
    std::snprintf(name, sizeof name, format, gSocketLampDriverCounter.fetch_add(1));
    lamp->setObjectName(QString::fromLatin1(name));
    cRegistryLocker locker;
    return std::make_unique<cSocketLampDriver>(lamp, name);
}

// A socket with a preamp gets the phantom power lamp and nothing else, an input without one gets
// no lamp. The remaining outputs get a polarity lamp, plus an Aviom lamp when their pair mask is
// not zero.
void cSocketWidget::CreateLamps()
{
    const bool even = mSocket->GetNumber() % 2 == 0;
    const std::string prefix = DiscoveredNamePrefix();
    char object[192];
    if (mSocket->HasPreamp()) {
        mIndicatorLED = CreateLamp(QColor(255, 32, 32, 255), cUICommonTr::tr("48V"));
        mIndicatorDriver = CreateLampDriver(mIndicatorLED, "SocketWidget PhantomDriver %d");
        LinkLEDObject(*mIndicatorDriver, mSocket->GetPreampObjectName(), kPhantomPowerParam, 0);
        return;
    }
    if (mSocket->IsInput())
        return;
    const UBYTE pairMask = mSocket->GetAviomPairMask();
    if (pairMask != 0) {
        const QString label = tr("%1 %2", "%1:'St', %2:'L'/'R'")
                                  .arg(cKivUIUtility::GetStereoShortPrefix(),
                                       cKivUIUtility::GetShortChannelNameSuffix(true, even));
        mAviomLED = CreateLamp(QColor(32, 255, 32, 255), label);
        // The mask is set before the driver is linked at the end of this method, so the first
        // state to arrive already meets it.
        mAviomLED->SetBitMask(pairMask);
        mAviomDriver = CreateLampDriver(mAviomLED, "SocketWidget AviomStDriver %d");
        // The lamp repaints itself, but the line that paintEvent draws beside it belongs to the
        // cell, which has to repaint as well.
        connect(mAviomLED, &cLEDWidget::StateChanged, this, &cSocketWidget::AviomStateChanged);
    }
    mIndicatorLED = CreateLamp(QColor(255, 255, 32, 255), cUICommonTr::tr("POL"));
    mIndicatorDriver = CreateLampDriver(mIndicatorLED, "SocketWidget POLDriver %d");
    // A socket without a polarity switch leaves its lamp unlinked, so dark.
    if (const UWORD polarity = mSocket->GetPolarityParam(); polarity != 0) {
        std::snprintf(object, sizeof object, "%s%s", prefix.c_str(), sOutputPolarityParameters::kObjectName);
        LinkLEDObject(*mIndicatorDriver, object, cParameterMethod(polarity), 0);
    }
    // The same condition as the lamp's own, since the driver exists only when the mask was not
    // zero.
    if (mAviomDriver) {
        std::snprintf(object, sizeof object, "%s%s", prefix.c_str(), mSocket->GetAviomSourceName());
        LinkLEDObject(*mAviomDriver, object, cParameterMethod(mSocket->GetAviomRelativeParam()), 0);
    }
}

void cSocketWidget::PlaceLamps()
{
    if (!mSocket)
        return;
    const bool odd = mSocket->GetNumber() % 2 != 0;
    // With two lamps the sides are mirrored: an even cell has its Aviom lamp on the right, an odd
    // one on the left. Where an even cell stands left of its odd partner, the two Aviom lamps face
    // each other.
    if (mIndicatorLED && mAviomLED) {
        mAviomLED->setGeometry(odd ? LeftLampSlot() : RightLampSlot());
        mIndicatorLED->setGeometry(odd ? RightLampSlot() : LeftLampSlot());
    } else if (mIndicatorLED) {
        // A lone lamp sits on the left, except in the odd cell of a digital pair, whose number box
        // is on the right too.
        mIndicatorLED->setGeometry(mSocket->IsDigitalPair() && odd ? RightLampSlot() : LeftLampSlot());
    }
}

void cSocketWidget::FollowChannel(cChannel* channel)
{
    // Also runs when the same channel is set again, as happens on each patch change; without it
    // the signals would be connected twice and each slot called twice.
    if (mChannel)
        disconnect(mChannel, nullptr, this, nullptr);
    mChannel = channel;
    if (!channel)
        return;
    connect(channel, &cChannel::ChannelNameChanged, this, &cSocketWidget::ChannelNameChanged);
    connect(channel, &cChannel::ChannelColourChanged, this, &cSocketWidget::ChannelColourChanged);
}

// Decides the look in two passes. The channel comes first: its colour, or orange and unlinked
// without one. The far end then corrects that: an unpatched socket turns grey, a listed type turns
// orange, and a far end that is a socket keeps its colour; none of the three counts as unlinked.
// The texture is thus left for a patch without a channel whose far end is neither listed nor a
// socket.
void cSocketWidget::SocketAudioChanged()
{
    if (!mSocket)
        return;
    cChannel* channel = mSocket->GetPatchedChannel();
    FollowChannel(channel);
    if (channel) {
        mChannelName = channel->GetName();
        mOutlineColour = channel->GetColour().lighter(kLighterFactor);
        mIsUnlinked = false;
    } else {
        mChannelName.clear();
        mOutlineColour = kUnlinkedColour.lighter(kLighterFactor);
        mIsUnlinked = true;
    }

    // The far end of the patch. A point without one shows as unpatched (the manager's
    // placeholder), never reading an empty list.
    const cAudioSendRecievePointManager* manager = mSocket->GetManager();
    bool unpatched = false;
    bool listedType = false;
    bool farEndIsSocket = false;
    QString farName;
    if (mSocket->IsInput()) {
        const cAudioSendPoint* send = mSocket->GetSendPoint();
        const QList<cAudioRecievePoint*> targets = send ? send->GetRecievePoints() : QList<cAudioRecievePoint*> {};
        // An input may feed several points, but the first one alone decides the look and the text;
        // the others show as the dots added further down.
        const cAudioRecievePoint* first = targets.isEmpty() ? nullptr : targets.first();
        const cAudioRecievePoint* placeholder = manager ? manager->GetNoTargetPoint() : nullptr;
        // The placeholder counts as no patch. Without a manager it is null, and an empty list
        // still gives unpatched, with an empty text.
        unpatched = !first || first == placeholder;
        const cAudioRecievePoint* shown = first ? first : placeholder;
        farName = shown ? shown->GetParentBasedName() : QString();
        if (!unpatched) {
            listedType = IsListedTargetType(first->GetTargetType());
            farEndIsSocket = first->GetParentType() == PARENT_SOCKET;
        }
    } else {
        // The mirror of the input case: an output has one receive point and so at most one source.
        const cAudioRecievePoint* recieve = mSocket->GetRecievePoint();
        const cAudioSendPoint* source = recieve ? recieve->GetSendPoint() : nullptr;
        const cAudioSendPoint* placeholder = manager ? manager->GetNoSourcePoint() : nullptr;
        unpatched = !source || source == placeholder;
        const cAudioSendPoint* shown = source ? source : placeholder;
        farName = shown ? shown->GetParentBasedName() : QString();
        if (!unpatched) {
            listedType = IsListedSourceType(source->GetSourceType());
            farEndIsSocket = source->GetParentType() == PARENT_SOCKET;
        }
    }
    mAudioText = farName;
    if (unpatched) {
        // Replaces the channel's colour too, so grey wins over whatever the first pass chose.
        mOutlineColour = kUnpatchedColour;
        mIsUnlinked = false;
    } else if (listedType) {
        mOutlineColour = kUnlinkedColour.lighter(kLighterFactor);
        mIsUnlinked = false;
    } else if (farEndIsSocket) {
        mIsUnlinked = false;
    }
    if (mSocket->IsInput() && mSocket->IsPatchedToSeveralTargets())
        mAudioText += QLatin1Char(' ') + cUIPunctuationOnlyTr::tr("...", "Text elide");

    // Sent after the fields are complete, so a receiver that reads the cell sees the new patch.
    emit AudioChanged(this);
    update();
}

void cSocketWidget::ChannelNameChanged(QString name, cChannel*)
{
    mChannelName = name;
    UpdateLater(this);
}

void cSocketWidget::ChannelColourChanged(eLCDBacklightColours, QColor qcolour, cChannel*)
{
    // The same brightening as in SocketAudioChanged, so a recoloured channel and a fresh patch
    // give the same outline colour and share one cached picture.
    mOutlineColour = qcolour.lighter(kLighterFactor);
    UpdateLater(this);
}

void cSocketWidget::AviomStateChanged()
{
    UpdateLater(this);
}

void cSocketWidget::SetSelected(bool selected)
{
    mIsSelected = selected;
    update();
}

void cSocketWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Carries the state before the click; selecting is left to the receiver, through SetSelected.
    emit Touched(this, mIsSelected);
    update();
}

void cSocketWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The lamps are placed by hand and not by a layout, so a new size means placing them again.
    // Before Setup this does nothing.
    PlaceLamps();
}

// The rounded box every cell draws its look in.
QPainterPath cSocketWidget::CellShape() const
{
    QPainterPath shape;
    // In a cell of 63 by 30 the box runs from (1, 1) to (61, 29), which leaves room for the
    // outline's two-pixel pen.
    shape.addRoundedRect(QRectF(1, 1, width() - 3, height() - 2), 3, 3, Qt::AbsoluteSize);
    return shape;
}

// The cell's outline on a clear picture of the cell's size, from the shared pixmap cache. Laid
// over the cell with source-over it gives the same pixels as stroking the outline on the cell.
const QPixmap& cSocketWidget::OutlinePicture()
{
    const qreal ratio = devicePixelRatioF();
    // The key holds everything the picture depends on; a new influence on the outline has to be
    // added here, or cells would share a wrong picture. The unpatched colour in a cell of 63 by 30
    // on a plain screen ends the key in "63x30 c0e0e0e0 1".
    const QString key = QStringLiteral("vx.socketcell.outline %1x%2 %3 %4")
                            .arg(width())
                            .arg(height())
                            .arg(mOutlineColour.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(ratio);
    // A hit fills the member directly.
    if (QPixmapCache::find(key, &mOutlinePicture))
        return mOutlinePicture;
    // Sized in device pixels: 63 by 30 at a ratio of 2 becomes 126 by 60. Setting the ratio lets
    // the painter go on in the cell's own coordinates.
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, so it is cleared before the stroke.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(QPen(mOutlineColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPath(CellShape());
    painter.end();
    QPixmapCache::insert(key, picture);
    // The cache may drop its entry at any time; this copy shares the pixels and keeps the returned
    // reference valid.
    mOutlinePicture = picture;
    return mOutlinePicture;
}

void cSocketWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const QPainterPath shape = CellShape();

    if (mIsUnlinked) {
        const QImage& texture = cImageManager::Instance()->GetTextureImages().GetImage(
            cTextureImages::TEXTURE_RED_CONSTRUCTION_LINES);
        // The texture is centred whatever its size, and the clip keeps it inside the rounded box.
        // Clipping is switched off again so that texts and connector are not cut.
        painter.setClipPath(shape);
        painter.drawImage(QPoint(w / 2 - texture.width() / 2, h / 2 - texture.height() / 2), texture);
        painter.setClipping(false);
    }
    if (mIsSelected)
        painter.fillPath(shape, QColor(160, 160, 0, 128));
    // The outline is drawn once per size and colour and shared by every cell that looks alike:
    // a wide antialiased stroke is the dearest part of a cell, and a page has dozens of them.
    painter.drawPixmap(0, 0, OutlinePicture());

    QFont font(QStringLiteral("Swis721 BlkCn BT"), 8);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(QRect(3, 2, w - 1, 15), Qt::AlignLeft | Qt::AlignTop, mAudioText);
    font.setPointSize(10);
    painter.setFont(font);
    painter.drawText(QRect(0, 13, w - 1, 33), Qt::AlignHCenter | Qt::AlignTop, mChannelName);
    font.setPointSize(8);
    painter.setFont(font);

    QRect numberBox(5, h - 15, 14, 10);
    const int number = mSocket ? mSocket->GetNumber() : 0;
    const bool odd = number % 2 != 0;
    const int iw = mConnectorImage.width();
    const int ih = mConnectorImage.height();
    if (mSocket && mSocket->IsDigitalPair()) {
        // The two cells of a pair each draw one half of the shared connector.
        QRect channelBox;
        if (!odd) {
            // The picture is centred on the cell's right edge, so its left half shows; the odd
            // cell centres it on its left edge and shows the right half. With a width of 63 and a
            // picture 40 wide, drawing starts at 43 here and at -20 there, and each cell shows 20
            // pixels.
            if (!mConnectorImage.isNull())
                painter.drawImage(QPoint(w - iw / 2, h - 15 - ih), mConnectorImage);
            channelBox = QRect(w - 15, h - 15, 10, 10);
        } else {
            if (!mConnectorImage.isNull())
                painter.drawImage(QPoint(-iw / 2, h - 15 - ih), mConnectorImage);
            // The odd cell swaps number and channel letter, so the pair is symmetrical about the
            // shared connector.
            numberBox = QRect(w - 19, h - 15, 14, 10);
            channelBox = QRect(5, h - 15, 10, 10);
        }
        painter.drawText(channelBox, Qt::AlignCenter, cKivUIUtility::GetShortChannelNameSuffix(true, !odd));
    } else if (!mConnectorImage.isNull()) {
        painter.drawImage(QPoint((w - iw) / 2, h - 10 - ih), mConnectorImage);
    }

    // While the lamp is lit, each cell draws a short line at the edge towards its partner: the odd
    // one at its left, the even one at its right.
    if (mAviomLED && mAviomLED->GetState()) {
        painter.setPen(QPen(QColor(255, 255, 255, 220), 2, Qt::SolidLine, Qt::RoundCap));
        if (odd)
            painter.drawLine(0, h - 20, 10, h - 20);
        else
            painter.drawLine(w - 10, h - 20, w, h - 20);
        // Text is drawn with the pen, so the translucent one must not stay for the number.
        painter.setPen(Qt::white);
    }
    painter.drawText(numberBox, Qt::AlignCenter, QString::number(number + 1));
}
