/*
 * Builds the token expressions that name and link to pages written as static HTML files, and
 * splits argument token lists at top-level separators. A page's file name is the lowercased
 * program name, then each parameter turned to text by static_parm_expr, joined with "_" before the
 * first and "," before the rest, then ".html". static_file_path puts staticdir() before that name,
 * and url_param_tokens wraps it in prefixurl(urlencode(...)). static_link_tokens combines these
 * for a link call: it checks that the target is static, writes a guarded call that generates the
 * target's page (static_gen_cond), and returns the URL tokens. take_arg_tokens tracks nesting
 * through opens_level so that separators inside calls or subscripts are kept.
 */
#include "logic/web/static_urls.h"

#include <algorithm>
#include <string>

#include "logic/core/options.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/navigation/program_props.h"
#include "logic/program/expressions.h"
#include "logic/program/pgm_calls.h"
#include "logic/program/program_frame.h"
#include "logic/toolbox/declarations.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// This generator's number, and the generators that write static pages.
constexpr int64_t kThisGenerator = 11;
// Only generators 8 and 11 qualify. kThisGenerator is 11, so web_static_generation comes down to
// the WEB_GEN_MODE test.
bool writes_static_pages(int64_t generator) { return generator == 8 || generator == 11; }

// A token is t(Text, Kind) with an integer kind. kind_of gives -1 for anything not of that shape,
// which matches no kind constant.
Term tk(std::string_view text, int64_t kind) { return fact("t", {atom(text), num(kind)}); }
Term plus() { return tk("+", kTokAddOp); }
// The text is wrapped in double quotes, so _ becomes the constant token "_".
Term text_const(std::string_view text) { return tk("\"" + std::string(text) + "\"", kTokConstant); }

void append(std::vector<Term>& out, const Term& tokens) {
  for (const Term& t : tokens.list_items()) out.push_back(t);
}

int64_t kind_of(const Term& tok) {
  return tok.is_compound() && tok.arity() >= 2 && tok.arg(2).is_int() ? tok.arg(2).as_int() : -1;
}

// The name is tried as given, without its ampersand and with one, so a dim fact for either Arr or
// &Arr marks both spellings.
bool is_dimensioned(Run& run, const Term& name) {
  const std::string n = text_of(name);
  for (const Term& v : {atom(n), atom(strip_ampersand(n)), atom("&" + strip_ampersand(n))}) {
    if (run.facts().exists(fact("rule_i", {var(), fact("dim", {v, var()})}))) return true;
  }
  return false;
}

// A token opens a nesting level that a later close ends when it is an open paren, or a function
// other than the listed keywords (compared in lowercase). A variable opens one only if it is
// dimensioned and the next token is not a close, comma, operator, logical or compare. A variable
// as the last token never opens one.
bool opens_level(Run& run, const std::vector<Term>& toks, size_t at) {
  const Term& tok = toks[at];
  const int64_t k = kind_of(tok);
  if (k == kTokOpen) return true;
  if (k == kTokFunction) {
    std::string text = platform::lower_1252(text_of(tok.arg(1)));
    for (const char* kw : {"trn", "confirm", "insert", "update", "delete", "true", "false"}) {
      if (text == kw) return false;
    }
    return true;
  }
  if (k == kTokVariable && at + 1 < toks.size()) {
    switch (kind_of(toks[at + 1])) {
      case kTokClose:
      case kTokComma:
      case kTokAddOp:
      case kTokMulOp:
      case kTokLogical:
      case kTokCompare:
        return false;
      default:
        return is_dimensioned(run, tok.arg(1));
    }
  }
  return false;
}

}  // namespace

// The program's WEB_GEN_MODE, in uppercase, must be STATIC.
bool web_static_generation(Run& run) {
  return pgm_prop_upper(run, "WEB_GEN_MODE").value_or("") == "STATIC" &&
         writes_static_pages(kThisGenerator);
}

// A target is static only when its resolved mode is STATIC and its generator writes static pages.
bool target_static_mode(Run& run, const Term& target) {
  // The target's own mode wins over the model's.
  std::string mode = platform::upper_1252(config_value(run, "WEB_GEN_MODE").value_or(""));
  if (auto own = target_pgm_prop(run, tk(text_of(target), kTokConstant), atom("WEB_GEN_MODE")))
    mode = platform::upper_1252(text_of(*own));
  if (mode != "STATIC") return false;
  const std::string want = platform::lower_1252(text_of(target));
  for (const Term& f : run.facts().clauses("pgm_gen_i", 2)) {
    if (platform::lower_1252(text_of(f.arg(1))) != want) continue;
    // The first pgm_gen_i whose name matches without regard to case decides. A non-integer
    // generator gives false. With no match, this generator's own rule applies.
    return f.arg(2).is_int() && writes_static_pages(f.arg(2).as_int());
  }
  return writes_static_pages(kThisGenerator);
}

