// The page's backend: builds, mirrors and removes the elements of each dialog through the
// page's script (webpage.js), and waits on the page for input and for the answers to
// message boxes and file dialogs.
#include "user32/web/webbackend.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "user32/backend.h"
#include "user32/menus.h"
#include "user32/messageboxbuttons.h"
#include "user32/web/webpaintdevice.h"
#include "user32/win32font.h"

namespace {

// clang-format off
EM_JS(void, jscreatedialog, (HWND dialog, HWND owner, const char* caption, int width,
                             int height, const char* menus, bool sizeable), {
  compcalcpage.createdialog(dialog, owner, compcalcpage.latin1(caption), width, height,
                            JSON.parse(compcalcpage.latin1(menus)), sizeable);
});
EM_JS(void, jsaddcontrol, (HWND dialog, HWND control, int kind, int id, const char* caption,
                           int x, int y, int width, int height, int flags), {
  compcalcpage.addcontrol(dialog, control, kind, id, compcalcpage.latin1(caption), x, y,
                          width, height, flags);
});
EM_JS(void, jsshowdialog, (HWND dialog, bool visible, HWND focus), {
  compcalcpage.showdialog(dialog, visible, focus);
});
EM_JS(void, jsupdatecontrol, (HWND control, const char* text, bool checked, bool enabled,
                              bool visible, int selectionstart, int selectionend), {
  compcalcpage.updatecontrol(control, compcalcpage.latin1(text), checked, enabled, visible,
                             selectionstart, selectionend);
});
EM_JS(void, jsplacecontrol, (HWND control, int x, int y, int width, int height), {
  compcalcpage.placecontrol(control, x, y, width, height);
});
EM_JS(void, jsupdatedialog, (HWND dialog, const char* caption, HWND focus), {
  compcalcpage.updatedialog(dialog, compcalcpage.latin1(caption), focus);
});
EM_JS(void, jsdestroydialog, (HWND dialog), { compcalcpage.destroydialog(dialog); });
EM_JS(void, jsmenustate, (HWND dialog, bool active, int item, bool open, int entry), {
  compcalcpage.menustate(dialog, active, item, open, entry);
});
EM_JS(void, jssetclipboard, (const char* text), {
  compcalcpage.setclipboard(compcalcpage.latin1(text));
});
EM_ASYNC_JS(int, jsmessagebox, (HWND owner, const char* caption, const char* text, int icon,
                                const int* buttons, int count, int escape, int press), {
  return await compcalcpage.messagebox(owner, compcalcpage.latin1(caption),
                                       compcalcpage.latin1(text), icon,
                                       Array.from(HEAP32.subarray(buttons >> 2,
                                                                  (buttons >> 2) + count)),
                                       escape, press);
});
EM_ASYNC_JS(void, jswaitforinput, (), { await compcalcpage.waitforinput(); });
// The chosen file's name written to chosen (capacity bytes), or 0 for Cancel.
EM_ASYNC_JS(int, jschoosefile, (bool save, const char* proposed, const char* extension,
                                char* chosen, int capacity), {
  const name = await compcalcpage.choosefile(save, compcalcpage.latin1(proposed),
                                             compcalcpage.latin1(extension));
  if (name === null) return 0;
  stringToUTF8(name, chosen, capacity);
  return 1;
});
// clang-format on

// The menu bar as JSON for the page: [{caption, windowmenu, entries: [{caption, enabled}]}].
void appendjsontext(std::string* json, const std::string& text) {
  *json += '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      *json += '\\';
      *json += static_cast<char>(c);
    } else if (c < 0x20) {
      static const char digits[] = "0123456789abcdef";
      *json += "\\u00";
      *json += digits[c >> 4];
      *json += digits[c & 15];
    } else {
      *json += static_cast<char>(c);
    }
  }
  *json += '"';
}

