// Writes the form as the page first shows it, as HTML, for web/index.html: the program
// runs on the in-memory dialog until it waits for input, and its main dialog's records are
// written out in the elements the page's backend makes of them (user32/web/webpage.js).
// The page shows this before its program has loaded, keeps what the operator does there
// and hands it to the program once it runs, and then puts the program's own form in its
// place. Run under node at build time: prerender OUTPUT
#include <cstdio>
#include <string>

#include "user32/menus.h"
#include "user32/memory/memorybackend.h"
#include "user32/window.h"
#include "shell/winmain.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

// The program's 8-bit text as HTML in UTF-8, its markup characters escaped.
std::string html(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// "&Calculate" with its mnemonic underlined; "&&" is an ampersand.
std::string caption(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&') {
        out += "<u>" + html(std::string(1, text[i])) + "</u>";
        continue;
      }
    }
    out += html(std::string(1, text[i]));
  }
  return out;
}

std::string spoken(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && ++i == text.size()) break;
    out += text[i];
  }
  while (!out.empty() && (out.back() == ':' || out.back() == ' ')) out.pop_back();
  return html(out);
}

std::string px(long value) {
  return std::to_string(value) + "px";
}

std::string control(HWND c) {
  const RECT& at = c->placement;
  const std::string place = " data-id=\"" + std::to_string(c->id) + "\" style=\"left:" +
                            px(at.left) + ";top:" + px(at.top) + ";width:" +
                            px(at.right - at.left) + ";height:" + px(at.bottom - at.top) + "\"";
  const std::string disabled = c->enabled ? "" : " disabled";
  switch (c->source->kind) {
    case controlkind::groupbox:
      return "<div class=\"control groupbox\" role=\"group\" aria-label=\"" + spoken(c->text) +
             "\"" + place + "><span class=\"legend\">" + caption(c->text) + "</span></div>";
    case controlkind::radiobutton:
      return "<label class=\"control radiobutton" + std::string(c->enabled ? "" : " disabled") +
             "\"" + place + "><input type=\"radio\" aria-label=\"" + spoken(c->text) + "\"" +
             (c->checked ? " checked" : "") + disabled + "><span>" + caption(c->text) +
             "</span></label>";
    case controlkind::edit:
      return "<input type=\"text\" inputmode=\"decimal\" autocomplete=\"off\" class=\"control edit\"" +
             place + " value=\"" + html(c->text) + "\"" + disabled + ">";
    case controlkind::label:
      return "<div class=\"control label" + std::string(c->enabled ? "" : " disabled") + "\"" +
             place + ">" + caption(c->text) + "</div>";
    case controlkind::pushbutton:
    case controlkind::defpushbutton:
      return std::string("<button type=\"button\" class=\"control ") +
             (c->source->kind == controlkind::pushbutton ? "pushbutton" : "defpushbutton") +
             "\"" + place + disabled + ">" + caption(c->text) + "</button>";
    case controlkind::custom:
      return "<canvas class=\"control custom\"" + place + "></canvas>";
  }
  return "";
}

std::string form(HWND dialog) {
  std::string out = "<section class=\"window prerendered\" role=\"dialog\" aria-label=\"" +
                    spoken(dialog->text) + "\">\n<div class=\"titlebar\">";
  std::string bar;
  for (const menubaritem& item : menubar(dialog)) {
    if (item.windowmenu) {
      out += "<div class=\"menuholder\"><button type=\"button\" class=\"menuitem windowmenu\" "
             "tabindex=\"-1\" aria-label=\"Window menu\"></button></div>";
      continue;
    }
    bar += "<div class=\"menuholder\"><button type=\"button\" class=\"menuitem\" role=\"menuitem\" "
           "tabindex=\"-1\">" + caption(item.caption) + "</button></div>";
  }
  out += "<h1 class=\"caption\">" + html(dialog->text) +
         "</h1><button type=\"button\" class=\"closebox\" tabindex=\"-1\" aria-label=\"Close\">"
         "\xC3\x97</button></div>\n";
  if (!bar.empty()) out += "<div class=\"menubar\" role=\"menubar\">" + bar + "</div>\n";
  const RECT& client = dialog->placement;
  out += "<div class=\"client\" style=\"width:" + px(client.right - client.left) + ";height:" +
         px(client.bottom - client.top) + "\">\n";
  for (HWND c : dialog->children)
    if (c->source != nullptr) out += control(c) + "\n";
  return out + "</div>\n</section>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: prerender OUTPUT\n", stderr);
    return 2;
  }
  HWND shown = nullptr;
  bool written = false;
  memorybackendhooks hooks;
  hooks.created = [&shown](HWND dialog) {
    if (shown == nullptr) shown = dialog;
  };
  // The program waits for its first input: the form is as the operator first sees it.
  hooks.idle = [&] {
    if (shown == nullptr || written) return false;
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) return false;
    const std::string text = form(shown);
    written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    written = std::fclose(out) == 0 && written;
    return false;
  };
  useinmemorybackend(hooks);
  char commandline[] = "";
  WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline, SW_SHOWDEFAULT);
  if (!written) {
    std::fputs("prerender: the program showed no form to write\n", stderr);
    return 1;
  }
  return 0;
}
