#pragma once

// Asks the serial driver to pass received bytes on at once instead of holding them for its
// latency timer (USB serial adapters wait up to 16 ms), so the short acknowledgements of a
// firmware transfer are not delayed. Best effort: false where the driver has no such mode
// (a pseudo-terminal, other systems); nothing else changes then.
bool requestLowLatency(int fd);
