// The whole program in the Qt window for tests: WinMain run step by step as an operator
// acts on its window, and the operator's hands on the form's widgets.
#pragma once
#include <QAction>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform.h"
#include "user32/qt/formdialog.h"

// The program's window: the form dialog still tied to a record.
formdialog* programwindow();

// One thing the operator does, with the checks of what the steps before have done.
using operatorstep = std::function<void(formdialog* window, HWND dialog)>;

// Runs the program until it ends. Each step acts on its window once the program's own loop
// has handled all that the steps before it did and waits for input again, so the program
// sees nothing but what its WinMain reads from the queue. A program the steps leave
// running is ended with a failure.
int runprogram(const std::vector<operatorstep>& steps);

QWidget* widget(HWND dialog, int id);
QString textof(HWND dialog, int id);
bool checked(HWND dialog, int id);

void click(HWND dialog, int id);
void typeinto(HWND dialog, int id, const char* text);
QAction* menuitem(QWidget* window, const QString& menu, const QString& item);
// A key pressed in the widget Qt has focused, as the operator's keyboard does.
void presskey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void pressescape(formdialog* window);
