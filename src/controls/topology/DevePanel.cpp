/*
 * Builds and runs the box of one device: caption labels, a line selector, port LEDs and the
 * records of the lines joined at them. The host sets appID and the size, then layoutSmallLedDev()
 * creates the LEDs, tagged with the port index that also selects the record in modInfos. Mouse
 * events of the LEDs and watched labels arrive in eventFilter(): a press on an LED stores its
 * anchor and emits onsmallDevClick, a drag on a label moves the box. A head module copies the
 * record of port 1 into headInfos, one slot per line letter.
 */
#include "controls/topology/DevePanel.h"

#include "controls/common/ControlFont.h"
#include "controls/common/XShapeLed.h"
#include "controls/topology/LineGeometry.h"
#include "controls/topology/ModuleInfoText.h"
#include "controls/topology/ModuleLabel.h"
#include "controls/topology/ModuleLayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

namespace Kelvo {

namespace {

// Dynamic property that holds an LED's port index; portLeds() leaves out an LED without it.
const char *const kTagProperty = "kelvoPortTag";
const QStringList kLineLetters{"A", "B", "C", "D"};

bool validIndex(int index)
{
  return index >= 0 && index < kModPortCount;
}

} // namespace

CDeveModule::CDeveModule(QWidget *parent) : TPNGPanel(parent)
{
  resize(120, 230);
  setFont(controlfont::face());
  m_textQuery = dialogTextQuery(this);

  indicatorLabel = new ModuleLabel(QString(), this);
  indicatorLabel->setGeometry(1, 1, 168, 12);
  indicatorLabel->setTransparent(true);
  watchLabel(indicatorLabel);

  nameLabel = new ModuleLabel(QStringLiteral("DeviceID:"), this);
  nameLabel->setAlignment(Qt::AlignCenter);
  nameLabel->setColor(dp_ledBKLablColor);
  controlfont::fitLabel(nameLabel);
  nameLabel->move(10, dp_devIDLB_Top);
  watchLabel(nameLabel);

  idLabel = new ModuleLabel(QStringLiteral("1001"), this);
  idLabel->setFontSize(7);
  idLabel->setColor(dp_ledBKLablColor);
  controlfont::fitLabel(idLabel);
  idLabel->move(61, 35);
  watchLabel(idLabel);

  lineCombo = new QComboBox(this);
  lineCombo->setGeometry(20, 25, 70, 22);
  lineCombo->setEditable(false);
  lineCombo->hide();
  fillLineCombo();
  lineCombo->installEventFilter(this);
  // A deselected box reports -1, which quint8 would turn into 255, so the last letter is kept.
  connect(lineCombo, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0)
      dp_lineIndex = quint8(i);
  });
}

CDeveModule::~CDeveModule() = default;

// Name and ID share one row; the ID stands at its designed left unless the name, measured in
// the label's font, reaches further.
void CDeveModule::placeIdLabel()
{
  // With the name at x 10 and 60 pixels wide the ID goes to 10 + 60 + 3 = 73; with a width of 40
  // it stays at 61, as 53 is less.
  constexpr int designedLeft = 61, gap = 3;
  idLabel->move(std::max(designedLeft, nameLabel->x() + nameLabel->width() + gap), idLabel->y());
}

void CDeveModule::fillLineCombo()
{
  // Clearing and refilling would otherwise send currentIndexChanged and overwrite dp_lineIndex; a
  // caller that wants the stored letter back at A resets it itself, as Loaded() does.
  const QSignalBlocker block(lineCombo);
  lineCombo->clear();
  lineCombo->addItems(kLineLetters);
  lineCombo->setCurrentIndex(0);
}

void CDeveModule::Loaded()
{
  lineCombo->hide();
  fillLineCombo();
  dp_lineIndex = 0;
  indicatorLabel->resize(width(), indicatorLabel->height());
}

// The face is composed first, then the name and ID labels are brought back in line with the stored
// properties: a top or visibility set on them directly is replaced here.
void CDeveModule::Paint()
{
  TPNGPanel::Paint();
  nameLabel->move(nameLabel->x(), dp_devIDLB_Top);
  idLabel->move(idLabel->x(), dp_devIDLB_Top);
  placeIdLabel();
  idLabel->setFontColor(idLabelColor);
  nameLabel->setVisible(!dp_idLbHiden);
  idLabel->setVisible(!dp_idLbHiden);
}

