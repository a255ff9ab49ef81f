#pragma once

#include "controls/topology/PenCanvas.h"
#include "controls/topology/PortIndex.h"
#include "controls/topology/store/StoreText.h"
#include "controls/topology/store/TopologyRecords.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

namespace Kelvo {

class CDeveModule;
class TopologyDatabase;
struct TopologyLineRow;

// The drawing surface of the topology editor. It lies beneath the device modules on their
// common parent, keeps the connection lines between module ports, draws them off screen,
// finds ports and lines under a point, and takes the gestures that draw lines and move
// modules. Coordinates of lines and gestures are the canvas's own.
class KELVO_CONTROLS_EXPORT CLineDrawer : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(QColor dp_drawLineColor READ drawLineColor WRITE setdrawLineColor)
  Q_PROPERTY(QColor dp_backGroudColor READ backGroudColor WRITE setBackGroundColor)
  Q_PROPERTY(bool dp_isCcenter READ isCcenter WRITE setisControl4)
  Q_PROPERTY(QString dp_lineTable MEMBER dp_lineTable)
  Q_PROPERTY(QString dp_moduleTable MEMBER dp_moduleTable)
  // Off by default: lines keep their stepped pixels.
  Q_PROPERTY(bool antialiased READ antialiased WRITE setAntialiased)

public:
  explicit CLineDrawer(QWidget *parent = nullptr);

  // Room for a few modules and the lines between them.
  QSize sizeHint() const override { return {760, 420}; }
  QSize minimumSizeHint() const override { return {100, 100}; }
  ~CLineDrawer() override;

  QColor drawLineColor() const { return tcolor::toQColor(dp_drawLineColor, palette()); }
  QColor backGroudColor() const { return tcolor::toQColor(dp_backGroudColor, palette()); }
  bool isCcenter() const { return dp_isCcenter; }
  void setdrawLineColor(TColor c) { dp_drawLineColor = c; }
  void setdrawLineColor(const QColor &c) { setdrawLineColor(tcolor::fromQColor(c)); }
  // Also refills the picture and takes the colour as the brush, so that blanking matches.
  void setBackGroundColor(TColor c);
  void setBackGroundColor(const QColor &c) { setBackGroundColor(tcolor::fromQColor(c)); }
  void setisControl4(bool all);
  bool antialiased() const { return m_canvas.antialiased; }
  void setAntialiased(bool on);

  // --- drawing
  void Paint();
  // Renders lines and marker into the off-screen picture and shows it.
  void Redraw();
  PenCanvas &canvas() { return m_canvas; }
  const QImage &bitmap() const { return m_canvas.image(); }
  void clearPaintPage(TColor c);
  void rollBack(PenCanvas *c);
  void rollBack(PenCanvas *c, int num);
  void drawLine(Liner &line, PenCanvas *c);
  void drawWitch_circleRadius(int x, int y, PenCanvas *c);
  void drawPork(PenCanvas *c, int x, int y, int r, TColor colour);
  void drawDotRect(CDeveModule *m, TColor colour);
  void drawDRect(CDeveModule *m);
  void clearMark(CDeveModule *m) { drawDRect(m); }
  void setPenCavsColor(PenCanvas *c);
  void moveToCavas(const QPoint &p, PenCanvas *c);
  void lineToCavas(const QPoint &p, PenCanvas *c);

  // --- modules and hit tests
  // Lays out the module's ports and routes its mouse and port presses to this canvas.
  void AddDevModule(CDeveModule *m);
  // The device modules on the canvas's parent, in child order.
  QList<CDeveModule *> deviceModules() const;
  CDeveModule *searchModuleWithModID(int id) const;
  PtInfo iterAllDeviceModule(const QPoint &p) const;
  bool searchDevCaseInRect(const QPoint &p) const { return iterAllDeviceModule(p).isHit; }
  PtInfo searchModev_for_LedDev(const CDeveModule *m, const QPoint &p) const;
  Liner *idOfLine(const QString &id);
  bool checkLineWith_circleRadius(int x, int y, const Liner &line) const;
  bool isInCircle(int x, int y, const QPoint &p1, const QPoint &p2) const;
  static bool isInCircle(int x, int y, int r, int x1, int y1, int x2, int y2);
  static bool samePortType(int a, int b);
  static bool isBoth_Main_Machine(const PtInfo &a, const PtInfo &b);
  static TColor colorLine_portType(unsigned char portType);

