// The file store's Windows cases: a read-only build, and names outside ASCII through the
// wide file functions.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>

#include "shell/filestore.h"
#include "tests/shell/scratchfolder.h"

namespace {

const std::string oldbuild = "Engine Compression Calculator build, format 1\nbore = 3.875\n";
const std::string newbuild = "Engine Compression Calculator build, format 1\nbore = 4.125\n";

class windowsfilestore : public testing::Test {
 protected:
  scratchfolder scratch;
};

TEST_F(windowsfilestore, AReadOnlyBuildRefusesTheSaveAndStaysAsItWas) {
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  std::wstring path = scratch.wide("engine.ccbuild");
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(savebytes(path, newbuild).fault, filefault::denied);
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), oldbuild);
  EXPECT_EQ(foldernames(scratch.path()), "engine.ccbuild");
}

TEST_F(windowsfilestore, ANameOutsideAsciiIsSavedAndReadUnderThatName) {
  const std::wstring name = L"B\u00fcld \u03a9\u6a5f.ccbuild";
  std::wstring path = widepath(scratch.path()) + L"\\" + name;
  ASSERT_EQ(savebytes(path, newbuild).fault, filefault::none);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((widepath(scratch.path()) + L"\\*.ccbuild").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  FindClose(search);
  EXPECT_EQ(std::wstring(found.cFileName), name);
  std::string read;
  EXPECT_EQ(readbytes(path, 1024, &read).fault, filefault::none);
  EXPECT_EQ(read, newbuild);
}

TEST_F(windowsfilestore, TheNameShownIsInTheSystemsCodePage) {
  std::wstring path = L"C:\\builds\\B\u00fcld \u6a5f.ccbuild";
  char expected[64];
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, L"B\u00fcld \u6a5f.ccbuild", -1, expected,
                      sizeof expected, "?", nullptr);
  EXPECT_EQ(shownname(path), expected);
  EXPECT_EQ(shownname(L"D:engine.ccbuild"), "engine.ccbuild");
  EXPECT_EQ(shownname(L"C:/builds/engine.ccbuild"), "engine.ccbuild");
}

}  // namespace
