// make_model N DIR
// make_model --every-kind N DIR
// make_model --program LINES DIR
//
// Writes a synthetic model into DIR (created when missing): the sample
// model's files (MODEL.INI, config.qn, M1.ARI, model.dat), a knowledge base
// with the sample's tables and attributes plus one object record per object,
// and one specification file per object in DEMO/MDL001/GEN00/.
//
// N DIR: N objects that take the sample's specification files in turn (web
// panel, procedure, report, menu, transactions, work panel, menu bar), each
// with its own number and name, so a run over the model does what a run
// over the sample does, N times.
//
// --every-kind N DIR: N objects of every kind the generator writes:
// procedures of three nested levels and 60 command lines (written here),
// and the sample's transactions, web panels, report, work panel, menu and
// menu bar, in turn; and one reorganisation of the sample's database.
//
// --program LINES DIR: one procedure of three nested levels and LINES
// command lines.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/isam/writer/kb_writer.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(QN_SOURCE_DIR) / "examples" / "sample-model";

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One kind of object of the sample: its specification file and the object
// type of its knowledge-base record.
struct Kind {
  const char* spec;  // file in the sample's specification folder
  int type;
};

constexpr Kind kKinds[] = {
    {"h0001.spc", 13}, {"p0002.spc", 1}, {"r0003.spc", 1}, {"m0004.spc", 3},
    {"t0006.spc", 0},  {"t0007.spc", 0}, {"w0008.spc", 4}, {"b0009.spc", 17},
};

// The kinds of --every-kind; a null file is a synthetic procedure. A
// quarter of the objects are transactions, as in the models it stands for.
constexpr Kind kEveryKind[] = {
    {nullptr, 1},     {"h0001.spc", 13}, {"t0006.spc", 0},  {"r0003.spc", 1}, {"w0008.spc", 4},
    {"t0007.spc", 0}, {nullptr, 1},      {"h0015.spc", 13}, {"m0004.spc", 3}, {"b0009.spc", 17},
};

// The command lines of a synthetic procedure's level, in runs of six that
// sum, test, count and show a message, so that the level is no optimised
// group; a remainder of single sums.
void level_lines(std::string& out, int& line, int level, int count, const std::string& value) {
  const std::string total = "'&Total" + std::to_string(level) + "'";
  auto add = [&](const std::string& tokens) {
    out += "b_line_i(" + std::to_string(line++) + ", " + std::to_string(level) + ", 0, cmd, 0, [" +
           tokens + "]).\n";
  };
  const std::string sum = "t(a, 107), t(" + total + ", 23), t('=', 10), t(" + total +
                          ", 23), t('+', 5), t(" + value + ")";
  for (int i = 0; i + 6 <= count; i += 6) {
    add(sum);
    add("t(if, 109), t(" + total + ", 23), t('>', 10), t('" + std::to_string(100 + i) + "', 3)");
    add("t(a, 107), t('&Count', 23), t('=', 10), t('&Count', 23), t('+', 5), t('1', 3)");
    add("t(else, 110)");
    add("t('msg(', 141), t('\\'Level " + std::to_string(level) + " line " + std::to_string(line) +
        "\\'', 3), t(')', 4)");
    add("t(endif, 111)");
  }
  for (int i = count - count % 6; i < count; ++i) add(sum);
}

