/*
 * Builds the window around three parts from its form: the touch-screen dialog's host, the key
 * strip and the toolbar. The constructor fixes the size, restores the position, styles the panels
 * and then makes the dialog, which it also hands to the application. After that, show and hide
 * events switch the dialog's current page on and off, and closing stores the position.
 * FollowTFTSwitchState is left to the creator of the window, so the strip shows no state until it
 * is called.
 */
#include "editor/surfacesim/touchscreensimformwindow.h"

#include "editor/app/editorseams.h"
#include "editor/app/kivapplication.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/services/editorsettings.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/utility/drawingutility.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_touchscreensimformwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {

const QColor kPanelColour(47, 27, 54);
const QColor kBorderColour(200, 200, 200);
// Corner bits: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
constexpr int kAllButTopRight = 13;
// Bits 1 and 3, 2 + 8 = 10, are the two right corners. In the same way 13 is 1 + 4 + 8, which
// leaves out only bit 1.
constexpr int kRightCorners = 10;

void StylePanel(cStyledPanel* panel, int style, const QColor& border, UBYTE radius, int borderWidth, int corners)
{
    panel->SetStyle(style, true);
    panel->SetBackground(0.0, kPanelColour, 0.0, kPanelColour);
    panel->SetBorderColour(border);
    panel->SetCornerRadius(radius);
    // A width of 0 leaves the panel's own border width as it is; the outer panels use this.
    if (borderWidth > 0)
        panel->SetBorderWidth(UBYTE(borderWidth));
    panel->SetRoundedCorners(corners);
}

// Whether the point lies on the available area of the screen that holds it (edges included).
bool OnAvailableScreenArea(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        return false;
    // QRect::right() is left + width - 1, so the + 1 below admits the far edge: in an area 1000
    // wide from 0, x = 1000 passes and 1001 does not. The point must still lie on a screen.
    const QRect area = screen->availableGeometry();
    return point.x() >= area.left() && point.x() <= area.right() + 1 && point.y() >= area.top()
           && point.y() <= area.bottom() + 1;
}

} // namespace

cTouchScreenSimFormWindow::cTouchScreenSimFormWindow(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cTouchScreenSimFormWindow>())
{
    setFixedSize(kWidth, kHeight);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    // The main window alone ends the program: closing it quits even while this window is open
    // (the run's teardown destroys this window).
    setAttribute(Qt::WA_QuitOnClose, false);
    mUi->setupUi(this);
    // Set again because setupUi() can apply a size from the form.
    setFixedSize(kWidth, kHeight);

    const cKivSurfaceHardwareDiscoveryBase* hardware = cSurfaceControlsEnvironment::GetHardwareDiscovery();
    const std::string console = hardware ? hardware->GetConsoleString() : std::string();
    // Without hardware discovery the console name is empty and the title is just " Editor".
    setWindowTitle(QString::fromLatin1(console.c_str()) + QStringLiteral(" Editor"));

    if (HasTouchscreenWindowPosition()) {
        // A stored point that is no longer on a screen, say after a monitor was removed, is
        // ignored and the window system places the window.
        const QPoint position = GetTouchscreenWindowPosition();
        if (OnAvailableScreenArea(position))
            move(position);
    }

    Ui::cTouchScreenSimFormWindow& ui = *mUi;
    // Called here and not in the strip's constructor, where a virtual call would not reach an
    // override in a derived class.
    ui.mTFTButtonSimForm->SetupLooks();
    StylePanel(ui.mUserInterfaceOuterPanel, 4, kPanelColour, 11, 0, kAllButTopRight);
    StylePanel(ui.mUserInterfaceInnerPanel, 3, kBorderColour, 10, 2, kAllButTopRight);
    StylePanel(ui.mTFTButtonOuterPanel, 4, kPanelColour, 11, 0, kRightCorners);
    StylePanel(ui.mTFTButtonInnerPanel, 3, kBorderColour, 10, 2, kRightCorners);
    // Sets the stacking from the bottom up: toolbar, dialog panel, key panel.
    ui.mUserInterfaceOuterPanel->stackUnder(ui.mTFTButtonOuterPanel);
    ui.mChannelSelectorSouthToolbar->stackUnder(ui.mUserInterfaceOuterPanel);
    ui.mWhiteLine->SetColour(kBorderColour);

    mUserInterfaceDialog = new cUserInterfaceDialog(cUserInterfaceDialog::kHostModeEditor, ui.mTouchScreenSimForm,
                                                    cEditorSeams::Get().UserInterfaceDialogServices());
    if (cKivApplication* application = cKivApplication::ExistingInstance())
        application->SetUserInterfaceDialog(mUserInterfaceDialog);
}

cTouchScreenSimFormWindow::~cTouchScreenSimFormWindow() = default;

void cTouchScreenSimFormWindow::FollowTFTSwitchState()
{
    mUi->mTFTButtonSimForm->FollowTFTSwitchState();
}

void cTouchScreenSimFormWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    // In bounding-box mode the coordinates 0 to 1 span the filled area, so the gradient runs from
    // its top to its bottom at any height.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(45, 45, 45));
    gradient.setColorAt(1, QColor(65, 65, 65));
    painter.fillRect(0, 0, width(), height(), gradient);
}

void cTouchScreenSimFormWindow::closeEvent(QCloseEvent* event)
{
    // The position is stored on closing only, not when the window is hidden or minimised. pos()
    // includes the window frame, which matches the move() that restores it.
    SetTouchscreenWindowPosition(pos());
    event->accept();
}

void cTouchScreenSimFormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (mUserInterfaceDialog) {
        // Hiding first makes the page go through its full show step, even if it was still marked
        // as shown.
        mUserInterfaceDialog->HideCurrentFormHolder();
        mUserInterfaceDialog->ShowCurrentFormHolder();
    }
}

void cTouchScreenSimFormWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (mUserInterfaceDialog)
        mUserInterfaceDialog->HideCurrentFormHolder();
    emit HideSignal();
}
