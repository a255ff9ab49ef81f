#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace Kelvo {

// How the topology controls ask the user for a line of text: shows `caption` and `prompt`
// with `value` in the edit field; answers false on Cancel, else true with `value` replaced
// by the entry. Hosts and tests replace the dialog with their own answer.
using TopologyTextQuery =
    std::function<bool(const QString &caption, const QString &prompt, QString &value)>;

// The standard dialog (QInputDialog::getText) parented to `parent`.
KELVO_CONTROLS_EXPORT TopologyTextQuery dialogTextQuery(QWidget *parent);

} // namespace Kelvo
