/*
 * Shows the properties of a target object in two columns and writes edits back to it. refresh()
 * reads the target into the cells, with m_filling set so that its own changes are ignored by
 * commit(). A user's edit goes through itemChanged to commit(), which turns the text into the
 * property's type, writes it and queues another refresh(), so the cell ends up showing what the
 * target really holds. A timer also refreshes twice a second to follow changes made elsewhere.
 */
#include "gallery/PropertyTable.h"

#include "controls/common/TColor.h"

#include <QHeaderView>
#include <QMetaProperty>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <optional>

PropertyTable::PropertyTable(QObject *target, QWidget *parent)
    : QTableWidget(parent), m_target(target)
{
  setColumnCount(2);
  setHorizontalHeaderLabels({tr("Property"), tr("Value")});
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setMinimumWidth(360);
  verticalHeader()->hide();
  connect(this, &QTableWidget::itemChanged, this, &PropertyTable::commit);
  refresh();
  // Controls change their own properties on clicks; follow them while not editing.
  auto *timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] {
    // A refresh now would overwrite the cell under the open editor.
    if (state() != QAbstractItemView::EditingState)
      refresh();
  });
  timer->start(500);
}

void PropertyTable::setTarget(QObject *target)
{
  if (target == m_target)
    return;
  m_target = target;
  // refresh() reuses the items it finds, name and flags included, so the old target's rows must go
  // first.
  setRowCount(0);
  refresh();
}

namespace {
bool isColour(const QMetaProperty &p)
{
  return p.metaType().id() == QMetaType::QColor;
}

// A colour kept as a 0x00BBGGRR number (system colours included).
bool isTColor(const QMetaProperty &p)
{
  // A plain uint may be any number, so the name decides: a uint called "gridColor" is taken as a
  // colour.
  const QByteArray name = QByteArray(p.name()).toLower();
  return p.metaType().id() == QMetaType::UInt &&
         (name.contains("color") || name.contains("colour"));
}

QString fontText(const QFont &f)
{
  // pixelSize() is -1 for a font sized in points.
  return f.pixelSize() > 0 ? QStringLiteral("%1 %2px").arg(f.family()).arg(f.pixelSize())
                           : QStringLiteral("%1 %2pt").arg(f.family()).arg(f.pointSizeF());
}

// "Family 11px", "Family 8pt" or a bare family; anything else is refused.
std::optional<QFont> parseFont(const QString &text, const QFont &current)
{
  // "Arial 11px" gives family "Arial", size 11 and unit px. Without a unit, "Arial 11" is taken
  // whole as a family name and the current size stays; "11px" alone has no family and is refused.
  static const QRegularExpression re(
      QStringLiteral(R"(^\s*(.*?)\s*(?:(\d+(?:\.\d+)?)\s*(px|pt))?\s*$)"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch() || m.captured(1).isEmpty())
    return std::nullopt;
  QFont f = current;
  f.setFamily(m.captured(1));
  if (m.captured(3) == QLatin1String("px"))
    f.setPixelSize(qRound(m.captured(2).toDouble()));
  else if (m.captured(3) == QLatin1String("pt"))
    f.setPointSizeF(m.captured(2).toDouble());
  return f;
}

QPixmap swatch(const QColor &c)
{
  QPixmap pm(16, 16);
  pm.fill(c);
  return pm;
}
} // namespace

void PropertyTable::refresh()
{
  if (!m_target)
    return;
  m_filling = true;
  const QMetaObject *mo = m_target->metaObject();
  // Inherited properties come first in the index, so starting at QWidget's count leaves out those
  // of QObject and QWidget. With a count of 60, property 62 goes to row 2.
  const int first = QWidget::staticMetaObject.propertyCount();
  setRowCount(mo->propertyCount() - first);
  for (int i = first; i < mo->propertyCount(); ++i) {
    const QMetaProperty p = mo->property(i);
    const int row = i - first;
    auto *name = item(row, 0);
    if (!name) {
      name = new QTableWidgetItem(QString::fromLatin1(p.name()));
      name->setFlags(Qt::ItemIsEnabled);
      setItem(row, 0, name);
    }
    const QVariant v = p.read(m_target);
    auto *value = item(row, 1);
    if (!value) {
      value = new QTableWidgetItem;
      setItem(row, 1, value);
    }
    value->setData(Qt::UserRole, i);
    if (!p.isWritable())
      value->setFlags(Qt::ItemIsEnabled);
    if (isColour(p)) {
      const QColor c = v.value<QColor>();
      value->setData(Qt::EditRole, c.name());
      value->setData(Qt::DecorationRole, swatch(c));
    } else if (isTColor(p)) {
      const QColor c = Kelvo::tcolor::toQColor(Kelvo::TColor(v.toUInt()), palette());
      value->setData(Qt::EditRole, c.name());
      value->setData(Qt::DecorationRole, swatch(c));
    } else if (v.metaType().id() == QMetaType::QFont) {
      value->setData(Qt::EditRole, fontText(v.value<QFont>()));
      value->setData(Qt::FontRole, v.value<QFont>());
    } else if (p.isEnumType()) {
      value->setData(Qt::EditRole, QString::fromLatin1(p.enumerator().valueToKey(v.toInt())));
    } else if (v.metaType().id() == QMetaType::UChar) {
      // As an int, 65 is shown and edited as a number, not as a character.
      value->setData(Qt::EditRole, int(v.value<uchar>()));
    } else {
      value->setData(Qt::EditRole, v);
    }
  }
  m_filling = false;
}

void PropertyTable::commit(QTableWidgetItem *item)
{
  if (m_filling || !m_target || item->column() != 1)
    return;
  const QMetaProperty p = m_target->metaObject()->property(item->data(Qt::UserRole).toInt());
  QVariant v = item->data(Qt::EditRole);
  if (isColour(p)) {
    const QColor c = QColor::fromString(v.toString().trimmed());
    if (c.isValid())
      p.write(m_target, c);
  } else if (isTColor(p)) {
    const QColor c = QColor::fromString(v.toString().trimmed());
    if (c.isValid())
      p.write(m_target,
              QVariant::fromValue(uint(Kelvo::tcolor::fromRgb(c.red(), c.green(), c.blue()))));
  } else if (p.metaType().id() == QMetaType::QFont) {
    if (const auto f = parseFont(v.toString(), p.read(m_target).value<QFont>()))
      p.write(m_target, *f);
  } else if (p.isEnumType()) {
    p.write(m_target, p.enumerator().keyToValue(v.toString().toLatin1().constData()));
  } else {
    // Text that does not convert writes nothing, and the queued refresh puts the old value back.
    if (v.convert(p.metaType()))
      p.write(m_target, v);
  }
  // Runs from the event loop, after the itemChanged signal for this item has been delivered.
  QTimer::singleShot(0, this, &PropertyTable::refresh);
}
