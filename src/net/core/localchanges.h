// The marker of the editor's own work: set when a watched local object (see
// cRegistryRouter::WatchForLocalChanges) takes a parameter write from a local source, or when a
// scene, a library entry, a show or the mixer configuration is changed here, while the changes are
// counted: the program watches (its model is built) and it is offline; and set at any time for a
// scene this editor holds that no unit has (NoteOwnScene). Cleared as the program starts and after
// each connect, so a slave connect (which replaces everything with the unit's settings) can tell
// whether it would replace anything the user made. Process-wide: it outlives a restart.
#pragma once

namespace vx {

void NoteLocalChange();
// A scene the editor holds and no unit has, such as a store the unit refused while connected: the
// editor's own work whether it is connected or not, until the next connect.
void NoteOwnScene();
bool HasLocalChange();
void ClearLocalChange();
// Called on the thread that noted it each time the marker goes from clear to set (null: none).
void SetLocalChangeNoticed(void (*noticed)());
// The program watches from the end of its start-up until its run ends.
void SetLocalChangesWatched(bool watched);
// While connected (or connecting) changes are the unit's as much as the editor's: not counted.
void SetLocalChangesOnline(bool online);
bool AreLocalChangesCounted();

} // namespace vx
