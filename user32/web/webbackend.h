// The page's backend of our USER32 layer: every window record mirrored in an element of
// the page (user32/web/webpage.js), the operator's input posted to the layer's queue as
// the Qt backend posts it, and the wait for input, message boxes and file dialogs awaited
// on the page's events (emscripten's ASYNCIFY suspends the program meanwhile).
#pragma once

#include <functional>
#include <string>

#include "user32/filedialogrequest.h"
#include "user32/window.h"

// Makes the page's backend the current one.
void usewebbackend();

// What a driver of the page (the session runner, formsession/pagesession.cpp) is told, each
// optional: a dialog created or about to be destroyed, a message box shown (it returns the
// button the driver will press on the page, 0 for the answer of a box left with none, or -1
// to leave the box to the operator), a
// file dialog (the driver's answer stands for the page's), and the loop's queue run dry
// (true: the driver did something; false: nothing more will come, and the loop ends as
// if the quit message had arrived). Without an idle hook the page's events are awaited.
struct webbackendhooks {
  std::function<void(HWND)> created;
  std::function<void(HWND)> destroyed;
  std::function<int(const char* caption, const char* text, UINT type)> messagebox;
  std::function<bool(const filedialogrequest&, std::string*)> choosefile;
  std::function<bool()> idle;
};
void setwebbackendhooks(webbackendhooks hooks);
