// Registers the input and mix overview pages as the pages of the processing page's Overview tabs
// (the program does so at start; until then the tabs show a stand-in).
#pragma once

void RegisterOverviewPages();