// For example, an int of length 4 and 0 decimals with tokens &Qty becomes ltrim( str( &Qty , 4 , 0
// ) ). char, svchar and vchar become encodeStaticParm( rtrim( ... ) ), and date or dtime get their
// to-string function. Any other type, or no type, returns the tokens unchanged.
Term static_parm_expr(const Term& tokens, const OptType& type) {
  std::vector<Term> out;
  if (type && (type->type == "char" || type->type == "svchar" || type->type == "vchar")) {
    out = {tk("encodeStaticParm(", kTokFunction), tk("rtrim(", kTokFunction)};
    append(out, tokens);
    out.push_back(tk(")", kTokClose));
    out.push_back(tk(")", kTokClose));
  } else if (is_numeric(type)) {
    out = {tk("ltrim(", kTokFunction), tk("str(", kTokFunction)};
    append(out, tokens);
    out.push_back(tk(",", kTokComma));
    out.push_back(tk(std::to_string(type->length), kTokConstant));
    out.push_back(tk(",", kTokComma));
    out.push_back(tk(std::to_string(type->decimals), kTokConstant));
    out.push_back(tk(")", kTokClose));
    out.push_back(tk(")", kTokClose));
  } else if (type && (type->type == "date" || type->type == "dtime")) {
    out = {tk(type->type == "date" ? "QNWebDate2Str(" : "QNWebTime2Str(", kTokFunction)};
    append(out, tokens);
    out.push_back(tk(")", kTokClose));
  } else {
    return tokens;
  }
  return Term::list(out);
}

// For program Hpick with parameters p1 and p2 the result is "hpick" + "_" + p1 + "," + p2 +
// ".html". With no parameter it is "hpick" + ".html".
Term static_file_expr(std::string_view program, const std::vector<PageParm>& parms) {
  std::vector<Term> out{text_const(platform::lower_1252(std::string(program)))};
  for (size_t k = 0; k < parms.size(); ++k) {
    out.push_back(plus());
    out.push_back(text_const(k == 0 ? "_" : ","));
    out.push_back(plus());
    append(out, static_parm_expr(parms[k].tokens, parms[k].type));
  }
  out.push_back(plus());
  out.push_back(text_const(".html"));
  return Term::list(out);
}

// Only parameters that routine_parms recognizes are kept. A name starting with & becomes a
// variable token and any other name an attribute. The program name comes from the spec's fourth
// item and stays empty if the spec is missing or shorter.
Term static_file_name(Run& run) {
  std::vector<PageParm> parms;
  for (const Term& p : get_pgm_parms(run).list_items()) {
    auto rp = routine_parms(p);
    if (!rp) continue;
    const std::string name = text_of(rp->name);
    const int64_t kind = name.starts_with('&') ? kTokVariable : kTokAttribute;
    parms.push_back({Term::list({tk(name, kind)}), var_type(run, rp->name)});
  }
  std::string program;
  if (auto spec = spec_list(run); spec && spec->is_list()) {
    auto items = spec->list_items();
    if (items.size() >= 4) program = kind_pgm_name(run, text_of(items[3]));
  }
  return static_file_expr(program, parms);
}

Term static_file_path(Run& run) {
  std::vector<Term> out{tk("staticdir(", kTokFunction), tk(")", kTokClose), plus()};
  append(out, static_file_name(run));
  return Term::list(out);
}

Term url_param_tokens(const Term& file) {
  std::vector<Term> out{tk("prefixurl(", kTokFunction), tk("urlencode(", kTokFunction)};
  append(out, file);
  out.push_back(tk(")", kTokClose));
  out.push_back(tk(")", kTokClose));
  return Term::list(out);
}

