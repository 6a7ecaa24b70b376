// The window menu's Move and Size, chosen from the keyboard: the system's own loop then
// takes every key that goes down until Enter or Escape ends it. On Win32 the arrows move
// the window or the edge being sized; the layer's dialogs stay where they are
// (user32/README.md). Every other message is translated and dispatched as usual, so the
// program's own work and a key's character go on through the loop.
#include "user32/layer.h"

void trackmovesize(HWND dialog) {
  while (livedialog(dialog)) {
    MSG m;
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      dialogbackend* backend = currentdialogbackend();
      if (backend == nullptr || !backend->waitforinput()) return;
      continue;
    }
    if (m.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(m.wParam));  // for the program's own loop to end on
      return;
    }
    if (m.message == WM_KEYDOWN) {
      if (m.wParam == VK_RETURN || m.wParam == VK_ESCAPE) return;
      continue;  // the loop's: it reaches no control
    }
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}
