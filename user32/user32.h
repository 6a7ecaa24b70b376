// Our stand-in for the few USER32 types, constants and functions the program uses, with
// their documented values and meanings. The layer behind them builds the dialog from the
// resource script and realises it in a Qt window or in memory.
#pragma once
#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK

typedef int BOOL;
typedef short SHORT;
typedef unsigned int UINT;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;  // 32 bits, as on Windows, on every platform
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef unsigned char BYTE;
typedef BYTE* PBYTE;
typedef size_t SIZE_T;
typedef char* LPSTR;
typedef const char* LPCSTR;
// Wide text: on Linux it carries file names (user32/kernel32/filenames.h).
typedef wchar_t WCHAR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;

typedef struct HWND__* HWND;            // a window: the dialog or one of its controls
typedef struct HINSTANCE__* HINSTANCE;  // the program's module
typedef struct HICON__* HICON;
typedef void* HANDLE;
typedef HANDLE HGLOBAL;  // a block of memory for the clipboard
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

struct POINT {
  LONG x;
  LONG y;
};
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// A resource named by number rather than by name.
#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(static_cast<WORD>(i))))
#define LOWORD(l) (static_cast<WORD>(static_cast<uintptr_t>(l) & 0xffff))
#define HIWORD(l) (static_cast<WORD>((static_cast<uintptr_t>(l) >> 16) & 0xffff))
#define MAKEWPARAM(lo, hi) (static_cast<WPARAM>(static_cast<DWORD>(static_cast<WORD>(lo)) | (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)))

// Messages.
#define WM_NULL 0x0000
#define WM_DESTROY 0x0002
#define WM_SETTEXT 0x000C
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_NEXTDLGCTL 0x0028
#define WM_SETICON 0x0080
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_PASTE 0x0302
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_LIMITTEXT 0x00C5
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_GETLIMITTEXT 0x00D5
#define BM_GETCHECK 0x00F0
#define BM_CLICK 0x00F5

// Notification codes carried in the high word of a command.
#define BN_CLICKED 0
#define EN_CHANGE 0x0300

#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_CLOSE 0xF060
#define SC_KEYMENU 0xF100
#define ICON_SMALL 0
#define SW_SHOWNORMAL 1
#define SW_SHOWDEFAULT 10
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

// Virtual keys. Letters and digits are their upper-case characters, 'A' and '0'.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12  // Alt
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
#define VK_F10 0x79
#define VK_LSHIFT 0xA0
#define VK_LCONTROL 0xA2
#define VK_LMENU 0xA4

// Message box types.
#define MB_OK 0x00000000
#define MB_YESNOCANCEL 0x00000003
#define MB_TYPEMASK 0x0000000F
#define MB_ICONERROR 0x00000010
#define MB_ICONWARNING 0x00000030
#define MB_ICONINFORMATION 0x00000040

// Dialogs and controls.
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templatename, HWND owner, DLGPROC procedure,
                        LPARAM initparam);
BOOL DestroyWindow(HWND window);
// A modal dialog: its owner (a dialog, or a control's dialog) is disabled while it runs a
// message loop of its own; EndDialog ends that loop and gives DialogBoxParamA its result.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templatename, HWND owner, DLGPROC procedure,
                        LPARAM initparam);
BOOL EndDialog(HWND dialog, INT_PTR result);
BOOL IsWindow(HWND window);
BOOL ShowWindow(HWND window, int showcommand);
BOOL UpdateWindow(HWND window);
HWND GetDlgItem(HWND dialog, int id);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int capacity);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
BOOL SetWindowTextA(HWND window, LPCSTR text);
int GetWindowTextA(HWND window, LPSTR text, int capacity);  // a dialog's caption, a control's text
int GetWindowTextLengthA(HWND window);
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
BOOL PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The message loop. The window and range filters of GetMessageA and PeekMessageA are not
// applied: the program reads every message (user32/README.md).
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
BOOL GetMessageA(MSG* message, HWND window, UINT first, UINT last);
BOOL PeekMessageA(MSG* message, HWND window, UINT first, UINT last, UINT remove);
BOOL IsDialogMessageA(HWND dialog, MSG* message);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageA(const MSG* message);
void PostQuitMessage(int exitcode);
// Whether a key was down when the last key message of the operator's input was read: the
// high bit (a negative result) for a key held down. Messages posted with PostMessageA leave
// the state alone.
SHORT GetKeyState(int key);
// The whole key state, 256 bytes (high bit: down; low bit: toggled). Setting it is how a
// driver that posts key messages itself makes them read as the keys it says are held.
BOOL GetKeyboardState(BYTE* state);
BOOL SetKeyboardState(BYTE* state);

// The keyboard focus: the control of the active dialog that holds it, or nullptr.
HWND GetFocus();
HWND SetFocus(HWND window);
int GetDlgCtrlID(HWND window);
HWND GetParent(HWND window);  // a control's dialog
// A dialog's first control (GW_CHILD), and from a control the next one (GW_HWNDNEXT), in
// the order of the template, which is Win32's order of a dialog's controls too.
#define GW_HWNDNEXT 2
#define GW_CHILD 5
HWND GetWindow(HWND window, UINT relation);
// Where Tab and the arrow keys go from a control: the next or previous tab stop, or the
// next or previous control of its group.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// What the program's one thread is doing with its windows: the focus, and whether a menu
// is active (the menu bar, or a menu of it open).
#define GUI_INMENUMODE 0x00000004
#define GUI_POPUPMENUMODE 0x00000010
struct GUITHREADINFO {
  DWORD cbSize;
  DWORD flags;
  HWND hwndActive;
  HWND hwndFocus;
  HWND hwndCapture;
  HWND hwndMenuOwner;
  HWND hwndMoveSize;
  HWND hwndCaret;
  RECT rcCaret;
};
DWORD GetCurrentThreadId();
BOOL GetGUIThreadInfo(DWORD thread, GUITHREADINFO* info);

// The clipboard, text only: CF_TEXT in a block from GlobalAlloc, which the clipboard owns
// once SetClipboardData has taken it.
#define CF_TEXT 1
#define GMEM_MOVEABLE 0x0002
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
HGLOBAL GlobalFree(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);

// Telling controls apart, as a driver of the form does.
#define GWL_STYLE (-16)
#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_GROUPBOX 0x0007
#define BS_AUTORADIOBUTTON 0x0009
#define BS_TYPEMASK 0x000F
#define WS_DISABLED 0x08000000L
LONG GetWindowLongA(HWND window, int index);
int GetClassNameA(HWND window, LPSTR name, int capacity);  // "Button", "Edit" or "Static"
