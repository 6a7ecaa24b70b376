// The registry of live windows and the dialog's life: creation from its template, showing
// and destruction. The current backend is told of each step.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "user32/layer.h"

namespace {

dialogbackend* backend = nullptr;

// Every live window, owned here and kept in address order, so that a handle is looked up
// by binary search and never dereferenced before it is found. std::less gives the order
// for pointers into unrelated records.
std::vector<std::unique_ptr<HWND__>> registry;
std::set<HWND> beingdestroyed;

// The handle the last lookup found alive. Every control access of a press of calculate
// names the same dialog, so most lookups end here. Forgotten whenever a window goes, so
// it never names a destroyed one.
HWND lastfound = nullptr;

bool addressbefore(const std::unique_ptr<HWND__>& record, HWND handle) {
  return std::less<HWND>()(record.get(), handle);
}

bool registered(HWND handle) {
  auto at = std::lower_bound(registry.begin(), registry.end(), handle, addressbefore);
  return at != registry.end() && at->get() == handle;
}

HWND addwindow(std::unique_ptr<HWND__> record) {
  HWND handle = record.get();
  auto at = std::lower_bound(registry.begin(), registry.end(), handle, addressbefore);
  registry.insert(at, std::move(record));
  return handle;
}

// Drops the dialog and its controls, which are all the windows whose parent it is.
void freedialog(HWND dialog) {
  lastfound = nullptr;
  registry.erase(std::remove_if(registry.begin(), registry.end(),
                                [dialog](const std::unique_ptr<HWND__>& record) {
                                  return record.get() == dialog || record->parent == dialog;
                                }),
                 registry.end());
}

HWND builddialog(const dialogtemplate& source, DLGPROC procedure, HWND owner) {
  auto record = std::make_unique<HWND__>();
  record->isdialog = true;
  record->owner = owner;
  record->dialogsource = &source;
  record->id = source.id;
  record->text = source.caption;
  record->procedure = procedure;
  HWND dialog = addwindow(std::move(record));
  for (const controltemplate& row : source.controls) {
    auto control = std::make_unique<HWND__>();
    control->source = &row;
    control->id = row.id;
    control->text = row.caption;  // edits have none: they start empty
    control->enabled = !row.disabled;
    control->tabstop = row.tabstop;
    control->visible = true;  // every control of the form is a visible child
    control->parent = dialog;
    if (row.kind == controlkind::custom) control->windowclass = findwindowclass(row.classname);
    dialog->children.push_back(addwindow(std::move(control)));
  }
  dialog->defaultlook = defaultbutton(dialog);
  return dialog;
}

// A control of a class nobody registered cannot be made, and neither can its dialog.
bool everyclassknown(HWND dialog) {
  for (HWND control : dialog->children)
    if (control->source->kind == controlkind::custom && control->windowclass == nullptr)
      return false;
  return true;
}

const dialogtemplate* templatenamed(LPCSTR name) {
  uintptr_t value = reinterpret_cast<uintptr_t>(name);
  // A name, not a number: our script numbers its dialogs (user32/README.md).
  if (value >> 16 != 0) return nullptr;
  return finddialogtemplate(static_cast<int>(value));
}

}  // namespace

void setdialogbackend(dialogbackend* chosen) {
  backend = chosen;
  clearmessagequeue();  // nothing posted under the previous backend reaches this one
}

dialogbackend* currentdialogbackend() {
  return backend;
}

HWND livewindow(HWND window) {
  if (window == nullptr) return nullptr;
  if (window == lastfound) return window;
  if (!registered(window)) return nullptr;
  lastfound = window;
  return window;
}
bool classinuse(const windowclassrecord* windowclass) {
  for (const std::unique_ptr<HWND__>& record : registry)
    if (record->windowclass == windowclass) return true;
  return false;
}

HWND livedialog(HWND window) {
  return livewindow(window) && window->isdialog ? window : nullptr;
}
HWND livecontrol(HWND window) {
  return livewindow(window) && !window->isdialog ? window : nullptr;
}

void notifychanged(HWND window) {
  if (backend && livewindow(window)) backend->changed(window);
}

INT_PTR sendtoprocedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!livedialog(dialog) || !dialog->procedure) return 0;
  return dialog->procedure(dialog, message, wparam, lparam);
}

HWND CreateDialogParamA(HINSTANCE, LPCSTR templatename, HWND owner, DLGPROC procedure,
                        LPARAM initparam) {
  const dialogtemplate* source = templatenamed(templatename);
  if (!source || !backend) return nullptr;
  // As on Win32 a dialog is owned by a top-level window: a control's dialog stands for it.
  HWND ownerdialog = livecontrol(owner) ? owner->parent : livedialog(owner);
  HWND dialog = builddialog(*source, procedure, ownerdialog);
  if (!everyclassknown(dialog) || !backend->created(dialog)) {
    freedialog(dialog);
    return nullptr;
  }
  placefromtemplate(dialog);
  // wParam names the control that would take the focus; a procedure returning TRUE asks
  // for it. Ours returns FALSE, and the focus is placed when the dialog is shown.
  HWND first = nexttabstop(dialog, nullptr);
  INT_PTR setdefaultfocus =
      sendtoprocedure(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initparam);
  if (!livedialog(dialog)) return nullptr;  // the procedure destroyed it while starting
  if (setdefaultfocus) movefocus(dialog, first);  // an edit has its text selected
  return dialog;
}

BOOL DestroyWindow(HWND window) {
  // The form's controls live exactly as long as their dialog (user32/README.md).
  if (!livedialog(window) || beingdestroyed.count(window)) return FALSE;
  beingdestroyed.insert(window);
  // Owned dialogs go first, as on Win32, so none is left naming a freed owner.
  std::vector<HWND> owned;
  for (const std::unique_ptr<HWND__>& record : registry)
    if (record->isdialog && record->owner == window) owned.push_back(record.get());
  for (HWND dialog : owned) DestroyWindow(dialog);
  sendtoprocedure(window, WM_DESTROY, 0, 0);
  if (backend) backend->destroyed(window);
  dialoggone(window);
  dropqueuedmessages(window);
  freedialog(window);
  beingdestroyed.erase(window);
  return TRUE;
}

BOOL IsWindow(HWND window) {
  return livewindow(window) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int showcommand) {
  if (!livewindow(window)) return FALSE;
  BOOL wasvisible = window->visible ? TRUE : FALSE;
  window->visible = showcommand != 0;  // 0 is SW_HIDE
  if (!window->isdialog) {
    notifychanged(window);
    return wasvisible;
  }
  if (window->visible && !window->focus) setfocus(window, nexttabstop(window, nullptr));
  if (window->visible) dialogshown(window);
  if (window->visible) invalidatecontrols(window);
  if (backend) backend->shown(window, showcommand);
  return wasvisible;
}

HWND windowtopaint() {
  for (const std::unique_ptr<HWND__>& record : registry) {
    HWND window = record.get();
    HWND dialog = window->isdialog ? window : window->parent;
    if (window->invalid && window->visible && dialog->visible) return window;
  }
  return nullptr;
}

// A window whose paint is due is painted now, as Win32 sends it WM_PAINT at once; the
// backend paints its own windows, and a window with no paint due is left alone.
BOOL UpdateWindow(HWND window) {
  if (!livewindow(window)) return FALSE;
  if (!window->invalid) return TRUE;
  if (backend && backend->paintsitself())
    backend->paintnow(window);
  else
    paintwindow(window);
  return TRUE;
}
