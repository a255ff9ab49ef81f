#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace Kelvo {

// Tells assistive technology when what a widget shows, in words, changed: after each repaint
// it compares the words with those it last saw. For controls whose range moves by many
// ways (pan, zoom, setters) without one signal for all of them.
class KELVO_CONTROLS_EXPORT DescriptionWatch : public QObject
{
public:
  DescriptionWatch(QWidget *widget, std::function<QString()> describe);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::function<QString()> m_describe;
  QString m_last;
};

} // namespace Kelvo
