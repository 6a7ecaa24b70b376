// The file store's Linux cases, for real: a folder that takes no new file, a full file
// system, names whose bytes are no UTF-8, links, rights, a save killed, other users'
// builds, and things that are no file.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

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

// Root too: the file's own write bits decide, not what the saver may do.
TEST_F(linuxfilestore, AReadOnlyBuildIsKeptThoughItsFolderIsWritable) {
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  ASSERT_EQ(chmod(scratch.file("engine.ccbuild").c_str(), 0444), 0);
  EXPECT_EQ(savebytes(scratch.wide("engine.ccbuild"), newbuild).fault, filefault::readonlyfile);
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
  // The window shows UTF-8: the u-umlaut is one character, the stray bytes are none.
  EXPECT_EQ(shownname(path), "B\xc3\xbcld ??.ccbuild");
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

TEST_F(linuxfilestore, SavingThroughALinkToNothingYetWritesTheFileItNames) {
  std::filesystem::create_directory(scratch.file("builds"));
  std::filesystem::create_symlink("builds/engine.ccbuild", scratch.file("link.ccbuild"));
  ASSERT_EQ(savebytes(scratch.wide("link.ccbuild"), newbuild).fault, filefault::none);
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.file("link.ccbuild")));
  EXPECT_EQ(filecontents(scratch.file("builds/engine.ccbuild")), newbuild);
  EXPECT_EQ(foldernames(scratch.file("builds")), "engine.ccbuild");
}

TEST_F(linuxfilestore, LinksInACircleAreNamedSoAndNothingIsWritten) {
  std::filesystem::create_symlink("loop2", scratch.file("loop1"));
  std::filesystem::create_symlink("loop1", scratch.file("loop2"));
  EXPECT_EQ(savebytes(scratch.wide("loop1"), newbuild).fault, filefault::linkloop);
  std::string read = "kept";
  EXPECT_EQ(readbytes(scratch.wide("loop1"), 1024, &read).fault, filefault::linkloop);
  EXPECT_EQ(read, "kept");
  EXPECT_EQ(foldernames(scratch.path()), "loop1 loop2");
}