std::string menujson(HWND dialog) {
  std::string json = "[";
  const std::vector<menubaritem> bar = menubar(dialog);
  for (size_t i = 0; i < bar.size(); ++i) {
    if (i > 0) json += ',';
    json += "{\"caption\":";
    appendjsontext(&json, bar[i].caption);
    json += bar[i].windowmenu ? ",\"windowmenu\":true" : ",\"windowmenu\":false";
    json += ",\"entries\":[";
    for (size_t e = 0; e < bar[i].entries.size(); ++e) {
      const menuentry& entry = bar[i].entries[e];
      if (e > 0) json += ',';
      json += "{\"caption\":";
      appendjsontext(&json, entry.caption);
      json += ",\"message\":" + std::to_string(entry.message);
      json += ",\"command\":" + std::to_string(entry.command);
      json += entry.enabled ? ",\"enabled\":true}" : ",\"enabled\":false}";
    }
    json += "]}";
  }
  return json + "]";
}

// A dialog the page may make larger than its template, as the operator may on the desktop:
// a sizeable frame round a form that lays itself out again at every size (the chart).
bool followswindow(HWND dialog) {
  const std::vector<std::string>& styles = dialog->dialogsource->styles;
  if (std::find(styles.begin(), styles.end(), "WS_THICKFRAME") == styles.end()) return false;
  for (HWND control : dialog->children)
    if (control->source != nullptr && control->source->kind == controlkind::custom) return true;
  return false;
}

// Each control's flags for the page: where a group starts, a tab stop.
constexpr int groupstartflag = 1, tabstopflag = 2;

class webbackend final : public dialogbackend {
 public:
  webbackendhooks hooks;
  int livedialogs = 0;

  bool created(HWND dialog) override {
    // The layer places the records from the template once the view exists; the view is
    // placed the same way now, from the same units.
    const dialogtemplate& source = *dialog->dialogsource;
    RECT client{0, 0, source.width, source.height};
    MapDialogRect(dialog, &client);
    jscreatedialog(dialog, dialog->owner, dialog->text.c_str(), client.right, client.bottom,
                   menujson(dialog).c_str(), followswindow(dialog));
    for (HWND control : dialog->children) {
      const controltemplate* row = control->source;
      if (row == nullptr) continue;
      RECT at{row->x, row->y, row->x + row->width, row->y + row->height};
      RECT size{0, 0, row->width, row->height};
      MapDialogRect(dialog, &at);
      MapDialogRect(dialog, &size);
      at.right = at.left + size.right;
      at.bottom = at.top + size.bottom;
      int flags = (row->groupstart ? groupstartflag : 0) | (row->tabstop ? tabstopflag : 0);
      jsaddcontrol(dialog, control, static_cast<int>(row->kind), control->id,
                   control->text.c_str(), at.left, at.top, at.right - at.left,
                   at.bottom - at.top, flags);
      mirror(control, false);
    }
    ++livedialogs;
    if (hooks.created) hooks.created(dialog);
    return true;
  }
  void shown(HWND dialog, int showcommand) override {
    constexpr int hide = 0;
    jsshowdialog(dialog, showcommand != hide, initialfocus(dialog));
  }
  void changed(HWND window) override {
    if (window->isdialog) {
      jsupdatedialog(window, window->text.c_str(), window->focus);
      return;
    }
    mirror(window, true);
  }
  void destroyed(HWND dialog) override {
    if (hooks.destroyed) hooks.destroyed(dialog);
    jsdestroydialog(dialog);
    --livedialogs;
  }
  int messagebox(HWND owner, const char* text, const char* caption, UINT type) override {
    const char* shown = caption ? caption : "Error";
    if (text == nullptr) text = "";
    const int press = hooks.messagebox ? hooks.messagebox(shown, text, type) : -1;
    int buttons[3];
    const int count = messageboxbuttons(type, buttons);
    const int answer = jsmessagebox(owner, shown, text, static_cast<int>(type & 0xF0), buttons,
                                    count, messageboxescape(type), press);
    // The box gave the focus back to the window; the control that had it has it again.
    HWND dialog = owner != nullptr && !owner->isdialog ? owner->parent : owner;
    if (IsWindow(dialog)) jsupdatedialog(dialog, dialog->text.c_str(), dialog->focus);
    return answer;
  }
  bool choosefile(HWND, const filedialogrequest& request, std::string* chosen) override {
    if (hooks.choosefile) return hooks.choosefile(request, chosen);
    std::string extension(request.defaultextension.begin(), request.defaultextension.end());
    char name[1024];
    if (!jschoosefile(request.save, request.proposed.c_str(), extension.c_str(), name,
                      sizeof name))
      return false;
    *chosen = name;
    return true;
  }
  bool waitforinput() override {
    for (;;) {
      if (inputwaiting()) return true;
      if (livedialogs == 0) return false;  // with every dialog gone no input can come
      if (hooks.idle) {
        if (!hooks.idle()) return false;  // the driver has nothing more to do
        continue;
      }
      jswaitforinput();
    }
  }
  bool textfits(HWND edit, const std::string& text) override {
    return edit->source == nullptr || win32fits(text, edit->source->width);
  }
  void menuchanged(HWND dialog) override {
    const menutracking& menu = activemenu();
    jsmenustate(dialog, menu.owner == dialog, menu.item, menu.open, menu.entry);
  }
  // The page keeps the clipboard's text the program reads, and hands what the program
  // puts there to the browser's clipboard too.
  void setclipboardtext(const std::string& text) override {
    clipboard = text;
    holdstext = true;
    jssetclipboard(text.c_str());
  }
  void emptyclipboard() override {
    clipboard.clear();
    holdstext = false;
  }
  bool clipboardtext(std::string* text) override {
    *text = clipboard;
    return holdstext;
  }
  // The Win32 dialog's units, of its 8-point MS Sans Serif: the page is laid out in the
  // pixels of the Windows form and scaled as a whole to the screen.
  void baseunits(HWND, int* x, int* y) override {
    *x = win32baseunitx();
    *y = win32textheight();
  }
  paintdevice* beginpaint(HWND window) override { return beginwebpaint(window); }
  void endpaint(HWND window) override { endwebpaint(window); }

