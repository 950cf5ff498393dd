// Whole generations through qngen over synthetic models (make_model), beside
// protoc --java_out over a large .proto in the same run:
//   BM_WholeRun/N    a model of N objects of every kind (procedures of three
//                    nested levels and 60 lines, transactions, work panels,
//                    web panels, reports, menus, a menu bar) and one
//                    reorganisation, at 250, 1,000 and 4,000 objects;
//   BM_OneProgram/L  a model of one procedure of L command lines, at 50, 500
//                    and 5,000 lines;
//   BM_Protoc        protoc --java_out over a .proto of 300 messages of 24
//                    fields, 30 enumerations and a service (reported as
//                    missing, not failed, when protoc is not installed:
//                    Debian's protobuf-compiler, which scripts/setup installs).
// Each size runs once; the model is made before the clock starts. Generated
// lines are those of every file the run names as generated.
//
// Aims, printed with the measures after the runs:
//   - every whole generation writes at least as many lines a second as
//     protoc does;
//   - the time per object at 4,000 objects is within 1.3x of that at 250;
//   - the time per command line at 5,000 lines is within 1.3x of that at 50.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kProgramDir = QN_PROGRAM_DIR;
const std::string kBenchDir = QN_BENCH_DIR;

// What a command cost: its processor time (user and system, microseconds)
// and the peak resident memory (KiB) of the largest process it waited for.
struct Cost {
  long cpu_us = 0;
  long peak_kib = 0;
};

// Runs the command with its output discarded (its error output into log,
// when named); gives its exit status and its cost.
bool run(const std::vector<std::string>& command, int& status, Cost& cost,
         const fs::path& log = {}) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return false;
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // A go-between, so that the memory figure is this run's alone.
    ::close(pipefd[0]);
    const pid_t child = ::fork();
    if (child == 0) {
      const int null = ::open("/dev/null", O_RDWR);
      ::dup2(null, 0);
      ::dup2(null, 1);
      ::dup2(log.empty() ? null : ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      std::vector<char*> argv;
      for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const long cpu_us = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L +
                        usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    long result[3] = {WIFEXITED(st) ? WEXITSTATUS(st) : 128, usage.ru_maxrss, cpu_us};
    (void)!::write(pipefd[1], result, sizeof result);
    ::_exit(0);
  }
  ::close(pipefd[1]);
  long result[3] = {-1, 0, 0};
  const bool got = ::read(pipefd[0], result, sizeof result) == static_cast<ssize_t>(sizeof result);
  ::close(pipefd[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  status = static_cast<int>(result[0]);
  cost = {result[2], result[1]};
  return got;
}

long count_lines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  long lines = 0;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) lines += buffer[i] == '\n';
  }
  return lines;
}

// The lines of the files a run generated, each named once by a line
// "Generating to FILE" of its log (the support files it copies are none of
// them).
long lines_generated(const fs::path& model, const fs::path& log) {
  std::ifstream in(log);
  std::set<std::string> files;
  const std::string mark = "Generating to ";
  for (std::string line; std::getline(in, line);) {
    const auto at = line.find(mark);
    if (at != std::string::npos) files.insert(line.substr(at + mark.size()));
  }
  long lines = 0;
  for (const std::string& f : files) lines += count_lines(model / f);
  return lines;
}

// The lines of every file below dir.
long lines_below(const fs::path& dir) {
  long lines = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) lines += count_lines(e.path());
  }
  return lines;
}

// What the summary prints: one measure per benchmark and size.
struct Measure {
  double seconds = 0;
  double cpu_seconds = 0;
  long lines = 0;  // generated
  long units = 0;  // objects or command lines
};
std::map<long, Measure> g_whole, g_program;
std::optional<Measure> g_protoc;
std::string g_protoc_missing;

