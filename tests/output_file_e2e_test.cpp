// The output file when the file system or the standard streams get in the
// way: the table is either complete, or the run says why it is not.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "expected_dialogue.hpp"
#include "program_run.hpp"
#include "worked_example.hpp"

namespace fs = std::filesystem;

namespace {

const std::string file_name = "comp_table.txt";

// The table of an undisturbed run with the same (empty) input.
std::string undisturbed_table() {
  TempDir cwd;
  const RunResult run = run_program(cwd.path());
  // EXPECT, because the ASSERT macros return without a value and so cannot stand in a function
  // that returns a string.
  EXPECT_EQ(run.exit_status, 0);
  return read_file(cwd / file_name);
}

TEST(OutputFile, ClosedStandardStreamsNeverReceiveTheTable) {
  const std::string expected = undisturbed_table();
  // read_file gives an empty string for a missing file, and two empty strings would compare equal
  // below; finding the closing line first proves the reference is a real table.
  ASSERT_NE(expected.find("compare_on arrays."), std::string::npos);
  const struct {
    bool stdout_closed;
    bool stderr_closed;
  } cases[] = {{true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "stdout closed: " << c.stdout_closed << ", stderr closed: " << c.stderr_closed);
    TempDir cwd;
    RunOptions options;
    if (c.stdout_closed) options.stdout_mode = StdoutMode::closed;
    options.close_stderr = c.stderr_closed;
    const RunResult run = run_program(cwd.path(), options);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.err, "");
    // With descriptor 1 or 2 free, an open may be given that number, and text meant for the stream
    // would then land in the table. Comparing the whole file shows any such stray text.
    EXPECT_EQ(read_file(cwd / file_name), expected);
  }
}

// With standard output closed, the create takes its descriptor, and the
// limit leaves no other for the file.
TEST(OutputFile, DescriptorLimitIsNamedAsSuch) {
#ifdef ASAN_RUNTIME
  GTEST_SKIP() << "the sanitizer's runtime spins at start when no descriptor is left above 2";
#endif
  TempDir cwd;
  RunOptions options;
  options.stdout_mode = StdoutMode::closed;
  // The limit is one above the highest descriptor allowed, so 3 permits 0, 1 and 2, of which 0 and
  // 2 are in use.
  options.open_files_limit = 3;
  const RunResult run = run_program(cwd.path(), options);
  EXPECT_EQ(run.err, "panic: open comp_table.txt: too many open files\n");
  EXPECT_EQ(run.exit_status, 2);
}

TEST(OutputFile, ExistingLongerFileIsEmptiedFirst) {
  const std::string expected = undisturbed_table();
  TempDir cwd;
  // Longer than the table, so if the old content were only overwritten, a tail of x would remain
  // and the comparison would fail.
  write_file(cwd / file_name, std::string(100000, 'x'));
  const RunResult run = run_program(cwd.path());
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(read_file(cwd / file_name), expected);
}

TEST(OutputFile, DirectoryInTheWayStopsBeforeAnythingIsWritten) {
  TempDir cwd;
  fs::create_directory(cwd / file_name);
  const RunResult run = run_program(cwd.path());
  EXPECT_EQ(run.out, dialogue_before_input);
  EXPECT_EQ(first_line(run.err), "panic: open comp_table.txt: is a directory");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_TRUE(fs::is_empty(cwd / file_name));
}

TEST(OutputFile, ReadOnlyDirectoryStopsTheRun) {
  RunOptions options;
  if (::geteuid() == 0) {
    // Root writes anywhere; run as nobody, if nobody may run the program here.
    options.run_as_uid = 65534;
    TempDir open_dir;
    // mkdtemp leaves the directory to its owner alone. Once it is open to all, a failing run means
    // that this user cannot run the program at all, which is a reason to skip and not a result of
    // the permissions under test.
    fs::permissions(open_dir.path(), fs::perms::all);
    if (run_program(open_dir.path(), options).exit_status != 0) {
      GTEST_SKIP() << "running as root, and user 65534 cannot run the program from here";
    }
  }
  TempDir cwd;
  // Read and execute without write: the program can enter the directory but not create a file in
  // it. TempDir's destructor gives the owner write permission back before removing it.
  fs::permissions(cwd.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  const RunResult run = run_program(cwd.path(), options);
  EXPECT_EQ(run.out, dialogue_before_input);
  EXPECT_EQ(first_line(run.err), "panic: open comp_table.txt: permission denied");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_FALSE(fs::exists(cwd / file_name));
}

TEST(OutputFile, FailedWriteStopsTheRunWithoutClaimingSuccess) {
  TempDir cwd;
  // Opening /dev/full works and each write to it fails with ENOSPC, so the run gets past the open
  // and stops at the write.
  fs::create_symlink("/dev/full", cwd / file_name);
  const RunResult run = run_program(cwd.path());
  EXPECT_EQ(run.out, dialogue_before_input);
  EXPECT_EQ(first_line(run.err), "panic: write comp_table.txt: no space left on device");
  EXPECT_EQ(run.exit_status, 2);
  // The link is still there, so the program neither replaced it with a file of its own nor removed
  // it after the failure.
  EXPECT_TRUE(fs::is_symlink(cwd / file_name));
}

TEST(OutputFile, FileSizeLimitStopsTheRunInsteadOfKillingIt) {
  const std::string expected = worked_example_table();
  TempDir cwd;
  RunOptions options;
  options.input = "16000000 8 50 1000\n";
  // The limit holds for each file separately, including those that catch standard output and
  // standard error; their text is shorter than 1024 bytes, so only the table runs into it.
  options.file_size_limit = 1024;
  const RunResult run = run_program(cwd.path(), options);
  // exec_child resets SIGXFSZ to its default, which kills the process, so a zero here means the
  // program itself keeps the signal from ending it.
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.out, dialogue_before_input);
  EXPECT_EQ(run.err, "panic: write comp_table.txt: file too large\n");
  EXPECT_EQ(run.exit_status, 2);
  // A write that crosses the limit is cut short at it, so exactly the first 1024 bytes stay in the
  // file.
  EXPECT_EQ(read_file(cwd / file_name), expected.substr(0, 1024));
}

// Every close fails with EIO, from before the program starts.
TEST(OutputFile, FailedCloseIsReportedAfterTheClosingMessage) {
  if (!fiu_run_installed()) GTEST_SKIP() << "fiu-run (Debian package fiu-utils) is not installed";
  const std::string expected = undisturbed_table();
  TempDir cwd;
  RunOptions options;
  options.wrapper = fiu_run_wrapper("enable name=posix/io/oc/close,failinfo=5");
  const RunResult run = run_program(cwd.path(), options);
  // The closing message is out before the close fails, so standard output looks like a complete
  // run and only standard error and the exit status tell of the failure.
  EXPECT_EQ(run.out, complete_dialogue);
  EXPECT_EQ(first_line(run.err), "panic: close comp_table.txt: input/output error");
  EXPECT_EQ(run.exit_status, 2);
  // The failure comes after the last write, so the table is whole even though the run ends with
  // status 2.
  EXPECT_EQ(read_file(cwd / file_name), expected);
}

}  // namespace