// A procedure of three nested FOR EACH levels (the customers, each one's
// invoices, each invoice's lines) with `lines` command lines among them:
// the innermost level holds half, the others a quarter each, each level's
// own lines between its FOR EACH and its ENDFOR where it is nested.
std::string synthetic_procedure(long number, const std::string& name, int lines) {
  std::string s = "spec_i([proc, " + std::to_string(number) + ", 'Synthetic procedure', '" + name +
                  "', 0, 0]).\n";
  s += R"(level_i(1, [1]).
level_i(2, [2]).
level_i(3, [3]).
struct_i(1, 0, [custid, custname], []).
struct_i(2, 1, [invid, invdate, custid], []).
struct_i(3, 2, [invid, lineno, prodid, qty], []).
break_i(1, nvg, 0, 0, 0).
break_i(2, nvg, 1, 0, 0).
break_i(3, nvg, 2, 0, 0).
start_i(1, 0, 0, [[[custid, 2, '&From', '>=']], many]).
lwi_i(2, [[t(custid, 2), t('=', 10), t('&CustId', 23)]]).
lwi_i(3, [[t(invid, 2), t('=', 10), t('&InvId', 23)]]).
b_group_i(1, 0, lit, 0, 0, 0).
b_group_i(2, 0, lit, 0, 0, 0).
b_group_i(3, 0, lit, 0, 0, 0).
attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).
attri_i(custname, ['CustName', char, 30, 0, '']).
attri_i(invid, ['InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i(invdate, ['InvDate', date, 8, 0, '99/99/99']).
attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).
attri_i(prodid, ['ProdId', int, 6, 0, 'ZZZZZ9']).
attri_i(qty, ['Qty', int, 5, 0, 'ZZZZ9']).
attri_i('&From', ['&From', int, 6, 0, 'ZZZZZ9']).
attri_i('&CustId', ['&CustId', int, 6, 0, 'ZZZZZ9']).
attri_i('&InvId', ['&InvId', int, 8, 0, 'ZZZZZZZ9']).
attri_i('&Count', ['&Count', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&Total1', ['&Total1', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&Total2', ['&Total2', int, 9, 0, 'ZZZZZZZZ9']).
attri_i('&Total3', ['&Total3', int, 9, 0, 'ZZZZZZZZ9']).
rule_i(0, parm(['&From', '&Count'], [])).
table_i(1, 'CUSTOMER').
table_i(2, 'INVOICE').
table_i(3, 'INVLINE').
)";
  // Two lines of each nested level are its FOR EACH and ENDFOR; one line
  // of each outer level passes its key down.
  const int inner = std::max(0, lines / 2 - 2);
  const int middle = std::max(0, lines / 4 - 3);
  const int outer = std::max(0, lines - inner - middle - 6);
  int line = 1;
  auto add = [&](int level, const std::string& tokens) {
    s += "b_line_i(" + std::to_string(line++) + ", " + std::to_string(level) + ", 0, cmd, 0, [" +
         tokens + "]).\n";
  };
  add(3, "t(for, 121)");
  level_lines(s, line, 3, inner, "qty, 2");
  add(3, "t(endfor, 128)");
  add(2, "t(for, 121)");
  add(2, "t(a, 107), t('&InvId', 23), t('=', 10), t(invid, 2)");
  level_lines(s, line, 2, middle, "invid, 2");
  add(2, "t(endfor, 128)");
  add(1, "t(a, 107), t('&CustId', 23), t('=', 10), t(custid, 2)");
  level_lines(s, line, 1, outer, "custid, 2");
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode;
  if (argc == 4 &&
      (argv[1] == std::string("--every-kind") || argv[1] == std::string("--program"))) {
    mode = argv[1];
    ++argv;
    --argc;
  }
  if (argc != 3 || std::atol(argv[1]) <= 0) {
    std::fprintf(stderr,
                 "usage: make_model N DIR\n"
                 "       make_model --every-kind N DIR\n"
                 "       make_model --program LINES DIR\n");
    return 2;
  }
  const bool program = mode == "--program";
  const long n = program ? 1 : std::atol(argv[1]);
  const fs::path dir = argv[2];
  const fs::path spec_dir = dir / "DEMO" / "MDL001" / "GEN00";
  fs::create_directories(spec_dir);
  for (const char* f : {"MODEL.INI", "config.qn", "M1.ARI", "model.dat"}) {
    fs::copy_file(kSample / f, dir / f, fs::copy_options::overwrite_existing);
  }

  // The sample's knowledge base without its objects, then N objects.
  std::ostringstream kb;
  std::istringstream sample_kb(read(kSample / "kb.txt"));
  for (std::string line; std::getline(sample_kb, line);) {
    if (line.starts_with("obj ") && line.find(" type=7 ") == std::string::npos) continue;
    kb << line << "\n";
  }
  const std::regex head(R"(spec_i\(\[(\w+), \d+, '([^']*)', '([^']*)')");
  auto write_spec = [&](char prefix, long number, const std::string& spec) {
    char file[32];
    std::snprintf(file, sizeof file, "%c%06ld.spc", prefix, number);
    std::ofstream(spec_dir / file, std::ios::binary) << spec;
  };
  // A sample's file under its own number and name; false when it has no
  // spec_i/1.
  auto sample_object = [&](const char* sample, long number, std::string& name, std::string& title) {
    const std::string text = read(kSample / "DEMO" / "MDL001" / "GEN00" / sample);
    std::smatch m;
    if (!std::regex_search(text, m, head)) {
      std::fprintf(stderr, "make_model: no spec_i/1 in %s\n", sample);
      return false;
    }
    name = m[3].str() + std::to_string(number);
    title = m[2].str().substr(0, 30);
    write_spec(sample[0], number,
               m.prefix().str() + "spec_i([" + m[1].str() + ", " + std::to_string(number) + ", '" +
                   m[2].str() + "', '" + name + "'" + m.suffix().str());
    return true;
  };
  for (long i = 1; i <= n; ++i) {
    const Kind& kind = mode.empty() ? kKinds[(i - 1) % std::size(kKinds)]
                                    : kEveryKind[(i - 1) % std::size(kEveryKind)];
    std::string name, title;
    if (kind.spec) {
      if (!sample_object(kind.spec, i, name, title)) return 1;
    } else {
      name = "Proc" + std::to_string(i);
      title = "Synthetic procedure";
      write_spec('p', i, synthetic_procedure(i, name, program ? std::atoi(argv[1]) : 60));
    }
    kb << "obj model=1 type=" << kind.type << " number=" << i << " name=" << name << " text=\""
       << title << "\"\n";
  }
  // The reorganisation has no object record, as in the sample.
  std::string name, title;
  if (mode == "--every-kind" && !sample_object("c0011.spc", n + 1, name, title)) return 1;
  try {
    qn::isam::KbBuilder builder;
    builder.add_description(kb.str());
    builder.write(dir.string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_model: %s\n", e.what());
    return 1;
  }
  return 0;
}
