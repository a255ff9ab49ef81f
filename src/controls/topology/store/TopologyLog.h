#pragma once

#include <QLoggingCategory>

namespace Kelvo {

// Debug traces of the topology editor (module texts, hit tests, the store).
Q_DECLARE_LOGGING_CATEGORY(lcTopology)

} // namespace Kelvo
