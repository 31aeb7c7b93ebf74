// The states of the remote connection manager that the editor shell reacts to (the manager's
// eState values).
#pragma once

inline constexpr int kConnectionIdleState = 0;
inline constexpr int kConnectionConnectingToHostState = 1;
inline constexpr int kConnectionConnectedState = 14;
