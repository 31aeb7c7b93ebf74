// What the embedded recall intermediates need of the page that edits a scene's embedded recalls:
// the scene being edited, the chosen target (unit, scene number, delay), and two ways back to it
// for a fetched scene and a fetched scene name. The getters are called on the message pump and
// must be safe there; the Post operations hand their data over to the page's own thread.
#pragma once

#include "net/core/vxtypes.h"

#include <QString>

class cPatch;

class cEmbeddedPatchRecallPage
{
public:
    virtual ~cEmbeddedPatchRecallPage() = default;

    // The scene whose embedded recalls are edited (0: none).
    virtual UWORD GetEditedSceneNumber() const = 0;
    // The chosen target scene number.
    virtual UWORD GetSceneNumber() const = 0;
    // The chosen target unit ("Local Unit" for this console).
    virtual QString GetSelectedUnitName() const = 0;
    // The chosen delay in seconds.
    virtual float GetDelaySeconds() const = 0;
    // A fetched scene (the page takes a copy).
    virtual void PostNewPatch(const cPatch& patch) = 0;
    // The name of the chosen target scene.
    virtual void PostAddPatchName(const QString& name) = 0;
};
