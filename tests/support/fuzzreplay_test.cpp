// Replays what the fuzzers keep (their seeds and every regression case they found) and
// the session scripts of tests/sessions and tests/keyboard through the fuzz targets' entry
// functions, so a fault once found stays mended without a fuzzing build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fuzztargets.h"

namespace {

// Kept files are gathered into a list of target and path pairs when the tests are registered,
// before any of them runs, and each pair becomes a test of its own. A test hands its file's raw
// bytes to the entry function its target names and passes when the fault text comes back empty. A
// file added to one of the folders is therefore replayed without a change here.
struct keptinput {
  std::string target;  // "decimalreader", "buildtext", "session" or "resourcescript"
  std::filesystem::path file;
};

// GoogleTest prints a test's parameter through this, so a failure shows the target and path.
std::ostream& operator<<(std::ostream& out, const keptinput& input) {
  return out << input.target << ": " << input.file.string();
}

// A missing folder adds nothing and raises no failure. Subfolders are not entered, and a given
// extension must include its dot.
void addfiles(std::vector<keptinput>* inputs, const char* target,
              const std::filesystem::path& folder, const char* extension = nullptr) {
  if (!std::filesystem::is_directory(folder)) return;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename() != "README.md" &&
        (extension == nullptr || entry.path().extension() == extension))
      files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the test order the same between runs.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) inputs->push_back({target, file});
}

std::vector<keptinput> keptinputs() {
  const std::filesystem::path fuzz = COMPCALC_FUZZ_FOLDER;
  std::vector<keptinput> inputs;
  addfiles(&inputs, "decimalreader", fuzz / "seeds" / "decimalreader");
  addfiles(&inputs, "decimalreader", fuzz / "regressions" / "decimalreader");
  addfiles(&inputs, "buildtext", fuzz / "seeds" / "buildtext");
  addfiles(&inputs, "buildtext", fuzz / "regressions" / "buildtext");
  addfiles(&inputs, "buildtext", COMPCALC_SESSION_FOLDER "/builds");
  addfiles(&inputs, "session", COMPCALC_SESSION_FOLDER, ".session");
  addfiles(&inputs, "session", COMPCALC_KEYBOARD_FOLDER, ".session");
  addfiles(&inputs, "session", fuzz / "seeds" / "session");
  addfiles(&inputs, "session", fuzz / "regressions" / "session");
  addfiles(&inputs, "resourcescript", fuzz / "seeds" / "resourcescript");
  addfiles(&inputs, "resourcescript", fuzz / "regressions" / "resourcescript");
  return inputs;
}

// GoogleTest needs unique names of letters, digits and underscores: a-1.txt in seeds/buildtext
// becomes buildtext_buildtext_a_1_txt. Names that differ only in punctuation would clash.
std::string testname(const testing::TestParamInfo<keptinput>& info) {
  std::string name = info.param.target + "_" + info.param.file.parent_path().filename().string() +
                     "_" + info.param.file.filename().string();
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

class fuzzreplay : public testing::TestWithParam<keptinput> {};

TEST_P(fuzzreplay, issound) {
  // Binary mode keeps line endings and control bytes as stored.
  std::ifstream in(GetParam().file, std::ios::binary);
  ASSERT_TRUE(in) << GetParam().file;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::string& target = GetParam().target;
  // The last branch takes every other target name, so a new target needs its own branch or its
  // files go to the decimal reader.
  std::string fault = target == "session"          ? fuzzsession(data, bytes.size())
                      : target == "buildtext"      ? fuzzbuildtext(data, bytes.size())
                      : target == "resourcescript" ? fuzzresourcescript(data, bytes.size())
                                                   : fuzzdecimalreader(data, bytes.size());
  EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(kept, fuzzreplay, testing::ValuesIn(keptinputs()), testname);

}  // namespace
