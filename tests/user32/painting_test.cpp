// The layer's window classes, placement and painting on the in-memory dialog: a control of a
// registered class made from the template, its WM_PAINT from the queue and WM_SIZE from a
// move or the operator's resizing, and the GDI calls recorded as the operations they draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/ids.h"
#include "tests/user32/recorder.h"
#include "user32/backend.h"
#include "user32/memory/drawingrecord.h"
#include "user32/memory/memorybackend.h"
#include "user32/win32font.h"
#include "user32/window.h"

namespace {

// What the class's procedure was sent, what its paint draws, and where its last paint was.
std::vector<deliveredmessage> controlmessages;
PAINTSTRUCT lastpaint{};
bool drawbeyond = false;  // the paint draws one line, far past the window's edges

void drawsample(HDC dc) {
  if (drawbeyond) {
    MoveToEx(dc, -5, -5, nullptr);
    LineTo(dc, 5000, 5000);
    return;
  }
  HBRUSH grey = CreateSolidBrush(RGB(10, 20, 30));
  const RECT area{1, 2, 11, 12};
  FillRect(dc, &area, grey);
  DeleteObject(grey);
  HPEN red = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
  HGDIOBJ previous = SelectObject(dc, red);
  MoveToEx(dc, 3, 4, nullptr);
  LineTo(dc, 30, 4);
  const POINT bend[] = {{0, 0}, {5, 5}, {10, 0}};
  Polyline(dc, bend, 3);
  SelectObject(dc, previous);
  DeleteObject(red);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetTextColor(dc, RGB(0, 0, 255));
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 7, 8, "Ratio", 5);
}

LRESULT CALLBACK sampleprocedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  controlmessages.push_back({message, LOWORD(wparam), HIWORD(wparam), lparam});
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    lastpaint = paint;
    drawsample(dc);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

WORD registersample() {
  WNDCLASSA c{};
  c.lpfnWndProc = sampleprocedure;
  c.lpszClassName = chartclass;
  return RegisterClassA(&c);
}

// Runs the loop until nothing more is waiting, as the program's own would.
void pump() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0)) DispatchMessageA(&message);
}

int countof(UINT message) {
  int count = 0;
  for (const deliveredmessage& m : controlmessages) count += m.message == message;
  return count;
}

class customcontrol : public testing::Test {
 protected:
  void SetUp() override {
    useinmemorybackend();
    forgetwindowclasses();
    ASSERT_NE(registersample(), 0);
    delivered.clear();
    controlmessages.clear();
    dialog =
        CreateDialogParamA(nullptr, MAKEINTRESOURCEA(idcharttool), nullptr, recordingprocedure, 0);
    ASSERT_NE(dialog, nullptr);
    chart = GetDlgItem(dialog, idchart);
    ASSERT_NE(chart, nullptr);
  }
  void TearDown() override {
    DestroyWindow(dialog);
    forgetwindowclasses();
  }
  HWND dialog = nullptr;
  HWND chart = nullptr;
};

// ---- Classes ------------------------------------------------------------------------------

TEST(windowclasses, ARegisteredNameIsRefusedAgainWhateverItsCase) {
  forgetwindowclasses();
  EXPECT_GE(registersample(), 0xC000);
  EXPECT_EQ(registersample(), 0);
  WNDCLASSA c{};
  c.lpfnWndProc = sampleprocedure;
  c.lpszClassName = "COMPCALCINTAKECHART";
  EXPECT_EQ(RegisterClassA(&c), 0);
  c.lpszClassName = "";
  EXPECT_EQ(RegisterClassA(&c), 0);
  c.lpszClassName = "Other";
  c.lpfnWndProc = nullptr;
  EXPECT_EQ(RegisterClassA(&c), 0) << "no procedure";
  EXPECT_EQ(RegisterClassA(nullptr), 0);
  forgetwindowclasses();
}

// As on Win32, a template naming a class nobody registered makes no dialog.
TEST(windowclasses, ADialogWithAnUnregisteredClassIsNotMade) {
  useinmemorybackend();
  forgetwindowclasses();
  EXPECT_EQ(
      CreateDialogParamA(nullptr, MAKEINTRESOURCEA(idcharttool), nullptr, recordingprocedure, 0),
      nullptr);
}

