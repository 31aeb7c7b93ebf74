/*
 * Prepares the tiles that both overview pages have and turns a press on a tile into a call through
 * a member function pointer. SetUpTiles makes the page the tiles' event filter, so the page sees
 * their events first and can hand them to JumpOnPress with its own table of jumps. Neither
 * function keeps any state.
 */
#include "touchscreen/forms/overview/overviewpagehelpers.h"

#include "touchscreen/forms/overview/channellibraryform.h"
#include "touchscreen/forms/overview/compressoroverviewform.h"
#include "touchscreen/forms/overview/delayoverviewform.h"
#include "touchscreen/forms/overview/insertoverviewform.h"
#include "touchscreen/forms/overview/overviewtilehelpers.h"
#include "touchscreen/forms/overview/peqoverviewform.h"
#include "touchscreen/forms/overview/preampoverviewform.h"
#include "touchscreen/forms/processing/processingform.h"

#include <QEvent>

namespace overviewpage {

void SetUpTiles(cFormBase* page, const sCommonTiles& tiles, bool mix)
{
    const QString pageType = mix ? QStringLiteral("Mix") : QStringLiteral("Input");
    tiles.mPreamp->installEventFilter(page);
    tiles.mPreamp->Setup(pageType, mix ? overviewtile::CommonText("Ext In") : overviewtile::CommonText("Preamp"));
    // The second stage is a plain QWidget here, so it is filtered but not set up. It comes before
    // the insert for an input page and after the EQ for a mix page.
    if (!mix)
        tiles.mSecondStage->installEventFilter(page);
    tiles.mInsert->installEventFilter(page);
    tiles.mInsert->Setup(pageType);
    tiles.mPEQ->installEventFilter(page);
    tiles.mPEQ->Setup(pageType);
    if (mix)
        tiles.mSecondStage->installEventFilter(page);
    tiles.mCompressor->installEventFilter(page);
    tiles.mCompressor->Setup(pageType);
    tiles.mDelay->installEventFilter(page);
    tiles.mDelay->Setup(pageType);
    tiles.mLibrary->SetLibraryType(pageType);
    page->AddSubForm(tiles.mLibrary);
}

bool JumpOnPress(cProcessingForm* processingForm, QObject* watched, QEvent* event,
                 std::initializer_list<std::pair<const QObject*, tJump>> jumps)
{
    // Qt sends a double click in place of the second press, so without this type a quick second
    // press would not jump.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    for (const auto& [tile, jump] : jumps) {
        if (tile != watched)
            continue;
        if (processingForm != nullptr)
            (processingForm->*jump)();
        // Consumed even when there is no processing form; the first matching entry ends the
        // search.
        return true;
    }
    return false;
}

} // namespace overviewpage
