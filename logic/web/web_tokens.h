// Model-language token lists as the web-panel writers build them: the
// statement writers translate them into Java.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/term.h"
#include "logic/core/rule_terms.h"

namespace qn::logic::web {

namespace detail {

inline engine::Term make_tok(std::string_view text, int64_t kind) {
  static const engine::Atom kT("t");
  return engine::Term::compound(kT, {atom(text), num(kind)});
}

// Tokens made before, by the text they were asked for: a page's writers
// name the same variables, texts and functions again and again, and a token
// made once is shared (a copy shares it).
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};
using TokMemo = std::unordered_map<std::string, engine::Term, TextHash, std::equal_to<>>;

// The token Memo holds for Key, made by Make(Key) the first time.
template <typename Make>
engine::Term memo_tok(TokMemo& memo, std::string_view key, Make make) {
  auto it = memo.find(key);
  if (it == memo.end()) it = memo.emplace(std::string(key), make(key)).first;
  return it->second;
}

}  // namespace detail

// t(Text, Kind).
inline engine::Term tok(std::string_view text, int64_t kind) {
  thread_local std::unordered_map<int64_t, detail::TokMemo> memos;
  return detail::memo_tok(memos[kind], text,
                          [kind](std::string_view t) { return detail::make_tok(t, kind); });
}
// A program variable, a text constant (between double quotes, taken as it
// stands inside them) and a number constant.
inline engine::Term vtok(std::string_view name) {
  thread_local detail::TokMemo memo;
  return detail::memo_tok(memo, name, [](std::string_view n) {
    return detail::make_tok("&" + std::string(n), kTokVariable);
  });
}
inline engine::Term stok(std::string_view text) {
  thread_local detail::TokMemo memo;
  return detail::memo_tok(memo, text, [](std::string_view t) {
    return detail::make_tok("\"" + std::string(t) + "\"", kTokConstant);
  });
}
inline engine::Term ntok(int64_t n) { return tok(std::to_string(n), kTokConstant); }
inline engine::Term op(std::string_view o) {
  // The operators every writer asks for are made once (a copy shares them).
  static const engine::Term kPlus = tok("+", kTokAddOp), kClose = tok(")", kTokClose),
                            kComma = tok(",", kTokComma), kEquals = tok("=", kTokCompare);
  if (o == "+") return kPlus;
  if (o == ")") return kClose;
  if (o == ",") return kComma;
  if (o == "=") return kEquals;
  if (o == "-") return tok(o, kTokAddOp);
  if (o == "AND" || o == "OR") return tok(o, kTokLogical);
  if (o == ".NOT.") return tok(o, kTokNot);
  if (o == "(") return tok(o, kTokOpen);
  if (o == ")") return tok(o, kTokClose);
  if (o == ",") return tok(o, kTokComma);
  return tok(o, kTokCompare);
}
inline engine::Term fn(std::string_view name) {
  thread_local detail::TokMemo memo;
  return detail::memo_tok(memo, name, [](std::string_view n) {
    return detail::make_tok(std::string(n) + "(", kTokFunction);
  });
}

// A token list from pieces, each a token or a list of tokens.
inline engine::Term tl(std::initializer_list<engine::Term> parts) {
  // Most are tokens only: the list is made from them as they stand.
  size_t n = 0;
  bool flat = true;
  for (const engine::Term& p : parts) {
    if (p.is_list()) {
      flat = false;
      for (const engine::Term* t = &p; t->is_cons(); t = &t->tail()) ++n;
    } else {
      ++n;
    }
  }
  if (flat) return engine::Term::list(std::span<const engine::Term>(parts.begin(), parts.size()));
  std::vector<engine::Term> out;
  out.reserve(n);
  for (const engine::Term& p : parts) {
    if (p.is_list()) {
      for (const engine::Term* t = &p; t->is_cons(); t = &t->tail()) out.push_back(t->head());
    } else {
      out.push_back(p);
    }
  }
  return engine::Term::list(out);
}

}  // namespace qn::logic::web
