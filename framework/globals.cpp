/*
 * Defines every shared number, text and array that globals.h declares, and gives ResetGlobals,
 * which puts each one back to its start value. Being namespace-scope objects, the numbers start at
 * 0 and the texts empty before any code runs, so a fresh program needs no call. ResetGlobals
 * brings back that same state later, which matters because framework routines carry flags such as
 * JYOU, HROOT and BUN from one call to the next.
 */
#include "framework/globals.h"

// clang-format off
float A, A1, A2, AA1, AA2, AAAX, AAAY, AIDA, AIDA1, AINP, AX, AX1, AX2, AY, AY1, AY2, B, B1, B2,
    BB1, BB2, BSEN, BUN, BX, BX1, BY, BY1, C, CCC0, CCC1, CCC2, CCC3, CCC5, CX, CY, D, D1, D2, DB,
    DB1, DBM1, DBM2, DR, DS, DS1, DS2, DS4, DSM1, DSM2, DX, DY, E1, E2, EX, EY, FKIG, GGX, GGY,
    GX0, GX1, GX2, GX3, GX4, GY0, GY1, GY2, GY3, GY4, H, HABA, HH, HH1, HH2, HH3, HH4, HH5, HHKIG,
    HHP, HONSU, HOUKOU, HROOT, I, IB8, II, ITI, JYOU, JYOUK, KAIX, KAIY, KAKKO, KAKKO1, KAKU,
    KAKUDO, KB8, KJ1, KJ2, KJ3, L, LB8, LE, LEM, LLT, LT1, M, MUKI, MU_DO, N, N1, N2, N3, NAG,
    NAGA, NAGASA, NAGASA1, NAKA, PI, R, R1, R1A, R1B, R1B1, R1I, R2, RR, SAIGO, SENTAKU, SIZE,
    SIZE1, TA1, TA2, TA3, TA5, TA6, TAKASA, TATE, TBBO, TBBO1, TBSI, TBSI1, TII, TX, TXM, TY, X,
    X1, X2, X3, X4, XI0, XI1, XI2, XT, XX, XX1, Y, Y1, Y2, Y22, Y3, Y4, YA, YAK, YAK1, YI1, YOKO,
    YT, YY, YY1, ZX, ZX0, ZX1, ZX2, ZX3, ZX4, ZX5, ZY, ZY0, ZY1, ZY2, ZY3, ZY4, ZY5;

// Texts pass strings between routines, for example A_S into TypesetSegment and AA_S into
// DrawFormulaText.
std::string A11_S, A1_S, A21_S, A2_S, A31_S, A3_S, A41_S, A4_S, A5_S, AA1_S, AAA_S, AA_A_S, AA_S,
    AINP_S, A_S, B1_S, B2_S, B3_S, B4_S, B_S, DA1_S, DB_S, DS1_S, DS2_S, DS3_S, DS4_S, DS_S,
    FDS1_S, HENK1_S, HENK2_S, HENK3_S, HENK_S, HYOUJI_S, I_S, KAKUDO_S, MOTOA_S, R1A1_S, R1A_S,
    R1B_S, RABM_S, RAB_S, RTASKAI1_S, RTASKAI2_S, R_S, TITLE_S, TKAI1_S, TKAI2_S, X8_S, X9_S, X_S,
    Y_S;

// ConvertNumbersToText reads T_A, F_A, U_A and V_A only up to the smaller of its fixed limit and
// the dimensioned bounds, so smaller dimensions are allowed.
rt::Array<float> F_A, G_A, HH_A, H_A, R_A, SFU_A, T_A, U_A, V_A, XW_A, XX_A, X_A, YW_A, YY_A, Y_A;

// T_SA, F_SA, U_SA and V_SA receive the number texts that ConvertNumbersToText forms from the
// matching number arrays.
rt::Array<std::string> F_SA, KKAI_SA, R1B_SA, RABM_SA, RAB_SA, TANI_SA, TKAI_SA, T_SA, U_SA, V_SA,
    X_SA, Y_SA;
// clang-format on

