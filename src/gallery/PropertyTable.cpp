#include "gallery/PropertyTable.h"

#include <QHeaderView>
#include <QMetaProperty>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

PropertyTable::PropertyTable(QObject *target, QWidget *parent)
    : QTableWidget(parent), m_target(target)
{
  setColumnCount(2);
  setHorizontalHeaderLabels({tr("Property"), tr("Value")});
  horizontalHeader()->setStretchLastSection(true);
  verticalHeader()->hide();
  connect(this, &QTableWidget::itemChanged, this, &PropertyTable::commit);
  refresh();
  // Controls change their own properties on clicks; follow them while not editing.
  auto *timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] {
    if (state() != QAbstractItemView::EditingState)
      refresh();
  });
  timer->start(500);
}

namespace {
bool isColour(const QMetaProperty &p)
{
  return p.metaType().id() == QMetaType::QColor;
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
    } else if (p.isEnumType()) {
      value->setData(Qt::EditRole, QString::fromLatin1(p.enumerator().valueToKey(v.toInt())));
    } else if (v.metaType().id() == QMetaType::UChar) {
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
  } else if (p.isEnumType()) {
    p.write(m_target, p.enumerator().keyToValue(v.toString().toLatin1().constData()));
  } else {
    if (v.convert(p.metaType()))
      p.write(m_target, v);
  }
  QTimer::singleShot(0, this, &PropertyTable::refresh);
}
