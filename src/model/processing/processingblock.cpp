/*
 * Routes the store and recall methods to the virtual functions of the derived block and hands
 * every other method to cNetObject.
 */
#include "model/processing/processingblock.h"

#include "net/core/errorreport.h"

cProcessingBlock::cProcessingBlock(const char* name, UWORD numberOfParameters, bool inTickList)
    : cProcessingObject(name, numberOfParameters, inTickList)
{
}

void cProcessingBlock::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // A guarded block ignores the recall and keeps its values. M_ALL_SET_CURRENT_STORE above
        // has no such test, so it overwrites a scene-safe block too.
        if (!IsGuarded())
            SetStatus(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cProcessingBlock::ReportVersion(const char* text, UBYTE version) const
{
    VX_REPORT_ERROR("%s (version %u): %s", text, static_cast<unsigned>(version), mObjectName);
}
