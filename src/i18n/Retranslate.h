#pragma once

#include <QObject>

#include <functional>

// Runs `apply` now and again whenever `widget` is told the language changed (installing a
// translator tells every window, and each window its children), so a text set once in a
// constructor follows the Language menu. `apply` lives as long as `widget`.
void keepTranslated(QObject *widget, std::function<void()> apply);
