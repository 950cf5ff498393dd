/*
 * Writes the run-time configuration for a generated Java model: reorg.cfg and client.cfg in the
 * package folder, and server.cfg in the model directory. It also writes a developer menu program,
 * its HTML page and a QNcfg class. cfg_file opens, fills and closes each .cfg file: first a
 * [Client] or [Server] section from the options, then a section named by the name space, then one
 * [namespace|STORE] section per data store. Options come from pgm_prop_value and per-store values
 * from dstore_pref. Most writers fold their result in as "write() && ok", so an earlier failure
 * does not skip later writes.
 */
#include "logic/java/runtime_config.h"

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <vector>

#include "logic/core/host_calls.h"
#include "logic/core/host_interface.h"
#include "logic/core/object_kinds.h"
#include "logic/program/make_bookkeeping.h"
#include "logic/core/messages.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/utilities.h"
#include "logic/java/class_frame.h"
#include "logic/core/java_naming.h"
#include "logic/java/jdbc.h"
#include "logic/java/remote_calls.h"
#include "logic/program/proc_class.h"
#include "logic/sql/stored_procs.h"
#include "platform/cp1252.h"
#include "platform/path.h"

namespace qn::logic {

using engine::Term;

namespace {

// The option's value; empty when unset.
std::string option(Run& run, std::string_view key) {
  // pgm_prop_value gives no value for an unset option, and an option set to an empty string also
  // yields empty here, so callers treat both the same.
  auto v = pgm_prop_value(run, key);
  return v ? *v : std::string();
}

// Writes text as one output line and reports whether the output is still good.
bool line(Run& run, const std::string& text) { return Out(run).pieces({text}).ok(); }
// Writes key and value as two pieces; the tests expect lines such as "NAME_SPACE= default", with a
// space after the key.
bool two(Run& run, const std::string& key, const std::string& value) {
  return Out(run).pieces({key, value}).ok();
}

// Lower-cased, so a QNDB_LOCATION of "Srv1" is written as "srv1" wherever the location appears.
std::string db_location(Run& run) { return platform::lower_1252(option(run, "QNDB_LOCATION")); }

// Store 1, then each other data store of the object (datastore_i/1), once.
std::vector<int64_t> cfg_stores(Run& run) {
  // Store 1 always comes first, whether or not a datastore_i fact names it, so DataSource1 is
  // always store 1.
  std::vector<int64_t> stores{1};
  for (const Term& f : run.facts().clauses("datastore_i", 1)) {
    const Term& d = f.arg(1);
    // A fact whose argument is not a list starting with an integer store number is skipped.
    if (!d.is_list() || d.list_items().empty() || !d.list_items()[0].is_int()) continue;
    const int64_t n = d.list_items()[0].as_int();
    // Duplicates are dropped and first-seen order is kept: two facts for store 2 still give only
    // DataSource2.
    if (std::find(stores.begin(), stores.end(), n) == stores.end()) stores.push_back(n);
  }
  return stores;
}

std::string store_name(Run& run, int64_t store) {
  // A store that find_dstore does not know is written under kDefaultDstore. The name is
  // upper-cased, so "Legacy" appears as LEGACY in both DataSourceN lines and section headers.
  auto d = find_dstore(run, num(store));
  return platform::upper_1252(d ? d->name : std::string(kDefaultDstore));
}

bool protocol_configured(Run& run) { return remote_calls_protocol(run); }

bool section(Run& run, const std::string& name) { return line(run, "[" + name + "]"); }

bool datasource_lines(Run& run) {
  int n = 0;
  bool ok = true;
  // Numbers run from 1 in cfg_stores order, so the N of DataSourceN is the store's position, not
  // its store number.
  for (int64_t s : cfg_stores(run))
    ok = line(run, "DataSource" + std::to_string(++n) + "=" + store_name(run, s)) && ok;
  return ok;
}

bool datastore_sections(Run& run, const std::string& ns) {
  // JDBC_LOG is written as given, possibly empty, and JDBCLogEnabled is 1 only when it is
  // non-empty.
  const std::string log = option(run, "JDBC_LOG");
  bool ok = two(run, "JDBC_LOG=", log);
  ok = line(run, log.empty() ? "JDBCLogEnabled=0" : "JDBCLogEnabled=1") && ok;
  // One [ns|STORE] header per store, each followed by that store's entries; the header uses the
  // same upper-cased name as the DataSource lines.
  for (int64_t s : cfg_stores(run)) {
    ok = section(run, ns + "|" + store_name(run, s)) && ok;
    ok = cfg_datastore_section(run, s) && ok;
  }
  return ok;
}

// Writes the database-type lines for kind "client", "reorg" or any other kind (the server), then
// the JDBC log lines and every store section.
bool cfg_dbtype_lines(Run& run, const std::string& ns, std::string_view kind) {
  const std::string location = db_location(run);
  bool ok = true;
  if (kind == "client") {
    // With a remote-call protocol the client gets an AUTO_REMOTE entry. If QNDB_LOCATION is also
    // set, the database is remote: QNDBType=0 is written and the function returns before any
    // DataSource lines or store sections.
    if (protocol_configured(run)) {
      ok = emit_cfg_entry(run, "AUTO_REMOTE", "");
      if (!location.empty()) return line(run, "QNDBType=0") && ok;
    }
    // A local client database: QNDBType=1 plus one DataSource line per store. This is also reached
    // when a protocol is set but no location is.
    ok = line(run, "QNDBType=1") && ok;
    ok = datasource_lines(run) && ok;
  } else if (kind == "reorg") {
    // The reorganisation file always has an empty AUTO_REMOTE and QNDBType=1. The archive is the
    // lower-cased location plus .jar, so "Db" gives Archive=db.jar.
    ok = line(run, "AUTO_REMOTE=") && line(run, "QNDBType=1") && datasource_lines(run) &&
         line(run, "AutoReload=0") && line(run, "Archive=" + location + ".jar");
  } else {
    // For the server kind, QNDBType is 0 without a location and 1 with one.
    ok = line(run, location.empty() ? "QNDBType=0" : "QNDBType=1") && datasource_lines(run) &&
         line(run, "AutoReload=0") && line(run, "AUTO_REMOTE=") &&
         line(run, "Archive=" + location + ".jar");
  }
  // Reached by reorg, by the server and by the local client; the store sections follow the [ns]
  // section written by cfg_login_lines.
  return datastore_sections(run, ns) && ok;
}

// A file of the model directory, or of its package folder.
std::string model_file(Run& run, int64_t model, bool in_package, std::string_view name) {
  // A bare name is written in the model directory.
  if (!in_package || package_dir(run).empty()) return std::string(name);
  std::string dir;
  model_info_dir(run, model, dir);
  // A separator is added only when dir is non-empty and does not already end in one, so "mdl"
  // becomes "mdl\" before the package folder and the name are appended.
  if (!dir.empty() && !platform::is_separator(dir.back())) dir += '\\';
  return dir + (in_package ? package_dir(run) : std::string()) + std::string(name);
}

bool cfg_file(Run& run, int64_t model, bool in_package, std::string_view name,
              std::string_view kind) {
  // If the file cannot be opened, nothing is written and false is returned. Once it is open,
  // close_output is still called after failed writes.
  if (!open_model_output(run, model, model_file(run, model, in_package, name))) return false;
  // server.cfg starts with [Server]; reorg.cfg and client.cfg start with [Client].
  bool ok = kind == "server" ? cfg_client_server_sections(run) : cfg_general_lines(run, model);
  ok = cfg_login_lines(run, kind) && ok;
  return close_output(run) && ok;
}

}  // namespace

// NAME_SPACE wins when set, then PACKAGE, then "default"; for example, PACKAGE=com.acme.app alone
// gives com.acme.app.
std::string cfg_name_space(Run& run) {
  const std::string ns = option(run, "NAME_SPACE");
  const std::string package = option(run, "PACKAGE");
  if (package.empty()) return ns.empty() ? "default" : ns;
  return ns.empty() ? package : ns;
}

bool emit_cfg_entry(Run& run, std::string_view key, std::string_view def) {
  // An empty option takes the default, so an option set to an empty string cannot override a
  // non-empty default.
  std::string v = option(run, key);
  if (v.empty()) v = def;
  return line(run, std::string(key) + "=" + v);
}

bool emit_cfg_flag(Run& run, std::string_view key, std::string_view def) {
  // Only YES and NO, compared after upper-casing, map to digits; any other text maps to empty.
  auto digit = [](const std::string& v) -> std::string {
    if (v == "NO") return "0";
    if (v == "YES") return "1";
    return "";
  };
  // A property that is present is used even when it is not YES or NO; the default is used here
  // only when the property is absent.
  auto value = pgm_prop_value(run, key);
  std::string d = digit(platform::upper_1252(value ? *value : def));
  // An unrecognised value falls back to the default's digit: LDAP_LOGIN "maybe" gives LDAP_LOGIN=0
  // from the default NO. A default that is neither YES nor NO leaves the value empty.
  if (d.empty()) d = digit(platform::upper_1252(def));
  return line(run, std::string(key) + "=" + d);
}

// Works like emit_cfg_entry, except the value is upper-cased after the default has been applied.
bool cfg_upper_entry(Run& run, std::string_view key, std::string_view def) {
  std::string v = option(run, key);
  if (v.empty()) v = def;
  return line(run, std::string(key) + "=" + platform::upper_1252(v));
}

bool cfg_dstore_entry(Run& run, int64_t store, std::string_view key, std::string_view def) {
  // A preference that exists but is empty is written empty; only an absent preference takes the
  // default.
  auto v = dstore_pref(run, store, key);
  return line(run, std::string(key) + "=" + (v ? *v : std::string(def)));
}

// The model argument is not used. The [Client] section is built from options, mostly through a
// fixed table of keys and defaults.
bool cfg_general_lines(Run& run, int64_t) {
  const std::string ns = cfg_name_space(run);
  auto model_num = generated_model_num(run);
  bool ok = section(run, "Client");
  // MODEL_NUM is written with an empty value when no generated model number is known.
  ok = two(run, "MODEL_NUM=", model_num ? std::to_string(*model_num) : "") && ok;
  struct Row {
    char kind;  // e entry, f flag, u upper-case entry, n name space
    const char* key;
    const char* def;
  };
  // Row order is the file's line order; the tests expect LDAP_LOGIN on the line right after
  // MODEL_NUM.
  static const Row rows[] = {
      {'f', "LDAP_LOGIN", "NO"},    {'e', "LDAP_HOST", ""},          {'e', "LDAP_AUTH", "simple"},
      {'e', "LDAP_PRINCIPAL", ""},  {'f', "LDAP_USERID", "NO"},      {'e', "SMTP_HOST", ""},
      {'n', "NAME_SPACE=", ""},     {'e', "NAME_HOST", ""},          {'e', "CONN_TIMEOUT", "300"},
      {'u', "DEFAULT_DS", ""},      {'e', "PREFERRED_UI", "BEST"},   {'e', "JFC_LF", "NATIVE"},
      {'e', "FIELD_EXIT", "TAB"},   {'e', "ESCAPE_FUNCTION", "Exit_form"},
      {'e', "KEY_REFRESH", "5"},    {'e', "REMOTE_CALLS", "NEVER"},  {'e', "IMAGE_SUBST", "0"},
      {'e', "CS_CONNECT", "FIRST"}, {'f', "CS_REORGJAVA", "YES"},    {'e', "SUBFILE_ORDER", "Y"},
      {'e', "FC_READONLY", "ORIGINAL"}, {'e', "PACKAGE", ""},        {'e', "DECIMAL_POINT", "."},
      {'e', "DATE_FMT", ""},        {'e', "TIME_FMT", ""},           {'e', "YEAR_LIMIT", "40"},
      {'f', "WEB_POOL", "YES"},     {'f', "COMPRESS_HTML", "YES"},   {'e', "WEB_IMAGE_DIR", ""},
      {'e', "WEB_STATIC_DIR", ""},
  };
  for (const Row& r : rows) {
    switch (r.kind) {
      case 'f': ok = emit_cfg_flag(run, r.key, r.def) && ok; break;
      case 'u': ok = cfg_upper_entry(run, r.key, r.def) && ok; break;
      // The key of the 'n' row already ends in '=', and its value is the computed name space
      // rather than an option.
      case 'n': ok = two(run, r.key, ns) && ok; break;
      default: ok = emit_cfg_entry(run, r.key, r.def) && ok;
    }
  }
  // ODBC_CALLS is 1 when at least one odbc_call_i/3 fact exists.
  const bool odbc = run.facts().count("odbc_call_i", 3) > 0;
  ok = line(run, odbc ? "ODBC_CALLS=1" : "ODBC_CALLS=0") && ok;
  ok = two(run, "NameSpace1=", ns) && ok;
  return line(run, "LANGUAGE=" + std::string(current_idiom(run).name())) && ok;
}

bool cfg_client_server_sections(Run& run) {
  // [Server] repeats several client keys with the same defaults, then derives the protocol
  // switches and ORB logging from the options.
  bool ok = section(run, "Server");
  ok = emit_cfg_entry(run, "REMOTE_CALLS", "NEVER") && ok;
  ok = emit_cfg_entry(run, "SMTP_HOST", "") && ok;
  ok = emit_cfg_entry(run, "NAME_HOST", "") && ok;
  ok = cfg_upper_entry(run, "DEFAULT_DS", "") && ok;
  ok = emit_cfg_entry(run, "CONN_TIMEOUT", "300") && ok;
  ok = emit_cfg_flag(run, "LDAP_USERID", "NO") && ok;
  // Upper-cased, so "best" or "sun_rmi" given in any case still match.
  const std::string remote = platform::upper_1252(option(run, "REMOTE_CALLS"));
  static const std::pair<const char*, const char*> switches[] = {{"WLRmiEnabled", "WL_RMI"},
                                                                 {"RmiEnabled", "SUN_RMI"},
                                                                 {"DComEnabled", "DCOM"},
                                                                 {"CorbaEnabled", "CORBA"}};
  for (const auto& [key, protocol] : switches) {
    // BEST turns on all four switches; a single protocol turns on only its own, e.g. SUN_RMI gives
    // RmiEnabled=1 and the other three 0.
    const bool on = remote == protocol || remote == "BEST";
    ok = line(run, std::string(key) + (on ? "=1" : "=0")) && ok;
  }
  ok = two(run, "Location=", db_location(run)) && line(run, "IsNameServer=1") && ok;
  const std::string orb_log = platform::upper_1252(option(run, "ORB_LOG"));
  ok = line(run, orb_log.empty() ? "LogEnabled=0" : "LogEnabled=1") && ok;
  // LogConsole needs ORB_LOG to equal STDOUT in any case, while any non-empty value enables
  // logging. The raw value is then written unchanged, e.g. ORB_LOG=stdout.
  ok = line(run, orb_log == "STDOUT" ? "LogConsole=1" : "LogConsole=0") && ok;
  ok = emit_cfg_entry(run, "ORB_LOG", "") && ok;
  return two(run, "NameSpace1=", cfg_name_space(run)) && ok;
}

bool cfg_login_lines(Run& run, std::string_view kind) {
  const std::string ns = cfg_name_space(run);
  // The section named by the name space, e.g. [default], carries the login and database-type lines
  // for every file kind.
  bool ok = section(run, ns);
  // LoginInServer is 1 only when USER_ID is set.
  ok = line(run, option(run, "USER_ID").empty() ? "LoginInServer=0" : "LoginInServer=1") && ok;
  ok = two(run, "QNDB_LOCATION=", db_location(run)) && ok;
  return cfg_dbtype_lines(run, ns, kind) && ok;
}

// Writes one store's entries: eight keys from that store's preferences, its JDBC driver and URL,
// values taken from store 1 and from options, then pooling.
bool cfg_datastore_section(Run& run, int64_t store) {
  static const std::pair<const char*, const char*> entries[] = {
      {"CS_DBNAME", ""}, {"INFORMIX_DB", "ANSI"}, {"CS_LIBL400", ""},     {"CS_PACKAGE400", ""},
      {"CS_SCHEMA", ""}, {"USER_ID", ""},         {"USER_PASSWORD", ""}, {"CS_CONNECT", "FIRST"}};
  bool ok = true;
  for (const auto& [key, def] : entries) ok = cfg_dstore_entry(run, store, key, def) && ok;
  ok = line(run, "JDBC_DRIVER=" + jdbc_driver_of(run, store)) && ok;
  ok = line(run, "DB_URL=" + jdbc_url_of(run, store)) && ok;
  // MAX_CURSOR and ISOLATION_LEVEL are read from store 1 for every store: if store 2 has
  // MAX_CURSOR 7 and store 1 has 50, its section still gets MAX_CURSOR=50.
  ok = cfg_dstore_entry(run, 1, "MAX_CURSOR", "100") && ok;
  ok = emit_cfg_flag(run, "INITIALIZE_NEW", "NO") && ok;
  ok = cfg_dstore_entry(run, 1, "ISOLATION_LEVEL", "CR") && ok;
  const auto dbms = dstore_dbms(run, num(store));
  // A DBMS name containing INFORMIX, in any case, takes XBASE_TINT from the store's INFORMIX_DB
  // mode: 1 for ANSI (also when unset), 0 for anything else. Other stores use the XBASE_TINT
  // option, default YES.
  if (dbms && platform::upper_1252(*dbms).find("INFORMIX") != std::string::npos) {
    auto mode = dstore_pref(run, store, "INFORMIX_DB");
    const bool ansi = platform::upper_1252(mode ? *mode : "ANSI") == "ANSI";
    ok = line(run, ansi ? "XBASE_TINT=1" : "XBASE_TINT=0") && ok;
  } else {
    ok = emit_cfg_flag(run, "XBASE_TINT", "YES") && ok;
  }
  // No DBMS line is written when the store has no DBMS or an empty one.
  if (dbms && !dbms->empty()) ok = line(run, "DBMS=" + *dbms) && ok;
  // POOLSIZE_RO defaults to 1 and POOLSIZE_RW to -1. A size of -1 means unlimited and an RO size
  // of 0 disables the RO pool, so RO 0 with RW 5 gives PoolROEnabled=0, UnlimitedROPool=0 and
  // UnlimitedRWPool=0.
  std::string ro = platform::upper_1252(option(run, "POOLSIZE_RO"));
  if (ro.empty()) ro = "1";
  std::string rw = option(run, "POOLSIZE_RW");
  if (rw.empty()) rw = "-1";
  ok = line(run, ro == "0" ? "PoolROEnabled=0" : "PoolROEnabled=1") && ok;
  ok = line(run, ro == "-1" ? "UnlimitedROPool=1" : "UnlimitedROPool=0") && ok;
  ok = line(run, rw == "-1" ? "UnlimitedRWPool=1" : "UnlimitedRWPool=0") && ok;
  // The raw sizes are also written, with the same defaults.
  ok = emit_cfg_entry(run, "POOLSIZE_RO", "1") && ok;
  ok = emit_cfg_entry(run, "POOLSIZE_RW", "-1") && ok;
  return emit_cfg_flag(run, "POOL_STARTUP", "NO") && ok;
}

namespace {

struct MenuProgram {
  std::string cls;          // the class, with its package
  std::string description;  // the object's description
};

// The main programs of this generator (pgm_main_i/4 of generator 11, in
// their order) that have been generated, in this run or an earlier one. A
// program started over HTTP has no main method and is left out.
std::vector<MenuProgram> menu_programs(Run& run, int64_t model) {
  // Only programs in this set reach the menu; program names are compared lower-cased.
  const std::set<std::string> generated = generated_program_classes(run, model);
  const std::string prefix = java_package_prefix(run);
  std::vector<MenuProgram> out;
  std::set<std::string> listed;
  for (const Term& f : run.facts().clauses("pgm_main_i", 4)) {
    const Term& info = f.arg(4);
    if (!info.is_list()) continue;
    const auto items = info.list_items();
    // Only entries whose info list starts with generator number 11 are taken.
    if (items.size() < 2 || !(items[0] == num(11))) continue;
    const std::string program = platform::lower_1252(text_of(items[1]));
    // The generated check runs before the insert, so only generated programs are recorded, and a
    // later fact for an already listed program is skipped.
    if (!generated.count(program) || !listed.insert(program).second) continue;
    if (run.facts().exists(fact("is_webproc_i", {atom(program)}))) continue;
    std::string description;
    // The description is looked up only when the first argument names a known object class and the
    // second is an integer. i_obj_info fills the sixth of its seven arguments; if the call fails,
    // the description stays empty.
    if (auto cls = obj_classid(text_of(f.arg(1))); cls && f.arg(2).is_int()) {
      std::array<Term, 7> a{num(model), num(*cls), f.arg(2), var(), var(), var(), var()};
      if (call_host(run, "i_obj_info", std::span<Term>(a))) description = text_of(a[5]);
    }
    // The package prefix plus the escaped name: the tests expect program "bsales/q1" with package
    // com.acme to become com.acme.bsales$2Fq1.
    out.push_back({prefix + java_identifier(program), description});
  }
  return out;
}

// developermenu.java: a program that lists the generated main programs and
// starts the one chosen, by its number or its class name, with the
// parameters that follow on its command line.
bool gen_developer_menu(Run& run, int64_t model) {
  // The menu source goes in the model directory, not in the package folder.
  if (!open_model_output(run, model, model_file(run, model, false, "developermenu.java")))
    return false;
  const std::vector<MenuProgram> programs = menu_programs(run, model);
  Out out(run);
  out.emit(R"(
    // The developer menu: the main programs generated for this model.
    // "java developermenu" lists them and starts the one chosen by its
    // number or the name of its class; "java developermenu PROGRAM
    // PARAMETERS..." starts one at once, handing it the parameters.
    public class developermenu
    {
       static final String[][] programs = {
  )");
  out.shift(kMarginStep);
  for (const MenuProgram& p : programs)
    out.pieces({"{" + java_quoted(p.cls) + ", " + java_quoted(p.description) + "},"});
  out.shift(-kMarginStep);
  out.emit(R"(
       };

       public static void main(String args[]) throws java.io.IOException
       {
          String choice;
          String parameters[] = new String[0];
          if (args.length > 0)
          {
             choice = args[0];
             parameters = java.util.Arrays.copyOfRange(args, 1, args.length);
          }
          else
          {
             for (int i = 0; i < programs.length; i++)
                System.out.println((i + 1) + " " + programs[i][0] + " " + programs[i][1]);
             System.out.println("The number or name of the program to start (an empty line ends):");
             choice = new java.io.BufferedReader(new java.io.InputStreamReader(System.in)).readLine();
             if (choice == null || choice.trim().length() == 0) return;
          }
          int chosen = find(choice.trim());
          if (chosen < 0)
          {
             System.err.println("No program " + choice.trim() + " in the developer menu");
             System.exit(1);
          }
          start(chosen, parameters);
       }

       // The position of a program given by its number (from 1) or the name
       // of its class, with or without the package; -1 when none is.
       static int find(String choice)
       {
          for (int i = 0; i < programs.length; i++)
          {
             String cls = programs[i][0];
             if (choice.equals(String.valueOf(i + 1)) || choice.equalsIgnoreCase(cls) ||
                 choice.equalsIgnoreCase(cls.substring(cls.lastIndexOf('.') + 1)))
                return i;
          }
          return -1;
       }

       static void start(int chosen, String parameters[])
       {
          switch (chosen)
  )");
  // Cases are numbered from 0 in the same order as the array rows, so the index from find() starts
  // the matching program; both loops must walk the same vector.
  out.open("{");
  int i = 0;
  for (const MenuProgram& p : programs) {
    out.pieces({"case " + std::to_string(i++) + ":"});
    out.shift(kMarginStep);
    out.pieces({p.cls + ".main(parameters);"});
    out.pieces({"break;"});
    out.shift(-kMarginStep);
  }
  // These three close the switch, the start method and the class, in that order.
  out.close("}");
  out.close("}");
  out.close("}");
  return out.ok() && close_output(run);
}

}  // namespace

bool gen_devmenu_and_cfg(Run& run, int64_t model) {
  // A failed menu is recorded in ok but does not stop the later files.
  bool ok = gen_developer_menu(run, model);
  // A failed HTML page is only traced; it does not change the result.
  if (!applet_page(run, model, "com.quenora.developermenu",
                   model_file(run, model, false, "developermenu.htm"))) {
    trace_msg(run, {"Error generating HTML"});
  }
  // QNcfg gets one helper, strcmp, which compares two strings after QNutil.rtrim has removed their
  // trailing blanks.
  if (gen_class_start(run, model, "cfgn", "QNcfg", "QNcfg", "inm")) {
    Out out(run);
    out.pieces({"public static int strcmp(String Left, String Right)"});
    out.open("{");
    out.pieces({"return QNutil.rtrim(Left).compareTo(QNutil.rtrim(Right));"});
    out.close("}");
    out.pieces(std::vector<Piece>{});
    ok = out.ok() && emit_class_end(run) && close_output(run) && ok;
  } else {
    ok = false;
  }
  // Files are written in the order reorg, client, server: the first two in the package folder,
  // server.cfg in the model directory. Each one is attempted even if an earlier one failed.
  ok = cfg_file(run, model, true, "reorg.cfg", "reorg") && ok;
  ok = cfg_file(run, model, true, "client.cfg", "client") && ok;
  return cfg_file(run, model, false, "server.cfg", "server") && ok;
}

}  // namespace qn::logic
