// The file store's Linux cases, for real: a folder that takes no new file, a full file
// system, names whose bytes are no UTF-8, links, rights, and things that are no file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "shell/filestore.h"
#include "tests/shell/scratchfolder.h"
#include "user32/kernel32/filenames.h"

namespace {

const std::string oldbuild = "Engine Compression Calculator build, format 1\nbore = 3.875\n";
const std::string newbuild = "Engine Compression Calculator build, format 1\nbore = 4.125\n";

std::wstring wide(const std::string& bytes) {
  return widefilename(bytes);
}

class linuxfilestore : public testing::Test {
 protected:
  scratchfolder scratch;
};

// ---- A folder that takes no new file -------------------------------------------------------

// Root passes every permission check, so a folder without write rights would let a root
// run save. sysfs refuses new files even to root, with the same EACCES.
bool sysfsrefusesnewfiles() {
  std::string probe = "/sys/compcalc-probe";
  int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (file >= 0) {
    close(file);
    unlink(probe.c_str());
    return false;
  }
  return errno == EACCES;
}

TEST_F(linuxfilestore, AFolderWithoutWriteRightsRefusesTheSaveAndKeepsTheOldBuild) {
  if (geteuid() == 0) {
    if (!sysfsrefusesnewfiles()) GTEST_SKIP() << "running as root, and /sys takes new files here";
    EXPECT_EQ(savebytes(L"/sys/engine.ccbuild", newbuild).fault, filefault::denied);
    return;
  }
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  ASSERT_EQ(chmod(scratch.path().c_str(), 0555), 0);
  EXPECT_EQ(savebytes(scratch.wide("engine.ccbuild"), newbuild).fault, filefault::denied);
  chmod(scratch.path().c_str(), 0755);
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), oldbuild);
  EXPECT_EQ(foldernames(scratch.path()), "engine.ccbuild");
}

TEST_F(linuxfilestore, ABuildWithoutWriteRightsIsKeptThoughItsFolderIsWritable) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write every file";
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  ASSERT_EQ(chmod(scratch.file("engine.ccbuild").c_str(), 0444), 0);
  EXPECT_EQ(savebytes(scratch.wide("engine.ccbuild"), newbuild).fault, filefault::denied);
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), oldbuild);
  EXPECT_EQ(foldernames(scratch.path()), "engine.ccbuild");
}

TEST_F(linuxfilestore, AFileWithoutReadRightsIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  ASSERT_EQ(chmod(scratch.file("engine.ccbuild").c_str(), 0200), 0);
  std::string read = "kept";
  EXPECT_EQ(readbytes(scratch.wide("engine.ccbuild"), 1024, &read).fault, filefault::denied);
  EXPECT_EQ(read, "kept");
}

// ---- A full file system -----------------------------------------------------------------

// A file system of its own, so small that a build cannot fit once a filler takes the rest.
// Mounted in a mount namespace of this test process alone, so it goes with the process;
// without the right to mount, in a user namespace of its own, where this user may.
bool mapuser(const char* file, unsigned id) {
  int map = open(file, O_WRONLY);
  if (map < 0) return false;
  std::string line = "0 " + std::to_string(id) + " 1\n";
  bool written = write(map, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  close(map);
  return written;
}

bool privatemounts() {
  if (unshare(CLONE_NEWNS) != 0) {
    unsigned user = geteuid(), group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    int setgroups = open("/proc/self/setgroups", O_WRONLY);
    if (setgroups >= 0) {
      bool denied = write(setgroups, "deny", 4) == 4;
      close(setgroups);
      if (!denied) return false;
    }
    if (!mapuser("/proc/self/uid_map", user) || !mapuser("/proc/self/gid_map", group)) return false;
  }
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

class fullfilesystem : public linuxfilestore {
 protected:
  void SetUp() override {
    disk = scratch.file("disk");
    std::filesystem::create_directory(disk);
    if (!privatemounts() || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    mounted = true;
  }
  void TearDown() override {
    if (mounted) umount(disk.c_str());
  }
  // Fills what room is left, byte by byte at the end, so not one more byte fits.
  void fill() {
    int file = open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    char block[4096] = {};
    while (write(file, block, sizeof block) > 0) {
    }
    while (write(file, block, 1) > 0) {
    }
    close(file);
  }
  std::filesystem::path disk;
  bool mounted = false;
};

TEST_F(fullfilesystem, AFullDiskRefusesTheSaveAndKeepsTheOldBuild) {
  std::wstring path = widepath(disk / "engine.ccbuild");
  ASSERT_EQ(savebytes(path, oldbuild).fault, filefault::none);
  fill();
  EXPECT_EQ(savebytes(path, newbuild + std::string(8192, '#')).fault, filefault::full);
  EXPECT_EQ(filecontents(disk / "engine.ccbuild"), oldbuild);
  EXPECT_EQ(foldernames(disk), "engine.ccbuild filler");
}

// ---- Names, links and rights ----------------------------------------------------------------

TEST_F(linuxfilestore, ANameOfAnyBytesIsSavedUnderExactlyThoseBytes) {
  const std::string name = "B\xc3\xbcld \xff\xfe.ccbuild";  // UTF-8, then two stray bytes
  std::wstring path = wide(scratch.path().string() + "/" + name);
  ASSERT_EQ(savebytes(path, newbuild).fault, filefault::none);
  EXPECT_EQ(filecontents(scratch.path() / name), newbuild);
  std::string read;
  EXPECT_EQ(readbytes(path, 1024, &read).fault, filefault::none);
  EXPECT_EQ(read, newbuild);
  // The window shows Latin-1: the u-umlaut is one, the stray bytes are no character.
  EXPECT_EQ(shownname(path), "B\xfcld ??.ccbuild");
}

TEST_F(linuxfilestore, SavingThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
  std::filesystem::create_directory(scratch.file("builds"));
  writefile(scratch.file("builds/engine.ccbuild"), oldbuild);
  std::filesystem::create_symlink("builds/engine.ccbuild", scratch.file("link.ccbuild"));
  ASSERT_EQ(savebytes(scratch.wide("link.ccbuild"), newbuild).fault, filefault::none);
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.file("link.ccbuild")));
  EXPECT_EQ(filecontents(scratch.file("builds/engine.ccbuild")), newbuild);
  EXPECT_EQ(foldernames(scratch.file("builds")), "engine.ccbuild");
}

TEST_F(linuxfilestore, AReplacedBuildKeepsItsRights) {
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  ASSERT_EQ(chmod(scratch.file("engine.ccbuild").c_str(), 0640), 0);
  ASSERT_EQ(savebytes(scratch.wide("engine.ccbuild"), newbuild).fault, filefault::none);
  struct stat status;
  ASSERT_EQ(stat(scratch.file("engine.ccbuild").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// ---- Things that are no file ----------------------------------------------------------------

TEST_F(linuxfilestore, ADeviceIsNeitherReadNorReplaced) {
  std::string read = "kept";
  EXPECT_EQ(readbytes(L"/dev/zero", 1024, &read).fault, filefault::notafile);
  EXPECT_EQ(read, "kept");
  EXPECT_EQ(savebytes(L"/dev/null", newbuild).fault, filefault::notafile);
  struct stat status;
  ASSERT_EQ(stat("/dev/null", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode)) << "/dev/null is still the device";
}

TEST_F(linuxfilestore, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  ASSERT_EQ(mkfifo(scratch.file("pipe").c_str(), 0600), 0);
  std::string read = "kept";
  EXPECT_EQ(readbytes(scratch.wide("pipe"), 1024, &read).fault, filefault::notafile);
  EXPECT_EQ(read, "kept");
}

}  // namespace
