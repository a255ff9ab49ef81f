/*
 * Presents the topology drawing to assistive technology: modules and port LEDs as widgets, and
 * each line as an extra child of the canvas although no widget stands behind it. The canvas
 * numbers its widget children first and its lines after them. Line interfaces are created on
 * request, registered with Qt and remembered by line ID, while lineIndex() translates an ID into
 * the line's present place in the list. Interfaces of removed lines are deleted when child() next
 * notices that the list has changed.
 */
#include "controls/topology/TopologyAccessible.h"

#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "controls/topology/ModuleName.h"

#include "controls/common/XShapeLed.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPolygon>

namespace Kelvo {

namespace {

// One line of the drawing. It holds no pointer into the line list, which moves as lines come
// and go: it finds its line by ID through the canvas's interface, which keeps an index.
class LineAccessible : public QAccessibleInterface
{
public:
  LineAccessible(CLineDrawer *drawer, const LineDrawerAccessible *owner, QString id)
      : m_drawer(drawer), m_owner(owner), m_id(std::move(id))
  {}

  const QString &id() const { return m_id; }
  // Turns false as soon as the canvas is destroyed or the line's ID leaves the list, even if this
  // interface still exists.
  bool isValid() const override { return m_drawer && line(); }
  // A line is no QObject, so Qt cannot create or find this interface through one; the canvas
  // registers it by hand.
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
  // The margin of one pixel gives a straight line some thickness: from (10, 20) to (50, 20) the
  // box is 41 by 1 and becomes 43 by 3. Only the corner is mapped to the screen, as the size stays
  // the same.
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
  // The pointer is good only until the line list changes, so callers fetch it anew in each call
  // and keep none. The canvas is checked first because m_owner is used only while it lives.
  const Liner *line() const
  {
    if (!m_drawer)
      return nullptr;
    const qsizetype i = m_owner->lineIndex(m_id);
    return i < 0 ? nullptr : &m_drawer->lines.at(i);
  }

