// The floor for the start-up benchmark: the least a Qt 6 Widgets program does to show a
// window, one empty QWidget, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.show();
  return application.exec();
}
