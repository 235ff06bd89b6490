#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed again
// when it goes out of scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::string& name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

enum class StdoutMode {
  file,         // captured in a regular file
  closed,       // descriptor 1 closed when the program starts
  broken_pipe,  // a pipe whose reading end is already closed
};

struct RunOptions {
  std::string input;                                // standard input, from a regular file
  std::optional<std::filesystem::path> stdin_path;  // or this path as standard input
  StdoutMode stdout_mode = StdoutMode::file;
  // Or a pipe whose reading end is non-blocking, fed these pieces one by
  // one, each after a pause.
  std::vector<std::string> slow_input_pieces;
  bool close_stdin = false;            // descriptor 0 closed at start
  bool close_stderr = false;           // descriptor 2 closed at start
  std::vector<std::string> args;       // command-line arguments
  std::vector<std::string> wrapper;    // a command that runs the program
  std::optional<unsigned> run_as_uid;  // drop to this user first (root only)
  // RLIMIT_FSIZE, in bytes (ulimit -f counts blocks of 1 KiB)
  std::optional<rlim_t> file_size_limit;
  std::optional<rlim_t> open_files_limit;  // RLIMIT_NOFILE, as ulimit -n sets it
};

struct RunResult {
  std::string out;
  std::string err;
  int exit_status = -1;  // -1 when ended by a signal
  int signal = 0;
};

// Runs the built program in `cwd` with real standard streams.
RunResult run_program(const std::filesystem::path& cwd, const RunOptions& options = {});

// Fails the running test when the file cannot be read, a missing one
// included, and gives an empty text.
std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);

// Whether fiu-run (Debian package fiu-utils) is there to inject faults.
bool fiu_run_installed();

// A wrapper that runs the program under fiu-run with the given failure
// points enabled before it starts.
std::vector<std::string> fiu_run_wrapper(const std::string& enable);

// The first line of a text, without its line feed.
std::string first_line(const std::string& text);

// The item, `times` times over.
std::string repeated(const std::string& item, int times);
