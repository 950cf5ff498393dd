/*
 * Turns model functions and operators into Java text for the program being written. A function
 * table is built once, with keys such as "left(" on each row; java_function looks a key up through
 * an index over that table, drops rows whose object-kind condition fails, and then picks a row by
 * the type of the first argument. The object kind comes from pgm_kind, which reads the run's facts
 * and is cached by the fact store. The rest turns date and text operators, comparisons, numeric
 * conversions, empty values and numeric constants into Java text for the expression translator.
 */
#include "logic/javaui/java_functions.h"

#include <algorithm>
#include <unordered_map>

#include "logic/core/rule_terms.h"
#include "logic/program/expressions.h"
#include "logic/program/type_adapter.h"

namespace qn::logic {

using engine::Term;

namespace {

// The capitalised helpers build parameters (FnParm) and the lower-case ones build result types
// (OptType), both from the same type_desc calls, so a row reads as parameters followed by a
// result.
FnParm C(int64_t n) { return {type_desc("char", n)}; }
FnParm I(int64_t n, int64_t d = 0, int64_t s = 0) { return {type_desc("int", n, d, s)}; }
FnParm D(int64_t n = 8, int64_t d = 0) { return {type_desc("date", n, d)}; }
FnParm T(int64_t n = 10, int64_t d = 8) { return {type_desc("dtime", n, d)}; }
// Marks a parameter that the runtime method writes back into, as in the dfrg* rows; the copy taken
// by value is returned, so the argument itself is not changed.
FnParm Ref(FnParm p) {
  p.by_ref = true;
  return p;
}
// Has an empty type, which the header says the caller fills; it stands first in the
// serverdate/servertime/servernow parameter lists.
const FnParm kNone{};  // [] in the server-clock functions
OptType c(int64_t n) { return type_desc("char", n); }
OptType i(int64_t n, int64_t d = 0, int64_t s = 0) { return type_desc("int", n, d, s); }
OptType d(int64_t n = 8, int64_t dec = 0) { return type_desc("date", n, dec); }
OptType t(int64_t n = 10, int64_t dec = 8) { return type_desc("dtime", n, dec); }
OptType b(int64_t n) { return type_desc("boolean", n); }

constexpr const char* kWeb = "com.quenora.webpanels.QNWebPanel";

// The table is built on the first call and kept for the program's life. Row order matters: among
// rows that pass their condition, java_function takes the first whose first parameter matches the
// argument's type, else the first of all.
const std::vector<JavaFunctionRow>& rows() {
  static const std::vector<JavaFunctionRow> r = [] {
    const std::string w = kWeb;
    // These strings are static because the rows keep only their c_str() pointers; as locals of the
    // lambda, those pointers would dangle once it returned.
    static const std::string dyn = w + ".getDynURL", created = w + ".isStaticCreated",
                             overwrite = w + ".isStaticOverwrite", expand = w + ".isExpandLinks",
                             generation = w + ".isStaticGeneration", dir = w + ".getStaticDir",
                             copy = w + ".copyFiles", prefix = w + ".prefixURL",
                             convert = w + ".convertURL", js_text = w + ".jsText",
                             css_text = w + ".cssText";
    // Where a row lists one Java method for several keys ("FormatInt(", "FormatLong("), every key
    // gets that method. Where it lists one per key, they pair by position, so "minute(" gets
    // "QNutil.minute". Pairs such as the two "addmth(" rows differ only in their first parameter,
    // date-time or date, and are told apart by the argument's type.
    std::vector<JavaFunctionRow> v = {
        {{"FormatDouble("}, {}, {}, {}, FnCond::kAny, "str("},
        {{"deletefile("}, {"QNutil.deleteFile"}, {C(254)}, i(1)},
        {{"wasvisited("}, {"wasVisited"}, {C(254)}, i(1)},
        {{"staticdynurl("}, {dyn.c_str()}, {}, c(254)},
        {{"staticgenerated("}, {created.c_str()}, {C(254)}, i(1)},
        {{"staticoverwrite("}, {overwrite.c_str()}, {}, i(1)},
        {{"staticexpandlinks("}, {expand.c_str()}, {}, i(1)},
        {{"staticgeneration("}, {generation.c_str()}, {}, i(1)},
        {{"staticdir("}, {dir.c_str()}, {}, c(40)},
        {{"fileexist("}, {"QNutil.fileExists"}, {C(254)}, i(1)},
        {{"remoteaddr("}, {"getRemoteAddr"}, {}, c(254)},
        {{"browserid("}, {"getBrowserType"}, {}, i(254)},
        {{"browserversion("}, {"getBrowserVersion"}, {}, c(254)},
        {{"transformNumeric("}, {"localUtil.format"}, {I(14, 2), C(254)}, c(254)},
        {{"transformChar("}, {"localUtil.format"}, {C(254), C(254)}, c(254)},
        {{"transformDate("}, {"localUtil.format"}, {D(8), C(254)}, c(254)},
        {{"transformDateTime("}, {"localUtil.format"}, {T(10, 8), C(254)}, c(254)},
        {{"FormatInt(", "FormatLong("}, {"QNutil.formatLong"}, {I(10)}, c(254)},
        {{"CGIGet("}, {"cgiGet"}, {C(18)}, c(9)},
        {{"GetNextPar("}, {"GetNextPar"}, {}, c(254)},
        {{"websessionid("}, {"webSessionId"}, {}, c(50)},
        {{"formatLink("}, {"formatLink"}, {C(9)}, c(9)},
        {{"GetFont("}, {"getHTMLFont"}, {C(9), I(9), C(8)}, c(9)},
        {{"HtmlColor("}, {"getHTMLColor"}, {I(12)}, c(9)},
        // The page writer's escapes of a run-time text: the inside of a
        // quoted JavaScript string, of a quoted CSS string; a caller's
        // address kept only when it names a page of the application.
        {{"QNJsText("}, {js_text.c_str()}, {C(254)}, c(254), FnCond::kWebPanel},
        {{"QNCssText("}, {css_text.c_str()}, {C(254)}, c(254), FnCond::kWebPanel},
        {{"QNOwnURL("}, {"ownPageURL"}, {C(254)}, c(254), FnCond::kWebPanel},
        {{"str("}, {"QNutil.str"}, {I(18, 2, 1), I(9, 0, 1), I(9, 0, 1)}, c(254)},
        {{"wrkst("}, {"QNutil.wrkst"}, {}, c(40)},
        {{"servernow("}, {"QNutil.serverNow"}, {kNone, I(9), C(254)}, t(8, 0)},
        {{"servertime("}, {"QNutil.serverTime"}, {kNone, I(9), C(254)}, c(8)},
        {{"setenvproperty("}, {"PrivateUtilities.setSystemProperty"}, {C(254), C(254)}, i(8)},
        {{"copystaticfiles("}, {copy.c_str()}, {}, i(8)},
        {{"serverdate("}, {"QNutil.serverDate"}, {kNone, I(9), C(254)}, d(8)},
        {{"userid("}, {"getUserId"}, {C(1), I(9), I(9), C(254)}, c(40), FnCond::kWebPanel},
        {{"userid("}, {"QNutil.userId"}, {C(1), I(9), I(9), C(254)}, c(40), FnCond::kNotWebPanel},
        {{"cursor("}, {"cursor"}, {C(254)}, b(1)},
        {{"hour(", "minute(", "second("},
         {"QNutil.hour", "QNutil.minute", "QNutil.second"},
         {T(10, 8)},
         i(9)},
        {{"day(", "month(", "year("}, {"QNutil.day", "QNutil.month", "QNutil.year"}, {D(8)}, i(9)},
        {{"cdow(", "cmonth("}, {"localUtil.cdow", "localUtil.cmonth"}, {D(8), C(3)}, c(254)},
        {{"concat("}, {"QNutil.concat"}, {C(254), C(254), C(254)}, c(254)},
        {{"space("}, {"QNutil.space"}, {I(4)}, c(254)},
        {{"right(", "left("}, {"QNutil.right", "QNutil.left"}, {C(254), I(3)}, c(254)},
        {{"alltrim("}, {"QNutil.alltrim"}, {C(254)}, c(254)},
        {{"prefixurl("}, {prefix.c_str()}, {C(254)}, c(254)},
        {{"convertURL("}, {convert.c_str()}, {C(254)}, c(254)},
        {{"rtrim("}, {"QNutil.rtrim"}, {C(254)}, c(254)},
        {{"aleat("}, {"QNutil.aleat"}, {}, i(9)},
        {{"rand("}, {"QNutil.rand"}, {}, i(18, 3)},
        {{"rseed("}, {"QNutil.rseed"}, {I(18, 3)}, std::nullopt},
        {{"random("}, {"QNutil.random"}, {}, i(11, 9)},
        {{"cgiget("}, {"cgiGet"}, {C(254)}, c(18)},
        {{"qnmlines("}, {"QNutil.qnmlines"}, {C(254), I(4)}, i(9)},
        {{"qngetmli("}, {"QNutil.qngetmli"}, {C(254), I(4), I(4)}, c(254)},
        {{"trim(", "lower(", "upper(", "ltrim(", "packstr("},
         {"QNutil.trim", "QNutil.lower", "QNutil.upper", "QNutil.ltrim", "QNutil.packstr"},
         {C(254)},
         c(254)},
        {{"padr(", "padl("}, {"QNutil.padr", "QNutil.padl"}, {C(254), I(3), C(1)}, c(254)},
        {{"ttoc(", "ttocl("}, {"localUtil.ttoc"}, {T(10, 8), I(2), I(2)}, c(254)},
        {{"rgb("}, {"UIFactory.getColor"}, {I(9), I(9), I(9)}, i(9)},
        {{"int("}, {"java.lang.Math.floor"}, {I(19, 5, 1)}, i(19, 5, 1)},
        {{"abs("}, {"java.lang.Math.abs"}, {I(19, 5, 1)}, i(19, 5, 1)},
        {{"round("}, {"QNutil.round"}, {I(19, 5, 1), I(8)}, i(19, 5, 1)},
        {{"trunc("}, {"QNutil.trunc"}, {I(19, 5, 1), I(9)}, i(19, 5, 1)},
        {{"int("}, {"QNutil.int"}, {I(19, 0, 1)}, i(19, 5, 1)},
        {{"systime(", "time("}, {"QNutil.time"}, {}, c(8)},
        {{"getenv("}, {"QNutil.getEnv"}, {C(254)}, c(254)},
        {{"today(", "date(", "sysdate("}, {"QNutil.today"}, {}, d(8)},
        {{"ctodl("}, {"localUtil.ctod"}, {C(12)}, d(8)},
        {{"ctod("}, {"localUtil.ctod"}, {C(12), I(9)}, d(8)},
        {{"ymdtod(", "xtd("}, {"localUtil.ymdtod"}, {I(9), I(9), I(9)}, d(8)},
        {{"testdate("}, {"QNutil.vdate"}, {D(8)}, i(1)},
        {{"testcdate("}, {"localUtil.vcdate"}, {C(22), I(2)}, i(1)},
        {{"testcdt("}, {"localUtil.vcdtime"}, {C(22), I(2), I(2)}, i(1)},
        {{"dow("}, {"QNutil.dow"}, {D(8)}, i(1)},
        {{"addmth(", "addyr("},
         {"QNutil.addmth", "QNutil.addyr"},
         {T(10, 8), I(4, 0, 1)},
         t(10, 8)},
        {{"addmth(", "addyr("},
         {"QNutil.addmth", "QNutil.addyr"},
         {D(10, 8), I(4, 0, 1)},
         d(10, 8)},
        {{"age("}, {"QNutil.age"}, {T(10, 8), T(10, 8)}, i(5, 0, 1)},
        {{"eom("}, {"QNutil.eomdate"}, {D(8)}, d(8)},
        {{"eom("}, {"QNutil.eom"}, {T(10, 8)}, t(10, 8)},
        {{"val("}, {"QNutil.val"}, {C(64)}, i(19, 5, 1)},
        {{"link("}, {"QNutil.link"}, {C(3), I(9)}, c(9), FnCond::kPanelOrTrn},
        {{"now("}, {"QNutil.now"}, {}, t(10, 8)},
        {{"respondfile("}, {"respondFile"}, {C(254)}, i(1)},
        {{"responsecontenttype("}, {"responseContentType"}, {C(254)}, i(1)},
        {{"printdocument("}, {"QNutil.openPrintDocument"}, {C(254)}, i(1)},
        {{"opendocument("}, {"QNutil.openDocument"}, {C(254)}, i(1)},
        {{"shell("}, {"QNutil.shell"}, {C(254), I(9)}, i(8)},
        {{"asc("}, {"QNutil.asc"}, {C(1)}, i(3)},
        {{"newline("}, {"QNutil.newLine"}, {}, c(2)},
        {{"chr("}, {"QNutil.chr"}, {I(3)}, c(1)},
        {{"ctot("}, {"localUtil.ctot"}, {C(22), I(6)}, t(10, 8)},
        {{"ctotl("}, {"localUtil.ctot"}, {C(22)}, t(10, 8)},
        {{"QNStr2Date(", "QNWebStr2Date(", "ymdtodate("}, {"parseDateParm"}, {C(4)}, d(10, 8)},
        {{"QNStr2Time(", "QNWebStr2Time(", "ymdhmstodatetime("},
         {"parseDTimeParm"},
         {C(4)},
         t(10, 8)},
        {{"QNWebTime2Str("}, {"formatDateTimeParm"}, {T(10, 8)}, c(10)},
        {{"QNWebDate2Str("}, {"formatDateParm"}, {D(8)}, c(10)},
        {{"encodeStaticParm("}, {"PrivateUtilities.encodeStaticParm"}, {C(10)}, c(10)},
        {{"urlencode("}, {"PrivateUtilities.encodeURL"}, {C(10)}, c(10)},
        {{"ymdhmstot("}, {"localUtil.ymdhmsToT"}, {I(4), I(2), I(2), I(2), I(2), I(2)}, t(10, 8)},
        {{"substr("}, {"QNutil.substring"}, {C(254), I(9), I(9)}, c(254)},
        {{"dtoc(", "dtocl("}, {"localUtil.dtoc"}, {D(8)}, c(254)},
        {{"tadd("}, {"QNutil.dtadd"}, {T(10, 8), I(8, 0, 1)}, t(10, 8)},
        {{"tdiff("}, {"QNutil.dtdiff"}, {T(10, 8), T(10, 8)}, i(15)},
        {{"dfropen("}, {"DelimitedFiles.dfropen"}, {C(254), I(6), C(2), C(2)}, i(3)},
        {{"dfrnext(", "dfrclose(", "dfwnext(", "dfwclose("},
         {"DelimitedFiles.dfrnext", "DelimitedFiles.dfrclose", "DelimitedFiles.dfwnext",
          "DelimitedFiles.dfwclose"},
         {},
         i(3)},
        {{"dfwopen("}, {"DelimitedFiles.dfwopen"}, {C(254), C(2), C(2)}, i(3)},
        {{"dfwptxt("}, {"DelimitedFiles.dfwptxt"}, {C(255), I(4)}, i(3)},
        {{"dfwpnum("}, {"DelimitedFiles.dfwpnum"}, {I(19, 4), I(4)}, i(3)},
        {{"dfwpdate("}, {"DelimitedFiles.dfwpdate"}, {D(8), C(3), C(1)}, i(3)},
        {{"dfrgtxt("}, {"DelimitedFiles.dfrgtxt"}, {Ref(C(255)), I(4)}, i(3)},
        {{"dfrgnum("}, {"DelimitedFiles.dfrgnum"}, {Ref(I(19, 4))}, i(3)},
        {{"dfrgdate("}, {"DelimitedFiles.dfrgdate"}, {Ref(D(8)), C(3), C(1)}, i(3)},
        {{"getcookie("}, {"getCookie"}, {C(256)}, c(256)},
        {{"setcookie("}, {"setCookie"}, {C(256), C(256), C(256), D(8), C(8), I(3)}, i(3)},
        {{"xmlend("}, {"xml.xmlEnd"}, {}, i(4), FnCond::kXml},
        {{"xmlstart("}, {"xml.xmlStartWeb"}, {C(254)}, i(4), FnCond::kXmlHttp},
        {{"xmlstart("}, {"xml.xmlStart"}, {C(254)}, i(4), FnCond::kXmlOther},
        {{"xmlbeginelement(", "xmlendelement("},
         {"xml.xmlBeginElement", "xml.xmlEndElement"},
         {C(254)},
         i(4),
         FnCond::kXml,
         nullptr,
         std::vector<FnParm>{}},
        {{"xmlvalue(", "xmlatt("},
         {"xml.xmlValue", "xml.xmlAtt"},
         {C(254), C(254)},
         i(4),
         FnCond::kXml},
        {{"xmltext(", "xmlraw("}, {"xml.xmlText", "xml.xmlRaw"}, {C(254)}, i(4), FnCond::kXml},
    };
    return v;
  }();
  return r;
}

// kAny and kXml fall to the default and always hold; only the web, panel and HTTP conditions
// depend on the program being written.
bool cond_holds(Run& run, FnCond cond) {
  switch (cond) {
    case FnCond::kWebPanel:
      return web_panel(run);
    case FnCond::kNotWebPanel:
      return !web_panel(run);
    case FnCond::kPanelOrTrn: {
      const std::string k = pgm_kind(run);
      // Both "scr" and "trn" pass, so the "link(" row is offered to panels and transactions and no
      // other kind.
      return k == "scr" || k == "trn";
    }
    case FnCond::kXmlHttp:
      return http_main_pgm(run);
    case FnCond::kXmlOther:
      return !http_main_pgm(run);
    default:
      return true;
  }
}

// Each key maps to a constant Java text rather than a call; the lookup below scans these rows in
// order.
const std::vector<FixedValue>& fixed_rows() {
  static const std::vector<FixedValue> v = {
      {"count(", type_desc("int", 1), "1 /* Count */"},
      {"level(", type_desc("boolean", 1), "true /* Level */"},
      {"after(", type_desc("boolean", 1), "true /* After */"},
      {"modified(", type_desc("boolean", 1), "false /* Modif */"},
      {"confirmed(", type_desc("boolean", 1, 0, 1), "QNutil.Confirmed"},
      {"insmode(", type_desc("char", 3), "\"INS\""},
      {"updmode(", type_desc("char", 3), "\"UPD\""},
      {"delmode(", type_desc("char", 3), "\"DLT\""},
      {"dspmode(", type_desc("char", 3), "\"DSP\""},
  };
  return v;
}

// The order of Java's numeric types by width.
int java_width(std::string_view java) {
  // A type's index is its width rank, so byte is 0 and double is 4; any other name gets -1, which
  // conv_to_type treats as unknown.
  static const char* order[] = {"byte", "short", "int", "long", "double"};
  for (int k = 0; k < 5; ++k) {
    if (java == order[k]) return k;
  }
  return -1;
}

}  // namespace

std::span<const JavaFunctionRow> java_function_rows() { return rows(); }

// The rows of each key, in table order.
static const std::unordered_map<std::string_view, std::vector<const JavaFunctionRow*>>&
rows_by_key() {
  static const auto index = [] {
    std::unordered_map<std::string_view, std::vector<const JavaFunctionRow*>> m;
    for (const JavaFunctionRow& row : rows()) {
      for (const char* k : row.keys) m[k].push_back(&row);
    }
    return m;
  }();
  return index;
}

// For example, "addmth(" with a date first argument passes over the date-time row, because its
// first parameter is dtime, and answers with the second row: QNutil.addmth, date parameters and a
// date result. With no first-argument type, or no row whose first parameter matches, the first row
// that passed its condition answers.
std::optional<JavaFunction> java_function(Run& run, std::string_view key,
                                          const OptType& first_arg) {
  const JavaFunctionRow* first = nullptr;
  const JavaFunctionRow* typed = nullptr;
  size_t key_at = 0, first_key_at = 0;
  const auto found = rows_by_key().find(key);
  if (found == rows_by_key().end()) return std::nullopt;
  for (const JavaFunctionRow* rp : found->second) {
    const JavaFunctionRow& row = *rp;
    auto k =
        std::find_if(row.keys.begin(), row.keys.end(), [&](const char* s) { return key == s; });
    // The key is always present in a row listed under it; the real filter here is the object-kind
    // condition.
    if (k == row.keys.end() || !cond_holds(run, row.cond)) continue;
    // An alias row answers at once with the target key's lookup, even when other rows share the
    // key. "FormatDouble(" therefore comes back as the "str(" row, with key "str(".
    if (row.alias) return java_function(run, row.alias, first_arg);
    const size_t at = static_cast<size_t>(k - row.keys.begin());
    // parms2 replaces the parameters only for the second and later keys of a row, so
    // "xmlendelement(" gets an empty list while "xmlbeginelement(" keeps its one text.
    const std::vector<FnParm>& parms = at > 0 && row.parms2 ? *row.parms2 : row.parms;
    if (!first) {
      first = &row;
      first_key_at = at;
    }
    // Only the type names are compared, not the lengths or decimals, so any char argument matches
    // a C(254) parameter.
    if (!typed && first_arg && !parms.empty() && parms[0].type &&
        parms[0].type->type == first_arg->type) {
      typed = &row;
      key_at = at;
    }
  }
  if (!first) return std::nullopt;
  const JavaFunctionRow& row = typed ? *typed : *first;
  const size_t at = typed ? key_at : first_key_at;
  JavaFunction f;
  f.key = std::string(key);
  // When the row gives fewer methods than keys, the first method serves the later keys:
  // "FormatLong(" sits at position 1 and gets "QNutil.formatLong".
  f.java = row.java.size() > at ? row.java[at] : row.java.front();
  f.parms = at > 0 && row.parms2 ? *row.parms2 : row.parms;
  f.result = row.result;
  // Any of the three XML conditions marks the answer, so the caller can declare the xml variable
  // before the call.
  f.xml = row.cond == FnCond::kXml || row.cond == FnCond::kXmlHttp || row.cond == FnCond::kXmlOther;
  return f;
}

JavaFunction len_function() { return {"len(", "length", {C(3000)}, i(9, 0, 1), false}; }

std::span<const FixedValue> fixed_value_rows() { return fixed_rows(); }

// Keys are compared whole, so "count(" matches only "count(" and not a longer key that starts with
// it.
std::optional<FixedValue> fixed_value_function(std::string_view key) {
  for (const FixedValue& f : fixed_rows()) {
    if (key == f.key) return f;
  }
  return std::nullopt;
}

std::string pgm_kind(const Run& run) {
  // Asked for every control and assignment: the kind is read from the
  // first pgm_id/1 clause (else the first spec_i/1 clause) once per change
  // of those clauses, not once per call.
  using Kind = std::optional<std::string>;
  static const engine::PredKey kPgmId{engine::Atom("pgm_id"), 1}, kSpec{engine::Atom("spec_i"), 1};
  static const engine::Atom kTag("pgm_kind");
  const auto& facts = run.facts();
  // Kind is an optional string, so *from_id tests whether a kind was found. The kind is the second
  // element of pgm_id's list argument; a list too short to have one gives no kind.
  const auto from_id = facts.derived<Kind>(kPgmId, kTag, [](std::vector<Term> cs) {
    if (cs.empty()) return Kind();
    const Term& l = cs.front().arg(1);
    if (l.is_cons() && l.tail().is_cons()) return Kind(text_of(l.tail().head()));
    return Kind();
  });
  if (*from_id) return **from_id;
  // Used only when pgm_id gives no kind; here the kind is the first element of spec_i's list. When
  // neither fact gives one, the kind is "".
  const auto from_spec = facts.derived<Kind>(kSpec, kTag, [](std::vector<Term> cs) {
    if (cs.empty()) return Kind();
    const Term& l = cs.front().arg(1);
    if (l.is_cons()) return Kind(text_of(l.head()));
    return Kind();
  });
  return from_spec->value_or("");
}

bool web_panel(const Run& run) { return pgm_kind(run) == "web"; }
bool web_object(Run& run) { return web_panel(run) || http_main_pgm(run); }

std::optional<JavaText> java_date_arith(Run&, const JavaText& left, std::string_view op,
                                        const JavaText& right) {
  const OptType& tl = left.type;
  const OptType& tr = right.type;
  const bool additive = op == "+" || op == "-";
  const bool dates = is_date(tl) || is_date(tr);
  // Only operations with a date, a power, a division or a text concatenation go on; anything else
  // is left to the translator's general operator rows.
  if (!dates && op != "^" && op != "/" && !(op == "+" && is_string(tl) && is_string(tr)))
    return std::nullopt;
  const std::string l = join_pieces(left.pieces);
  const std::string r = join_pieces(right.pieces);
  // A date plus or minus a number becomes a call with the operator's sign in front of the day
  // count. When the right side needs no cast, d - 3 becomes "QNutil.dadd(d,-(3))". The result
  // keeps the left type.
  if (tl && (tl->type == "dtime" || tl->type == "date") && additive && is_numeric(tr)) {
    const std::string fn = tl->type == "dtime" ? "QNutil.dtadd(" : "QNutil.dadd(";
    const std::string days = conv_to_type(type_desc("int", 9), tr, r);
    return JavaText{{fn + l + "," + std::string(op) + "(" + days + "))"}, tl};
  }
  // The difference of two date-times, or of two dates, is a signed whole number. A date minus a
  // date-time matches neither row and yields nullopt.
  if (op == "-" && tl && tr && tl->type == "dtime" && tr->type == "dtime") {
    return JavaText{{"QNutil.dtdiff(" + l + "," + r + ")"}, type_desc("int", 15, 0, 1)};
  }
  if (op == "-" && tl && tr && tl->type == "date" && tr->type == "date") {
    return JavaText{{"QNutil.ddiff(" + l + "," + r + ")"}, type_desc("int", 15, 0, 1)};
  }
  if (op == "^")
    return JavaText{{"java.lang.Math.pow(" + l + "," + r + ")"}, type_desc("int", 15, 5)};
  if (op == "/") {
    std::vector<std::string> p = left.pieces;
    // The cast makes Java divide in floating point, so 7 / 2 gives 3.5 rather than the integer
    // quotient 3.
    p.push_back("/ (double) (");
    p.insert(p.end(), right.pieces.begin(), right.pieces.end());
    p.push_back(")");
    return JavaText{p, type_desc("int", 15, 5)};
  }
  // The text lengths add up: char(10) + char(5) gives char(15). The right side is joined into one
  // piece while the left keeps its pieces.
  if (op == "+" && is_string(tl) && is_string(tr)) {
    std::vector<std::string> p = left.pieces;
    p.push_back("+");
    p.push_back(r);
    return JavaText{p, type_desc("char", tl->length + tr->length)};
  }
  return std::nullopt;
}

namespace {

// A comparison of numbers keeps its pieces.
std::vector<std::string> pieces_compare(const JavaText& left, std::string_view op,
                                        const JavaText& right) {
  std::vector<std::string> p{"("};
  p.insert(p.end(), left.pieces.begin(), left.pieces.end());
  p.push_back(std::string(op));
  p.insert(p.end(), right.pieces.begin(), right.pieces.end());
  p.push_back(")");
  return p;
}

}  // namespace

std::vector<std::string> java_compare_expr(const OptType& type, const JavaText& left,
                                           std::string_view op, const JavaText& right) {
  // Only dates and texts need either side as one text.
  if (!is_date(type) && !is_string(type)) return pieces_compare(left, op, right);
  const std::string l = join_pieces(left.pieces);
  const std::string r = join_pieces(right.pieces);
  // Dates compare through after, before and equals; != is written as a negated equals.
  if (is_date(type)) {
    auto call = [&](std::string_view o) -> std::string {
      const char* m = o == ">" ? "after" : o == "<" ? "before" : "equals";
      std::string s = l + "." + m + "(" + r + ")";
      return o == "!=" ? "!(" + s + ")" : s;
    };
    if (op == "==" || op == "!=" || op == ">" || op == "<") return {call(op)};
    if (op == "<=" || op == ">=") {
      // Java's date methods have no "at or before", so a <= b becomes "((a.before(b)) ||
      // (a.equals(b)))".
      return {"((" + call(op == "<=" ? "<" : ">") + ") || (" + call("==") + "))"};
    }
  }
  if (is_string(type)) {
    // The pattern is padded with "%" to the left side's declared length, which is 0 when the left
    // has no type.
    if (op == "like") {
      // The length goes to padr('s int(3) parameter: Java passes no int
      // constant to a short without a cast.
      const std::string len = std::to_string(left.type ? left.type->length : 0);
      return {"QNutil.like(" + l + "," + "QNutil.padr(" + r + "," +
              conv_to_type(type_desc("int", 3), type_desc("int", 9), len) + ", \"%\"))"};
    }
    // Texts compare through strcmp's sign, with the operator kept as its own piece: a < b becomes
    // "( QNutil.strcmp(a, b) < 0 )".
    return {"(", "QNutil.strcmp(" + l + ", " + r + ")", std::string(op), "0", ")"};
  }
  return pieces_compare(left, op, right);
}

// Booleans, texts and dates pass through unchanged. A numeric source goes in without a cast when
// its Java type is known and no wider than the target's, as int into long. A wider or unknown
// source, as double into int, is cast when cast_expr gives a cast, and otherwise left as it is.
std::string conv_to_type(const OptType& target, const OptType& source, const std::string& text) {
  if (!target) return text;
  if (target->type == "boolean" || is_string(target) || is_date(target)) return text;
  if (is_numeric(target) && is_numeric(source)) {
    auto jt = typed::java_var_type(*target);
    auto js = typed::java_var_type(*source);
    if (jt && js && java_width(*jt) >= java_width(*js) && java_width(*js) >= 0) return text;
  }
  if (auto cast = typed::cast_expr(*target, text)) return *cast;
  return text;
}

// "int" is tested before is_numeric. A Statement object starts as a new statement on the
// application connection, and any other object starts as null.
std::string empty_value(const OptType& type) {
  if (!type) return "0 /* Unhandled type [] */";
  const std::string& t = type->type;
  if (t == "char" || t == "svchar" || t == "bits" || t == "vchar") return "\"\"";
  if (t == "boolean") return "false";
  if (t == "int" || t == "charp" || t == "filep" || is_numeric(type)) return "0";
  if (t == "date" || t == "dtime") return "QNutil.nullDate()";
  if (t == "obj") return type->cls == "Statement" ? "Application.con.createStatement()" : "null";
  return "0 /* Unhandled type " + t + " */";
}

// Leading zeros are stripped, then a bare fraction gets its zero back: "007" gives "7", "0.5" and
// ".5" both give "0.5", and "000" gives "0".
std::string number_literal_text(std::string_view number, const OptType& type) {
  std::string s(number);
  size_t z = 0;
  while (z < s.size() && s[z] == '0') ++z;
  s = s.substr(z);
  if (!s.empty() && s.front() == '.') s = "0" + s;
  if (s.empty()) s = "0";
  const bool decimals = type && type->decimals > 0;
  // A whole constant of more than nine digits, with no decimals in its type, gets Java's long
  // suffix: "1234567890" becomes "1234567890L". That value is too large for an int literal, which
  // Java would reject.
  if (!decimals && s.find('.') == std::string::npos && s.size() > 9) s += "L";
  return s;
}

}  // namespace qn::logic
