// The dialog window: a menu bar above a client area whose controls sit at the template's
// positions, in the frame the template asks for. Closing it in any way only asks the
// program (command 2).
#pragma once
#include <QDialog>
#include <QScrollArea>

#include "user32/qt/dialogunits.h"
#include "user32/qt/windowframe.h"

// Holds the client area: exactly its size while that fits the room the screen leaves,
// scrolling it within that room otherwise, so every control can still be reached.
class formscroller : public QScrollArea {
 public:
  explicit formscroller(QWidget* parent);
  // The most the scroller may take; unbounded until the window is placed on a screen.
  void setroom(const QSize& most);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  QSize room{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

class formdialog : public QDialog {
 public:
  explicit formdialog(const windowframe& frame);
  // The area below the menu bar that holds every control as a direct child.
  QWidget* clientarea() const { return client; }
  // The client area at the template's size in units; a window that lays its controls out
  // itself has a client area that grows with it, and reports each new size to the layer.
  void setclientsize(const dialogbaseunits& units, int width, int height, bool followswindow);
  dialogbaseunits baseunits() const { return units; }
  // Keeps the window within the screen's area (frame included) as it is placed: a form
  // larger than that scrolls within the window. Beyond the client area, the window needs
  // `chrome` for its frame and menu bar.
  void fitwithin(const QSize& area, const QSize& chrome);
  QScrollArea* scroller() const { return scrolling; }

  // Does nothing: Escape reaches the dialog manager as a key (dialogkeys), which sends
  // command 2, and the program decides.
  void reject() override;

 protected:
  // The close box is reported as the system's close command, which the dialog turns into
  // command 2; the window stays until the program destroys it.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* client;
  formscroller* scrolling;
  dialogbaseunits units{4, 8};
  bool followswindow = false;
  bool sizeable;
};
