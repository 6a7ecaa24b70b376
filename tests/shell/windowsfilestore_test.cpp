// The file store's Windows cases: a read-only build, a build's security and attributes,
// and names outside ASCII through the wide file functions.
#include <gtest/gtest.h>
#include <windows.h>
// After <windows.h>, which it needs.
#include <sddl.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/filestore.h"
#include "tests/shell/scratchfolder.h"

namespace {

// Runs savebytes, readbytes and shownname on real Windows paths. Most cases write the old build,
// set an attribute or an access list on it through the wide Windows calls, save the new build over
// it and then look at the fault, the bytes and what was set. The two texts differ only in the
// bore, so the contents alone tell whether a save took place. Access lists are compared as text
// from securityof, and the last case needs no file at all.
const std::string oldbuild = "Engine Compression Calculator build, format 1\nbore = 3.875\n";
const std::string newbuild = "Engine Compression Calculator build, format 1\nbore = 4.125\n";

class windowsfilestore : public testing::Test {
 protected:
  scratchfolder scratch;
};

TEST_F(windowsfilestore, AReadOnlyBuildRefusesTheSaveAndStaysAsItWas) {
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  std::wstring path = scratch.wide("engine.ccbuild");
  // Set only after the file is written, since Windows would refuse writefile a read-only file.
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(savebytes(path, newbuild).fault, filefault::readonlyfile);
  // Windows will not delete a read-only file, so the attribute is taken off again before the
  // folder is done with.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), oldbuild);
  // A single name shows that the refused save left no temporary file beside the build.
  EXPECT_EQ(foldernames(scratch.path()), "engine.ccbuild");
}

TEST_F(windowsfilestore, AReplacedBuildKeepsItsAttributes) {
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  std::wstring path = scratch.wide("engine.ccbuild");
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  ASSERT_EQ(savebytes(path, newbuild).fault, filefault::none);
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), newbuild);
  // Windows marks new files for archiving by itself, so only the hidden attribute proves that the
  // old ones were carried over.
  EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u) << "still hidden";
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(foldernames(scratch.path()), "engine.ccbuild");
}

// The build's access list as text, or what went wrong.
std::wstring securityof(const std::wstring& path) {
  DWORD needed = 0;
  // With no buffer this call is meant to fail; it only reports the size needed. A size still at 0
  // means the file's security could not be asked for.
  GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
  std::vector<char> descriptor(needed);
  if (needed == 0 || !GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(),
                                       needed, &needed))
    return L"(none)";
  LPWSTR text = nullptr;
  if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(
          descriptor.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr))
    return L"(unreadable)";
  // The conversion allocates the text, so it is copied before LocalFree releases it.
  std::wstring result = text;
  LocalFree(text);
  return result;
}

// Wine's ntdll exports this function and Windows's does not. Every process has ntdll loaded, so
// the module handle needs no LoadLibrary.
bool underwine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The build's own access list, set on it rather than inherited from its folder, outlives
// the save: here everyone else's right to read it is taken away.
TEST_F(windowsfilestore, AReplacedBuildKeepsItsSecurity) {
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  std::wstring path = scratch.wide("engine.ccbuild");
  std::wstring own = securityof(path);
  const std::size_t everyone = own.find(L";;;WD)");
  ASSERT_NE(everyone, std::wstring::npos) << "everyone may read a new file";
  // Cuts out the whole entry for everyone (WD). In "(A;;FR;;;WD)" the match is at 6 and the
  // bracket at 0, so 6 + 6 - 0 = 12 characters go, both brackets included.
  const std::size_t ace = own.rfind(L'(', everyone);
  own.erase(ace, everyone + 6 - ace);
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(own.c_str(), SDDL_REVISION_1,
                                                                   &descriptor, nullptr));
  ASSERT_TRUE(SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor));
  LocalFree(descriptor);
  // Read back from the file rather than taken from own, because Windows may write the same list
  // differently once it is set.
  const std::wstring before = securityof(path);
  ASSERT_EQ(before.find(L";;;WD)"), std::wstring::npos) << "the build has a list of its own";
  ASSERT_EQ(savebytes(path, newbuild).fault, filefault::none);
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), newbuild);
  // Comes after the contents are checked, so Wine is still held to saving the right bytes.
  if (underwine() && securityof(path) != before)
    GTEST_SKIP() << "Wine's ReplaceFileW renames the new file into place without the old "
                    "one's security; Windows's keeps it";
  EXPECT_EQ(securityof(path), before);
}

TEST_F(windowsfilestore, ANameOutsideAsciiIsSavedAndReadUnderThatName) {
  const std::wstring name = L"B\u00fcld \u03a9\u6a5f.ccbuild";
  std::wstring path = widepath(scratch.path()) + L"\\" + name;
  ASSERT_EQ(savebytes(path, newbuild).fault, filefault::none);
  WIN32_FIND_DATAW found;
  // The wildcard makes the folder itself supply the name, so the comparison is with what was
  // stored and not with what was passed in.
  HANDLE search = FindFirstFileW((widepath(scratch.path()) + L"\\*.ccbuild").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  FindClose(search);
  EXPECT_EQ(std::wstring(found.cFileName), name);
  std::string read;
  EXPECT_EQ(readbytes(path, 1024, &read).fault, filefault::none);
  EXPECT_EQ(read, newbuild);
}

// The process's code page: UTF-8 in the program, by its manifest; the system's here.
TEST_F(windowsfilestore, TheNameShownIsInTheProcesssCodePage) {
  std::wstring path = L"C:\\builds\\B\u00fcld \u6a5f.ccbuild";
  char expected[64];
  const bool utf8 = GetACP() == CP_UTF8;
  // For UTF-8 the call fails unless the flags are 0 and the default character is null. For other
  // code pages, a letter the page lacks must become "?" and not a lookalike.
  WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, L"B\u00fcld \u6a5f.ccbuild", -1,
                      expected, sizeof expected, utf8 ? nullptr : "?", nullptr);
  EXPECT_EQ(shownname(path), expected);
  // A path that ends in a separator keeps its last folder and the separator; a drive's colon and a
  // forward slash end the folder part too.
  EXPECT_EQ(shownname(L"C:\\builds\\"), "builds\\");
  EXPECT_EQ(shownname(L"D:engine.ccbuild"), "engine.ccbuild");
  EXPECT_EQ(shownname(L"C:/builds/engine.ccbuild"), "engine.ccbuild");
}

}  // namespace
