// Holding Qt's messages while it starts, and the line that replaces its abort.
#include "linux/qtstart.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "linux/displaycheck.h"

namespace {

// A message as Qt gave it; the context's texts are Qt's own, kept for the program's life.
struct heldmessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

QtMessageHandler handonto;
std::mutex holding;  // Qt may speak from a thread of its own while it starts
std::vector<heldmessage> held;

// Qt found no platform it could start: it would abort after this message.
[[noreturn]] void qtcouldnotstart(const QString& fatal) {
  const std::string line = nodisplaymessage(displaysettingsfromenvironment());
  if (!line.empty()) {
    std::fprintf(stderr, "compcalc: %s\n", line.c_str());
  } else {
    // A display answers, so Qt failed for a reason of its own (a library its platform
    // needs, a server refusing the program): its own words say which.
    std::fputs("compcalc: the display answers, but Qt could not start on it:\n", stderr);
    for (const heldmessage& message : held) {
      std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    }
    std::fprintf(stderr, "%s\n", fatal.toLocal8Bit().constData());
  }
  std::fflush(stderr);
  // No abort, no core dump, and nothing of a half-made QApplication torn down.
  std::_Exit(1);
}

void whilestarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::lock_guard<std::mutex> lock(holding);
  if (type == QtFatalMsg) qtcouldnotstart(text);
  held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void watchqtstart() {
  handonto = qInstallMessageHandler(whilestarting);
}

void qtstarted() {
  qInstallMessageHandler(handonto);
  std::lock_guard<std::mutex> lock(holding);
  for (const heldmessage& message : held) {
    const QMessageLogContext context(message.file, message.line, message.function,
                                     message.category);
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
  held.shrink_to_fit();
}