// --- properties

void CDeveModule::setDevName(const QString &name)
{
  nameLabel->setText(name);
  controlfont::fitLabel(nameLabel);
  placeIdLabel();
  dp_devName = name;
}

void CDeveModule::setDevID(int id)
{
  // Shown as at least four uppercase hex digits: 255 gives 00FF, 4097 gives 1001. The cast makes a
  // negative ID appear as its bit pattern instead of with a minus sign.
  idLabel->setText(QStringLiteral("%1").arg(uint(id), 4, 16, QLatin1Char('0')).toUpper());
  controlfont::fitLabel(idLabel);
  dp_devID = id;
}

void CDeveModule::setLedBK_LBColor(TColor c)
{
  dp_ledBKLablColor = c;
  for (ModuleLabel *l : findChildren<ModuleLabel *>(Qt::FindDirectChildrenOnly))
    l->setColor(c);
}

// Recolours nothing by itself; labels take the colour at the next layoutSmallLedDev() or
// refleshLabColor().
void CDeveModule::setLedLabelColor(TColor c)
{
  dp_ledLablColor = c;
}

void CDeveModule::setDevID_LBTop(int top)
{
  dp_devIDLB_Top = top;
  Paint();
}

void CDeveModule::setLedLB_Top(int top)
{
  dp_ledLB_Top = top;
}
void CDeveModule::setLedLB_offset(int x)
{
  dp_ledLB_xoffset = x;
}

void CDeveModule::setIdLbHiden(bool hide)
{
  dp_idLbHiden = hide;
  nameLabel->setVisible(!hide);
  idLabel->setVisible(!hide);
}

void CDeveModule::setLedLbHiden(bool hide)
{
  dp_ledLbHiden = hide;
}

void CDeveModule::setBackColor(TColor c)
{
  dp_rgpbkColor = c;
  QPalette pal = lineCombo->palette();
  pal.setColor(QPalette::Button, tcolor::toQColor(c, palette()));
  pal.setColor(QPalette::Base, tcolor::toQColor(c, palette()));
  lineCombo->setPalette(pal);
}

void CDeveModule::setLineNum(quint8 index)
{
  // isHidden() reports an explicit hide, not whether the box is on screen, so the letter can be
  // set before the window is shown. storeLineIndex() has no such condition.
  if (lineCombo->isHidden())
    return;
  dp_lineIndex = index;
  const QSignalBlocker block(lineCombo);
  lineCombo->setCurrentIndex(index < lineCombo->count() ? index : -1);
}

// --- ports and LEDs

int CDeveModule::modeTypeFromApID(int id)
{
  return modulelayout::moduleType(id);
}
int CDeveModule::mdevType() const
{
  return modulelayout::moduleType(appID);
}
int CDeveModule::portNum() const
{
  return modulelayout::portCount(mdevType());
}
bool CDeveModule::isHeadModule() const
{
  return appID == modulelayout::kHeadAppID;
}

int CDeveModule::PortType_withSmallDevIndex(int index) const
{
  return modulelayout::portType(mdevType(), index);
}

int CDeveModule::PortColor_withSmallDevTag(int index) const
{
  return modulelayout::portColorGroup(mdevType(), index);
}

XLed *CDeveModule::addTosmallDev(CDeveModule *parent)
{
  auto *led = new XLed(parent);
  led->installEventFilter(this);
  led->setActive(false);
  led->show();
  return led;
}