// The process is killed in the middle of writing, by going past a file size limit: the
// old build stays, and nothing of the new one is left in the folder.
TEST_F(linuxfilestore, ASaveKilledWhileWritingLeavesNothingBehind) {
  writefile(scratch.file("engine.ccbuild"), oldbuild);
  const std::wstring path = scratch.wide("engine.ccbuild");
  const std::string large(4096, '#');
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct rlimit limit = {16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    replacewholefile(path.c_str(), large.data(), large.size());
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed";
  EXPECT_EQ(filecontents(scratch.file("engine.ccbuild")), oldbuild);
  EXPECT_EQ(foldernames(scratch.path()), "engine.ccbuild");
}

// What a killed save of an earlier version left goes with the next save in that folder;
// a running program's new file, and anything else, stays.
TEST_F(linuxfilestore, ASaveRemovesTheLeftoversOfSavesThatWereKilled) {
  pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  const std::string dead = ".compcalc-" + std::to_string(gone) + "-3.tmp";
  const std::string running = ".compcalc-" + std::to_string(getppid()) + "-1.tmp";
  for (const std::string& name : {dead, running, std::string(".compcalc-notes.tmp"),
                                  std::string("compcalc-" + std::to_string(gone) + "-3.tmp")})
    writefile(scratch.file(name), oldbuild);
  ASSERT_EQ(savebytes(scratch.wide("engine.ccbuild"), newbuild).fault, filefault::none);
  EXPECT_EQ(foldernames(scratch.path()), running + " .compcalc-notes.tmp compcalc-" +
                                             std::to_string(gone) + "-3.tmp engine.ccbuild");
}

TEST_F(linuxfilestore, TheNameShownIsCutAtACharactersEnd) {
  char name[6];
  filedisplayname(L"/builds/\u00e9\u20ac.ccbuild", name, sizeof name);
  EXPECT_EQ(std::string(name), "\xc3\xa9\xe2\x82\xac");
  filedisplayname(L"/builds/a\u00e9\u20ac.ccbuild", name, sizeof name);
  EXPECT_EQ(std::string(name), "a\xc3\xa9") << "the euro sign does not fit whole";
  EXPECT_EQ(shownname(L"/home/anna/builds/"), "builds/");
  EXPECT_EQ(shownname(L"/"), "/");
}

// ---- Saving as another user ----------------------------------------------------------------

// A build, its owner, group and rights, saved by a user with a primary group and others:
// the owner and group kept, or the save refused and the build left as it was.
struct ownercase {
  const char* name;
  uid_t owner;
  gid_t group;
  mode_t mode;
  uid_t saver;
  gid_t savergroup;
  std::vector<gid_t> savergroups;
  filefault fault;
};
void PrintTo(const ownercase& c, std::ostream* out) {
  *out << c.name;
}

const ownercase ownercases[] = {
    {"rootkeepstheownerandgroup", 1002, 2000, 0660, 0, 0, {}, filefault::none},
    {"amemberkeepsthegroup", 1001, 2000, 0660, 1001, 1001, {2000}, filefault::none},
    {"anotherusersbuildisrefused", 1002, 2000, 0660, 1001, 1001, {2000}, filefault::owner},
    {"agroupnotthesaversisrefused", 1001, 3000, 0640, 1001, 1001, {2000}, filefault::owner},
    {"abuildthesavermaynotwrite", 1002, 2000, 0644, 1001, 1001, {2000}, filefault::denied},
};

class secondsaver : public linuxfilestore, public testing::WithParamInterface<ownercase> {};

// The save in a child process under the other user's ids, as the system checks them.
fileoutcome saveasuser(const ownercase& c, const std::wstring& path, const std::string& bytes) {
  int channel[2];
  if (pipe(channel) != 0) return {filefault::other, 0};
  pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    fileoutcome outcome{filefault::other, 1};
    if (setgroups(c.savergroups.size(), c.savergroups.data()) == 0 &&
        setresgid(c.savergroup, c.savergroup, c.savergroup) == 0 &&
        setresuid(c.saver, c.saver, c.saver) == 0)
      outcome = replacewholefile(path.c_str(), bytes.data(), bytes.size());
    ssize_t written = write(channel[1], &outcome, sizeof outcome);
    _exit(written == sizeof outcome ? 0 : 1);
  }
  close(channel[1]);
  fileoutcome outcome{filefault::other, 2};
  if (child < 0 || read(channel[0], &outcome, sizeof outcome) != sizeof outcome)
    outcome = {filefault::other, 3};
  close(channel[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return outcome;
}

TEST_P(secondsaver, KeepsTheBuildsOwnerAndGroupOrRefusesTheSave) {
  if (geteuid() != 0) GTEST_SKIP() << "saving as other users needs root to become them";
  const ownercase& c = GetParam();
  ASSERT_EQ(chmod(scratch.path().c_str(), 0777), 0) << "a folder every user may write";
  const std::filesystem::path file = scratch.file("team.ccbuild");
  writefile(file, oldbuild);
  ASSERT_EQ(chown(file.c_str(), c.owner, c.group), 0);
  ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
  EXPECT_EQ(saveasuser(c, scratch.wide("team.ccbuild"), newbuild).fault, c.fault);
  struct stat status;
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, c.owner);
  EXPECT_EQ(status.st_gid, c.group);
  EXPECT_EQ(status.st_mode & 07777, c.mode);
  EXPECT_EQ(filecontents(file), c.fault == filefault::none ? newbuild : oldbuild);
  EXPECT_EQ(foldernames(scratch.path()), "team.ccbuild");
}

INSTANTIATE_TEST_SUITE_P(users, secondsaver, testing::ValuesIn(ownercases),
                         [](const auto& info) { return std::string(info.param.name); });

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
