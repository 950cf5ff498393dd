// The levels of a program: the body of a level (its navigation opened, its
// actions), its command groups and its close (updates, commit points, the
// loop end and the end of its cursors), chosen by the level's kind.
//
// Facts read: level_i/2 (Level, [BaseTable, Tables, Order, _, _, _, Where,
// _, _, Saved]), struct_i/4, break_i/5 (Level, Kind, BreakParent, _, _),
// b_group_i/6 (Group, Level, Kind, _, _, _), b_line_i/6 (Line, Level,
// Group, cmd or line, _, Tokens), a_i/6, upd_i/4, start_i/4, tw_i/2, ta_i/2.
// Working facts: sql_level_i/1 while an insert level is open.
#pragma once

#include <string>
#include <vector>

#include "engine/term.h"
#include "logic/core/run.h"

namespace qn::logic {

// Element N (from 1) of the level's level_i/2 list; [] when there is none.
engine::Term level_element(const Run& run, const engine::Term& level, size_t n);
// The level's base table; 0 for a level without one.
engine::Term level_base_table(const Run& run, const engine::Term& level);
// The clauses of name/arity whose argument Pos equals Key, in order,
// through the fact base's index of that argument (rebuilt when the
// predicate changes, so a look-up by parent reads no other clauses).
std::vector<engine::Term> clauses_by_arg(Run& run, const char* name, uint32_t arity, size_t pos,
                                         const engine::Term& key);

// top_nvg_level/3, bottom_nvg_level/3: the ends of the level's same-table
// break chain (break levels of kind nvg on the same base table).
engine::Term top_nvg_level(Run& run, const engine::Term& level, const engine::Term& table);
engine::Term bottom_nvg_level(Run& run, const engine::Term& level, const engine::Term& table);
// The attributes the levels below Level in its same-table chain read from
// its rows: the chain's one SELECT has to carry them.
engine::Term break_chain_atts(Run& run, const engine::Term& level, const engine::Term& table);
// The order of the SELECT that Level opens: its own order, then that of
// each level below it in its same-table chain (each attribute once), so
// that the rows of every group of the chain come together.
std::vector<engine::Term> break_chain_order(Run& run, const engine::Term& level,
                                            const engine::Term& table);
// The end-of-group test of a break level on its parent's rows: the row
// just fetched still has the group's values of the order attributes of
// every level above it in the chain (each level read its own into their
// variables). Empty for a level that is not such a break.
std::vector<std::string> break_group_conds(Run& run, const engine::Term& level,
                                           const engine::Term& table);
// brk_flag_var/3: the chain's flag, BRK + the top level, declared once.
std::string brk_flag_var(Run& run, const engine::Term& level, const engine::Term& table);
// gen_brk_flag_set/3: Flag = Value, only for a level of a chain that has
// no single-row start.
bool gen_brk_flag_set(Run& run, const engine::Term& level, const engine::Term& table,
                      std::string_view value);
// The level belongs to a same-table chain and has no single-row start.
bool level_in_chain(Run& run, const engine::Term& level, const engine::Term& table);

// gen_level_kind/5 (Kind, Level, C3, C4, C5): one level by its kind (nvg,
// xnvg, xfst, ins, xins, rpt, page); an unknown kind writes nothing.
bool gen_level_kind(Run& run, const engine::Term& kind, const engine::Term& level,
                    const engine::Term& c3, const engine::Term& c4, const engine::Term& c5);
// gen_level_load/4: the level a subfile loads. A level with a base table:
// its body, the Load event, (inside a work panel's load producer) the
// row's "loadToBuffer();", and its close; a level without table: the Load
// event only.
bool gen_level_load(Run& run, const engine::Term& ctx, const engine::Term& level,
                    const engine::Term& c3, const engine::Term& c4);
// each_break_group/4: every command group of the level, in order.
bool each_break_group(Run& run, const engine::Term& level, const engine::Term& c2,
                      const engine::Term& c3, const engine::Term& c4);

// The groups of a procedure's or report's level (b_group_i/6, printed as
// gen_print_block/10 prints them) and the levels under it (break_i/5 with
// it as parent, each by its kind), in the order of their first lines: a
// level's own or those of the levels under it; a piece without lines keeps
// its place after the one before it. A lit group whose lines hold a
// level's first line is split there: the level runs between the lines
// before and after it, where the model's FOR EACH stands. Level 0 gives
// the main routine's top navigations. Sel, C2, C3, C4: the context of the
// groups' and levels' writers.
bool gen_groups_and_levels(Run& run, const engine::Term& level, const engine::Term& sel,
                           const engine::Term& c2, const engine::Term& c3, const engine::Term& c4);
// The level body of kind nvg, xfst or ins; the level's attributes.
engine::Term gen_level_body(Run& run, const engine::Term& kind, const engine::Term& level,
                            const engine::Term& atts, const engine::Term& c3,
                            const engine::Term& c4, const engine::Term& c5);
// The level close of kind nvg, xfst or ins; Flag no keeps the cursors open.
bool gen_level_close(Run& run, const engine::Term& kind, const engine::Term& level,
                     const engine::Term& flag);
// gen_loop_exit/0: "if (true) break;".
bool gen_loop_exit(Run& run);
// The "when duplicate" command of an insert level: the INSERT of the
// level's record and the block that runs when it is a duplicate (Err 1,
// Errmsg the text of noupdate), which the level's close ends.
bool gen_when_duplicate(Run& run, const engine::Term& level);
// The delete command of a for each: the current row of the level's base
// table is deleted.
bool gen_level_delete(Run& run, const engine::Term& level);
// The cancel check of a level close: nothing under the rule a(13, [nocancel]).
bool gen_cancel_check(Run& run);

}  // namespace qn::logic
