/*
 * Sets a widget's texts through a callback, at once and on each LanguageChange event, using an
 * event filter that is the widget's child and is deleted with it.
 */
#include "i18n/Retranslate.h"

#include <QEvent>

namespace {
class LanguageFollower : public QObject
{
public:
  LanguageFollower(QObject *watched, std::function<void()> apply)
      : QObject(watched), m_apply(std::move(apply))
  {
    watched->installEventFilter(this);
  }

  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (watched == parent() && event->type() == QEvent::LanguageChange)
      m_apply();
    // False passes the event on, so the widget still handles it.
    return false;
  }

private:
  std::function<void()> m_apply;
};
} // namespace

void keepTranslated(QObject *widget, std::function<void()> apply)
{
  // Must come before the move, after which `apply` can't be relied on.
  apply();
  new LanguageFollower(widget, std::move(apply));
}
