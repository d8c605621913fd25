// Small widgets and helpers of the Qt backend that have no model counterpart of their own: the
// application-wide event router, the outline shown during a manual drag, and the tab strip
// (a tab bar over a panel). Internal to platform/qt.
#pragma once

#include <QObject>
#include <QTabBar>
#include <QWidget>

namespace kel::platform {

class QtBackend;

// Installed on the QApplication: hands mouse, key, focus and close events of the model's widgets
// to the backend, which forwards them to the input dispatcher.
class EventRouter : public QObject {
 public:
  explicit EventRouter(QtBackend& backend) : backend_(backend) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QtBackend& backend_;
};

// The grey outline that follows the pointer while a control is dragged.
class DragOutline : public QWidget {
 public:
  explicit DragOutline(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
};

// A tab strip: the tabs on top of a raised panel; the panes placed over it are its siblings.
class TabStripWidget : public QWidget {
 public:
  explicit TabStripWidget(QWidget* parent);
  QTabBar* bar() const { return bar_; }
  // Lays the tab bar along the top; tabs that would not all fit at the style's padding are drawn
  // with less padding so that every caption stays readable.
  void fitBar();

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  QTabBar* bar_;
};

}  // namespace kel::platform