void ResetGlobals() {
  // Each number defined above is zeroed here. A number added to the definitions must be added here
  // too, or ResetGlobals leaves it holding its last value.
  A = 0; A1 = 0; A2 = 0; AA1 = 0; AA2 = 0; AAAX = 0; AAAY = 0; AIDA = 0; AIDA1 = 0; AINP = 0;
    AX = 0; AX1 = 0; AX2 = 0; AY = 0; AY1 = 0; AY2 = 0; B = 0; B1 = 0; B2 = 0; BB1 = 0; BB2 = 0;
    BSEN = 0; BUN = 0; BX = 0; BX1 = 0; BY = 0; BY1 = 0; C = 0; CCC0 = 0; CCC1 = 0; CCC2 = 0;
    CCC3 = 0; CCC5 = 0; CX = 0; CY = 0; D = 0; D1 = 0; D2 = 0; DB = 0; DB1 = 0; DBM1 = 0; DBM2 = 0;
    DR = 0; DS = 0; DS1 = 0; DS2 = 0; DS4 = 0; DSM1 = 0; DSM2 = 0; DX = 0; DY = 0; E1 = 0; E2 = 0;
    EX = 0; EY = 0; FKIG = 0; GGX = 0; GGY = 0; GX0 = 0; GX1 = 0; GX2 = 0; GX3 = 0; GX4 = 0;
    GY0 = 0; GY1 = 0; GY2 = 0; GY3 = 0; GY4 = 0; H = 0; HABA = 0; HH = 0; HH1 = 0; HH2 = 0;
    HH3 = 0; HH4 = 0; HH5 = 0; HHKIG = 0; HHP = 0; HONSU = 0; HOUKOU = 0; HROOT = 0; I = 0;
    // Zeroing JYOU, JYOUK, KAKKO and, just above, HROOT means the next formula text starts with no
    // pending raised character, bracket or radical overbar.
    IB8 = 0; II = 0; ITI = 0; JYOU = 0; JYOUK = 0; KAIX = 0; KAIY = 0; KAKKO = 0; KAKKO1 = 0;
    KAKU = 0; KAKUDO = 0; KB8 = 0; KJ1 = 0; KJ2 = 0; KJ3 = 0; L = 0; LB8 = 0; LE = 0; LEM = 0;
    LLT = 0; LT1 = 0; M = 0; MUKI = 0; MU_DO = 0; N = 0; N1 = 0; N2 = 0; N3 = 0; NAG = 0; NAGA = 0;
    NAGASA = 0; NAGASA1 = 0; NAKA = 0; PI = 0; R = 0; R1 = 0; R1A = 0; R1B = 0; R1B1 = 0; R1I = 0;
    R2 = 0; RR = 0; SAIGO = 0; SENTAKU = 0; SIZE = 0; SIZE1 = 0; TA1 = 0; TA2 = 0; TA3 = 0;
    TA5 = 0; TA6 = 0; TAKASA = 0; TATE = 0; TBBO = 0; TBBO1 = 0; TBSI = 0; TBSI1 = 0; TII = 0;
    TX = 0; TXM = 0; TY = 0; X = 0; X1 = 0; X2 = 0; X3 = 0; X4 = 0; XI0 = 0; XI1 = 0; XI2 = 0;
    XT = 0; XX = 0; XX1 = 0; Y = 0; Y1 = 0; Y2 = 0; Y22 = 0; Y3 = 0; Y4 = 0; YA = 0; YAK = 0;
    YAK1 = 0; YI1 = 0; YOKO = 0; YT = 0; YY = 0; YY1 = 0; ZX = 0; ZX0 = 0; ZX1 = 0; ZX2 = 0;
    ZX3 = 0; ZX4 = 0; ZX5 = 0; ZY = 0; ZY0 = 0; ZY1 = 0; ZY2 = 0; ZY3 = 0; ZY4 = 0; ZY5 = 0;
  // Each text defined above is emptied here, in the same order as the definitions.
  A11_S.clear(); A1_S.clear(); A21_S.clear(); A2_S.clear(); A31_S.clear(); A3_S.clear();
    A41_S.clear(); A4_S.clear(); A5_S.clear(); AA1_S.clear(); AAA_S.clear(); AA_A_S.clear();
    AA_S.clear(); AINP_S.clear(); A_S.clear(); B1_S.clear(); B2_S.clear(); B3_S.clear();
    B4_S.clear(); B_S.clear(); DA1_S.clear(); DB_S.clear(); DS1_S.clear(); DS2_S.clear();
    DS3_S.clear(); DS4_S.clear(); DS_S.clear(); FDS1_S.clear(); HENK1_S.clear(); HENK2_S.clear();
    HENK3_S.clear(); HENK_S.clear(); HYOUJI_S.clear(); I_S.clear(); KAKUDO_S.clear();
    MOTOA_S.clear(); R1A1_S.clear(); R1A_S.clear(); R1B_S.clear(); RABM_S.clear(); RAB_S.clear();
    RTASKAI1_S.clear(); RTASKAI2_S.clear(); R_S.clear(); TITLE_S.clear(); TKAI1_S.clear();
    TKAI2_S.clear(); X8_S.clear(); X9_S.clear(); X_S.clear(); Y_S.clear();
  // An empty assignment leaves each array undimensioned, so StartProgram has to dimension it again
  // before any index is used.
  F_A = {};
  G_A = {};
  HH_A = {};
  H_A = {};
  R_A = {};
  SFU_A = {};
  T_A = {};
  U_A = {};
  V_A = {};
  XW_A = {};
  XX_A = {};
  X_A = {};
  YW_A = {};
  YY_A = {};
  Y_A = {};
  F_SA = {};
  KKAI_SA = {};
  R1B_SA = {};
  RABM_SA = {};
  RAB_SA = {};
  TANI_SA = {};
  TKAI_SA = {};
  T_SA = {};
  U_SA = {};
  V_SA = {};
  X_SA = {};
  Y_SA = {};
}