// Takes the module type from appID and the positions from the current size, so both must be set
// before the call. It adds children without removing earlier ones, which makes it a step to run
// once per module.
void CDeveModule::layoutSmallLedDev()
{
  using modulelayout::LabelKind;
  const int type = mdevType();
  for (const modulelayout::LedSpec &s : modulelayout::ledLayout(type, size())) {
    XLed *led = addTosmallDev(this);
    led->setProperty(kTagProperty, s.tag);
    led->setGeometry(s.rect);
    led->setAccessibleName(portLabelName(
        s.label.trimmed().isEmpty() ? QString::number(s.tag) : s.label.trimmed(), s.rect, size()));
    if (s.portType >= 0)
      led->portType = s.portType;
    led->setActiveColor(s.activeColor);
    led->setActive(false);
    if (s.labelKind == LabelKind::None)
      continue;
    auto *label = new ModuleLabel(s.label, this);
    if (s.labelKind == LabelKind::Port) {
      label->setTransparent(true);
      label->setFontSize(7);
      // On the module's dark face; the same colour as the other labels keeps them readable.
      label->setFontColor(dp_ledLablColor);
    } else {
      label->setFontColor(dp_ledLablColor);
      label->setColor(dp_ledBKLablColor);
    }
    controlfont::fitLabel(label);
    label->move(s.labelLeft, s.rect.top());
    label->show();
    // Kept so that setIsQUORBIX() can hide these two labels along with their LEDs; for other types
    // the pointers stay null.
    if (type == 0 && s.tag == 2)
      port2Label = label;
    if (type == 0 && s.tag == 3)
      port3Label = label;
  }
  // Type 5 gets no type label, so typeLabel stays null and code using it must check for that.
  if (type == 5)
    return;
  nameLabel->setColor(dp_ledBKLablColor);
  idLabel->setColor(dp_ledBKLablColor);
  nameLabel->setFontColor(dp_ledLablColor);
  typeLabel = new ModuleLabel(modulelayout::typeName(type), this);
  watchLabel(typeLabel);
  typeLabel->setFontColor(dp_ledLablColor);
  typeLabel->setColor(typeLabelColor);
  typeLabel->setAlignment(Qt::AlignCenter);
  typeLabel->setGeometry(0, height() - 13, width(), 13);
  typeLabel->show();
}

QString CDeveModule::typeName() const
{
  return modulelayout::typeName(mdevType());
}

QString CDeveModule::idText() const
{
  return idLabel->text();
}

// The numbered ports of a Tolvex module carry the same numbers on both sides: the side
// tells them apart. An LED on no side is named by the edge nearest to it.
QString CDeveModule::portLabelName(const QString &label, const QRect &led, const QSize &module)
{
  linegeom::Side side = linegeom::ledSide(led, module);
  if (side == linegeom::Side::None) {
    const int left = led.left(), top = led.top();
    const int right = module.width() - led.right() - 1, bottom = module.height() - led.bottom() - 1;
    // QRect::right() is left + width - 1, hence the extra 1: a 10-wide LED at x 50 ends at 59 and
    // leaves 120 - 59 - 1 = 60 pixels in a module 120 wide. Equal distances are settled in the
    // order left, right, top, bottom.
    const int nearest = std::min({left, top, right, bottom});
    side = nearest == left    ? linegeom::Side::Left
           : nearest == right ? linegeom::Side::Right
           : nearest == top   ? linegeom::Side::Top
                              : linegeom::Side::Bottom;
  }
  const QString sideName = side == linegeom::Side::Left    ? tr("left")
                           : side == linegeom::Side::Right ? tr("right")
                           : side == linegeom::Side::Top   ? tr("top")
                                                           : tr("bottom");
  return tr("Port %1, %2").arg(label, sideName);
}

QString CDeveModule::portName(int index) const
{
  if (const XLed *led = ledWithTag(index))
    return led->accessibleName();
  return tr("Port %1").arg(index);
}

QList<XLed *> CDeveModule::portLeds() const
{
  QList<XLed *> out;
  for (QObject *o : children())
    if (auto *led = qobject_cast<XLed *>(o); led && led->property(kTagProperty).isValid())
      out.push_back(led);
  return out;
}

// -1 stands for no LED. An LED without the property reads as 0, which is also a valid index, so
// pass LEDs obtained from portLeds().
int CDeveModule::ledTag(const QWidget *led)
{
  return led ? led->property(kTagProperty).toInt() : -1;
}

XLed *CDeveModule::ledWithTag(int index) const
{
  for (XLed *led : portLeds())
    if (ledTag(led) == index)
      return led;
  return nullptr;
}

QPoint CDeveModule::getModevDevPort(int index) const
{
  // The module's geometry() is in its parent's coordinates, and so is the anchor. An LED for which
  // no anchor can be worked out is passed over.
  for (XLed *led : portLeds())
    if (ledTag(led) == index)
      if (auto a = linegeom::moduleAnchor(geometry(), led->geometry()))
        return *a;
  return {0, 0};
}

