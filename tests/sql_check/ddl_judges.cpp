/*
 * Prepares DDL programs for a judge database or parser and reads back its answers. Statements are
 * first rewritten or dropped by the listed Differences (for_judge), or left out when they hold a
 * construct a parser lacks (without). A judge's per-statement errors are then split into tolerated
 * "not found" refusals and unexpected ones, and the catalogue queries list what the statements
 * built as sorted text rows. The parser runs write a Python or Node script and the statements into
 * a per-process temporary directory, run it through the shell and capture its merged output and
 * exit status.
 */
#include "tests/sql_check/ddl_judges.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

namespace qn::sqlcheck {

namespace fs = std::filesystem;

// Each statement passes through every difference in list order, so a later pattern sees the text
// as earlier replacements left it. A match with an empty replacement marks the statement dropped,
// but the remaining differences still run on it.
std::vector<std::string> for_judge(const std::vector<std::string>& program,
                                   const std::vector<Difference>& differences) {
  std::vector<std::string> out;
  for (const std::string& s : program) {
    std::string t = s;
    bool dropped = false;
    for (const Difference& d : differences) {
      const std::regex re(d.pattern);
      if (!std::regex_search(t, re)) continue;
      // An empty replacement string means the judge has no such statement; the loop goes on rather
      // than breaking.
      if (!*d.replacement) dropped = true;
      else t = std::regex_replace(t, re, d.replacement);
    }
    if (!dropped) out.push_back(t);
  }
  return out;
}

// Reuses the string version on a one-element vector: an empty result means the statement was
// dropped. Otherwise the copy keeps every other field of the statement, such as its tolerated
// statuses, and only its SQL is replaced.
std::vector<JavaStatement> for_judge(const std::vector<JavaStatement>& program,
                                     const std::vector<Difference>& differences) {
  std::vector<JavaStatement> out;
  for (const JavaStatement& s : program) {
    const auto t = for_judge(std::vector<std::string>{s.sql}, differences);
    if (t.empty()) continue;
    JavaStatement j = s;
    j.sql = t[0];
    out.push_back(j);
  }
  return out;
}

std::vector<std::string> texts(const std::vector<JavaStatement>& statements) {
  std::vector<std::string> out;
  for (const JavaStatement& s : statements) out.push_back(s.sql);
  return out;
}

// The checks run in order: a setup error alone is reported first, then a count mismatch, since
// errors are matched to statements by index and are only meaningful when the two lists line up.
std::vector<std::string> unexpected_refusals(const std::vector<JavaStatement>& sent, const ScriptResult& r) {
  if (!r.setup_error.empty()) return {r.setup_error};
  if (r.errors.size() != sent.size()) return {"the judge answered a different number of statements"};
  std::vector<std::string> out;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    if (r.errors[i].empty()) continue;
    // A judge's "not found" answer is recognised by either of two message fragments, "does not
    // exist" or "no such".
    const bool not_found =
        r.errors[i].find("does not exist") != std::string::npos || r.errors[i].find("no such") != std::string::npos;
    // Wrapping the list in semicolons makes ";FNF;" match only a whole entry: "FNF;DUP" becomes
    // ";FNF;DUP;", which matches, while "XFNF" does not.
    const std::string tolerated = ";" + sent[i].tolerated + ";";
    if (!(not_found && tolerated.find(";FNF;") != std::string::npos)) {
      out.push_back(sent[i].sql + " (tolerates \"" + sent[i].tolerated + "\")\n  " + r.errors[i]);
    }
  }
  return out;
}

// Rows are sorted by their whole text so that two catalogues can be compared line by line. The
// length field falls back to numeric precision and then to '-', and constraints with conrelid 0,
// which belong to no table, are left out.
const char* const kPgCatalogue = R"(
SELECT 'col ' || CASE table_schema WHEN 'public' THEN '' ELSE table_schema || '.' END || table_name || ' ' ||
       column_name || ' ' || data_type || ' ' ||
       coalesce(character_maximum_length::text, numeric_precision::text, '-') || ' ' ||
       coalesce(numeric_scale::text, '-') || ' ' || is_nullable
  FROM information_schema.columns WHERE table_schema NOT IN ('pg_catalog', 'information_schema')
UNION ALL SELECT 'idx ' || indexdef FROM pg_indexes WHERE schemaname NOT IN ('pg_catalog', 'information_schema')
UNION ALL SELECT 'con ' || conrelid::regclass::text || ' ' || conname || ' ' || pg_get_constraintdef(oid)
  FROM pg_constraint WHERE conrelid <> 0
   AND connamespace NOT IN ('pg_catalog'::regnamespace, 'information_schema'::regnamespace)
ORDER BY 1)";

std::string sqlite_catalogue(const std::vector<std::string>& attached) {
  std::string q = R"(
SELECT 'col ' || m.name || ' ' || p.name || ' ' || p.type || ' ' || p."notnull" || ' ' || p.pk
  FROM sqlite_master m JOIN pragma_table_info(m.name) p WHERE m.type = 'table'
UNION ALL SELECT 'idx ' || sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL)";
  for (const std::string& a : attached) {
    q += "\nUNION ALL SELECT 'col " + a + ".' || m.name || ' ' || p.name || ' ' || p.type || ' ' || "
         "p.\"notnull\" || ' ' || p.pk FROM " + a + ".sqlite_master m JOIN pragma_table_info(m.name, '" + a +
         "') p WHERE m.type = 'table'"
         "\nUNION ALL SELECT 'idx " + a + ": ' || sql FROM " + a + ".sqlite_master WHERE type = 'index' AND sql IS NOT NULL";
  }
  return q + "\nORDER BY 1";
}