  QPointer<CLineDrawer> m_drawer;
  const LineDrawerAccessible *m_owner; // deletes this interface before it goes
  QString m_id;
};

} // namespace

// --- modules -------------------------------------------------------------------------------

DeveModuleAccessible::DeveModuleAccessible(CDeveModule *module)
    : QAccessibleWidget(module, QAccessible::Grouping)
{}

// An accessible name set on the widget itself wins; the composed one only fills the gap.
QString DeveModuleAccessible::text(QAccessible::Text t) const
{
  const QString s = QAccessibleWidget::text(t);
  if (t == QAccessible::Name && s.isEmpty())
    return moduleDisplayName(static_cast<CDeveModule *>(widget()));
  return s;
}

// --- port LEDs -----------------------------------------------------------------------------

PortLedAccessible::PortLedAccessible(XLed *led) : LedAccessible(led) {}

// The press action is put ahead of those the LED already offers.
QStringList PortLedAccessible::actionNames() const
{
  return QStringList{pressAction()} + LedAccessible::actionNames();
}

QString PortLedAccessible::localizedActionDescription(const QString &name) const
{
  if (name == pressAction())
    return CDeveModule::tr("Starts a line at this port, or ends the line being drawn here");
  return LedAccessible::localizedActionDescription(name);
}

void PortLedAccessible::doAction(const QString &name)
{
  QWidget *led = widget();
  if (name != pressAction()) {
    LedAccessible::doAction(name);
    return;
  }
  // Event filters see an event before the widget does, so a disabled LED would otherwise still
  // pass the click on to them.
  if (!led->isEnabled())
    return;
  // A press and a release at the LED's centre, through the same filters as the mouse's.
  const QPointF local = QRectF(led->rect()).center();
  const QPointF global = led->mapToGlobal(local);
  // sendEvent() returns only once the event is handled, so the press has taken full effect before
  // the release goes out. The release names the left button as its cause but reports none still
  // held, as a real one does.
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(led, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(led, &release);
}

// --- canvas --------------------------------------------------------------------------------

LineDrawerAccessible::LineDrawerAccessible(CLineDrawer *drawer)
    : QAccessibleWidget(drawer, QAccessible::Canvas)
{}

// The line interfaces keep a plain pointer to this object, so they have to be deleted before it
// goes.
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

// Calls the base class by name, since childCount() here includes the lines; the result is the
// index at which the lines begin.
int LineDrawerAccessible::widgetChildCount() const
{
  return QAccessibleWidget::childCount();
}

int LineDrawerAccessible::childCount() const
{
  return widgetChildCount() + int(drawer()->lines.size());
}

// A remembered place counts only if it is still in range and the line there still has this ID, so
// a stale index cannot return the wrong line. With A, B and C indexed and A removed, B's old place
// 1 now holds C; the mismatch causes a rebuild, which finds B at 0.
qsizetype LineDrawerAccessible::lineIndex(const QString &lineID) const
{
  const LineList &lines = std::as_const(drawer()->lines);
  const auto find = [&]() -> qsizetype {
    const auto it = m_index.constFind(lineID);
    if (it != m_index.cend() && *it < lines.size() && lines.at(*it).LineID == lineID)
      return *it;
    return -1;
  };
  if (const qsizetype i = find(); i >= 0)
    return i;
  // Lines came or went since the index was made: made again, once per change at most.
  m_index.clear();
  m_index.reserve(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (!m_index.contains(lines.at(i).LineID)) // the first of two lines with one ID
      m_index.insert(lines.at(i).LineID, i);
  return find();
}

// erase() returns the next entry, so the loop steps forward itself only when an entry is kept.
void LineDrawerAccessible::prune() const
{
  for (auto it = m_lines.begin(); it != m_lines.end();) {
    if (lineIndex(it.key()) < 0) {
      QAccessible::deleteAccessibleInterface(it.value());
      it = m_lines.erase(it);
    } else {
      ++it;
    }
  }
}

// Gives the same interface for an ID as long as Qt still has it registered, which indexOfChild()
// relies on. If Qt has dropped it, a new one replaces the remembered entry. Registering hands the
// object over to Qt, so it is removed through deleteAccessibleInterface() and not with a plain
// delete.
QAccessibleInterface *LineDrawerAccessible::lineInterface(const QString &lineID) const
{
  if (const auto it = m_lines.constFind(lineID); it != m_lines.cend())
    if (QAccessibleInterface *iface = QAccessible::accessibleInterface(it.value()))
      return iface;
  auto *iface = new LineAccessible(drawer(), this, lineID);
  m_lines.insert(lineID, QAccessible::registerAccessibleInterface(iface));
  return iface;
}

// Line interfaces are made when asked for, one at a time: a drawing of many lines costs
// nothing until a reader walks them.
QAccessibleInterface *LineDrawerAccessible::child(int index) const
{
  const int widgets = widgetChildCount();
  if (index < widgets)
    return QAccessibleWidget::child(index);
  // With 3 widget children, index 4 is the line at place 1.
  const qsizetype i = index - widgets;
  const LineList &lines = std::as_const(drawer()->lines);
  if (i < 0 || i >= lines.size())
    return nullptr;
  // Interfaces of lines that are gone are let go once the list has changed.
  if (lines.constData() != m_prunedData || lines.size() != m_prunedSize) {
    prune();
    m_prunedData = lines.constData();
    m_prunedSize = lines.size();
  }
  return lineInterface(lines.at(i).LineID);
}

// The reverse of child(): with 3 widget children, the line at place 1 gives 4. The registered
// interface must be this very object, so a line of another canvas with the same ID gives -1.
int LineDrawerAccessible::indexOfChild(const QAccessibleInterface *child) const
{
  if (const auto *line = dynamic_cast<const LineAccessible *>(child)) {
    const auto it = m_lines.constFind(line->id());
    if (it == m_lines.cend() || QAccessible::accessibleInterface(it.value()) != child)
      return -1;
    const qsizetype i = lineIndex(line->id());
    return i < 0 ? -1 : widgetChildCount() + int(i);
  }
  return QAccessibleWidget::indexOfChild(child);
}

// The keyboard line is not a widget, so the base class cannot report it; without focus or such a
// line the base class answers.
QAccessibleInterface *LineDrawerAccessible::focusChild() const
{
  if (drawer()->hasFocus() && !drawer()->keyboardLine().isEmpty() &&
      drawer()->idOfLine(drawer()->keyboardLine()))
    return lineInterface(drawer()->keyboardLine());
  return QAccessibleWidget::focusChild();
}

} // namespace Kelvo
