/*
 * Keeps what the program's ending needs in one shared ExitState: hooks, messages, an exit handler
 * and an exit procedure, filled in as the program runs. ExitProgram uses the first three in that
 * order before std::exit. RunExitProcedure is a separate call that does not end the process
 * itself.
 */
#include "rt/program_exit.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace rt {
namespace {

struct ExitState {
  std::vector<std::pair<int, std::function<void()>>> hooks;
  int next_id = 1;
  std::function<void(int)> handler;
  std::function<void()> exit_procedure;
  std::vector<std::string> said;
};

ExitState& E() {
  static ExitState state;
  return state;
}

}  // namespace

int AddCleanupHook(std::function<void()> hook) {
  E().hooks.emplace_back(E().next_id, std::move(hook));
  return E().next_id++;
}

void RemoveCleanupHook(int id) {
  std::erase_if(E().hooks, [id](const auto& h) { return h.first == id; });
}

void RunCleanupHooks() {
  // Taken out first, so a hook that ends the program again cannot rerun them.
  auto hooks = std::exchange(E().hooks, {});
  // A hook registered by a running hook lands in the emptied list and waits for the next call.
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) it->second();
}

void SayOnExit(std::string message) { E().said.push_back(std::move(message)); }

void ExitProgram(int code) {
  RunCleanupHooks();
  for (const std::string& m : std::exchange(E().said, {}))
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, m.c_str());
  if (E().handler) E().handler(code);
  std::exit(code);
}

void SetExitHandler(std::function<void(int)> handler) { E().handler = std::move(handler); }

void SetExitProcedure(std::function<void()> procedure) {
  E().exit_procedure = std::move(procedure);
}

bool RunExitProcedure() {
  // Taken out before the call, so the procedure may name a successor without it being lost.
  auto procedure = std::exchange(E().exit_procedure, nullptr);
  if (!procedure) return false;
  procedure();
  return true;
}

void StartMainMenuAfresh() { throw RestartMainMenu{}; }

}  // namespace rt
