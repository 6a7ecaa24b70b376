// Judges each message box against what a press of calculate or About may show and change.
#include "tests/support/pressjudge.h"

#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "form/ids.h"
#include "form/presets.h"
#include "shell/dialogproc.h"

namespace {

// The input step walks the form in a fixed order; a check that fails at one step leaves
// every quantity of a later step as it was. Steps: 1 bore, 2 gasket bore's first look,
// 3 stroke, 4 calccompression set, 5 dome, 6 chamber, 7 piston height, 8 gasket bore,
// 9 gasket thickness, 10 intake closing (and calccorrected), 11 rod length.
// A quantity the input step refused keeps its value until a later step writes it again,
// so only the quantities the lines shown are worked out from must be finite.
struct inputquantity {
  const char* name;
  float enginequantities::*field;
  int firstwritingstep;
  std::size_t firstlinesusing;  // the results of this many lines are worked out from it
};
const inputquantity inputquantities[] = {
    {"bore", &enginequantities::bore, 1, 2},
    {"stroke", &enginequantities::stroke, 3, 2},
    {"dome", &enginequantities::dome, 5, 3},
    {"chamber", &enginequantities::chamber, 6, 3},
    {"pistonheight", &enginequantities::pistonheight, 7, 3},
    {"gasketid", &enginequantities::gasketid, 2, 3},
    {"gasketthickness", &enginequantities::gasketthickness, 9, 3},
    {"intakeclose", &enginequantities::intakeclose, 10, 5},
    {"rodlength", &enginequantities::rodlength, 11, 5},
};

// In the order the calculation's stages work them out.
struct resultquantity {
  const char* name;
  float enginequantities::*field;
};
const resultquantity resultquantities[] = {
    {"cubicinches", &enginequantities::cubicinches},
    {"cubiccentimeters", &enginequantities::cubiccentimeters},
    {"compressionratio", &enginequantities::compressionratio},
    {"correctedcompression", &enginequantities::correctedcompression},
    {"crankingcompression", &enginequantities::crankingcompression},
};

struct fixedmessage {
  const char* text;
  int step;
};
const fixedmessage fixedmessages[] = {
    {"You must specify a bore size", 1},
    {"Invalid bore size", 1},
    {"You must specify a stroke length", 3},
    {"Invalid stroke length", 3},
    {"Invalid dome volume", 5},
    {"Invalid 1 down volume", 5},
    {"Invalid chamber volume", 6},
    {"Invalid piston height", 7},
    {"Invalid gasket bore size", 8},
    {"Invalid gasket thickness", 9},
    {"Invalid intake close timing", 10},
    {"Invalid Connecting Rod Length", 11},
};
const char heightprefix[] = "Invalid piston height ";
const char clearanceprefix[] = "Invalid clearance volume ";

// Every edit and button of the form, by the ids the program uses.
std::vector<int> formids() {
  radiobuttonlist buttons = radiobuttons();
  std::vector<int> ids(buttons.begin(), buttons.end());
  for (const ownedfield& owned : ownedfields) ids.push_back(owned.field);
  for (int id : {idgasketbore, idgasketthickness, idintakeclose, idrodlength, idcalculate})
    ids.push_back(id);
  return ids;
}

bool samebits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string format(const char* pattern, double value) {
  char text[512];
  formattext(text, sizeof text, pattern, value);
  return text;
}

bool startswith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// A fixed-point figure as the program prints a finite value: an optional minus, digits,
// the point and exactly `decimals` digits.
bool isfinitefigure(const std::string& text, int decimals) {
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (digits == 0 || i >= text.size() || text[i] != '.') return false;
  return text.size() - i - 1 == static_cast<std::size_t>(decimals) &&
         text.find_first_not_of("0123456789", i + 1) == std::string::npos;
}

// Matches a line against a pattern in which "{N}" stands for a finite figure with N
// decimals; the figures found are appended to *figures.
bool matchline(const std::string& line, const char* pattern, std::vector<std::string>* figures) {
  std::size_t at = 0;
  for (const char* p = pattern; *p != '\0'; ++p) {
    if (*p != '{') {
      if (at >= line.size() || line[at++] != *p) return false;
      continue;
    }
    int decimals = p[1] - '0';
    p += 2;  // onto the '}'
    std::size_t end = line.find_first_not_of("-0123456789.", at);
    if (end == std::string::npos) end = line.size();
    std::string figure = line.substr(at, end - at);
    if (!isfinitefigure(figure, decimals)) return false;
    figures->push_back(figure);
    at = end;
  }
  return at == line.size();
}

std::vector<std::string> splitlines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

std::string untouchedinputs(const presssnapshot& before, int failedstep) {
  for (const inputquantity& input : inputquantities)
    if (input.firstwritingstep > failedstep &&
        !samebits(quantities.*input.field, before.quantities.*input.field))
      return std::string(input.name) + " changed, though its step was not reached";
  if (failedstep < 4 && quantities.calccompression != before.quantities.calccompression)
    return "calccompression changed, though its step was not reached";
  if (failedstep < 10 && quantities.calccorrected != before.quantities.calccorrected)
    return "calccorrected changed, though its step was not reached";
  return "";
}

// Results from the first'th on, in the order of resultquantities.
std::string untouchedresults(const presssnapshot& before, std::size_t first) {
  for (std::size_t i = first; i < std::size(resultquantities); ++i) {
    const resultquantity& result = resultquantities[i];
    if (!samebits(quantities.*result.field, before.quantities.*result.field))
      return std::string(result.name) + " changed, though it was not worked out";
  }
  return "";
}

// A press may change the form only by raising the gasket bore field to the bore.
std::string formkept(const presssnapshot& before, const presssnapshot& now) {
  if (before.form.size() != now.form.size()) return "the form lost or gained controls";
  for (std::size_t i = 0; i < before.form.size(); ++i) {
    const controlstate& was = before.form[i];
    const controlstate& is = now.form[i];
    if (was == is) continue;
    bool raised = is.id == idgasketbore && is.text == format("%1.3f", quantities.bore) &&
                  is.checked == was.checked && is.enabled == was.enabled;
    if (!raised)
      return "control " + std::to_string(is.id) + " changed: \"" + was.text + "\" became \"" +
             is.text + "\"";
  }
  return "";
}

boxverdict judgeinputerror(const std::string& text, const presssnapshot& before) {
  int step = 0;
  std::string outcome = text;
  for (const fixedmessage& message : fixedmessages)
    if (text == message.text) step = message.step;
  if (startswith(text, heightprefix)) {
    step = 7;
    outcome = "Invalid piston height ...";
    std::string figure = text.substr(sizeof heightprefix - 1);
    // An infinity typed as 1e39 prints as the formatter's "inf".
    bool readable = isfinitefigure(figure, 2) || figure == "inf" || figure == "-inf";
    if (!readable) return {outcome, "height message without a figure: \"" + text + "\""};
    if (figure != format("%2.2f", quantities.pistonheight))
      return {outcome, "height message does not show pistonheight: \"" + text + "\""};
    if (quantities.pistonheight >= -0.3 && quantities.pistonheight <= 0.3)
      return {outcome, "height message for a height within the limits: \"" + text + "\""};
  }
  if (step == 0)
    return {"unrecognised error", "not one of the program's messages: \"" + text + "\""};
  std::string fault = untouchedinputs(before, step);
  if (fault.empty()) fault = untouchedresults(before, 0);
  if (fault.empty() && std::strcmp(quantities.answerstring, before.quantities.answerstring) != 0)
    fault = "the results text changed on an input error";
  return {outcome, fault};
}

boxverdict judgeclearanceerror(const std::string& text, const presssnapshot& before) {
  const std::string outcome = "Invalid clearance volume ...";
  std::string figure = text.substr(sizeof clearanceprefix - 1);
  bool shaped = figure.size() > 2 && figure.compare(figure.size() - 2, 2, "cc") == 0;
  if (shaped) figure.resize(figure.size() - 2);
  if (!shaped || !isfinitefigure(figure, 2))
    return {outcome, "clearance message without a figure: \"" + text + "\""};
  if (figure[0] != '-' && figure != "0.00")
    return {outcome, "clearance message for a positive clearance: \"" + text + "\""};
  if (quantities.calccompression != 1)
    return {outcome, "clearance message without a static ratio asked for"};
  return {outcome, untouchedresults(before, 2)};
}

// The chart opens only over a form that gives a corrected ratio: it says so over the form
// when the form's calculation went through without one.
const char nochartmessage[] = "Enter a dome option, a chamber and the rod length for the chart";

boxverdict judgeerror(const shownmessagebox& box, const presssnapshot& before) {
  if (box.type != MB_ICONERROR) return {"error", "error box without the error icon"};
  if (startswith(box.text, clearanceprefix)) return judgeclearanceerror(box.text, before);
  if (box.text == nochartmessage)
    return {nochartmessage, quantities.calccompression == 1 && quantities.calccorrected == 1
                                ? "no chart though the form gives a corrected ratio"
                                : ""};
  return judgeinputerror(box.text, before);
}

const char* const resultlines[5] = {
    "Single Cylinder Displacement = {2}ci ({2}cc)",
    "Twin   Cylinder Displacement = {2}ci ({2}cc)",
    "Static Compression Ratio = {2}:1",
    "Corrected Compression Ratio = {2}:1",
    "Cranking Compression = {1}psi",
};

// The figures the text must show, from the quantities the calculation stored.
std::vector<std::string> expectedfigures(std::size_t lines) {
  std::vector<std::string> figures = {
      format("%2.2f", quantities.cubicinches), format("%4.2f", quantities.cubiccentimeters),
      format("%2.2f", 2.0 * quantities.cubicinches),
      format("%4.2f", 2.0 * quantities.cubiccentimeters)};
  if (lines >= 3) figures.push_back(format("%2.2f", quantities.compressionratio));
  if (lines == 5) {
    figures.push_back(format("%2.2f", quantities.correctedcompression));
    figures.push_back(format("%2.1f", quantities.crankingcompression));
  }
  return figures;
}

std::string soundfigures(std::size_t lines) {
  for (const inputquantity& input : inputquantities)
    if (lines >= input.firstlinesusing && !std::isfinite(quantities.*input.field))
      return std::string("results worked out from a non-finite ") + input.name;
  if (!(quantities.cubicinches > 0)) return "displacement not above 0";
  if (lines >= 3 && !(quantities.compressionratio > 1)) return "static ratio shown but not above 1";
  if (lines == 5 && !(quantities.correctedcompression > 1))
    return "corrected ratio shown but not above 1";
  if (lines == 5 && !(quantities.crankingcompression > 0))
    return "cranking pressure shown but not above 0";
  return "";
}

boxverdict judgeresults(const shownmessagebox& box, const presssnapshot& before) {
  std::vector<std::string> lines = splitlines(box.text);
  std::string outcome = "results, " + std::to_string(lines.size()) + " lines";
  if (box.type != MB_OK) return {outcome, "results box is not a plain OK box"};
  std::size_t expected =
      quantities.calccompression == 0 ? 2 : quantities.calccorrected == 0 ? 3 : 5;
  if (lines.size() != expected)
    return {outcome, "results text has " + std::to_string(lines.size()) +
                         " lines, the flags ask for " + std::to_string(expected)};
  std::vector<std::string> figures;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!matchline(lines[i], resultlines[i], &figures))
      return {outcome, "results line not in its format: \"" + lines[i] + "\""};
  if (figures != expectedfigures(lines.size()))
    return {outcome, "results text does not show the stored results"};
  std::string fault = soundfigures(lines.size());
  if (fault.empty())
    fault = untouchedresults(before, lines.size() == 2 ? 2 : lines.size() == 3 ? 3 : 5);
  return {outcome, fault};
}