TEST_F(customcontrol, IsItsClassAndTakesNoFocus) {
  char name[64];
  GetClassNameA(chart, name, sizeof name);
  EXPECT_STREQ(name, chartclass);
  ShowWindow(dialog, SW_SHOWNORMAL);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, idcopytable)) << "the first tab stop";
}

// ---- Painting -----------------------------------------------------------------------------

// Shown, the control is painted once nothing else waits; painted, it is not again until it
// is invalidated. A hidden dialog's control is not painted.
TEST_F(customcontrol, IsPaintedOnceShownAndAgainWhenInvalidated) {
  pump();
  EXPECT_EQ(countof(WM_PAINT), 0) << "hidden";
  ShowWindow(dialog, SW_SHOWNORMAL);
  PostMessageA(dialog, WM_NULL, 0, 0);
  pump();
  EXPECT_EQ(countof(WM_PAINT), 1);
  EXPECT_EQ(paintcount(chart), 1);
  pump();
  EXPECT_EQ(countof(WM_PAINT), 1);
  InvalidateRect(chart, nullptr, TRUE);
  InvalidateRect(chart, nullptr, TRUE);
  pump();
  EXPECT_EQ(countof(WM_PAINT), 2) << "two invalidations, one paint";
}

// The layer departs here (user32/README.md): a window has no update region. Whatever
// rectangle is invalidated, the whole client area is painted, with no erasing first; only
// GetMessageA sends the paint, PeekMessageA never yields it.
TEST_F(customcontrol, IsPaintedWholeWhateverPartWasInvalidatedAndOnlyByGetMessage) {
  ShowWindow(dialog, SW_SHOWNORMAL);
  pump();
  const RECT corner{0, 0, 5, 5};
  ASSERT_TRUE(InvalidateRect(chart, &corner, TRUE));
  MSG m{};
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) << "read 0x" << std::hex << m.message;
  controlmessages.clear();
  pump();
  EXPECT_EQ(countof(WM_PAINT), 1);
  EXPECT_EQ(countof(WM_ERASEBKGND), 0);
  RECT client;
  GetClientRect(chart, &client);
  EXPECT_EQ(lastpaint.rcPaint.left, 0);
  EXPECT_EQ(lastpaint.rcPaint.top, 0);
  EXPECT_EQ(lastpaint.rcPaint.right, client.right);
  EXPECT_EQ(lastpaint.rcPaint.bottom, client.bottom);
  EXPECT_FALSE(lastpaint.fErase);
}

// The layer departs here (user32/README.md): nothing is clipped. The device is handed what
// the paint drew, and the in-memory record keeps a line past the window's edges whole.
TEST_F(customcontrol, RecordsWhatIsDrawnPastTheWindowsEdges) {
  drawbeyond = true;
  ShowWindow(dialog, SW_SHOWNORMAL);
  pump();
  drawbeyond = false;
  const std::vector<drawingop>& drawing = lastdrawing(chart);
  ASSERT_EQ(drawing.size(), 1u);
  ASSERT_EQ(drawing[0].points.size(), 2u);
  EXPECT_EQ(drawing[0].points[0].x, -5);
  EXPECT_EQ(drawing[0].points[1].y, 5000);
}

// The recorded drawing is what the GDI calls drew, in the pen, brush and colours selected.
TEST_F(customcontrol, RecordsEachOperationOfAPaint) {
  ShowWindow(dialog, SW_SHOWNORMAL);
  pump();
  const std::vector<drawingop>& drawing = lastdrawing(chart);
  ASSERT_EQ(drawing.size(), 4u);
  EXPECT_EQ(drawing[0].kind, drawingkind::fill);
  EXPECT_EQ(drawing[0].colour, RGB(10, 20, 30));
  EXPECT_EQ(drawing[0].rect.left, 1);
  EXPECT_EQ(drawing[0].rect.bottom, 12);
  EXPECT_EQ(drawing[1].kind, drawingkind::line);
  ASSERT_EQ(drawing[1].points.size(), 2u);
  EXPECT_EQ(drawing[1].points[0].x, 3);
  EXPECT_EQ(drawing[1].points[1].x, 30);
  EXPECT_EQ(drawing[1].colour, RGB(255, 0, 0));
  EXPECT_EQ(drawing[1].width, 2);
  EXPECT_EQ(drawing[2].points.size(), 3u);
  EXPECT_EQ(drawing[3].kind, drawingkind::text);
  EXPECT_EQ(drawing[3].text, "Ratio");
  EXPECT_EQ(drawing[3].colour, RGB(0, 0, 255));
  // Measured in the Win32 dialog's font.
  EXPECT_EQ(drawing[3].rect.right - drawing[3].rect.left, win32textwidth("Ratio"));
  EXPECT_EQ(drawing[3].rect.bottom - drawing[3].rect.top, win32textheight());
}

