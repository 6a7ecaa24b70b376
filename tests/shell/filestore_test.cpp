// The file store on a real file system, the same cases on every platform: a save reads
// back, a second save replaces the first and leaves nothing beside it, and each failure
// leaves the old build as it was.
#include "shell/filestore.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/shell/scratchfolder.h"

namespace {

// Drives savebytes and readbytes against a scratch folder and checks three things: the fault
// returned, the bytes on disk and the names left in the folder. Starting files are mostly put
// there with writefile and checked with filecontents, so a save is judged without relying on
// readbytes. Failing reads start with a marker string in the output, which must still be there
// afterwards.
const std::string oldbuild = "Engine Compression Calculator build, format 1\nbore = 3.875\n";
// The same length as oldbuild, so only the contents, not the size, tell which build a file holds.
const std::string newbuild = "Engine Compression Calculator build, format 1\nbore = 4.125\n";

class filestore : public testing::Test {
 protected:
  // GoogleTest constructs a new fixture for each test, so no test shares this object with another.
  scratchfolder scratch;
};

// ---- Saving ------------------------------------------------------------------------------

TEST_F(filestore, ASavedBuildReadsBackByteForByte) {
  // The length of 4 is needed: without it the string would end at the zero byte and lose the 0xff
  // after it. The line break would show any text-mode translation.
  std::string bytes = newbuild + std::string("\r\n\x00\xff", 4);
  EXPECT_EQ(savebytes(scratch.wide("engine.ccbuild"), bytes).fault, filefault::none);
  std::string read;
  EXPECT_EQ(readbytes(scratch.wide("engine.ccbuild"), 1024, &read).fault, filefault::none);
  EXPECT_EQ(read, bytes);
  // The folder's whole listing is compared, so a leftover temporary file would fail the test.
  EXPECT_EQ(foldernames(scratch.path()), "engine.ccbuild");
}

TEST_F(filestore, SavingAgainReplacesTheBuildAndLeavesNothingBesideIt) {
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  EXPECT_EQ(savebytes(scratch.wide("engine.ccbuild"), newbuild).fault, filefault::none);
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), newbuild);
  // This time the file being replaced was itself written by savebytes, not by writefile.
  EXPECT_EQ(savebytes(scratch.wide("engine.ccbuild"), oldbuild).fault, filefault::none);
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), oldbuild);
  EXPECT_EQ(foldernames(scratch.path()), "engine.ccbuild");
}

TEST_F(filestore, AnEmptyBuildIsWrittenToo) {
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  // Zero bytes is a valid save: the old text must go, not stay because there was nothing to write.
  EXPECT_EQ(savebytes(scratch.wide("engine.ccbuild"), "").fault, filefault::none);
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), "");
}

TEST_F(filestore, AFolderWhereTheFileShouldBeIsNamedAndKept) {
  std::filesystem::create_directory(scratch.file("engine.ccbuild"));
  // The file inside shows that the folder's contents survive too, not just the folder.
  writefile(scratch.file("engine.ccbuild") / "inside", oldbuild);
  EXPECT_EQ(savebytes(scratch.wide("engine.ccbuild"), newbuild).fault, filefault::folder);
  EXPECT_TRUE(std::filesystem::is_directory(scratch.file("engine.ccbuild")));
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild") / "inside"), oldbuild);
  EXPECT_EQ(foldernames(scratch.path()), "engine.ccbuild");
}

TEST_F(filestore, AMissingFolderIsNamed) {
  // The parent "gone" does not exist, and the empty listing below shows that the save did not
  // create it.
  EXPECT_EQ(savebytes(scratch.wide("gone/engine.ccbuild"), newbuild).fault, filefault::notfound);
  EXPECT_EQ(foldernames(scratch.path()), "");
}

// ---- Reading ------------------------------------------------------------------------------

TEST_F(filestore, AMissingFileIsNamedAndNothingIsRead) {
  std::string read = "kept";
  EXPECT_EQ(readbytes(scratch.wide("engine.ccbuild"), 1024, &read).fault, filefault::notfound);
  EXPECT_EQ(read, "kept");
}

TEST_F(filestore, AFolderIsNoBuild) {
  std::filesystem::create_directory(scratch.file("engine.ccbuild"));
  // The fault here is folder, not notfound, so a caller can tell the two apart.
  std::string read = "kept";
  EXPECT_EQ(readbytes(scratch.wide("engine.ccbuild"), 1024, &read).fault, filefault::folder);
  EXPECT_EQ(read, "kept");
}

TEST_F(filestore, AFileLargerThanTheLimitIsNotRead) {
  // The limit is inclusive: with 1024 allowed, 1025 bytes are refused outright rather than cut,
  // and exactly 1024 are read in full.
  writefile(scratch.file("big"), std::string(1025, '#'));
  writefile(scratch.file("fits"), std::string(1024, '#'));
  std::string read = "kept";
  EXPECT_EQ(readbytes(scratch.wide("big"), 1024, &read).fault, filefault::toolarge);
  EXPECT_EQ(read, "kept");
  EXPECT_EQ(readbytes(scratch.wide("fits"), 1024, &read).fault, filefault::none);
  EXPECT_EQ(read.size(), 1024u);
}

// ---- The name the window shows -------------------------------------------------------------

TEST_F(filestore, TheNameShownIsTheFilesNameWithoutItsFolder) {
  EXPECT_EQ(shownname(scratch.wide("my engine.ccbuild")), "my engine.ccbuild");
  // A name without a folder part comes back whole, and an empty path gives an empty name.
  EXPECT_EQ(shownname(L"engine.ccbuild"), "engine.ccbuild");
  EXPECT_EQ(shownname(L""), "");
}

}  // namespace
