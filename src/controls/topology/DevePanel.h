#pragma once

#include "controls/common/XPNGPanel.h"
#include "controls/topology/TopologyPrompt.h"
#include "controls/topology/store/TopologyRecords.h"

#include <QCursor>
#include <QPoint>

class QComboBox;
class QListWidget;

namespace Kelvo {

class ModuleLabel;
class XLed;

// The box standing for one device in the topology editor: type, name and ID labels, one LED
// per connection port, and the per-port records of the lines joined there.
class KELVO_CONTROLS_EXPORT CDeveModule : public TPNGPanel
{
  Q_OBJECT
  Q_PROPERTY(QString dp_devName READ devName WRITE setDevName)
  Q_PROPERTY(int dp_devID READ devID WRITE setDevID)
  Q_PROPERTY(QColor dp_ledBKLablColor READ ledBKLablColor WRITE setLedBK_LBColor)
  Q_PROPERTY(QColor dp_ledLablColor READ ledLablColor WRITE setLedLabelColor)
  Q_PROPERTY(int dp_devIDLB_Top READ devIDLB_Top WRITE setDevID_LBTop)
  Q_PROPERTY(int dp_ledLB_Top READ ledLB_Top WRITE setLedLB_Top)
  Q_PROPERTY(int dp_ledLB_xoffset READ ledLB_xoffset WRITE setLedLB_offset)
  Q_PROPERTY(bool dp_idLbHiden READ idLbHiden WRITE setIdLbHiden)
  Q_PROPERTY(bool dp_ledLbHiden READ ledLbHiden WRITE setLedLbHiden)
  Q_PROPERTY(QColor dp_rgpbkColor READ rgpbkColor WRITE setBackColor)
  Q_PROPERTY(int dp_lineIndex READ lineIndex WRITE setLineNum)

public:
  enum status_connects { ConnectNone = 0, ConnectOk = 1, ConnectFailed = 2 };

  explicit CDeveModule(QWidget *parent = nullptr);

  // The size a module is made with; each kind is then placed at its own size.
  QSize sizeHint() const override { return {120, 230}; }
  ~CDeveModule() override;

  // Re-runs the set-up a host form does after loading the module.
  void Loaded();
  void Paint() override;

  // --- properties
  QString devName() const { return dp_devName; }
  int devID() const { return dp_devID; }
  QColor ledBKLablColor() const { return tcolor::toQColor(dp_ledBKLablColor, palette()); }
  QColor ledLablColor() const { return tcolor::toQColor(dp_ledLablColor, palette()); }
  int devIDLB_Top() const { return dp_devIDLB_Top; }
  int ledLB_Top() const { return dp_ledLB_Top; }
  int ledLB_xoffset() const { return dp_ledLB_xoffset; }
  bool idLbHiden() const { return dp_idLbHiden; }
  bool ledLbHiden() const { return dp_ledLbHiden; }
  QColor rgpbkColor() const { return tcolor::toQColor(dp_rgpbkColor, palette()); }
  quint8 lineIndex() const { return dp_lineIndex; }

  void setDevName(const QString &name);
  void setDevID(int id);
  void setLedBK_LBColor(TColor c);
  void setLedBK_LBColor(const QColor &c) { setLedBK_LBColor(tcolor::fromQColor(c)); }
  void setLedLabelColor(TColor c);
  void setLedLabelColor(const QColor &c) { setLedLabelColor(tcolor::fromQColor(c)); }
  void setDevID_LBTop(int top);
  void setLedLB_Top(int top);
  void setLedLB_offset(int x);
  void setIdLbHiden(bool hide);
  void setLedLbHiden(bool hide);
  void setBackColor(TColor c);
  void setBackColor(const QColor &c) { setBackColor(tcolor::fromQColor(c)); }
  // Stores and selects the line letter, only while the line selector is shown.
  void setLineNum(quint8 index);
  // Stores the line letter whether or not the selector is shown (restoring from the store).
  void storeLineIndex(quint8 index) { dp_lineIndex = index; }

  // --- ports and LEDs
  void layoutSmallLedDev();
  XLed *addTosmallDev(CDeveModule *parent);
  int mdevType() const;
  static int modeTypeFromApID(int appID);
  int portNum() const;
  int PortType_withSmallDevIndex(int index) const;
  int PortColor_withSmallDevTag(int index) const;
  bool isHeadModule() const;
  // The port LEDs in creation order; an LED's port index is ledTag(led).
  QList<XLed *> portLeds() const;
  // The kind of device as the type label names it ("HV-7"); empty for a type without one.
  QString typeName() const;
  // The device ID in the digits the ID label shows.
  QString idText() const;
  // A user's name for a port: its label and the side of the module it sits on
  // ("Port In(Tw), left"); unique within the module.
  QString portName(int index) const;
  static int ledTag(const QWidget *led);
  XLed *ledWithTag(int index) const;
  // Anchor of port `index` just outside the module, in the parent's coordinates; (0,0) if none.
  QPoint getModevDevPort(int index) const;
  void setPortLedStatus(int index, bool on);
  void unLightedModDev();
  void setIsQUORBIX(bool hide);

