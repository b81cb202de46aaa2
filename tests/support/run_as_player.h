#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace kv::testing {

// Runs the work in a child process and returns its exit status. As root the child gives up its
// privileges first, so that file permissions hold for it as they would for a player.
inline int RunInChild(const std::function<int()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    _exit(work());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

}  // namespace kv::testing