  // --- lines
  void appendLine(const Liner &line) { lines.push_back(line); }
  void updateDeviceModuleLine_caseMove(CDeveModule *m, PenCanvas *c, bool dotted);
  void deleteLineWithID(const QString &id);
  void deleteLine(Liner *line, PenCanvas *c);
  void deleteLineID_inModule(int modID, const QString &id);
  static int deleteLine_fromList(LineList *list, const QString &id);

  // --- module rows for the store
  // The row of a module: ModID, bounds in its parent, appID, device ID, line letter, flag,
  // names and the two info texts.
  static DevsmodInfo moduleRow(const CDeveModule *m);
  // Applies a stored row to a module the host created, registers it and rejoins its ports.
  void setModuleInfoAbout(CDeveModule *m, const DevsmodInfo &row);
  static TopologyLineRow lineRow(const Liner &line);

  // --- store: the drawing in the encrypted database file. Every operation opens the file,
  // does its work and closes it again; failures go to the topology trace and to
  // storeErrorText(), never to the user. Table names that are not plain identifiers are
  // refused before the file is opened.
  QString databaseFile() const { return m_databaseFile; }
  void setDatabaseFile(const QString &path) { m_databaseFile = path; }
  // The database passphrase; the topology passphrase setting until one is set here.
  void setPassphrase(const QByteArray &passphrase) { m_passphrase = passphrase; }
  // Called with every connection the store opens, before it is used (fault injection).
  void setStoreConnectionHook(std::function<void(TopologyDatabase &)> hook)
  {
    m_storeHook = std::move(hook);
  }
  // Why the last store operation failed, in words; empty when it succeeded.
  const QString &storeErrorText() const { return m_storeError; }

  // Drops and re-creates both tables.
  bool creatDB();
  // One module row per device module on the parent, in child order, each on its own.
  bool saveModuleInfo();
  // Appends the module's row to `modules` and inserts it; false for a null module.
  bool saveModuleInfoToFile(CDeveModule *m);
  // saveModuleInfo(), then one line row per line; a key already stored keeps its row.
  bool saveLineInfo();
  bool saveLineInfoToFile(const Liner &line);
  // The whole drawing in one transaction: the file then holds either it or the previous one.
  bool saveModLineInfo();
  // Appends every stored module row to `modules`; 0 (SQLITE_OK) when all was read.
  int readModuleInfoFromDB();
  // Appends every stored line to `lines`; a line whose point list cannot be read is left out.
  bool readLineInfo();
  bool readModLineInfo();
  // A drawing as the store holds it: module rows and lines, apart from any canvas.
  struct StoredDrawing
  {
    ModuleList modules;
    LineList lines;
  };
  // Reads the whole drawing of the store file into `out`. False, with the reason in
  // storeErrorText() and `out` untouched, when any part of it cannot be read: a line row whose
  // point list is damaged fails the read as a damaged file does.
  bool readDrawing(StoredDrawing &out);
  // Replaces the drawing on the canvas (modules, lines, module rows) by the one in the store
  // file, read whole first. When it does not read whole the canvas stays exactly as it was
  // and loadFailed() tells why. `makeModule` creates the host's widget for a stored row, on
  // the canvas's parent; the canvas then places it and joins its ports.
  bool loadDrawing(const std::function<CDeveModule *(const DevsmodInfo &row)> &makeModule);
  // The points of a point list text ("12:40-80:40-80:95"); none, and *ok false, when the
  // text is not such a list.
  static LineDoter fetchPoints(const QString &text, bool *ok = nullptr);