boxverdict judgeabout(const shownmessagebox& box, const presssnapshot& before) {
  if (box.type != MB_ICONINFORMATION) return {"About", "About box without the information icon"};
  std::string firstline = std::string(programtitle) + " V" COMPCALC_VERSION;
  if (box.text != firstline && !startswith(box.text, (firstline + "\n").c_str()))
    return {"About", "About text does not open with the title and version"};
  std::string fault = untouchedinputs(before, 0);
  if (fault.empty()) fault = untouchedresults(before, 0);
  // Nor anything else of the engine's: flags and texts too.
  if (fault.empty() && quantities != before.quantities)
    fault = "About changed the engine quantities";
  return {"About", fault};
}

// ---- The Tools dialogs' boxes ----
// Each shows only errors, over its own dialog. Target Compression and Cranking at Altitude
// run the form's input step and calculation first, so the form's own messages may come,
// under the rules of a press of calculate; after a calculation that went through, the
// results text must be sound though no box shows it.

struct toolmessage {
  const char* tool;  // the caption of the dialog that shows it
  const char* text;
  int calccompression;  // the flag the message needs: 0, 1, or -1 for either
  int needscorrected;   // 1: needs calccorrected 1 (and a static ratio); -1: either
};
const toolmessage toolmessages[] = {
    {"Intake Closing from Cam Card", "Enter an intake duration from 180 to 360 degrees", -1, -1},
    {"Intake Closing from Cam Card", "Enter an intake centerline from 80 to 140 degrees", -1, -1},
    {"Target Compression", "Enter a dome option and a chamber to solve for a ratio", 0, -1},
    {"Target Compression", "Enter a target ratio from 1.5 to 30", 1, -1},
    {"Cranking Compression at Altitude",
     "Enter the intake closing and rod length for cranking pressure", -1, 0},
    {"Cranking Compression at Altitude", "Enter an elevation from -1000 to 15000 ft", 1, 1},
};
// Metric Entry, the Build Sheet and Compare Builds work from their own fields, a copy of
// the form or builds read from files: their messages leave the engine as it was.
const char metrictool[] = "Metric Entry";
const char* const metricmessages[] = {
    "Enter a bore above 0 and up to 152.4 mm",    "Enter a stroke above 0 and up to 152.4 mm",
    "Enter a piston height from 0 to 7.6 mm",     "Enter a gasket thickness from 0 to 2.52 mm",
    "Enter a rod length in mm",                   "Enter a gasket bore in mm",
    "Enter a rod length from {2} to {2} mm",      "Enter a gasket bore up to {2} mm",
};
const char sheettool[] = "Build Sheet";
const char* const sheetmessages[] = {"The sheet could not be copied"};
const char sheetsaveprefix[] = "could not save ";
const char comparetool[] = "Compare Builds";
const char* const comparemessages[] = {"The table could not be copied"};
const char compareopenprefix[] = "could not open ";