void CDeveModule::setPortLedStatus(int index, bool on)
{
  for (XLed *led : portLeds())
    if (ledTag(led) == index)
      led->setActive(on);
  update();
}

// Drops the joined flags but keeps the line IDs and other fields of the records; headInfos is not
// changed.
void CDeveModule::unLightedModDev()
{
  for (int i = 0; i < portNum() && i < kModPortCount; ++i)
    modInfos[i].joined = false;
  for (XLed *led : portLeds())
    led->setActive(false);
  update();
}

void CDeveModule::setIsQUORBIX(bool hide)
{
  for (XLed *led : portLeds())
    if (ledTag(led) == 2 || ledTag(led) == 3)
      led->setVisible(!hide);
  if (port2Label)
    port2Label->setVisible(!hide);
  if (port3Label)
    port3Label->setVisible(!hide);
  update();
}

// --- connection records

void CDeveModule::addLineWithID(int index, const QString &lineID)
{
  if (!validIndex(index))
    return;
  DevModInfo &r = modInfos[index];
  if (isHeadModule())
    r.joined = false; // a head module always takes the new line
  // An ordinary port that is joined keeps its line until its flag is cleared, and an ID of the
  // wrong length is not stored. isOrigin and the two tags are not filled in here.
  if (!r.joined && lineID.size() == linegeom::kLineIdLength) {
    r.portIndex = quint8(index);
    setPortLedStatus(index, true);
    r.joined = true;
    r.lineID = lineID;
    r.portType = quint8(PortType_withSmallDevIndex(index));
  }
  if (isHeadModule())
    checkAsHeadMod();
}

void CDeveModule::deleteLine(const QString &lineID)
{
  for (DevModInfo &r : modInfos) {
    if (r.lineID != lineID)
      continue;
    // portIndex has to be read before the record is reset, or the default index would decide which
    // LED goes dark.
    setPortLedStatus(r.portIndex, false);
    r = DevModInfo{};
    return;
  }
}

bool CDeveModule::isPortHasJoined(int index) const
{
  if (!validIndex(index))
    return false;
  const DevModInfo &r = modInfos[index];
  return r.joined && r.lineID.trimmed().size() == linegeom::kLineIdLength;
}

bool CDeveModule::isModhasLined() const
{
  // Port 1 of a head module holds one line at a time, so the slots of all letters are asked
  // instead.
  if (isHeadModule())
    return std::any_of(headInfos.begin(), headInfos.end(), [](auto &h) { return h.joined; });
  for (int i = 0; i < portNum() && i < kModPortCount; ++i)
    if (modInfos[i].joined)
      return true;
  return false;
}

// Port 1 serves the lines of the different letters in turn, so its record is saved under the
// letter now selected: with dp_lineIndex 2 (C) it goes to headInfos[2] and the other slots keep
// theirs.
void CDeveModule::checkAsHeadMod()
{
  if (!isHeadModule() || dp_lineIndex >= kHeadLineCount)
    return;
  const DevModInfo &p = modInfos[1];
  HAccesHeadInfo &h = headInfos[dp_lineIndex];
  h.isOrigin = p.isOrigin;
  h.joined = p.joined;
  h.portType = p.portType;
  h.lineID = p.lineID;
  h.lineIndex = dp_lineIndex;
}

quint8 CDeveModule::contrlCenterindex(int index) const
{
  if (!validIndex(index))
    return 0;
  const DevModInfo &r = modInfos[index];
  // At the origin the far end is the line's target, at the other end it is its source.
  return r.isOrigin ? r.toTag : r.fromTag;
}

// --- status and texts

void CDeveModule::setConnectStatus(status_connects s)
{
  switch (s) {
  case ConnectNone: indicatorLabel->setTransparent(true); break;
  case ConnectOk:
    indicatorLabel->setColor(tcolor::clLime);
    indicatorLabel->setTransparent(false);
    break;
  case ConnectFailed:
    indicatorLabel->setColor(tcolor::clRed);
    indicatorLabel->setTransparent(false);
    break;
  default: break;
  }
}

