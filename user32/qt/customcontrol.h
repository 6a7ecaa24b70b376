// A control of a class the program registered: a plain widget whose every paint is the
// class's own procedure drawing through the layer's GDI calls (qtpaintdevice.h).
#pragma once
#include <QWidget>

class customcontrol : public QWidget {
 public:
  explicit customcontrol(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