// Generates the model that make_model writes with these arguments; false
// (the benchmark skipped) on failure.
bool generate(benchmark::State& state, const std::vector<std::string>& model_args, Measure& m) {
  const fs::path root = fs::temp_directory_path() / ("qn_run_bench_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path model = root / "model";
  int status = 0;
  Cost cost;
  std::vector<std::string> make{kBenchDir + "/make_model"};
  make.insert(make.end(), model_args.begin(), model_args.end());
  make.push_back(model.string());
  if (!run(make, status, cost) || status != 0) {
    state.SkipWithError("make_model failed");
    return false;
  }
  ::setenv("QN_REGISTRY_FILE", (root / "registry.ini").c_str(), 1);
  ::unsetenv("QNUSER");
  const auto start = std::chrono::steady_clock::now();
  const bool ran = run({kProgramDir + "/qngen", "--user", "DEMO", model.string(), "1", "1"}, status,
                       cost, root / "qngen.log");
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!ran || status != 0) {
    state.SkipWithError(("qngen ended with status " + std::to_string(status)).c_str());
    return false;
  }
  m.lines = lines_generated(model, root / "qngen.log");
  state.SetIterationTime(m.seconds);
  state.counters["lines"] = static_cast<double>(m.lines);
  state.counters["lines_per_s"] = static_cast<double>(m.lines) / m.seconds;
  m.cpu_seconds = static_cast<double>(cost.cpu_us) / 1e6;
  state.counters["cpu_s"] = m.cpu_seconds;
  state.counters["peak_MiB"] = static_cast<double>(cost.peak_kib) / 1024.0;
  fs::remove_all(root);
  return true;
}

void BM_WholeRun(benchmark::State& state) {
  const long n = state.range(0);
  for (auto _ : state) {
    Measure m;
    m.units = n;
    if (!generate(state, {"--every-kind", std::to_string(n)}, m)) break;
    state.counters["ms_per_object"] = m.seconds * 1000.0 / static_cast<double>(n);
    g_whole[n] = m;
  }
}
BENCHMARK(BM_WholeRun)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_OneProgram(benchmark::State& state) {
  const long n = state.range(0);
  for (auto _ : state) {
    Measure m;
    m.units = n;
    if (!generate(state, {"--program", std::to_string(n)}, m)) break;
    state.counters["us_per_line"] = m.seconds * 1e6 / static_cast<double>(n);
    g_program[n] = m;
  }
}
BENCHMARK(BM_OneProgram)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A large .proto: messages of fields of every scalar kind, each message
// referring to the one before it, repeated and map fields, enumerations and
// a service over the messages.
std::string large_proto() {
  constexpr int kMessages = 300, kFields = 24, kEnums = 30;
  const char* kTypes[] = {"int32", "int64", "string", "bool", "double", "bytes", "uint32", "float"};
  std::string p =
      "syntax = \"proto3\";\npackage bench;\noption java_package = \"com.bench.big\";\n"
      "option java_multiple_files = true;\n\n";
  for (int e = 0; e < kEnums; ++e) {
    p += "enum Kind" + std::to_string(e) + " {\n";
    for (int v = 0; v < 8; ++v) {
      p += "  KIND" + std::to_string(e) + "_V" + std::to_string(v) + " = " + std::to_string(v) +
           ";\n";
    }
    p += "}\n";
  }
  for (int m = 0; m < kMessages; ++m) {
    p += "message Record" + std::to_string(m) + " {\n";
    int tag = 1;
    for (int f = 0; f < kFields; ++f, ++tag) {
      const std::string name = "field_" + std::to_string(f);
      if (f % 8 == 7) {
        p += "  repeated string " + name + " = " + std::to_string(tag) + ";\n";
      } else {
        p += "  " + std::string(kTypes[f % 8]) + " " + name + " = " + std::to_string(tag) + ";\n";
      }
    }
    p += "  Kind" + std::to_string(m % kEnums) + " kind = " + std::to_string(tag++) + ";\n";
    p += "  map<string, int64> totals = " + std::to_string(tag++) + ";\n";
    if (m > 0)
      p += "  Record" + std::to_string(m - 1) + " previous = " + std::to_string(tag++) + ";\n";
    p += "}\n";
  }
  p += "service Records {\n";
  for (int m = 0; m < kMessages; m += 10) {
    p += "  rpc Get" + std::to_string(m) + " (Record" + std::to_string(m) + ") returns (Record" +
         std::to_string(m + 1) + ");\n";
  }
  return p + "}\n";
}

std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, colon - start)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = colon + 1;
  }
  return {};
}

