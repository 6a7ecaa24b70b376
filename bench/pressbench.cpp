// One press of calculate on the in-memory dialog: the input step reading the form and the
// calculation composing the results, timed per press, with the heap allocations of each
// half reported as counters.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/allocationcounter.h"
#include "bench/presscases.h"
#include "engine/calculation.h"
#include "engine/quantities.h"
#include "form/ids.h"
#include "form/operatorinput.h"
#include "user32/memory/memorybackend.h"

namespace {
INT_PTR CALLBACK quietprocedure(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

void reportallocations(benchmark::State& state, std::size_t input, std::size_t calculation) {
  using benchmark::Counter;
  state.counters["input_allocs"] = Counter(static_cast<double>(input), Counter::kAvgIterations);
  state.counters["calc_allocs"] =
      Counter(static_cast<double>(calculation), Counter::kAvgIterations);
}

// What one iteration runs: the whole press, or one of its halves alone, to show where
// the time of a press goes. The halves are measured on the form the case fills in.
enum class presspart { whole, inputstep, calculation };

std::size_t countedinput(HWND dialog, bool run, int& status) {
  std::size_t start = heapallocations();
  if (run) status = getoperatorinput(dialog);
  return heapallocations() - start;
}

std::size_t countedcalculation(HWND dialog, bool run) {
  std::size_t start = heapallocations();
  if (run) calculatecompression(dialog);
  return heapallocations() - start;
}

void press(benchmark::State& state, const presscase& form, presspart part) {
  useinmemorybackend();
  quantities = {};
  HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, quietprocedure, 0);
  if (dialog == nullptr) {
    state.SkipWithError("the dialog could not be created");
    return;
  }
  std::string problem = fillform(dialog, form);
  if (problem.empty()) problem = checkpress(dialog, form);
  if (!problem.empty()) {
    state.SkipWithError(problem.c_str());
    DestroyWindow(dialog);
    return;
  }
  std::size_t inputallocations = 0;
  std::size_t calculationallocations = 0;
  int status = form.status;
  for (auto _ : state) {
    inputallocations += countedinput(dialog, part != presspart::calculation, status);
    calculationallocations +=
        countedcalculation(dialog, part != presspart::inputstep && status == 0);
  }
  benchmark::DoNotOptimize(quantities.answerstring);
  reportallocations(state, inputallocations, calculationallocations);
  DestroyWindow(dialog);
}

// The counts mean something only if the replaced allocator is the one in use.
bool allocationsarecounted() {
  std::size_t before = heapallocations();
  std::string text(100, 'x');
  benchmark::DoNotOptimize(text.data());
  return heapallocations() > before;
}
}  // namespace

int main(int argc, char** argv) {
  if (!allocationsarecounted()) {
    std::fprintf(stderr, "pressbench: heap allocations are not being counted\n");
    return 1;
  }
  for (int i = 0; i < presscasecount; ++i) {
    const presscase& form = presscases[i];
    benchmark::RegisterBenchmark((std::string("press/") + form.name).c_str(), press, form,
                                 presspart::whole);
    if (form.status != 0) continue;
    benchmark::RegisterBenchmark((std::string("inputstep/") + form.name).c_str(), press, form,
                                 presspart::inputstep);
    benchmark::RegisterBenchmark((std::string("calculation/") + form.name).c_str(), press, form,
                                 presspart::calculation);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
