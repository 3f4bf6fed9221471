/*
 * Turns level identifiers into names and back, and reduces a name to its game code. Printing
 * indexes a name table directly, while parsing does a binary search in a sorted copy of that
 * table, built on the first parse. Both directions take a name's table position as its enumerator
 * value, so the table has to stay in enumeration order. The game code is cut from the printed
 * name, not calculated from the value.
 */
#include "game/framework/gamedata/LevelIDs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace MiniGameSystem::GameData {
namespace {

// clang-format off
constexpr std::array<std::string_view, LevelIDsCount> Names = {
    "Aa", "Ab", "Ac", "Ad", "Ae", "Af", "Ag", "Ah", "Ai", "Aj", "Ak", "Al",
    "Am", "An", "Ao", "Ap", "Aq", "Ar", "As", "At", "Au", "Av", "Aw", "Ax",
    "Ay", "Az", "Ba", "Bb", "Ca", "Cb", "Cc", "Cd", "Ce", "Cf", "Cg", "Ch",
    "Ci", "Cj", "Ck", "Cl", "Cm", "Cn", "Co", "Cp", "Cq", "Cr", "Cs", "Ct",
    "Cu", "Cv", "Cw", "Cx", "Cy", "Cz", "Da", "Db", "Dc", "Dd", "De", "Df",
    "Dg", "Dh", "Di", "Dj", "Dk", "Dl", "Dm", "Dn", "Do", "Dp", "Dq", "Dr",
    "Ds", "Dt", "Du", "Dv", "Dw", "Dx", "Dy", "Dz", "Ea", "Eb", "Ec", "Ed",
    "Ee", "Ef", "Eg", "Eh", "Ei", "Ej", "Ek", "El", "Em", "En", "Eo", "Ep",
    "Eq", "Er", "Es", "Et", "Eu", "Ev", "Ew", "Ex", "Ey", "Ez", "Fa", "Fb",
    "Fc", "Fd", "Fe", "Ff", "Fg", "Fh", "Fi", "Fj", "Fk", "Fl", "Fm", "Fn",
    "Fo", "Fp", "Fq", "Fr", "Fs", "Ft", "Fu", "Fv", "Fw", "Fx", "Fy", "Fz",
    "Ga", "Gb", "Gc", "Gd", "Ge", "Gf", "Gg", "Gh", "Gi", "Gj", "Gk", "Gl",
    "Gm", "Gn", "Go", "Gp", "Gq", "Gr", "Gs", "Gt", "Gu", "Gv", "Gw", "Gx",
    "Gy", "Gz", "Ha", "Hb", "Hc", "Hd", "He", "Hf", "Hg", "Hh", "Hi", "Hj",
    "Hk", "Hl", "Hm", "Hn", "Ho", "Hp", "Hq", "Hr", "Hs", "Ht", "Hu", "Hv",
    "Hw", "Hx", "Hy", "Hz", "Ia", "Ib", "Ic", "Id", "Ie", "If", "Ig", "Ih",
    "Ii", "Ij", "Ik", "Il", "Im", "In", "Io", "Ip", "Iq", "Ir", "Is", "It",
    "Iu", "Iv", "Iw", "Ix", "Iy", "Iz", "Ja", "Jb", "Ka", "La", "Ma", "Mb",
    "Mc", "Na", "Oa", "Ob", "Oc", "Pa", "Pb", "Qa", "Qb", "Ra", "Rb", "Rc",
    "Rd", "Re", "Rf", "Rg", "Rh", "Ri", "Rj", "Rk", "Rl", "Rm", "Rn", "Ro",
    "Rp", "Rq", "Rr", "Rs", "Rt", "Sa", "Sb", "Sc", "Ta", "Ua", "Ub", "Va",
    "Vb", "Vc", "Wa", "Xa", "Xb", "Ya", "Yb", "Yc", "Za", "AAa", "ABa", "ACa",
    "ACb", "ACc", "ADa", "ADb", "ADc", "AEa", "AFa", "AFb", "AFc", "AGa", "AHa", "AIa",
    "AJa", "AJb", "AJc", "AKa", "AKb", "ALa", "ALb", "AMa", "AMb", "ANa", "AOa", "AOb",
    "APa", "AQa", "AQb", "ARa", "ARb", "ARc", "ARd", "ARe", "ARf", "ARg", "ARh", "ARi",
    "ARj", "ARk", "ARl", "ARm", "ARn", "ARo", "ARp", "ARq", "ARr", "ARs", "ARt", "ARu",
    "ARv", "ARw", "ARx", "ARy", "ARz",
};
// clang-format on

// Names sorted for look-up, each with its value.
const std::array<std::pair<std::string_view, LevelIDs>, LevelIDsCount>& SortedNames() {
  // A function-local static is initialized once, on the first call, and C++ makes concurrent first
  // calls wait for it. Callers get a reference to the finished array, which is not changed
  // afterwards.
  static const auto sorted = [] {
    std::array<std::pair<std::string_view, LevelIDs>, LevelIDsCount> s{};
    // Each name is paired with its value before sorting, because sorting loses the position. Byte
    // order differs from table order: "AAa" sorts ahead of "Aa" since capitals precede lower-case
    // letters, yet its value is 261.
    for (std::size_t i = 0; i < Names.size(); ++i) s[i] = {Names[i], static_cast<LevelIDs>(i)};
    std::sort(s.begin(), s.end());
    return s;
  }();
  return sorted;
}

}  // namespace

std::string_view ToString(LevelIDs id) {
  const int value = static_cast<int>(id);
  // An enum class can hold any int through a cast, so both ends are checked before indexing; 317
  // gives an empty view.
  if (value < 0 || value >= LevelIDsCount) return {};
  return Names[static_cast<std::size_t>(value)];
}

std::optional<LevelIDs> ParseLevelIDs(std::string_view name) {
  const auto& sorted = SortedNames();
  auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                             [](const auto& entry, std::string_view n) { return entry.first < n; });
  // The search returns the first entry not less than the name, which may be a different one: "Bc"
  // lands on "Ca". Only an exact match counts.
  if (it == sorted.end() || it->first != name) return std::nullopt;
  return it->second;
}

std::string GameCodeOfLevelName(std::string_view name) {
  if (name.empty()) return {};
  // The last character goes whatever it is, so a full level name is expected: "AQb" becomes "AQ",
  // but a bare code "AQ" would become "A".
  name.remove_suffix(1);
  while (!name.empty() && (name.back() < 'A' || name.back() > 'Z')) name.remove_suffix(1);
  return std::string(name);
}

// An identifier out of range has an empty name and so gets an empty code.
std::string GameCode(LevelIDs id) { return GameCodeOfLevelName(ToString(id)); }

}  // namespace MiniGameSystem::GameData