// A plain integer converts to bool but not to the enum, so setConnectStatus(2) lands here and
// shows lime; red needs the enumerator ConnectFailed. A module without a line ignores the call.
void CDeveModule::setConnectStatus(bool on)
{
  if (!isModhasLined())
    return;
  indicatorLabel->setColor(tcolor::clLime);
  indicatorLabel->setTransparent(!on);
}

void CDeveModule::setIndicatorTitle(const QString &title)
{
  if (isModhasLined())
    indicatorLabel->setText(title);
}

void CDeveModule::setDevTypeName(const QString &name)
{
  if (typeLabel) // made by the LED layout; before it there is nothing to name
    typeLabel->setText(name);
}

void CDeveModule::setLabText(const QString &text)
{
  for (QLineEdit *e : findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly)) {
    e->setText(text);
    labelTxt = text;
  }
}

// Both steps are needed: the label shows the colour at once, and the field is what Paint() applies
// again.
void CDeveModule::setIdlabelColor(TColor c)
{
  idLabelColor = c;
  idLabel->setFontColor(c);
}

void CDeveModule::setLbMark_bkColor(TColor c)
{
  typeLabelColor = c;
  if (typeLabel)
    typeLabel->setColor(c);
}

// Overrides individual colours too, such as the type label's background; the ID label gets
// idLabelColor back at the next Paint().
void CDeveModule::refleshLabColor()
{
  for (ModuleLabel *l : findChildren<ModuleLabel *>(Qt::FindDirectChildrenOnly)) {
    l->setColor(dp_ledBKLablColor);
    l->setFontColor(dp_ledLablColor);
  }
}

// --- line selector

void CDeveModule::addItems()
{
  lineCombo->show();
  fillLineCombo();
}

void CDeveModule::setPortHidden(bool hide)
{
  lineCombo->setHidden(hide);
}
int CDeveModule::portIndex() const
{
  return lineCombo->currentIndex();
}

// Unlike setLineNum() this also works on a hidden selector and lets the signal through, so the
// constructor's handler stores a changed letter in dp_lineIndex.
void CDeveModule::setPortInddex(int i)
{
  if (i >= 0 && i <= 3)
    lineCombo->setCurrentIndex(i);
}

// --- list box display

QString CDeveModule::getsigLineInfo(int index) const
{
  if (!validIndex(index))
    return {};
  const DevModInfo &r = modInfos[index];
  const QString identity = r.lineID.size() == linegeom::kLineIdLength
                               ? QStringLiteral("ID:") + r.lineID
                               : QStringLiteral("   NULL      ");
  QString s = QStringLiteral("%1").arg(index, 2, 16, QLatin1Char('0')).toUpper();
  s += QString(4, QLatin1Char(' '));
  // The NULL placeholder has 13 characters and fails the length test, so a joined flag without a
  // full line ID is still listed as unJoined.
  s += QString(6, QLatin1Char(' ')) +
       (r.joined && identity.size() > 15 ? QStringLiteral("Joined") : QStringLiteral("unJoined"));
  s += QString(9, QLatin1Char(' ')) +
       (r.isOrigin ? QStringLiteral("OrignDev") : QStringLiteral("EndDev"));
  s += QString(8, QLatin1Char(' ')) + identity;
  return s;
}

void CDeveModule::showDevInfo_toListbox(QListWidget *box) const
{
  if (!box)
    return;
  box->clear();
  // Rows are added in port order, so a row number is the port index; deleteDevInfo_fromListbox()
  // relies on that.
  for (int i = 0; i < portNum(); ++i)
    box->addItem(getsigLineInfo(i));
}

void CDeveModule::deleteDevInfo_fromListbox(QListWidget *box)
{
  if (!box)
    return;
  const int row = box->currentRow();
  if (row < 0 || row >= portNum() || row >= kModPortCount)
    return;
  modInfos[row] = DevModInfo{};
  showDevInfo_toListbox(box);
}

// --- info texts

QString CDeveModule::getStrModinfo() const
{
  return moduleinfo::modInfoText(modInfos);
}
QString CDeveModule::getStrHeadinfo() const
{
  return moduleinfo::headInfoText(headInfos);
}
int CDeveModule::dtoHex(const QString &text)
{
  return moduleinfo::dtoHex(text);
}

