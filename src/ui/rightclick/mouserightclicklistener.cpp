#include "ui/rightclick/mouserightclicklistener.h"

#include "ui/rightclick/rightclickfunctionalityinterface.h"

#include <QCursor>
#include <QMouseEvent>

cMouseRightClickListener::cMouseRightClickListener(QObject* parent)
    : QObject(parent)
{
    SetMenuRunner({});
}

cMouseRightClickListener::~cMouseRightClickListener() = default;

void cMouseRightClickListener::AddRightClickFunctionality(cRightClickFunctionalityInterface* functionality)
{
    if (functionality != nullptr)
        mFunctionalities.push_back(functionality);
}

void cMouseRightClickListener::SetMenuRunner(tMenuRunner runner)
{
    if (runner)
        mRunner = std::move(runner);
    else
        // Popped up, not run in a loop of its own: the GUI thread goes on while the menu is open
        // and a chosen entry acts from its own signal.
        mRunner = [](QMenu& menu) { menu.popup(QCursor::pos()); };
}

bool cMouseRightClickListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
        return false;
    mMenu.clear();
    for (cRightClickFunctionalityInterface* functionality : mFunctionalities) {
        functionality->FillContextMenu(mMenu);
        mMenu.addSeparator();
    }
    mRunner(mMenu);
    return true;
}
