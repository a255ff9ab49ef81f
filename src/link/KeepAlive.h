#pragma once

#include <QtGlobal>

// A server that vanishes without closing (power, cable) is noticed within about 25 s even
// while nothing is sent: first probe after 10 s idle, then every 5 s, three unanswered
// (Windows sends its own number of probes). KeepAliveUnix.cpp, KeepAliveWin.cpp.
constexpr int kKeepIdleS = 10;
constexpr int kKeepIntervalS = 5;
constexpr int kKeepCount = 3;

// Sets those times on the connected socket fd (best effort).
void tuneKeepAlive(qintptr fd);
