#pragma once

// The one main() of every benchmark binary (BenchMain.cpp). It makes an
// offscreen GUI application with the font substitutions, runs the start-up
// work the benchmark file asked for, runs the benchmarks and prints the
// ratios the file asked for. A benchmark file registers its benchmarks with
// BENCHMARK() as usual and, at namespace scope, what it needs of these:
//
//   [[maybe_unused]] const bool kStarted = bench::onStart(registerAll);     // after the application exists
//   [[maybe_unused]] const bool kRatio = bench::ratio("BM_Page/0", "BM_Floor/0", 3.0);
//   [[maybe_unused]] const bool kFloor = bench::command("--floor", floorProcess, bench::Stage::BeforeApplication);
//   [[maybe_unused]] const bool kWidgets = bench::application(makeQApplication); // windows need a QApplication

#include <string>

class QGuiApplication;

namespace bench {

enum class Stage { BeforeApplication, WithApplication };

using StartWork = void (*)();
// argc and argv as main() received them; the result is the exit status.
using Command = int (*)(int argc, char **argv);

// Runs work once the application exists, before the benchmarks run.
bool onStart(StartWork work);

// After the run: the CPU time of `measured` over that of `floor` (medians
// when repeated), as "measured / floor = ratio", and whether it meets
// `goal` when one is given. Names as the run prints them ("BM_Page/0").
bool ratio(std::string measured, std::string floor, double goal = 0);

// `binary FLAG ...` runs the command instead of the benchmarks.
bool command(std::string flag, Command run, Stage stage = Stage::WithApplication);

// Makes the application instead of a plain QGuiApplication (a QApplication
// for benchmarks that drive windows); argc and argv outlive it.
using MakeApplication = QGuiApplication *(*)(int &argc, char **argv);
bool application(MakeApplication make);

} // namespace bench