bool isoneof(const std::string& text, const char* const* messages, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<std::string> figures;
    if (matchline(text, messages[i], &figures)) return true;
  }
  return false;
}

const char intakeclosingprefix[] = "Intake closing ";
const char intakeclosingsuffix[] = " is outside 10 to 90 degrees ABDC";
const char intaketool[] = "Intake Closing from Cam Card";

std::string captionof(HWND window) {
  char caption[256];
  GetWindowTextA(window, caption, sizeof caption);
  return caption;
}

bool isoutsideclosing(const std::string& text) {
  std::vector<std::string> figures;
  std::string pattern = std::string(intakeclosingprefix) + "{1}" + intakeclosingsuffix;
  if (!matchline(text, pattern.c_str(), &figures)) return false;
  double closing = std::atof(figures[0].c_str());
  return closing < 10 || closing > 90;
}

// The flags a tool message needs; false when the state does not call for it.
bool flagsfit(const toolmessage& message) {
  if (message.calccompression >= 0 && quantities.calccompression != message.calccompression)
    return false;
  bool corrected = quantities.calccompression == 1 && quantities.calccorrected == 1;
  return message.needscorrected < 0 || corrected == (message.needscorrected == 1);
}

boxverdict judgetoolmessage(const shownmessagebox& box, const std::string& tool,
                            const presssnapshot& before) {
  bool ownfields = false;
  if (tool == metrictool) ownfields = isoneof(box.text, metricmessages, std::size(metricmessages));
  if (tool == sheettool)
    ownfields = isoneof(box.text, sheetmessages, std::size(sheetmessages)) ||
                startswith(box.text, sheetsaveprefix);
  if (tool == comparetool)
    ownfields = isoneof(box.text, comparemessages, std::size(comparemessages)) ||
                startswith(box.text, compareopenprefix);
  if (tool == metrictool || tool == sheettool || tool == comparetool) {
    if (!ownfields)
      return {"unrecognised error", "not one of " + tool + "'s messages: \"" + box.text + "\""};
    return {tool + " message",
            quantities != before.quantities ? "the " + tool + " dialog changed the engine" : ""};
  }
  const toolmessage* found = nullptr;
  for (const toolmessage& message : toolmessages)
    if (tool == message.tool && box.text == message.text) found = &message;
  bool outside = tool == intaketool && isoutsideclosing(box.text);
  if (found == nullptr && !outside)
    return {"unrecognised error", "not one of " + tool + "'s messages: \"" + box.text + "\""};
  std::string outcome = found ? found->text : "Intake closing ... is outside";
  // The intake dialog works from its own fields alone.
  if (tool == intaketool)
    return {outcome, quantities != before.quantities ? "the intake dialog changed the engine"
                                                     : ""};
  if (!flagsfit(*found)) return {outcome, "the message does not fit the flags the form gave"};
  shownmessagebox results{box.owner, "Calculation Results", quantities.answerstring, MB_OK};
  boxverdict verdict = judgeresults(results, before);
  if (!verdict.fault.empty()) verdict.fault = "after the form's calculation: " + verdict.fault;
  return {outcome, verdict.fault};
}

