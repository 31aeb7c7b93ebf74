/*
 * Defines the mix-in's virtual destructor; its strings release themselves.
 */
#include "ui/framework/helplinkedobject.h"

cHelpLinkedObject::~cHelpLinkedObject() = default;
