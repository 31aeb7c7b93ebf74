/*
 * Fetches a plain fader's track and cap pictures from the graphics factory, sized from the fader
 * widget. Without a widget the Create methods leave the pictures as they are.
 */
#include "ui/widgets/faderimagedata.h"

#include "ui/graphics/graphicsfactory.h"
#include "ui/widgets/faderwidget.h"

cFaderImageData::~cFaderImageData() = default;

void cFaderImageData::CreateScale()
{
}

int cFaderImageData::GetCapState() const
{
    if (mFaderWidget == nullptr)
        return 0;
    // With toggling on press set, a pressed fader keeps its normal style unless always-adjust is
    // set as well; then the press counts and gives 3.
    if (mFaderWidget->IsPressed() && !(mFaderWidget->IsToggleConnectionOnPress() && !mFaderWidget->IsAlwaysAdjustOnPress()))
        return 3;
    return mFaderWidget->GetStyleIndex();
}

void cFaderImageData::CreateFader()
{
    if (mFaderWidget == nullptr)
        return;
    mFaderCap = cGraphicsFactory::Instance()->GetFaderCap(mFaderWidget->width(), mFaderWidget->GetCapSize(), GetCapState());
}

void cFaderImageData::CreateBackground()
{
    if (mFaderWidget == nullptr)
        return;
    mBackground = cGraphicsFactory::Instance()->GetFaderTrack(mFaderWidget->width(), mFaderWidget->height(),
                                                              !mFaderWidget->IsShownAsConnected());
}
