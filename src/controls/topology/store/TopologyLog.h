#pragma once

#include <QLoggingCategory>

// Debug traces of the topology editor (module texts, hit tests, the store).
Q_DECLARE_LOGGING_CATEGORY(lcTopology)