bool CDeveModule::parseModInfo(const QString &text, QString *error)
{
  const auto res =
      moduleinfo::parseModInfoText(text, modInfos, [this](int p) { setPortLedStatus(p, true); });
  if (error)
    *error = res.error;
  return res.ok;
}

bool CDeveModule::parseHeadInfo(const QString &text, QString *error)
{
  const auto res = moduleinfo::parseHeadInfoText(text, headInfos);
  // Port 1 is the LED that stands for a head module's lines, so one entry is enough to light it.
  if (res.ok && res.entries > 0)
    setPortLedStatus(1, true);
  if (error)
    *error = res.error;
  return res.ok;
}

void CDeveModule::inputID(const QString &current)
{
  if (!m_textQuery)
    return;
  for (;;) {
    QString entry = current;
    if (!m_textQuery(QStringLiteral("Change a new ID"), QStringLiteral("Input a new DeviceID"),
                     entry))
      return;
    // 12AB is accepted, while 1F is too short and the question comes back, starting again from
    // `current`.
    if (moduleinfo::isHexText(entry) && entry.size() >= 4) {
      setDevID(moduleinfo::dtoHex(entry.trimmed()));
      return;
    }
  }
}

// --- mouse

void CDeveModule::Change()
{
  emit onsmallDevClick(this);
}

void CDeveModule::smallLedMouseDown(XLed *led)
{
  // The cursor has to be saved before the cross replaces it, and portPoint set before Change(), so
  // that slots of onsmallDevClick can read it.
  savedCursor = led->cursor();
  led->setCursor(Qt::CrossCursor);
  portPoint = getModevDevPort(ledTag(led));
  Change();
}

void CDeveModule::smallLedMouseMove(XLed *led)
{
  led->setCursor(Qt::CrossCursor);
}
void CDeveModule::smallLedMouseUp(XLed *led)
{
  led->setCursor(savedCursor);
}

void CDeveModule::watchLabel(ModuleLabel *label)
{
  label->installEventFilter(this);
}

// The labels act as the module's caption: dragging one moves the module. The lines do not
// follow such a move (only a drag on the module's face updates them).
bool CDeveModule::labelMouseEvent(QWidget *, QEvent *event)
{
  switch (event->type()) {
  case QEvent::MouseButtonPress:
    // Global coordinates are used because the label moves along with the module, which would shift
    // local ones during the drag.
    m_labelDragStart = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
    return true;
  case QEvent::MouseMove: {
    auto *me = static_cast<QMouseEvent *>(event);
    if (me->buttons() & Qt::LeftButton) {
      const QPoint g = me->globalPosition().toPoint();
      move(pos() + (g - m_labelDragStart));
      // The start advances with the pointer, so each move adds just the latest step: from
      // (100,100) to (103,105) shifts the module by 3 and 5.
      m_labelDragStart = g;
    }
    return true;
  }
  case QEvent::MouseButtonRelease: return true;
  default: return false;
  }
}

bool CDeveModule::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == lineCombo)
    return event->type() == QEvent::KeyPress; // the letter is chosen with the mouse only
  if (auto *led = qobject_cast<XLed *>(watched); led && led->parent() == this) {
    switch (event->type()) {
    // Qt sends a double-click event in place of the second press, so both are handled alike and a
    // fast second click counts too.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: smallLedMouseDown(led); return true;
    case QEvent::MouseMove: smallLedMouseMove(led); return true;
    case QEvent::MouseButtonRelease: smallLedMouseUp(led); return true;
    default: return false;
    }
  }
  if (auto *label = qobject_cast<ModuleLabel *>(watched); label && label->parent() == this)
    return labelMouseEvent(label, event);
  return TPNGPanel::eventFilter(watched, event);
}

// Hides the name along with the ID label and shows the selector, without which setLineNum() would
// ignore its calls.
CDeveHVX::CDeveHVX(QWidget *parent) : CDeveModule(parent)
{
  setIdLbHiden(true);
  moduleKind = 101;
  setPortHidden(false);
}

// The selector stays hidden as the base constructor left it, so setLineNum() has no effect until
// addItems() or setPortHidden(false) shows it.
CDeveRouter::CDeveRouter(QWidget *parent) : CDeveModule(parent)
{
  setIdLbHiden(true);
  moduleKind = 100;
}

} // namespace Kelvo