  // --- gestures
  void OnLineMouseDown(const QPoint &p);
  void OnLineMouseMove(const QPoint &p);
  void OnLineMouseUp(const QPoint &p);
  void lineDrawDblClick();
  void ondevMouseDown(CDeveModule *m, const QPoint &p);
  void ondevMouseMove(CDeveModule *m, const QPoint &p, Qt::MouseButtons buttons);
  void ondevMouseUp(CDeveModule *m, const QPoint &p);
  void onSmalldevClick(CDeveModule *sender);
  // Abandons the line being drawn.
  void cancel();
  void deleteWithTwoPt();

  // --- keyboard: Up/Down pick a line, Delete removes it, Escape abandons a line being drawn
  // The line the keyboard picked; empty when none.
  QString keyboardLine() const { return m_keyLine; }
  // A user's name for a line: which module ports it joins.
  QString lineName(const Liner &line) const;

  // --- debugger traces
  void printPointInfo(const PtInfo *info) const;
  void printPointInfo(const QString &prefix, const PtInfo *info) const;

  // --- state
  static constexpr int kMaxVertices = 7;
  std::array<QPoint, kMaxVertices> points{}; // the line being drawn
  int pointCount = 0;
  QPoint dragPoint;
  QPoint lastMouse;
  LineList lines;
  PtInfo startInfo;
  bool dragging = false;
  int hitRadius = 10;
  bool drawing = false;
  ModuleList modules; // rows read from or written to the store
  bool showMarker = false;
  quint8 currentLineNum = 0;
  QString dp_lineTable = QStringLiteral("LineTable");
  QString dp_moduleTable = QStringLiteral("DeviceModTable");

  // --- export: the lines and the modules standing on the canvas
  void render(QPainter &p);
  // Each returns an error text, empty when the file was written.
  QString exportImage(const QString &path, QSize size = {}, qreal ratio = 1);
  QString exportSvg(const QString &path);
  QString exportPdf(const QString &path);

  // Where the mouse marker was last drawn, shared by all canvases.
  static QPoint markerPos;

Q_SIGNALS:
  // A load left the drawing as it was; `reason` says why, in words.
  void loadFailed(const QString &reason);

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  bool event(QEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

private:
  // What the kept lines layer was drawn from.
  struct LayerKey
  {
    const void *lines = nullptr; // the list's data, or the dragged module
    qsizetype count = -1;
    bool all = false;
    quint8 letter = 0;
    TColor brush = 0;
    bool antialiased = false;
    QSize size;
    qreal ratio = 0;
    bool operator==(const LayerKey &) const = default;
  };

  void render();
  bool renderDrag();
  void renderOverlay();
  void drawByLetter(Liner &line);
  // Keeps the port index in step with the modules on the parent.
  void watchParent();
  QPoint toCanvas(const QPoint &parentPoint) const;
  QPoint toParent(const QPoint &canvasPoint) const;
  QRect moduleRect(const CDeveModule *m) const;
  void clickAt(const QPoint &canvasPoint);
  void finishLine(CDeveModule *sender, const PtInfo &hit);
  // The focus frame and the picked line, over the copied picture.
  void paintKeyboardMarks();
  void pickLine(int step);

  bool openStore(TopologyDatabase &db, bool forReading = false);
  bool refuseTableName(const QString &table);
  bool storeFailed(const StoreText &why, bool warn = true);
  QByteArray passphrase() const;

  TColor dp_drawLineColor = tcolor::clRed;
  TColor dp_backGroudColor = tcolor::clSilver;
  bool dp_isCcenter = false;
  PenCanvas m_canvas;
  QRect m_paintRect;
  QString m_databaseFile = QStringLiteral("iomLib");
  std::optional<QByteArray> m_passphrase;
  std::function<void(TopologyDatabase &)> m_storeHook;
  QString m_storeError;
  QString m_keyLine;
  QImage m_layer;
  LineList m_layerLines;
  LayerKey m_layerKey;
  QImage m_dragLayer; // every line but those of the dragged module
  LayerKey m_dragKey;
  QList<qsizetype> m_dragLines; // indexes in `lines` of the dragged module's lines
  QPointer<CDeveModule> m_dragModule;
  mutable PortIndex m_ports;
  QPointer<QObject> m_watchedParent;
  bool m_dragMoved = false;
};

} // namespace Kelvo
