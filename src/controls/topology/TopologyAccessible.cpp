#include "controls/topology/TopologyAccessible.h"

#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "controls/topology/ModuleName.h"

#include <QPolygon>

namespace Kelvo {

namespace {

// One line of the drawing. It holds no pointer into the line list, which moves as lines come
// and go: it finds its line by ID each time.
class LineAccessible : public QAccessibleInterface
{
public:
  LineAccessible(CLineDrawer *drawer, QString id) : m_drawer(drawer), m_id(std::move(id)) {}

  bool isValid() const override { return m_drawer && line(); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override
  {
    return m_drawer ? m_drawer->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *parent() const override
  {
    return m_drawer ? QAccessible::queryAccessibleInterface(m_drawer) : nullptr;
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text t) const override
  {
    const Liner *l = line();
    if (!l)
      return {};
    if (t == QAccessible::Name)
      return m_drawer->lineName(*l);
    if (t == QAccessible::Description)
      return CLineDrawer::tr("%1 points").arg(l->points.size());
    return {};
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override
  {
    const Liner *l = line();
    if (!l || l->points.isEmpty())
      return {};
    QPolygon poly;
    for (const QPoint &p : l->points)
      poly << p;
    const QRect r = poly.boundingRect().adjusted(-1, -1, 1, 1);
    return QRect(m_drawer->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override
  {
    QAccessible::State s;
    s.invisible = !m_drawer || !m_drawer->isVisible();
    s.selectable = true;
    s.selected = m_drawer && m_drawer->keyboardLine() == m_id;
    s.focused = s.selected && m_drawer->hasFocus();
    return s;
  }

private:
  const Liner *line() const
  {
    if (!m_drawer)
      return nullptr;
    for (const Liner &l : m_drawer->lines)
      if (l.LineID == m_id)
        return &l;
    return nullptr;
  }

  QPointer<CLineDrawer> m_drawer;
  QString m_id;
};

} // namespace

// --- modules -------------------------------------------------------------------------------

DeveModuleAccessible::DeveModuleAccessible(CDeveModule *module)
    : QAccessibleWidget(module, QAccessible::Grouping)
{}

QString DeveModuleAccessible::text(QAccessible::Text t) const
{
  const QString s = QAccessibleWidget::text(t);
  if (t == QAccessible::Name && s.isEmpty())
    return moduleDisplayName(static_cast<CDeveModule *>(widget()));
  return s;
}

// --- canvas --------------------------------------------------------------------------------

LineDrawerAccessible::LineDrawerAccessible(CLineDrawer *drawer)
    : QAccessibleWidget(drawer, QAccessible::Canvas)
{}

LineDrawerAccessible::~LineDrawerAccessible()
{
  for (QAccessible::Id id : std::as_const(m_lines))
    QAccessible::deleteAccessibleInterface(id);
}

CLineDrawer *LineDrawerAccessible::drawer() const
{
  return static_cast<CLineDrawer *>(widget());
}

QString LineDrawerAccessible::text(QAccessible::Text t) const
{
  const QString s = QAccessibleWidget::text(t);
  if (!s.isEmpty())
    return s;
  if (t == QAccessible::Name)
    return CLineDrawer::tr("Topology drawing");
  if (t == QAccessible::Description)
    return CLineDrawer::tr("%1 modules, %2 lines")
        .arg(drawer()->deviceModules().size())
        .arg(drawer()->lines.size());
  return s;
}

int LineDrawerAccessible::widgetChildCount() const
{
  return QAccessibleWidget::childCount();
}

int LineDrawerAccessible::childCount() const
{
  return widgetChildCount() + int(drawer()->lines.size());
}

void LineDrawerAccessible::prune() const
{
  for (auto it = m_lines.begin(); it != m_lines.end();) {
    if (!drawer()->idOfLine(it.key())) {
      QAccessible::deleteAccessibleInterface(it.value());
      it = m_lines.erase(it);
    } else {
      ++it;
    }
  }
}

QAccessibleInterface *LineDrawerAccessible::lineInterface(const QString &lineID) const
{
  if (const auto it = m_lines.constFind(lineID); it != m_lines.cend())
    if (QAccessibleInterface *iface = QAccessible::accessibleInterface(it.value()))
      return iface;
  auto *iface = new LineAccessible(drawer(), lineID);
  m_lines.insert(lineID, QAccessible::registerAccessibleInterface(iface));
  return iface;
}

QAccessibleInterface *LineDrawerAccessible::child(int index) const
{
  const int widgets = widgetChildCount();
  if (index < widgets)
    return QAccessibleWidget::child(index);
  const qsizetype i = index - widgets;
  if (i < 0 || i >= drawer()->lines.size())
    return nullptr;
  prune();
  return lineInterface(drawer()->lines[i].LineID);
}

int LineDrawerAccessible::indexOfChild(const QAccessibleInterface *child) const
{
  if (child && !child->object()) {
    const auto &lines = drawer()->lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const auto it = m_lines.constFind(lines[i].LineID);
      if (it != m_lines.cend() && QAccessible::accessibleInterface(it.value()) == child)
        return widgetChildCount() + int(i);
    }
    return -1;
  }
  return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface *LineDrawerAccessible::focusChild() const
{
  if (drawer()->hasFocus() && !drawer()->keyboardLine().isEmpty() &&
      drawer()->idOfLine(drawer()->keyboardLine()))
    return lineInterface(drawer()->keyboardLine());
  return QAccessibleWidget::focusChild();
}

} // namespace Kelvo
