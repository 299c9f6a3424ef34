// How the program ends: the exit codes, the cleanup hooks that put the
// terminal back and close the files, the exit procedure named by the main
// program, and the jump that starts the main menu afresh.
#pragma once

#include <functional>
#include <string>

namespace rt {

constexpr int kExitNormal = 0;
constexpr int kExitStopBox = 1;  // a stop box left with Esc
constexpr int kExitHalt = 255;

// Cleanup hooks run last registered first, each once, when the program ends
// through ExitProgram. Returns an id for RemoveCleanupHook.
int AddCleanupHook(std::function<void()> hook);
void RemoveCleanupHook(int id);
// Runs and forgets every hook (also what ExitProgram does first).
void RunCleanupHooks();

// A reason the program ends for (a refused start): printed on standard
// error, after the program's name, once the cleanup hooks have put the
// terminal back.
void SayOnExit(std::string message);

// Runs the cleanup hooks, prints what SayOnExit was given and ends the
// process with `code`.
[[noreturn]] void ExitProgram(int code);
// Tests replace the process exit; the replacement must not return (it
// throws). Empty puts the real exit back.
void SetExitHandler(std::function<void(int code)> handler);

// The exit procedure runs once when the main program would end; naming one
// replaces the last, and running it forgets the name first.
void SetExitProcedure(std::function<void()> procedure);
// Runs the named exit procedure; false when none was named.
bool RunExitProcedure();

// The one exception in the system: thrown to abandon every active
// procedure; the main program catches it and starts its main menu afresh.
struct RestartMainMenu {};
[[noreturn]] void StartMainMenuAfresh();

}  // namespace rt
