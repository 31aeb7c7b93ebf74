// One part of a right-click menu: adds its entries for the channel its control shows now. The
// listener (cMouseRightClickListener) asks each of its parts in turn when the menu opens.
#pragma once

class QMenu;

class cRightClickFunctionalityInterface
{
public:
    virtual ~cRightClickFunctionalityInterface() = default;

    virtual void FillContextMenu(QMenu& menu) = 0;
};
