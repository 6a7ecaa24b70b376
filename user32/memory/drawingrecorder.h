// The in-memory backend's device: records each operation of a paint for the window.
#pragma once
#include <map>
#include <vector>

#include "user32/memory/drawingrecord.h"
#include "user32/paintdevice.h"
#include "user32/window.h"

class drawingrecorder final : public paintdevice {
 public:
  // A paint of the window starts: its operations are gathered apart until it ends.
  paintdevice* begin(HWND window);
  void end(HWND window);
  void forget(HWND dialog);  // the dialog's windows' drawings

  void polyline(const POINT* points, int count, COLORREF colour, int width) override;
  void fillrect(const RECT& rect, COLORREF colour) override;
  void text(int x, int y, const std::string& text, COLORREF colour, bool opaque,
            COLORREF background) override;
  SIZE textextent(const std::string& text) override;

  struct record {
    std::vector<drawingop> finished;
    int paints = 0;
  };
  std::map<HWND, record> records;

 private:
  std::vector<drawingop> painting;
};

drawingrecorder& memorydrawings();
