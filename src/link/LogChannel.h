#pragma once

// Which of the window's trace logs a line belongs to: what came in and what the link did
// about it, what went out, and notes about the processor (its mode, its requests). Lines are
// English and go up from the flow that wrote them; every front end files them its own way.
enum class LogChannel { Receive, Send, Device };
