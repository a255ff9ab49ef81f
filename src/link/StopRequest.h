#pragma once

// Whether the program has been asked to stop (a signal in kelvo-cli): blocking steps of the
// link (connecting to a serial server, its negotiation, a probe) look at it while they wait and
// give up at once. Nothing asks to stop unless a checker is installed.
namespace stoprequest {

using Checker = bool (*)();
void install(Checker checker);
bool requested();
// How often a wait looks, in milliseconds.
inline constexpr int kPollMs = 20;

} // namespace stoprequest
