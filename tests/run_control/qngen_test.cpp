// qngen, run as a subprocess: against a scripted server that records the
// calls it gets, and against the real generator.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "tests/run_control/subprocess.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;

// Folder of the built programs; qngen is copied from here into each test's own folder.
const std::string kProgramDir = QN_PROGRAM_DIR;
const std::string kQngen = kProgramDir + "/qngen";

// A server that answers every request true, except Generate, which answers
// $GENERATE_ANSWER after sending the notification lines of $GENERATE_NOTES;
// it appends each line it reads to $CALL_LOG.
constexpr const char* kScriptedServer = R"(#!/bin/sh
while IFS= read -r line; do
  printf '%s\n' "$line" >> "$CALL_LOG"
  id=$(printf '%s' "$line" | sed -n 's/.*"id":\([0-9][0-9]*\).*/\1/p')
  [ -z "$id" ] && continue
  case "$line" in
    *'"Generate"'*)
      answer=$GENERATE_ANSWER
      [ -n "$GENERATE_NOTES" ] && printf '%s\n' "$GENERATE_NOTES" ;;
    *) answer=true ;;
  esac
  printf '{"id":%s,"jsonrpc":"2.0","result":%s}\n' "$id" "$answer"
done
)";

// Adds the owner's read, write and execute bits to the existing permissions, so a written shell
// script can be run as a program.
void make_executable(const std::string& path) {
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

// qngen is copied alone into the temporary folder, so it has no qnjavagen beside it and must take
// the server from the registry file named by QN_REGISTRY_FILE. The server's path holds a blank and
// is quoted in the registry.
TEST(RunControlQngen, DrivesTheRegisteredServerAndFollowsGeneratesAnswer) {
  TempDir dir;
  fs::copy_file(kQngen, dir / "qngen");  // no qnjavagen beside it: the registered one runs
  const std::string server = dir / "fake server";  // a path with a blank
  write_file(server, kScriptedServer);
  make_executable(server);
  // The quotes keep the blank in the server's path from splitting the command; -Automation follows
  // as its argument.
  write_file(dir / "registry.ini",
             "[QnJava7.Generator]\nLocalServer32=\"" + server + "\" -Automation\n");
  fs::create_directory(dir / "model");

  const std::string error =
      R"({"jsonrpc":"2.0","method":"ErrorReported","params":["Internal Error 3"]})";
  const std::string cancel = R"({"jsonrpc":"2.0","method":"RunCancelled","params":[]})";
  struct Case {
    std::vector<std::string> args;
    const char* answer;
    int status;
    std::string generate_params;
    std::string notes = "";  // notifications sent before the answer
  };
  // Taken together, the cases give these statuses: Generate answering true with no notification
  // gives 0; an answer of false gives 1, even after a reported error; ErrorReported gives 4,
  // whether it comes once or twice; RunCancelled after an error gives 5. FIRST and MODEL default
  // to 1 and 1, and both --user NAME and --user=NAME are accepted.
  const Case cases[] = {
      {{"--user", "alice", "model"}, "true", 0, "[1,1]"},
      {{"--user=bob", "model", "3", "12"}, "false", 1, "[3,12]"},
      {{"model"}, "true", 4, "[1,1]", error},
      {{"model"}, "true", 4, "[1,1]", error + "\n" + error},
      {{"model"}, "true", 5, "[1,1]", error + "\n" + cancel},
      {{"model"}, "false", 1, "[1,1]", error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + " " + c.notes);
    const std::string log = dir / "calls.log";
    // The call log is removed for each case, so the calls read afterwards are this run's only.
    fs::remove(log);
    std::vector<std::string> argv{dir / "qngen"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    ProcessResult r = run_process(argv, ProcessOptions()
                                            .in_dir(dir.path())
                                            .with_env("QN_REGISTRY_FILE", dir / "registry.ini")
                                            .with_env("CALL_LOG", log)
                                            .with_env("GENERATE_ANSWER", c.answer)
                                            .with_env("GENERATE_NOTES", c.notes));
    ASSERT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.status, c.status) << r.err;
    // qngen names the generator command it starts on standard error, followed by a newline.
    EXPECT_NE(r.err.find("qngen: generator " + server + "\n"), std::string::npos) << r.err;
    const std::string calls = read_file(log);
    // qngen runs in dir with the relative argument "model", yet SetModelPath must receive the
    // canonical absolute path.
    const std::string model_dir = fs::canonical(dir / "model").string();
    EXPECT_NE(calls.find("\"method\":\"SetModelPath\",\"params\":[\"" + model_dir + "\"]"),
              std::string::npos)
        << calls;
    EXPECT_NE(calls.find("\"method\":\"SetUserName\""), std::string::npos) << calls;
    EXPECT_NE(calls.find("\"method\":\"Generate\",\"params\":" + c.generate_params),
              std::string::npos)
        << calls;
    // Release is expected in every case, including an answer of false and a cancelled run.
    EXPECT_NE(calls.find("\"method\":\"Release\""), std::string::npos) << calls;
  }
}

// No registry file is ever written here, so the last case finds no server to start and gets status
// 3. Each wrong use ends with status 2 and its message, followed by the usage line, on standard
// error, with nothing on standard output.
TEST(RunControlQngen, ReportsWrongUseAndAMissingServer) {
  TempDir dir;
  fs::copy_file(kQngen, dir / "qngen");  // nothing beside it, nothing registered
  fs::create_directory(dir / "model");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {{}, 2, "qngen: MODEL_DIR is missing\nusage: qngen"},
      {{"model", "1"},
       2,
       "qngen: FIRST and MODEL go together: give both, or neither\nusage: qngen"},
      {{"model", "1", "1", "x", "y"}, 2, "qngen: too many arguments: x y\nusage: qngen"},
      {{"model", "1", "70000"}, 2, "FIRST and MODEL"},
      {{"no-such-dir"}, 2, "is not a directory"},
      {{"--colour", "model"}, 2, "unknown option"},
      {{"model"}, 3, "cannot start"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv{dir / "qngen"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.message);
    ProcessResult r = run_process(
        argv,
        ProcessOptions().in_dir(dir.path()).with_env("QN_REGISTRY_FILE", dir / "registry.ini"));
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // Help goes to standard output: the exit codes and how --user selects the
  // specification folder.
  ProcessResult help = run_process({dir / "qngen", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const char* part : {"usage: qngen", "MODEL_DIR/NAME/MDLnnn/GENnn/", "4  the run reported"})
    EXPECT_NE(help.out.find(part), std::string::npos) << help.out;
}

// A registered generator of another checkout is not driven while a
// qnjavagen stands beside qngen; the one used is named.
TEST(RunControlQngen, PrefersTheGeneratorBesideIt) {
  // The registered program only exits with 9, so a status of 0 and the named qnjavagen path show
  // that the scripted server beside qngen was driven instead.
  TempDir dir;
  const std::string bin = dir / "bin";
  fs::create_directory(bin);
  fs::copy_file(kQngen, bin + "/qngen");
  // "qnjavagen" beside it here is a scripted server that records its calls.
  write_file(bin + "/qnjavagen", kScriptedServer);
  make_executable(bin + "/qnjavagen");
  const std::string other = dir / "other";
  write_file(other, "#!/bin/sh\nexit 9\n");
  make_executable(other);
  // The command is registered here without quotes, as the path has no blank.
  write_file(dir / "registry.ini",
             "[QnJava7.Generator]\nLocalServer32=" + other + " -Automation\n");
  fs::create_directory(dir / "model");
  ProcessResult r = run_process({bin + "/qngen", "--user", "u", "model"},
                                ProcessOptions()
                                    .in_dir(dir.path())
                                    .with_env("QN_REGISTRY_FILE", dir / "registry.ini")
                                    .with_env("CALL_LOG", dir / "calls.log")
                                    .with_env("GENERATE_ANSWER", "true")
                                    .with_env("GENERATE_NOTES", ""));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("qngen: generator " + bin + "/qnjavagen\n"), std::string::npos) << r.err;
}

// A program folder of its own for the real generator (so that its error log
// and whatever it finds there are the test's).
std::string make_program_folder(const TempDir& dir) {
  // Only the files that exist in the build folder are copied, so a missing optional file is
  // skipped rather than failing the setup. The registry points at the same qnjavagen that stands
  // beside the copied qngen.
  const std::string bin = dir / "bin";
  fs::create_directory(bin);
  for (const char* name : {"qnjavagen", "libqnresc32.so", "QNJAVA.DAT", "QNMSGJ.ARI", "JAVASUPP"}) {
    if (fs::exists(kProgramDir + "/" + name)) {
      fs::copy(kProgramDir + "/" + name, bin + "/" + name, fs::copy_options::recursive);
    }
  }
  fs::copy_file(kQngen, bin + "/qngen");  // qngen runs the qnjavagen beside it
  write_file(dir / "registry.ini",
             "[QnJava7.Generator]\nLocalServer32=" + bin + "/qnjavagen -Automation\n");
  return bin;
}

// The real generator in a program folder of its own (so that its error log
// stays there), driven over a model folder without a knowledge base: the
// generation shows the error and still answers true; qngen tells that
// errors were reported.
TEST(RunControlQngen, WholeRunWithoutAKnowledgeBase) {
  // The model folder has a MODEL.INI but no knowledge base. The run reports the getisam error and
  // a line that says how to build one, and qngen exits with 4.
  TempDir dir;
  const std::string bin = make_program_folder(dir);
  write_file(dir / "model/MODEL.INI", "[Model 001]\nDataSource=1\n");

  // Forty characters long; the error log is expected to show only the first 30, as SetUserName
  // keeps them.
  const std::string user40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
  // QNUSER is removed so that the environment of the machine running the tests cannot change which
  // user is chosen.
  ProcessResult r = run_process({bin + "/qngen", "--user", user40, dir / "model", "1", "1"},
                                ProcessOptions()
                                    .in_dir(dir.path())
                                    .with_env("QN_REGISTRY_FILE", dir / "registry.ini")
                                    .with_env("QNUSER", std::nullopt));
  ASSERT_FALSE(r.timed_out) << r.err;
  EXPECT_EQ(r.status, 4) << r.err;  // errors were reported
  EXPECT_NE(r.err.find("Internal Error 1 in function getisam"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("No knowledge base in " + fs::canonical(dir / "model").string() +
                       ": build one with `kbtool build DESCRIPTION "),
            std::string::npos)
      << r.err;
  // The error log names the user as SetUserName kept it: 30 characters.
  const std::string log = read_file(bin + "/qnlog.err");
  EXPECT_NE(log.find("Current user  " + user40.substr(0, 30) + "\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Current dir   " + fs::canonical(dir / "model").string()), std::string::npos)
      << log;
}

#ifdef QN_SAMPLE_KB_DIR
// Each input a newcomer may give, and what the run answers: the exit status,
// the message on screen and the same in qnlog.err, with the line that says
// what to do. A file that cannot be used stays where it was.
TEST(RunControlQngen, EachInputGetsItsStatusAndMessage) {
  // Each case starts from a fresh copy of the sample model. It may change that copy through setup,
  // runs qngen with its arguments, and checks the exit status. It also checks that every expected
  // line appears both on screen and in qnlog.err, and, where given, that a file is kept, an
  // earlier class is unchanged, or a program holds one text and lacks another.
  TempDir dir;
  const std::string bin = make_program_folder(dir);
  const fs::path model = fs::path(dir.path()) / "model";
  const fs::path specs = model / "DEMO/MDL001/GEN00";
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::vector<std::string> args;  // after qngen
    int status;
    std::vector<std::string> lines;  // on screen and in the error log
    const char* kept = nullptr;      // a specification file that stays
    // A class an earlier run wrote, below the model, that stays as it was.
    const char* former = nullptr;
    // The run's user may not write the model folder.
    bool read_only_model = false;
    const char* qnuser = nullptr;    // the environment's QNUSER
    bool log_blocked = false;        // qnlog.err cannot be written
    // A program of the run, below the model, that holds a text and lacks
    // another.
    const char* program = nullptr;
    const char* holds = nullptr;
    const char* lacks = nullptr;
  };
  // The sample's transaction file is read once, and the cases derive a cut-short copy and a copy
  // with one attribute renamed from it.
  const std::string original = read_file(std::string(QN_SOURCE_DIR) +
                                         "/examples/sample-model/DEMO/MDL001/GEN00/t0006.spc");
  // Replaces only the first occurrence of what.
  auto replaced = [](std::string text, const std::string& what, const std::string& with) {
    return text.replace(text.find(what), what.size(), with);
  };
  // Writes a specification file into the DEMO user's folder of the fresh model copy.
  auto put = [&](const char* name, const std::string& text) {
    write_file((specs / name).string(), text);
  };
  const std::string m = model.string();
  const Case cases[] = {
      {"no user given, the login name's folder is missing",
       [] {},
       {m},
       4,
       {"/MDL001/GEN00 does not exist: there is nothing to generate for the user ",
        "Generate as the user whose folder below the model folder holds the specification files "
        "(qngen --user NAME)."}},
      {"QNUSER names a user without a folder",
       [] {},
       {m},
       4,
       {"there is nothing to generate for the user DEMOX, whom the environment variable QNUSER "
        "names.\nSet QNUSER to the user whose folder below the model folder holds the "
        "specification files, or unset it."},
       nullptr,
       nullptr,
       false,
       "DEMOX"},
      {"--user wins over QNUSER", [] {}, {"--user", "DEMO", m}, 0, {}, nullptr, nullptr, false, "DEMOX"},
      {"misspelt user",
       [] {},
       {"--user", "DEMOX", m},
       4,
       {"The specification folder " + m +
        "/DEMOX/MDL001/GEN00 does not exist: there is nothing "
        "to generate for the user DEMOX."}},
      {"no knowledge base",
       [&] {
         // Both files of the knowledge base must go for the run to find none.
         fs::remove(model / "PEFILES");
         fs::remove(model / "knowledge.db");
       },
       {"--user", "DEMO", m},
       4,
       {"No knowledge base in " + m + ": build one with `kbtool build DESCRIPTION " + m +
        "`.\nInternal Error 1 in function getisam\nISAM error: 13--1- 2"}},
      {"a model not in the knowledge base",
       [] {},
       {"--user", "DEMO", m, "1", "9"},
       4,
       {"Internal Error 3 in function mdl_info",
        "Model 9 is not in the knowledge base, which holds model 1: give one of them as MODEL."}},
      {"garbage",
       [&] { put("p0020.spc", "garbage(((\n"); },
       {"--user", "DEMO", m},
       4,
       {"The specification file DEMO/MDL001/GEN00/p0020.spc is skipped: syntax error at line 1.",
        "Correct the file, or specify the object again, and generate again."},
       "p0020.spc"},
      {"a syntax error in an object's file",
       [&] { put("p0024.spc", "spec_i([proc, 24, 'T', 'Pq', 0, 0]).\nbad(((.\n"); },
       {"--user", "DEMO", m}, 4,
       {"The specification file DEMO/MDL001/GEN00/p0024.spc is skipped: syntax error at line 2.",
        "It stays, and what an earlier run generated for its object stays as it was: correct "
        "the file and generate again."},
       "p0024.spc"},
      {"an object's file cut short", [&] { put("t0006.spc", original.substr(0, 700)); },
       {"--user", "DEMO", m}, 4,
       {"The specification file DEMO/MDL001/GEN00/t0006.spc is skipped: syntax error at line "},
       "t0006.spc", "com/demo/sample/tcustomer.java"},
      {"a control naming an attribute the object does not have",
       [&] { put("t0006.spc", replaced(original, "t(custname, 2)", "t(custnamz, 2)")); },
       {"--user", "DEMO", m}, 4,
       {"Generation error in com/demo/sample/tcustomer.java, line ",
        ": control custnamz / 1 not supported",
        "Transaction Customer was generated with errors: its specification file "
        "DEMO/MDL001/GEN00/t0006.spc stays for the next run."},
       "t0006.spc"},
      {"a model folder the user cannot write", [] {}, {"--user", "DEMO", m}, 4,
       {"The model folder " + m + " cannot be written: permission denied.",
        "Nothing was generated: give the user who runs the generator the right to write the "
        "folder, and generate again."},
       "t0006.spc", nullptr, true},
      // The name becomes an identifier, and so a file name: rsales$2Fq1.java.
      {"a name that is no file name",
       [&] { put("y0012.spc", "spec_i([rpt, 12, 'Quarterly sales', 'Sales/Q1', 0, 0]).\n"); },
       {"--user", "DEMO", m},
       0,
       {}},
      {"an object number a program file cannot hold",
       [&] { put("m10000.spc", "spec_i([mnu, 10000, 'Menu', 'Big', 0, 0]).\n"); },
       {"--user", "DEMO", m},
       4,
       {"Menu Big: the program file cannot record object number 10000: it numbers objects 1 to "
        "9999.",
        "Give the object a lower number, and generate again.",
        "Menu Big was not generated: its specification file DEMO/MDL001/GEN00/m10000.spc stays "
        "for the next run."},
       "m10000.spc"},
      // The database programs have fixed names: the sample's reorganisation
      // (c0011) writes them, a creation after it in the same run waits.
      {.name = "a second creation or reorganisation in one run",
       .setup = [&] {
         // The sample's reorganisation c0011 already writes the fixed-name database programs in
         // this run. The case checks that qnrgzc still holds the reorganisation's text and lacks
         // INVOICE, a table only this creation names, so the programs were not overwritten.
         put("c0031.spc",
             "spec_i([ce, 31, 'Database creation', 'CreateDB', 0, crt]).\n"
             "tbl_to_delete_i(0, []).\n"
             "new_tables(1, pk, ['P001', 'CUSTOMER']).\n"
             "new_tables(2, pk, ['P002', 'INVOICE']).\n");
       },
       .args = {"--user", "DEMO", m},
       .status = 4,
       .lines = {"Database programs CreateDB (object 31) cannot be generated in this run: the "
                 "database programs QNCrtDB, qnrgza, qnrgzb, qnrgzc and Reorganization, with their "
                 "make file, were already written in this run by Reorg (object 11); they are kept "
                 "as they are.",
                 "Generate CreateDB in a run of its own.",
                 "ce CreateDB was not generated: its specification file DEMO/MDL001/GEN00/c0031.spc "
                 "stays for the next run."},
       .kept = "c0031.spc",
       .program = "com/demo/sample/qnrgzc.java",
       .holds = "Renaming table ORDLINE",
       .lacks = "INVOICE"},
      {"a file naming no object",
       [&] { put("u0011.spc", "attri_i(custid, ['CustId']).\n"); },
       {"--user", "DEMO", m},
       4,
       {"The specification file DEMO/MDL001/GEN00/u0011.spc is skipped: it names no object",
        "Specify the object again, or remove the file."},
       "u0011.spc"},
      {"a named pipe",
       [&] { ::mkfifo((specs / "p0021.spc").c_str(), 0600); },
       {"--user", "DEMO", m},
       4,
       {"The specification file DEMO/MDL001/GEN00/p0021.spc is skipped: it is a named pipe "
        "(FIFO).",
        "Only regular files are read: put the object's specification file in its place, or "
        "remove it."},
       "p0021.spc"},
      {"a folder",
       [&] { fs::create_directory(specs / "p0022.spc"); },
       {"--user", "DEMO", m},
       4,
       {"The specification file DEMO/MDL001/GEN00/p0022.spc is skipped: it is a folder."},
       "p0022.spc"},
      {"a link to nothing",
       [&] { fs::create_symlink("nowhere", specs / "p0023.spc"); },
       {"--user", "DEMO", m},
       4,
       {"The specification file DEMO/MDL001/GEN00/p0023.spc is skipped: it is a symbolic link "
        "to a file that does not exist."},
       "p0023.spc"},
      {"a kind this generator does not generate",
       [&] { put("n0030.spc", "spec_i([ext, 30, 'Rates feed', 'Rates', 0, 0]).\n"); },
       {"--user", "DEMO", m},
       0,
       {"The specification file DEMO/MDL001/GEN00/n0030.spc is of kind ext, which this "
        "generator does not generate: the file was removed."}},
      {"no message file",
       [&] { fs::remove(bin + "/QNMSGJ.ARI"); },
       {"--user", "DEMO", m},
       4,
       {"The message file " + bin + "/QNMSGJ.ARI could not be loaded: it does not exist.",
        "No object was generated and every specification file stays: put the generator's "
        "QNMSGJ.ARI back in its program folder, and generate again."},
       "t0006.spc"},
      {.name = "an error log that cannot be written",
       .setup = [&] { fs::create_directory(bin + "/qnlog.err"); },
       .args = {"--user", "DEMOX", m},
       .status = 4,
       .lines = {"there is nothing to generate for the user DEMOX.",
                 "The error log " + bin + "/qnlog.err cannot be written (Is a directory): the "
                 "errors of this run are shown here only."},
       .log_blocked = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting the model, the error log and QNMSGJ.ARI keeps cases apart. The "no message file"
    // case removes QNMSGJ.ARI, and the blocked-log case makes qnlog.err an empty folder, which
    // fs::remove also deletes.
    fs::remove_all(model);
    fs::copy(std::string(QN_SOURCE_DIR) + "/examples/sample-model", model,
             fs::copy_options::recursive);
    for (const char* f : {"PEFILES", "knowledge.db"})
      fs::copy_file(std::string(QN_SAMPLE_KB_DIR) + "/" + f, model / f);
    fs::remove(bin + "/qnlog.err");
    fs::copy_file(kProgramDir + "/QNMSGJ.ARI", bin + "/QNMSGJ.ARI",
                  fs::copy_options::overwrite_existing);
    const std::string former_class = "// a class of an earlier run\n";
    if (c.former) write_file((model / c.former).string(), former_class);
    c.setup();
    std::vector<std::string> argv{bin + "/qngen"};
    // Others get read and execute rights on the whole tree, and the program folder gets all
    // rights. Writing is then taken off the model folder only. Under root, setpriv switches the
    // run to another user and group with no extra groups, so that the missing write right has an
    // effect.
    if (c.read_only_model) {
      // The folder is closed to writing; root writes anywhere, so the run
      // goes as the unprivileged user instead, who may read and run the rest
      // and write the error log.
      for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        fs::permissions(e.path(), fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
      fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec,
                      fs::perm_options::add);
      fs::permissions(bin, fs::perms::all, fs::perm_options::add);
      fs::permissions(model, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
      if (::geteuid() == 0)
        argv.insert(argv.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                   "--clear-groups"});
    }
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    ProcessResult r = run_process(
        argv,
        ProcessOptions()
            .in_dir(dir.path())
            .with_env("QN_REGISTRY_FILE", dir / "registry.ini")
            .with_env("QNUSER", c.qnuser ? std::optional<std::string>(c.qnuser) : std::nullopt));
    ASSERT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.status, c.status) << r.err;
    // With the log blocked, the lines are checked on screen only.
    const std::string log = c.log_blocked ? std::string() : read_file(bin + "/qnlog.err");
    for (const std::string& line : c.lines) {
      EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
      if (!c.log_blocked) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
      }
    }
    if (c.kept) {
      // symlink_status makes a dangling link, a named pipe and a folder count as kept, since none
      // of them is followed.
      EXPECT_TRUE(fs::exists(fs::symlink_status(specs / c.kept))) << c.kept;
    }
    if (c.former) {
      EXPECT_EQ(read_file((model / c.former).string()), former_class) << c.former;
    }
    if (c.program) {
      const std::string text = read_file((model / c.program).string());
      EXPECT_NE(text.find(c.holds), std::string::npos) << c.program;
      EXPECT_EQ(text.find(c.lacks), std::string::npos) << c.program;
    }
    if (c.read_only_model) {
      // Said once: no support file's copy or object reports it again.
      const auto first = r.err.find("ermission denied");
      EXPECT_EQ(r.err.find("ermission denied", first + 1), std::string::npos) << r.err;
      // Writing is given back to the owner so the temporary folder can be deleted. The top level
      // of the model folder must then hold no generated .java file.
      fs::permissions(model, fs::perms::owner_write, fs::perm_options::add);
      for (const auto& e : fs::directory_iterator(model)) EXPECT_NE(e.path().extension(), ".java");
    }
  }
}

// With the knowledge base beside the program (and none in the model folder)
// the generator finds it along FILEPATH, and the first run copies the
// support files into the model folder.
TEST(RunControlQngen, WholeRunFindsTheKnowledgeBaseAlongFilePath) {
  // The knowledge base sits only in the program folder, and the tester's specification folder is
  // empty. The run must find the knowledge base without a getisam error, exit with 0 and the
  // "nothing was generated" line, and still copy the support files into the model folder.
  TempDir dir;
  const std::string bin = make_program_folder(dir);
  for (const char* name : {"PEFILES", "knowledge.db"}) {
    fs::copy_file(std::string(QN_SAMPLE_KB_DIR) + "/" + name, bin + "/" + name);
  }
  write_file(dir / "model/MODEL.INI", "[Model 001]\nDataSource=1\n");
  fs::create_directories(dir / "model/tester/MDL001/GEN00");  // nothing to generate, no error

  ProcessResult r = run_process(
      {bin + "/qngen", "--user", "tester", dir / "model"},
      ProcessOptions().in_dir(dir.path()).with_env("QN_REGISTRY_FILE", dir / "registry.ini"));
  ASSERT_FALSE(r.timed_out) << r.err;
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("getisam"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("qngen: nothing was generated: no specification file waits in the user's "
                       "folder below " +
                       fs::canonical(dir / "model").string()),
            std::string::npos)
      << r.err;
  for (const char* copied : {"README_JAVA.TXT", "logging.properties", "QNJAVA.MRK"}) {
    EXPECT_TRUE(fs::exists(dir / (std::string("model/") + copied))) << copied;
  }
}
#endif

}  // namespace
}  // namespace qn::test