  std::string clipboard;
  bool holdstext = false;

 private:
  // placed: the record's placement holds, which the layer sets once the view exists.
  static void mirror(HWND control, bool placed) {
    size_t from = control->selectionanchor < control->caret ? control->selectionanchor
                                                            : control->caret;
    size_t to = control->selectionanchor < control->caret ? control->caret
                                                          : control->selectionanchor;
    jsupdatecontrol(control, control->text.c_str(), control->checked, control->enabled,
                    control->visible, static_cast<int>(from), static_cast<int>(to));
    if (placed) {
      const RECT& at = control->placement;
      jsplacecontrol(control, at.left, at.top, at.right - at.left, at.bottom - at.top);
    }
  }
  // The control that should hold the focus: the one the record names, else the first
  // enabled tab stop, as the dialog manager chooses after initialisation.
  static HWND initialfocus(HWND dialog) {
    if (dialog->focus != nullptr) return dialog->focus;
    for (HWND control : dialog->children)
      if (control->source != nullptr && control->source->tabstop && control->enabled)
        return control;
    return nullptr;
  }
};

webbackend& thebackend() {
  static webbackend backend;
  return backend;
}

}  // namespace

void usewebbackend() {
  setdialogbackend(&thebackend());
}

void setwebbackendhooks(webbackendhooks hooks) {
  thebackend().hooks = std::move(hooks);
}

// The operator's clipboard from the browser (a paste): what the program's Ctrl+V reads.
extern "C" EMSCRIPTEN_KEEPALIVE void webclipboardtext(const char* text) {
  thebackend().clipboard = text;
  thebackend().holdstext = true;
}