// Only the main database, with no attached schemas.
const std::string kSqliteCatalogue = sqlite_catalogue({});

// A statement is kept only if no Lacking pattern matches it; once one has matched, the
// short-circuit || skips building and running the remaining regexes.
std::vector<std::string> without(const std::vector<std::string>& sent, const std::vector<Lacking>& lacking) {
  std::vector<std::string> out;
  for (const std::string& s : sent) {
    bool lacks = false;
    for (const Lacking& l : lacking) lacks = lacks || std::regex_search(s, std::regex(l.pattern));
    if (!lacks) out.push_back(s);
  }
  return out;
}

// Only the statement text is tested against the patterns; the dialect rides along unchanged.
std::vector<std::pair<std::string, std::string>> without(
    const std::vector<std::pair<std::string, std::string>>& sent, const std::vector<Lacking>& lacking) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& s : sent) {
    if (!without({s.first}, lacking).empty()) out.push_back(s);
  }
  return out;
}

namespace {

// Writes the statements one per line and runs a judge program over them;
// it prints "FAIL <n>: <message>" for each statement it refuses, and
// "MISSING" (status 3) when its parser is not installed.
ParserRun run_parser(const std::string& program, const std::string& ext, const std::string& interpreter,
                     const std::vector<std::string>& lines, const std::string& extra = "") {
  // The directory name carries the process id, so concurrent test processes do not overwrite each
  // other's script; it is removed after the run.
  const fs::path dir = fs::temp_directory_path() / ("qn_ddl_judge_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / ("judge" + ext)) << program;
  {
    // The inner scope closes and flushes the file before the interpreter reads it.
    std::ofstream out(dir / "statements.txt");
    for (const std::string& s : lines) out << s << "\n";
  }
  ParserRun r;
  const std::string cmd = interpreter + " " + (dir / ("judge" + ext)).string() + " " +
                          (dir / "statements.txt").string() + (extra.empty() ? "" : " " + extra) + " 2>&1";
  // If popen fails, status stays -1 and output stays empty. A child killed by a signal also gives
  // -1.
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  fs::remove_all(dir);
  return r;
}

// Each line is split at its last tab into text and dialect. A statement is refused when it does
// not parse to exactly one tree, or when it is kept only as an opaque command. The exit status is
// 1 if any statement was refused.
const char* kSqlglot = R"(import sys
try:
    import sqlglot
    from sqlglot.errors import ErrorLevel
except ImportError:
    print("MISSING")
    sys.exit(3)
bad = 0
for n, line in enumerate(open(sys.argv[1]), 1):
    text, _, dialect = line.rstrip("\n").rpartition("\t")
    try:
        trees = sqlglot.parse(text, read=dialect, error_level=ErrorLevel.RAISE)
        if len(trees) != 1 or trees[0] is None:
            raise ValueError("not one statement")
        if trees[0].find(sqlglot.exp.Command) is not None and trees[0].key == "command":
            raise ValueError("parsed only as an opaque command")
    except Exception as e:
        bad += 1
        print("FAIL %d: %s: %s" % (n, text, str(e).splitlines()[0] if str(e) else type(e).__name__))
sys.exit(1 if bad else 0)
)";

// The database mode comes from the extra argument. Empty lines are filtered out before numbering,
// which drops the piece after the final newline.
const char* kNodeSqlParser = R"(let Parser;
try { Parser = require('node-sql-parser').Parser; } catch (e) { console.log('MISSING'); process.exit(3); }
const fs = require('fs');
const parser = new Parser();
const database = process.argv[3];
let bad = 0;
fs.readFileSync(process.argv[2], 'utf8').split('\n').filter(l => l).forEach((text, i) => {
  try { parser.astify(text, { database: database }); }
  catch (e) { bad++; console.log('FAIL ' + (i + 1) + ': ' + text + ': ' + String(e.message).split('\n')[0]); }
});
process.exit(bad ? 1 : 0);
)";

}  // namespace

ParserRun sqlglot_parse(const std::vector<std::pair<std::string, std::string>>& statements) {
  std::vector<std::string> lines;
  for (const auto& [text, dialect] : statements) lines.push_back(text + "\t" + dialect);
  // Debian's python3-sqlglot is installed for the system's python.
  ParserRun r = run_parser(kSqlglot, ".py", "/usr/bin/python3", lines);
  // Status 127 is the shell's "command not found", meaning the interpreter itself is absent.
  if (r.status == 127 || r.output.find("MISSING") != std::string::npos) {
    r.missing = "sqlglot is missing: install the Debian packages python3 and python3-sqlglot";
  }
  return r;
}

ParserRun node_sql_parser_parse(const std::vector<std::string>& statements, const std::string& database) {
  // NODE_PATH is set by shell command substitution to npm's global root, so a globally installed
  // node-sql-parser resolves through require.
  ParserRun r = run_parser(kNodeSqlParser, ".js", "NODE_PATH=$(npm root -g 2>/dev/null) node",
                           statements, database);
  if (r.status == 127) r.missing = "node is missing: install the Debian package nodejs";
  // This check comes second, so a MISSING line replaces the node message with the package message.
  if (r.output.find("MISSING") != std::string::npos) {
    r.missing = "node-sql-parser is missing: scripts/setup installs it from npm";
  }
  return r;
}

}  // namespace qn::sqlcheck