void BM_Protoc(benchmark::State& state) {
  const std::string protoc = find_program("protoc");
  if (protoc.empty()) {
    g_protoc_missing = "protoc is missing (Debian's protobuf-compiler; scripts/setup installs it)";
    state.SkipWithError(g_protoc_missing.c_str());
    return;
  }
  const fs::path root =
      fs::temp_directory_path() / ("qn_run_bench_protoc_" + std::to_string(::getpid()));
  for (auto _ : state) {
    fs::remove_all(root);
    fs::create_directories(root / "java");
    std::ofstream(root / "big.proto") << large_proto();
    int status = 0;
    Cost cost;
    const auto start = std::chrono::steady_clock::now();
    const bool ran = run({protoc, "--proto_path=" + root.string(),
                          "--java_out=" + (root / "java").string(), (root / "big.proto").string()},
                         status, cost);
    Measure m;
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ran || status != 0) {
      state.SkipWithError(("protoc ended with status " + std::to_string(status)).c_str());
      break;
    }
    m.lines = lines_below(root / "java");
    m.cpu_seconds = static_cast<double>(cost.cpu_us) / 1e6;
    state.counters["cpu_s"] = m.cpu_seconds;
    state.SetIterationTime(m.seconds);
    state.counters["lines"] = static_cast<double>(m.lines);
    state.counters["lines_per_s"] = static_cast<double>(m.lines) / m.seconds;
    g_protoc = m;
  }
  fs::remove_all(root);
}
BENCHMARK(BM_Protoc)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double per_second(const Measure& m) { return static_cast<double>(m.lines) / m.seconds; }
double per_unit(const Measure& m) { return m.seconds / static_cast<double>(m.units); }

// The table of the runs and each aim with its verdict.
void print_summary() {
  std::printf("\nWhole generations (every kind of object, one reorganisation)\n");
  std::printf("%8s %10s %12s %14s %14s %10s\n", "objects", "lines", "lines/s", "protoc lines/s",
              "ms per object", "cpu s");
  const std::string protoc_rate =
      g_protoc ? std::to_string(static_cast<long>(per_second(*g_protoc))) : "missing";
  for (const auto& [n, m] : g_whole) {
    std::printf("%8ld %10ld %12.0f %14s %14.3f %10.2f\n", n, m.lines, per_second(m),
                protoc_rate.c_str(), per_unit(m) * 1000.0, m.cpu_seconds);
  }
  if (g_protoc) {
    std::printf("protoc: %ld lines in %.3f s (%.2f s of processor time)\n", g_protoc->lines,
                g_protoc->seconds, g_protoc->cpu_seconds);
  }
  std::printf("\nOne program\n%8s %10s %12s %14s %10s\n", "lines in", "lines out", "lines/s",
              "us per line in", "cpu s");
  for (const auto& [n, m] : g_program) {
    std::printf("%8ld %10ld %12.0f %14.1f %10.2f\n", n, m.lines, per_second(m), per_unit(m) * 1e6,
                m.cpu_seconds);
  }
  auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
  std::printf("\nAims\n");
  if (!g_protoc) {
    std::printf("  lines/s at least protoc's: not judged, %s\n",
                g_protoc_missing.empty() ? "protoc did not run" : g_protoc_missing.c_str());
  } else {
    for (const auto& [n, m] : g_whole) {
      std::printf("  %ld objects: %.0f lines/s against protoc's %.0f: %s\n", n, per_second(m),
                  per_second(*g_protoc), verdict(per_second(m) >= per_second(*g_protoc)));
    }
  }
  auto flat = [&](const char* what, const std::map<long, Measure>& runs, double scale,
                  const char* unit) {
    if (runs.size() < 2) return;
    const Measure& small = runs.begin()->second;
    const Measure& large = runs.rbegin()->second;
    const double ratio = per_unit(large) / per_unit(small);
    std::printf("  %s at %ld within 1.3x of at %ld: %.3f against %.3f %s (%.2fx): %s\n", what,
                runs.rbegin()->first, runs.begin()->first, per_unit(large) * scale,
                per_unit(small) * scale, unit, ratio, verdict(ratio <= 1.3));
  };
  flat("time per object", g_whole, 1000.0, "ms");
  flat("time per line", g_program, 1e6, "us");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  print_summary();
  return 0;
}
