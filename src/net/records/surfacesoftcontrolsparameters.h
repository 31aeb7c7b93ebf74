// The network name of "Surface Soft Controls" (the soft keys of the console surface), the one place
// it is written. cSurfaceSoftControlManager (model/surface) derives from this table; the scenes, the
// UI soft control manager, the scene archiver and the editor name it from here (the scenes sit
// below the surface). Its parameters follow from its switch and LED counts (cSoftControlManager).
#pragma once

struct sSurfaceSoftControlsParameters
{
    static constexpr char kObjectName[] = "Surface Soft Controls";
};
