/*
 * Passes the parent widget on to the base class and adds no state.
 */
#include "editor/external/externalcontrollermanager.h"

cExternalControllerManager::cExternalControllerManager(QWidget* parent)
    : cExternalControllerManagerBase(parent)
{
}

cExternalControllerManager::~cExternalControllerManager() = default;
