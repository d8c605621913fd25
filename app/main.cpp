// Kelvatra's entry point: the Qt backend runs the program's windows.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Kelvatra");
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