// GDI's rules for its objects: a stock object is never deleted, an object selected into a
// device context cannot be, and a handle that is gone does nothing.
TEST(gdi, ObjectsLiveAsGdiKeepsThem) {
  useinmemorybackend();
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(CreatePen(5, 1, 0), nullptr) << "only solid pens";
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen)) << "deleted already";
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_NE(GetStockObject(WHITE_BRUSH), nullptr) << "a stock object stays";
  EXPECT_EQ(SelectObject(nullptr, GetStockObject(BLACK_PEN)), nullptr);
  EXPECT_FALSE(LineTo(nullptr, 1, 1));
  RECT r{0, 0, 1, 1};
  EXPECT_EQ(FillRect(nullptr, &r, nullptr), 0);
  SIZE size{};
  EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "a", 1, &size));
}

// ---- Placement ----------------------------------------------------------------------------

// The template's dialog units in the Win32 dialog's pixels.
TEST_F(customcontrol, IsPlacedFromTheTemplateInDialogUnits) {
  RECT units{7, 7, 7 + 306, 7 + 176};
  MapDialogRect(dialog, &units);
  RECT placed;
  GetWindowRect(chart, &placed);
  EXPECT_EQ(placed.left, units.left);
  EXPECT_EQ(placed.top, units.top);
  EXPECT_EQ(placed.right, units.right);
  EXPECT_EQ(placed.bottom, units.bottom);
  RECT four{0, 0, 4, 8};
  MapDialogRect(dialog, &four);
  EXPECT_EQ(four.right, win32baseunitx());
  EXPECT_EQ(four.bottom, win32textheight());
}

// A move to a new size sends WM_SIZE with it; a move that keeps the size sends none.
TEST_F(customcontrol, AMoveToANewSizeSendsWmSize) {
  controlmessages.clear();
  MoveWindow(chart, 5, 6, 200, 100, FALSE);
  MoveWindow(chart, 9, 9, 200, 100, FALSE);
  ASSERT_EQ(countof(WM_SIZE), 1);
  EXPECT_EQ(controlmessages.back().lparam, MAKELPARAM(200, 100));
  RECT client;
  GetClientRect(chart, &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 100);
  MoveWindow(chart, 0, 0, -5, 10, FALSE);
  GetClientRect(chart, &client);
  EXPECT_EQ(client.right, 0) << "no negative size";
}

// The operator's resizing reaches the dialog as WM_SIZE through the queue, and the
// dialog's client area is that size once it has.
TEST_F(customcontrol, TheOperatorsResizingArrivesAsWmSize) {
  ShowWindow(dialog, SW_SHOWNORMAL);
  pump();
  delivered.clear();
  EXPECT_TRUE(operatorresized(dialog, 640, 480));
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_NE(client.right, 640) << "not before the loop delivers it";
  pump();
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 480);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].message, static_cast<UINT>(WM_SIZE));
  EXPECT_EQ(delivered[0].lparam, MAKELPARAM(640, 480));
  EXPECT_FALSE(operatorresized(dialog, -1, 10));
  EXPECT_FALSE(operatorresized(chart, 10, 10)) << "a control is no dialog";
  // The layer departs here (user32/README.md): the dialog's frame is the operator's alone.
  EXPECT_FALSE(MoveWindow(dialog, 0, 0, 320, 200, TRUE));
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 640);
}

}  // namespace