// A Work Out or Solve that fails leaves no answer standing and nothing to Use.
struct toolanswer {
  const char* tool;
  int answer;
  int use;  // 0: the dialog has no Use
};
const toolanswer toolanswers[] = {
    {intaketool, idintakeanswer, idintakeuse},
    {"Target Compression", idtargetanswer, idtargetuse},
    {"Cranking Compression at Altitude", idaltitudeanswer, 0},
};

std::string answercleared(HWND tool, const std::string& caption) {
  for (const toolanswer& t : toolanswers) {
    if (caption != t.tool) continue;
    char answer[512];
    GetDlgItemTextA(tool, t.answer, answer, sizeof answer);
    if (answer[0] != '\0')
      return std::string("an answer stands beside the message: \"") + answer + "\"";
    if (t.use != 0 && IsWindowEnabled(GetDlgItem(tool, t.use)))
      return "Use is enabled beside the message";
  }
  return "";
}

boxverdict judgetoolbox(const shownmessagebox& box, HWND dialog, const presssnapshot& before) {
  const std::string tool = captionof(box.owner);
  boxverdict verdict;
  if (box.caption != "Error")
    verdict = {"unrecognised caption", "a box captioned \"" + box.caption + "\" over " + tool};
  else if (box.type != MB_ICONERROR)
    verdict = {"error", "error box without the error icon"};
  else if (tool != intaketool && (startswith(box.text, clearanceprefix) ||
                                  judgeinputerror(box.text, before).outcome != "unrecognised error"))
    verdict = judgeerror(box, before);
  else
    verdict = judgetoolmessage(box, tool, before);
  if (verdict.fault.empty()) verdict.fault = answercleared(box.owner, tool);
  if (verdict.fault.empty()) verdict.fault = formkept(before, snapshotpress(dialog));
  return verdict;
}

}  // namespace

