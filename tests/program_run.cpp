#include "program_run.hpp"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

namespace fs = std::filesystem;

TempDir::TempDir() {
  // mkdtemp overwrites the six X's in place, hence the writable string.
  std::string pattern = (fs::temp_directory_path() / "tone_timing_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Undo what a test may have done to keep the program out.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file must not pass for an empty one; the failure carries the
  // test's traces, which name the case.
  if (!in) {
    ADD_FAILURE() << "cannot read " << path.string();
    return {};
  }
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void write_file(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

bool fiu_run_installed() { return std::system("command -v fiu-run >/dev/null 2>&1") == 0; }

std::vector<std::string> fiu_run_wrapper(const std::string& enable) {
  std::vector<std::string> wrapper = {"fiu-run", "-x", "-c", enable};
#ifdef ASAN_RUNTIME
  // The sanitizer's runtime must come first, and the injector's own start-up
  // allocations are not the program's leaks.
  wrapper.insert(wrapper.end(), {"sh", "-c",
                                 "LD_PRELOAD=\"" ASAN_RUNTIME " $LD_PRELOAD\" "
                                 "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" exec \"$0\""});
#endif
  return wrapper;
}

// Without a line feed find gives npos, and substr then returns the whole text.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string repeated(const std::string& item, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += item;
  return text;
}

namespace {

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void exec_child(const fs::path& cwd, const RunOptions& options, int in_fd, int out_fd,
                             int err_fd, std::vector<char*>& argv) {
  // As a user's shell leaves them: a failed write kills by default.
  ::signal(SIGPIPE, SIG_DFL);
  ::signal(SIGXFSZ, SIG_DFL);
  if (options.file_size_limit) {
    const rlimit limit{*options.file_size_limit, *options.file_size_limit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
  }
  if (options.open_files_limit) {
    const rlimit limit{*options.open_files_limit, *options.open_files_limit};
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(126);
  }
  if (::dup2(in_fd, STDIN_FILENO) < 0 || ::dup2(err_fd, STDERR_FILENO) < 0) ::_exit(126);
  if (options.stdout_mode == StdoutMode::closed) {
    ::close(STDOUT_FILENO);
  } else if (::dup2(out_fd, STDOUT_FILENO) < 0) {
    ::_exit(126);
  }
  if (options.close_stdin) ::close(STDIN_FILENO);
  if (options.close_stderr) ::close(STDERR_FILENO);
  if (::chdir(cwd.c_str()) != 0) ::_exit(126);
  if (options.run_as_uid) {
    const auto uid = static_cast<uid_t>(*options.run_as_uid);
    if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(126);
  }
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

int open_or_throw(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  return fd;
}

// The reading end is non-blocking, as a careless parent may leave it.
std::pair<int, int> non_blocking_pipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (::fcntl(ends[0], F_SETFL, O_NONBLOCK) != 0) throw std::runtime_error("fcntl failed");
  return {ends[0], ends[1]};
}

// Pauses before each piece, so that the reader finds the pipe empty.
void feed_slowly(int fd, const std::vector<std::string>& pieces) {
  // A reader that is gone must fail the write, not kill the tests.
  ::signal(SIGPIPE, SIG_IGN);
  for (const std::string& piece : pieces) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The run's result tells what became of a reader that is gone.
    if (::write(fd, piece.data(), piece.size()) != static_cast<ssize_t>(piece.size())) break;
  }
  ::close(fd);
}

}  // namespace

RunResult run_program(const fs::path& cwd, const RunOptions& options) {
  TempDir streams;
  int in_fd = -1;
  int feed_fd = -1;
  if (!options.slow_input_pieces.empty()) {
    std::tie(in_fd, feed_fd) = non_blocking_pipe();
  } else {
    const fs::path in_path = options.stdin_path.value_or(streams / "stdin");
    if (!options.stdin_path) write_file(in_path, options.input);
    in_fd = open_or_throw(in_path, O_RDONLY);
  }
  const int err_fd = open_or_throw(streams / "stderr", O_WRONLY | O_CREAT | O_TRUNC);
  int out_fd = -1;
  if (options.stdout_mode == StdoutMode::broken_pipe) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    ::close(ends[0]);
    out_fd = ends[1];
  } else {
    out_fd = open_or_throw(streams / "stdout", O_WRONLY | O_CREAT | O_TRUNC);
  }

  std::vector<std::string> words = options.wrapper;
  words.emplace_back(TONE_TIMING_PROGRAM);
  words.insert(words.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) exec_child(cwd, options, in_fd, out_fd, err_fd, argv);
  ::close(in_fd);
  ::close(out_fd);
  ::close(err_fd);
  if (feed_fd >= 0) feed_slowly(feed_fd, options.slow_input_pieces);

  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  RunResult result;
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  if (options.stdout_mode == StdoutMode::file) result.out = read_file(streams / "stdout");
  result.err = read_file(streams / "stderr");
  return result;
}
