/*
 * Keeps the interfaces' virtual destructors in one source file; deleting through an interface
 * pointer runs the implementation's destructor.
 */
#include "ui/framework/formhostinterface.h"
#include "ui/framework/popuplistinterface.h"

cFormHostInterface::~cFormHostInterface() = default;
cFormContextMenuInterface::~cFormContextMenuInterface() = default;
cListPopupOwnerInterface::~cListPopupOwnerInterface() = default;
cMenuHandlerInterface::~cMenuHandlerInterface() = default;
cPopupListInterface::~cPopupListInterface() = default;