presssnapshot snapshotpress(HWND dialog) {
  presssnapshot shot;
  shot.quantities = quantities;
  if (dialog == nullptr) return shot;
  for (int id : formids()) {
    static char text[65536];
    GetDlgItemTextA(dialog, id, text, sizeof text);
    shot.form.push_back({id, text, IsDlgButtonChecked(dialog, id) == BST_CHECKED,
                         IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE});
  }
  return shot;
}

boxverdict judgebox(const shownmessagebox& box, HWND dialog, const presssnapshot& before) {
  // The form could not be made: the one box the program shows, with no window to own it.
  if (dialog == nullptr && box.owner == nullptr && box.caption == "ERROR") {
    bool said = box.text == "Window creation failed" && box.type == MB_ICONERROR;
    return {"Window creation failed", said ? "" : "not the creation failure: \"" + box.text + "\""};
  }
  // A box over another dialog of the program than the form: one of the Tools dialogs.
  if (dialog != nullptr && box.owner != dialog && IsWindow(box.owner))
    return judgetoolbox(box, dialog, before);
  boxverdict verdict;
  if (box.caption == "Error")
    verdict = judgeerror(box, before);
  else if (box.caption == "Calculation Results")
    verdict = judgeresults(box, before);
  else if (box.caption == "About ...")
    verdict = judgeabout(box, before);
  else
    return {"unrecognised caption", "a box captioned \"" + box.caption + "\""};
  if (verdict.fault.empty() && box.owner != dialog) verdict.fault = "box not owned by the dialog";
  if (verdict.fault.empty() && dialog != nullptr)
    verdict.fault = formkept(before, snapshotpress(dialog));
  return verdict;
}