// The if block requires staticgeneration()=1, staticexpandlinks()=1, and then either
// staticoverwrite()=1 with staticgenerated(path)=0, or fileexist(path)=0, where path is
// staticdir() + file. Inside the block the target page is called with the link's arguments.
bool static_gen_cond(Run& run, const Term& target, const Term& arg_tokens, const Term& file) {
  auto call0 = [](std::string_view f) {
    return std::vector<Term>{tk(std::string(f) + "(", kTokFunction), tk(")", kTokClose)};
  };
  auto in_dir = [&](std::string_view f) {
    std::vector<Term> out{tk(std::string(f) + "(", kTokFunction), tk("staticdir(", kTokFunction),
                          tk(")", kTokClose), plus()};
    append(out, file);
    out.push_back(tk(")", kTokClose));
    return out;
  };
  auto is = [](std::vector<Term> x, std::string_view value) {
    x.push_back(tk("=", kTokCompare));
    x.push_back(tk(value, kTokConstant));
    return x;
  };
  std::vector<Term> cond;
  auto add = [&](const std::vector<Term>& x) { cond.insert(cond.end(), x.begin(), x.end()); };
  add(is(call0("staticgeneration"), "1"));
  cond.push_back(tk("AND", kTokLogical));
  add(is(call0("staticexpandlinks"), "1"));
  cond.push_back(tk("AND", kTokLogical));
  cond.push_back(tk("(", kTokOpen));
  cond.push_back(tk("(", kTokOpen));
  add(is(call0("staticoverwrite"), "1"));
  cond.push_back(tk("AND", kTokLogical));
  add(is(in_dir("staticgenerated"), "0"));
  cond.push_back(tk(")", kTokClose));
  cond.push_back(tk("OR", kTokLogical));
  add(is(in_dir("fileexist"), "0"));
  cond.push_back(tk(")", kTokClose));
  if (!emit_if(run, Term::list(cond), {})) return false;
  const bool called = gen_pgm_call(run, "udp", target.arg(1), kTokLink, arg_tokens, {});
  // When the call cannot be written, a comment takes its place and the block is still closed.
  if (!called) emit_comment(run, {"The page of the link is not written:", engine::writeq(target)});
  // One block is closed, the one emit_if opened.
  return emit_close_blocks(run, num(1));
}

// args[0] must be a one-item list holding a link-kind token of o(Kind, Name), and the program is
// kind_letter(Kind) + Name in lowercase. The result is none when the shape is wrong, the target is
// not static, an argument has no type from exp_to_java, or the condition could not be written.
std::optional<Term> static_link_tokens(Run& run, const std::vector<Term>& args) {
  if (args.empty() || !args[0].is_cons() || args[0].tail().is_cons()) return std::nullopt;
  const Term& target = args[0].head();
  if (!target.is_compound() || target.arity() < 2 || target.arg(2) != num(kTokLink))
    return std::nullopt;
  const Term& o = target.arg(1);
  if (!o.is_compound() || o.functor() != "o" || o.arity() != 2) return std::nullopt;
  const std::string program =
      platform::lower_1252(kind_letter(text_of(o.arg(1))) + text_of(o.arg(2)));
  if (!target_static_mode(run, atom(program))) return std::nullopt;
  std::vector<PageParm> parms;
  std::vector<Term> arg_tokens;
  // Each later argument is a token list. Its type comes from exp_to_java, and arg_tokens joins the
  // arguments with comma tokens for the page call.
  for (size_t k = 1; k < args.size(); ++k) {
    auto x = exp_to_java(run, args[k], {});
    if (!x) return std::nullopt;
    parms.push_back({args[k], x->type});
    if (k > 1) arg_tokens.push_back(tk(",", kTokComma));
    append(arg_tokens, args[k]);
  }
  const Term file = static_file_expr(program, parms);
  if (!static_gen_cond(run, target, Term::list(arg_tokens), file)) return std::nullopt;
  return url_param_tokens(file);
}

// Tokens are taken up to the first one at depth 0 whose kind is in stop_kinds. That stop token is
// dropped and rest holds what follows. With no stop, stopped stays false and rest stays empty. For
// f( a , b ) , c the taken tokens are f( a , b ) and rest is c.
TakenArgs take_arg_tokens(Run& run, const Term& tokens, int depth,
                          std::initializer_list<int64_t> stop_kinds) {
  TakenArgs out;
  const std::vector<Term> toks = tokens.list_items();
  for (size_t at = 0; at < toks.size(); ++at) {
    const int64_t k = kind_of(toks[at]);
    if (depth == 0 && std::find(stop_kinds.begin(), stop_kinds.end(), k) != stop_kinds.end()) {
      out.stopped = true;
      out.rest.assign(toks.begin() + static_cast<std::ptrdiff_t>(at) + 1, toks.end());
      return out;
    }
    // A close lowers the depth before the same token is tested for opening, and never lowers it
    // below zero.
    if (k == kTokClose && depth > 0) --depth;
    if (opens_level(run, toks, at)) ++depth;
    out.taken.push_back(toks[at]);
  }
  return out;
}

// A non-list gives no groups. Otherwise each separator ends a group, so a , f( b , c ) gives [a]
// and [f( b , c )]. A trailing separator adds a final empty group, because the empty rest is taken
// once more without stopping.
std::vector<Term> split_arg_tokens(Run& run, const Term& tokens) {
  std::vector<Term> groups;
  if (!tokens.is_cons()) return groups;
  Term rest = tokens;
  while (true) {
    TakenArgs t = take_arg_tokens(run, rest, 0, {kTokComma, 17, 18, 19});
    groups.push_back(Term::list(t.taken));
    if (!t.stopped) break;
    rest = Term::list(t.rest);
  }
  return groups;
}

}  // namespace qn::logic