  // --- connection records
  void addLineWithID(int index, const QString &lineID);
  void deleteLine(const QString &lineID);
  bool isPortHasJoined(int index) const;
  bool isModhasLined() const;
  void checkAsHeadMod();
  // Tag of the module at the other end of the line at port `index`; 0 outside the ports.
  quint8 contrlCenterindex(int index) const;

  // --- status and texts
  void setConnectStatus(status_connects s);
  void setConnectStatus(bool on);
  void setIndicatorTitle(const QString &title);
  void setDevTypeName(const QString &name);
  void setLabText(const QString &text);
  void setTitleColor(TColor c) { titleColor = c; }
  void setIdlabelColor(TColor c);
  void setDevNameColor(TColor c) { devNameColor = c; }
  void setLbMark_bkColor(TColor c);
  void refleshLabColor();

  // --- line selector
  void addItems();
  void setPortHidden(bool hide);
  int portIndex() const;
  void setPortInddex(int i);

  // --- list box display
  // One display line for port `index`; empty outside 0..23.
  QString getsigLineInfo(int index) const;
  void showDevInfo_toListbox(QListWidget *box) const;
  void deleteDevInfo_fromListbox(QListWidget *box);

  // --- info texts
  QString getStrModinfo() const;
  // Reads a mod info text into the port records and lights their LEDs. False with `error`
  // set when a field is not a number (entries before it stay written).
  bool parseModInfo(const QString &text, QString *error = nullptr);
  QString getStrHeadinfo() const;
  bool parseHeadInfo(const QString &text, QString *error = nullptr);
  static int dtoHex(const QString &text);
  // Asks for a new device ID (4 or more hex digits) until one is given or the user cancels.
  void inputID(const QString &current);
  void setTextQuery(TopologyTextQuery q) { m_textQuery = std::move(q); }

  // Fires onsmallDevClick (a port LED was pressed).
  void Change();

  // --- public fields
  int ModID = 0;
  int appID = 0;
  int Tag = 0; // the host's number for the module; its low byte goes into the port records
  QString deviceName;
  QString labelTxt;
  int txtFlag = -1;
  int moduleKind = 0; // 0 plain, 100 router, 101 HVX
  TColor titleColor = tcolor::clWhite;
  TColor idLabelColor = tcolor::fromRgb(0, 127, 255);
  TColor devNameColor = tcolor::clWhite;
  TColor typeLabelColor = 0;
  QPoint portPoint{-1000, -1000};
  QCursor savedCursor;
  HeadInfoArray headInfos{};
  ModInfoArray modInfos{};

  // Children, reachable for hosts and tests.
  ModuleLabel *indicatorLabel = nullptr;
  ModuleLabel *nameLabel = nullptr;
  ModuleLabel *idLabel = nullptr;
  ModuleLabel *typeLabel = nullptr; // made by the layout
  ModuleLabel *port2Label = nullptr;
  ModuleLabel *port3Label = nullptr;
  QComboBox *lineCombo = nullptr;

signals:
  void onsmallDevClick(CDeveModule *sender);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  static QString portLabelName(const QString &label, const QRect &led, const QSize &module);
  void smallLedMouseDown(XLed *led);
  void smallLedMouseMove(XLed *led);
  void smallLedMouseUp(XLed *led);
  bool labelMouseEvent(QWidget *label, QEvent *event);
  void watchLabel(ModuleLabel *label);
  void fillLineCombo();
  void placeIdLabel();

  QString dp_devName;
  int dp_devID = 0;
  TColor dp_ledBKLablColor = tcolor::clBlack;
  TColor dp_ledLablColor = tcolor::clWhite;
  int dp_devIDLB_Top = 20;
  int dp_ledLB_Top = 60;
  int dp_ledLB_xoffset = 0;
  bool dp_idLbHiden = false;
  bool dp_ledLbHiden = false;
  TColor dp_rgpbkColor = 0;
  quint8 dp_lineIndex = 0;

  TopologyTextQuery m_textQuery;
  QPoint m_labelDragStart; // global position of a press on a label
};

// A module of the HVX family: ID label hidden, line selector shown.
class KELVO_CONTROLS_EXPORT CDeveHVX : public CDeveModule
{
  Q_OBJECT
public:
  explicit CDeveHVX(QWidget *parent = nullptr);
};

// A router module: ID label hidden.
class KELVO_CONTROLS_EXPORT CDeveRouter : public CDeveModule
{
  Q_OBJECT
public:
  explicit CDeveRouter(QWidget *parent = nullptr);
};

} // namespace Kelvo
