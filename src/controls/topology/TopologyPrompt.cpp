/*
 * Makes a reusable question that opens a modal text dialog; the parent is held weakly, so if it is
 * destroyed the dialog opens without one.
 */
#include "controls/topology/TopologyPrompt.h"

#include <QInputDialog>
#include <QPointer>

namespace Kelvo {

TopologyTextQuery dialogTextQuery(QWidget *parent)
{
  QPointer<QWidget> owner(parent);
  return [owner](const QString &caption, const QString &prompt, QString &value) {
    bool ok = false;
    const QString entry =
        QInputDialog::getText(owner.data(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
      value = entry;
    return ok;
  };
}

} // namespace Kelvo
