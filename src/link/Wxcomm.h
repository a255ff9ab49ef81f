#pragma once

// The transport client with its debug and text helpers, in one include.
#include "link/Client.h"
#include "link/ComClient.h"
#include "link/DebugLog.h"
#include "link/TextHelpers.h"
