#pragma once
// The 317 level identifiers: a game code of capital letters followed by one lower-case variant
// letter, codes in column order (A, B, ..., Z, AA, ..., AR), the variants of a code
// consecutive. The value is the position (Aa = 0, ARz = 316).
#include <optional>
#include <string>
#include <string_view>

namespace MiniGameSystem::GameData {

// clang-format off
enum class LevelIDs : int {
  Aa = 0, Ab = 1, Ac = 2, Ad = 3, Ae = 4, Af = 5, Ag = 6, Ah = 7,
  Ai = 8, Aj = 9, Ak = 10, Al = 11, Am = 12, An = 13, Ao = 14, Ap = 15,
  Aq = 16, Ar = 17, As = 18, At = 19, Au = 20, Av = 21, Aw = 22, Ax = 23,
  Ay = 24, Az = 25, Ba = 26, Bb = 27, Ca = 28, Cb = 29, Cc = 30, Cd = 31,
  Ce = 32, Cf = 33, Cg = 34, Ch = 35, Ci = 36, Cj = 37, Ck = 38, Cl = 39,
  Cm = 40, Cn = 41, Co = 42, Cp = 43, Cq = 44, Cr = 45, Cs = 46, Ct = 47,
  Cu = 48, Cv = 49, Cw = 50, Cx = 51, Cy = 52, Cz = 53, Da = 54, Db = 55,
  Dc = 56, Dd = 57, De = 58, Df = 59, Dg = 60, Dh = 61, Di = 62, Dj = 63,
  Dk = 64, Dl = 65, Dm = 66, Dn = 67, Do = 68, Dp = 69, Dq = 70, Dr = 71,
  Ds = 72, Dt = 73, Du = 74, Dv = 75, Dw = 76, Dx = 77, Dy = 78, Dz = 79,
  Ea = 80, Eb = 81, Ec = 82, Ed = 83, Ee = 84, Ef = 85, Eg = 86, Eh = 87,
  Ei = 88, Ej = 89, Ek = 90, El = 91, Em = 92, En = 93, Eo = 94, Ep = 95,
  Eq = 96, Er = 97, Es = 98, Et = 99, Eu = 100, Ev = 101, Ew = 102, Ex = 103,
  Ey = 104, Ez = 105, Fa = 106, Fb = 107, Fc = 108, Fd = 109, Fe = 110, Ff = 111,
  Fg = 112, Fh = 113, Fi = 114, Fj = 115, Fk = 116, Fl = 117, Fm = 118, Fn = 119,
  Fo = 120, Fp = 121, Fq = 122, Fr = 123, Fs = 124, Ft = 125, Fu = 126, Fv = 127,
  Fw = 128, Fx = 129, Fy = 130, Fz = 131, Ga = 132, Gb = 133, Gc = 134, Gd = 135,
  Ge = 136, Gf = 137, Gg = 138, Gh = 139, Gi = 140, Gj = 141, Gk = 142, Gl = 143,
  Gm = 144, Gn = 145, Go = 146, Gp = 147, Gq = 148, Gr = 149, Gs = 150, Gt = 151,
  Gu = 152, Gv = 153, Gw = 154, Gx = 155, Gy = 156, Gz = 157, Ha = 158, Hb = 159,
  Hc = 160, Hd = 161, He = 162, Hf = 163, Hg = 164, Hh = 165, Hi = 166, Hj = 167,
  Hk = 168, Hl = 169, Hm = 170, Hn = 171, Ho = 172, Hp = 173, Hq = 174, Hr = 175,
  Hs = 176, Ht = 177, Hu = 178, Hv = 179, Hw = 180, Hx = 181, Hy = 182, Hz = 183,
  Ia = 184, Ib = 185, Ic = 186, Id = 187, Ie = 188, If = 189, Ig = 190, Ih = 191,
  Ii = 192, Ij = 193, Ik = 194, Il = 195, Im = 196, In = 197, Io = 198, Ip = 199,
  Iq = 200, Ir = 201, Is = 202, It = 203, Iu = 204, Iv = 205, Iw = 206, Ix = 207,
  Iy = 208, Iz = 209, Ja = 210, Jb = 211, Ka = 212, La = 213, Ma = 214, Mb = 215,
  Mc = 216, Na = 217, Oa = 218, Ob = 219, Oc = 220, Pa = 221, Pb = 222, Qa = 223,
  Qb = 224, Ra = 225, Rb = 226, Rc = 227, Rd = 228, Re = 229, Rf = 230, Rg = 231,
  Rh = 232, Ri = 233, Rj = 234, Rk = 235, Rl = 236, Rm = 237, Rn = 238, Ro = 239,
  Rp = 240, Rq = 241, Rr = 242, Rs = 243, Rt = 244, Sa = 245, Sb = 246, Sc = 247,
  Ta = 248, Ua = 249, Ub = 250, Va = 251, Vb = 252, Vc = 253, Wa = 254, Xa = 255,
  Xb = 256, Ya = 257, Yb = 258, Yc = 259, Za = 260, AAa = 261, ABa = 262, ACa = 263,
  ACb = 264, ACc = 265, ADa = 266, ADb = 267, ADc = 268, AEa = 269, AFa = 270, AFb = 271,
  AFc = 272, AGa = 273, AHa = 274, AIa = 275, AJa = 276, AJb = 277, AJc = 278, AKa = 279,
  AKb = 280, ALa = 281, ALb = 282, AMa = 283, AMb = 284, ANa = 285, AOa = 286, AOb = 287,
  APa = 288, AQa = 289, AQb = 290, ARa = 291, ARb = 292, ARc = 293, ARd = 294, ARe = 295,
  ARf = 296, ARg = 297, ARh = 298, ARi = 299, ARj = 300, ARk = 301, ARl = 302, ARm = 303,
  ARn = 304, ARo = 305, ARp = 306, ARq = 307, ARr = 308, ARs = 309, ARt = 310, ARu = 311,
  ARv = 312, ARw = 313, ARx = 314, ARy = 315, ARz = 316,
};
// clang-format on

inline constexpr int LevelIDsCount = 317;

// The enumerator's name ("Aa"); empty for a value outside the enumeration.
std::string_view ToString(LevelIDs id);
// Exact enumerator names only.
std::optional<LevelIDs> ParseLevelIDs(std::string_view name);

// The game code of an identifier name: drop its last character, then drop further trailing
// characters until the last one is a capital letter A to Z ("AQb" gives "AQ").
std::string GameCodeOfLevelName(std::string_view name);
// The game code of an identifier (the name without its variant letter).
std::string GameCode(LevelIDs id);

}  // namespace MiniGameSystem::GameData
